// Printing the result matrix, the YTD standings and the monetary recap of the largest pool.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/results/maximal_result_pool.h"
#include "memory_program.h"
#include "report/report_date_text.h"
#include "report/report_page.h"
#include "results/monetary_recap_report.h"
#include "results/result_matrix_report.h"
#include "results/result_report.h"
#include "results/ytd_standings_report.h"

namespace talvora {
namespace {

enum class ReportOutput { REPORT_FILE, PRINTER };

// The results program on memory devices, with the maximal pool loaded for one printer type.
struct MaximalResultsProgram : MemoryProgram<> {
  MaximalResultsProgram(std::int32_t printerType, ReportOutput output)
      : MemoryProgram(ErrorHandlerVariant::SIBLING_PRINTING) {
    data->handOff.initialised = true;
    test_support::FillMaximalPool(*data);
    PoolDataBase& pool = data->pool;
    pool.PoolParameters[parameter::reportsToFile] = output == ReportOutput::REPORT_FILE ? -1 : 0;
    pool.PoolTexts[poolText::reportPath] = "/reports/";
    pool.PoolParameters[parameter::printerType] = printerType;
    pool.PoolTexts[poolText::printerPort] = "LPT1:";
    DeriveControlStrings(data->printer, pool);
  }

  ResultReportRequest Request(ReportId id) {
    const auto& parameters = data->pool.PoolParameters;
    return ResultReportRequest{
        context, id, static_cast<int>(id),
        LinesPerPage(parameters[parameter::printerType], parameters[parameter::paperSize],
                     parameters[parameter::headingMethod]),
        ReportDateText(data->weekResults, data->pool)};
  }

  // What the last report wrote, and the output emptied for the next run.
  std::size_t TakeOutputBytes() {
    std::size_t bytes = 0;
    for (auto& [name, contents] : files.files) bytes += contents.size();
    for (auto& [port, contents] : printers.printed) bytes += contents.size();
    files.files.clear();
    printers.printed.clear();
    return bytes;
  }
};

using ReportRoutine = ReportOutcome (*)(ResultReportRequest&);

ReportRoutine RoutineOf(ReportId id) {
  switch (id) {
    case ReportId::REPORT_MATRIX_EPSON_HP:
    case ReportId::REPORT_MATRIX_ALL:
      return PrintResultMatrix;
    case ReportId::REPORT_YTD:
      return PrintYtdStandings;
    default:
      return PrintMonetaryRecap;
  }
}

// Arguments: the report number (1, 2, 7 or 8), the printer type (1 to 3), and 0 for the report file
// or 1 for the printer.
void BM_PrintResultReport(benchmark::State& state) {
  const auto id = static_cast<ReportId>(state.range(0));
  const auto output = state.range(2) == 0 ? ReportOutput::REPORT_FILE : ReportOutput::PRINTER;
  MaximalResultsProgram program(static_cast<std::int32_t>(state.range(1)), output);
  const ReportRoutine print = RoutineOf(id);
  std::size_t bytes = 0;
  for (auto _ : state) {
    ResultReportRequest request = program.Request(id);
    if (print(request) != ReportOutcome::PRINTED) state.SkipWithError("the report was cancelled");
    bytes = program.TakeOutputBytes();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintResultReport)
    ->ArgNames({"report", "printer", "to_printer"})
    ->ArgsProduct({{1, 2, 7, 8}, {PRINTER_EPSON, PRINTER_LASERJET, PRINTER_OTHER}, {0}})
    ->Args({1, PRINTER_EPSON, 1})
    ->Args({7, PRINTER_LASERJET, 1});

}  // namespace
}  // namespace talvora

// What the result report tests share: a results program on memory devices, report lines built
// column by column, and the check of a whole report's frame and widths.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/program_context.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "report/report_date_text.h"
#include "report/report_page.h"
#include "results/result_report.h"
#include "results/week_results_loader.h"
#include "shared/pool_file_reader.h"
#include "shared/printer_settings.h"
#include "shared/shared_data.h"

#include "maximal_result_pool.h"
#include "support/report_lines.h"

namespace talvora::test_support {

inline constexpr char REPORT_DIRECTORY[] = "/reports/";
inline constexpr char REPORT_DATE[] = "10-31-27";

struct ResultReportFixture : ::testing::Test {
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  SharedData data;
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context{data, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_PRINTING};

  ResultReportFixture() {
    data.handOff.initialised = true;
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
    UsePrinter(PRINTER_OTHER);
  }

  void UsePrinter(std::int32_t printerType) {
    data.pool.PoolParameters[parameter::printerType] = printerType;
    data.pool.PoolTexts[poolText::printerPort] = "LPT1:";
    DeriveControlStrings(data.printer, data.pool);
  }

  ResultReportRequest Request(ReportId id, int linesPerPage = 60) {
    return ResultReportRequest{context, id, static_cast<int>(id), linesPerPage, REPORT_DATE};
  }

  // The report file, or a note that it is missing.
  std::string ReportFile(const std::string& name) const {
    const auto found = files.files.find(REPORT_DIRECTORY + name);
    return found == files.files.end() ? "(no " + name + ")" : found->second;
  }
};

// The lines of a report as the printer shows them: the control strings of the printer taken out,
// split at the line ends.
inline std::vector<std::string> PrintedLines(std::string report, const PrinterSettings& codes) {
  std::vector<std::string> strings;
  VisitControlStrings(codes, [&](const char*, const std::string& string) {
    if (!string.empty()) strings.push_back(string);
  });
  // A longer string first, so that a string inside another (a reset within a longer one) is not
  // taken out of it.
  std::sort(strings.begin(), strings.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& string : strings) {
    for (std::size_t found = report.find(string); found != std::string::npos;
         found = report.find(string, found)) {
      report.erase(found, string.size());
    }
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = report.find("\r\n"); end != std::string::npos;
       end = report.find("\r\n", start)) {
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(report.substr(start));
  return lines;
}

// A whole report's frame: it starts with the reset string and its blank, ends with the page-end
// and report-end strings, and between them every line holds only printable characters, at most
// `width` of them.
inline void ExpectReportWithin(const std::string& report, const PrinterSettings& codes, int width) {
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.substr(0, codes.printerResetCodes.size() + 1), codes.printerResetCodes + " ");
  const std::string ending = codes.pageEndCodes + codes.reportEndCodes;
  ASSERT_GE(report.size(), ending.size());
  EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
  const std::vector<std::string> lines = PrintedLines(report, codes);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    SCOPED_TRACE("line " + std::to_string(index + 1) + ": " + line);
    EXPECT_LE(static_cast<int>(line.size()), width);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char character) {
      const auto byte = static_cast<unsigned char>(character);
      return byte >= 32 && byte < 127;
    }));
  }
}

// The pools every result report is tried on whole: the two demonstration data sets as the suite
// ships them, and the largest pool the tables hold with every option in use, in weeks of 14, 16
// and 18 games.
enum class DataSet { DEMO1, DEMO2, MAXIMAL, MAXIMAL_16_GAMES, MAXIMAL_18_GAMES };

inline std::string ShippedFile(const std::string& name) {
  std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The demonstration pool "DEMOnA.DAT" and its results "DEMOnB.DAT", through the real loaders.
inline void LoadDemonstration(SharedData& data, int number) {
  const std::string name = "DEMO" + std::to_string(number);
  ASSERT_EQ(LoadPoolFile(ShippedFile(name + "A.DAT"), data.pool), PoolFileOutcome::OK);
  ASSERT_EQ(LoadWeekResults(ShippedFile(name + "B.DAT"), data.weekResults), WeekResultsOutcome::OK);
}

inline void LoadDataSet(SharedData& data, DataSet set) {
  switch (set) {
    case DataSet::DEMO1:
      LoadDemonstration(data, 1);
      break;
    case DataSet::DEMO2:
      LoadDemonstration(data, 2);
      break;
    case DataSet::MAXIMAL:
      FillMaximalPool(data);
      break;
    case DataSet::MAXIMAL_16_GAMES:
      FillMaximalPool(data, 16);
      break;
    case DataSet::MAXIMAL_18_GAMES:
      FillMaximalPool(data, 18);
      break;
  }
}

inline bool IsMaximal(DataSet set) { return set != DataSet::DEMO1 && set != DataSet::DEMO2; }

inline const char* DataSetName(DataSet set) {
  switch (set) {
    case DataSet::DEMO1:
      return "Demo1";
    case DataSet::DEMO2:
      return "Demo2";
    case DataSet::MAXIMAL:
      return "Maximal";
    case DataSet::MAXIMAL_16_GAMES:
      return "Maximal16Games";
    case DataSet::MAXIMAL_18_GAMES:
      return "Maximal18Games";
  }
  return "";
}

struct WholeReportCase {
  DataSet set;
  std::int32_t printerType;
};

inline void PrintTo(const WholeReportCase& wholeCase, std::ostream* out) {
  *out << DataSetName(wholeCase.set) << " on printer type " << wholeCase.printerType;
}

inline std::vector<WholeReportCase> EveryDataSetOnEveryPrinter() {
  std::vector<WholeReportCase> cases;
  for (DataSet set : {DataSet::DEMO1, DataSet::DEMO2, DataSet::MAXIMAL, DataSet::MAXIMAL_16_GAMES,
                      DataSet::MAXIMAL_18_GAMES}) {
    for (std::int32_t type : {PRINTER_EPSON, PRINTER_LASERJET, PRINTER_OTHER})
      cases.push_back({set, type});
  }
  return cases;
}

inline std::string WholeReportCaseName(const ::testing::TestParamInfo<WholeReportCase>& info) {
  return std::string(DataSetName(info.param.set)) + "OnPrinterType" +
         std::to_string(info.param.printerType);
}

// A data set loaded and set up to print to report files on the case's printer, with the page
// length and the date text the results program works out for it.
struct WholeReportFixture : ResultReportFixture, ::testing::WithParamInterface<WholeReportCase> {
  void SetUp() override {
    LoadDataSet(data, GetParam().set);
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
    UsePrinter(GetParam().printerType);
  }

  ResultReportRequest WholeRequest(ReportId id) {
    const auto& parameters = data.pool.PoolParameters;
    ResultReportRequest request = Request(
        id, LinesPerPage(parameters[parameter::printerType], parameters[parameter::paperSize],
                         parameters[parameter::headingMethod]));
    request.reportDateText = ReportDateText(data.weekResults, data.pool);
    return request;
  }
};

}  // namespace talvora::test_support

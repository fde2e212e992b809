// Esc during the report stream of the largest pool: the stream ends within a tenth of a second of
// the key, wherever the key falls.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "maximal_result_pool.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "report/report_date_text.h"
#include "report/report_page.h"
#include "results/report_menu.h"
#include "results/report_runner.h"
#include "results/tvc_context.h"

namespace talvora {
namespace {

// The processor time this thread has used: what the stream's own work costs, whatever else the
// machine is busy with, so that a loaded machine does not make the bound fail.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Notes when the stream looks at the keyboard, and answers Esc at the check chosen.
class EscCheckClock : public HeadlessTerminal {
 public:
  std::optional<KeyPress> PollKeyPress() override {
    checks.push_back(ProcessorMilliseconds());
    if (escAtCheck != 0 && checks.size() == escAtCheck) return KeyPress::Character(ascii::ESC);
    return std::nullopt;
  }

  std::size_t escAtCheck = 0;
  std::vector<double> checks;
};

struct StreamRun {
  double start = 0;
  double end = 0;
  std::vector<double> checks;
  std::size_t reportFiles = 0;
};

// The stream of the largest pool, every report to its file; Esc at the check chosen (0: none).
StreamRun RunStream(std::size_t escAtCheck) {
  EscCheckClock terminal;
  terminal.escAtCheck = escAtCheck;
  FixedClock clock;
  Console console(terminal, clock);
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  auto data = std::make_unique<SharedData>();
  data->handOff.initialised = true;
  data->handOff.resultsLoaded = true;
  data->handOff.demoMode = true;  // no options screen before the individual results
  test_support::FillMaximalPool(*data);
  PoolDataBase& pool = data->pool;
  pool.PoolParameters[parameter::printerType] = PRINTER_EPSON;
  pool.PoolParameters[parameter::reportsToFile] = -1;
  pool.PoolTexts[poolText::reportPath] = "/reports/";
  pool.PoolTexts[poolText::reportStreamFlags] = "XXXXXXXXXX";
  DeriveControlStrings(data->printer, pool);
  TvcContext context(*data, console, ProgramDevices{files, printers, programs});
  context.reportState.linesPerPage = LinesPerPage(PRINTER_EPSON, 0, 0);
  context.reportState.reportDateText = ReportDateText(data->weekResults, pool);
  DrawReportMenu(context);

  StreamRun run;
  run.start = ProcessorMilliseconds();
  RunChosenReports(context, ReportId::REPORT_STREAM);
  run.end = ProcessorMilliseconds();
  run.checks = terminal.checks;
  run.reportFiles = files.files.size();
  return run;
}

// The longest the stream works without looking at the keyboard: from its start to the first
// check and between two checks. An Esc typed in such a stretch is seen at its end.
double LongestStretchWithoutACheck(const StreamRun& run) {
  double longest = 0;
  double previous = run.start;
  for (double check : run.checks) {
    longest = std::max(longest, check - previous);
    previous = check;
  }
  return longest;
}

constexpr double TENTH_OF_A_SECOND = 100;

TEST(ReportStreamCancelTest, EscEndsTheLargestStreamWithinATenthOfASecondOfItsKey) {
  const StreamRun whole = RunStream(0);
  ASSERT_EQ(whole.reportFiles, 10u) << "the stream prints every report";
  ASSERT_GT(whole.checks.size(), 100u) << "the stream looks for Esc as it prints";
  const double longestStretch = LongestStretchWithoutACheck(whole);

  // Esc at checks across the stream, within each of its reports: the stream stops there, looks
  // no further, and closes what it printed.
  for (int eighth = 1; eighth <= 7; ++eighth) {
    const std::size_t escAt = whole.checks.size() * static_cast<std::size_t>(eighth) / 8;
    const StreamRun cancelled = RunStream(escAt);
    SCOPED_TRACE("Esc at check " + std::to_string(escAt) + " of " +
                 std::to_string(whole.checks.size()));
    // The check that finds the Esc reads the keys behind it as well, once more; then no more.
    EXPECT_EQ(cancelled.checks.size(), escAt + 1) << "the stream goes on after its Esc";
    const double toTheEnd = cancelled.end - cancelled.checks[escAt - 1];
    EXPECT_LT(longestStretch + toTheEnd, TENTH_OF_A_SECOND)
        << "an Esc can wait " << longestStretch << " ms for a check, and the end takes " << toTheEnd
        << " ms";
  }
}

}  // namespace
}  // namespace talvora

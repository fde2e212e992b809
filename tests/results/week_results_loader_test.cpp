// The results program's load of the results file: the loading message and what a failed load
// leaves.
#include "results/week_results_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/program_flow.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "support/results_file_sections.h"

namespace talvora {
namespace {

using namespace test_support;

// The load as the results program makes it, on the screen.
class LoadingMessage : public ::testing::Test {
 protected:
  // Keeps row 25 as it stands while the loader waits.
  class WatchingClock : public FixedClock {
   public:
    explicit WatchingClock(std::function<void()> watch) : watch_(std::move(watch)) {}
    // Looks at the screen before the time is counted, so the row is caught while the message still
    // stands.
    void Pause(std::chrono::milliseconds duration) override {
      watch_();
      FixedClock::Pause(duration);
    }

   private:
    std::function<void()> watch_;
  };

  HeadlessTerminal terminal;
  std::string rowDuringWait;
  // The lambda uses console, which is declared after the clock. That works because it runs only in
  // a pause, once console exists; console itself needs terminal and clock built first.
  WatchingClock clock{[this] { rowDuringWait = console.RowText(BOTTOM_LINE_ROW); }};
  Console console{terminal, clock};
  SharedData data;
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context{data, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_MAIN};
};

TEST_F(LoadingMessage, ShowsWhileTheFileLoadsForAQuarterOfASecond) {
  // Text already on the row shows that the message replaces it and that the row is blank
  // afterwards, not put back.
  console.Print(BOTTOM_LINE_ROW, 1, "F7=Set Print Options");
  EXPECT_EQ(LoadWeekResultsWithMessage(context, OnePlayerOneGame().Bytes()),
            WeekResultsOutcome::OK);
  EXPECT_EQ(rowDuringWait.substr(0, 26), " LOADING RESULTS......... ");
  EXPECT_EQ(console.AttributeAt(BOTTOM_LINE_ROW, 2), console.NormalAttribute());
  // The clock adds up the pauses asked of it, so the wait is checked without really waiting.
  EXPECT_GE(clock.paused, std::chrono::milliseconds(250));
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW), std::string(80, ' '));
  EXPECT_EQ(data.weekResults.resultsWeek, 6);
}

TEST_F(LoadingMessage, AFileThatDoesNotLoadIsToldAndLeavesTheResultsAsTheyWere) {
  // Week 4 differs from the file's week 6, so a failed load that had stored the week would show.
  data.weekResults.resultsWeek = 4;
  const std::vector<std::string> lines = OnePlayerOneGame().Lines();
  ResultsFileSections damaged = OnePlayerOneGame();
  // One entry is replaced and none removed, so this case fails on content and not on length.
  damaged.entries[0] = " 100";
  const struct {
    std::string bytes;
    WeekResultsOutcome outcome;
  } cases[] = {
      {ResultsFileSections::Joined(std::vector<std::string>(lines.begin(), lines.end() - 1)),
       WeekResultsOutcome::TOO_SHORT},
      {ResultsFileSections::Joined(lines) + "ONE LINE MORE\r\n", WeekResultsOutcome::TOO_LONG},
      {damaged.Bytes(), WeekResultsOutcome::DAMAGED},
  };
  // The cases share one context, so each also starts from what the failed load before it left.
  for (const auto& file : cases) {
    EXPECT_EQ(LoadWeekResultsWithMessage(context, file.bytes), file.outcome);
    EXPECT_EQ(data.weekResults.resultsWeek, 4);
  }
}

}  // namespace
}  // namespace talvora

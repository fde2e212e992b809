// What the results program's tests share: a TVC started from TVR on a small pool, key scripts, a
// report table that records what it was asked to print, and a results file built line by line.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../console/console_test_support.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "results/tvc_context.h"
#include "shared/hand_off_codec.h"

namespace talvora::test_support {

inline const KeyScript F7 = Pressed(static_cast<std::uint8_t>(scan::F1 + 6));
inline const KeyScript F9 = Pressed(static_cast<std::uint8_t>(scan::F1 + 8));
inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript UP = Pressed(scan::UP);
inline const KeyScript DOWN = Pressed(scan::DOWN);
inline const KeyScript SPACE = Typed(" ");

inline constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
inline constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);

// Which options the processed week ran, as the copy of the settings in its results says.
struct WeekOptions {
  bool rightOption = false;
  bool mondayTieOption = false;
  bool ytdStandings = false;
  bool mondayNight = true;
};

inline void SetWeekOptions(WeekResults& results, WeekOptions options) {
  const auto flag = [](bool value) { return value ? -1 : 0; };
  results.parameterCopy[parameter::rightOptionInUse] = flag(options.rightOption);
  results.parameterCopy[parameter::mondayTieOptionInUse] = flag(options.mondayTieOption);
  results.parameterCopy[parameter::ytdStandingsInUse] = flag(options.ytdStandings);
  results.parameterCopy[parameter::optionIsMondayNight] = flag(options.mondayNight);
}

class TvcFixture : public ::testing::Test {
 protected:
  TvcFixture() {
    HandOffState& handOff = data.handOff;
    handOff.initialised = true;
    handOff.returnMenu = 1;
    handOff.programPath = "/suite/";
    handOff.dataPath = "/pool/";
    handOff.currentPoolFile = "WKCU01.DAT";
    handOff.priorWeekFile = "WKPR01.DAT";
    handOff.resultsFile = "WKRS01.DAT";
    handOff.resultsLoaded = true;
    PoolDataBase& pool = data.pool;
    pool.PoolParameters[parameter::poolNumber] = 1;
    pool.PoolParameters[parameter::currentWeek] = 5;
    pool.PoolParameters[parameter::printerType] = 1;
    pool.PoolParameters[parameter::paperSize] = 1;
    pool.PoolParameters[parameter::headingMethod] = 1;
    pool.PoolTexts[poolText::reportStreamFlags] = "XXXXXXXXXX";
    pool.PoolTexts[poolText::poolTitle] = "OFFICE POOL";
    data.weekResults.resultsWeek = 4;
    context.UseColours(7, 1);
  }

  // The reports it prints: each records its number and whether the stream was running, and the
  // ones in pollingReports read the waiting keys for an Esc as a printing report does.
  ReportTable RecordingReports() {
    std::vector<ReportEntry> entries;
    for (int number = FIRST_REPORT; number <= LAST_REPORT; ++number) {
      entries.push_back({ReportWithNumber(number), [this](TvcContext& running, ReportId report) {
                           printed.push_back(report);
                           printedInStream.push_back(running.streamRunning);
                           optionRowWhilePrinting = running.console.RowText(running.menu.optionRow);
                           if (pollingReports.count(report) == 0) return;
                           while (const std::optional<KeyPress> key = running.console.PollKey()) {
                             if (key->character == ascii::ESC) running.printCancelled = true;
                           }
                         }});
    }
    return ReportTable(std::move(entries));
  }

  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  // Runs the operation until TVC hands over to another program, and returns that hand-over.
  template <typename Operation>
  ProgramStarted RunUntilHandOver(Operation&& operation) {
    try {
      operation();
    } catch (const ProgramStarted& started) {
      EXPECT_FALSE(terminal.HasKeysLeft()) << "TVC handed over before its keys were used";
      return started;
    }
    ADD_FAILURE() << "TVC did not hand over";
    return {};
  }

  // What the program that was started finds.
  SharedData HandedOver(const ProgramStarted& started) {
    SharedData received;
    EXPECT_TRUE(DecodeHandOff(started.handOffBytes, received));
    return received;
  }

  std::string Row(int row) const { return console.RowText(row); }

  ::testing::AssertionResult ShowsAt(int row, int column, const std::string& expected) const {
    const std::string shown =
        Row(row).substr(static_cast<std::size_t>(column - 1), expected.size());
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " column " << column << " shows \"" << shown << "\"";
  }

  ::testing::AssertionResult RowIsBlank(int row) const {
    if (Row(row) == std::string(SCREEN_COLUMNS, ' ')) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " shows \"" << Row(row) << "\"";
  }

  std::string& reportStream() { return data.pool.PoolTexts[poolText::reportStreamFlags]; }

  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
  std::vector<ReportId> printed;
  std::vector<bool> printedInStream;
  std::string optionRowWhilePrinting;
  std::set<ReportId> pollingReports;
  TvcContext context{data, console, ProgramDevices{files, printers, programs}, RecordingReports()};
};

}  // namespace talvora::test_support

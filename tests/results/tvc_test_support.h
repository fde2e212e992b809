// What TVC's tests share: a TVC started by TVR, a recording report table and a results file.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "results/tvc_context.h"
#include "support/scripted_program.h"

namespace talvora::test_support {

// Sets up a program run in memory and notes which reports it asks for instead of printing them.
// The fixture fills the hand-off and pool data, and its report table sends the report numbers from
// first to last to one recording function. A test then reads back the order of the reports, their
// requests and whether the stream was running. The options of a week can be given in two ways:
// written straight into the loaded results, or as the lines of a results file that FileBytes joins
// into bytes.
inline const KeyScript F7 = Pressed(static_cast<std::uint8_t>(scan::F1 + 6));
inline const KeyScript F9 = Pressed(static_cast<std::uint8_t>(scan::F1 + 8));
inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript UP = Pressed(scan::UP);
inline const KeyScript DOWN = Pressed(scan::DOWN);
inline const KeyScript SPACE = Typed(" ");

// The same colour pair the fixture passes to UseColours, 7 and 1; HIGHLIGHT swaps the two.
inline constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
inline constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);

// Which options the processed week ran, as the copy of the settings in its results says.
struct WeekOptions {
  bool rightOption = false;
  bool mondayTieOption = false;
  bool ytdStandings = false;
  bool mondayNight = true;
};

// Writes all four flags into the results' own copy, not the pool's parameters, so an option left
// out of the argument goes back to its default. True is stored as -1.
inline void SetWeekOptions(WeekResults& results, WeekOptions options) {
  const auto flag = [](bool value) { return value ? -1 : 0; };
  results.parameterCopy[parameter::rightOptionInUse] = flag(options.rightOption);
  results.parameterCopy[parameter::mondayTieOptionInUse] = flag(options.mondayTieOption);
  results.parameterCopy[parameter::ytdStandingsInUse] = flag(options.ytdStandings);
  results.parameterCopy[parameter::optionIsMondayNight] = flag(options.mondayNight);
}

// A results file of one player with two games, in the week's options, as lines so that a test can
// take one away or add one.
inline std::vector<std::string> ResultsFileLines(int resultsWeek, WeekOptions options) {
  const auto flag = [](bool value) { return std::string(value ? "-1" : " 0"); };
  std::vector<std::string> parameters(LAST_POOL_PARAMETER, " 0");
  // Parameter numbers count from 1 and the vector from 0, so parameter 1 is the first line of the
  // file.
  const auto set = [&](int index, std::string value) {
    parameters[static_cast<std::size_t>(index - 1)] = std::move(value);
  };
  set(parameter::maxGamesPerWeek, " 2");
  set(parameter::rightOptionInUse, flag(options.rightOption));
  set(parameter::mondayTieOptionInUse, flag(options.mondayTieOption));
  set(parameter::ytdStandingsInUse, flag(options.ytdStandings));
  set(parameter::optionIsMondayNight, flag(options.mondayNight));
  std::vector<std::string> lines = parameters;
  std::vector<std::string> figures(24, " 0");
  figures[0] = " " + std::to_string(resultsWeek);
  lines.insert(lines.end(), figures.begin(), figures.end());
  const std::string blockEnd = "\x18";
  // The elements are wrapped in std::string because a braced list in a range-for needs one common
  // type; a bare literal beside blockEnd would not compile.
  for (const std::string& line : {blockEnd,
                                  std::string(" 3"),
                                  std::string("41"),
                                  std::string("Y"),
                                  std::string("N"),
                                  std::string(" 1"),
                                  std::string(" 2"),
                                  std::string(" 1"),
                                  std::string(" 1"),
                                  std::string("\x19"),
                                  std::string(" 1"),
                                  std::string(" 2"),
                                  std::string(" 40"),
                                  std::string("NOT EXAMINED"),
                                  std::string("*  2 1999 3 1  5.00"),
                                  blockEnd,
                                  blockEnd,
                                  blockEnd,
                                  blockEnd,
                                  std::string("END")}) {
    lines.push_back(line);
  }
  return lines;
}

// The last line gets its CR LF too: "A" and "END" become "A\r\nEND\r\n".
inline std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class TvcFixture : public ScriptedProgram {
 protected:
  // This body runs after the context member has been built, so the values set here were not yet in
  // place during its construction. The results are of week 4 while the pool stands at week 5.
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

  // The reports it prints: each records its request and whether the stream was running, and the
  // ones in pollingReports read the waiting keys for an Esc as a printing report does.
  ReportTable RecordingReports() {
    std::vector<ReportEntry> entries;
    for (int number = FIRST_REPORT; number <= LAST_REPORT; ++number) {
      entries.push_back({ReportWithNumber(number),
                         [this](ResultReportRequest& request) { return RecordReport(request); }});
    }
    return ReportTable(std::move(entries));
  }

  ReportOutcome RecordReport(const ResultReportRequest& request) {
    printed.push_back(request.reportId);
    requests.push_back(request);
    printedInStream.push_back(context.streamRunning);
    optionRowWhilePrinting = console.RowText(context.menu.optionRow);
    if (pollingReports.count(request.reportId) == 0) return ReportOutcome::PRINTED;
    ReportOutcome outcome = ReportOutcome::PRINTED;
    // Reads on after an Esc until no key is waiting, so keys typed behind it are used up as well.
    // A report outside pollingReports has already returned and leaves the keys for the program.
    while (const std::optional<KeyPress> key = request.context.console.PollKey()) {
      if (key->character == ascii::ESC) outcome = ReportOutcome::CANCELLED;
    }
    return outcome;
  }

  std::string& reportStream() { return data.pool.PoolTexts[poolText::reportStreamFlags]; }

  // This list, requests and printedInStream grow together, so one index means the same report in
  // all three; optionRowWhilePrinting keeps only the latest.
  std::vector<ReportId> printed;
  std::vector<ResultReportRequest> requests;
  std::vector<bool> printedInStream;
  std::string optionRowWhilePrinting;
  std::set<ReportId> pollingReports;
  // Declared last so that the lists its report entries write to are built before it and destroyed
  // after it.
  TvcContext context{data, console, Devices(), RecordingReports()};
};

}  // namespace talvora::test_support

// The results file loader: the layout, its limits, damaged files and the loading message.
#include "results/week_results_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "console/program_flow.h"

namespace talvora {
namespace {

const std::string ENTRIES_END = "\x19";
const std::string BLOCK_END = "\x18";

// A results file as lines, in the order the file holds its sections, so that a test changes one
// section and the rest stays a valid file.
struct ResultsFileLines {
  std::vector<std::string> parameters = std::vector<std::string>(LAST_POOL_PARAMETER, " 0");
  std::vector<std::string> weekFigures = std::vector<std::string>(24, " 0");
  std::vector<std::string> entries;
  std::vector<std::string> gameResults;
  std::array<std::vector<std::string>, 4> lists;

  std::string& Parameter(int index) { return parameters[static_cast<std::size_t>(index - 1)]; }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = parameters;
    lines.insert(lines.end(), weekFigures.begin(), weekFigures.end());
    lines.push_back(BLOCK_END);  // in the place of the first block's mark; not examined
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.insert(lines.end(), gameResults.begin(), gameResults.end());
    lines.push_back("GAME RESULTS END");  // not examined
    for (const std::vector<std::string>& list : lists) {
      lines.insert(lines.end(), list.begin(), list.end());
      lines.push_back(BLOCK_END);
    }
    lines.push_back("END OF FILE");  // not examined
    return lines;
  }

  std::string Bytes() const { return Joined(Lines()); }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  }
};

// One player, number 7, with one game; one game in the week; a line in each list.
ResultsFileLines OnePlayerOneGame() {
  ResultsFileLines file;
  file.Parameter(parameter::maxGamesPerWeek) = " 1";
  file.Parameter(parameter::playerSlots) = " 12";
  file.Parameter(parameter::rightOptionInUse) = "-1";
  file.Parameter(LAST_POOL_PARAMETER) = " 123456";
  file.weekFigures[0] = " 6";        // resultsWeek
  file.weekFigures[1] = " 1";        // regularCountIn
  file.weekFigures[3] = " 500";      // regularTotal
  file.weekFigures[18] = " 2500";    // potOfGoldThirdPrize
  file.weekFigures[23] = "-17";      // the last further amount
  file.entries = {" 7", "41", "Y", "N", " 3", " 2", ENTRIES_END};
  file.gameResults = {" 2", " 44"};
  file.lists[0] = {"*  3 1998 7 1  5.00"};
  file.lists[1] = {"* 1  3998 7 1"};
  file.lists[2] = {"*998  3 1 7 1"};
  file.lists[3] = {"*   3  1 7  0 1 1   POT TEXT"};
  return file;
}

WeekResultsOutcome Load(const ResultsFileLines& file, WeekResults& results) {
  return LoadWeekResults(file.Bytes(), results);
}

TEST(WeekResultsLoader, ReadsOnePlayerWithOneGameAndEverySection) {
  WeekResults results;
  ASSERT_EQ(Load(OnePlayerOneGame(), results), WeekResultsOutcome::OK);

  EXPECT_EQ(results.parameterCopy[parameter::maxGamesPerWeek], 1);
  EXPECT_EQ(results.parameterCopy[parameter::rightOptionInUse], -1);
  EXPECT_EQ(results.parameterCopy[LAST_POOL_PARAMETER], 123456);
  EXPECT_EQ(results.resultsWeek, 6);
  EXPECT_EQ(results.regularCountIn, 1);
  EXPECT_EQ(results.regularTotal, 500);
  EXPECT_EQ(results.potOfGoldThirdPrize, 2500);
  EXPECT_EQ(results.furtherAmounts[4], -17);

  const PickEntry& entry = results.PickEntries[7];
  EXPECT_EQ(entry.tieBreakerGuess, "41");
  EXPECT_EQ(entry.inRightOption, "Y");
  EXPECT_EQ(entry.inMondayTieOption, "N");
  EXPECT_EQ(entry.picks[1].points, 3);
  EXPECT_EQ(entry.picks[1].team, 2);
  EXPECT_EQ(entry.picks[2], PickEntry::GamePick{});

  EXPECT_EQ(results.gameResult[1], 2);
  EXPECT_EQ(results.gameResult[2], 44);

  EXPECT_EQ(results.regularLineCount, 1);
  EXPECT_EQ(results.RegularResultLine[1], "  3 1998 7 1  5.00");
  EXPECT_EQ(results.rightLineCount, 1);
  EXPECT_EQ(results.mondayTieLineCount, 1);
  EXPECT_EQ(results.ytdLineCount, 1);
  EXPECT_EQ(results.YtdStandingLine[1], "   3  1 7  0 1 1   POT TEXT");
}

TEST(WeekResultsLoader, ReadsSeveralPlayersAndGamesWithTheirMarks) {
  ResultsFileLines file = OnePlayerOneGame();
  file.Parameter(parameter::maxGamesPerWeek) = " 3";
  file.entries = {" 2", "  \"30\"", "N", "Y", " 1", " 1", " 2", " 2", " 3", " 1", BLOCK_END,
                  " 99", "7", "Y", "Y", " 5", " 2", " 6", " 1", ENTRIES_END};
  file.gameResults = {" 1", " 3", " 0", " 17"};
  WeekResults results;
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);

  EXPECT_EQ(results.PickEntries[2].tieBreakerGuess, "30");
  EXPECT_EQ(results.PickEntries[2].picks[3].points, 3);
  EXPECT_EQ(results.PickEntries[2].picks[3].team, 1);
  EXPECT_EQ(results.PickEntries[99].picks[2].points, 6);
  EXPECT_EQ(results.PickEntries[99].picks[3], PickEntry::GamePick{});
  EXPECT_EQ(results.gameResult[3], 0);
  EXPECT_EQ(results.gameResult[4], 17);
}

TEST(WeekResultsLoader, AnEmptyListHasNoLines) {
  ResultsFileLines file = OnePlayerOneGame();
  file.lists[1].clear();
  WeekResults results;
  results.RightResultLine[1] = "LEFT FROM BEFORE";
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  EXPECT_EQ(results.rightLineCount, 0);
  EXPECT_EQ(results.RightResultLine[1], "");
  EXPECT_EQ(results.mondayTieLineCount, 1);
}

TEST(WeekResultsLoader, ListLinesKeepTheirLeadingBlanksAndCommas) {
  ResultsFileLines file = OnePlayerOneGame();
  file.lists[0] = {"*  9 3998 1 1  1,234.50", " 12 2998 2 2", "*"};
  WeekResults results;
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  ASSERT_EQ(results.regularLineCount, 3);
  EXPECT_EQ(results.RegularResultLine[1], "  9 3998 1 1  1,234.50");
  EXPECT_EQ(results.RegularResultLine[2], "12 2998 2 2");
  EXPECT_EQ(results.RegularResultLine[3], "");
}

TEST(WeekResultsLoader, AListLineInDoubleQuotesIsTheTextBetweenThem) {
  ResultsFileLines file = OnePlayerOneGame();
  file.lists[0] = {"\"*  9 3998 1 1  1,234.50\"", "  \"*  8 2998 2 2\""};
  WeekResults results;
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  ASSERT_EQ(results.regularLineCount, 2);
  EXPECT_EQ(results.RegularResultLine[1], "  9 3998 1 1  1,234.50");
  EXPECT_EQ(results.RegularResultLine[2], "  8 2998 2 2");
}

TEST(WeekResultsLoader, EveryFileCutShortIsTooShortAndALineMoreIsTooLong) {
  const std::vector<std::string> lines = OnePlayerOneGame().Lines();
  WeekResults results;
  for (std::size_t kept = 0; kept < lines.size(); ++kept) {
    const std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(kept));
    EXPECT_EQ(LoadWeekResults(ResultsFileLines::Joined(shorter), results), WeekResultsOutcome::TOO_SHORT)
        << kept << " lines";
  }
  std::vector<std::string> longer = lines;
  longer.push_back("");
  EXPECT_EQ(LoadWeekResults(ResultsFileLines::Joined(longer), results), WeekResultsOutcome::TOO_LONG);
  // The last line may lack its line end.
  std::string withoutLastLineEnd = ResultsFileLines::Joined(lines);
  withoutLastLineEnd.resize(withoutLastLineEnd.size() - 2);
  EXPECT_EQ(LoadWeekResults(withoutLastLineEnd, results), WeekResultsOutcome::OK);
}

struct DamagedFileCase {
  std::string name;
  std::function<void(ResultsFileLines&)> damage;
};

class DamagedResultsFile : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedResultsFile, IsRefusedAndLeavesTheResultsAsTheyWere) {
  ResultsFileLines file = OnePlayerOneGame();
  GetParam().damage(file);
  WeekResults results;
  results.resultsWeek = 3;
  results.PickEntries[5].inRightOption = "Y";
  const WeekResults before = results;
  EXPECT_EQ(Load(file, results), WeekResultsOutcome::DAMAGED);
  EXPECT_EQ(results, before);
}

void PrintTo(const DamagedFileCase& damaged, std::ostream* out) { *out << damaged.name; }

std::string CaseName(const ::testing::TestParamInfo<DamagedFileCase>& parameter) { return parameter.param.name; }

std::vector<std::string> GamesForOnePlayer(int games) {
  std::vector<std::string> entry = {" 7", "41", "Y", "N"};
  for (int game = 1; game <= games; ++game) {
    entry.push_back(" 1");
    entry.push_back(" 1");
  }
  entry.push_back(ENTRIES_END);
  return entry;
}

std::vector<std::string> ListOf(int lines) { return std::vector<std::string>(static_cast<std::size_t>(lines), "* 1"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedResultsFile,
    ::testing::Values(
        DamagedFileCase{"PlayerNumberZero", [](ResultsFileLines& file) { file.entries[0] = " 0"; }},
        DamagedFileCase{"PlayerNumberAbove99", [](ResultsFileLines& file) { file.entries[0] = " 100"; }},
        DamagedFileCase{"PlayerNumberNotANumber", [](ResultsFileLines& file) { file.entries[0] = "SEVEN"; }},
        DamagedFileCase{"NoPickEntriesAtAll",
                        [](ResultsFileLines& file) { file.entries = {ENTRIES_END}; }},
        DamagedFileCase{"NineteenGamesForAPlayer",
                        [](ResultsFileLines& file) { file.entries = GamesForOnePlayer(19); }},
        DamagedFileCase{"MaxGamesPerWeekAbove18",
                        [](ResultsFileLines& file) {
                          file.Parameter(parameter::maxGamesPerWeek) = " 19";
                          file.gameResults = std::vector<std::string>(20, " 1");
                        }},
        DamagedFileCase{"MaxGamesPerWeekNegative",
                        [](ResultsFileLines& file) {
                          file.Parameter(parameter::maxGamesPerWeek) = "-1";
                          file.gameResults.clear();
                        }},
        DamagedFileCase{"PlayerSlotsAbove99",
                        [](ResultsFileLines& file) { file.Parameter(parameter::playerSlots) = " 100"; }},
        DamagedFileCase{"ResultsWeekBeyondTheSchedule", [](ResultsFileLines& file) { file.weekFigures[0] = " 22"; }},
        DamagedFileCase{"HundredLinesInAList", [](ResultsFileLines& file) { file.lists[2] = ListOf(100); }},
        DamagedFileCase{"CountTooLargeForItsField", [](ResultsFileLines& file) { file.weekFigures[1] = " 40000"; }},
        DamagedFileCase{"TeamTooLargeForItsField", [](ResultsFileLines& file) { file.entries[5] = " 1E30"; }},
        DamagedFileCase{"ParameterBeyondAnyNumber", [](ResultsFileLines& file) { file.Parameter(1) = " 1E400"; }},
        DamagedFileCase{"ZeroByteInAText", [](ResultsFileLines& file) { file.entries[1] = std::string("4\0" "1", 3); }},
        DamagedFileCase{"EscapeInAListLine",
                        [](ResultsFileLines& file) { file.lists[0] = {"* 3 1998 7\x1b" "E 1"}; }}),
    CaseName);

TEST(WeekResultsLoader, TheLargestFileTheTablesHoldLoads) {
  ResultsFileLines file = OnePlayerOneGame();
  file.Parameter(parameter::maxGamesPerWeek) = " 18";
  file.Parameter(parameter::playerSlots) = " 99";
  file.weekFigures[0] = " 21";
  file.entries = GamesForOnePlayer(18);
  file.entries[0] = " 99";
  file.gameResults = std::vector<std::string>(19, " 3");
  for (std::vector<std::string>& list : file.lists) list = ListOf(99);
  WeekResults results;
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  EXPECT_EQ(results.PickEntries[99].picks[18].team, 1);
  EXPECT_EQ(results.gameResult[19], 3);
  EXPECT_EQ(results.ytdLineCount, 99);
  EXPECT_EQ(results.YtdStandingLine[99], " 1");
}

TEST(WeekResultsLoader, PlayersTheFileDoesNotNameHaveNoEntries) {
  WeekResults results;
  results.PickEntries[5].picks[1].team = 2;
  results.PickEntries[5].inRightOption = "Y";
  results.PickEntries[7].picks[4].team = 1;
  results.gameResult[9] = 3;
  ASSERT_EQ(Load(OnePlayerOneGame(), results), WeekResultsOutcome::OK);
  EXPECT_EQ(results.PickEntries[5], PickEntry{});
  // A named player's entries are the file's alone.
  EXPECT_EQ(results.PickEntries[7].picks[4], PickEntry::GamePick{});
  EXPECT_EQ(results.gameResult[9], 0);
}

TEST(WeekResultsLoader, LoadsTheShippedDemonstrationResults) {
  for (const char* name : {"DEMO1B.DAT", "DEMO2B.DAT"}) {
    std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << name;
    WeekResults results;
    ASSERT_EQ(LoadWeekResults(bytes, results), WeekResultsOutcome::OK) << name;
    EXPECT_GT(results.resultsWeek, 0) << name;
    ASSERT_GT(results.regularLineCount, 0) << name;
    const int leader = static_cast<int>(ResultLineNumber(results.RegularResultLine[1], 9, 10));
    EXPECT_NE(results.PickEntries[leader].picks[1].team, 0) << name;
  }
}

TEST(ResultLineColumns, TakeWhatTheLineHoldsAndNothingBeyond) {
  const std::string line = "  3 1998 712  5.00";
  EXPECT_EQ(ResultLineColumns(line, 1, 3), "  3");
  EXPECT_EQ(ResultLineColumns(line, 11, 12), "12");
  EXPECT_EQ(ResultLineFrom(line, 13), "  5.00");
  EXPECT_EQ(ResultLineColumns("  7", 2, 8), " 7");
  EXPECT_EQ(ResultLineColumns("  7", 11, 12), "");
  EXPECT_EQ(ResultLineColumns(line, 5, 4), "");
  EXPECT_EQ(ResultLineFrom("12", 13), "");
  EXPECT_EQ(ResultLineNumber(line, 6, 8), 998);
  EXPECT_EQ(ResultLineNumber(line, 1, 3), 3);
  EXPECT_EQ(ResultLineNumber("", 1, 3), 0);
  EXPECT_EQ(ResultLineNumber("  X", 1, 3), 0);
}

// The load as the results program makes it, on the screen.
class LoadingMessage : public ::testing::Test {
 protected:
  // Keeps row 25 as it stands while the loader waits.
  class WatchingClock : public FixedClock {
   public:
    explicit WatchingClock(std::function<void()> watch) : watch_(std::move(watch)) {}
    void Pause(std::chrono::milliseconds duration) override {
      watch_();
      FixedClock::Pause(duration);
    }

   private:
    std::function<void()> watch_;
  };

  HeadlessTerminal terminal;
  std::string rowDuringWait;
  WatchingClock clock{[this] { rowDuringWait = console.RowText(BOTTOM_LINE_ROW); }};
  Console console{terminal, clock};
  SharedData data;
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context{data, console, ProgramDevices{files, printers, programs}, ErrorHandlerVariant::SIBLING_MAIN};
};

TEST_F(LoadingMessage, ShowsWhileTheFileLoadsForAQuarterOfASecond) {
  console.Print(BOTTOM_LINE_ROW, 1, "F7=Set Print Options");
  EXPECT_EQ(LoadWeekResultsWithMessage(context, OnePlayerOneGame().Bytes()), WeekResultsOutcome::OK);
  EXPECT_EQ(rowDuringWait.substr(0, 26), " LOADING RESULTS......... ");
  EXPECT_EQ(console.AttributeAt(BOTTOM_LINE_ROW, 2), console.NormalAttribute());
  EXPECT_GE(clock.paused, std::chrono::milliseconds(250));
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW), std::string(80, ' '));
  EXPECT_EQ(data.weekResults.resultsWeek, 6);
}

TEST_F(LoadingMessage, AFileThatDoesNotLoadIsToldAndLeavesTheResultsAsTheyWere) {
  data.weekResults.resultsWeek = 4;
  const std::vector<std::string> lines = OnePlayerOneGame().Lines();
  ResultsFileLines damaged = OnePlayerOneGame();
  damaged.entries[0] = " 100";
  const struct {
    std::string bytes;
    WeekResultsOutcome outcome;
  } cases[] = {
      {ResultsFileLines::Joined(std::vector<std::string>(lines.begin(), lines.end() - 1)), WeekResultsOutcome::TOO_SHORT},
      {ResultsFileLines::Joined(lines) + "ONE LINE MORE\r\n", WeekResultsOutcome::TOO_LONG},
      {damaged.Bytes(), WeekResultsOutcome::DAMAGED},
  };
  for (const auto& file : cases) {
    EXPECT_EQ(LoadWeekResultsWithMessage(context, file.bytes), file.outcome);
    EXPECT_EQ(data.weekResults.resultsWeek, 4);
  }
}

}  // namespace
}  // namespace talvora

// The results file reader: the layout, its limits and damaged files.
#include "results_file/results_file_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/results_file_sections.h"

namespace talvora {
namespace {

using namespace test_support;

WeekResultsOutcome Load(const ResultsFileSections& file, WeekResults& results) {
  return LoadWeekResults(file.Bytes(), results);
}

TEST(WeekResultsLoader, ReadsOnePlayerWithOneGameAndEverySection) {
  WeekResults results;
  ASSERT_EQ(Load(OnePlayerOneGame(), results), WeekResultsOutcome::OK);

  // The arrays are indexed by the numbers themselves, counted from 1: parameters by number,
  // PickEntries by player, picks and gameResult by game.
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

  // The file holds one result more than maxGamesPerWeek: with 1 game, slot 1 takes the game's
  // result and slot 2 the figure after it, 44.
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
  ResultsFileSections file = OnePlayerOneGame();
  file.Parameter(parameter::maxGamesPerWeek) = " 3";
  // A player's lines are the number, three texts, then points and team for each game, up to
  // BLOCK_END or, after the last player, ENTRIES_END. Player 99 has two pairs, 5/2 and 6/1, fewer
  // than the 3 games allowed, so its third pick stays at the default. The quoted guess reads as
  // 30, without the blanks before the quote.
  file.entries = {" 2",      "  \"30\"", "N", "Y", " 1", " 1", " 2", " 2", " 3", " 1",
                  BLOCK_END, " 99",      "7", "Y", "Y",  " 5", " 2", " 6", " 1", ENTRIES_END};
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
  ResultsFileSections file = OnePlayerOneGame();
  file.lists[1].clear();
  WeekResults results;
  // Text from an earlier load, which must be cleared although the file has nothing to put in its
  // place.
  results.RightResultLine[1] = "LEFT FROM BEFORE";
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  EXPECT_EQ(results.rightLineCount, 0);
  EXPECT_EQ(results.RightResultLine[1], "");
  EXPECT_EQ(results.mondayTieLineCount, 1);
}

TEST(WeekResultsLoader, ListLinesKeepTheirLeadingBlanksAndCommas) {
  ResultsFileSections file = OnePlayerOneGame();
  // The star in front is dropped and the blanks behind it stay. The second line has no star and
  // loses its one leading blank. A star alone gives an empty line that still counts.
  file.lists[0] = {"*  9 3998 1 1  1,234.50", " 12 2998 2 2", "*"};
  WeekResults results;
  ASSERT_EQ(Load(file, results), WeekResultsOutcome::OK);
  ASSERT_EQ(results.regularLineCount, 3);
  EXPECT_EQ(results.RegularResultLine[1], "  9 3998 1 1  1,234.50");
  EXPECT_EQ(results.RegularResultLine[2], "12 2998 2 2");
  EXPECT_EQ(results.RegularResultLine[3], "");
}

TEST(WeekResultsLoader, AListLineInDoubleQuotesIsTheTextBetweenThem) {
  ResultsFileSections file = OnePlayerOneGame();
  // The star is dropped inside the quotes too, while blanks ahead of the opening quote are not
  // part of the text.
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
  // Cuts the file after each line in turn, from no line at all to all but the last. A cut between
  // two sections must not pass for a whole file.
  for (std::size_t kept = 0; kept < lines.size(); ++kept) {
    const std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(kept));
    EXPECT_EQ(LoadWeekResults(ResultsFileSections::Joined(shorter), results),
              WeekResultsOutcome::TOO_SHORT)
        << kept << " lines";
  }
  std::vector<std::string> longer = lines;
  longer.push_back("");
  EXPECT_EQ(LoadWeekResults(ResultsFileSections::Joined(longer), results),
            WeekResultsOutcome::TOO_LONG);
  // The last line may lack its line end.
  std::string withoutLastLineEnd = ResultsFileSections::Joined(lines);
  withoutLastLineEnd.resize(withoutLastLineEnd.size() - 2);
  EXPECT_EQ(LoadWeekResults(withoutLastLineEnd, results), WeekResultsOutcome::OK);
}

struct DamagedFileCase {
  std::string name;
  std::function<void(ResultsFileSections&)> damage;
};

class DamagedResultsFile : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedResultsFile, IsRefusedAndLeavesTheResultsAsTheyWere) {
  ResultsFileSections file = OnePlayerOneGame();
  GetParam().damage(file);
  WeekResults results;
  // Both values differ from what the file would bring: its week is 6 and it has no player 5. A
  // load that reset the results or stored the week before finding the damage would fail the
  // comparison below.
  results.resultsWeek = 3;
  results.PickEntries[5].inRightOption = "Y";
  const WeekResults before = results;
  EXPECT_EQ(Load(file, results), WeekResultsOutcome::DAMAGED);
  EXPECT_EQ(results, before);
}

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of
// DamagedFileCase; without it a failure would show the raw bytes of the case.
void PrintTo(const DamagedFileCase& damaged, std::ostream* out) { *out << damaged.name; }

std::string CaseName(const ::testing::TestParamInfo<DamagedFileCase>& parameter) {
  return parameter.param.name;
}

// Entry lines of player 7, with 1 point on team 1 for each game: 18 games give 4 + 36 lines and
// the end mark, 41 in all.
std::vector<std::string> GamesForOnePlayer(int games) {
  std::vector<std::string> entry = {" 7", "41", "Y", "N"};
  for (int game = 1; game <= games; ++game) {
    entry.push_back(" 1");
    entry.push_back(" 1");
  }
  entry.push_back(ENTRIES_END);
  return entry;
}

std::vector<std::string> ListOf(int lines) {
  return std::vector<std::string>(static_cast<std::size_t>(lines), "* 1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedResultsFile,
    ::testing::Values(
        DamagedFileCase{"PlayerNumberZero",
                        [](ResultsFileSections& file) { file.entries[0] = " 0"; }},
        DamagedFileCase{"PlayerNumberAbove99",
                        [](ResultsFileSections& file) { file.entries[0] = " 100"; }},
        DamagedFileCase{"PlayerNumberNotANumber",
                        [](ResultsFileSections& file) { file.entries[0] = "SEVEN"; }},
        DamagedFileCase{"NoPickEntriesAtAll",
                        [](ResultsFileSections& file) { file.entries = {ENTRIES_END}; }},
        DamagedFileCase{"NineteenGamesForAPlayer",
                        [](ResultsFileSections& file) { file.entries = GamesForOnePlayer(19); }},
        DamagedFileCase{"MaxGamesPerWeekAbove18",
                        [](ResultsFileSections& file) {
                          // The results are lengthened to match, 19 + 1 = 20, so that the game
                          // count itself has to be refused and not a section of the wrong length.
                          file.Parameter(parameter::maxGamesPerWeek) = " 19";
                          file.gameResults = std::vector<std::string>(20, " 1");
                        }},
        DamagedFileCase{"MaxGamesPerWeekNegative",
                        [](ResultsFileSections& file) {
                          // The matching number of results is -1 + 1 = 0, so the section is
                          // emptied and the negative count is all that is wrong.
                          file.Parameter(parameter::maxGamesPerWeek) = "-1";
                          file.gameResults.clear();
                        }},
        DamagedFileCase{
            "PlayerSlotsAbove99",
            [](ResultsFileSections& file) { file.Parameter(parameter::playerSlots) = " 100"; }},
        DamagedFileCase{"ResultsWeekBeyondTheSchedule",
                        [](ResultsFileSections& file) { file.weekFigures[0] = " 22"; }},
        DamagedFileCase{"HundredLinesInAList",
                        [](ResultsFileSections& file) { file.lists[2] = ListOf(100); }},
        DamagedFileCase{"CountTooLargeForItsField",
                        [](ResultsFileSections& file) { file.weekFigures[1] = " 40000"; }},
        DamagedFileCase{"TeamTooLargeForItsField",
                        [](ResultsFileSections& file) { file.entries[5] = " 1E30"; }},
        DamagedFileCase{"ParameterBeyondAnyNumber",
                        [](ResultsFileSections& file) { file.Parameter(1) = " 1E400"; }},
        DamagedFileCase{"ZeroByteInAText",
                        [](ResultsFileSections& file) {
                          // The length 3 is given because a string built from the literal alone
                          // would end at the zero byte. The literal is split because \0 followed
                          // by 1 would read as the octal escape \01.
                          file.entries[1] = std::string(
                              "4\0"
                              "1",
                              3);
                        }},
        DamagedFileCase{"EscapeInAListLine",
                        [](ResultsFileSections& file) {
                          // Split after \x1b because E is a hexadecimal digit and would be taken
                          // into the escape.
                          file.lists[0] = {
                              "* 3 1998 7\x1b"
                              "E 1"};
                        }}),
    CaseName);

// Sets the limits at their highest allowed values: 18 games, 99 player slots, week 21, player 99
// and 99 lines a list. The damaged cases above go one past them, so the two tests together show
// where the limits lie.
TEST(WeekResultsLoader, TheLargestFileTheTablesHoldLoads) {
  ResultsFileSections file = OnePlayerOneGame();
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
  // Loading replaces the whole results, so nothing set here may survive: the file has no player 5,
  // one game for player 7 and two game results.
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
    // Binary mode keeps the CR LF line ends and control characters as they are stored; text mode
    // may change them on Windows.
    std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << name;
    WeekResults results;
    ASSERT_EQ(LoadWeekResults(bytes, results), WeekResultsOutcome::OK) << name;
    EXPECT_GT(results.resultsWeek, 0) << name;
    ASSERT_GT(results.regularLineCount, 0) << name;
    // Columns 9 and 10 of a regular line hold the player number; in the first test's line they are
    // a blank and 7. The first player listed must have a pick for game 1.
    const int leader = static_cast<int>(ResultLineNumber(results.RegularResultLine[1], 9, 10));
    EXPECT_NE(results.PickEntries[leader].picks[1].team, 0) << name;
  }
}

TEST(ResultLineColumns, TakeWhatTheLineHoldsAndNothingBeyond) {
  // Columns count from 1 and both ends are included: 1 to 3 are two blanks and the 3, and 11 to 12
  // are 12.
  const std::string line = "  3 1998 712  5.00";
  EXPECT_EQ(ResultLineColumns(line, 1, 3), "  3");
  EXPECT_EQ(ResultLineColumns(line, 11, 12), "12");
  EXPECT_EQ(ResultLineFrom(line, 13), "  5.00");
  // A range is cut off at the end of the line, so columns 2 to 8 of three characters give two. One
  // that starts beyond the end, or ends before it starts, is empty.
  EXPECT_EQ(ResultLineColumns("  7", 2, 8), " 7");
  EXPECT_EQ(ResultLineColumns("  7", 11, 12), "");
  EXPECT_EQ(ResultLineColumns(line, 5, 4), "");
  EXPECT_EQ(ResultLineFrom("12", 13), "");
  EXPECT_EQ(ResultLineNumber(line, 6, 8), 998);
  EXPECT_EQ(ResultLineNumber(line, 1, 3), 3);
  // Columns that are empty or hold no number give 0, so a caller cannot tell them from a written
  // 0.
  EXPECT_EQ(ResultLineNumber("", 1, 3), 0);
  EXPECT_EQ(ResultLineNumber("  X", 1, 3), 0);
}

}  // namespace
}  // namespace talvora

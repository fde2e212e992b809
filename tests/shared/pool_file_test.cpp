// The pool data base file: its exact lines, saving and loading again, and damaged files.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "sample_pools.h"
#include "shared/pool_file_format.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

using Lines = std::vector<std::string>;

// Where the sections of a file begin: 70 parameter lines, then 40 texts.
constexpr int FIRST_TEXT_LINE = 70;
constexpr int FIRST_BODY_LINE = 110;

// Splits only at CR LF, so a lone CR or LF stays inside its line and shows up when the lines are
// compared.
Lines LinesOf(const std::string& bytes) {
  Lines lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // EXPECT_NE lets the test go on, so the loop has to stop here: npos + 2 wraps round to 1 and
    // the scan would start over from there without end.
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Undoes LinesOf, so a test can split a good file, change single lines and join it again.
std::string FileOf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Needs at least the 110 header lines; with fewer, the start iterator would lie past the end.
Lines BodyOf(const std::string& bytes) {
  const Lines lines = LinesOf(bytes);
  return Lines(lines.begin() + FIRST_BODY_LINE, lines.end());
}

// Two games a week, one week, two teams; players 1 and 3 in use, player 2 free; only player 3
// has entries, player 1 has values but none for game 1.
PoolDataBase SmallPool() {
  // Many tests count on this pool line by line. A change here moves the expected bodies and the
  // line constants further down.
  PoolDataBase pool;
  pool.PoolParameters[parameter::fileVersion] = 130;
  pool.PoolParameters[parameter::currentWeek] = 2;
  pool.PoolParameters[parameter::playerSlots] = 3;
  pool.PoolParameters[parameter::weeksInSchedule] = 1;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 2;
  pool.PoolParameters[parameter::poolNumber] = 1;
  pool.PoolParameters[parameter::teamCount] = 2;
  pool.PoolParameters[parameter::printerType] = 3;
  pool.PoolParameters[70] = -1;
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = "Small, Pool";
  // Slot 0 is not written, here and in the schedule rows. Slots 1 and 2 are the two games, and 45
  // sits in slot maxGamesPerWeek + 1, the tie-breaker figure.
  pool.WeekGameResults = {0, 1, 2, 45};
  pool.Schedule[1][1] = {0, 1, 2, 1090826};
  pool.Schedule[1][2] = {0, 2, 1, 1091026};
  pool.TeamNames[1] = "Bears";
  pool.TeamNames[2] = "Lions, Detroit";

  PlayerRecord& ann = pool.Players[1];
  ann.status = "A";
  // The texts are given at the widths they have in the file, such as 10 characters for the first
  // name and 15 for the last.
  ann.firstName = "Ann       ";
  ann.middleInitial = "B";
  ann.lastName = "Cole, Jr       ";
  ann.addressLine1 = "1 Elm St                 ";
  ann.homePhone = "555-0101        ";
  ann.notes = "paid           ";
  ann.printIndividual = -1;
  ann.ytdRight = 10;
  ann.ytdRegular1stAmount = 12345;
  ann.weekPrepaidThru = 4;
  ann.deptCode = "SALES";
  ann.yearsPlayed = 3;
  ann.reservedText = "reserved  ";
  // A picks block is written only for a player whose game 1 has a nonzero value 2. Only game 2 is
  // filled here, so player 1 gets no block and these values are lost on saving.
  pool.PlayerPicks[1][2] = {0, 5, 1};

  PlayerRecord& dee = pool.Players[3];
  dee.status = "A";
  dee.firstName = "Dee       ";
  dee.ytdRegular2ndAmount = -2500;
  // Slot 0 stays out of the file; 42, Y and N take one line each, ahead of the pick values.
  pool.PlayerEntryTexts[3] = {"", "42", "Y", "N"};
  pool.PlayerPicks[3][1] = {0, 5, 1};
  pool.PlayerPicks[3][2] = {0, 0, 2};
  return pool;
}

TEST(PoolFileWriter, WritesEverySectionLineByLine) {
  const Lines lines = LinesOf(WritePoolFile(SmallPool()));
  // ASSERT, since the checks below index into the lines. The sum is 110 header lines, 9 for
  // results and schedule, 3 for the team names, 73 for the players (two of 36 lines and an end
  // mark) and 10 for the picks.
  ASSERT_EQ(lines.size(), 205u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), (Lines{" 130", " 2", " 3", " 1", " 2"}));
  EXPECT_EQ(lines[5], " 0");
  EXPECT_EQ(lines[30], " 1");
  EXPECT_EQ(lines[68], " 3");
  EXPECT_EQ(lines[69], "-1");
  EXPECT_EQ(lines[FIRST_TEXT_LINE], "LPT1:");
  EXPECT_EQ(lines[FIRST_TEXT_LINE + 1], "Small, Pool");
  // Two of the 40 texts are set. The other 38 still take an empty line each, which keeps the start
  // of the body fixed.
  EXPECT_EQ(Lines(lines.begin() + FIRST_TEXT_LINE + 2, lines.begin() + FIRST_BODY_LINE),
            Lines(38, ""));

  // clang-format off
  const Lines expectedBody = {
      // Week game results 1 to maxGamesPerWeek + 1, then the schedule week by week.
      " 1", " 2", " 45",
      " 1", " 2", " 1090826", " 2", " 1", " 1091026",
      "Bears", "Lions, Detroit", "\x19",
      // Player 1: texts at full width, numbers with a blank after them.
      " 1",
      "Ann       ", "B", "Cole, Jr       ",
      "1 Elm St                 ", std::string(25, ' '), std::string(25, ' '),
      "555-0101        ", std::string(16, ' '), "paid           ",
      "-1 ", " 10 ", " 0 ", " 0 ", " 0 ", " 12345 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
      " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 4 ",
      "SALES", " 3 ", " 0 ", " 0 ", " 0 ", " 0 ", "reserved  ",
      // Player 3, with a negative amount.
      " 3",
      "Dee       ", " ", std::string(15, ' '),
      std::string(25, ' '), std::string(25, ' '), std::string(25, ' '),
      std::string(16, ' '), std::string(16, ' '), std::string(15, ' '),
      " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "-2500 ", " 0 ", " 0 ", " 0 ", " 0 ",
      " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
      "     ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", std::string(10, ' '),
      "\x19",
      // Only player 3 has entries: value 2 of player 1's game 1 is 0.
      "\x18", " 3", "42", "Y", "N", " 5", " 1", " 0", " 2",
      "\x19",
  };
  // clang-format on
  EXPECT_EQ(Lines(lines.begin() + FIRST_BODY_LINE, lines.end()), expectedBody);
}

TEST(PoolFileWriter, CountsShapeTheBody) {
  const struct {
    const char* name;
    std::function<void(PoolDataBase&)> change;
    Lines expectedBody;
    PoolFileOutcome reload;
  } cases[] = {
      {"no players in use: the team names, an empty player list, then the picks",
       [](PoolDataBase& pool) {
         // A blank status takes a player out of the player list but not out of the picks: player 3
         // still has a block after the empty list.
         pool.Players[1].status = " ";
         pool.Players[3].status = " ";
       },
       {" 1",
        " 2",
        " 45",
        " 1",
        " 2",
        " 1090826",
        " 2",
        " 1",
        " 1091026",
        "Bears",
        "Lions, Detroit",
        "\x19",
        "\x19",
        "\x18",
        " 3",
        "42",
        "Y",
        "N",
        " 5",
        " 1",
        " 0",
        " 2",
        "\x19"},
       PoolFileOutcome::OK},
      {"no weeks and no games: the tie-breaker slot alone, and game 1 in a picks block",
       [](PoolDataBase& pool) {
         // With no games the results still run from 1 to 0 + 1, one line. The picks block keeps
         // the pair of game 1, " 5" and " 1", though the game count is 0.
         pool.PoolParameters[parameter::weeksInSchedule] = 0;
         pool.PoolParameters[parameter::maxGamesPerWeek] = 0;
         pool.PoolParameters[parameter::teamCount] = 0;
         pool.Players[1].status = " ";
         pool.Players[3].status = " ";
       },
       {" 1", "\x19", "\x19", "\x18", " 3", "42", "Y", "N", " 5", " 1", "\x19"},
       PoolFileOutcome::OK},
      {"after clearing everything: one week of empty games, one empty team name, nothing else",
       [](PoolDataBase& pool) { pool.Clear(ClearPart::ALL); },
       {" 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", "", "\x19", "\x19", "\x19"},
       PoolFileOutcome::OK},
      {"line ends inside texts are written as blanks",
       [](PoolDataBase& pool) {
         // CR and LF become one blank each, so "Be\r\nars" turns into "Be  ars" with two. Left as
         // they are, they would split the text and shift every line after it.
         pool.TeamNames[1] = "Be\r\nars";
         pool.PlayerEntryTexts[3][1] = "4\n2";
         pool.Players[1].status = " ";
         pool.Players[3].status = " ";
       },
       {" 1",
        " 2",
        " 45",
        " 1",
        " 2",
        " 1090826",
        " 2",
        " 1",
        " 1091026",
        "Be  ars",
        "Lions, Detroit",
        "\x19",
        "\x19",
        "\x18",
        " 3",
        "4 2",
        "Y",
        "N",
        " 5",
        " 1",
        " 0",
        " 2",
        "\x19"},
       PoolFileOutcome::OK},
      {"counts beyond the limits are written within them, so the file loads again",
       [](PoolDataBase& pool) {
         // The weeks and games are written as 0 and the teams as 400. With no player slots, the
         // picks block of player 3 goes as well as the player list.
         pool.PoolParameters[parameter::weeksInSchedule] = -4;
         pool.PoolParameters[parameter::maxGamesPerWeek] = -1;
         pool.PoolParameters[parameter::teamCount] = 401;
         pool.PoolParameters[parameter::playerSlots] = 0;
       },
       [] {
         // One tie-breaker line, then 2 + 398 = 400 team names. The three end marks close the
         // names, the empty player list and the empty picks.
         Lines body = {" 1", "Bears", "Lions, Detroit"};
         body.insert(body.end(), 398, "");
         body.insert(body.end(), {"\x19", "\x19", "\x19"});
         return body;
       }(),
       PoolFileOutcome::OK},
  };
  // Each row starts from a fresh small pool. BodyOf leaves the header out, so it is the second
  // save that compares the header lines too.
  for (const auto& each : cases) {
    PoolDataBase pool = SmallPool();
    each.change(pool);
    const std::string bytes = WritePoolFile(pool);
    EXPECT_EQ(BodyOf(bytes), each.expectedBody) << each.name;
    PoolDataBase loaded;
    EXPECT_EQ(LoadPoolFile(bytes, loaded), each.reload) << each.name;
    if (each.reload == PoolFileOutcome::OK) {
      EXPECT_EQ(WritePoolFile(loaded), bytes) << each.name;
    }
  }
}

// Whatever a program or a hand-off has put into the counts, the saved file loads again: a count the
// loader would refuse is written at its limit, and the sections are written to that count.
TEST(PoolFileWriter, ASavedPoolAlwaysLoadsAgain) {
  const struct {
    int index;
    // held is the count in memory and written the count in the file: 5000 player slots are saved
    // as 99 and -3 as 0, while a pool number of 0 is raised to 1, its lowest value.
    std::int32_t held;
    std::int32_t written;
  } cases[] = {
      {parameter::playerSlots, 5000, 99},   {parameter::playerSlots, -3, 0},
      {parameter::currentWeek, 500, 21},    {parameter::currentWeek, -1, 0},
      {parameter::poolNumber, 77, 9},       {parameter::poolNumber, 0, 1},
      {parameter::weeksInSchedule, 21, 18}, {parameter::maxGamesPerWeek, 19, 18},
      {parameter::teamCount, 401, 400},     {parameter::fileVersion, 140, 130},
      {parameter::limitedOnLoad, 19, 18},
  };
  for (const auto& each : cases) {
    PoolDataBase pool = sample::MaximalPool();
    pool.PoolParameters[each.index] = each.held;
    PoolDataBase loaded;
    ASSERT_EQ(LoadPoolFile(WritePoolFile(pool), loaded), PoolFileOutcome::OK)
        << each.index << " " << each.held;
    EXPECT_EQ(loaded.PoolParameters[each.index], each.written) << each.index;
    // The loaded pool has the limited count, the other still the one out of range. Equal bytes
    // show that both give the same sections as well as the same header.
    EXPECT_EQ(WritePoolFile(loaded), WritePoolFile(pool)) << each.index;
  }
}

// Brings the game loops to their upper limit, where the tie-breaker figure sits in slot LAST_GAME
// + 1.
PoolDataBase MaximalPoolOfEighteenGames() {
  PoolDataBase pool = sample::MaximalPool();
  pool.PoolParameters[parameter::maxGamesPerWeek] = LAST_GAME;
  return pool;
}

TEST(PoolFileRoundTrip, SavingWhatWasLoadedGivesTheSameBytes) {
  // Bytes are compared, not pools: the file leaves out values such as player 1's picks in the
  // small pool, so the tables may differ while the bytes agree.
  for (const PoolDataBase& original :
       {SmallPool(), sample::MaximalPool(), MaximalPoolOfEighteenGames()}) {
    const std::string saved = WritePoolFile(original);
    PoolDataBase loaded;
    ASSERT_EQ(LoadPoolFile(saved, loaded), PoolFileOutcome::OK);
    EXPECT_EQ(WritePoolFile(loaded), saved);
  }
}

TEST(PoolFileRoundTrip, TablesComeBackButForWhatTheFileDoesNotHold) {
  PoolDataBase original = sample::MaximalPool();
  // Slots above this count are not saved, so players 51 and up are expected back as fresh records
  // below.
  original.PoolParameters[parameter::playerSlots] = 50;
  original.PlayerPicks[8][1][2] = 0;  // Player 8 has values but no entries this week.

  PoolDataBase loaded;
  ASSERT_EQ(LoadPoolFile(WritePoolFile(original), loaded), PoolFileOutcome::OK);

  // Starts from the whole original and takes out only what is not saved, so a table lost by
  // accident makes the comparison fail.
  PoolDataBase expected = original;
  for (int player = 51; player <= LAST_PLAYER; ++player) {
    expected.Players[player] = PlayerRecord{};
    expected.PlayerPicks[player] = {};
    expected.PlayerEntryTexts[player] = {};
  }
  // Without value 2 in game 1 the whole block of player 8 is left out: the entry texts and the
  // later games go with it, while the player's record stays.
  expected.PlayerPicks[8] = {};
  expected.PlayerEntryTexts[8] = {};
  EXPECT_EQ(loaded, expected);
  // Team names, pool texts and player texts come back as whole lines, commas included. The entry
  // texts do not.
  EXPECT_EQ(loaded.TeamNames[5], "St. Louis, MO");
  EXPECT_EQ(loaded.PoolTexts[poolText::poolTitle], "Accounting, Finance & Payroll Pool");
  EXPECT_EQ(loaded.Players[2].lastName, "O'Hara, Jr     ");
  EXPECT_EQ(loaded.Players[2].ytdRegular2ndAmount, -2500);
}

// The loader takes 18 games and refuses 19, so this is the largest pool that can make the trip.
TEST(PoolFileRoundTrip, TheEighteenthGameComesBack) {
  const PoolDataBase original = MaximalPoolOfEighteenGames();
  PoolDataBase loaded;
  ASSERT_EQ(LoadPoolFile(WritePoolFile(original), loaded), PoolFileOutcome::OK);
  EXPECT_EQ(loaded.Schedule[MAX_WEEKS_IN_SCHEDULE][LAST_GAME],
            original.Schedule[MAX_WEEKS_IN_SCHEDULE][LAST_GAME]);
  EXPECT_EQ(loaded.WeekGameResults[LAST_GAME + 1], original.WeekGameResults[LAST_GAME + 1])
      << "the tie breaker figure";
  EXPECT_EQ(loaded.PlayerPicks[1][LAST_GAME], original.PlayerPicks[1][LAST_GAME]);
  EXPECT_EQ(loaded.PlayerPicks[98][LAST_GAME], original.PlayerPicks[98][LAST_GAME]);
}

TEST(PoolFileRoundTrip, EntryTextsAreItemsAndPlayerTextsKeepTheirWidth) {
  PoolDataBase original = SmallPool();
  // Entry texts are cut down to their item: "12, or so" ends at the comma, "  Y" loses its leading
  // blanks and "N," its comma.
  original.PlayerEntryTexts[3] = {"", "12, or so", "  Y", "N,"};
  // Player texts are fitted to their width instead: these 11 letters come back as 10, and the
  // empty initial as one blank.
  original.Players[1].firstName = "Alexandrina";
  original.Players[1].middleInitial = "";
  PoolDataBase loaded;
  ASSERT_EQ(LoadPoolFile(WritePoolFile(original), loaded), PoolFileOutcome::OK);
  EXPECT_EQ(loaded.PlayerEntryTexts[3][1], "12");
  EXPECT_EQ(loaded.PlayerEntryTexts[3][2], "Y");
  EXPECT_EQ(loaded.PlayerEntryTexts[3][3], "N");
  EXPECT_EQ(loaded.Players[1].firstName, "Alexandrin");
  EXPECT_EQ(loaded.Players[1].middleInitial, " ");
  // Player 1 had no entries: his values of game 2 are not in the file.
  EXPECT_EQ(loaded.PlayerPicks[1][2][2], 0);
}

// What the file does not mention keeps its old value: team 3, the free player 2, week 2 and game 3
// all stay as they were. A caller who wants nothing left over has to start from an empty pool.
TEST(PoolFileReader, LoadingFillsOnlyWhatTheFileHolds) {
  PoolDataBase pool = sample::MaximalPool();
  ASSERT_EQ(LoadPoolFile(WritePoolFile(SmallPool()), pool), PoolFileOutcome::OK);
  EXPECT_EQ(pool.TeamNames[2], "Lions, Detroit");
  EXPECT_EQ(pool.TeamNames[3], "Team 3");
  EXPECT_EQ(pool.Players[2], sample::MaximalPool().Players[2]);
  EXPECT_EQ(pool.Schedule[2][1][1], sample::MaximalPool().Schedule[2][1][1]);
  EXPECT_EQ(pool.PlayerPicks[3][3][2], sample::MaximalPool().PlayerPicks[3][3][2]);
}

Lines SmallFileLines() { return LinesOf(WritePoolFile(SmallPool())); }

// Line numbers (from 0) in the small pool's file.
constexpr int WEEK_GAME_RESULT_LINE = 110;
// Three result lines, 110 to 112, come before the schedule.
constexpr int SCHEDULE_LINE = 113;
// One week of two games with three values each takes 6 lines: 113 + 6 = 119.
constexpr int FIRST_TEAM_LINE = 119;
// Two names and their end mark: 119 + 3 = 122. This line holds the number of player 1.
constexpr int FIRST_PLAYER_LINE = 122;
// Two players of 36 lines and their end mark: 122 + 72 + 1 = 195. This line holds the start mark,
// and the player number follows it.
constexpr int PICKS_START_LINE = 195;

// index must be one of the 205 lines, and text comes without a line end, as FileOf adds it.
std::string WithLine(int index, std::string text) {
  Lines lines = SmallFileLines();
  lines[index] = std::move(text);
  return FileOf(lines);
}

std::string WithParameter(int index, std::string text) {
  return WithLine(index - 1, std::move(text));
}

std::string FirstLines(int count) {
  Lines lines = SmallFileLines();
  // count has to stay within 205, as resize would otherwise add empty lines. The last line kept
  // has its line end, so the file breaks off between two lines.
  lines.resize(count);
  return FileOf(lines);
}

std::string WithTeamNames(int count) {
  Lines lines = SmallFileLines();
  // The new names go in front of the end mark, and count must be at least 2. The team count
  // parameter still says 2, yet 400 names load: the reader goes by the end mark and holds the
  // names themselves to the limit.
  lines.insert(lines.begin() + FIRST_TEAM_LINE + 2, count - 2, "Extra");
  return FileOf(lines);
}

std::string WithPickedGames(int count) {
  Lines lines = SmallFileLines();
  Lines pairs;
  // Games 1 and 2 are in the block already, so 18 games add 16 pairs, set before the last end
  // mark. The game count stays at 2, so the reader takes pairs beyond it and refuses only the
  // nineteenth.
  for (int game = 3; game <= count; ++game) pairs.insert(pairs.end(), {" 1", " 2"});
  lines.insert(lines.end() - 1, pairs.begin(), pairs.end());
  return FileOf(lines);
}

struct FileCase {
  const char* name;
  std::string bytes;
  PoolFileOutcome expected;
};

std::vector<FileCase> DamagedFiles() {
  // The first text of player 1. Nine texts and the print flag take offsets 0 to 9, so offset 10 is
  // the count of 10, refused beyond 16 bits, and offset 14 the amount of 12345, refused beyond 32
  // bits.
  const int playerField = FIRST_PLAYER_LINE + 1;
  return {
      {"empty", "", PoolFileOutcome::TOO_SHORT},
      {"ends within the parameters", FirstLines(30), PoolFileOutcome::TOO_SHORT},
      {"ends within the texts", FirstLines(100), PoolFileOutcome::TOO_SHORT},
      {"ends within a player", FirstLines(140), PoolFileOutcome::TOO_SHORT},
      {"ends before the last end mark", FirstLines(204), PoolFileOutcome::TOO_SHORT},
      {"a line after the last end mark", WritePoolFile(SmallPool()) + "x\r\n",
       PoolFileOutcome::TOO_LONG},
      {"an empty line after the last end mark", WritePoolFile(SmallPool()) + "\r\n",
       PoolFileOutcome::TOO_LONG},
      {"version 130", WithParameter(parameter::fileVersion, " 130"), PoolFileOutcome::OK},
      {"version 131", WithParameter(parameter::fileVersion, " 131"),
       PoolFileOutcome::NEWER_VERSION},
      {"version 130.6 rounds to 131", WithParameter(parameter::fileVersion, "130.6"),
       PoolFileOutcome::NEWER_VERSION},
      {"version 131 before the texts are there",
       [] {
         // 80 lines stop after ten of the 40 texts. The newer version is reported all the same, so
         // it has to be judged before the reader asks for the rest; with version 130 this cut
         // gives TOO_SHORT.
         Lines lines = SmallFileLines();
         lines[0] = " 131";
         lines.resize(80);
         return FileOf(lines);
       }(),
       PoolFileOutcome::NEWER_VERSION},
      {"version 131 wins over 15 games",
       [] {
         Lines lines = SmallFileLines();
         lines[0] = " 131";
         lines[parameter::maxGamesPerWeek - 1] = " 15";
         return FileOf(lines);
       }(),
       PoolFileOutcome::NEWER_VERSION},
      {"19 games", WithParameter(parameter::maxGamesPerWeek, " 19"), PoolFileOutcome::MODIFIED},
      {"19 weeks", WithParameter(parameter::weeksInSchedule, " 19"), PoolFileOutcome::MODIFIED},
      {"parameter 19 above 18", WithParameter(parameter::limitedOnLoad, " 19"),
       PoolFileOutcome::MODIFIED},
      {"negative weeks", WithParameter(parameter::weeksInSchedule, "-1"),
       PoolFileOutcome::MODIFIED},
      {"negative games", WithParameter(parameter::maxGamesPerWeek, "-1"),
       PoolFileOutcome::MODIFIED},
      {"100 player slots", WithParameter(parameter::playerSlots, " 100"),
       PoolFileOutcome::MODIFIED},
      {"negative player slots", WithParameter(parameter::playerSlots, "-1"),
       PoolFileOutcome::MODIFIED},
      {"401 team count", WithParameter(parameter::teamCount, " 401"), PoolFileOutcome::MODIFIED},
      {"pool number 0", WithParameter(parameter::poolNumber, " 0"), PoolFileOutcome::MODIFIED},
      {"pool number 10", WithParameter(parameter::poolNumber, " 10"), PoolFileOutcome::MODIFIED},
      {"pool number 9", WithParameter(parameter::poolNumber, " 9"), PoolFileOutcome::OK},
      {"current week 22", WithParameter(parameter::currentWeek, " 22"), PoolFileOutcome::MODIFIED},
      {"a parameter beyond 32 bits", WithParameter(6, " 2147483648"), PoolFileOutcome::MODIFIED},
      {"a parameter at the 32-bit limit", WithParameter(6, "-2147483648"), PoolFileOutcome::OK},
      {"a week game result beyond 16 bits", WithLine(WEEK_GAME_RESULT_LINE, " 32768"),
       PoolFileOutcome::MODIFIED},
      {"a schedule value beyond 32 bits", WithLine(SCHEDULE_LINE + 2, " 1e10"),
       PoolFileOutcome::MODIFIED},
      {"a player count beyond 16 bits", WithLine(playerField + 10, " 40000 "),
       PoolFileOutcome::MODIFIED},
      {"a player amount beyond 32 bits", WithLine(playerField + 14, " 3000000000 "),
       PoolFileOutcome::MODIFIED},
      {"a player number of 0", WithLine(FIRST_PLAYER_LINE, " 0"), PoolFileOutcome::MODIFIED},
      {"a player number of 100", WithLine(FIRST_PLAYER_LINE, " 100"), PoolFileOutcome::MODIFIED},
      {"binary junk for a player number",
       WithLine(FIRST_PLAYER_LINE, std::string("\x01\x00\xff\x7f", 4)), PoolFileOutcome::MODIFIED},
      {"400 team names", WithTeamNames(400), PoolFileOutcome::OK},
      {"401 team names", WithTeamNames(401), PoolFileOutcome::MODIFIED},
      {"picks for 18 games", WithPickedGames(18), PoolFileOutcome::OK},
      {"picks for 19 games", WithPickedGames(19), PoolFileOutcome::MODIFIED},
      {"a picks block of player 0", WithLine(PICKS_START_LINE + 1, " 0"),
       PoolFileOutcome::MODIFIED},
      {"a pick value beyond 16 bits", WithLine(PICKS_START_LINE + 5, "-32769"),
       PoolFileOutcome::MODIFIED},
      {"no start mark before a picks block", WithLine(PICKS_START_LINE, " 3"),
       PoolFileOutcome::MODIFIED},
      {"a binary file: too few lines for the parameters",
       [] {
         // Each round holds one LF and one CR, not side by side, so four rounds give at most nine
         // lines, far fewer than the 70 parameters.
         std::string bytes;
         for (int round = 0; round < 4; ++round) {
           for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
         }
         return bytes;
       }(),
       PoolFileOutcome::TOO_SHORT},
  };
}

TEST(PoolFileReader, DamagedFilesGiveTheirOutcomeAndLeaveThePoolAlone) {
  const PoolDataBase before = sample::MaximalPool();
  for (const FileCase& each : DamagedFiles()) {
    // A fresh copy for each case, as the files that load do change the pool.
    PoolDataBase pool = before;
    EXPECT_EQ(LoadPoolFile(each.bytes, pool), each.expected) << each.name;
    if (each.expected != PoolFileOutcome::OK) {
      EXPECT_EQ(pool, before) << each.name;
    }
  }
}

TEST(PoolFileReader, EveryShorterFileFails) {
  const std::string bytes = WritePoolFile(SmallPool());
  // The last line "\x19" stands complete without its line end.
  for (std::size_t length = 0; length + 2 < bytes.size(); ++length) {
    PoolDataBase pool;
    // Cuts the file by length without copying it; bytes lives through the whole loop.
    const PoolFileOutcome outcome = LoadPoolFile(std::string_view(bytes).substr(0, length), pool);
    // A file cut after a line end lacks lines; one cut inside a line may also hold a broken value.
    if (length == 0 || bytes[length - 1] == '\n') {
      ASSERT_EQ(outcome, PoolFileOutcome::TOO_SHORT) << length;
    } else {
      // Either error will do here; the one thing ruled out is that a file cut short loads.
      ASSERT_NE(outcome, PoolFileOutcome::OK) << length;
    }
  }
  // Three lengths load: without the last CR LF, with the CR alone, and complete.
  for (std::size_t length = bytes.size() - 2; length <= bytes.size(); ++length) {
    PoolDataBase pool;
    EXPECT_EQ(LoadPoolFile(std::string_view(bytes).substr(0, length), pool), PoolFileOutcome::OK)
        << length;
  }
}

TEST(PoolFileReader, RandomDamageNeverReachesOutsideTheTables) {
  // The fixed seed repeats the same damage on every run of a build, so a round number in a failure
  // can be looked into again.
  std::mt19937 random(20240907);
  const std::string good = WritePoolFile(sample::MaximalPool());
  const PoolDataBase before = SmallPool();
  for (int round = 0; round < 300; ++round) {
    std::string bytes = good;
    // One to eight changes pile up in the same file, each an overwritten byte, a piece cut out or
    // a piece copied in from elsewhere.
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int change = 0; change < changes; ++change) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          // erase stops at the end of the string by itself, so a length that reaches past it is no
          // error. The same holds for substr below.
          bytes.erase(at, random() % 40);
          break;
        default:
          bytes.insert(at, bytes.substr(random() % bytes.size(), random() % 40));
          break;
      }
      // The next change takes a remainder by bytes.size(), which must not be 0.
      if (bytes.empty()) bytes = "\x19";
    }
    PoolDataBase pool = before;
    // Damage may well leave a file that loads, such as one changed letter in a name, so the
    // outcome itself is not checked. An access outside the tables would show as a crash, a memory
    // checker's report or a changed pool.
    if (LoadPoolFile(bytes, pool) != PoolFileOutcome::OK) {
      EXPECT_EQ(pool, before) << round;
    }
  }
}

TEST(PoolFileReader, HeaderFirstThenTheBody) {
  PoolDataBase pool = sample::MaximalPool();
  const std::string bytes = WritePoolFile(SmallPool());
  // The two steps of a load, called one by one on the same reader, which carries its place in the
  // file from the header to the body.
  PoolFileReader reader(bytes);
  ASSERT_EQ(reader.ReadHeader(pool), PoolFileOutcome::OK);
  EXPECT_EQ(pool.PoolParameters, SmallPool().PoolParameters);
  EXPECT_EQ(pool.PoolTexts, SmallPool().PoolTexts);
  // ReadHeader fills the parameters and texts alone; the team names are still those of the old
  // pool.
  EXPECT_EQ(pool.TeamNames[1], "Team 1");

  // What the program does between the steps cannot change how the body is read.
  pool.PoolParameters[parameter::maxGamesPerWeek] = 0;
  pool.PoolParameters[parameter::weeksInSchedule] = 0;
  // The reader has to go by the counts it met in the header. With the zeros now in the pool it
  // would take the game lines for team names.
  ASSERT_EQ(reader.ReadBody(pool), PoolFileOutcome::OK);
  EXPECT_EQ(pool.TeamNames[1], "Bears");
  EXPECT_EQ(pool.Schedule[1][2][3], 1091026);
  EXPECT_EQ(pool.PlayerPicks[3][2][2], 2);
  // ReadBody does not put the parameters back: what the program set between the steps stands.
  EXPECT_EQ(pool.PoolParameters[parameter::maxGamesPerWeek], 0);
}

// LoadPoolFile leaves the whole pool alone on failure, but in two steps the header is already in
// the pool when the body fails. A caller who needs the old parameters and texts has to keep them.
TEST(PoolFileReader, AFailedBodyLeavesTheBodyTablesAsTheyWere) {
  const PoolDataBase before = sample::MaximalPool();
  PoolDataBase pool = before;
  const std::string bytes = WithLine(FIRST_PLAYER_LINE, " 100");
  PoolFileReader reader(bytes);
  ASSERT_EQ(reader.ReadHeader(pool), PoolFileOutcome::OK);
  EXPECT_EQ(reader.ReadBody(pool), PoolFileOutcome::MODIFIED);
  PoolDataBase expected = before;
  expected.PoolParameters = SmallPool().PoolParameters;
  expected.PoolTexts = SmallPool().PoolTexts;
  EXPECT_EQ(pool, expected);
}

TEST(PoolFileReader, HeaderOnlyReadsNoFurther) {
  const PoolDataBase before = sample::MaximalPool();
  PoolDataBase pool = before;
  // The junk line stands where the week game results begin. A load of the whole file would fail on
  // it, as the rest of the body is not there.
  const std::string bytes = FirstLines(FIRST_BODY_LINE) + "junk\r\n";
  // The printer is handed over too, to show that a header-only load pays no regard to it.
  const PoolLoadOptions options{PoolFileSections::HEADER_ONLY, RememberedPrinter{1, "LPT2:"}};
  PoolFileReader reader(bytes, options);
  ASSERT_EQ(reader.ReadHeader(pool), PoolFileOutcome::OK);
  // ReadBody may still be called after a header-only load: it reports OK and fills nothing.
  EXPECT_EQ(reader.ReadBody(pool), PoolFileOutcome::OK);
  EXPECT_EQ(pool.PoolTexts[poolText::poolTitle], "Small, Pool");
  // The remembered printer belongs to a whole load of the default data base, not to the list of
  // pools.
  EXPECT_EQ(pool.PoolParameters[parameter::printerType], 3);
  EXPECT_EQ(pool.PoolTexts[poolText::printerPort], "LPT1:");
  EXPECT_EQ(pool.TeamNames, before.TeamNames);
  EXPECT_EQ(pool.Players, before.Players);
}

TEST(PoolFileReader, TheDefaultDataBaseTakesTheRememberedPrinterWithItsHeader) {
  PoolDataBase pool;
  const std::string bytes = WritePoolFile(SmallPool());
  // The file itself names printer type 3 at "LPT1:"; the remembered pair takes the place of both.
  PoolFileReader reader(
      bytes, PoolLoadOptions{PoolFileSections::WHOLE_FILE, RememberedPrinter{2, "LPT2:"}});
  ASSERT_EQ(reader.ReadHeader(pool), PoolFileOutcome::OK);
  EXPECT_EQ(pool.PoolParameters[parameter::printerType], 2);
  EXPECT_EQ(pool.PoolTexts[poolText::printerPort], "LPT2:");
  ASSERT_EQ(reader.ReadBody(pool), PoolFileOutcome::OK);
  // Reading the body must not bring the printer of the file back.
  EXPECT_EQ(pool.PoolParameters[parameter::printerType], 2);
}

}  // namespace
}  // namespace talvora

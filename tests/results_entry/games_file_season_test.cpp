// Three weeks of the 2024 season, their results filled from the games file and the players' picks
// entered: through the week's processing, and through TVB's screen with F7, F10 and Y.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "games_file/season_import.h"
#include "games_file/week_results_from_games.h"
#include "results_entry/results_entry_program.h"
#include "shared/pool_file_writer.h"
#include "support/scripted_program.h"
#include "week_processing/week_pool_fixture.h"
#include "week_processing/week_processing.h"

namespace talvora {
namespace {

using namespace test_support;

const std::string DATA_PATH = "/home/pool/";
// The scan codes of F1 to F10 run on without a gap, so F1 + 6 is F7.
const KeyScript F7 = Pressed(scan::F1 + 6);
const KeyScript F10 = Pressed(scan::F10);
constexpr int WEEKS = 3;

// The file is read in binary, so its line ends reach the importer and the parser below unchanged.
std::string RealGamesFile() {
  std::ifstream file(std::string(TALVORA_SOURCE_DIR) + "/tests/games_file/data/games-2023-2024.csv",
                     std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A game of 2024 as the file's leading columns give it; none of them is quoted.
struct PlayedGame {
  std::string kickoff;
  int awayScore;
  int homeScore;
};

// The lines are split here without the importer, so the scores the tests compare against do not
// pass through the code under test. The header line is read and dropped first.
std::vector<PlayedGame> GamesOfWeek(int week) {
  std::vector<PlayedGame> games;
  std::stringstream lines(RealGamesFile());
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    // Splitting stops after fields 0 to 10, so a comma inside a later column cannot shift the ones
    // used here.
    std::string field;
    while (fields.size() < 11 && std::getline(stream, field, ',')) fields.push_back(field);
    if (fields[1] != "2024" || fields[2] != "REG" || fields[3] != std::to_string(week)) continue;
    // Date and time become one text that the tests order by plain string comparison; this is time
    // order as long as both are written largest unit first with leading zeros. A game without a
    // score makes std::stoi throw instead of counting as 0.
    games.push_back({fields[4] + " " + fields[6], std::stoi(fields[8]), std::stoi(fields[10])});
  }
  return games;
}

// Player 1 takes every home team, player 2 every away team, player 3 the away team of the week's
// opening game and the home team of every other; player 4 plays the first week only.
void EnterPicks(PoolDataBase& pool, int week, int games) {
  // The picks of the week before go first, so player 4 has none in weeks 2 and 3.
  pool.PlayerPicks = {};
  PutEntry(pool, {1, std::string(static_cast<std::size_t>(games), '2'), "", "45"});
  PutEntry(pool, {2, std::string(static_cast<std::size_t>(games), '1'), "", "38"});
  // One character stands for each game, "1" for away and "2" for home: with 16 games this is "1"
  // and fifteen "2". At least one game is needed, or games - 1 would wrap to a huge length.
  PutEntry(pool, {3, "1" + std::string(static_cast<std::size_t>(games - 1), '2'), "", "50"});
  if (week == 1) PutEntry(pool, {4, std::string(static_cast<std::size_t>(games), '2'), "", "51"});
}

// The right picks each player has after the weeks, counted from the file's scores alone.
std::array<int, 5> ExpectedRight() {
  // Players count from 1, so element 0 stays unused.
  std::array<int, 5> right{};
  for (int week = 1; week <= WEEKS; ++week) {
    const std::vector<PlayedGame> games = GamesOfWeek(week);
    // The opening game is found by the earliest kickoff, not by its place in the file.
    std::string opening = games.front().kickoff;
    for (const PlayedGame& game : games) opening = std::min(opening, game.kickoff);
    for (const PlayedGame& game : games) {
      const bool tie = game.homeScore == game.awayScore;
      const bool homeWon = game.homeScore > game.awayScore;
      // A tie is right for both sides: 20-20 counts for players 1 and 2, while a home win counts
      // for player 1 alone.
      right[1] += tie || homeWon ? 1 : 0;
      right[2] += tie || !homeWon ? 1 : 0;
      right[3] += tie || (game.kickoff == opening ? !homeWon : homeWon) ? 1 : 0;
      if (week == 1) right[4] += tie || homeWon ? 1 : 0;
    }
  }
  return right;
}

std::unique_ptr<PoolDataBase> PoolOf2024() {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  // The fixture's own picks are dropped, so what is counted later comes from EnterPicks. A refused
  // import throws and fails the test with the importer's reason.
  pool->PlayerPicks = {};
  const SeasonImport import = ImportSeason(*pool, RealGamesFile(), 2024);
  if (import.refusal) throw std::runtime_error(import.refusal->reason);
  return pool;
}

TEST(GamesFileSeason, ThreeWeeksProcessedWithTheFilesResults) {
  auto pool = PoolOf2024();
  for (int week = 1; week <= WEEKS; ++week) {
    // Each pass relies on the one before having moved the pool to the next week.
    ASSERT_EQ(pool->PoolParameters[parameter::currentWeek], week);
    const int games = static_cast<int>(GamesOfWeek(week).size());
    EnterPicks(*pool, week, games);
    const WeekResultsFromGames filled =
        WeekResultsFromGamesFile(*pool, RealGamesFile(), 2024, week);
    ASSERT_FALSE(filled.refusal);
    // This must hold before the loop below, which reads the optional result of each game without
    // testing it.
    ASSERT_EQ(filled.filled, games);
    EnteredResults entered;
    for (int game = 1; game <= games; ++game) {
      entered.gameResult[static_cast<std::size_t>(game)] =
          static_cast<std::int16_t>(*filled.results[static_cast<std::size_t>(game)]);
    }
    entered.tieBreakerTotal = *filled.tieBreakerTotal;
    const std::vector<PlayedGame> played = GamesOfWeek(week);
    // The tie breaker is the game with the latest kickoff. The >= lets a later line win among
    // equal kickoffs, so of two games starting last together the second gives the total.
    std::string last = played.front().kickoff;
    int lastTotal = 0;
    for (const PlayedGame& game : played) {
      if (game.kickoff >= last) {
        last = game.kickoff;
        lastTotal = game.awayScore + game.homeScore;
      }
    }
    EXPECT_EQ(entered.tieBreakerTotal, lastTotal) << "week " << week;
    // The processed pool becomes the input of the next week, which is how the year-to-date counts
    // add up over the three weeks.
    const ProcessedWeek processed = ProcessWeek(*pool, entered);
    *pool = processed.pool;
  }
  const std::array<int, 5> right = ExpectedRight();
  for (int player = 1; player <= 4; ++player) {
    EXPECT_EQ(pool->Players[static_cast<std::size_t>(player)].ytdRight,
              right[static_cast<std::size_t>(player)])
        << "player " << player;
  }
  EXPECT_EQ(pool->Players[4].ytdWeeksPlayed, 1);
  EXPECT_EQ(pool->Players[1].ytdWeeksPlayed, 3);
}

class GamesFileSeasonScreen : public ScriptedProgram {
 protected:
  GamesFileSeasonScreen() {
    data.handOff.initialised = true;
    data.handOff.returnMenu = 1;
    data.handOff.programPath = "/opt/talvora/";
    data.handOff.dataPath = DATA_PATH;
    data.handOff.currentPoolFile = "WKCU01.DAT";
    data.handOff.priorWeekFile = "WKPR01.DAT";
    data.handOff.resultsFile = "WKRS01.DAT";
    files.SaveFile(DATA_PATH + "games.csv", RealGamesFile(), LinkAtPath::REPLACE_THE_LINK);
  }

  // TVB until it hands back to TVR; false when it stops for a key instead.
  bool RunsToTVR(const KeyScript& keys) {
    // TVB is left through an exception, either for the start of another program or for the end of
    // the key script. Each call starts TVB anew, so a test that goes further repeats the earlier
    // keys.
    Keys(keys);
    ProgramContext context(data, console, Devices(), ErrorHandlerVariant::SIBLING_SAVING);
    try {
      RunResultsEntryProgram(context);
    } catch (const ProgramStarted& started) {
      const SharedData handed = HandedOver(started);
      // The pool and the results are carried into the next run, while the hand-off stays as the
      // constructor set it.
      data.pool = handed.pool;
      data.weekResults = handed.weekResults;
      return true;
    } catch (const KeyScriptExhausted&) {
      return false;
    }
    return false;
  }
};

TEST_F(GamesFileSeasonScreen, F7FillsEachWeekAndF10WithYProcessesItAsTheEngineDoes) {
  // Two pools start equal and get the same picks; one goes through the screen, the other straight
  // through ProcessWeek.
  auto engine = PoolOf2024();
  data.pool = *engine;
  for (int week = 1; week <= WEEKS; ++week) {
    const int games = static_cast<int>(GamesOfWeek(week).size());
    EnterPicks(data.pool, week, games);
    EnterPicks(*engine, week, games);

    // F7 alone: the fields are filled and row 25 says so; nothing is processed.
    ASSERT_FALSE(RunsToTVR(F7));
    EXPECT_NE(Row(25).find(" " + std::to_string(games) + " OF " + std::to_string(games) +
                           " GAMES FROM games.csv"),
              std::string::npos)
        << Row(25);
    EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], week);
    ASSERT_TRUE(RunsToTVR(F7 + F10 + Typed("Y")));

    // The engine's pool still stands at this week, though the screen's pool has already moved on.
    const WeekResultsFromGames filled =
        WeekResultsFromGamesFile(*engine, RealGamesFile(), 2024, week);
    EnteredResults entered;
    for (int game = 1; game <= games; ++game) {
      entered.gameResult[static_cast<std::size_t>(game)] =
          static_cast<std::int16_t>(*filled.results[static_cast<std::size_t>(game)]);
    }
    entered.tieBreakerTotal = *filled.tieBreakerTotal;
    *engine = ProcessWeek(*engine, entered).pool;
    // Comparing the written form covers whatever a pool file holds, and the next line checks that
    // the same bytes reached the disk.
    EXPECT_EQ(WritePoolFile(data.pool), WritePoolFile(*engine)) << "week " << week;
    EXPECT_EQ(files.ReadFile(DATA_PATH + "WKCU01.DAT"), WritePoolFile(*engine)) << "week " << week;
  }
  const std::array<int, 5> right = ExpectedRight();
  for (int player = 1; player <= 4; ++player) {
    EXPECT_EQ(data.pool.Players[static_cast<std::size_t>(player)].ytdRight,
              right[static_cast<std::size_t>(player)]);
  }
}

TEST_F(GamesFileSeasonScreen, AGameOfTheFileBetweenOtherTeamsIsNamedOnRow25AndLeftEmpty) {
  data.pool = *PoolOf2024();
  // Away and home of game 3 change places in the pool alone, so the file's game no longer matches
  // it and 15 of the 16 are filled.
  std::swap(data.pool.Schedule[1][3][1], data.pool.Schedule[1][3][2]);
  ASSERT_FALSE(RunsToTVR(F7));
  EXPECT_NE(Row(25).find(" 15 OF 16 GAMES FROM games.csv - GAME 3 THERE IS "), std::string::npos)
      << Row(25);
  // Game 1 is on row 4, so game 3 is on row 6; offset 51 is screen column 52, where the result
  // stands.
  EXPECT_EQ(Row(6).substr(51, 1), " ") << "game 3 stays empty";
  EXPECT_NE(Row(5).substr(51, 1), " ");
  // F10 names the empty game, as for one not typed.
  ASSERT_FALSE(RunsToTVR(F7 + F10));
  EXPECT_NE(Row(25).find("ENTER THE RESULT OF GAME 3"), std::string::npos) << Row(25);

  // With the file gone, F7 reports that on row 25 and TVB goes on waiting for a key.
  files.DeleteFile(DATA_PATH + "games.csv");
  ASSERT_FALSE(RunsToTVR(F7));
  EXPECT_NE(Row(25).find(" games.csv: THE FILE IS NOT THERE"), std::string::npos) << Row(25);
}

}  // namespace
}  // namespace talvora

// The week's results from the games file's scores, and the file the pool remembers for them.
#include "games_file/week_results_from_games.h"

#include <gtest/gtest.h>

#include <memory>

#include "games_file/remembered_games_file.h"
#include "games_file/season_import.h"
#include "games_file_support.h"
#include "platform/failure.h"
#include "platform/memory_file_system.h"

namespace talvora {
namespace {

// Imports a season into a pool and then checks the week's results worked out from a games file
// against that pool's schedule, so the import has to come before the query. The other half stores
// which games file a pool uses in an in-memory file system and checks which path is then chosen,
// with games.csv in the data directory as the fallback. The helper here gives a fresh pool holding
// the 2024 season to the tests that need one.
std::unique_ptr<PoolDataBase> PoolOf2024() {
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  // The throw stands in for an assertion because gtest's ASSERT macros can't be used in a function
  // that returns a value; gtest reports the exception as a failure of the calling test.
  if (ImportSeason(*pool, RealGamesFile(), 2024).refusal)
    throw std::runtime_error("2024 does not import");
  return pool;
}

TEST(WeekResultsFromGamesTest, EveryGameOfAPlayedWeekGetsItsResultAndTheLastGameGivesTheTotal) {
  const auto pool = PoolOf2024();
  const WeekResultsFromGames week =
      WeekResultsFromGamesFile(*pool, RealGamesFile(), std::nullopt, 1);
  ASSERT_FALSE(week.refusal);
  EXPECT_EQ(week.filled, 16);
  EXPECT_TRUE(week.mismatches.empty());
  // BAL 20 at KC 27; GB 29 at PHI 34; ...; NYJ 19 at SF 32 on Monday night: 51 points.
  EXPECT_EQ(week.results[1], 2);
  // Results are indexed by game number from 1: 1 is an away win, 2 a home win and 3 a tie. GB 29
  // at PHI 34 is won by the home side, so 2.
  EXPECT_EQ(week.results[2], 2);
  EXPECT_EQ(week.results[16], 2);
  // The total adds both scores of the week's last game: 19 + 32 = 51.
  EXPECT_EQ(week.tieBreakerTotal, 51);
  int awayWins = 0;
  // The three games checked by number are all home wins, so this makes sure that the value 1 is
  // also given out.
  for (int game = 1; game <= 16; ++game)
    awayWins += week.results[static_cast<std::size_t>(game)] == 1 ? 1 : 0;
  EXPECT_GT(awayWins, 0);
}

TEST(WeekResultsFromGamesTest, ATieIsThreeAndAGameNotYetPlayedStaysEmpty) {
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  const std::string header = SMALL_HEADER;
  const std::string file = header +
                           "x,2025,REG,1,2025-09-04,Thursday,20:20,DAL,20,PHI,24,Home\n"
                           "x,2025,REG,1,2025-09-07,Sunday,13:00,MIA,17,IND,17,Home\n"
                           "x,2025,REG,1,2025-09-07,Sunday,16:25,TEN,31,DEN,,Home\n"
                           "x,2025,REG,1,2025-09-08,Monday,20:15,MIN,27,CHI,24,Home\n";
  // Only the schedule matters from this import. Both texts list the same four match-ups, so the
  // later file still fits the pool although its scores differ.
  ASSERT_FALSE(ImportSeason(*pool, file, std::nullopt).refusal);
  const std::string later = header +
                            "x,2025,REG,1,2025-09-04,Thursday,20:20,DAL,20,PHI,24,Home\n"
                            "x,2025,REG,1,2025-09-07,Sunday,13:00,MIA,17,IND,17,Home\n"
                            "x,2025,REG,1,2025-09-07,Sunday,16:25,TEN,,DEN,,Home\n"
                            "x,2025,REG,1,2025-09-08,Monday,20:15,MIN,,CHI,,Home\n";
  const WeekResultsFromGames week = WeekResultsFromGamesFile(*pool, later, std::nullopt, 1);
  ASSERT_FALSE(week.refusal);
  EXPECT_EQ(week.results[1], 2);
  EXPECT_EQ(week.results[2], 3);
  EXPECT_EQ(week.results[3], std::nullopt);
  EXPECT_EQ(week.results[4], std::nullopt);
  // The last game has no score, so there is no total, even though games 1 and 2 are decided.
  EXPECT_EQ(week.tieBreakerTotal, std::nullopt);
  EXPECT_EQ(week.filled, 2);
  // A score given on one side only is no score yet.
  EXPECT_EQ(WeekResultsFromGamesFile(*pool, file, std::nullopt, 1).results[3], std::nullopt);
  // Game 3 has no result here, yet the total is there: it depends on the last game alone, 27 + 24
  // = 51.
  EXPECT_EQ(WeekResultsFromGamesFile(*pool, file, std::nullopt, 1).tieBreakerTotal, 51);
}

TEST(WeekResultsFromGamesTest, AGameOfTheFileBetweenOtherTeamsIsNamedAndItsSlotLeftEmpty) {
  // The swap is made on a copy, so the unchanged pool can still be used for the 2019 query below.
  const auto pool = PoolOf2024();
  // The pool's week 1 has its first game turned round: BAL at KC is KC at BAL in the pool.
  auto turned = std::make_unique<PoolDataBase>(*pool);
  std::swap(turned->Schedule[1][1][1], turned->Schedule[1][1][2]);
  const WeekResultsFromGames week = WeekResultsFromGamesFile(*turned, RealGamesFile(), 2024, 1);
  ASSERT_FALSE(week.refusal);
  // One of the 16 games does not match and is left out of the count; the other 15 are still
  // filled.
  EXPECT_EQ(week.filled, 15);
  EXPECT_EQ(week.results[1], std::nullopt);
  ASSERT_EQ(week.mismatches.size(), 1u);
  EXPECT_EQ(week.mismatches[0].game, 1);
  // A mismatch names the teams as the file has them, BAL away and KC at home, not as the turned
  // pool does.
  EXPECT_EQ(week.mismatches[0].awayTeam, "BAL");
  EXPECT_EQ(week.mismatches[0].homeTeam, "KC");
  EXPECT_GT(week.mismatches[0].line, 1);
  // A week the file's season does not have is refused as a whole.
  const WeekResultsFromGames missing = WeekResultsFromGamesFile(*pool, RealGamesFile(), 2019, 1);
  // Stops the test before the next line reads through an empty refusal.
  ASSERT_TRUE(missing.refusal);
  EXPECT_EQ(missing.refusal->reason, "the file has no game of week 1 of the 2019 regular season");
}

TEST(WeekResultsFromGamesTest, TheSeasonIsThatOfThePoolsFirstGameWhenNoneIsRemembered) {
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  ASSERT_FALSE(ImportSeason(*pool, RealGamesFile(), 2023).refusal);
  const WeekResultsFromGames week =
      WeekResultsFromGamesFile(*pool, RealGamesFile(), std::nullopt, 1);
  EXPECT_EQ(week.filled, 16);  // 2023's games, not those of the file's latest season
  // Another season's match-ups would differ from the pool's schedule and turn up here as
  // mismatches.
  EXPECT_TRUE(week.mismatches.empty());
}

TEST(RememberedGamesFileTest, KeepsThePathAndSeasonBesideThePool) {
  MemoryFileSystem files;
  // A pool with nothing stored gives an empty answer, not a failure.
  EXPECT_EQ(GamesFileRememberedBy(files, "/pool/", 2), std::nullopt);
  EXPECT_EQ(GamesFileForResults(files, "/pool/", 2).path, "/pool/games.csv");
  RememberGamesFile(files, "/pool/", 2, {"/seasons/all.csv", 2024});
  // The pool number is written with two digits in the file name, so pool 2 has WKGM02.DAT. The
  // record is two lines, path then season, each ended by CR LF.
  EXPECT_EQ(files.ReadFile("/pool/WKGM02.DAT"), "/seasons/all.csv\r\n2024\r\n");
  const std::optional<RememberedGamesFile> remembered = GamesFileRememberedBy(files, "/pool/", 2);
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->path, "/seasons/all.csv");
  EXPECT_EQ(remembered->season, 2024);
  // The remembered file is gone: games.csv of the data directory, for the same season.
  GamesFileChoice choice = GamesFileForResults(files, "/pool/", 2);
  EXPECT_EQ(choice.path, "/pool/games.csv");
  EXPECT_EQ(choice.season, 2024);
  // The content is never parsed here; that the file exists is enough for the remembered path to be
  // chosen again.
  files.SaveFile("/seasons/all.csv", "x", LinkAtPath::REPLACE_THE_LINK);
  choice = GamesFileForResults(files, "/pool/", 2);
  EXPECT_EQ(choice.path, "/seasons/all.csv");
  RememberGamesFile(files, "/pool/", 2, {"games.csv", 2023});
  EXPECT_EQ(GamesFileForResults(files, "/pool/", 2).path, "/pool/games.csv");

  // In turn: no text at all, a path without a season, a season that is not a number, and an empty
  // path. Each counts as nothing remembered.
  for (const char* damaged : {"", "games.csv", "games.csv\r\nlast year\r\n", "\r\n2024\r\n"}) {
    EXPECT_EQ(RememberedGamesFileOfText(damaged), std::nullopt) << damaged;
  }
  // A read error must not look like a missing record, or the pool would quietly fall back to
  // games.csv; it is thrown on to the caller.
  files.FailNext("/pool/WKGM02.DAT", FailureCode::DEVICE_IO_ERROR);
  EXPECT_THROW(GamesFileRememberedBy(files, "/pool/", 2), Failure);
}

TEST(RememberedGamesFileTest, AFileOfTheDataDirectoryIsRememberedByItsName) {
  EXPECT_EQ(PathToRemember("/tmp/", "games.csv"), "games.csv");
  EXPECT_EQ(PathToRemember("/tmp/", "/tmp/games.csv"), "games.csv");
  // The path is compared by the directory it leads to, not by its spelling, so the extra "./"
  // makes no difference.
  EXPECT_EQ(PathToRemember("/tmp/", "/tmp/./games.csv"), "games.csv");
  EXPECT_EQ(PathToRemember("/tmp/", "/srv/games.csv"), "/srv/games.csv");
  // A relative path with a directory part is stored in full, joined to the data directory; only a
  // file directly in that directory is shortened to its name.
  EXPECT_EQ(PathToRemember("/tmp/", "old/games.csv"), "/tmp/old/games.csv");
  EXPECT_EQ(PathToRemember("/no/such/pool/", "games.csv"), "games.csv");
  // The way back: a bare name is joined to the data directory, and an absolute path is left alone.
  EXPECT_EQ(PathOfRemembered("/pool/", "games.csv"), "/pool/games.csv");
  EXPECT_EQ(PathOfRemembered("/pool/", "/srv/games.csv"), "/srv/games.csv");
}

}  // namespace
}  // namespace talvora

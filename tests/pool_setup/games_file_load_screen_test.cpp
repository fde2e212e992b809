// F7 of the schedule screen: the season from the games file, its refusals and its question.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pool_setup/schedule_counts_screen.h"
#include "setup_test_support.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

using namespace test_support;

// The file is read whole in binary, so the bytes saved for the screen keep the line ends they have
// on disk. The path starts at TALVORA_SOURCE_DIR, which makes it independent of the directory the
// tests are run from.
std::string RealGamesFile() {
  std::ifstream file(std::string(TALVORA_SOURCE_DIR) + "/tests/games_file/data/games-2023-2024.csv",
                     std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every test starts with games.csv beside the pool and a season with nothing processed, so that a
// load is not refused for weeks already played. The refusal that needs processed weeks puts the
// sample pool back for itself.
class GamesFileLoadTest : public SetupProgramTest {
 protected:
  GamesFileLoadTest() {
    files.SaveFile("/home/pool/games.csv", RealGamesFile(), LinkAtPath::REPLACE_THE_LINK);
    // A new season: nothing processed, no picks.
    data.pool.PoolParameters[parameter::currentWeek] = 1;
    data.pool.PlayerPicks = {};
  }
  bool Run(const KeyScript& keys) {
    Keys(keys);
    return RunsToTheEnd(ScheduleCountsScreen);
  }
};

TEST_F(GamesFileLoadTest, TheKeyIsOnTheLegendAndLoadsTheSeasonAfterTheQuestion) {
  // F7, the file proposed, the season typed, then the question answered "Y", then Esc.
  Keys(F7);
  // False means that the keys ran out while the screen was still waiting. What it last drew is
  // then there to be checked.
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(ShowsAt(6, 28, "games.csv"));
  EXPECT_TRUE(ShowsAt(25, 2, "ENTER=LOAD"));

  // The name is set before the load because storing the season writes this file: it must be absent
  // while the question stands and hold the new season after "Y".
  data.handOff.currentPoolFile = "WKCU02.DAT";
  Keys(F7 + ENTER + Typed("2023") + ENTER);
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  const std::string question =
      " 2023 REGULAR SEASON: 18 WEEKS, 272 GAMES, 32 TEAMS: REPLACE SCHEDULE? N (Y/N) ";
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));
  EXPECT_EQ(data.pool.PoolParameters[parameter::weeksInSchedule], 3)
      << "nothing is loaded before Y";
  EXPECT_FALSE(files.files.count("/home/pool/WKCU02.DAT")) << "nothing is stored before Y";

  // The "Y" needs no Enter after it. Each run opens the screen anew, so the script repeats all the
  // steps before the question.
  Keys(F7 + ENTER + Typed("2023") + ENTER + Typed("Y"));
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(ShowsAt(25, 2, "F7=LOAD GAMES FILE"));
  EXPECT_TRUE(ShowsAt(6, 52, "18"));
  // 18 weeks of 15 games hold only 270, so 272 games need at least 16 slots.
  EXPECT_TRUE(ShowsAt(8, 52, "16"));
  EXPECT_NE(Row(20).find("LOADED: 2023 REGULAR SEASON: 18 WEEKS, 272 GAMES, 32 TEAMS"),
            std::string::npos);
  EXPECT_EQ(data.pool.PoolParameters[parameter::teamCount], 32);
  EXPECT_EQ(data.pool.TeamNames[16], "KANSAS CITY");
  // The day code stands in front of the date as MMDDYY: 4 for Thursday and 090723 give 4090723.
  EXPECT_EQ(data.pool.Schedule[1][1][GAME_DATE_FIELD], 4090723);
  EXPECT_EQ(files.ReadFile("/home/pool/WKGM02.DAT"), "games.csv\r\n2023\r\n");
  EXPECT_EQ(files.ReadFile("/home/pool/WKCU02.DAT"), WritePoolFile(data.pool))
      << "the season loaded is in the pool's file at once";
  PoolDataBase reloaded;
  // The pool must also be one that the reader accepts, which equal bytes alone would not show.
  EXPECT_EQ(LoadPoolFile(WritePoolFile(data.pool), reloaded), PoolFileOutcome::OK);

  // The next load proposes the remembered file and season.
  Keys(F7);
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(ShowsAt(8, 28, "2023"));
}

TEST_F(GamesFileLoadTest, ARefusalNamesTheLineAndTheReasonAndLoadsNothing) {
  files.SaveFile(
      "/home/pool/bad.csv",
      "season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_score\n"
      "2025,REG,1,2025-09-07,Sunday,13:00,DAL,,XYZ,\n",
      LinkAtPath::REPLACE_THE_LINK);
  const PoolDataBase before = data.pool;
  Keys(F7 + Retyped("bad.csv") + ENTER);
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(ShowsAt(16, 5, "BAD.CSV LINE 2: UNKNOWN TEAM CODE \"XYZ\""));
  EXPECT_NE(Row(25).find("THE SEASON IS NOT LOADED - PRESS ANY KEY"), std::string::npos);
  EXPECT_EQ(data.pool, before);

  Keys(F7 + Retyped("missing.csv") + ENTER);
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(ShowsAt(16, 5, "MISSING.CSV: THE FILE IS NOT THERE"));

  // Weeks processed: the season of another year would change them.
  data.pool = PoolToSetUp();
  // Both fields are left as proposed. The sample pool is in week 3, hence weeks 1 to 2 in the
  // message.
  Keys(F7 + ENTER + ENTER);
  ASSERT_FALSE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_TRUE(
      ShowsAt(16, 5, "GAMES.CSV: THE SEASON'S TEAMS DIFFER FROM THE POOL'S AND WEEKS 1 TO 2"));
  EXPECT_TRUE(ShowsAt(17, 5, "HAVE BEEN PROCESSED: ONLY WEEKS FROM 3 ON MAY CHANGE"));
  EXPECT_EQ(data.pool, PoolToSetUp());
  // The file and season are remembered only by a load that succeeds.
  EXPECT_FALSE(files.FileExists("/home/pool/WKGM02.DAT"));

  // A key after the message, then Esc on the file field and Esc on the counts: nothing changed.
  Keys(F7 + ENTER + ENTER + Typed("x") + ESC + ESC);
  EXPECT_TRUE(RunsToTheEnd(ScheduleCountsScreen));
  EXPECT_EQ(data.pool, PoolToSetUp());
}

}  // namespace
}  // namespace talvora

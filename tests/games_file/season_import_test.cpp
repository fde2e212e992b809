// Both seasons of the real games file put into a pool and checked game by game, and the refusals
// of files that cannot be a pool's season.
#include "games_file/season_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "games_file/league_teams.h"
#include "games_file_support.h"
#include "shared/pool_file_writer.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

// Columns of the real file, by position: only the test's own reading of the file uses them.
enum RealColumn {
  // Positions count from 0 in what LeadingFields returns. The last one used, HOME_TEAM, is 9 and
  // so lies within the eleven fields that it keeps.
  SEASON = 1,
  GAME_TYPE,
  WEEK,
  GAMEDAY,
  WEEKDAY,
  GAMETIME,
  AWAY_TEAM,
  AWAY_SCORE,
  HOME_TEAM
};

// These codes become the leading digit of a packed date, from 1 for Monday to 7 for Sunday.
const std::map<std::string, int> DAY_CODES = {{"Monday", 1},   {"Tuesday", 2}, {"Wednesday", 3},
                                              {"Thursday", 4}, {"Friday", 5},  {"Saturday", 6},
                                              {"Sunday", 7}};

// "2024-12-25" as the pool keeps it: 122524.
std::int32_t MonthDayYear(const std::string& gameday) {
  // The parts are cut out by position: 12 * 10000 + 25 * 100 + 24. A month below 10 gives five
  // digits, as "2024-09-05" gives 90524.
  return std::stoi(gameday.substr(5, 2)) * 10000 + std::stoi(gameday.substr(8, 2)) * 100 +
         std::stoi(gameday.substr(2, 2));
}

struct ExpectedGame {
  std::string away;
  std::string home;
  // Day code, month, day and year in one number: Thursday, "2024-09-05", is 4 * 1000000 + 90524 =
  // 4090524.
  std::int32_t packedDate;
  // Date and time as text with the year first, so that sorting the texts sorts the games by
  // kickoff. The packed date would not do, since it begins with the day of the week.
  std::string kickoff;
};

// The regular season's games of each week, as the file lists them.
std::map<int, std::vector<ExpectedGame>> WeeksOfFile(const std::string& season) {
  std::map<int, std::vector<ExpectedGame>> weeks;
  const std::vector<std::string> lines = RealGamesFileLines();
  // Starts at 1 to pass over the header line.
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const std::vector<std::string> fields = LeadingFields(lines[index]);
    if (fields[SEASON] != season || fields[GAME_TYPE] != "REG") continue;
    // The week's list is made when its first game is met, so a week without games has no entry and
    // the map's size is the number of weeks played. An unknown team or weekday is not provided for
    // here: DAY_CODES.at throws on a weekday it does not hold.
    weeks[std::stoi(fields[WEEK])].push_back(
        {std::string(*LeagueTeamNameOf(fields[AWAY_TEAM])),
         std::string(*LeagueTeamNameOf(fields[HOME_TEAM])),
         DAY_CODES.at(fields[WEEKDAY]) * 1'000'000 + MonthDayYear(fields[GAMEDAY]),
         fields[GAMEDAY] + " " + fields[GAMETIME]});
  }
  return weeks;
}

// Team numbers in the schedule are indexes into TeamNames, where the first team stands at 1.
std::string NameOf(const PoolDataBase& pool, std::int32_t team) {
  return pool.TeamNames[static_cast<std::size_t>(team)];
}

class RealSeasonTest : public ::testing::TestWithParam<int> {};

// The expected games come from the test's own reading of the file, not from the importer; only the
// table of team names is shared by both.
TEST_P(RealSeasonTest, ThePoolHoldsEveryGameOfTheFileInKickoffOrder) {
  const int season = GetParam();
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  const SeasonImport import = ImportSeason(*pool, RealGamesFile(), season);
  ASSERT_FALSE(import.refusal) << import.refusal->reason;
  EXPECT_EQ(import.summary,
            std::to_string(season) + " regular season: 18 weeks, 272 games, 32 teams");
  EXPECT_EQ(pool->PoolParameters[parameter::weeksInSchedule], 18);
  EXPECT_EQ(pool->PoolParameters[parameter::maxGamesPerWeek], 16);
  EXPECT_EQ(pool->PoolParameters[parameter::teamCount], 32);
  // Covers teams 1 to 32: entry 0 is no team, and the end position, 33, is not included.
  EXPECT_TRUE(std::is_sorted(pool->TeamNames.begin() + 1, pool->TeamNames.begin() + 33));

  const std::map<int, std::vector<ExpectedGame>> weeks = WeeksOfFile(std::to_string(season));
  ASSERT_EQ(weeks.size(), 18u);
  for (const auto& [week, games] : weeks) {
    // Equal counts, together with a match in the file for each slot below, show that no game is
    // lost: a team plays once a week, so two different games cannot match the same pair.
    ASSERT_EQ(WeekGameCount(*pool, week), static_cast<int>(games.size())) << "week " << week;
    std::vector<std::string> kickoffs;
    for (int game = 1; game <= WeekGameCount(*pool, week); ++game) {
      const auto& slot =
          pool->Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)];
      // Games are found by their teams and not by position, since games that kick off together may
      // stand in either order.
      const auto same = std::find_if(games.begin(), games.end(), [&](const ExpectedGame& expected) {
        return expected.away == NameOf(*pool, slot[AWAY_TEAM_FIELD]) &&
               expected.home == NameOf(*pool, slot[HOME_TEAM_FIELD]);
      });
      // Must stop the test here, because the iterator is read on the next lines.
      ASSERT_NE(same, games.end()) << "week " << week << " game " << game;
      EXPECT_EQ(slot[GAME_DATE_FIELD], same->packedDate) << "week " << week << " game " << game;
      kickoffs.push_back(same->kickoff);
    }
    // The kickoffs were gathered in slot order, so this is the check of the pool's order; equal
    // times are allowed.
    EXPECT_TRUE(std::is_sorted(kickoffs.begin(), kickoffs.end())) << "week " << week;
    // The Monday night game closes the week (the last week of a season has none).
    const bool mondayGame = std::any_of(games.begin(), games.end(), [](const ExpectedGame& game) {
      // Division drops the six digits of the date and leaves the day code: 1090924 gives 1, a
      // Monday.
      return game.packedDate / 1'000'000 == 1;
    });
    const int last = WeekGameCount(*pool, week);
    if (mondayGame) {
      EXPECT_EQ(DayCodeOf(pool->Schedule[static_cast<std::size_t>(week)]
                                        [static_cast<std::size_t>(last)][GAME_DATE_FIELD]),
                1)
          << "week " << week;
    }
  }
  // The default pool may have had games in the weeks beyond the season's 18; none may be left
  // after the import.
  for (int week = 19; week <= LAST_SCHEDULE_WEEK; ++week) EXPECT_EQ(WeekGameCount(*pool, week), 0);

  // The pool file takes the season and gives it back as it was.
  auto reloaded = std::make_unique<PoolDataBase>();
  ASSERT_EQ(LoadPoolFile(WritePoolFile(*pool), *reloaded), PoolFileOutcome::OK);
  EXPECT_EQ(reloaded->Schedule, pool->Schedule);
  EXPECT_EQ(reloaded->TeamNames, pool->TeamNames);
}

// Runs the test above once for each of the two seasons in the real file.
INSTANTIATE_TEST_SUITE_P(BothSeasons, RealSeasonTest, ::testing::Values(2023, 2024));

TEST(SeasonImportTest, FactsOfThe2024SeasonStandWhereTheyBelong) {
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  ASSERT_FALSE(
      ImportSeason(*pool, RealGamesFile(), std::nullopt).refusal);  // the latest season: 2024
  // Writes a slot out as text, so that teams, home side and date are checked in one comparison.
  const auto game = [&](int week, int slot) {
    const auto& fields =
        pool->Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(slot)];
    return NameOf(*pool, fields[AWAY_TEAM_FIELD]) + " AT " +
           NameOf(*pool, fields[HOME_TEAM_FIELD]) + " " + std::to_string(fields[GAME_DATE_FIELD]);
  };
  // Thursday's opener first, then Friday's game in Brazil, the Monday night game last.
  EXPECT_EQ(game(1, 1), "BALTIMORE AT KANSAS CITY 4090524");
  EXPECT_EQ(game(1, 2), "GREEN BAY AT PHILADELPHIA 5090624");
  EXPECT_EQ(game(1, 16), "NY JETS AT SF 49ERS 1090924");
  // The weeks with byes: 13 games in weeks 12 and 14; 2 Saturday games and a Wednesday (Christmas).
  EXPECT_EQ(WeekGameCount(*pool, 12), 13);
  EXPECT_EQ(WeekGameCount(*pool, 14), 13);
  EXPECT_EQ(WeekGameCount(*pool, 5), 14);
  // 3122524 is day 3, Wednesday, 12/25/24.
  EXPECT_EQ(game(17, 1), "KANSAS CITY AT PITTSBURGH 3122524");
  // The regular season runs into the next year, so the year digits are the date's own and not the
  // season's: 6010425 is Saturday, 01/04/25, in the season of 2024.
  EXPECT_EQ(game(18, 1), "CLEVELAND AT BALTIMORE 6010425");
  EXPECT_EQ(pool->TeamNames[1], "ARIZONA");
  EXPECT_EQ(pool->TeamNames[32], "WASHINGTON");
}

struct RefusalCase {
  const char* name;
  std::string rows;
  // Without a value the latest season in the file is taken.
  std::optional<int> season;
  int line;
  std::string reason;
};

// Gives the twelve columns of SMALL_HEADER in their order, with both scores empty and the same
// kickoff time for each game.
std::string Game(const std::string& week, const std::string& gameday, const std::string& weekday,
                 const std::string& away, const std::string& home,
                 const std::string& season = "2025") {
  return "x," + season + ",REG," + week + "," + gameday + "," + weekday + ",13:00," + away + ",," +
         home + ",,Home\n";
}

TEST(SeasonImportTest, RefusesWhatCannotBeAPoolsSeasonNamingTheLineAndChangingNothing) {
  std::string nineteenGames;
  const std::vector<std::string> codes = {
      "ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "CLE", "DAL", "DEN", "DET", "GB",
      "HOU", "IND", "JAX", "KC",  "LA",  "LAC", "LV",  "MIA", "MIN", "NE",  "NO",  "NYG",
      "NYJ", "PHI", "PIT", "SEA", "SF",  "TB",  "TEN", "WAS", "OAK", "SD",  "STL"};
  for (std::size_t game = 0; game < 19; ++game) {
    nineteenGames +=
        Game("1", "2025-09-07", "Sunday", codes[game], codes[(game + 17) % codes.size()]);
  }
  const std::vector<RefusalCase> cases = {
      {"unknown team code",
       Game("1", "2025-09-07", "Sunday", "DAL", "PHI") +
           Game("1", "2025-09-07", "Sunday", "XYZ", "NYG"),
       std::nullopt, 3, "unknown team code \"XYZ\""},
      {"a team twice in one week",
       Game("2", "2025-09-14", "Sunday", "DAL", "PHI") +
           Game("2", "2025-09-15", "Monday", "NYG", "DAL"),
       std::nullopt, 3, "DAL plays twice in week 2"},
      {"a team playing itself", Game("1", "2025-09-07", "Sunday", "KC", "KC"), std::nullopt, 2,
       "KC plays twice in week 1"},
      {"two spellings of one team",
       Game("1", "2025-09-07", "Sunday", "JAX", "MIA") +
           Game("1", "2025-09-07", "Sunday", "JAC", "NE"),
       std::nullopt, 3, "JAC plays twice in week 1"},
      {"a week with more than 18 games", nineteenGames, std::nullopt, 20,
       "week 1 has more than 18 games"},
      {"a season of more than 18 weeks", Game("19", "2026-01-11", "Sunday", "DAL", "PHI"),
       std::nullopt, 2, "the season has more than 18 weeks"},
      {"a week that is no number", Game("one", "2025-09-07", "Sunday", "DAL", "PHI"), std::nullopt,
       2, "the week \"one\" is no week number"},
      {"a date that does not parse", Game("1", "2025-02-29", "Sunday", "DAL", "PHI"), std::nullopt,
       2, "the date \"2025-02-29\" does not parse as YYYY-MM-DD"},
      {"a date of another form", Game("1", "09/07/2025", "Sunday", "DAL", "PHI"), std::nullopt, 2,
       "the date \"09/07/2025\" does not parse as YYYY-MM-DD"},
      {"a weekday that is no day", Game("1", "2025-09-07", "Sundae", "DAL", "PHI"), std::nullopt, 2,
       "the weekday \"Sundae\" is no day of the week"},
      {"a week without a game",
       Game("1", "2025-09-07", "Sunday", "DAL", "PHI") +
           Game("3", "2025-09-21", "Sunday", "DAL", "PHI"),
       std::nullopt, 3, "week 2 of the season has no game"},
      {"no row of the season asked for", Game("1", "2025-09-07", "Sunday", "DAL", "PHI"), 2019, 0,
       "the file has no game of the 2019 regular season"},
      {"no regular season at all", "x,2025,WC,19,2026-01-10,Saturday,16:30,LAC,,HOU,,Home\n",
       std::nullopt, 0, "the file has no game of a regular season"},
  };
  for (const RefusalCase& each : cases) {
    // Each case gets a fresh pool and a copy of it, so that a change made by one case cannot hide
    // in the next.
    auto pool = std::make_unique<PoolDataBase>(DefaultPool());
    const auto before = std::make_unique<PoolDataBase>(*pool);
    const SeasonImport import =
        ImportSeason(*pool, std::string(SMALL_HEADER) + each.rows, each.season);
    ASSERT_TRUE(import.refusal) << each.name;
    EXPECT_EQ(import.refusal->line, each.line) << each.name;
    EXPECT_EQ(import.refusal->reason, each.reason) << each.name;
    // Compares the whole pool and not just the schedule: a refusal may leave no half-finished
    // import behind.
    EXPECT_TRUE(*pool == *before) << each.name;
  }
}

TEST(SeasonImportTest, OnlyRowsOfTheSeasonAskedForAreChecked) {
  // A damaged row of another season, and a play-off game, stand in the way of nothing.
  const std::string rows = Game("1", "2024-13-40", "Someday", "XYZ", "PHI", "2024") +
                           Game("1", "2025-09-04", "Thursday", "DAL", "PHI") +
                           "x,2025,WC,19,2026-01-10,Saturday,16:30,PHI,,DAL,,Home\n";
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  const SeasonImport import = ImportSeason(*pool, std::string(SMALL_HEADER) + rows, std::nullopt);
  ASSERT_FALSE(import.refusal) << import.refusal->reason;
  // The play-off row has week 19 and the same season, yet adds neither a week nor a game to the
  // counts.
  EXPECT_EQ(import.summary, "2025 regular season: 1 weeks, 1 games, 2 teams");
  EXPECT_EQ(pool->TeamNames[1], "DALLAS");
  EXPECT_EQ(pool->TeamNames[2], "PHILADELPHIA");
  // DALLAS is away as team 1 and PHILADELPHIA at home as team 2, numbered by the order of their
  // names; 4090425 is Thursday, 09/04/25.
  EXPECT_EQ(pool->Schedule[1][1], (std::array<std::int32_t, 4>{0, 1, 2, 4090425}));
}

// The real file with one game of a week of 2024 given other teams: the first game of the week
// between two teams that play elsewhere that week is turned round (home and away swapped).
std::string WithWeekChanged(int week, int* changedLine) {
  std::vector<std::string> lines = RealGamesFileLines();
  for (std::size_t index = 1; index < lines.size(); ++index) {
    std::vector<std::string> fields = LeadingFields(lines[index]);
    if (fields[SEASON] != "2024" || fields[GAME_TYPE] != "REG" ||
        fields[WEEK] != std::to_string(week))
      continue;
    // The commas on both sides keep a code from being found inside a longer one: ",LA," does not
    // match ",LAC,".
    const std::string away = "," + fields[AWAY_TEAM] + ",";
    const std::string home = "," + fields[HOME_TEAM] + ",";
    std::string& line = lines[index];
    const std::size_t awayAt = line.find(away);
    const std::size_t homeAt = line.find(home, awayAt + 1);
    // The home code stands later in the line and is replaced first. Codes differ in length, so
    // replacing the away code first would shift the text and make homeAt wrong.
    line.replace(homeAt, home.size(), away);
    line.replace(awayAt, away.size(), home);
    *changedLine = static_cast<int>(index) + 1;
    // One game is enough, and the other games of the week stay as they were.
    break;
  }
  std::string bytes;
  // getline took the line ends off, so they are put back here.
  for (const std::string& line : lines) bytes += line + "\n";
  return bytes;
}

TEST(SeasonImportTest, InMidSeasonOnlyTheWeeksStillToComeMayChange) {
  auto pool = std::make_unique<PoolDataBase>(DefaultPool());
  ASSERT_FALSE(ImportSeason(*pool, RealGamesFile(), 2024).refusal);
  // With week 5 as the current one, weeks 1 to 4 count as processed.
  pool->PoolParameters[parameter::currentWeek] = 5;

  // The same season again changes nothing and is let through.
  EXPECT_FALSE(ImportSeason(*pool, RealGamesFile(), 2024).refusal);

  int line = 0;
  const std::string weekThreeChanged = WithWeekChanged(3, &line);
  // Taken after the import and the change of the current week, so that it shows the pool just as
  // the refused import finds it.
  auto before = std::make_unique<PoolDataBase>(*pool);
  SeasonImport import = ImportSeason(*pool, weekThreeChanged, 2024);
  ASSERT_TRUE(import.refusal);
  EXPECT_EQ(import.refusal->reason,
            "game 1 of week 3 changes and weeks 1 to 4 have been processed: only weeks from 5 on "
            "may change");
  EXPECT_GT(import.refusal->line, 1);
  EXPECT_TRUE(*pool == *before);

  import = ImportSeason(*pool, RealGamesFile(), 2023);
  ASSERT_TRUE(import.refusal);
  EXPECT_EQ(import.refusal->line, 2);  // the first game of 2023, which is no game of 2024
  // Only the first 20 characters are compared, enough to name the game and week at fault.
  EXPECT_EQ(import.refusal->reason.substr(0, 20), "game 1 of week 1 cha");

  // A change of the current week is let through while no picks are entered for it, refused after.
  const std::string weekFiveChanged = WithWeekChanged(5, &line);
  // A single player's pick is enough to close the current week to changes.
  pool->PlayerPicks[7][1] = {0, 0, 2};
  import = ImportSeason(*pool, weekFiveChanged, 2024);
  ASSERT_TRUE(import.refusal);
  EXPECT_EQ(import.refusal->reason, "game 1 of week 5 changes and picks are entered for that week");
  // Week 6 lies ahead of the current week, so it may change even while picks for week 5 are
  // entered.
  const std::string weekSixChanged = WithWeekChanged(6, &line);
  import = ImportSeason(*pool, weekSixChanged, 2024);
  ASSERT_FALSE(import.refusal) << import.refusal->reason;
  // An import that goes through must keep the picks that players have already entered.
  EXPECT_EQ(pool->PlayerPicks[7][1][2], 2);
  // With the pick cleared, the same file that was refused above is let through. It also turns the
  // changed game of week 6 back, which is allowed for a week still to come.
  pool->PlayerPicks[7][1] = {};
  ASSERT_FALSE(ImportSeason(*pool, weekFiveChanged, 2024).refusal);
}

}  // namespace
}  // namespace talvora

// Putting a season of the games file into a pool, and what a pool in mid-season lets change.
#include "games_file/season_import.h"

#include <algorithm>
#include <memory>

#include "shared/week_games.h"

namespace talvora {
namespace {

using WeekSlots = std::array<std::array<std::int32_t, LAST_SCHEDULE_FIELD + 1>, LAST_GAME + 1>;

// A team's number is its place in teamNames counted from 1, so the third name gives 3. The binary
// search needs the list sorted, and the name must be in it, because a miss is not detected.
int TeamNumberOf(const SeasonSchedule& season, std::string_view name) {
  const auto found = std::lower_bound(season.teamNames.begin(), season.teamNames.end(), name);
  return static_cast<int>(found - season.teamNames.begin()) + 1;
}

// Returns a reference into the pool without checking the week, so callers must keep it within the
// schedule table.
const WeekSlots& SlotsOf(const PoolDataBase& pool, int week) {
  return pool.Schedule[static_cast<std::size_t>(week)];
}

// The first game slot in which the two pools' weeks differ, or nothing.
std::optional<int> FirstChangedGame(const PoolDataBase& before, const PoolDataBase& after,
                                    int week) {
  // Compares whole slots, so a new date counts as a change just as a new team does. It runs to
  // LAST_GAME rather than to the games in use, so a game added or dropped at the end of a week is
  // noticed as well.
  for (int game = 1; game <= LAST_GAME; ++game) {
    if (SlotsOf(before, week)[static_cast<std::size_t>(game)] !=
        SlotsOf(after, week)[static_cast<std::size_t>(game)]) {
      return game;
    }
  }
  return std::nullopt;
}

// The line of the file that gives a game, or 0 when the file has no game in that slot.
int LineOfGame(const SeasonSchedule& season, int week, int game) {
  // Weeks and games count from 1 but are stored from 0: game 2 of week 3 is weeks[2][1]. A game
  // that the new season drops has no line, and 0 then points to the file as a whole.
  if (week < 1 || week > static_cast<int>(season.weeks.size())) return 0;
  const auto& games = season.weeks[static_cast<std::size_t>(week - 1)];
  return game <= static_cast<int>(games.size()) ? games[static_cast<std::size_t>(game - 1)].line
                                                : 0;
}

bool SameTeamNames(const PoolDataBase& before, const PoolDataBase& after) {
  // Runs to the larger of the two counts, so that a name present in only one table is compared
  // too.
  const int teams = std::max(TeamCountInTable(before), TeamCountInTable(after));
  for (int team = 1; team <= teams; ++team) {
    if (before.TeamNames[static_cast<std::size_t>(team)] !=
        after.TeamNames[static_cast<std::size_t>(team)]) {
      return false;
    }
  }
  return TeamCountInTable(before) == TeamCountInTable(after);
}

bool PicksEntered(const PoolDataBase& pool) {
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    // One nonzero value in this position for a single player is enough; the player's other entries
    // are not looked at.
    if (pool.PlayerPicks[static_cast<std::size_t>(player)][1][2] != 0) return true;
  }
  return false;
}

}  // namespace

std::optional<GamesFileRefusal> SeasonImportRefusal(const PoolDataBase& pool,
                                                    const SeasonSchedule& season) {
  const int currentWeek = pool.PoolParameters[parameter::currentWeek];
  // Weeks before the current one count as processed: current week 5 gives 4, and 0 or 1 gives
  // none. The upper limit matters when the current week has run past the schedule: week 20 of an
  // 18-week schedule gives 18.
  const int processedWeeks = std::clamp(currentWeek - 1, 0, WeeksInScheduleInTable(pool));
  const bool picks = PicksEntered(pool);
  // A pool with no processed week and no picks has nothing to protect, so it takes a season
  // without the comparison below.
  if (processedWeeks == 0 && !picks) return std::nullopt;

  // The season is put into a copy by the same function that does the real import, so the
  // comparison sees exactly what would change, including slots that are emptied. The caller's pool
  // is not touched.
  auto after = std::make_unique<PoolDataBase>(pool);
  PutSeasonIntoPool(*after, season);
  const std::string onlyLaterWeeks =
      "only weeks from " + std::to_string(currentWeek) + " on may change";
  if (processedWeeks > 0) {
    const std::string processed =
        processedWeeks == 1
            ? "week 1 has been processed"
            : "weeks 1 to " + std::to_string(processedWeeks) + " have been processed";
    // Team names are checked before games because the schedule stores team numbers. A new name
    // early in the alphabet moves every later team up by one, so an unchanged number could mean
    // another team.
    if (!SameTeamNames(pool, *after)) {
      return GamesFileRefusal{
          0, "the season's teams differ from the pool's and " + processed + ": " + onlyLaterWeeks};
    }
    for (int week = 1; week <= processedWeeks; ++week) {
      if (const std::optional<int> game = FirstChangedGame(pool, *after, week)) {
        return GamesFileRefusal{LineOfGame(season, week, *game),
                                "game " + std::to_string(*game) + " of week " +
                                    std::to_string(week) + " changes and " + processed + ": " +
                                    onlyLaterWeeks};
      }
    }
  }
  // The loop above stops before the current week, which is locked only once picks exist. The range
  // test keeps a current week of 0 or one beyond the table from being used as an index.
  if (picks && currentWeek >= 1 && currentWeek <= LAST_SCHEDULE_WEEK) {
    if (const std::optional<int> game = FirstChangedGame(pool, *after, currentWeek)) {
      return GamesFileRefusal{LineOfGame(season, currentWeek, *game),
                              "game " + std::to_string(*game) + " of week " +
                                  std::to_string(currentWeek) +
                                  " changes and picks are entered for that week"};
    }
  }
  return std::nullopt;
}

void PutSeasonIntoPool(PoolDataBase& pool, const SeasonSchedule& season) {
  // The old names are cleared while the old team count still stands. Going from 32 teams to 30
  // would otherwise leave names 31 and 32 in the table.
  for (int team = 1; team <= TeamCountInTable(pool); ++team)
    pool.TeamNames[static_cast<std::size_t>(team)].clear();
  const int teams = std::min(static_cast<int>(season.teamNames.size()), LAST_TEAM_NAME);
  for (int team = 1; team <= teams; ++team) {
    pool.TeamNames[static_cast<std::size_t>(team)] =
        season.teamNames[static_cast<std::size_t>(team - 1)];
  }
  pool.PoolParameters[parameter::teamCount] = teams;

  // Weeks, slots and teams are each cut to the size of the pool's tables, which keeps the writes
  // below within bounds; whatever lies beyond is left out.
  const int weeks = std::min(static_cast<int>(season.weeks.size()), LAST_SCHEDULE_WEEK);
  const int slots = std::min(season.MostGamesOfAnyWeek(), LAST_GAME);
  ChangeScheduleCounts(pool, weeks, slots);
  for (int week = 1; week <= weeks; ++week) {
    const auto& games = season.weeks[static_cast<std::size_t>(week - 1)];
    auto& stored = pool.Schedule[static_cast<std::size_t>(week)];
    for (int game = 1; game <= slots; ++game) {
      auto& slot = stored[static_cast<std::size_t>(game)];
      // The slot is emptied before the test, so a shorter week keeps no old games: with 16 slots
      // and 14 games, slots 15 and 16 become zero. It also resets the fields that are not set
      // below.
      slot = {};
      if (game > static_cast<int>(games.size())) continue;
      const SeasonGame& played = games[static_cast<std::size_t>(game - 1)];
      // The number is found in the season's own list, which matches the pool because the names
      // were copied above in the same order.
      slot[AWAY_TEAM_FIELD] = TeamNumberOf(season, played.awayName);
      slot[HOME_TEAM_FIELD] = TeamNumberOf(season, played.homeName);
      slot[GAME_DATE_FIELD] = PackedDate(played.dayCode, played.monthDayYear);
    }
  }
}

// Reads, builds and checks in turn, and the first refusal ends the work. The result holds either a
// schedule or a refusal, never both, and the pool is only read.
PreparedSeason PrepareSeasonImport(const PoolDataBase& pool, std::string_view gamesFileBytes,
                                   std::optional<int> season) {
  const GamesFileRead read = ReadGamesFile(gamesFileBytes);
  if (read.refusal) return {std::nullopt, read.refusal};
  SeasonScheduleBuild build = BuildSeasonSchedule(read.games, season);
  if (build.refusal) return {std::nullopt, build.refusal};
  // The check needs a finished schedule, so it comes last; the schedule is used here without a
  // test because a failed build has already returned.
  if (std::optional<GamesFileRefusal> refusal = SeasonImportRefusal(pool, *build.schedule)) {
    return {std::nullopt, std::move(refusal)};
  }
  return {std::move(build.schedule), std::nullopt};
}

SeasonImport ImportSeason(PoolDataBase& pool, std::string_view gamesFileBytes,
                          std::optional<int> season) {
  SeasonImport import;
  const PreparedSeason prepared = PrepareSeasonImport(pool, gamesFileBytes, season);
  if (prepared.refusal) {
    import.refusal = prepared.refusal;
    return import;
  }
  // This is the only step that changes the pool, and it comes after every check has passed, so a
  // refused import leaves the pool as it was.
  PutSeasonIntoPool(pool, *prepared.schedule);
  import.summary = SeasonSummary(*prepared.schedule);
  import.season = prepared.schedule->season;
  return import;
}

}  // namespace talvora

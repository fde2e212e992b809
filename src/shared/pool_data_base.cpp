// Clearing parts of the pool data base, and the table bounds its counts give.
#include "shared/pool_data_base.h"

#include <algorithm>
#include <type_traits>

#include "shared/player_fields.h"

namespace talvora {
namespace {

// A count below zero becomes 0, so loops that start at 1 do not run at all; a count above the
// table becomes its last index: 500 team names give 400.
int CountInTable(std::int32_t count, int last) { return std::clamp<std::int32_t>(count, 0, last); }

void ClearWeekGameResults(PoolDataBase& pool) {
  // The slot after the last game holds the tie-breaker figure and is cleared too. With the most
  // games, 18, this reaches 19, the table's last index.
  const int last = GamesPerWeekInTable(pool) + 1;
  for (int game = 1; game <= last; ++game) pool.WeekGameResults[game] = 0;
}

void ClearSchedule(PoolDataBase& pool) {
  const int weeks = WeeksInScheduleInTable(pool);
  const int games = GamesPerWeekInTable(pool);
  for (int week = 1; week <= weeks; ++week) {
    for (int game = 1; game <= games; ++game) {
      for (int field = 1; field <= LAST_SCHEDULE_FIELD; ++field)
        pool.Schedule[week][game][field] = 0;
    }
  }
  // The count is reset only after the loops, which took their bound from it. From here on the
  // schedule counts as one week, week 1, now without games.
  pool.PoolParameters[parameter::weeksInSchedule] = 1;
}

void ClearTeamNames(PoolDataBase& pool) {
  const int teams = TeamCountInTable(pool);
  for (int team = 1; team <= teams; ++team) pool.TeamNames[team].clear();
  // Set last, because the loop's bound comes from this count; one blank team name stays within it.
  pool.PoolParameters[parameter::teamCount] = 1;
}

// Keeps the player's names, address, phones, notes, department, years played and reserved text.
void ClearYearToDateFigures(PoolDataBase& pool) {
  const int players = PlayerSlotsInTable(pool);
  for (int player = 1; player <= players; ++player) {
    PlayerRecord& record = pool.Players[player];
    const std::int16_t yearsPlayed = record.yearsPlayed;
    // Text fields arrive with a width and number fields without one, so the trailing pack lets one
    // lambda take both. Only the integral fields are zeroed, which includes lastWeekPlayed,
    // weekPrepaidThru and the reserved numbers. The status is not among the visited fields and
    // stays as it is.
    VisitPlayerFileFields(record, [](auto& field, auto... /*width*/) {
      if constexpr (std::is_integral_v<std::remove_reference_t<decltype(field)>>) field = 0;
    });
    // The visit zeroed this number with the others, so the value saved before it is put back.
    record.yearsPlayed = yearsPlayed;
    record.printIndividual = -1;
  }
}

void ClearWeekEntries(PoolDataBase& pool) {
  const int players = PlayerSlotsInTable(pool);
  const int games = GamesPerWeekInTable(pool);
  for (int player = 1; player <= players; ++player) {
    for (int game = 1; game <= games; ++game) {
      pool.PlayerPicks[player][game][PICK_POINTS] = 0;
      // A zero team in game 1 is what marks a player as having no entries this week.
      pool.PlayerPicks[player][game][PICK_TEAM] = 0;
    }
    // All three entry texts go with the picks, also in a pool of fewer than three games, so that no
    // option entry of an earlier week survives.
    for (int item = 1; item <= LAST_ENTRY_TEXT; ++item) pool.PlayerEntryTexts[player][item].clear();
  }
}

void ClearAllPlayers(PoolDataBase& pool) {
  // A default record has a blank status, so InUse() is false for each number it is copied to.
  PlayerRecord freeNumber;
  freeNumber.printIndividual = -1;
  const int players = PlayerSlotsInTable(pool);
  for (int player = 1; player <= players; ++player) pool.Players[player] = freeNumber;
  pool.PoolParameters[parameter::playerSlots] = 1;
}

}  // namespace

int PlayerSlotsInTable(const PoolDataBase& pool) {
  return CountInTable(pool.PoolParameters[parameter::playerSlots], LAST_PLAYER);
}

int WeeksInScheduleInTable(const PoolDataBase& pool) {
  return CountInTable(pool.PoolParameters[parameter::weeksInSchedule], LAST_SCHEDULE_WEEK);
}

int GamesPerWeekInTable(const PoolDataBase& pool) {
  return CountInTable(pool.PoolParameters[parameter::maxGamesPerWeek], LAST_GAME);
}

int TeamCountInTable(const PoolDataBase& pool) {
  return CountInTable(pool.PoolParameters[parameter::teamCount], LAST_TEAM_NAME);
}

void PoolDataBase::Clear(ClearPart part) {
  switch (part) {
    case ClearPart::WEEK_GAME_RESULTS:
      ClearWeekGameResults(*this);
      break;
    case ClearPart::SCHEDULE:
      ClearSchedule(*this);
      break;
    case ClearPart::TEAM_NAMES:
      ClearTeamNames(*this);
      break;
    case ClearPart::ALL_PLAYERS:
      ClearAllPlayers(*this);
      break;
    case ClearPart::YEAR_TO_DATE_FIGURES:
      ClearYearToDateFigures(*this);
      break;
    case ClearPart::WEEK_ENTRIES:
      ClearWeekEntries(*this);
      break;
    case ClearPart::ALL:
      // The week entries go before the players, while playerSlots still covers every player.
      ClearWeekGameResults(*this);
      ClearSchedule(*this);
      ClearTeamNames(*this);
      ClearYearToDateFigures(*this);
      ClearWeekEntries(*this);
      ClearAllPlayers(*this);
      break;
  }
}

std::string FitToWidth(std::string_view text, int width) {
  // A negative width counts as 0; cast unchecked to size_t it would become a huge length. "Robert"
  // at width 4 gives "Robe", "Bob" at width 5 gives "Bob" and two blanks.
  std::string fitted(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  fitted.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return fitted;
}

std::string PlayerFullName(const PlayerRecord& player) {
  std::string name;
  for (const std::string_view part :
       {std::string_view(player.firstName), std::string_view(player.middleInitial),
        std::string_view(player.lastName)}) {
    const std::size_t first = part.find_first_not_of(' ');
    // An empty or all-blank part is skipped before the separator is added, so a missing middle
    // initial leaves no double blank.
    if (first == std::string_view::npos) continue;
    if (!name.empty()) name += ' ';
    // Cuts the padding at both ends but keeps blanks inside a part: "Mary Ann  " runs from 0 to 7,
    // 8 characters.
    name += part.substr(first, part.find_last_not_of(' ') - first + 1);
  }
  return name;
}

PoolColours ColoursOfPool(const PoolDataBase& pool) {
  const std::int32_t foreground = pool.PoolParameters[parameter::foregroundColour];
  const std::int32_t background = pool.PoolParameters[parameter::backgroundColour];
  // Equal colours would make every screen unreadable, and a value beyond the text mode's colours
  // has no attribute to show it with.
  if (foreground == background || foreground < 0 || foreground > 15 || background < 0 ||
      background > 7) {
    // Both colours are replaced together even if just one is out of range: 14 on 9 becomes 7 on 0.
    return PoolColours{};
  }
  return PoolColours{foreground, background};
}

}  // namespace talvora

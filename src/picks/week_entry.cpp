// One player's entries of the week: reading them from the pool, storing them and checking them.
#include "picks/week_entry.h"

#include <algorithm>

#include "shared/week_games.h"

namespace talvora {
namespace {

// IsAnswer compares the whole text exactly, so a lower-case "y" or a "Y" with a blank after it is
// no answer.
constexpr char YES[] = "Y";
constexpr char NO[] = "N";

// Players count from 1. The two functions that write to the pool ask this before they use the
// number as an index.
bool IsPlayer(int player) { return player >= 1 && player <= LAST_PLAYER; }

bool IsAnswer(const std::string& text) { return text == YES || text == NO; }

// Any other text becomes blank, which FirstEntryProblem refuses as long as the option is in use.
std::string StoredAnswer(const std::string& text) { return IsAnswer(text) ? text : std::string(); }

// An option the pool does not run is answered "N", whatever was typed or stored.
std::string AnswerToStore(bool inUse, const std::string& answer) {
  // A blank answer ends up as "N" too, so an unanswered option is only noticed if
  // FirstEntryProblem runs before the entry is stored.
  return inUse && answer == YES ? YES : NO;
}

}  // namespace

EntryWeek EntryWeekOf(const PoolDataBase& pool) {
  const auto flag = [&](int index) { return pool.PoolParameters[index] != 0; };
  EntryWeek week;
  week.week = pool.PoolParameters[parameter::currentWeek];
  // A week after the last of the season has no games, whatever the table holds there.
  const bool inSeason =
      week.week >= 1 && week.week <= pool.PoolParameters[parameter::weeksInSchedule];
  // A count of 0 is what HasNoGames tests, and it makes the loops over the week's games run no
  // times. With 17 weeks in the schedule, week 18 gets 0 without a look at the table.
  week.gameCount = inSeason ? WeekGameCount(pool, week.week) : 0;
  week.pointValues = flag(parameter::pointValuesInUse);
  week.rightOption = flag(parameter::rightOptionInUse);
  week.mondayTieOption = flag(parameter::mondayTieOptionInUse);
  week.mondayNight = flag(parameter::optionIsMondayNight);
  return week;
}

std::string NoPicksToEnterReason(const PoolDataBase& pool, const EntryWeek& week) {
  return NothingToEnterReason(pool, week.week, "PICKS");
}

WeekEntry StoredWeekEntry(const PoolDataBase& pool, const EntryWeek& week, int player) {
  WeekEntry entry;
  // This returns before the player number is used as an index below.
  if (!PlaysThisWeek(pool, player)) {
    entry.rightOption = NO;
    entry.mondayTieOption = NO;
    return entry;
  }
  for (int game = 1; game <= week.gameCount; ++game) {
    const auto& pick = pool.PlayerPicks[player][game];
    if (pick[PICK_TEAM] == 1 || pick[PICK_TEAM] == 2) entry.team[game] = pick[PICK_TEAM];
    // In a week of 14 games a stored 15 is left out and the field stays 0, the blank that
    // FirstEntryProblem reports.
    if (week.pointValues && pick[PICK_POINTS] >= 1 && pick[PICK_POINTS] <= week.gameCount) {
      entry.points[game] = pick[PICK_POINTS];
    }
  }
  const auto& texts = pool.PlayerEntryTexts[player];
  entry.guess = GuessOf(texts[ENTRY_GUESS]).value_or("");
  entry.rightOption = StoredAnswer(texts[ENTRY_RIGHT_OPTION]);
  entry.mondayTieOption = StoredAnswer(texts[ENTRY_MONDAY_TIE_OPTION]);
  return entry;
}

// Nothing in the entry is checked here: picks, points and guess are written as they stand, so
// FirstEntryProblem has to pass the entry first. A player number out of range leaves the pool
// unchanged, without a report.
void StoreWeekEntry(PoolDataBase& pool, const EntryWeek& week, int player, const WeekEntry& entry) {
  if (!IsPlayer(player)) return;
  // The loop runs to LAST_GAME and not to the game count, so that nothing remains from a longer
  // week: with 14 games, the slots from 15 on are set to 0.
  for (int game = 1; game <= LAST_GAME; ++game) {
    auto& pick = pool.PlayerPicks[player][game];
    const bool played = game <= week.gameCount;
    pick[PICK_POINTS] =
        static_cast<std::int16_t>(played && week.pointValues ? entry.points[game] : 0);
    pick[PICK_TEAM] = static_cast<std::int16_t>(played ? entry.team[game] : 0);
  }
  auto& texts = pool.PlayerEntryTexts[player];
  texts[ENTRY_GUESS] = entry.guess;
  texts[ENTRY_RIGHT_OPTION] = AnswerToStore(week.rightOption, entry.rightOption);
  texts[ENTRY_MONDAY_TIE_OPTION] = AnswerToStore(week.mondayTieOption, entry.mondayTieOption);
}

// Unlike StoreWeekEntry, which writes "N" for an option not in use, this leaves the answers empty.
void ClearWeekEntry(PoolDataBase& pool, int player) {
  if (!IsPlayer(player)) return;
  for (int game = 1; game <= LAST_GAME; ++game) {
    pool.PlayerPicks[player][game][PICK_POINTS] = 0;
    pool.PlayerPicks[player][game][PICK_TEAM] = 0;
  }
  for (int item = 1; item <= LAST_ENTRY_TEXT; ++item) pool.PlayerEntryTexts[player][item].clear();
}

std::optional<EntryProblem> FirstEntryProblem(const EntryWeek& week, const WeekEntry& entry) {
  for (int game = 1; game <= week.gameCount; ++game) {
    if (entry.team[game] != 1 && entry.team[game] != 2) {
      return EntryProblem{{EntryFieldKind::PICK, game},
                          "GAME " + std::to_string(game) + " IS NOT PICKED"};
    }
  }
  if (week.pointValues) {
    // Each game carries a different value from 1 to the game count. With every field filled
    // from that range a value can only be missing because another is used twice, so the repeat
    // is named first; a blank field names the lowest value not used.
    std::array<bool, LAST_GAME + 1> used{};
    int firstBlank = 0;
    for (int game = 1; game <= week.gameCount; ++game) {
      const int points = entry.points[game];
      // Skipping these values also keeps the index into used within its bounds.
      if (points < 1 || points > week.gameCount) {
        if (firstBlank == 0) firstBlank = game;
        continue;
      }
      if (used[points]) {
        return EntryProblem{{EntryFieldKind::POINTS, game},
                            "POINTS " + std::to_string(points) + " USED TWICE"};
      }
      used[points] = true;
    }
    if (firstBlank != 0) {
      // The search starts at 1 because used[0] is never set. With a blank field and no repeat,
      // some value up to the game count is still free, so the search ends within the range. Points
      // 3, 0, 1, 0 in four games mark 1 and 3: the message is "POINTS 2 NOT USED", at game 2.
      const int missing =
          static_cast<int>(std::find(used.begin() + 1, used.end(), false) - used.begin());
      return EntryProblem{{EntryFieldKind::POINTS, firstBlank},
                          "POINTS " + std::to_string(missing) + " NOT USED"};
    }
  }
  // The guess is required whatever options the pool runs; "0" counts as one.
  if (!GuessOf(entry.guess)) {
    return EntryProblem{{EntryFieldKind::GUESS, 0}, "THE TOTAL POINTS GUESS IS REQUIRED"};
  }
  if (week.rightOption && !IsAnswer(entry.rightOption)) {
    return EntryProblem{{EntryFieldKind::RIGHT_OPTION, 0}, "ANSWER Y OR N"};
  }
  if (week.mondayTieOption && !IsAnswer(entry.mondayTieOption)) {
    return EntryProblem{{EntryFieldKind::MONDAY_TIE_OPTION, 0}, "ANSWER Y OR N"};
  }
  return std::nullopt;
}

// The text is built anew from the number, so "045" becomes "45".
std::optional<std::string> GuessOf(std::string_view typed) {
  const std::optional<int> value = GuessValue(typed);
  if (!value) return std::nullopt;
  return std::to_string(*value);
}

}  // namespace talvora

// One player's entries of the week: reading them from the pool, storing them and checking them.
#include "pick_entry/week_entry.h"

#include <algorithm>

#include "shared/week_games.h"

namespace talvora {
namespace {

// Carries one player's picks, point values, guess and option answers between the pool's arrays and
// a WeekEntry, and checks that an entry is complete. EntryWeekOf comes first: the game count and
// option flags it takes from the pool parameters steer reading, storing and checking alike.
// StoreWeekEntry does not check what it is given, so an entry has to pass FirstEntryProblem before
// it is stored. The pick of game 1 doubles as the sign that a player has an entry at all, and
// ClearWeekEntry removes that sign together with the rest.
constexpr int POINTS_VALUE = 1;
constexpr int TEAM_VALUE = 2;
constexpr int GUESS_TEXT = 1;
constexpr int RIGHT_OPTION_TEXT = 2;
constexpr int MONDAY_TIE_OPTION_TEXT = 3;
constexpr char YES[] = "Y";
constexpr char NO[] = "N";

bool IsPlayer(int player) { return player >= 1 && player <= LAST_PLAYER; }

bool IsAnswer(const std::string& text) { return text == YES || text == NO; }

// Anything other than exactly "Y" or "N" reads as blank, so FirstEntryProblem asks for the answer
// when the option is in use.
std::string StoredAnswer(const std::string& text) { return IsAnswer(text) ? text : std::string(); }

// An option the pool does not run is answered "N", whatever was typed or stored.
std::string AnswerToStore(bool inUse, const std::string& answer) {
  return inUse && answer == YES ? YES : NO;
}

}  // namespace

EntryWeek EntryWeekOf(const PoolDataBase& pool) {
  const auto flag = [&](int index) { return pool.PoolParameters[index] != 0; };
  EntryWeek week;
  week.week = pool.PoolParameters[parameter::currentWeek];
  // A week after the last of the season has no games, whatever the table holds there.
  const bool inSeason = week.week >= 1 && week.week <= pool.PoolParameters[parameter::weeksInSchedule];
  week.gameCount = inSeason ? WeekGameCount(pool, week.week) : 0;
  week.pointValues = flag(parameter::pointValuesInUse);
  week.rightOption = flag(parameter::rightOptionInUse);
  week.mondayTieOption = flag(parameter::mondayTieOptionInUse);
  week.mondayNight = flag(parameter::optionIsMondayNight);
  return week;
}

// Game 1 stands for the whole entry: in a week with games, an entry that passes FirstEntryProblem
// has a team there, so zero means nothing was entered.
bool HasWeekEntry(const PoolDataBase& pool, int player) {
  return IsPlayer(player) && pool.PlayerPicks[player][1][TEAM_VALUE] != 0;
}

WeekEntry StoredWeekEntry(const PoolDataBase& pool, const EntryWeek& week, int player) {
  WeekEntry entry;
  if (!HasWeekEntry(pool, player)) {
    entry.rightOption = NO;
    entry.mondayTieOption = NO;
    return entry;
  }
  for (int game = 1; game <= week.gameCount; ++game) {
    const auto& pick = pool.PlayerPicks[player][game];
    // A stored value other than 1 or 2 is not copied, which leaves the game unpicked for
    // FirstEntryProblem to report.
    if (pick[TEAM_VALUE] == 1 || pick[TEAM_VALUE] == 2) entry.team[game] = pick[TEAM_VALUE];
    if (week.pointValues && pick[POINTS_VALUE] >= 1 && pick[POINTS_VALUE] <= week.gameCount) {
      entry.points[game] = pick[POINTS_VALUE];
    }
  }
  const auto& texts = pool.PlayerEntryTexts[player];
  // A stored guess goes through the same test as a typed one; what fails it is shown as blank.
  entry.guess = GuessOf(texts[GUESS_TEXT]).value_or("");
  entry.rightOption = StoredAnswer(texts[RIGHT_OPTION_TEXT]);
  entry.mondayTieOption = StoredAnswer(texts[MONDAY_TIE_OPTION_TEXT]);
  return entry;
}

void StoreWeekEntry(PoolDataBase& pool, const EntryWeek& week, int player, const WeekEntry& entry) {
  if (!IsPlayer(player)) return;
  for (int game = 1; game <= LAST_GAME; ++game) {
    auto& pick = pool.PlayerPicks[player][game];
    const bool played = game <= week.gameCount;
    // The loop runs to LAST_GAME, not to the week's game count, so the slots of games not played
    // this week are zeroed and keep nothing from a longer week.
    pick[POINTS_VALUE] = static_cast<std::int16_t>(played && week.pointValues ? entry.points[game] : 0);
    pick[TEAM_VALUE] = static_cast<std::int16_t>(played ? entry.team[game] : 0);
  }
  auto& texts = pool.PlayerEntryTexts[player];
  texts[GUESS_TEXT] = entry.guess;
  // A blank answer is stored as "N" too, since only "Y" on an option in use is kept.
  texts[RIGHT_OPTION_TEXT] = AnswerToStore(week.rightOption, entry.rightOption);
  texts[MONDAY_TIE_OPTION_TEXT] = AnswerToStore(week.mondayTieOption, entry.mondayTieOption);
}

void ClearWeekEntry(PoolDataBase& pool, int player) {
  if (!IsPlayer(player)) return;
  for (int game = 1; game <= LAST_GAME; ++game) {
    pool.PlayerPicks[player][game][POINTS_VALUE] = 0;
    pool.PlayerPicks[player][game][TEAM_VALUE] = 0;
  }
  for (int item = 1; item <= LAST_ENTRY_TEXT; ++item) pool.PlayerEntryTexts[player][item].clear();
}

// Checks in a fixed order (picks, points, guess, options) and returns at the first failure,
// together with the field it belongs to.
std::optional<EntryProblem> FirstEntryProblem(const EntryWeek& week, const WeekEntry& entry) {
  for (int game = 1; game <= week.gameCount; ++game) {
    if (entry.team[game] != 1 && entry.team[game] != 2) {
      return EntryProblem{{EntryFieldKind::PICK, game}, "GAME " + std::to_string(game) + " IS NOT PICKED"};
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
      // With 4 games and the points 4, blank, 1, 2, the search from index 1 stops at 3, and the
      // message "POINTS 3 NOT USED" goes to game 2. A blank leaves at least one value unused, so
      // the search ends within the game count.
      const int missing = static_cast<int>(std::find(used.begin() + 1, used.end(), false) - used.begin());
      return EntryProblem{{EntryFieldKind::POINTS, firstBlank},
                          "POINTS " + std::to_string(missing) + " NOT USED"};
    }
  }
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

std::optional<std::string> GuessOf(std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  if (!std::all_of(typed.begin(), typed.end(), [](char character) { return character >= '0' && character <= '9'; })) {
    return std::nullopt;
  }
  // Leading zeros go before the length is judged: "0045" becomes "45", and "000", which has no
  // other digit, becomes "0".
  const std::size_t firstDigit = typed.find_first_not_of('0');
  const std::string_view digits = firstDigit == std::string_view::npos ? "0" : typed.substr(firstDigit);
  // The length test has to come first: it keeps std::stoi from throwing on a number too long for
  // an int.
  if (digits.size() > 3 || std::stoi(std::string(digits)) > HIGHEST_GUESS) return std::nullopt;
  return std::string(digits);
}

}  // namespace talvora

// One player's entries of the week: what the pick entry screen edits, how it is read from the
// pool and stored back, and the checks an entry passes before it is stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"
#include "shared/week_entries.h"

namespace talvora {

// The week that is being entered and the parts of an entry the pool uses.
struct EntryWeek {
  int week = 0;
  int gameCount = 0;
  bool pointValues = false;
  bool rightOption = false;
  bool mondayTieOption = false;
  bool mondayNight = false;

  // The season is over, or the schedule holds no games for the week.
  bool HasNoGames() const { return gameCount == 0; }
};

EntryWeek EntryWeekOf(const PoolDataBase& pool);

// Why a week without games has no picks to enter: the season is over, or the week's games are
// still to be entered (after a new season's reset, say), in the words TVB uses for the same weeks.
std::string NoPicksToEnterReason(const PoolDataBase& pool, const EntryWeek& week);

// An entry as the screen shows it. A blank field is a team or points of 0 and an empty text.
struct WeekEntry {
  // 1 the game's first team, 2 its second; by game number within the week.
  std::array<int, LAST_GAME + 1> team{};
  std::array<int, LAST_GAME + 1> points{};
  // Digits without leading zeros ("0" for a guess of nothing).
  std::string guess;
  // "Y", "N" or empty.
  std::string rightOption;
  std::string mondayTieOption;

  bool operator==(const WeekEntry&) const = default;
};

// What the player has entered this week. A player without entries starts with blank picks and
// points, no guess and "N" for the options. A stored value that no sheet can hold (a team other
// than 1 or 2, points outside 1 to the game count, a guess that is no number from 0 to 998, an
// option other than "Y" or "N") comes back blank, so that it is typed again.
WeekEntry StoredWeekEntry(const PoolDataBase& pool, const EntryWeek& week, int player);

// Puts a checked entry into the player's picks and entry texts: for each game the points (0
// without point values) and the team, 0 for the slots after the week's games; the guess, and
// "Y" or "N" for each option ("N" for an option the pool does not run).
void StoreWeekEntry(PoolDataBase& pool, const EntryWeek& week, int player, const WeekEntry& entry);

// Takes the player out of the week: every pick value 0, the entry texts empty.
void ClearWeekEntry(PoolDataBase& pool, int player);

// The fields of an entry, in the order the screen edits them.
enum class EntryFieldKind { PICK, POINTS, GUESS, RIGHT_OPTION, MONDAY_TIE_OPTION };
struct EntryField {
  EntryFieldKind kind = EntryFieldKind::PICK;
  // The game, for a pick or its points.
  int game = 0;
  bool operator==(const EntryField&) const = default;
};

// What keeps an entry from being stored: the field to correct and the message that says why.
struct EntryProblem {
  EntryField field;
  std::string message;
};

// The first problem of the entry, in this order: a game without a pick, a points value used
// twice (at its second use), a points value not used (at the first blank points field), no
// guess, an option without its answer.
std::optional<EntryProblem> FirstEntryProblem(const EntryWeek& week, const WeekEntry& entry);

// A typed guess, when it is one: digits only, 0 to 998, given back without leading zeros.
std::optional<std::string> GuessOf(std::string_view typed);

}  // namespace talvora

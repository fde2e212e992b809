// The figures of a processed week, read from its results: what the result reports print and the
// export writes alike, so that both programs agree on every one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// The three ranked lists of the week's games.
enum class WeekList { REGULAR_GAME, RIGHT_OPTION, MONDAY_TIE_OPTION };

// The columns every ranked line has, whatever the list: the player number, the place and the
// amount received.
inline constexpr int LINE_PLAYER_FIRST = 9;
inline constexpr int LINE_PLAYER_LAST = 10;
inline constexpr int LINE_PLACE_FIRST = 11;
inline constexpr int LINE_PLACE_LAST = 12;
inline constexpr int LINE_AMOUNT_FIRST = 13;

// Where a list keeps the figures it ranks by; each list orders them its own way.
struct RankedLineColumns {
  int pointsFirst;
  int pointsLast;
  int rightFirst;
  int rightLast;
  // The tie breaker key: 999 minus the difference.
  int keyFirst;
  int keyLast;
};
RankedLineColumns ColumnsOfList(WeekList list);

// One ranked line: its fields as stored (printed as they stand) and the numbers they hold.
struct RankedLineFigures {
  std::int64_t playerNumber = 0;
  // Each at its full width.
  std::string placeText;
  std::string pointsText;
  std::string rightText;
  std::int64_t place = 0;
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t storedKey = 0;
  // Column 13 to the end of the line; blank when the player receives nothing.
  std::string amountReceived;

  std::int64_t Difference() const;
};
RankedLineFigures RankedLineFiguresOf(WeekList list, std::string_view line);

// Whether the week ran the list's game: the regular game always, an option only when the pool had
// it in use that week, as the copy of its settings in the results says. The result reports of a
// list and the export's pages and files of it exist only then.
bool WeekListInUse(const WeekResults& results, WeekList list);

// The list's lines as stored, lines 1 to LineCountOf.
const std::array<std::string, LAST_RESULT_LINE + 1>& LinesOf(const WeekResults& results,
                                                             WeekList list);
// The list's count, kept within the table.
int LineCountOf(const WeekResults& results, WeekList list);

// Whether a player is out of the list's game this week: no pick for game 1 in the regular game,
// no "Y" for the options.
bool IsOutOf(WeekList list, const PickEntry& entry);
// The active players out of the list's game, by player number. A deleted player is never out.
std::vector<int> PlayersOut(const PoolDataBase& pool, const WeekResults& results, WeekList list);

// The averages line of the regular game: the sums over the ranked lines divided by their number,
// the fraction dropped, and the share of right picks among the games a player could get right.
struct RegularGameAverages {
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t difference = 0;
  // The short form of the percentage text, blank when there is nothing to count.
  std::string percentRight;
};
RegularGameAverages RegularGameAveragesOf(const PoolDataBase& pool, const WeekResults& results);

// One year-to-date standings line: its fields as stored and the numbers the reports work with.
struct YtdStandingFigures {
  explicit YtdStandingFigures(std::string_view line);

  std::string pointsText;
  std::string rightText;
  std::string wrongText;
  std::string weeksText;
  std::string placeText;
  // What the pot of gold would pay the player, as the results recap prints it.
  std::string potOfGoldText;
  std::int64_t points;
  std::int64_t right;
  std::int64_t playerNumber;
  std::int64_t wrong;
  std::int64_t weeks;
};

// The most weeks any player of the standings has played: the season's weeks so far.
std::int64_t FullSeasonWeeks(const WeekResults& results);

// Everything the player won this year. The pot of gold share counts in every week, also before
// the pot of gold is paid out at the end of the year.
std::int64_t TotalWonThisYear(const PlayerRecord& player);

// The last week of a season with a pot of gold: its shares are paid out this week.
bool IsEndOfYear(const WeekResults& results, const PoolDataBase& pool);

// How the regular game's money is shared: what is left after the processing expenses and after
// the pot of gold deduction, each only when the pool takes it, and the percentage 1st place gets.
struct RegularGameSharing {
  bool expensesTaken = false;
  std::int64_t afterExpenses = 0;
  bool potOfGoldTaken = false;
  std::int64_t amountToDistribute = 0;
  std::int64_t firstPlacePercent = 0;
};
RegularGameSharing RegularGameSharingOf(const WeekResults& results);

}  // namespace talvora

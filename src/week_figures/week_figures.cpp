// The figures of the processed week that the result reports print and the export writes alike.
#include "week_figures/week_figures.h"

#include <algorithm>
#include <limits>

#include "report/percent_text.h"
#include "report/report_fields.h"
#include "results_file/results_file_reader.h"
#include "shared/week_entries.h"

namespace talvora {
namespace {

// The regular game ranks by points (when the pool uses point values), then by right picks and
// the tie breaker difference; the games right option by right picks, then points and the
// difference; the Monday night / tie breaker option by the difference first.
constexpr RankedLineColumns REGULAR_COLUMNS{1, 3, 4, 5, 6, 8};
// Each initialiser gives points, right picks and key as first and last column, whatever their
// order on the line: here the right picks stand in 1 to 2 and the points in 3 to 5. The pairs must
// match the widths RightResultLineOf writes.
constexpr RankedLineColumns RIGHT_COLUMNS{3, 5, 1, 2, 6, 8};
// The key leads this list in columns 1 to 3, then points in 4 to 6 and right picks in 7 to 8, as
// MondayTieResultLineOf lays them out.
constexpr RankedLineColumns MONDAY_TIE_COLUMNS{4, 6, 7, 8, 1, 3};

constexpr int WHOLE_PERCENT = 100;

// The number a field holds, kept within 32 bits so that the sums over 99 lines stay exact.
std::int64_t StoredNumber(std::string_view line, int firstColumn, int lastColumn) {
  return std::clamp<long>(ResultLineNumber(line, firstColumn, lastColumn),
                          std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max());
}

// The highest game of the week that has a first team in the schedule: the games a player could
// get right.
int GamesOfTheWeek(const PoolDataBase& pool, int week, int gameSlots) {
  // The week comes from the results and indexes the Schedule below, so a week such as 0, the
  // default of unfilled results, has to stop here.
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return 0;
  // Searching from the top down means an empty slot in between does not end the count: with games
  // in slots 1 to 3 and 5 the answer is 5, where GameSlotsInUse gives 3.
  for (int game = std::clamp(gameSlots, 0, LAST_GAME); game >= 1; --game) {
    if (pool.Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)][1] != 0) {
      return game;
    }
  }
  return 0;
}

}  // namespace

bool WeekListInUse(const WeekResults& results, WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return true;
    case WeekList::RIGHT_OPTION:
      // The setting is read from the copy taken when the week was processed, so switching the
      // option on or off in the pool later does not change what this week shows.
      return results.parameterCopy[parameter::rightOptionInUse] != 0;
    case WeekList::MONDAY_TIE_OPTION:
      return results.parameterCopy[parameter::mondayTieOptionInUse] != 0;
  }
  return false;
}

RankedLineColumns ColumnsOfList(WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return REGULAR_COLUMNS;
    case WeekList::RIGHT_OPTION:
      return RIGHT_COLUMNS;
    case WeekList::MONDAY_TIE_OPTION:
      return MONDAY_TIE_COLUMNS;
  }
  // Reached only by a value that is none of the enumerators; it gets the regular game's layout, in
  // line with LinesOf.
  return REGULAR_COLUMNS;
}

// Worked out from the key on demand, so the line's stored key stays the one source: a key of 992
// stands for a difference of 7.
std::int64_t RankedLineFigures::Difference() const { return DifferenceOfStoredKey(storedKey); }

// Text and number of a figure come from the same columns. The regular line "105 999212 1   12.50"
// splits into points 105, right 9, key 992, player 12, place 1 and the amount from column 13 on.
RankedLineFigures RankedLineFiguresOf(WeekList list, std::string_view line) {
  const RankedLineColumns columns = ColumnsOfList(list);
  RankedLineFigures figures;
  figures.playerNumber = StoredNumber(line, LINE_PLAYER_FIRST, LINE_PLAYER_LAST);
  figures.placeText = ResultLineField(line, LINE_PLACE_FIRST, LINE_PLACE_LAST);
  figures.pointsText = ResultLineField(line, columns.pointsFirst, columns.pointsLast);
  figures.rightText = ResultLineField(line, columns.rightFirst, columns.rightLast);
  figures.place = StoredNumber(line, LINE_PLACE_FIRST, LINE_PLACE_LAST);
  figures.points = StoredNumber(line, columns.pointsFirst, columns.pointsLast);
  figures.right = StoredNumber(line, columns.rightFirst, columns.rightLast);
  figures.storedKey = StoredNumber(line, columns.keyFirst, columns.keyLast);
  figures.amountReceived = std::string(ResultLineFrom(line, LINE_AMOUNT_FIRST));
  return figures;
}

// Returns a reference into the results, so it must not outlive them. Index 0 is no line; callers
// count from 1.
const std::array<std::string, LAST_RESULT_LINE + 1>& LinesOf(const WeekResults& results,
                                                             WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return results.RegularResultLine;
    case WeekList::RIGHT_OPTION:
      return results.RightResultLine;
    case WeekList::MONDAY_TIE_OPTION:
      return results.MondayTieResultLine;
  }
  return results.RegularResultLine;
}

int LineCountOf(const WeekResults& results, WeekList list) {
  std::int16_t count = results.regularLineCount;
  if (list == WeekList::RIGHT_OPTION) count = results.rightLineCount;
  if (list == WeekList::MONDAY_TIE_OPTION) count = results.mondayTieLineCount;
  // The limits let callers loop from 1 to the count without a check of their own: a negative count
  // gives no lines, and one above 99 stops at the table's end.
  return std::clamp<int>(count, 0, LAST_RESULT_LINE);
}

bool IsOutOf(WeekList list, const PickEntry& entry) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return !PlaysThisWeek(entry);
    case WeekList::RIGHT_OPTION:
      // Anything but a capital "Y" counts as out, an empty entry included.
      return entry.inRightOption != "Y";
    case WeekList::MONDAY_TIE_OPTION:
      return entry.inMondayTieOption != "Y";
  }
  return false;
}

std::vector<int> PlayersOut(const PoolDataBase& pool, const WeekResults& results, WeekList list) {
  // The slots come from the pool as it stands now, not from the week's copy, and are held to the
  // table because the number indexes both the players and their entries.
  const int playerSlots = std::clamp(pool.PoolParameters[parameter::playerSlots], 0, LAST_PLAYER);
  std::vector<int> out;
  for (int number = 1; number <= playerSlots; ++number) {
    const auto at = static_cast<std::size_t>(number);
    if (pool.Players[at].InUse() && IsOutOf(list, results.PickEntries[at])) out.push_back(number);
  }
  return out;
}

// Reads each ranked line back through RankedLineFiguresOf, so the averages rest on the printed
// figures and not on the picks.
RegularGameAverages RegularGameAveragesOf(const PoolDataBase& pool, const WeekResults& results) {
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t difference = 0;
  const std::int64_t lines = LineCountOf(results, WeekList::REGULAR_GAME);
  for (int index = 1; index <= lines; ++index) {
    const RankedLineFigures figures = RankedLineFiguresOf(
        WeekList::REGULAR_GAME, results.RegularResultLine[static_cast<std::size_t>(index)]);
    points += figures.points;
    right += figures.right;
    difference += figures.Difference();
  }
  // Without lines the sum is 0 and is returned as it is, which avoids dividing by zero. Otherwise
  // whole-number division drops the fraction: 250 points over 3 lines give 83.
  const auto average = [lines](std::int64_t sum) { return lines > 0 ? sum / lines : sum; };
  const int games =
      GamesOfTheWeek(pool, results.resultsWeek, results.parameterCopy[parameter::maxGamesPerWeek]);
  // Every ranked player counts as having picked every game: 10 lines and 14 games make 140 picks,
  // so 91 right is a fraction of 0.65.
  const std::int64_t picks = lines * games;
  const double fraction = picks > 0 ? static_cast<double>(right) / static_cast<double>(picks) : 0.0;
  return RegularGameAverages{.points = average(points),
                             .right = average(right),
                             .difference = average(difference),
                             .percentRight = PercentText(fraction, PercentForm::SHORT_FORM)};
}

// The columns mirror YtdStandingLineOf, where the player number sits in 8 to 9 between right and
// wrong. A line written without a pot of gold amount ends at column 16.
YtdStandingFigures::YtdStandingFigures(std::string_view line)
    : pointsText(ResultLineField(line, 1, 4)),
      rightText(ResultLineField(line, 5, 7)),
      wrongText(ResultLineField(line, 10, 12)),
      weeksText(ResultLineField(line, 13, 14)),
      placeText(ResultLineField(line, 15, 16)),
      potOfGoldText(ResultLineColumns(line, 17, 30)),
      points(StoredNumber(line, 1, 4)),
      right(StoredNumber(line, 5, 7)),
      playerNumber(StoredNumber(line, 8, 9)),
      wrong(StoredNumber(line, 10, 12)),
      weeks(StoredNumber(line, 13, 14)) {}

std::int64_t FullSeasonWeeks(const WeekResults& results) {
  const int count = std::clamp<int>(results.ytdLineCount, 0, LAST_RESULT_LINE);
  // Starting from 0 gives an empty standings list 0 weeks.
  std::int64_t weeks = 0;
  for (int index = 1; index <= count; ++index) {
    weeks = std::max(
        weeks, YtdStandingFigures(results.YtdStandingLine[static_cast<std::size_t>(index)]).weeks);
  }
  return weeks;
}

std::int64_t TotalWonThisYear(const PlayerRecord& player) {
  // Widening the first amount makes each addition, taken left to right, a 64-bit one.
  return std::int64_t{player.ytdRegular1stAmount} + player.ytdRegular2ndAmount +
         player.ytdRightOptionWinnings + player.ytdMondayOptionWinnings +
         player.ytdPotOfGoldWinnings;
}

bool IsEndOfYear(const WeekResults& results, const PoolDataBase& pool) {
  // The percentage is the one the week was processed with, while the season's last week is read
  // from the pool's current schedule count.
  return results.parameterCopy[parameter::potOfGoldDeductionPercent] > 0 &&
         results.resultsWeek == pool.PoolParameters[parameter::weeksInSchedule];
}

// Works down from the total in the order the money was taken: 20000 cents less 1000 expenses
// leaves 19000, less 1900 for the pot of gold leaves 17100. An amount whose flag is false stays 0
// and does not mean that nothing was left, so check the flag first.
RegularGameSharing RegularGameSharingOf(const WeekResults& results) {
  const auto& copy = results.parameterCopy;
  RegularGameSharing money;
  std::int64_t remaining = results.regularTotal;
  if (copy[parameter::processingExpensePercent] > 0) {
    money.expensesTaken = true;
    remaining -= results.processingExpenseAmount;
    money.afterExpenses = remaining;
  }
  if (copy[parameter::potOfGoldDeductionPercent] > 0) {
    money.potOfGoldTaken = true;
    remaining -= results.potOfGoldDeduction;
    money.amountToDistribute = remaining;
  }
  // Derived from the 2nd place share, so the two always add up to 100: 30 for 2nd gives 70 for
  // 1st.
  money.firstPlacePercent =
      WHOLE_PERCENT - std::int64_t{copy[parameter::regularSecondPlacePercent]};
  return money;
}

}  // namespace talvora

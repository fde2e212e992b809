// The fees and prizes of each player in a processed week.
#include "ledger/week_money.h"

#include <string_view>

#include <algorithm>

#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// "   12.50" in cents; nothing, or text that is not an amount, is 0.
LedgerCents AmountCents(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  // The sign counts only directly before the digits; "- 5" stops at the space and gives 0.
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  LedgerCents dollars = 0;
  std::size_t index = 0;
  // Twelve digits at most: a damaged line can never overflow the sum.
  for (; index < text.size() && index < 12 && text[index] >= '0' && text[index] <= '9'; ++index) {
    dollars = dollars * 10 + (text[index] - '0');
  }
  LedgerCents cents = 0;
  if (index < text.size() && text[index] == '.') {
    // Two places are always taken, a missing one as 0: "12.5" makes 5 and then 50, so 1250 in all.
    // Without that it would be read as 12.05. Further decimals are dropped.
    for (int digit = 0; digit < 2; ++digit) {
      ++index;
      const bool isDigit = index < text.size() && text[index] >= '0' && text[index] <= '9';
      cents = cents * 10 + (isDigit ? text[index] - '0' : 0);
    }
  }
  const LedgerCents amount = dollars * 100 + cents;
  // The sign is applied to the finished sum, because in "-0.50" the dollars are 0 and could not
  // carry it.
  return negative ? -amount : amount;
}

// Player numbers read from result lines pass through here before they index the fees or prizes
// arrays. The argument is 64 bits wide, so a large number is tested before any narrowing.
bool IsListedPlayer(std::int64_t player) { return player >= 1 && player <= LAST_PLAYER; }

constexpr WeekList WEEK_LISTS[] = {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION,
                                   WeekList::MONDAY_TIE_OPTION};

// The fees come from the copy of the parameters in the week's own results, so a fee changed in the
// pool since then does not alter this week's charges. SeasonMoneyOfYearToDate uses the pool's
// present fees instead.
LedgerCents EntryFeeOf(const WeekResults& results, WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return results.parameterCopy[parameter::regularEntryFee];
    case WeekList::RIGHT_OPTION:
      return results.parameterCopy[parameter::rightOptionEntryFee];
    case WeekList::MONDAY_TIE_OPTION:
      return results.parameterCopy[parameter::mondayTieOptionEntryFee];
  }
  return 0;
}

// Everyone who played is in the regular game; an option takes only those of them who joined it.
void AddFeesOfList(const WeekResults& results, WeekList list, WeekMoney& money) {
  const LedgerCents fee = EntryFeeOf(results, list);
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PickEntry& entry = results.PickEntries[static_cast<std::size_t>(player)];
    // For an option both tests matter: an entry marked as in the option but out of the regular
    // game is charged nothing.
    if (IsOutOf(WeekList::REGULAR_GAME, entry) || IsOutOf(list, entry)) continue;
    // Added, not assigned, as WeekMoneyOf calls this once for each list in use: a fee of 1000 and
    // an option at 500 make 1500.
    money.fees[static_cast<std::size_t>(player)] += fee;
  }
}

void AddPrizesOfList(const WeekResults& results, WeekList list, WeekMoney& money) {
  const auto& lines = LinesOf(results, list);
  const int count = LineCountOf(results, list);
  for (int line = 1; line <= count; ++line) {
    const RankedLineFigures figures =
        RankedLineFiguresOf(list, lines[static_cast<std::size_t>(line)]);
    if (!IsListedPlayer(figures.playerNumber)) continue;
    // A player may stand on several lines or lists, and his amounts add up.
    money.prizes[static_cast<std::size_t>(figures.playerNumber)] +=
        AmountCents(figures.amountReceived);
  }
}

// The week that pays out the pot of gold shows each share in its standings; a pool that keeps no
// standings has them only in its players' year-to-date figures.
LedgerCents AddPotOfGoldShares(const WeekResults& results, const PoolDataBase& pool,
                               WeekMoney& money) {
  if (!IsEndOfYear(results, pool)) return 0;
  LedgerCents paid = 0;
  // Both sums grow together, so the total returned is exactly what was added to prizes. A share
  // with an unlisted number enters neither and so remains in the pot held.
  const auto share = [&](std::int64_t player, LedgerCents amount) {
    if (!IsListedPlayer(player)) return;
    money.prizes[static_cast<std::size_t>(player)] += amount;
    paid += amount;
  };
  if (results.parameterCopy[parameter::ytdStandingsInUse] != 0) {
    // The count is held to the table's size, so a damaged one cannot lead past its last line.
    const int count = std::clamp<int>(results.ytdLineCount, 0, LAST_RESULT_LINE);
    for (int line = 1; line <= count; ++line) {
      const YtdStandingFigures figures(results.YtdStandingLine[static_cast<std::size_t>(line)]);
      share(figures.playerNumber, AmountCents(figures.potOfGoldText));
    }
    // Returning here keeps the year-to-date winnings below from being added on top of the same
    // shares.
    return paid;
  }
  for (int player = 1; player <= LAST_PLAYER; ++player)
    share(player, pool.Players[player].ytdPotOfGoldWinnings);
  return paid;
}

}  // namespace

WeekMoney WeekMoneyOf(const WeekResults& results, const PoolDataBase& pool) {
  WeekMoney money;
  money.week = results.resultsWeek;
  for (const WeekList list : WEEK_LISTS) {
    if (!WeekListInUse(results, list)) continue;
    AddFeesOfList(results, list, money);
    AddPrizesOfList(results, list, money);
  }
  // This must come before prizesPaid is summed, since it adds the pot's shares to money.prizes.
  const LedgerCents potPaid = AddPotOfGoldShares(results, pool, money);
  // The first term is widened so that the whole addition is done in 64 bits.
  money.collected = LedgerCents{results.regularTotal} + results.rightTotal + results.mondayTieTotal;
  money.expenses = results.processingExpenseAmount;
  for (LedgerCents prize : money.prizes) money.prizesPaid += prize;
  money.potOfGoldBefore = results.priorYtdPotOfGold;
  // Example: a pot of 5000 paid out in full leaves 0. AccountsOf compares this with the next
  // week's potOfGoldBefore and books any difference as brought in.
  money.potOfGoldHeld = LedgerCents{results.currentYtdPotOfGold} - potPaid;
  return money;
}

WeekMoney SeasonMoneyOfYearToDate(const PoolDataBase& pool) {
  WeekMoney money;
  const auto& parameters = pool.PoolParameters;
  money.week = parameters[parameter::currentWeek] - 1;
  // AccountsOf relies on this mark to keep the sum for a number whose earlier holder was closed,
  // where it would skip a single week.
  money.yearToDate = true;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PlayerRecord& record = pool.Players[player];
    if (!record.InUse()) continue;
    const auto index = static_cast<std::size_t>(player);
    money.fees[index] =
        LedgerCents{record.ytdWeeksPlayed} * parameters[parameter::regularEntryFee] +
        LedgerCents{record.ytdRightOptionWeeksPlayed} * parameters[parameter::rightOptionEntryFee] +
        LedgerCents{record.ytdMondayOptionWeeksPlayed} *
            parameters[parameter::mondayTieOptionEntryFee];
    money.prizes[index] = LedgerCents{record.ytdRegular1stAmount} + record.ytdRegular2ndAmount +
                          record.ytdRightOptionWinnings + record.ytdMondayOptionWinnings +
                          record.ytdPotOfGoldWinnings;
    money.collected += money.fees[index];
    money.prizesPaid += money.prizes[index];
  }
  money.potOfGoldHeld = parameters[parameter::potOfGoldBalance];
  // Worked out backwards so that the pool's figures balance: 50000 collected, 38000 in prizes and
  // 4000 in the pot leave 8000. potOfGoldBefore stays 0, so nothing counts as brought in.
  money.expenses = money.collected - money.prizesPaid - money.potOfGoldHeld;
  return money;
}

}  // namespace talvora

// The fees and prizes of each player in a processed week.
#include "ledger/week_money.h"

#include <string_view>

#include "results_file/results_file_reader.h"

namespace talvora {
namespace {

// The columns of the ranked lines that say who received what (see results_file_reader.h).
constexpr int LIST_PLAYER_FIRST = 9;
constexpr int LIST_PLAYER_LAST = 10;
constexpr int LIST_AMOUNT_FIRST = 13;
constexpr int STANDING_PLAYER_FIRST = 8;
constexpr int STANDING_PLAYER_LAST = 9;
constexpr int STANDING_POT_OF_GOLD_FIRST = 17;
constexpr int STANDING_POT_OF_GOLD_LAST = 30;

constexpr char IN_OPTION[] = "Y";

// "   12.50" in cents; nothing, or text that is not an amount, is 0.
LedgerCents AmountCents(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  LedgerCents dollars = 0;
  std::size_t index = 0;
  for (; index < text.size() && text[index] >= '0' && text[index] <= '9' && index < 12; ++index) {
    dollars = dollars * 10 + (text[index] - '0');
  }
  LedgerCents cents = 0;
  if (index < text.size() && text[index] == '.') {
    for (int digit = 0; digit < 2; ++digit) {
      ++index;
      const bool isDigit = index < text.size() && text[index] >= '0' && text[index] <= '9';
      cents = cents * 10 + (isDigit ? text[index] - '0' : 0);
    }
  }
  const LedgerCents amount = dollars * 100 + cents;
  return negative ? -amount : amount;
}

bool IsListedPlayer(long player) { return player >= 1 && player <= LAST_PLAYER; }

void AddPrizesOfList(const std::array<std::string, LAST_RESULT_LINE + 1>& lines, int count, WeekMoney& money) {
  for (int line = 1; line <= count && line <= LAST_RESULT_LINE; ++line) {
    const std::string& text = lines[static_cast<std::size_t>(line)];
    const long player = ResultLineNumber(text, LIST_PLAYER_FIRST, LIST_PLAYER_LAST);
    if (!IsListedPlayer(player)) continue;
    money.prizes[static_cast<std::size_t>(player)] += AmountCents(ResultLineFrom(text, LIST_AMOUNT_FIRST));
  }
}

bool PaysOutThePotOfGold(const WeekResults& results) {
  return results.resultsWeek == results.parameterCopy[parameter::weeksInSchedule] &&
         results.parameterCopy[parameter::potOfGoldDeductionPercent] > 0;
}

LedgerCents PotOfGoldPaid(const WeekResults& results, const PoolDataBase& pool, WeekMoney& money) {
  if (!PaysOutThePotOfGold(results)) return 0;
  LedgerCents paid = 0;
  if (results.parameterCopy[parameter::ytdStandingsInUse] != 0) {
    for (int line = 1; line <= results.ytdLineCount && line <= LAST_RESULT_LINE; ++line) {
      const std::string& text = results.YtdStandingLine[static_cast<std::size_t>(line)];
      const long player = ResultLineNumber(text, STANDING_PLAYER_FIRST, STANDING_PLAYER_LAST);
      if (!IsListedPlayer(player)) continue;
      const LedgerCents share =
          AmountCents(ResultLineColumns(text, STANDING_POT_OF_GOLD_FIRST, STANDING_POT_OF_GOLD_LAST));
      money.prizes[static_cast<std::size_t>(player)] += share;
      paid += share;
    }
    return paid;
  }
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const LedgerCents share = pool.Players[player].ytdPotOfGoldWinnings;
    money.prizes[static_cast<std::size_t>(player)] += share;
    paid += share;
  }
  return paid;
}

}  // namespace

WeekMoney WeekMoneyOf(const WeekResults& results, const PoolDataBase& pool) {
  WeekMoney money;
  const auto& parameters = results.parameterCopy;
  money.week = results.resultsWeek;
  const bool rightInUse = parameters[parameter::rightOptionInUse] != 0;
  const bool mondayTieInUse = parameters[parameter::mondayTieOptionInUse] != 0;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PickEntry& entry = results.PickEntries[static_cast<std::size_t>(player)];
    if (entry.picks[1].team == 0) continue;
    LedgerCents& fees = money.fees[static_cast<std::size_t>(player)];
    fees += parameters[parameter::regularEntryFee];
    if (rightInUse && entry.inRightOption == IN_OPTION) fees += parameters[parameter::rightOptionEntryFee];
    if (mondayTieInUse && entry.inMondayTieOption == IN_OPTION) fees += parameters[parameter::mondayTieOptionEntryFee];
  }
  AddPrizesOfList(results.RegularResultLine, results.regularLineCount, money);
  AddPrizesOfList(results.RightResultLine, results.rightLineCount, money);
  AddPrizesOfList(results.MondayTieResultLine, results.mondayTieLineCount, money);
  const LedgerCents potPaid = PotOfGoldPaid(results, pool, money);
  money.collected = LedgerCents{results.regularTotal} + results.rightTotal + results.mondayTieTotal;
  money.expenses = results.processingExpenseAmount;
  for (LedgerCents prize : money.prizes) money.prizesPaid += prize;
  money.potOfGoldBefore = results.priorYtdPotOfGold;
  money.potOfGoldHeld = LedgerCents{results.currentYtdPotOfGold} - potPaid;
  return money;
}

WeekMoney SeasonMoneyOfYearToDate(const PoolDataBase& pool) {
  WeekMoney money;
  const auto& parameters = pool.PoolParameters;
  money.week = parameters[parameter::currentWeek] - 1;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PlayerRecord& record = pool.Players[player];
    if (!record.InUse()) continue;
    const auto index = static_cast<std::size_t>(player);
    money.fees[index] = LedgerCents{record.ytdWeeksPlayed} * parameters[parameter::regularEntryFee] +
                        LedgerCents{record.ytdRightOptionWeeksPlayed} * parameters[parameter::rightOptionEntryFee] +
                        LedgerCents{record.ytdMondayOptionWeeksPlayed} * parameters[parameter::mondayTieOptionEntryFee];
    money.prizes[index] = LedgerCents{record.ytdRegular1stAmount} + record.ytdRegular2ndAmount +
                          record.ytdRightOptionWinnings + record.ytdMondayOptionWinnings +
                          record.ytdPotOfGoldWinnings;
    money.collected += money.fees[index];
    money.prizesPaid += money.prizes[index];
  }
  money.potOfGoldHeld = parameters[parameter::potOfGoldBalance];
  money.expenses = money.collected - money.prizesPaid - money.potOfGoldHeld;
  return money;
}

}  // namespace talvora

// Who has paid: a season of three weeks with both options, an expense and a pot of gold, payments
// before, during and after it, a player who never paid; every balance and the pool's totals to
// the cent against figures worked out by hand, settled net and not.
#include "ledger/money_accounts.h"

#include <gtest/gtest.h>

#include <vector>

#include "ledger/pool_money.h"
#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history.h"
#include "week_processing/week_pool_fixture.h"

namespace talvora {
namespace {

using test_support::Entry;
using test_support::FixturePool;
using test_support::PutEntry;
using test_support::Results;

// $5.00 a week, $2.00 the games right option, $1.00 the Monday night option; 10 percent for
// expenses and 10 percent to the pot of gold (each rounded to whole dollars), 30 percent to 2nd
// place; the pot pays 60 and 40 percent to the standings' first two places at the end.
PoolDataBase SeasonPool() {
  PoolDataBase pool = FixturePool();
  auto& parameters = pool.PoolParameters;
  parameters[parameter::weeksInSchedule] = 3;
  for (int game = 1; game <= test_support::FIXTURE_GAMES; ++game)
    pool.Schedule[3][game] = pool.Schedule[2][game];
  parameters[parameter::processingExpensePercent] = 10;
  parameters[parameter::potOfGoldDeductionPercent] = 10;
  parameters[parameter::potOfGoldFirstPercent] = 60;
  parameters[parameter::potOfGoldSecondPercent] = 40;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::rightOptionEntryFee] = 200;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::mondayTieOptionEntryFee] = 100;
  parameters[parameter::optionIsMondayNight] = -1;
  return pool;
}

// The games of every week end 1, 2, 1 with 40 points in the tie breaker game.
const std::vector<std::vector<Entry>> SEASON_ENTRIES = {
    {{1, "121", "", "40", "Y", "Y"},
     {2, "122", "", "45", "Y", "N"},
     {3, "111", "", "38", "N", "Y"},
     {4, "211", "", "40", "N", "N"}},
    {{1, "211", "", "40", "N", "N"},
     {2, "121", "", "50", "Y", "Y"},
     {3, "122", "", "40", "Y", "N"},
     {5, "121", "", "41", "N", "Y"}},
    {{1, "121", "", "40", "Y", "Y"},
     {2, "222", "", "40", "N", "N"},
     {3, "122", "", "45", "N", "N"},
     {4, "222", "", "39", "N", "Y"},
     {5, "211", "", "40", "N", "N"}},
};

struct PlayedSeason {
  PoolDataBase pool;
  std::vector<WeekMoney> weeks;
  // The results file of each week, as the week history keeps them.
  std::vector<HistoryWeek> history;
};

// Each week's money as its results file gives it, once written and read back.
PlayedSeason PlaySeason() {
  PlayedSeason season{SeasonPool(), {}, {}};
  for (const std::vector<Entry>& entries : SEASON_ENTRIES) {
    for (const Entry& entry : entries) PutEntry(season.pool, entry);
    const ProcessedWeek processed = ProcessWeek(season.pool, Results({1, 2, 1}, 40));
    season.pool = processed.pool;
    WeekResults reread;
    const std::string resultsFile = WriteResultsFile(processed.results);
    EXPECT_EQ(LoadWeekResults(resultsFile, reread), WeekResultsOutcome::OK);
    season.history = WithWeekProcessed(season.history, processed.results.resultsWeek, resultsFile);
    season.weeks.push_back(WeekMoneyOf(reread, season.pool));
  }
  return season;
}

LedgerLine Line(LedgerKind kind, int week, int player, LedgerCents cents) {
  return {kind, {2026, 9, 1 + week}, week, player, cents, ""};
}

// Before the season players 1 and 6 pay, during it 3, 4 and 1 again, after it 5; player 1 is
// handed $10.00 of his prizes; player 2 never pays.
LedgerRead SeasonLedger(bool net) {
  std::string file;
  const LedgerLine lines[] = {
      Line(LedgerKind::RECEIVED, 1, 1, 1000), Line(LedgerKind::RECEIVED, 1, 6, 1000),
      Line(LedgerKind::RECEIVED, 2, 3, 600),  Line(LedgerKind::RECEIVED, 2, 4, 500),
      Line(LedgerKind::RECEIVED, 3, 1, 500),  Line(LedgerKind::RECEIVED, 4, 5, 1100),
      Line(LedgerKind::PAID_OUT, 4, 1, 1000), Line(LedgerKind::SETTLE_NET, 4, 0, net ? 1 : 0),
  };
  for (const LedgerLine& line : lines) file = LedgerWithLineAdded(file, line);
  return ReadLedger(file);
}

struct Expected {
  int player;
  LedgerCents fees;
  LedgerCents prizes;
  LedgerCents received;
  LedgerCents paidOut;
  LedgerCents owesGross;
  LedgerCents prizeDueGross;
  LedgerCents owesNet;
};

// Worked out by hand from the entries above. Week 1: $20.00 regular less $2.00 and $2.00 leaves
// $16.00, 11.20 to player 1 and 4.80 to player 3; the games right option's $4.00 and the Monday
// night option's $2.00 to player 1. Week 2 the same sums to players 5 and 2, the options to 2 and
// 5. Week 3: $25.00 less $3.00 (2.50 rounded) and $2.00 leaves $20.00: 14.00 to player 1, 6.00 to
// player 3, both options' $2.00 to player 1; the pot of gold's $6.00 pays 3.60 to player 1 (21
// right) and 2.40 shared by players 2 and 3 (18 right each).
const Expected SEASON[] = {
    {1, 2100, 3880, 1500, 1000, 600, 2880, -2280}, {2, 2000, 1000, 0, 0, 2000, 1000, 1000},
    {3, 1800, 1200, 600, 0, 1200, 1200, 0},        {4, 1100, 0, 500, 0, 600, 0, 600},
    {5, 1100, 1320, 1100, 0, 0, 1320, -1320},      {6, 0, 0, 1000, 0, -1000, 0, -1000},
};

TEST(MoneyAccounts, EveryPlayersBalanceToTheCentSettledGrossAndNet) {
  const PlayedSeason season = PlaySeason();
  const MoneyAccounts gross = AccountsOf(season.weeks, SeasonLedger(false));
  const MoneyAccounts net = AccountsOf(season.weeks, SeasonLedger(true));
  EXPECT_EQ(gross.settlement, Settlement::GROSS);
  EXPECT_EQ(net.settlement, Settlement::NET);
  for (const Expected& expected : SEASON) {
    SCOPED_TRACE("player " + std::to_string(expected.player));
    const PlayerAccount& account = gross.players[static_cast<std::size_t>(expected.player)];
    EXPECT_EQ(account.feesDue, expected.fees);
    EXPECT_EQ(account.prizesWon, expected.prizes);
    EXPECT_EQ(account.received, expected.received);
    EXPECT_EQ(account.paidOut, expected.paidOut);
    EXPECT_EQ(account.Owes(gross.settlement), expected.owesGross);
    EXPECT_EQ(account.PrizeDue(gross.settlement), expected.prizeDueGross);
    const PlayerAccount& netAccount = net.players[static_cast<std::size_t>(expected.player)];
    EXPECT_EQ(netAccount.Owes(net.settlement), expected.owesNet);
    EXPECT_EQ(netAccount.PrizeDue(net.settlement), 0);
  }
}

TEST(MoneyAccounts, ThePoolsAccountAddsUpWithTheWeeksFigures) {
  const PlayedSeason season = PlaySeason();
  const MoneyAccounts accounts = AccountsOf(season.weeks, SeasonLedger(false));
  const PoolAccount& pool = accounts.pool;
  EXPECT_EQ(pool.feesCharged, 2600 + 2600 + 2900);
  EXPECT_EQ(pool.prizesWon, 7400);
  EXPECT_EQ(pool.expenses, 200 + 200 + 300);
  EXPECT_EQ(pool.potOfGoldBroughtIn, 0);
  EXPECT_EQ(pool.potOfGoldHeld, 0);
  EXPECT_EQ(pool.feesCharged + pool.potOfGoldBroughtIn,
            pool.prizesWon + pool.expenses + pool.potOfGoldHeld);
  EXPECT_EQ(pool.received, 4700);
  EXPECT_EQ(pool.paidOut, 1000);
  EXPECT_EQ(pool.CashInHand(), 3700);
  // The players' sums are the pool's, and each week's fees are the money it collected.
  LedgerCents fees = 0;
  LedgerCents prizes = 0;
  for (const PlayerAccount& account : accounts.players) {
    fees += account.feesDue;
    prizes += account.prizesWon;
  }
  EXPECT_EQ(fees, pool.feesCharged);
  EXPECT_EQ(prizes, pool.prizesWon);
  for (const WeekMoney& week : season.weeks) {
    LedgerCents weekFees = 0;
    for (LedgerCents fee : week.fees) weekFees += fee;
    EXPECT_EQ(weekFees, week.collected) << "week " << week.week;
  }
  EXPECT_EQ(season.weeks[1].potOfGoldHeld, 400);
}

// After week 2 only its weeks and the lines written up to its processing count.
TEST(MoneyAccounts, TheAccountsAfterAWeekLeaveOutWhatCameLater) {
  const PlayedSeason season = PlaySeason();
  const MoneyAccounts accounts = AccountsOf(season.weeks, SeasonLedger(false), 2);
  EXPECT_EQ(accounts.players[1].feesDue, 1300);
  EXPECT_EQ(accounts.players[1].prizesWon, 1720);
  EXPECT_EQ(accounts.players[1].Owes(accounts.settlement), 300);
  EXPECT_EQ(accounts.players[5].Owes(accounts.settlement), 600);
  EXPECT_EQ(accounts.pool.potOfGoldHeld, 400);
  EXPECT_EQ(accounts.pool.received, 3100);
}

// Without the weeks one by one the pool's own year-to-date figures give the same accounts as
// long as the fees stayed as they are.
TEST(MoneyAccounts, TheYearToDateFiguresGiveTheSameBalances) {
  const PlayedSeason season = PlaySeason();
  const MoneyAccounts byWeek = AccountsOf(season.weeks, SeasonLedger(true));
  const PoolMoney fromPool = PoolMoneyOf(season.pool, SeasonLedger(true), true, "WKLG01.DAT");
  EXPECT_EQ(fromPool.source, WeeksSource::YEAR_TO_DATE);
  for (int player = 1; player <= 6; ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    EXPECT_EQ(fromPool.accounts.players[player].feesDue, byWeek.players[player].feesDue);
    EXPECT_EQ(fromPool.accounts.players[player].prizesWon, byWeek.players[player].prizesWon);
    EXPECT_EQ(fromPool.accounts.players[player].Owes(Settlement::NET),
              byWeek.players[player].Owes(Settlement::NET));
  }
  EXPECT_EQ(fromPool.accounts.pool.feesCharged, byWeek.pool.feesCharged);
  EXPECT_EQ(fromPool.accounts.pool.potOfGoldHeld, 0);
}

// Player 3 is deleted once week 2 is processed and someone new takes his number: the weeks before
// and what was paid for them are not the newcomer's, while the pool's account keeps them.
TEST(MoneyAccounts, ADeletedPlayersMoneyIsNotTheNextHoldersOfHisNumber) {
  const PlayedSeason season = PlaySeason();
  std::string file;
  file = LedgerWithLineAdded(file, Line(LedgerKind::RECEIVED, 2, 3, 600));
  file = LedgerWithLineAdded(file, Line(LedgerKind::CLOSED, 3, 3, 0));
  file = LedgerWithLineAdded(file, Line(LedgerKind::RECEIVED, 3, 3, 200));
  const MoneyAccounts accounts = AccountsOf(season.weeks, ReadLedger(file));
  const PlayerAccount& newcomer = accounts.players[3];
  EXPECT_EQ(newcomer.feesDue, 500);
  EXPECT_EQ(newcomer.prizesWon, 600 + 120);
  EXPECT_EQ(newcomer.received, 200);
  EXPECT_EQ(newcomer.Owes(accounts.settlement), 300);
  EXPECT_EQ(accounts.pool.received, 800);
  EXPECT_EQ(accounts.pool.feesCharged, 8100);
  // Before the deletion the number was still the first player's.
  EXPECT_EQ(AccountsOf(season.weeks, ReadLedger(file), 2).players[3].feesDue, 1300);
}

// The pool's week history gives the weeks one by one when it holds all of them.
TEST(MoneyAccounts, TheWeekHistoryGivesTheWeeksOneByOne) {
  const PlayedSeason season = PlaySeason();
  const PoolMoney money = PoolMoneyOf(season.pool, SeasonLedger(false), true, "WKLG01.DAT",
                                      WriteWeekHistory(season.history));
  EXPECT_EQ(money.source, WeeksSource::WEEK_BY_WEEK);
  ASSERT_EQ(money.weeks.size(), 3u);
  EXPECT_EQ(money.accounts.pool.expenses, 700);
  for (const Expected& expected : SEASON) {
    EXPECT_EQ(
        money.accounts.players[static_cast<std::size_t>(expected.player)].Owes(Settlement::GROSS),
        expected.owesGross)
        << "player " << expected.player;
  }
  // A history without week 2, or one of a pool that has gone back a week, is not the season.
  std::vector<HistoryWeek> gap = season.history;
  gap.erase(gap.begin() + 1);
  EXPECT_EQ(PoolMoneyOf(season.pool, {}, false, "WKLG01.DAT", WriteWeekHistory(gap)).source,
            WeeksSource::YEAR_TO_DATE);
  PoolDataBase restored = season.pool;
  restored.PoolParameters[parameter::currentWeek] = 3;
  EXPECT_FALSE(WeeksOfHistory(restored, WriteWeekHistory(season.history)));
  EXPECT_TRUE(WeeksOfHistory(restored, WriteWeekHistory(WithoutWeeksFrom(season.history, 3))));
}

TEST(MoneyAccounts, APaymentMovesTheWeekPrepaidThruByTheWholeFeesItCovers) {
  PoolDataBase pool = SeasonPool();
  pool.PoolParameters[parameter::currentWeek] = 2;
  struct Case {
    int prepaid;
    LedgerCents owes;
    int expected;
  };
  const Case cases[] = {
      {0, 100, 0},    // still owes: nothing moves
      {0, 0, 1},      // the week processed is paid for
      {0, -499, 1},   // less than a whole fee in hand
      {0, -1000, 3},  // two weeks ahead
      {0, -5000, 3},  // never past the season's last week
      {3, -500, 3},   // never back
  };
  for (const Case& sample : cases) {
    EXPECT_EQ(PrepaidThruAfterPayment(pool, sample.prepaid, sample.owes), sample.expected)
        << sample.prepaid << " " << sample.owes;
  }
}

}  // namespace
}  // namespace talvora

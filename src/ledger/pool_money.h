// The selected pool's money as the programs show it: its ledger read from the data directory,
// the weeks processed, the accounts they make, and the ledger's lines added one at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/program_context.h"
#include "ledger/money_accounts.h"

namespace talvora {

// The ledger of the pool the hand-off names ("WKLG01.DAT"), or of a demonstration ("DEMO1L.DAT").
std::string LedgerFileOfPool(const ProgramContext& context);

// Where the weeks' fees and prizes came from.
enum class WeeksSource {
  // The season's weeks as they were processed, one by one.
  WEEK_BY_WEEK,
  // The players' year-to-date figures at the fees as they stand now.
  YEAR_TO_DATE,
};

struct PoolMoney {
  // The pool keeps a ledger: its file is there.
  bool kept = false;
  LedgerRead ledger;
  WeeksSource source = WeeksSource::YEAR_TO_DATE;
  std::vector<WeekMoney> weeks;
  MoneyAccounts accounts;
  // What row 25 says of a damaged ledger; empty when every line was read.
  std::string notice;
};

// The weeks and a ledger made into accounts, as LoadPoolMoney does once it has read them. The
// weeks are taken one by one from the season's week history (its file's bytes) when it holds
// every week processed so far, 1 to currentWeek - 1, each readable; else from the year-to-date
// figures.
PoolMoney PoolMoneyOf(const PoolDataBase& pool, LedgerRead ledger, bool kept,
                      std::string_view fileName,
                      std::optional<std::string_view> history = std::nullopt);

// The weeks of a week history, each as its results file gives it; nothing unless the history
// holds every week from 1 to currentWeek - 1 and each of them reads back whole.
std::optional<std::vector<WeekMoney>> WeeksOfHistory(const PoolDataBase& pool,
                                                     std::string_view history);

// The players in use, those who owe most first; equal balances in name order.
std::vector<int> PlayersByWhatTheyOwe(const PoolDataBase& pool, const MoneyAccounts& accounts);

// Whether the player owes the pool money from the weeks processed, as the pool settles prizes.
bool PlayerOwes(const PoolMoney& money, int player);

// Reads the pool's ledger under the error handler; a ledger that is not there is an empty one.
PoolMoney LoadPoolMoney(ProgramContext& context);

// Adds the line to the pool's ledger on disk at once, whole or not at all, under the error
// handler (a retry writes it again). Returns whether it was written.
bool AddToLedger(ProgramContext& context, const LedgerLine& line);

// weekPrepaidThru after a payment: once he owes nothing, the weeks processed so far are paid for,
// and each whole regular entry fee of what he has in hand beyond that pays one more week, up to
// the season's last. It never moves back.
int PrepaidThruAfterPayment(const PoolDataBase& pool, int prepaidThru, LedgerCents owes);

// Today as a ledger's date.
LedgerDate LedgerDateOf(const CalendarDate& date);

// An amount as typed, in dollars with at most two decimals ("25", "25.5", "-10.00"), in cents;
// nothing for any other text, so that no typing slip is taken for money.
std::optional<LedgerCents> TypedCents(std::string_view typed);

}  // namespace talvora

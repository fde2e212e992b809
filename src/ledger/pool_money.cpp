// Reading the pool's ledger and adding to it through the program's error handler.
#include "ledger/pool_money.h"

#include <algorithm>
#include <optional>

#include <memory>

#include "platform/replacement_file.h"
#include "report/report_fields.h"
#include "results_file/results_file_reader.h"
#include "results_file/week_history.h"
#include "shared/typed_money.h"

namespace talvora {

std::string LedgerFileOfPool(const ProgramContext& context) {
  const HandOffState& handOff = context.data.handOff;
  // The demonstration test comes before the pool number is used, because going by that number
  // would open a real pool's ledger.
  if (handOff.demoMode) return "DEMO" + std::to_string(handOff.demoNumber) + "L.DAT";
  return LedgerFileName(context.Parameter(parameter::poolNumber));
}

std::optional<std::vector<WeekMoney>> WeeksOfHistory(const PoolDataBase& pool,
                                                     std::string_view history) {
  const WeekHistoryRead read = ReadWeekHistory(history);
  // With currentWeek at 5 the history must hold exactly 4 weeks. At currentWeek 1 an empty history
  // passes, and the result is an empty list rather than nothing, which PoolMoneyOf still counts as
  // week by week.
  const int weeksProcessed = pool.PoolParameters[parameter::currentWeek] - 1;
  if (read.damage || static_cast<int>(read.weeks.size()) != weeksProcessed) return std::nullopt;
  std::vector<WeekMoney> weeks;
  for (std::size_t index = 0; index < read.weeks.size(); ++index) {
    // The right count is not enough: weeks 1, 2, 2, 4 fail at the third entry. AccountsOf carries
    // the pot of gold from one week to the next, so the order matters too.
    if (read.weeks[index].week != static_cast<int>(index) + 1) return std::nullopt;
    auto results = std::make_unique<WeekResults>();
    // One unreadable week gives up the whole list, since a partial one would leave its fees and
    // prizes out of every balance.
    if (LoadWeekResults(read.weeks[index].resultsFile, *results) != WeekResultsOutcome::OK)
      return std::nullopt;
    weeks.push_back(WeekMoneyOf(*results, pool));
  }
  return weeks;
}

PoolMoney PoolMoneyOf(const PoolDataBase& pool, LedgerRead ledger, bool kept,
                      std::string_view fileName, std::optional<std::string_view> history) {
  PoolMoney money;
  money.kept = kept;
  money.ledger = std::move(ledger);
  // This reads money.ledger and not the parameter, which the line above has moved from.
  money.notice = LedgerDamageNotice(money.ledger, fileName);
  std::optional<std::vector<WeekMoney>> weeks;
  if (history) weeks = WeeksOfHistory(pool, *history);
  if (weeks) {
    money.source = WeeksSource::WEEK_BY_WEEK;
    money.weeks = std::move(*weeks);
  } else {
    money.source = WeeksSource::YEAR_TO_DATE;
    // The whole season goes in as a single entry, so AccountsOf handles both sources with the same
    // loop.
    money.weeks.push_back(SeasonMoneyOfYearToDate(pool));
  }
  money.accounts = AccountsOf(money.weeks, money.ledger);
  return money;
}

namespace {

// The file's bytes under the error handler, or nothing when it is not there.
std::optional<std::string> ReadIfPresent(ProgramContext& context, const std::string& fileName) {
  const std::string path = context.data.handOff.dataPath + fileName;
  std::optional<std::string> bytes;
  context.errors.workFileName = fileName;
  context.errors.Run([&] {
    if (context.files.FileExists(path)) bytes = context.files.ReadFile(path);
  });
  // A file that is there but empty gives an empty string, not nothing, so LoadPoolMoney still
  // marks the ledger as kept.
  return bytes;
}

// The view points into the caller's string, which must outlive it; LoadPoolMoney holds both
// strings until PoolMoneyOf returns.
std::optional<std::string_view> ViewOf(const std::optional<std::string>& bytes) {
  return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
}

}  // namespace

std::vector<int> PlayersByWhatTheyOwe(const PoolDataBase& pool, const MoneyAccounts& accounts) {
  std::vector<std::pair<std::string, int>> keyed;
  for (int player = 1; player <= PlayerSlotsInTable(pool); ++player) {
    if (pool.Players[player].InUse())
      keyed.emplace_back(PlayerSortKey(pool.Players[player], player), player);
  }
  // Pairs compare by sort key and then by player number, so players with equal keys still come out
  // in a fixed order.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> players;
  for (const auto& entry : keyed) players.push_back(entry.second);
  // The sort must be stable to keep the name order among equal balances. Players whom the pool
  // owes have negative balances and come last.
  std::stable_sort(players.begin(), players.end(), [&](int one, int other) {
    return accounts.players[static_cast<std::size_t>(one)].Owes(accounts.settlement) >
           accounts.players[static_cast<std::size_t>(other)].Owes(accounts.settlement);
  });
  return players;
}

bool PlayerOwes(const PoolMoney& money, int player) {
  if (player < 1 || player > LAST_PLAYER) return false;
  // A balance of exactly zero is not owing, and neither is a credit.
  return money.accounts.players[static_cast<std::size_t>(player)].Owes(money.accounts.settlement) >
         0;
}

PoolMoney LoadPoolMoney(ProgramContext& context) {
  const std::string fileName = LedgerFileOfPool(context);
  const std::optional<std::string> bytes = ReadIfPresent(context, fileName);
  // The demonstration pools keep no week history: their pool number is that of a real pool.
  std::optional<std::string> history;
  if (!context.data.handOff.demoMode) {
    history = ReadIfPresent(context, WeekHistoryFileName(context.Parameter(parameter::poolNumber)));
  }
  return PoolMoneyOf(context.pool(), ReadLedger(ViewOf(bytes)), bytes.has_value(), fileName,
                     ViewOf(history));
}

bool AddToLedger(ProgramContext& context, const LedgerLine& line) {
  const std::string fileName = LedgerFileOfPool(context);
  const std::string path = context.data.handOff.dataPath + fileName;
  bool written = false;
  context.errors.workFileName = fileName;
  context.errors.Run([&] {
    // The file is read inside the guarded step, so each run of it adds the line to the contents as
    // they are then, not to an earlier copy.
    std::optional<std::string> bytes;
    if (context.files.FileExists(path)) bytes = context.files.ReadFile(path);
    // A ledger kept elsewhere through a link, as a pool's data base may be, stays where it is.
    context.files.SaveFile(path, LedgerWithLineAdded(bytes, line),
                           LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
    // Reached only once SaveFile has returned, so a save that does not finish leaves the answer
    // false.
    written = true;
  });
  return written;
}

int PrepaidThruAfterPayment(const PoolDataBase& pool, int prepaidThru, LedgerCents owes) {
  if (owes > 0) return prepaidThru;
  const auto& parameters = pool.PoolParameters;
  const LedgerCents fee = parameters[parameter::regularEntryFee];
  LedgerCents covered = LedgerCents{parameters[parameter::currentWeek]} - 1;
  // Example: at currentWeek 6, with a fee of 1000 and owes at -2500, covered is 5 + 2 = 7 and the
  // odd 500 pays for nothing. A fee of zero would divide by zero, so it adds no weeks.
  if (fee > 0) covered += -owes / fee;
  covered = std::min<LedgerCents>(covered, parameters[parameter::weeksInSchedule]);
  // The season's limit is applied before this comparison, so a prepaidThru already past the
  // schedule stays as it is.
  return static_cast<int>(std::max<LedgerCents>(prepaidThru, covered));
}

LedgerDate LedgerDateOf(const CalendarDate& date) { return {date.year, date.month, date.day}; }

std::optional<LedgerCents> TypedCents(std::string_view typed) {
  return CentsOfTypedMoney(typed, LEDGER_LINE_MONEY);
}

}  // namespace talvora

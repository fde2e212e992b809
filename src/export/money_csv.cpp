// "money.csv": the players' balances as the ledger and the weeks processed make them.
#include "export/money_csv.h"

#include "csv/csv_table.h"
#include "export/export_text.h"

namespace talvora {

// Writes the pool's accounts as a table, one row per player in the order PlayersByWhatTheyOwe
// gives, and sums the amounts on the way for a closing row. The same player number picks both the
// record with the names and the account with the money.
std::string MoneyCsv(const ExportedWeek& week) {
  const MoneyAccounts& accounts = week.money.accounts;
  CsvTable table({"Player", "First Name", "Middle Initial", "Last Name", "Fees Due", "Received",
                  "Prizes Won", "Paid Out", "Owes", "Prize Due"});
  PlayerAccount total;
  for (int number : PlayersByWhatTheyOwe(week.pool, accounts)) {
    const PlayerRecord& player = week.pool.Players[static_cast<std::size_t>(number)];
    const PlayerAccount& account = accounts.players[static_cast<std::size_t>(number)];
    table.AddRow({std::to_string(number), ExportText(player.firstName),
                  ExportText(player.middleInitial), ExportText(player.lastName),
                  Dollars(account.feesDue), Dollars(account.received), Dollars(account.prizesWon),
                  Dollars(account.paidOut), Dollars(account.Owes(accounts.settlement)),
                  Dollars(account.PrizeDue(accounts.settlement))});
    // Only these four amounts are summed. Owes and Prize Due are worked out from them under the
    // pool's settlement, so the last row asks the summed account for both.
    total.feesDue += account.feesDue;
    total.received += account.received;
    total.prizesWon += account.prizesWon;
    total.paidOut += account.paidOut;
  }
  // The three empty cells keep the totals under their columns and put the word "Total" under Last
  // Name.
  table.AddRow({"", "", "", "Total", Dollars(total.feesDue), Dollars(total.received),
                Dollars(total.prizesWon), Dollars(total.paidOut),
                Dollars(total.Owes(accounts.settlement)),
                Dollars(total.PrizeDue(accounts.settlement))});
  return table.Text();
}

}  // namespace talvora

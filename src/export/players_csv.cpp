// "players.csv": every player of the pool with the record's year-to-date figures.
#include "export/players_csv.h"

#include <algorithm>

#include "csv/csv_table.h"
#include "export/export_text.h"
#include "week_figures/week_figures.h"

namespace talvora {

// Writes the pool's players as a table, walking the player numbers upwards and turning each record
// in use into one row. Counts go out as whole numbers and cents as decimal dollars, and the total
// won comes from TotalWonThisYear. The header and the row are two separate lists matched by
// position alone, so a column added, moved or removed in one needs the same change in the other.
std::string PlayersCsv(const ExportedWeek& week) {
  CsvTable table({"Player",
                  "First Name",
                  "Middle Initial",
                  "Last Name",
                  "Department",
                  "Home Phone",
                  "Work Phone",
                  "Prepaid Thru Week",
                  "Weeks Played",
                  "Last Week Played",
                  "Right",
                  "Wrong",
                  "Points",
                  "Regular 1sts",
                  "Regular 1st Amount",
                  "Regular 2nds",
                  "Regular 2nd Amount",
                  "Regular 3rds",
                  "Games Right Weeks",
                  "Games Right Won",
                  "Games Right Amount",
                  "Option Weeks",
                  "Option Won",
                  "Option Amount",
                  "Pot of Gold Won",
                  "Total Won",
                  "Years Played"});
  // The slot count comes from the pool's parameters, so it is held between 0 and LAST_PLAYER
  // before it bounds an index. With 0 the loop does not run and the table has its header alone.
  const int playerSlots =
      std::clamp(week.pool.PoolParameters[parameter::playerSlots], 0, LAST_PLAYER);
  // Player numbers start at 1 and index the records directly, so entry 0 is passed over.
  for (int number = 1; number <= playerSlots; ++number) {
    const PlayerRecord& player = week.pool.Players[static_cast<std::size_t>(number)];
    // A number not in use leaves no row: with 1 and 3 in use, player 3 stands in the second row.
    // The Player column, not the row's position, identifies a player.
    if (!player.InUse()) continue;
    // Taking 64 bits lets one helper serve the record's integer fields whatever their width.
    const auto count = [](std::int64_t value) { return std::to_string(value); };
    // The order follows the header above. Regular thirds have a count but no amount, and the three
    // Option columns come from the record's Monday option fields.
    table.AddRow({count(number),
                  ExportText(player.firstName),
                  ExportText(player.middleInitial),
                  ExportText(player.lastName),
                  ExportText(player.deptCode),
                  ExportText(player.homePhone),
                  ExportText(player.workPhone),
                  count(player.weekPrepaidThru),
                  count(player.ytdWeeksPlayed),
                  count(player.lastWeekPlayed),
                  count(player.ytdRight),
                  count(player.ytdWrong),
                  count(player.ytdTotalPoints),
                  count(player.ytdRegular1stCount),
                  Dollars(player.ytdRegular1stAmount),
                  count(player.ytdRegular2ndCount),
                  Dollars(player.ytdRegular2ndAmount),
                  count(player.ytdRegular3rdCount),
                  count(player.ytdRightOptionWeeksPlayed),
                  count(player.ytdRightOptionWon),
                  Dollars(player.ytdRightOptionWinnings),
                  count(player.ytdMondayOptionWeeksPlayed),
                  count(player.ytdMondayOptionWon),
                  Dollars(player.ytdMondayOptionWinnings),
                  Dollars(player.ytdPotOfGoldWinnings),
                  Dollars(TotalWonThisYear(player)),
                  count(player.yearsPlayed)});
  }
  return table.Text();
}

}  // namespace talvora

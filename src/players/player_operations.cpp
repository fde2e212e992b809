// The one place where each operation of TVD's menus is named.
#include "players/player_operations.h"

#include "players/balance_list_report.h"
#include "players/maintain_player_records.h"
#include "players/pick_sheets.h"
#include "players/player_labels_report.h"
#include "players/player_list_report.h"

namespace talvora {

PlayerOperations TvdOperations() {
  PlayerOperations operations;
  operations.maintainPlayerRecords = MaintainPlayerRecords;
  operations.printPlayerList = PrintPlayerList;
  operations.printPlayerLabels = PrintPlayerLabels;
  operations.printBalanceList = PrintBalanceList;
  operations.printPickSheets = PrintPickSheets;
  return operations;
}

}  // namespace talvora

// The one place where each operation of TVD's menus is named.
#include "players/player_operations.h"

#include "players/player_labels_report.h"
#include "players/player_list_report.h"

namespace talvora {

PlayerOperations TvdOperations() {
  PlayerOperations operations;
  operations.printPlayerList = PrintPlayerList;
  operations.printPlayerLabels = PrintPlayerLabels;
  return operations;
}

}  // namespace talvora

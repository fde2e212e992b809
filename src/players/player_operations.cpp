// The one place where each operation of TVD's menus is named.
#include "players/player_operations.h"

#include "players/maintain_player_records.h"

namespace talvora {

PlayerOperations TvdOperations() {
  PlayerOperations operations;
  operations.maintainPlayerRecords = MaintainPlayerRecords;
  return operations;
}

}  // namespace talvora

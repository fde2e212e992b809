// The one place where each operation of TVD's menus is named.
#include "players/player_operations.h"

namespace talvora {

PlayerOperations TvdOperations() {
  PlayerOperations operations;
  return operations;
}

}  // namespace talvora

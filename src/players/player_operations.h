// The operations TVD's two menus run, each registered once in player_operations.cpp.
#pragma once

#include <functional>

#include "players/tvd_context.h"

namespace talvora {

// The five choices of the pick-sheet menu: the four layouts and the game result sheets.
enum class PickSheetChoice : int {
  HALF_PAGE_WITH_STUB = 1,
  HALF_PAGE_WITHOUT_STUB = 2,
  FULL_PAGE_WITH_STUB = 3,
  FULL_PAGE_WITHOUT_STUB = 4,
  GAME_RESULT_SHEETS = 5,
};

using PlayerOperation = std::function<void(TvdContext&)>;
using PickSheetOperation = std::function<void(TvdContext&, PickSheetChoice)>;

// An operation that is empty is not built yet: its menu choice draws the menu again.
struct PlayerOperations {
  PlayerOperation maintainPlayerRecords;
  PlayerOperation printPlayerList;
  PlayerOperation printPlayerLabels;
  PlayerOperation printBalanceList;
  PickSheetOperation printPickSheets;
};

PlayerOperations TvdOperations();

}  // namespace talvora

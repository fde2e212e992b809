// Pages of players in two columns, forty to a page: the name lookup and the lists built like it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"

namespace talvora {

class ProgramContext;

// What one list of players shows. Only the players and the title are needed; the rest is for the
// lists that say something about each player.
struct PlayerPages {
  // Centred on row 1 in the highlight colours.
  std::string_view title;
  // The player numbers in the order listed.
  std::vector<int> players;
  // Centred on row 2, when not empty.
  std::string summary;
  // Players shown with a check mark before their number.
  std::array<bool, LAST_PLAYER + 1> marked{};
  // Players shown with a dollar sign right before their number, after any check mark.
  std::array<bool, LAST_PLAYER + 1> owing{};
  // Row 25 from column 2: what the marks mean.
  std::string_view markLegend;
};

// Shows the pages until Esc; Page Down and Page Up turn them. The caller draws its own screen
// again afterwards.
void ShowPlayerPages(ProgramContext& context, const PlayerPages& pages);

}  // namespace talvora

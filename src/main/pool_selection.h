// Choosing the pool to work on, at the first start and from the main menu, with adding and
// deleting pools.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// At the first start (no pool loaded) shows the title screen and loads pool 1 directly when only
// pool 1 exists; otherwise saves and clears the pool in memory first. Then lists the pools, lets
// the operator add or delete pools, and loads the one chosen. The list cannot be left without
// choosing. On return the chosen pool is loaded and the hand-off state names its three files.
void SelectPool(TvrContext& context);

}  // namespace talvora

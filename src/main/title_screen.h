// The title screen shown once, at the first start, before the first pool is loaded.
#pragma once

#include "console/console.h"

namespace talvora {

// The product name in block letters, the amusement notice, the frames, then half a second's pause.
void TitleScreen(Console& console);

}  // namespace talvora

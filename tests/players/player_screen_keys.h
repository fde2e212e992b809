// The keys and colours that the tests of TVD's screens press and look for.
#pragma once

#include <cstdint>

#include "../console/console_test_support.h"
#include "platform/screen_grid.h"
#include "platform/terminal.h"

namespace talvora::test_support {

inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript UP = Pressed(scan::UP);
inline const KeyScript DOWN = Pressed(scan::DOWN);

inline constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
inline constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);

}  // namespace talvora::test_support

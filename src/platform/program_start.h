// Starting another program of the suite in place of this one, with the shared data handed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace talvora {

// The environment variable that names the descriptor of the handed-over data.
constexpr const char* HAND_OFF_SETTING = "TALVORA_HANDOFF_FD";

// Replaces this program by programPath + name, which finds `handOffBytes` through TakeHandOff.
// The bytes travel in an anonymous in-memory file that survives the replacement: nothing is
// written to disk. The terminal is left in program mode, so the screen does not flash.
// A missing or non-executable program raises FILE_NOT_FOUND before the terminal is touched; a
// program that still cannot be started gets the terminal back and raises FILE_NOT_FOUND too.
// Returns only by raising.
[[noreturn]] void StartProgram(const std::string& programPath, const std::string& name, std::string_view handOffBytes,
                               Terminal& terminal);

// At start-up: the data handed over by the program that started this one, or nothing when this
// program was started otherwise (no variable, or one that names no in-memory file). The
// descriptor is closed and the variable removed, so neither reaches the programs that this one
// starts for printing.
std::optional<std::string> TakeHandOff();

}  // namespace talvora

// The player number window that the record maintenance and the pick entry open with: help lines in
// a frame, the "Enter PLAYER #" prompt and its two-digit field.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/field_editor.h"
#include "console/program_context.h"

namespace talvora {

inline constexpr int PLAYER_NUMBER_ROW = 22;
inline constexpr int PLAYER_NUMBER_PROMPT_COLUMN = 15;
// The first column of the window's help lines, and of any line a screen adds below them.
inline constexpr int PLAYER_NUMBER_HELP_COLUMN = 10;

// Blanks rows 2 to 24 and shows the help lines from row 7 in a frame, and the prompt with its range
// on row 22. Row 25 is the screen's own.
void DrawPlayerNumberWindow(Console& console, std::span<const std::string_view> helpLines);

// Edits the empty number field with Enter and the given keys; the typed digits are in the
// editor's value.
void AskPlayerNumber(ProgramContext& context, std::initializer_list<ExitKey> keys);

}  // namespace talvora

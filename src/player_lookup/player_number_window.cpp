// The player number window shared by the record maintenance and the pick entry.
#include "player_lookup/player_number_window.h"

#include <string>

#include "console/screen_helpers.h"

namespace talvora {
namespace {

// Draws the framed help window with its prompt and edits the two-digit number field on that
// prompt, as separate steps, so that a caller can ask again without drawing the window again.
constexpr int FIRST_WINDOW_ROW = 2;
constexpr int LAST_WINDOW_ROW = 24;
constexpr int FIRST_HELP_ROW = 7;
constexpr int NUMBER_FIELD_COLUMN = 30;
constexpr int NUMBER_LENGTH = 2;
// The number field stands on the blanks at the end of the prompt.
constexpr std::string_view NUMBER_PROMPT = "Enter PLAYER #     ";

}  // namespace

void DrawPlayerNumberWindow(Console& console, std::span<const std::string_view> helpLines) {
  console.UseNormalColours();
  for (int row = FIRST_WINDOW_ROW; row <= LAST_WINDOW_ROW; ++row) console.ClearRow(row);
  int row = FIRST_HELP_ROW;
  for (std::string_view line : helpLines) console.Print(row++, PLAYER_NUMBER_HELP_COLUMN, line);
  DrawDoubleFrame(console, 5, 3, 18, 78);
  console.Print(PLAYER_NUMBER_ROW, PLAYER_NUMBER_PROMPT_COLUMN, NUMBER_PROMPT);
  console.Print(PLAYER_NUMBER_ROW,
                PLAYER_NUMBER_PROMPT_COLUMN + static_cast<int>(NUMBER_PROMPT.size()), "< 1 TO 99");
}

void AskPlayerNumber(ProgramContext& context, std::initializer_list<ExitKey> keys) {
  ExitKeySet enabled = keys;
  enabled.Enable(ExitKey::KEY_ENTER);
  EditFieldAt(context.editor, context.console,
              {PLAYER_NUMBER_ROW, NUMBER_FIELD_COLUMN, FieldKind::FIELD_DIGITS, NUMBER_LENGTH},
              std::string(NUMBER_LENGTH, ' '), enabled);
}

}  // namespace talvora

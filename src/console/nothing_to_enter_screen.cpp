// Nothing to enter this week: the reason, framed, until Esc.
#include "console/nothing_to_enter_screen.h"

#include <string>

#include "console/program_context.h"
#include "console/screen_helpers.h"

namespace talvora {
namespace {

constexpr int REASON_ROW = 12;
// The frame stands two rows above and below the reason and two columns to either side of it.
constexpr int FRAME_MARGIN = 2;

}  // namespace

void ShowNothingToEnter(ProgramContext& context, std::string_view title, std::string_view reason) {
  Console& console = context.console;
  StartEntryScreen(context, title);
  const std::string message = " " + std::string(reason) + " ";
  const int length = static_cast<int>(message.size());
  const int column = CentredColumn(length);
  DrawDoubleFrame(console, REASON_ROW - FRAME_MARGIN, column - FRAME_MARGIN,
                  REASON_ROW + FRAME_MARGIN, column + length + FRAME_MARGIN - 1);
  console.UseHighlightColours();
  console.Print(REASON_ROW, column, message);
  console.UseNormalColours();
  PrintExitLegend(console);
  SoundAlert(console);
  while (console.ReadKey() != KeyPress::Character(ascii::ESC)) SoundAlert(console);
}

}  // namespace talvora

// The start-up of TVD: the page length of its printouts, then the menu TVR asked for.
#include "players/player_program.h"

#include "players/pick_sheet_menu.h"
#include "players/records_and_lists_menu.h"
#include "players/tvd_context.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr int OPTION_COLUMN = 22;

}  // namespace

void RunPlayerProgram(TvdContext& context, const PlayerOperations& operations) {
  Console& console = context.console;
  console.HideCursor();
  // Only TVR hands over a pool to work on; started any other way there is nothing to show.
  if (!context.handOff().initialised) return;

  context.reports.linesPerPage = PlayerLinesPerPage(context);
  console.UseNormalColours();
  // The mode stays for the whole run: Esc on either menu goes back to TVR.
  const auto mode = static_cast<PlayerProgramMode>(context.handOff().playerProgramMode);
  if (mode == PlayerProgramMode::PICK_SHEETS) {
    RunPickSheetMenu(context, operations);
  } else {
    RunRecordsAndListsMenu(context, operations);
  }
}

PrintOptionChoices PlayerPrintOptions(TvdContext& context) {
  return PrintOptionChoices{context.pool().PoolParameters[parameter::playerReportPaperSize],
                            context.pool().PoolParameters[parameter::playerReportHeadingMethod]};
}

int PlayerLinesPerPage(TvdContext& context) {
  const PrintOptionChoices options = PlayerPrintOptions(context);
  return LinesPerPage(context.Parameter(parameter::printerType), options.paperSize,
                      options.headingMethod);
}

MenuOption ReadMenuOption(TvdContext& context, int row, std::initializer_list<ExitKey> keys) {
  FieldEditor& editor = context.editor;
  const ExitKey key =
      EditFieldAt(editor, context.console, {row, OPTION_COLUMN, FieldKind::FIELD_DIGITS, 1}, "",
                  keys, {.end = FieldEnd::WHEN_FULL});
  return MenuOption{key, static_cast<int>(RoundToWhole(DecimalValue(editor.value)))};
}

}  // namespace talvora

// The pick-sheet menu: four layouts of pick sheets, the game result sheets, and the last layout
// marked.
#include "players/pick_sheet_menu.h"

#include <array>
#include <string_view>

#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "players/player_program.h"
#include "players/tvd_context.h"
#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr int TITLE_COLUMN = 28;
constexpr int ENTRY_COLUMN = 21;
constexpr int OPTION_ROW = 14;
constexpr int OPTION_PROMPT_COLUMN = 14;
constexpr int PAPER_ROW = 20;
constexpr int PAPER_COLUMN = 10;
constexpr int LINES_PER_PAGE_ROW = 22;
constexpr int LINES_PER_PAGE_COLUMN = 15;

struct MenuEntry {
  PickSheetChoice choice;
  std::string_view text;
};

constexpr std::array MENU_ENTRIES{
    MenuEntry{PickSheetChoice::HALF_PAGE_WITH_STUB, " 1 - Half Page With Stub"},
    MenuEntry{PickSheetChoice::HALF_PAGE_WITHOUT_STUB, " 2 - Half Page Without Stub"},
    MenuEntry{PickSheetChoice::FULL_PAGE_WITH_STUB, " 3 - Full Page With Stub"},
    MenuEntry{PickSheetChoice::FULL_PAGE_WITHOUT_STUB, " 4 - Full Page Without Stub"},
    MenuEntry{PickSheetChoice::GAME_RESULT_SHEETS, " 5 - Print Game Result Sheets"},
};

constexpr int FIRST_LAYOUT = static_cast<int>(PickSheetChoice::HALF_PAGE_WITH_STUB);
constexpr int LAST_LAYOUT = static_cast<int>(PickSheetChoice::FULL_PAGE_WITHOUT_STUB);
constexpr int LAST_OPTION = static_cast<int>(PickSheetChoice::GAME_RESULT_SHEETS);

constexpr int RowOfOption(int option) { return 2 + 2 * option; }

bool IsLayout(int option) { return option >= FIRST_LAYOUT && option <= LAST_LAYOUT; }

// Printers of the other kind are set up by the operator, so the menu reminds him of the page
// length the sheets are composed for.
void DrawLinesPerPageReminder(Console& console) {
  constexpr std::string_view before = " Printer should be set to print ";
  constexpr std::string_view lines = "66";
  const int linesColumn = LINES_PER_PAGE_COLUMN + static_cast<int>(before.size());
  console.Print(LINES_PER_PAGE_ROW, LINES_PER_PAGE_COLUMN, before);
  console.UseHighlightColours();
  console.Print(LINES_PER_PAGE_ROW, linesColumn, lines);
  console.UseNormalColours();
  console.Print(LINES_PER_PAGE_ROW, linesColumn + static_cast<int>(lines.size()),
                " lines per page.");
}

// Reads the option until one of the five is chosen and runs it.
void ReadAndRunOneChoice(TvdContext& context, const PlayerOperations& operations) {
  for (;;) {
    DrawPickSheetCheckMark(context);
    const MenuOption option = ReadMenuOption(context, OPTION_ROW, {ExitKey::KEY_ESC});
    if (option.exitKey == ExitKey::KEY_ESC) context.StartSuiteProgram("TVR");
    if (option.number < FIRST_LAYOUT || option.number > LAST_OPTION) continue;
    // The layout is remembered for the next time; the game result sheets have no layout.
    if (IsLayout(option.number)) {
      context.pool().PoolParameters[parameter::pickSheetLayout] = option.number;
    }
    if (!operations.printPickSheets) return;
    context.reports.printCancelled = false;
    operations.printPickSheets(context, static_cast<PickSheetChoice>(option.number));
    return;
  }
}

}  // namespace

void DrawPickSheetMenu(TvdContext& context) {
  Console& console = context.console;
  StartMenuScreen(context, "PRINT PLAYER PICK SHEETS", TITLE_COLUMN);
  for (const MenuEntry& entry : MENU_ENTRIES) {
    console.Print(RowOfOption(static_cast<int>(entry.choice)), ENTRY_COLUMN, entry.text);
  }
  console.Print(OPTION_ROW, OPTION_PROMPT_COLUMN, "Option");
  console.Print(PAPER_ROW, PAPER_COLUMN,
                "All Pick Sheets are printed on Letter size Paper (8 1/2 x 11).");
  if (context.Parameter(parameter::printerType) == PRINTER_OTHER) DrawLinesPerPageReminder(console);
  PrintExitLegend(console);
  DrawPickSheetCheckMark(context);
}

void DrawPickSheetCheckMark(TvdContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  for (int layout = FIRST_LAYOUT; layout <= LAST_LAYOUT; ++layout) {
    console.PrintCharacter(RowOfOption(layout), CHECK_MARK_COLUMN, ' ');
  }
  const std::int32_t layout = context.Parameter(parameter::pickSheetLayout);
  if (IsLayout(layout)) console.PrintCharacter(RowOfOption(layout), CHECK_MARK_COLUMN, CHECK_MARK);
}

void RunPickSheetMenu(TvdContext& context, const PlayerOperations& operations) {
  DrawPickSheetMenu(context);
  for (;;) {
    try {
      ReadAndRunOneChoice(context, operations);
    } catch (const ReturnToMenu&) {
      // An abandoned printout, or a TVR that could not be started, comes back to the whole menu.
    }
    DrawPickSheetMenu(context);
  }
}

}  // namespace talvora

// TVR's main menu and its table from the number typed to the operation.
#include "main/tvr_main_menu.h"

#include <array>
#include <string>

#include "console/screen_helpers.h"
#include "main/pool_file_operations.h"
#include "main/pool_selection.h"
#include "main/restore_prior_week.h"

namespace talvora {
namespace {

// The exit line has a row of its own because "X" is not one of ENTRY_TEXTS; DrawMainMenu prints it
// separately.
constexpr int EXIT_ROW = 20;
constexpr int OPTION_ROW = 22;
constexpr int OPTION_COLUMN = 15;
constexpr int CHOICE_COLUMN = 22;
constexpr int VERSION_COLUMN = 69;

// The frame covers rows 17 to 19 and columns 60 to 72. "DEMO MODE" is nine characters from column
// 62, so it ends at 70 on row 18 with one column free on either side.
constexpr int DEMO_FRAME_TOP = 17;
constexpr int DEMO_FRAME_LEFT = 60;
constexpr int DEMO_FRAME_BOTTOM = 19;
constexpr int DEMO_FRAME_RIGHT = 72;
constexpr int DEMO_TEXT_COLUMN = 62;

constexpr char EXIT_CHOICE[] = "X";

constexpr std::array<const char*, 8> ENTRY_TEXTS = {
    " 1 - Enter Player Picks",           " 2 - Enter and Process Results",
    " 3 - Print Pool Results",           " 4 - Maintain Player Records and Lists",
    " 5 - Print Player Pick Sheets",     " 6 - Restore Pool to Prior Week ",
    " 7 - Setup Menu (Print Documents)", " 8 - Select Pool ",
};

// Both modes run TVD, and the value alone tells them apart: entry 4 sends 1 and entry 5 sends 2.
enum class PlayerProgramMode : std::int16_t { RECORDS_AND_LISTS = 1, PICK_SHEETS = 2 };

void EnterPlayerPicks(TvrContext& context) { context.StartSuiteProgram("TVA"); }

void EnterAndProcessResults(TvrContext& context) { context.StartSuiteProgram("TVB"); }

void PrintPoolResults(TvrContext& context) { context.StartSuiteProgram("TVC"); }

// As the program name is the same for both modes, the mode has to be in the hand-off before TVD is
// started.
void StartPlayerProgram(TvrContext& context, PlayerProgramMode mode) {
  context.handOff().playerProgramMode = static_cast<std::int16_t>(mode);
  context.StartSuiteProgram("TVD");
}

void MaintainPlayerRecordsAndLists(TvrContext& context) {
  StartPlayerProgram(context, PlayerProgramMode::RECORDS_AND_LISTS);
}

void PrintPlayerPickSheets(TvrContext& context) {
  StartPlayerProgram(context, PlayerProgramMode::PICK_SHEETS);
}

// Entry 7 has no operation, just the menu it leads to, so code that runs entries from this table
// has to allow for a null operation. "X" is absent because entries are found by number; MainMenu
// handles it first.
constexpr MenuEntry MAIN_MENU_ENTRIES[] = {
    {1, DemoModeRule::VALID_IN_DEMO_MODE, EnterPlayerPicks, MenuChoice::MAIN_MENU},
    {2, DemoModeRule::VALID_IN_DEMO_MODE, EnterAndProcessResults, MenuChoice::MAIN_MENU},
    {3, DemoModeRule::VALID_IN_DEMO_MODE, PrintPoolResults, MenuChoice::MAIN_MENU},
    {4, DemoModeRule::VALID_IN_DEMO_MODE, MaintainPlayerRecordsAndLists, MenuChoice::MAIN_MENU},
    {5, DemoModeRule::VALID_IN_DEMO_MODE, PrintPlayerPickSheets, MenuChoice::MAIN_MENU},
    {6, DemoModeRule::NOT_VALID_IN_DEMO_MODE, RestorePriorWeek, MenuChoice::MAIN_MENU},
    {7, DemoModeRule::VALID_IN_DEMO_MODE, nullptr, MenuChoice::SETUP_MENU},
    {8, DemoModeRule::NOT_VALID_IN_DEMO_MODE, SelectPool, MenuChoice::MAIN_MENU},
};

void DrawMainMenu(TvrContext& context) {
  DrawMenuScreen(context, "MAIN MENU", ENTRY_TEXTS);
  Console& console = context.console;
  console.Print(EXIT_ROW, MENU_ENTRY_COLUMN, " X - Save POOL DATA & Exit to DOS");
  if (context.handOff().demoMode) {
    DrawDoubleFrame(console, DEMO_FRAME_TOP, DEMO_FRAME_LEFT, DEMO_FRAME_BOTTOM, DEMO_FRAME_RIGHT);
    console.Print(DEMO_FRAME_TOP + 1, DEMO_TEXT_COLUMN, "DEMO MODE");
  }
  console.Print(OPTION_ROW, OPTION_COLUMN, "Option ");
  console.Print(BOTTOM_LINE_ROW, VERSION_COLUMN, "VER 1.3 ");
}

}  // namespace

std::span<const MenuEntry> MainMenuEntries() { return MAIN_MENU_ENTRIES; }

MenuChoice MainMenu(TvrContext& context) {
  DrawMainMenu(context);
  // The field takes letters as well as digits because of "X", unlike the setup menu's field, which
  // is FIELD_DIGITS.
  const MenuField field{OPTION_ROW, CHOICE_COLUMN, FieldKind::FIELD_UPPER, MenuEscape::IGNORED};
  std::string choice;
  for (;;) {
    // The exit key is not looked at: Esc is ignored in this field, as there is no menu above this
    // one to go back to.
    ReadMenuChoice(context, field, choice);
    // This call does not return, so "X" does not reach the number lookup below.
    if (choice == EXIT_CHOICE) SaveAndExitToDos(context);
    const MenuEntry* entry = FindMenuEntry(MainMenuEntries(), NumberOfChoice(choice));
    if (entry == nullptr) continue;
    if (const std::optional<MenuChoice> next = RunMenuEntry(context, *entry, MenuChoice::MAIN_MENU))
      return *next;
  }
}

// The pool is saved first; if that throws, neither the colours nor the end of the program is
// reached. EndProgram then passes through RunMenus, whose handler takes ReturnToMenu.
void SaveAndExitToDos(TvrContext& context) {
  // The demonstration pools ship with the suite and are never written.
  if (!context.handOff().demoMode) SavePoolDataBase(context, context.handOff().currentPoolFile);
  // The colours are set before the screen is cleared, so that the cleared screen has them. The
  // foreground can exceed 15: a starting attribute of 0x87 was kept as background 0 and foreground
  // 7 + 16 = 23, which stands for blinking.
  context.console.SetColours(context.data.savedForeground, context.data.savedBackground);
  context.console.Clear();
  throw EndProgram{};
}

}  // namespace talvora

// The setup menu and its table from the number typed to the operation.
#include "main/setup_menu.h"

#include <array>
#include <string>

#include "console/screen_helpers.h"
#include "main/clear_and_reset.h"
#include "main/document_printing.h"
#include "main/schedule_loading.h"

namespace talvora {
namespace {

// The prompt "Option " is seven characters printed from column 15, so it fills columns 15 to 21
// and the field starts at CHOICE_COLUMN, 22. A longer prompt needs the field moved with it.
constexpr int OPTION_ROW = 20;
constexpr int OPTION_COLUMN = 15;
constexpr int CHOICE_COLUMN = 22;

// The numbers here are plain text. What a number does is decided by SETUP_MENU_ENTRIES, so an
// entry added or moved must be changed in both tables.
constexpr std::array<const char*, 8> ENTRY_TEXTS = {
    " 1 - Pool Setup",
    " 2 - Maintain Schedule & Teams",
    " 3 - Clear & Reset Pool Data",
    " 4 - Load Schedule from Distribution Install Disk",
    " 5 - Print Your Comments to the Author Form",
    " 6 - Print Football Pool Schedule Order Form",
    " 7 - Print TALVORA Manual",
    " 8 - Print Sample Football Pool Signup Forms",
};

// The values are stored as they stand in the hand-off, and they run opposite to the menu: entry 1
// sends 2 and entry 2 sends 1.
enum class SetupProgramMode : std::int16_t { SCHEDULE_AND_TEAMS = 1, POOL_SETUP = 2 };

// The mode goes into the hand-off before TVE is started, because both entries start the same
// program and differ in this value alone.
void StartSetupProgram(TvrContext& context, SetupProgramMode mode) {
  context.handOff().setupProgramMode = static_cast<std::int16_t>(mode);
  context.StartSuiteProgram("TVE");
}

void PoolSetup(TvrContext& context) { StartSetupProgram(context, SetupProgramMode::POOL_SETUP); }

void MaintainScheduleAndTeams(TvrContext& context) {
  StartSetupProgram(context, SetupProgramMode::SCHEDULE_AND_TEAMS);
}

// The documents are printed by PrintDocument(context, name) with the names "COMMENT.DOC",
// "SCHEDULE.DOC", "MANUAL.DOC" and "SIGNUP.DOC", each after its print setup screen.
constexpr MenuEntry SETUP_MENU_ENTRIES[] = {
    {1, DemoModeRule::VALID_IN_DEMO_MODE, PoolSetup, MenuChoice::SETUP_MENU},
    {2, DemoModeRule::VALID_IN_DEMO_MODE, MaintainScheduleAndTeams, MenuChoice::SETUP_MENU},
    {3, DemoModeRule::VALID_IN_DEMO_MODE, ClearAndResetPool, MenuChoice::SETUP_MENU},
    {4, DemoModeRule::NOT_VALID_IN_DEMO_MODE, LoadScheduleFromDisk, MenuChoice::SETUP_MENU},
    {5, DemoModeRule::VALID_IN_DEMO_MODE, PrintCommentsForm, MenuChoice::SETUP_MENU},
    {6, DemoModeRule::VALID_IN_DEMO_MODE, PrintScheduleOrderForm, MenuChoice::SETUP_MENU},
    {7, DemoModeRule::VALID_IN_DEMO_MODE, PrintManual, MenuChoice::SETUP_MENU},
    {8, DemoModeRule::VALID_IN_DEMO_MODE, PrintSignupForms, MenuChoice::SETUP_MENU},
};

void DrawSetupMenu(TvrContext& context) {
  DrawMenuScreen(context, "SETUP MENU", ENTRY_TEXTS);
  Console& console = context.console;
  console.Print(OPTION_ROW, OPTION_COLUMN, "Option ");
  PrintExitLegend(console);
}

}  // namespace

std::span<const MenuEntry> SetupMenuEntries() { return SETUP_MENU_ENTRIES; }

// A number without an entry goes back to the field without redrawing the menu. A ReturnToMenu
// thrown by an operation passes through this loop and is caught in RunMenus, which takes the next
// menu from it.
MenuChoice SetupMenu(TvrContext& context) {
  DrawSetupMenu(context);
  const MenuField field{OPTION_ROW, CHOICE_COLUMN, FieldKind::FIELD_DIGITS,
                        MenuEscape::LEAVES_MENU};
  std::string choice;
  for (;;) {
    // Esc is tested before the choice is looked up, so a number already typed has no effect when
    // the operator leaves.
    if (ReadMenuChoice(context, field, choice) == ExitKey::KEY_ESC) return MenuChoice::MAIN_MENU;
    const MenuEntry* entry = FindMenuEntry(SetupMenuEntries(), NumberOfChoice(choice));
    if (entry == nullptr) continue;
    // An empty result means that no menu follows, and the loop reads another choice from the
    // screen as it is.
    if (const std::optional<MenuChoice> next =
            RunMenuEntry(context, *entry, MenuChoice::SETUP_MENU))
      return *next;
  }
}

}  // namespace talvora

// The records and lists menu: the player records, the player list, the labels and F7.
#include "players/records_and_lists_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "console/print_options.h"
#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "players/player_program.h"
#include "players/tvd_context.h"
#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr int TITLE_COLUMN = 24;
constexpr int ENTRY_COLUMN = 21;
constexpr int OPTION_ROW = 12;
constexpr int OPTION_PROMPT_COLUMN = 14;
constexpr int KEY_LINE_PRINT_OPTIONS_COLUMN = 2;
constexpr std::int32_t LEGAL_PAPER = 2;

// What the menu does once the operation of a choice is done.
enum class AfterChoice {
  // The player records take the whole screen.
  DRAW_MENU_AGAIN,
  // The list and the labels ask their questions below the menu and leave it standing.
  ASK_OPTION_AGAIN,
};

struct MenuEntry {
  int option;
  int row;
  std::string_view text;
  PlayerOperation PlayerOperations::*operation;
  AfterChoice after;
};

constexpr std::array MENU_ENTRIES{
    MenuEntry{1, 4, " 1 - Maintain Player Records", &PlayerOperations::maintainPlayerRecords,
              AfterChoice::DRAW_MENU_AGAIN},
    MenuEntry{2, 6, " 2 - Print Player List", &PlayerOperations::printPlayerList,
              AfterChoice::ASK_OPTION_AGAIN},
    MenuEntry{3, 8, " 3 - Print Player Labels", &PlayerOperations::printPlayerLabels,
              AfterChoice::ASK_OPTION_AGAIN},
    MenuEntry{4, 10, " 4 - Print Balance List", &PlayerOperations::printBalanceList,
              AfterChoice::ASK_OPTION_AGAIN},
};

const MenuEntry* EntryOfOption(int option) {
  for (const MenuEntry& entry : MENU_ENTRIES) {
    if (entry.option == option) return &entry;
  }
  return nullptr;
}

// The LaserJet is the one printer with a choice of paper, so only its legend names the paper.
std::string PrintOptionsLegend(TvdContext& context) {
  std::string legend = "F7=Set Print Options";
  if (context.Parameter(parameter::printerType) == PRINTER_LASERJET) {
    legend += PlayerPrintOptions(context).paperSize == LEGAL_PAPER ? "(LEGAL)" : "(LETTER)";
  }
  return legend;
}

void DrawKeyLine(TvdContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, KEY_LINE_PRINT_OPTIONS_COLUMN, PrintOptionsLegend(context));
  PrintExitLegend(console);
}

void SetPrintOptionsOfMenu(TvdContext& context) {
  context.reports.linesPerPage = SetPrintOptions(
      context.console, context.editor, PlayerPrintOptions(context),
      context.Parameter(parameter::printerType), PrintOptionsProgram::PLAYER_PROGRAM);
}

// Reads the option until a choice is made and runs it; says what the menu does next.
AfterChoice ReadAndRunOneChoice(TvdContext& context, const PlayerOperations& operations) {
  for (;;) {
    const MenuOption option =
        ReadMenuOption(context, OPTION_ROW, {ExitKey::KEY_F7, ExitKey::KEY_ESC});
    if (option.exitKey == ExitKey::KEY_ESC) context.StartSuiteProgram("TVR");
    if (option.exitKey == ExitKey::KEY_F7) {
      SetPrintOptionsOfMenu(context);
      return AfterChoice::DRAW_MENU_AGAIN;
    }
    const MenuEntry* entry = EntryOfOption(option.number);
    if (entry == nullptr) continue;
    const PlayerOperation& operation = operations.*(entry->operation);
    // A choice whose operation is not there yet only shows the menu again.
    if (!operation) return AfterChoice::DRAW_MENU_AGAIN;
    context.reports.printCancelled = false;
    operation(context);
    return entry->after;
  }
}

}  // namespace

void DrawRecordsAndListsMenu(TvdContext& context) {
  Console& console = context.console;
  StartMenuScreen(context, "MAINTAIN PLAYER RECORDS & LISTS", TITLE_COLUMN);
  for (const MenuEntry& entry : MENU_ENTRIES) console.Print(entry.row, ENTRY_COLUMN, entry.text);
  console.Print(OPTION_ROW, OPTION_PROMPT_COLUMN, "Option");
  DrawKeyLine(context);
}

void RunRecordsAndListsMenu(TvdContext& context, const PlayerOperations& operations) {
  DrawRecordsAndListsMenu(context);
  for (;;) {
    try {
      if (ReadAndRunOneChoice(context, operations) == AfterChoice::DRAW_MENU_AGAIN) {
        DrawRecordsAndListsMenu(context);
      }
    } catch (const ReturnToMenu&) {
      // An abandoned printout, or a TVR that could not be started, comes back to the whole menu.
      DrawRecordsAndListsMenu(context);
    }
  }
}

}  // namespace talvora

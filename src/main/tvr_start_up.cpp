// TVR's start-up: command line, first start, first pool and the menus that follow.
#include "main/tvr_start_up.h"

#include <algorithm>

#include "main/pool_file_operations.h"
#include "main/pool_selection.h"
#include "main/setup_menu.h"
#include "main/title_screen.h"
#include "main/tvr_main_menu.h"
#include "platform/paths.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Brings the program from its command line to its menus. RunTvr first records any demonstration
// request in the hand-off state, then does the first-start work only when that state is not yet
// initialised, and ends in a menu loop that has no return of its own. The steps share the
// TvrContext: paths, pool data and saved colours are left there for later steps and menus.
constexpr int SAVED_COLOUR_ROW = 1;
constexpr int SAVED_COLOUR_COLUMN = 80;
constexpr std::uint8_t BLINK_BIT = 0x80;
constexpr int BLINKING_FOREGROUND = 16;

void TakeStartingDirectories(TvrContext& context, const StartingDirectories& directories) {
  HandOffState& handOff = context.handOff();
  // A current directory that has gone is reported as a path that is not found, which ends.
  context.errors.Run([&] {
    handOff.programPath = directories.programPath();
    handOff.dataPath = directories.dataPath();
  });
}

// The colours the screen had when the suite was started, put back at the end.
void KeepStartingColours(TvrContext& context) {
  context.console.Clear();
  const std::uint8_t attribute = context.console.AttributeAt(SAVED_COLOUR_ROW, SAVED_COLOUR_COLUMN);
  context.data.savedBackground = (attribute >> 4) & 0x07;
  context.data.savedForeground =
      (attribute & 0x0F) + ((attribute & BLINK_BIT) != 0 ? BLINKING_FOREGROUND : 0);
}

std::string DemonstrationPoolFile(std::int16_t demoNumber) {
  // Every number but 2, including 0, selects the first set.
  return demoNumber == 2 ? "DEMO2A.DAT" : "DEMO1A.DAT";
}

void LoadDemonstrationPool(TvrContext& context) {
  const std::string fileName = DemonstrationPoolFile(context.handOff().demoNumber);
  context.UseColours(7, 0);
  TitleScreen(context.console);
  LoadPoolDataBase(context, fileName, LoadSections::WHOLE_FILE, ColourChoice::TAKE_POOL_COLOURS);
}

void FirstStart(TvrContext& context, const StartingDirectories& directories) {
  TakeStartingDirectories(context, directories);
  // A save killed half way left its temporary file, its pool file whole, the old or the new; a
  // week killed while its files went in is completed or undone here, before any file is read, so
  // that the pool and its results file show the same week.
  context.files.FinishInterruptedSaves(context.handOff().dataPath);
  KeepStartingColours(context);
  context.data.pool = PoolDataBase{};
  context.data.weekResults = WeekResults{};
  if (context.handOff().demoMode) {
    LoadDemonstrationPool(context);
  } else {
    SelectFirstPool(context);
  }
  context.handOff().initialised = true;
  // A printer chosen for the first pool is stored at once, as the setup screen stores it later.
  if (context.printerChosenAtLoad) StorePool(context);
  context.printerChosenAtLoad = false;
}

}  // namespace

void ReadCommandLine(HandOffState& handOff, const CommandLine& commandLine) {
  std::string joined;
  for (const std::string& argument : commandLine) joined += UpperCaseLetters(argument) + " ";
  if (joined.find("DEMO1") != std::string::npos) {
    handOff.demoMode = true;
    handOff.demoNumber = 1;
  }
  if (joined.find("DEMO2") != std::string::npos) {
    handOff.demoMode = true;
    handOff.demoNumber = 2;
  }
}

StartingDirectories DirectoriesOfThisMachine() {
  return StartingDirectories{ProgramPath, DataPath};
}

void SelectFirstPool(TvrContext& context) { SelectPool(context); }

void RunTvr(TvrContext& context, const CommandLine& commandLine,
            const StartingDirectories& directories) {
  ReadCommandLine(context.handOff(), commandLine);
  if (!context.handOff().initialised) FirstStart(context, directories);
  RunMenus(context);
}

void RunMenus(TvrContext& context) {
  MenuChoice menu =
      context.handOff().returnMenu == 2 ? MenuChoice::SETUP_MENU : MenuChoice::MAIN_MENU;
  for (;;) {
    try {
      menu = menu == MenuChoice::SETUP_MENU ? SetupMenu(context) : MainMenu(context);
    } catch (const ReturnToMenu& back) {
      menu = back.menu;
    }
  }
}

}  // namespace talvora

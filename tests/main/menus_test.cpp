// The main and setup menus: the entries that start the other programs, the exit with and without
// saving, the choices that ask again, the demonstration warning and the way back from the setup
// menu.
#include <gtest/gtest.h>

#include "console/screen_helpers.h"
#include "main/setup_menu.h"
#include "main/tvr_main_menu.h"
#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

TEST(MainMenu, ShowsEveryEntryAtItsRow) {
  HeadlessTvr tvr(ReturningToTvr(1));
  // Without keys the run stops at the menu's first wait, which leaves the drawn screen in place
  // for the checks.
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const char* entries[] = {
      " 1 - Enter Player Picks",           " 2 - Enter and Process Results",
      " 3 - Print Pool Results",           " 4 - Maintain Player Records and Lists",
      " 5 - Print Player Pick Sheets",     " 6 - Restore Pool to Prior Week ",
      " 7 - Setup Menu (Print Documents)", " 8 - Select Pool ",
      " X - Save POOL DATA & Exit to DOS"};
  // Entries stand on every second row, so the nine of this menu take rows 4 to 20.
  int row = 4;
  for (const std::string entry : entries) {
    EXPECT_EQ(tvr.TextAt(row, 21, entry.size()), entry);
    row += 2;
  }
}

TEST(SetupMenu, ShowsEveryEntryWithItsOptionFieldAndEscapeLegend) {
  // With 2 the program opens on the setup menu directly; no key is needed to pass through the main
  // menu.
  HeadlessTvr tvr(ReturningToTvr(2));
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.Row(1).substr(0, 8), " POOL 1 ");
  EXPECT_EQ(tvr.TextAt(1, 72, 7), "WEEK 5 ");
  const char* entries[] = {" 1 - Pool Setup",
                           " 2 - Maintain Schedule & Teams",
                           " 3 - Clear & Reset Pool Data",
                           " 4 - Load Schedule from Distribution Install Disk",
                           " 5 - Print Your Comments to the Author Form",
                           " 6 - Print Football Pool Schedule Order Form",
                           " 7 - Print TALVORA Manual",
                           " 8 - Print Sample Football Pool Signup Forms"};
  int row = 4;
  for (const std::string entry : entries) {
    EXPECT_EQ(tvr.TextAt(row, 21, entry.size()), entry);
    row += 2;
  }
  EXPECT_EQ(tvr.TextAt(20, 15, 7), "Option ");
  EXPECT_EQ(tvr.TextAt(25, 71, 8), "ESC=EXIT");
  // "Option " fills columns 15 to 21 of row 20, so the cursor waits in column 22, right behind it.
  EXPECT_EQ(tvr.console.cursor().row, 20);
  EXPECT_EQ(tvr.console.cursor().column, 22);
}

// One path through the menus and the hand-off it must produce. The mode fields tell apart entries
// that start the same program: TVD gets playerProgramMode 1 or 2, TVE gets setupProgramMode 1 or
// 2.
struct ProgramEntry {
  std::string name;
  KeyScript keys;
  std::string program;
  std::int16_t returnMenu;
  std::int16_t playerProgramMode;
  std::int16_t setupProgramMode;
};

class ProgramEntries : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(ProgramEntries, StartTheirProgramWithTheDataAsTheyStandAndNothingWritten) {
  const ProgramEntry& entry = GetParam();
  // Each key sequence begins with a main menu choice, so 0 must open the main menu just as 1 does.
  SharedData before = ReturningToTvr(0);
  HeadlessTvr tvr(before);
  const RunStop stop = tvr.Run(entry.keys);
  ASSERT_EQ(stop.kind, RunStop::Kind::PROGRAM_STARTED) << NameOf(stop.kind);
  EXPECT_EQ(stop.started.name, entry.program);
  EXPECT_EQ(stop.started.programPath, PROGRAM_PATH);
  EXPECT_EQ(tvr.context.errors.workFileName, entry.program);
  EXPECT_TRUE(tvr.files.files.empty());

  // Starting from the full earlier state and changing just three fields makes the comparison below
  // fail if a menu alters anything else that is handed over.
  SharedData expected = before;
  expected.handOff.returnMenu = entry.returnMenu;
  expected.handOff.playerProgramMode = entry.playerProgramMode;
  expected.handOff.setupProgramMode = entry.setupProgramMode;
  EXPECT_EQ(HandedOver(stop), expected);
}

// A program started from the setup menu gets returnMenu 2, one from the main menu 1. In the last
// case "7" opens the setup menu, ESC goes back and "4" starts TVD, so returnMenu must be 1 again
// and not keep a 2 from the visit.
INSTANTIATE_TEST_SUITE_P(
    Menus, ProgramEntries,
    ::testing::Values(
        ProgramEntry{"PlayerPicks", Typed("1"), "TVA", 1, 0, 0},
        ProgramEntry{"Results", Typed("2"), "TVB", 1, 0, 0},
        ProgramEntry{"PoolResults", Typed("3"), "TVC", 1, 0, 0},
        ProgramEntry{"PlayerRecordsAndLists", Typed("4"), "TVD", 1, 1, 0},
        ProgramEntry{"PickSheets", Typed("5"), "TVD", 1, 2, 0},
        ProgramEntry{"PoolSetup", Typed("7") + Typed("1"), "TVE", 2, 0, 2},
        ProgramEntry{"ScheduleAndTeams", Typed("7") + Typed("2"), "TVE", 2, 0, 1},
        ProgramEntry{"AfterChoicesThatAskAgain", Typed("9") + Typed("0") + Typed("A") + Typed("3"),
                     "TVC", 1, 0, 0},
        ProgramEntry{"SetupAfterChoicesThatAskAgain",
                     Typed("7") + Typed("9") + Typed("0") + Typed("2"), "TVE", 2, 0, 1},
        ProgramEntry{"SetupThenBackToTheMainMenu", Typed("7") + ESC + Typed("4"), "TVD", 1, 1, 0}),
    CaseName<ProgramEntry>);

TEST(MainMenu, AChoiceOutsideTheMenuAsksAgainWithoutRedrawing) {
  for (const char* choice : {"9", "0", "A", " "}) {
    HeadlessTvr tvr(ReturningToTvr(1));
    ASSERT_EQ(tvr.Run(Typed(choice)).kind, RunStop::Kind::WAITING_FOR_A_KEY);
    // A redrawn menu would show an empty field.
    EXPECT_EQ(tvr.TextAt(22, 22, 1), choice) << choice;
    EXPECT_EQ(tvr.console.cursor().row, 22);
    EXPECT_EQ(tvr.console.cursor().column, 22);
    // A refused choice must leave no trace in the shared data, since a program started later would
    // receive it.
    EXPECT_EQ(tvr.data(), ReturningToTvr(1));
  }
}

TEST(MainMenu, XInLowerCaseSavesThePoolAndEnds) {
  SharedData before = ReturningToTvr(1);
  // These differ from the colours the menu is drawn in, so the attribute check at the end can tell
  // which pair cleared the screen.
  before.savedForeground = 2;
  before.savedBackground = 0;
  HeadlessTvr tvr(before);
  const RunStop stop = tvr.Run(Typed("x"));
  ASSERT_EQ(stop.kind, RunStop::Kind::ENDED) << NameOf(stop.kind);
  EXPECT_EQ(stop.ending.exitStatus, 0);
  const std::optional<std::string> saved = tvr.FileBytes("WKCU01.DAT");
  ASSERT_TRUE(saved);
  EXPECT_EQ(PoolLoadedFrom(*saved), SmallPool());
  // Exactly one file may exist afterwards; a work file left behind by the save would be counted
  // here.
  EXPECT_EQ(tvr.files.files.size(), 1u);
  // The screen is cleared in the colours the suite was started with.
  EXPECT_EQ(tvr.Row(25), std::string(80, ' '));
  EXPECT_EQ(tvr.console.AttributeAt(25, 1), MakeAttribute(2, 0));
}

TEST(MainMenu, XInDemonstrationModeWritesNothing) {
  SharedData before = ReturningToTvr(1);
  before.handOff.demoMode = true;
  before.handOff.demoNumber = 1;
  HeadlessTvr tvr(before);
  // A pool file is put on the disk first so that comparing the whole file map finds an overwritten
  // file as well as a new one.
  tvr.AddPool("DEMO1A.DAT", SmallPool(3));
  const auto filesBefore = tvr.files.files;
  const RunStop stop = tvr.Run(Typed("X"));
  ASSERT_EQ(stop.kind, RunStop::Kind::ENDED) << NameOf(stop.kind);
  EXPECT_EQ(tvr.files.files, filesBefore);
  // While the menu is up, row 12 holds its fifth entry (4 + 2 * 4), so a blank row shows that the
  // screen was cleared.
  EXPECT_EQ(tvr.Row(12), std::string(80, ' '));
}

// The legend is what row 25 must show again once the warning is dismissed; its text and column
// depend on the menu that gave the warning.
struct DemonstrationCase {
  std::string name;
  KeyScript keys;
  int legendColumn;
  std::string legend;
};

class NotValidInDemonstrationMode : public ::testing::TestWithParam<DemonstrationCase> {};

TEST_P(NotValidInDemonstrationMode, ShowsTheWarningAndChangesNothing) {
  const DemonstrationCase& entry = GetParam();
  SharedData before = ReturningToTvr(1);
  before.handOff.demoMode = true;
  before.handOff.demoNumber = 1;
  // Two runs are needed because a run stops at the first wait it has no key for. This one stops
  // with the warning on the screen; the second has one more key, which dismisses it.
  HeadlessTvr warned(before);
  ASSERT_EQ(warned.Run(entry.keys).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const std::string warning = "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY";
  EXPECT_EQ(warned.TextAt(25, 14, warning.size()), warning);
  // Checking both ends of the row shows that the highlight covers its full width, not just the
  // text.
  EXPECT_EQ(warned.console.AttributeAt(25, 1), warned.console.HighlightAttribute());
  EXPECT_EQ(warned.console.AttributeAt(25, 80), warned.console.HighlightAttribute());
  EXPECT_EQ(warned.terminal.bellCount(), 1);

  HeadlessTvr afterwards(before);
  ASSERT_EQ(afterwards.Run(entry.keys + Typed(" ")).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(afterwards.TextAt(25, entry.legendColumn, entry.legend.size()), entry.legend);
  EXPECT_EQ(afterwards.console.AttributeAt(25, 1), afterwards.console.NormalAttribute());
  EXPECT_TRUE(afterwards.files.files.empty());
  EXPECT_EQ(afterwards.data().pool, before.pool);
  EXPECT_EQ(afterwards.data().weekResults, before.weekResults);
  EXPECT_EQ(afterwards.data().printer, before.printer);
  // The current pool is still the one from the start, so choice 8 has not moved to another.
  EXPECT_EQ(afterwards.data().handOff.currentPoolFile, "WKCU01.DAT");
  // The menu asks again at its option field.
  EXPECT_TRUE(afterwards.console.cursor().visible);
}

// Loading the schedule is reached through "7", so its warning appears over the setup menu and
// ESC=EXIT must come back instead of the version.
INSTANTIATE_TEST_SUITE_P(
    Menus, NotValidInDemonstrationMode,
    ::testing::Values(DemonstrationCase{"RestorePriorWeek", Typed("6"), 69, "VER 1.3 "},
                      DemonstrationCase{"SelectPool", Typed("8"), 69, "VER 1.3 "},
                      DemonstrationCase{"LoadSchedule", Typed("7") + Typed("4"), 71, "ESC=EXIT"}),
    CaseName<DemonstrationCase>);

}  // namespace
}  // namespace talvora

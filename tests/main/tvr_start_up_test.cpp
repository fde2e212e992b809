// TVR's start-up: the command line, the first start in and out of demonstration mode, and the
// return from another program of the suite, which reads no file.
#include "main/tvr_start_up.h"

#include <gtest/gtest.h>

#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

struct CommandLineCase {
  std::string name;
  CommandLine commandLine;
  bool demoMode;
  std::int16_t demoNumber;
};

class CommandLines : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, FindTheDemonstrationSetInAnyCase) {
  HandOffState handOff;
  ReadCommandLine(handOff, GetParam().commandLine);
  EXPECT_EQ(handOff.demoMode, GetParam().demoMode);
  EXPECT_EQ(handOff.demoNumber, GetParam().demoNumber);
}

// DEMO1 and DEMO2 are looked for inside the text in any case, and DEMO2 wins whichever comes
// first. DEMO and 3 as separate words match neither, so the mode stays off with number 0.
INSTANTIATE_TEST_SUITE_P(
    TvrStartUp, CommandLines,
    ::testing::Values(CommandLineCase{"Empty", {}, false, 0},
                      CommandLineCase{"Demo1", {"DEMO1"}, true, 1},
                      CommandLineCase{"Demo2LowerCase", {"demo2"}, true, 2},
                      CommandLineCase{"BothInLowerCaseTwoWins", {"demo2", "demo1"}, true, 2},
                      CommandLineCase{"OneAfterTwoStillTwo", {"Demo2", "DEMO1"}, true, 2},
                      CommandLineCase{"InsideOtherText", {"x-demo1-y"}, true, 1},
                      CommandLineCase{"OtherWords", {"DEMO", "3", "POOL"}, false, 0}),
    CaseName<CommandLineCase>);

// ReadCommandLine may switch the mode on but not off, so a line without either word leaves number
// 2 in place.
TEST(TvrStartUp, TheCommandLineNeverClearsDemonstrationMode) {
  HandOffState handOff;
  handOff.demoMode = true;
  handOff.demoNumber = 2;
  ReadCommandLine(handOff, {"pool"});
  EXPECT_TRUE(handOff.demoMode);
  EXPECT_EQ(handOff.demoNumber, 2);
}

TEST(TvrStartUp, ADemonstrationStartShowsTheTitleThenThePrinterSetupThenTheMenuWithItsFrame) {
  // Two runs, since a run that stops for want of a key is over: this one stops at the printer
  // setup, the second has F10 to get past it and reach the menu.
  HeadlessTvr tvr;
  tvr.AddPool("DEMO2A.DAT", SmallPool(4));
  ASSERT_EQ(tvr.Run(NO_KEYS, {"demo2"}).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.clock.paused, std::chrono::milliseconds(500)) << "the title screen came first";
  EXPECT_EQ(tvr.TextAt(21, 15, 50), "Printer setup is always required when in DEMO Mode");
  // initialised is set after the printer setup, so a run that stops there is not yet marked as
  // started.
  EXPECT_FALSE(tvr.data().handOff.initialised);

  HeadlessTvr started;
  started.AddPool("DEMO2A.DAT", SmallPool(4));
  ASSERT_EQ(started.Run(F10, {"demo2"}).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const HandOffState& handOff = started.data().handOff;
  EXPECT_TRUE(handOff.initialised);
  EXPECT_TRUE(handOff.demoMode);
  EXPECT_EQ(handOff.demoNumber, 2);
  EXPECT_EQ(handOff.programPath, PROGRAM_PATH);
  EXPECT_EQ(handOff.dataPath, DATA_PATH);
  EXPECT_EQ(started.data().pool, SmallPool(4));
  EXPECT_EQ(started.TextAt(2, 34, 9), "MAIN MENU");
  // The 4 is the pool number inside the file; the 2 of the command line chose the file DEMO2A.DAT.
  EXPECT_EQ(started.Row(1).substr(0, 8), " POOL 4 ");
  EXPECT_EQ(started.TextAt(18, 62, 9), "DEMO MODE");
  // The top left and bottom right corners of a double-line frame over rows 17 to 19 and columns 60
  // to 72, around the text in columns 62 to 70.
  EXPECT_EQ(started.console.CharacterAt(17, 60), 201);
  EXPECT_EQ(started.console.CharacterAt(19, 72), 188);
  EXPECT_EQ(started.console.NormalAttribute(), MakeAttribute(14, 1))
      << "the demonstration pool's colours";
}

TEST(TvrStartUp, AMissingDemonstrationFileEndsTheProgram) {
  HeadlessTvr tvr;
  ASSERT_EQ(tvr.Run(NO_KEYS, {"DEMO1"}).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.TextAt(9, 14, 54), "POOL DATA BASE FILE DEMO1A.DAT IS NOT PRESENT IN PATH ");
  EXPECT_EQ(tvr.TextAt(12, 27, 20), "PRESS ANY KEY TO END");
  // Run enters RunTvr again from the start on the same object; this time the space answers the
  // message and the program ends. The empty file map afterwards shows that nothing was written.
  EXPECT_EQ(tvr.Run(Typed(" "), {"DEMO1"}).kind, RunStop::Kind::ENDED);
  EXPECT_TRUE(tvr.files.files.empty());
}

TEST(TvrStartUp, AFirstStartLoadsPoolOneAndShowsItsPoolAndWeek) {
  HeadlessTvr tvr;
  tvr.AddPool("WKCU01.DAT", SmallPool());
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const HandOffState& handOff = tvr.data().handOff;
  EXPECT_TRUE(handOff.initialised);
  EXPECT_FALSE(handOff.demoMode);
  // Only WKCU01.DAT exists here, yet all three names are set, each with the pool's number 01.
  EXPECT_EQ(handOff.currentPoolFile, "WKCU01.DAT");
  EXPECT_EQ(handOff.priorWeekFile, "WKPR01.DAT");
  EXPECT_EQ(handOff.resultsFile, "WKRS01.DAT");
  EXPECT_EQ(tvr.data().pool, SmallPool());
  EXPECT_EQ(tvr.clock.paused, std::chrono::milliseconds(500));
  EXPECT_EQ(tvr.Row(1).substr(0, 8), " POOL 1 ");
  EXPECT_EQ(tvr.TextAt(1, 29, 7), "TALVORA");
  EXPECT_EQ(tvr.TextAt(1, 72, 7), "WEEK 5 ");
  EXPECT_EQ(tvr.TextAt(18, 62, 9), "         ") << "no demonstration frame";
  EXPECT_EQ(tvr.TextAt(22, 15, 7), "Option ");
  EXPECT_EQ(tvr.TextAt(25, 69, 8), "VER 1.3 ");
  // The seven characters of the prompt fill columns 15 to 21, so the cursor waits in column 22.
  EXPECT_EQ(tvr.console.cursor().row, 22);
  EXPECT_EQ(tvr.console.cursor().column, 22);
}

TEST(TvrStartUp, TheColoursFoundAtTheFirstStartAreKeptBlinkIncluded) {
  HeadlessTvr tvr;
  tvr.AddPool("WKCU01.DAT", SmallPool());
  // 16 added to a colour makes it blink. 16 + 3 must come back as 19, not cut down to 3.
  tvr.console.SetColours(16 + 3, 5);
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.data().savedForeground, 19);
  EXPECT_EQ(tvr.data().savedBackground, 5);
}

TEST(TvrStartUp, AFirstStartEmptiesWhateverTablesItFound) {
  SharedData leftOver;
  leftOver.pool = SmallPool(9);
  // The pool file names four teams, so loading it would not write over entry 200. This entry is
  // there to show that the tables are emptied first.
  leftOver.pool.TeamNames[200] = "left over";
  leftOver.weekResults.resultsWeek = 4;
  HeadlessTvr tvr(leftOver);
  tvr.AddPool("WKCU01.DAT", SmallPool());
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.data().pool, SmallPool());
  EXPECT_EQ(tvr.data().weekResults, WeekResults{});
}

// A save that was killed left its temporary file; the first start clears those of its data
// directory, and a return from another program of the suite, which may be mid-session, does not.
TEST(TvrStartUp, OnlyAFirstStartClearsAbandonedSavesFromTheDataDirectory) {
  HeadlessTvr tvr;
  tvr.AddPool("WKCU01.DAT", SmallPool());
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.files.interruptedSavesFinishedIn,
            std::vector<std::string>{tvr.data().handOff.dataPath});

  // ReturningToTvr sets initialised, which marks this as a return and not a first start.
  HeadlessTvr returning(ReturningToTvr(1));
  ASSERT_EQ(returning.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_TRUE(returning.files.interruptedSavesFinishedIn.empty());
}

struct ReturnCase {
  std::string name;
  std::int16_t returnMenu;
  std::string menuName;
};

class ReturnsToTvr : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnsToTvr, ShowTheMenuNamedWithoutTitleOrAnyFileRead) {
  HeadlessTvr tvr(ReturningToTvr(GetParam().returnMenu));
  // Any file read would fail: there are none.
  ASSERT_EQ(tvr.Run(NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.TextAt(2, 34, GetParam().menuName.size()), GetParam().menuName);
  // The title screen pauses for 500 milliseconds, so a pause of 0 shows that it was skipped.
  EXPECT_EQ(tvr.clock.paused, std::chrono::milliseconds(0));
  EXPECT_EQ(tvr.terminal.bellCount(), 0);
  EXPECT_EQ(tvr.data(), ReturningToTvr(GetParam().returnMenu));
  EXPECT_EQ(tvr.console.NormalAttribute(), MakeAttribute(14, 1))
      << "the colours came with the data";
}

// 2 brings back the setup menu; 1 and 0 both give the main menu, so an unexpected 0 still leads to
// a menu.
INSTANTIATE_TEST_SUITE_P(TvrStartUp, ReturnsToTvr,
                         ::testing::Values(ReturnCase{"SetupMenu", 2, "SETUP MENU"},
                                           ReturnCase{"MainMenu", 1, "MAIN MENU"},
                                           ReturnCase{"AnyOtherValueMainMenu", 0, "MAIN MENU"}),
                         CaseName<ReturnCase>);

// keys are the presses that lead from the main menu to the missing program; menuName is the menu
// expected after the message.
struct MissingProgramCase {
  std::string name;
  KeyScript keys;
  std::string program;
  std::string menuName;
};

class MissingPrograms : public ::testing::TestWithParam<MissingProgramCase> {};

TEST_P(MissingPrograms, AreReportedAndTheMenuTheyWereChosenFromComesBack) {
  const MissingProgramCase& missing = GetParam();
  // The first run stops on the message so that its text can be read. The second repeats the keys
  // with one more to answer it, which shows the menu that follows.
  HeadlessTvr reported(ReturningToTvr(1));
  reported.programs.missing = {missing.program};
  ASSERT_EQ(reported.Run(missing.keys).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const std::string line = "POOL PROGRAM " + missing.program + " IS NOT PRESENT IN PATH";
  EXPECT_EQ(reported.TextAt(9, 20, line.size()), line);
  EXPECT_EQ(reported.TextAt(10, 30, PROGRAM_PATH.size()), PROGRAM_PATH);
  EXPECT_EQ(reported.TextAt(12, 27, 25), "PRESS ANY KEY TO CONTINUE");

  HeadlessTvr afterwards(ReturningToTvr(1));
  afterwards.programs.missing = {missing.program};
  ASSERT_EQ(afterwards.Run(missing.keys + Typed(" ")).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(afterwards.TextAt(2, 34, missing.menuName.size()), missing.menuName);
  // programStarting must be off again after the failed start, and the pool still in memory.
  EXPECT_FALSE(afterwards.context.errors.programStarting);
  EXPECT_EQ(afterwards.data().pool, SmallPool());
}

// 3 chooses TVC from the main menu. 7 opens the setup menu, where 1 chooses TVE, so the way back
// differs though both runs began at the main menu.
INSTANTIATE_TEST_SUITE_P(
    TvrStartUp, MissingPrograms,
    ::testing::Values(MissingProgramCase{"FromTheMainMenu", Typed("3"), "TVC", "MAIN MENU"},
                      MissingProgramCase{"FromTheSetupMenu", Typed("7") + Typed("1"), "TVE",
                                         "SETUP MENU"}),
    CaseName<MissingProgramCase>);

}  // namespace
}  // namespace talvora

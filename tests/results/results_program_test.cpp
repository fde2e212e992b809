// TVC's start: alone, in the demonstration, with its results file loaded, missing or damaged.
#include "results/results_program.h"

#include <gtest/gtest.h>

#include "tvc_test_support.h"

namespace talvora {
namespace {

using namespace test_support;
using enum ReportId;

// The screens show the two parts of this path apart: the messages name WKRS01.DAT, while the
// corrupt-file screen gives the directory /pool/ on a row of its own.
constexpr const char RESULTS_PATH[] = "/pool/WKRS01.DAT";

class ResultsProgramTest : public TvcFixture {
 protected:
  // The keys are scripted before the program runs, because it takes them from the script as it
  // goes; a script that runs out ends in KeyScriptExhausted instead of a hand-over. HandedOver
  // turns the returned start into the shared data the next program receives.
  ProgramStarted Run(const KeyScript& keys) {
    Keys(keys);
    return RunUntilHandOver([&] { RunResultsProgram(context); });
  }
};

// A results file is put in place so that the early end cannot come from a missing one. The ESC
// left in the script shows that no key was read, and the whole-data comparison that nothing was
// loaded.
TEST_F(ResultsProgramTest, NotStartedByTvrItEndsAtOnceWithNothingShown) {
  data.handOff = HandOffState{};
  files.files[RESULTS_PATH] = FileBytes(ResultsFileLines(4, {}));
  const SharedData before = data;
  Keys(ESC);
  RunResultsProgram(context);
  EXPECT_TRUE(terminal.HasKeysLeft());
  EXPECT_EQ(data, before);
  for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_TRUE(RowIsBlank(row));
}

TEST_F(ResultsProgramTest, TheResultsFileIsReadWhenTheResultsAreNotInMemory) {
  data.handOff.resultsLoaded = false;
  files.files[RESULTS_PATH] = FileBytes(ResultsFileLines(4, {true, false, true}));
  const SharedData received = HandedOver(Run(ESC));
  EXPECT_TRUE(received.handOff.resultsLoaded);
  EXPECT_FALSE(received.handOff.missingFileExpected);
  EXPECT_EQ(received.weekResults.resultsWeek, 4);
  EXPECT_EQ(received.weekResults.PickEntries[3].tieBreakerGuess, "41");
  // Week 4 comes from the file's own lines, so this heading proves that the menu was built after
  // the load.
  EXPECT_TRUE(ShowsAt(3, 60, "RESULTS FOR WEEK 4 "));
  // The options of the file's week give the menu its ten lines.
  EXPECT_EQ(context.menu.menuLineCount, 10);
  // The clock adds up the pauses asked of it instead of waiting, so the pause during the start can
  // be checked exactly.
  EXPECT_EQ(clock.paused.count(), 250);
  EXPECT_TRUE(RowIsBlank(24));
}

// A week cut short, or a file copied in by hand: the pool is not at the week after the results.
TEST_F(ResultsProgramTest, AResultsFileOfAnotherWeekThanThePoolsIsNamedAndNothingIsPrinted) {
  data.handOff.resultsLoaded = false;
  files.files[RESULTS_PATH] = FileBytes(ResultsFileLines(4, {}));
  // The results are of week 4, which fits a pool at week 5. One value lies below that and one
  // above, so both a pool not yet moved on and one too far ahead must be turned down.
  for (const std::int32_t poolWeek : {4, 7}) {
    data.pool.PoolParameters[parameter::currentWeek] = poolWeek;
    // On a working menu these keys could choose a line and start printing; here everything before
    // ESC must have no effect.
    const ProgramStarted started = Run(Typed("1") + ENTER + F10 + ESC);
    const std::string words = " RESULTS FILE WKRS01.DAT IS OF WEEK 4, THE POOL IS AT WEEK " +
                              std::to_string(poolWeek) + " ";
    EXPECT_TRUE(ShowsAt(22, CentredColumn(static_cast<int>(words.size())), words)) << Row(22);
    EXPECT_TRUE(ShowsAt(23, 20, " There isn't any Results to Load & Print "));
    EXPECT_EQ(started.name, "TVR");
    EXPECT_FALSE(HandedOver(started).handOff.resultsLoaded) << "the file is read again next time";
    EXPECT_TRUE(printed.empty());
  }
}

// The failure set on the path makes a read of the results file fail, so a needless load would show
// in the results or the menu. With no week options the menu has eight lines, against ten for the
// options true, false, true.
TEST_F(ResultsProgramTest, ResultsAlreadyInMemoryAreUsedWithoutReadingAFile) {
  SetWeekOptions(data.weekResults, {});
  files.FailNext(RESULTS_PATH, FailureCode::DEVICE_IO_ERROR);
  const SharedData received = HandedOver(Run(ESC));
  EXPECT_EQ(received.weekResults, data.weekResults);
  EXPECT_EQ(context.menu.menuLineCount, 8);
}

TEST_F(ResultsProgramTest, WithoutAResultsFileOnlyEscLeads) {
  data.handOff.resultsLoaded = false;
  const ProgramStarted started = Run(Typed("1") + ENTER + F10 + Pressed(scan::F1) + ESC);
  EXPECT_EQ(started.name, "TVR");
  EXPECT_TRUE(ShowsAt(1, 32, "PRINT POOL RESULTS"));
  EXPECT_TRUE(RowIsBlank(3));
  // The row is checked over its full width: 19 blanks, 41 characters of message and 20 blanks make
  // 80. The message thus starts at column 20, which is why the highlight is expected there and not
  // at column 19.
  EXPECT_TRUE(ShowsAt(
      23, 1,
      std::string(19, ' ') + " There isn't any Results to Load & Print " + std::string(20, ' ')));
  EXPECT_EQ(console.AttributeAt(23, 20), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(23, 19), NORMAL);
  EXPECT_TRUE(ShowsAt(25, 1, std::string(70, ' ') + "ESC=EXIT  "));
  EXPECT_EQ(console.AttributeAt(25, 71), NORMAL);
  // Keys that lead nowhere on this screen are passed over silently.
  EXPECT_EQ(terminal.bellCount(), 0);
  const SharedData received = HandedOver(started);
  EXPECT_FALSE(received.handOff.resultsLoaded);
  EXPECT_FALSE(received.handOff.missingFileExpected);
  EXPECT_TRUE(printed.empty());
}

// The damage function edits the lines of a valid week 4 file in place, and the reason is the text
// expected on row 11 of the corrupt-file screen.
struct DamagedFileCase {
  std::string name;
  std::function<void(std::vector<std::string>&)> damage;
  std::string reason;
};

class DamagedResultsFileTest : public ResultsProgramTest,
                               public ::testing::WithParamInterface<DamagedFileCase> {
 protected:
  // The pool and the results get recognisable values before the damaged file is read. The results
  // in memory are of week 3 and the file is of week 4, so a load that stopped halfway and left
  // part of its data behind would show in a comparison.
  DamagedResultsFileTest() {
    data.handOff.resultsLoaded = false;
    data.pool.Players[3].lastName = "KEPT";
    data.weekResults.resultsWeek = 3;
    data.weekResults.RegularResultLine[1] = "LAST WEEK'S LINE";
    std::vector<std::string> lines = ResultsFileLines(4, {});
    GetParam().damage(lines);
    files.files[RESULTS_PATH] = FileBytes(lines);
  }
};

TEST_P(DamagedResultsFileTest, TheCorruptFileScreenNamesTheFile) {
  // No keys are scripted, so the exception comes at the moment the program waits for one. That
  // leaves the corrupt-file screen standing for the checks below.
  EXPECT_THROW(RunResultsProgram(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(9, 25, "POOL DATA BASE FILE IS CORRUPT"));
  EXPECT_TRUE(ShowsAt(11, 27, GetParam().reason));
  EXPECT_TRUE(ShowsAt(12, 30, "/pool/"));
  EXPECT_TRUE(ShowsAt(14, 30, "PRESS ANY KEY TO END"));
}

// After the key TVC does not end the suite: TVR shows its main menu with the pool as it was and
// the results still to be loaded.
TEST_P(DamagedResultsFileTest, AKeyHandsBackToTheMainMenuWithThePoolIntact) {
  // The copy is taken after the constructor has set its values, so it holds both KEPT and the week
  // 3 results.
  const SharedData before = data;
  const SharedData received = HandedOver(Run(Typed("x")));
  EXPECT_FALSE(received.handOff.resultsLoaded);
  EXPECT_FALSE(received.handOff.missingFileExpected);
  EXPECT_EQ(received.handOff.returnMenu, 1);
  EXPECT_EQ(received.pool, before.pool);
  EXPECT_EQ(received.weekResults, before.weekResults);
}

// Each case makes one change to a valid file. The first two alter the number of lines; the third
// keeps it and puts 150 into the line at index 95, so only the value can be refused, and it is
// reported with the same text as a file that ends early.
INSTANTIATE_TEST_SUITE_P(
    ResultsProgram, DamagedResultsFileTest,
    ::testing::Values(
        DamagedFileCase{"OneLineShort", [](std::vector<std::string>& lines) { lines.pop_back(); },
                        "FILE WKRS01.DAT IS TO SHORT"},
        DamagedFileCase{"OneLineTooMany",
                        [](std::vector<std::string>& lines) { lines.push_back("MORE"); },
                        "FILE WKRS01.DAT IS TO LONG"},
        // Player number 150 has no place in the tables.
        DamagedFileCase{"PlayerNumberOutsideTheTable",
                        [](std::vector<std::string>& lines) { lines[95] = " 150"; },
                        "FILE WKRS01.DAT IS TO SHORT"}),
    CaseName<DamagedFileCase>);

// With TVR missing, the start that should follow the first key fails. The second key is there for
// a further wait; without it such a wait would end in KeyScriptExhausted and not in EndProgram.
// The program is called directly so that the exception reaches the test.
TEST_F(ResultsProgramTest, AHandBackThatFailsAfterADamagedFileEndsTheProgram) {
  data.handOff.resultsLoaded = false;
  std::vector<std::string> lines = ResultsFileLines(4, {});
  lines.pop_back();
  files.files[RESULTS_PATH] = FileBytes(lines);
  programs.missing = {"TVR"};
  Keys(Typed("x") + Typed("x"));
  EXPECT_THROW(RunResultsProgram(context), EndProgram);
}

// In reportStream an X marks a report to be printed and a 0 one left out, one character for each
// of ten places.
struct DemonstrationCase {
  std::string name;
  std::int16_t demoNumber;
  std::int32_t printerType;
  std::string fileName;
  std::string reportStream;
  ReportId firstPrinted;
};

class DemonstrationTest : public ResultsProgramTest,
                          public ::testing::WithParamInterface<DemonstrationCase> {};

// The demonstration reads its own results at every start, marks every report it can print and
// prints the individual results without asking for players.
TEST_P(DemonstrationTest, TheStreamOfTheDemonstration) {
  const DemonstrationCase& test = GetParam();
  data.handOff.demoMode = true;
  data.handOff.demoNumber = test.demoNumber;
  data.pool.PoolParameters[parameter::printerType] = test.printerType;
  // All marks start at 0, so each X found afterwards was set by the program.
  reportStream() = "0000000000";
  files.files["/pool/" + test.fileName] = FileBytes(ResultsFileLines(9, {}));
  // The file holds week 9, so the pool has to stand at week 10 for the results to be accepted.
  data.pool.PoolParameters[parameter::currentWeek] = 10;
  // The stream is line 8 of a week without options.
  Run(Typed("8") + ESC);
  EXPECT_EQ(reportStream(), test.reportStream);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.front(), test.firstPrinted);
  EXPECT_EQ(printed.back(), REPORT_INDIVIDUAL);
  EXPECT_EQ(data.weekResults.resultsWeek, 9);
  EXPECT_TRUE(data.handOff.resultsLoaded);
}

// On printer type 1 all ten places are marked and printing starts with REPORT_MATRIX_EPSON_HP. On
// type 3 the first place stays 0 and REPORT_MATRIX_ALL comes first. The demonstration number picks
// the file, DEMO1B.DAT or DEMO2B.DAT.
INSTANTIATE_TEST_SUITE_P(ResultsProgram, DemonstrationTest,
                         ::testing::Values(DemonstrationCase{"OneOnEpson", 1, 1, "DEMO1B.DAT",
                                                             "XXXXXXXXXX", REPORT_MATRIX_EPSON_HP},
                                           DemonstrationCase{"TwoOnOtherPrinter", 2, 3,
                                                             "DEMO2B.DAT", "0XXXXXXXXX",
                                                             REPORT_MATRIX_ALL}),
                         CaseName<DemonstrationCase>);

// In the demonstration the loaded flag does not spare the read: it is set here, yet the absent
// file still leads to the missing-results screen.
TEST_F(ResultsProgramTest, TheDemonstrationReadsItsResultsEvenWhenResultsAreLoaded) {
  data.handOff.demoMode = true;
  data.handOff.demoNumber = 1;
  data.handOff.resultsLoaded = true;
  Keys(ESC);
  // No DEMO1B.DAT: the missing-results screen, not the menu of the results in memory.
  RunUntilHandOver([&] { RunResultsProgram(context); });
  EXPECT_TRUE(ShowsAt(23, 20, " There isn't any Results to Load & Print "));
}

struct PageLengthCase {
  std::string name;
  std::int32_t printerType;
  std::int32_t paperSize;
  std::int32_t headingMethod;
  int linesPerPage;
};

class StartPageLengthTest : public ResultsProgramTest,
                            public ::testing::WithParamInterface<PageLengthCase> {};

// ESC is the only key, so the page length must be worked out at the start, before a report is
// chosen.
TEST_P(StartPageLengthTest, ThePageLengthComesFromThePrintOptions) {
  const PageLengthCase& test = GetParam();
  data.pool.PoolParameters[parameter::printerType] = test.printerType;
  data.pool.PoolParameters[parameter::paperSize] = test.paperSize;
  data.pool.PoolParameters[parameter::headingMethod] = test.headingMethod;
  Run(ESC);
  EXPECT_EQ(context.reportState.linesPerPage, test.linesPerPage);
}

// The cases with heading method 1 expect 60 and 62, those with method 2 expect 281 and 260. The
// two LaserJet cases differ in both paper size and heading method.
INSTANTIATE_TEST_SUITE_P(ResultsProgram, StartPageLengthTest,
                         ::testing::Values(PageLengthCase{"Epson", 1, 2, 1, 60},
                                           PageLengthCase{"LaserJetLegalFirstPage", 2, 2, 2, 281},
                                           PageLengthCase{"LaserJetLetter", 2, 1, 1, 62},
                                           PageLengthCase{"OtherFirstPage", 3, 2, 2, 260}),
                         CaseName<PageLengthCase>);

TEST_F(ResultsProgramTest, TheDateTextIsThatOfThePoolsCurrentWeek) {
  data.pool.PoolParameters[parameter::weeksInSchedule] = 17;
  // In the schedule value 1100526 the digits after the leading 1 are read in pairs, 10, 05 and 26,
  // which gives the text 10-05-26. The first index, 5, is the week, and it lies within the 17
  // weeks set above.
  data.pool.Schedule[5][1][3] = 1100526;
  Run(ESC);
  EXPECT_EQ(context.reportState.reportDateText, "10-05-26");
}

}  // namespace
}  // namespace talvora

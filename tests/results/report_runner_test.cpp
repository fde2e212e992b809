// Running reports: one by itself whatever its mark, the stream in ReportId order, Esc stopping it.
#include "results/report_runner.h"

#include <gtest/gtest.h>

#include "results/report_menu.h"
#include "tvc_test_support.h"

namespace talvora {
namespace {

using namespace test_support;
using enum ReportId;

class ReportRunnerTest : public TvcFixture {
 protected:
  // Adds an Esc that leaves the menu, so the keys passed in must bring control back to the menu;
  // otherwise that Esc is taken by whatever is reading keys at the time.
  void ChooseFromMenu(const KeyScript& keys) {
    Keys(keys + ESC);
    RunUntilHandOver([&] { RunReportMenu(context); });
  }
};

// The characters of reportStream are the marks of the ten reports in ReportId order, and printed
// is the expected result in the order of printing.
struct StreamCase {
  std::string name;
  WeekOptions options;
  std::string reportStream;
  std::vector<ReportId> printed;
};

class ReportStreamRunTest : public ReportRunnerTest,
                            public ::testing::WithParamInterface<StreamCase> {};

// A report of the stream needs both its mark and, where it belongs to an option, that option in
// use.
TEST_P(ReportStreamRunTest, TheStreamPrintsTheMarkedReportsTheWeekHolds) {
  const StreamCase& test = GetParam();
  SetWeekOptions(data.weekResults, test.options);
  reportStream() = test.reportStream;
  data.handOff.demoMode = true;  // no options screen before the individual results
  RunChosenReports(context, REPORT_STREAM);
  EXPECT_EQ(printed, test.printed);
  // One flag is recorded for each printed report, so this also checks that none of them ran as a
  // single choice.
  EXPECT_EQ(printedInStream, std::vector<bool>(test.printed.size(), true));
  EXPECT_FALSE(context.streamRunning);
}

// In ReportsMarkedZeroAreSkipped the two conditions work against each other: the right option is
// in use but its fifth mark is 0, and the sixth mark is set but the Monday tie option is off.
// Neither prints, while the YTD standings have both and do.
INSTANTIATE_TEST_SUITE_P(
    ReportRunner, ReportStreamRunTest,
    ::testing::Values(
        StreamCase{"EveryReportOfAWeekWithAllOptions",
                   {true, true, true},
                   "XXXXXXXXXX",
                   {REPORT_MATRIX_EPSON_HP, REPORT_MATRIX_ALL, REPORT_RECAP, REPORT_REGULAR,
                    REPORT_RIGHT_OPTION, REPORT_MONDAY_TIE, REPORT_YTD, REPORT_MONETARY,
                    REPORT_INPUT_CONTROL, REPORT_INDIVIDUAL}},
        // Marks for reports that the week does not hold print nothing.
        StreamCase{"OptionsNotInUseAreSkipped",
                   {},
                   "XXXXXXXXXX",
                   {REPORT_MATRIX_EPSON_HP, REPORT_MATRIX_ALL, REPORT_RECAP, REPORT_REGULAR,
                    REPORT_MONETARY, REPORT_INPUT_CONTROL, REPORT_INDIVIDUAL}},
        StreamCase{"ReportsMarkedZeroAreSkipped",
                   {true, false, true},
                   "0X0X0XX0X0",
                   {REPORT_MATRIX_ALL, REPORT_REGULAR, REPORT_YTD, REPORT_INPUT_CONTROL}},
        StreamCase{"NothingMarked", {true, true, true}, "0000000000", {}}),
    CaseName<StreamCase>);

// Without options the menu has eight lines, so each digit chooses at once and "5" is the monetary
// recap. The marks apply to the stream alone, and both reports are told that they do not run in
// it.
TEST_F(ReportRunnerTest, AReportMarkedZeroPrintsWhenChosenByItself) {
  SetWeekOptions(data.weekResults, {});
  reportStream() = "0000000000";
  ChooseFromMenu(Typed("1") + Typed("5"));
  EXPECT_EQ(printed, (std::vector<ReportId>{REPORT_MATRIX_EPSON_HP, REPORT_MONETARY}));
  EXPECT_EQ(printedInStream, (std::vector<bool>{false, false}));
}

TEST_F(ReportRunnerTest, EscDuringAReportStopsTheWholeStream) {
  SetWeekOptions(data.weekResults, {});
  data.handOff.demoMode = true;
  // Only the recap looks at the keyboard, so the two matrices before it leave the Esc where it is.
  pollingReports = {REPORT_RECAP};
  // The stream is line 8; Esc waits in the keyboard until the recap polls for it.
  Keys(Typed("8") + ESC);
  // The recap uses up the Esc, so the menu finds no key when it reads again and the script runs
  // out. Had the menu taken that Esc, it would have been left in the ordinary way.
  EXPECT_THROW(RunReportMenu(context), KeyScriptExhausted);
  EXPECT_EQ(printed,
            (std::vector<ReportId>{REPORT_MATRIX_EPSON_HP, REPORT_MATRIX_ALL, REPORT_RECAP}));
  EXPECT_FALSE(context.streamRunning);
  // The menu loop starts over, with the cancel forgotten.
  EXPECT_FALSE(context.reportState.printCancelled);
}

TEST_F(ReportRunnerTest, KeysOtherThanEscLetTheStreamGoOn) {
  SetWeekOptions(data.weekResults, {});
  data.handOff.demoMode = true;
  pollingReports = {REPORT_RECAP};
  Keys(Typed("q"));
  RunChosenReports(context, REPORT_STREAM);
  // The "q" is gone, so the recap did poll and read it, and the stream still went through all
  // seven reports of a week without options.
  EXPECT_FALSE(terminal.HasKeysLeft());
  EXPECT_EQ(printed.size(), 7u);
}

TEST_F(ReportRunnerTest, EachReportIsToldItsMenuLineAndThePrintSettings) {
  SetWeekOptions(data.weekResults, {});
  // The line numbers checked below come from this menu, so it has to be built after the week's
  // options are set.
  context.menu = BuildReportMenu(data.weekResults);
  context.reportState.linesPerPage = 262;
  context.reportState.reportDateText = "10-05-26";
  context.individualFirstPlayer = 4;
  context.individualLastPlayer = 12;
  context.individualMessage = {"ONE", "", "", "FOUR"};
  data.handOff.demoMode = true;
  RunChosenReports(context, REPORT_STREAM);
  // Guards the indexes below. Without the three option reports the monetary recap is the fifth
  // request and the individual results the seventh.
  ASSERT_EQ(requests.size(), 7u);
  // Without the options the monetary recap, report 8, is line 5 of the menu.
  const ResultReportRequest& monetary = requests[4];
  EXPECT_EQ(monetary.reportId, REPORT_MONETARY);
  EXPECT_EQ(monetary.menuLineNumber, 5);
  EXPECT_EQ(monetary.linesPerPage, 262);
  EXPECT_EQ(monetary.reportDateText, "10-05-26");
  // Compares addresses: the report must work on the program's own context, not on a copy. The cast
  // gives the base class pointer that the request's reference has.
  EXPECT_EQ(&monetary.context, static_cast<ProgramContext*>(&context));
  const ResultReportRequest& individual = requests[6];
  EXPECT_EQ(individual.menuLineNumber, 7);
  EXPECT_EQ(individual.individualFirstPlayer, 4);
  EXPECT_EQ(individual.individualLastPlayer, 12);
  EXPECT_EQ(individual.individualMessage, (std::array<std::string, 4>{"ONE", "", "", "FOUR"}));
}

// The suite's own table: the reports that are built write their files, the others nothing.
TEST_F(ReportRunnerTest, TheResultsTableSendsEachBuiltReportToItsFile) {
  // Replaces the recording functions of the fixture by the real reports, so the check is on the
  // files and not on printed.
  context.reports = ResultsReportTable();
  SetWeekOptions(data.weekResults, {true, true, true});
  data.pool.PoolParameters[parameter::reportsToFile] = -1;
  data.pool.PoolTexts[poolText::reportPath] = "/reports/";
  data.pool.PoolParameters[parameter::printerType] = 3;
  context.menu = BuildReportMenu(data.weekResults);
  RunChosenReports(context, REPORT_STREAM);
  std::vector<std::string> written;
  for (const auto& [path, bytes] : files.files) written.push_back(path);
  // The paths are listed in alphabetical order, not in the order of printing. Ten files for ten
  // reports also show that the two matrices do not write over each other.
  EXPECT_EQ(written,
            (std::vector<std::string>{
                "/reports/ARECAP.RPT", "/reports/INCTL.RPT", "/reports/INDIV.RPT",
                "/reports/MRECAP.RPT", "/reports/MS.RPT", "/reports/PG2.RPT", "/reports/RG.RPT",
                "/reports/RGMTX1.RPT", "/reports/RGMTX2.RPT", "/reports/RS.RPT"}));
}

// Esc at the printer's message gives the printing up: the stream stops and the menu is drawn again.
TEST_F(ReportRunnerTest, EscAtAPrinterMessageStopsTheStreamAndRedrawsTheMenu) {
  context.reports = ResultsReportTable();
  SetWeekOptions(data.weekResults, {});
  data.handOff.demoMode = true;
  data.pool.PoolParameters[parameter::printerType] = 3;
  data.pool.PoolTexts[poolText::printerPort] = "LPT1:";
  // The fault comes when the port is closed, after the report has sent its output, and nothing may
  // then count as printed.
  printers.FailNextClose(FailureCode::PRINTER_FAULT);
  // The "8" starts the stream and the first Esc answers the printer's message. The Esc that
  // ChooseFromMenu adds then leaves the menu that was drawn again.
  ChooseFromMenu(Typed("8") + ESC);
  EXPECT_EQ(printers.printed.count("LPT1:"), 0u);
  EXPECT_FALSE(context.streamRunning);
  EXPECT_TRUE(ShowsAt(6, 14, "(X)    1 - Result Matrix"));
  EXPECT_TRUE(ShowsAt(25, 34, "F9=Change REPORT STREAM"));
}

// The table holds one entry with an empty function and no entry at all for eight other reports.
// The stream must pass over both kinds to reach the individual results, which come last. Choosing
// the empty entry by itself must do nothing either, so seen holds one report after both runs.
TEST_F(ReportRunnerTest, AnEntryWithoutAFunctionPrintsNothingAndTheStreamGoesOn) {
  std::vector<ReportId> seen;
  context.reports = ReportTable(
      {{REPORT_MATRIX_EPSON_HP, nullptr}, {REPORT_INDIVIDUAL, [&](ResultReportRequest& request) {
                                             seen.push_back(request.reportId);
                                             return ReportOutcome::PRINTED;
                                           }}});
  data.handOff.demoMode = true;
  RunChosenReports(context, REPORT_STREAM);
  RunChosenReports(context, REPORT_MATRIX_EPSON_HP);
  EXPECT_EQ(seen, std::vector<ReportId>{REPORT_INDIVIDUAL});
}

// One function stands behind both entries, so the number in the request is all it has to tell them
// apart. The reports are chosen in the reverse of the table's order, which shows that the choice
// and not the position in the table sets that number.
TEST_F(ReportRunnerTest, TheTwoResultMatricesAreToldApartByTheirNumber) {
  std::vector<ReportId> matrices;
  const ReportFunction matrix = [&](ResultReportRequest& request) {
    matrices.push_back(request.reportId);
    return ReportOutcome::PRINTED;
  };
  context.reports = ReportTable({{REPORT_MATRIX_EPSON_HP, matrix}, {REPORT_MATRIX_ALL, matrix}});
  RunChosenReports(context, REPORT_MATRIX_ALL);
  RunChosenReports(context, REPORT_MATRIX_EPSON_HP);
  EXPECT_EQ(matrices, (std::vector<ReportId>{REPORT_MATRIX_ALL, REPORT_MATRIX_EPSON_HP}));
}

}  // namespace
}  // namespace talvora

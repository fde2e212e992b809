// The monetary distribution recap: exact bytes of its sections and their conditions.
#include "results/monetary_recap_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "result_report_fixture.h"

namespace talvora::monetary_recap_report_test {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::Lines;

// Comes after the line end of the last printed line; the recap has no closing count line.
const std::string FORM_FEED = "\f";

// One week's results that agree with each other, in cents: 12 players at 5.00 make 60.00, shared
// out as 36.00 and 24.00. The prizes are stored figures, so a test that changes a total or a
// percentage must also change the prizes it wants to see.
struct MonetaryRecapFixture : test_support::ResultReportFixture {
  MonetaryRecapFixture() {
    // The pool number comes from the live pool; the week, the fees and the percentages come from
    // the processed week.
    data.pool.PoolParameters[parameter::poolNumber] = 2;
    WeekResults& results = data.weekResults;
    results.resultsWeek = 6;
    results.regularCountIn = 12;
    results.regularCountOut = 3;
    results.regularTotal = 6000;
    results.regularFirstPrize = 3600;
    results.regularSecondPrize = 2400;
    Copy(parameter::regularEntryFee) = 500;
    // The 1st place has no percentage of its own: it prints what is left, 100 - 40 = 60.
    Copy(parameter::regularSecondPlacePercent) = 40;
  }

  // Gives access to the parameters as they were copied for the processed week, which decide the
  // recap's fees, shares and sections.
  std::int32_t& Copy(int index) { return data.weekResults.parameterCopy[index]; }

  // Prints to the report file, keeps the result in outcome and returns the file's text, control
  // strings included.
  std::string Print() {
    ResultReportRequest request = Request(ReportId::REPORT_MONETARY);
    outcome = PrintMonetaryRecap(request);
    return ReportFile("MRECAP.RPT");
  }

  // The printed lines of the report (it is written for all other printers, whose only control
  // string is the form feed at its end).
  std::vector<std::string> PrintedLines() {
    return test_support::PrintedLines(Print(), data.printer);
  }

  // Set by Print, so it says something about the recap only after that call.
  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// The line of the reset's blank, the heading and the regular game's count lines.
std::string HeadingAndRegularCounts() {
  return Lines({" ",
                Columns({{1, "POOL 2 "}, {26, "MONETARY DISTRIBUTION RECAP"}, {71, "WEEK 6 "}}),
                Columns({{71, "10-31-27"}}), "", "", Columns({{8, "*  REGULAR GAME  *"}}), "",
                Columns({{20, "Player Count IN 12 "}, {39, "X  5.00"}, {47, "=    60.00"}}),
                Columns({{20, "            OUT 3 "}})});
}

// The two blank lines at the end part this section from the next and are printed even when none
// follows.
const std::string PLACES = Lines({"", "", Columns({{37, "1st PLACE      36.00   60 %"}}), "",
                                  Columns({{37, "2nd PLACE      24.00   40 %"}}), "", ""});

// With both percentages at 0 there are no deduction lines and no subtotal.
TEST_F(MonetaryRecapFixture, WithoutExpenseOrDeductionThePlacesFollowTheCounts) {
  EXPECT_EQ(Print(), HeadingAndRegularCounts() + PLACES + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
  EXPECT_TRUE(printers.printed.empty());
}

// 5 % of 60.00 is 3.00, which leaves 57.00. The places keep their 36.00 and 24.00, because they
// are printed from the stored prizes and not worked out from the subtotal.
TEST_F(MonetaryRecapFixture, AnExpenseAloneHasAnUnlabelledSubtotal) {
  Copy(parameter::processingExpensePercent) = 5;
  data.weekResults.processingExpenseAmount = 300;
  EXPECT_EQ(
      Print(),
      HeadingAndRegularCounts() +
          Lines({Columns({{20, "Pool Processing Expenses"}, {47, "-     3.00    5 % Rounded"}}),
                 Columns({{49, "--------"}}), Blanks(46) + "=    57.00"}) +
          PLACES + FORM_FEED);
}

TEST_F(MonetaryRecapFixture, TitleAboveTheHeading) {
  data.pool.PoolTexts[poolText::poolTitle] = "FRIDAY LEAGUE";
  const std::vector<std::string> lines = PrintedLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], Columns({{34, "FRIDAY LEAGUE"}}));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3],
            Columns({{1, "POOL 2 "}, {26, "MONETARY DISTRIBUTION RECAP"}, {71, "WEEK 6 "}}));
}

// Both deductions, and the pot of gold with a 3rd place share but none for 2nd place.
struct PotOfGoldRecapFixture : MonetaryRecapFixture {
  // Adds to the base fixture's week: 60.00 less 3.00 expense and 6.00 for the pot leaves 51.00 for
  // the places.
  PotOfGoldRecapFixture() {
    WeekResults& results = data.weekResults;
    Copy(parameter::processingExpensePercent) = 5;
    results.processingExpenseAmount = 300;
    Copy(parameter::potOfGoldDeductionPercent) = 10;
    results.potOfGoldDeduction = 600;
    results.regularFirstPrize = 5100;
    // Takes the regular game's 2nd place away, so that the 1st prints 100 %.
    Copy(parameter::regularSecondPlacePercent) = 0;
    results.priorYtdPotOfGold = 25000;
    // Printed as stored, even where it is not the sum of the two lines above it.
    results.currentYtdPotOfGold = 25700;
    Copy(parameter::potOfGoldFirstPercent) = 60;
    Copy(parameter::potOfGoldSecondPercent) = 0;
    Copy(parameter::potOfGoldThirdPercent) = 40;
    // 60 % of the stored pot of 257.00; the 3rd place's 102.80 below is the other 40 %.
    results.potOfGoldFirstPrize = 15420;
    // Must not appear in the recap: the share of 0 % leaves the 2nd place out, even though an
    // amount is stored for it.
    results.potOfGoldSecondPrize = 999;
    results.potOfGoldThirdPrize = 10280;
  }
};

// The subtotals are worked out while printing: 60.00 - 3.00 = 57.00, then 57.00 - 6.00 = 51.00. As
// the pot of gold is the last section here, the form feed comes right after its 3rd place line,
// without blank lines between.
TEST_F(PotOfGoldRecapFixture, DeductionsSubtotalsAndThePotOfGoldPlaces) {
  EXPECT_EQ(
      Print(),
      HeadingAndRegularCounts() +
          Lines({Columns({{20, "Pool Processing Expenses"}, {47, "-     3.00    5 % Rounded"}}),
                 Columns({{49, "--------"}}), Blanks(46) + "=    57.00",
                 Columns({{20, "Current Week POG Deduction"}, {47, "-     6.00   10 % Rounded"}}),
                 Columns({{49, "--------"}}),
                 Columns({{20, "Amount to Distribute      "}, {47, "=    51.00"}}),
                 // Without a 2nd place the 1st takes all of it.
                 "", "", Columns({{37, "1st PLACE      51.00  100 %"}}), "", "",
                 Columns({{8, "*  POT OF GOLD  *"}}), "",
                 Columns({{20, "Prior YTD Pot of Gold          250.00"}}),
                 Columns({{20, "Current Week POG Deduction "}, {47, "+     6.00"}}),
                 Columns({{49, "--------"}}),
                 Columns({{20, "Current YTD Pot of Gold"}, {47, "=   257.00"}}), "", "",
                 Columns({{37, "1st PLACE     154.20   60 %"}}), "",
                 Columns({{37, "3rd PLACE     102.80   40 %"}})}) +
          FORM_FEED);
}

// The expense of 3.00 is still stored, but its percentage of 0 keeps it out of both the print and
// the subtotal: 60.00 - 6.00 = 54.00.
TEST_F(PotOfGoldRecapFixture, ADeductionWithoutAnExpenseIsTakenFromTheWholeTotal) {
  Copy(parameter::processingExpensePercent) = 0;
  const std::vector<std::string> lines = PrintedLines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[9],
            Columns({{20, "Current Week POG Deduction"}, {47, "-     6.00   10 % Rounded"}}));
  EXPECT_EQ(lines[11], Columns({{20, "Amount to Distribute      "}, {47, "=    54.00"}}));
}

// The option's flag in the week's copy, and the section heading it must give.
struct OptionHeadingCase {
  std::int32_t optionIsMondayNight;
  const char* heading;
};

class OptionSectionTest : public MonetaryRecapFixture,
                          public ::testing::WithParamInterface<OptionHeadingCase> {};

// The side options keep nothing back; their whole total is the 1st place.
TEST_P(OptionSectionTest, EachOptionHasItsCountsAndOnePlace) {
  WeekResults& results = data.weekResults;
  Copy(parameter::rightOptionInUse) = -1;
  Copy(parameter::rightOptionEntryFee) = 200;
  results.rightCountIn = 8;
  results.rightCountOut = 7;
  // 8 players at 2.00. The total is stored, and must agree with the count and fee set above for
  // the printed line to add up.
  results.rightTotal = 1600;
  Copy(parameter::mondayTieOptionInUse) = -1;
  // Changes the heading alone; counts, fee and total are the same for both names.
  Copy(parameter::optionIsMondayNight) = GetParam().optionIsMondayNight;
  Copy(parameter::mondayTieOptionEntryFee) = 100;
  results.mondayTieCountIn = 5;
  results.mondayTieCountOut = 10;
  results.mondayTieTotal = 500;
  // The sections come in a fixed order: the regular game, games right, then Monday night or tie
  // breaker. Both options print a 1st place of 100 %, equal to their total.
  EXPECT_EQ(Print(),
            HeadingAndRegularCounts() + PLACES +
                Lines({Columns({{8, "*  GAMES RIGHT OPTION  *"}}), "",
                       Columns({{20, "Player Count IN 8 "}, {39, "X  2.00"}, {47, "=    16.00"}}),
                       Columns({{20, "            OUT 7 "}}), "", "",
                       Columns({{37, "1st PLACE      16.00  100 %"}}), "", "",
                       Columns({{8, GetParam().heading}}), "",
                       Columns({{20, "Player Count IN 5 "}, {39, "X  1.00"}, {47, "=     5.00"}}),
                       Columns({{20, "            OUT 10 "}}), "", "",
                       Columns({{37, "1st PLACE       5.00  100 %"}}), "", ""}) +
                FORM_FEED);
}

INSTANTIATE_TEST_SUITE_P(MondayNightAndTieBreaker, OptionSectionTest,
                         ::testing::Values(OptionHeadingCase{-1, "*  MONDAY NIGHT OPTION  *"},
                                           OptionHeadingCase{0, "*  TIE BREAKER OPTION  *"}));

// The fee's picture has room for two digits before the point. 125.00 does not fit, so it prints
// with a leading % and two characters wider, while the total of 12 x 125.00 = 1500.00 still fits
// its own.
TEST_F(MonetaryRecapFixture, AnEntryFeeOfAHundredDollarsOverflowsAndPushesTheTotalToTheNextLine) {
  Copy(parameter::regularEntryFee) = 12500;
  data.weekResults.regularTotal = 150000;
  const std::vector<std::string> lines = PrintedLines();
  ASSERT_GE(lines.size(), 10u);
  // "%125.00" ends at column 47, so the tab to the sign's column 47 goes on to the next line.
  EXPECT_EQ(lines[7], Columns({{20, "Player Count IN 12 "}, {39, "X %125.00"}}));
  EXPECT_EQ(lines[8], Columns({{47, "=  1500.00"}}));
  EXPECT_EQ(lines[9], Columns({{20, "            OUT 3 "}}));
}

TEST_F(MonetaryRecapFixture, ToThePrinterWithItsControlStrings) {
  UsePrinter(PRINTER_LASERJET);
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  // 81 lines a page stand for legal paper. The request is built here because Print has no page
  // length to pass and reads a report file, which this run does not write.
  ResultReportRequest request = Request(ReportId::REPORT_MONETARY, 81);
  EXPECT_EQ(PrintMonetaryRecap(request), ReportOutcome::PRINTED);
  const PrinterSettings& codes = data.printer;
  const std::string printed = printers.printed["LPT1:"];
  // Legal paper: the legal page and spacing strings end the reset's line.
  const std::string start =
      codes.printerResetCodes + " " + codes.legalPageCodes + codes.legalSpacingCodes + "\r\n";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  // The four characters before the page end are the two line ends of the section's closing blank
  // lines. The report end codes come last.
  EXPECT_EQ(
      printed.substr(printed.size() - 4 - codes.pageEndCodes.size() - codes.reportEndCodes.size()),
      "\r\n\r\n" + codes.pageEndCodes + codes.reportEndCodes);
  // With reportsToFile at 0 the recap must leave no file behind.
  EXPECT_TRUE(files.files.empty());
}

using WholeRecapTest = test_support::WholeReportFixture;

TEST_P(WholeRecapTest, TheWholeRecapWithinEightyColumns) {
  ResultReportRequest request = WholeRequest(ReportId::REPORT_MONETARY);
  EXPECT_EQ(PrintMonetaryRecap(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("MRECAP.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  const auto& copy = data.weekResults.parameterCopy;
  EXPECT_NE(report.find("*  REGULAR GAME  *"), std::string::npos);
  // Compares presence in both directions: the section must be there when the option was in use and
  // missing when it was not.
  EXPECT_EQ(report.find("*  GAMES RIGHT OPTION  *") != std::string::npos,
            copy[parameter::rightOptionInUse] != 0);
  // The pot of gold section depends on the deduction percentage of the processed week, not on the
  // amounts stored for the pot.
  EXPECT_EQ(report.find("*  POT OF GOLD  *") != std::string::npos,
            copy[parameter::potOfGoldDeductionPercent] > 0);
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeRecapTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::monetary_recap_report_test

// The report line pieces the result reports share.
#include "report/report_fields.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

// Checks the small text pieces that fill report columns, then the title and pool lines printed
// through a ReportWriter into memory. The pieces keep their column width even when there is
// nothing to show, and they grow rather than lose digits when a number is too wide.
TEST(ReportFieldsTest, CountsAndAmountsOfNothingPrintAsBlanksOfTheirWidth) {
  EXPECT_EQ(CountOrBlanks(5), " 5");
  EXPECT_EQ(CountOrBlanks(12), "12");
  EXPECT_EQ(CountOrBlanks(0), "  ");
  EXPECT_EQ(CountOrBlanks(-3), "  ");
  EXPECT_EQ(MoneyOrBlanks("#####.## ", 12345), "  123.45 ");
  // The picture is nine characters long with its closing blank, and the blanks must be as many to
  // keep later columns in place.
  EXPECT_EQ(MoneyOrBlanks("#####.## ", 0), std::string(9, ' '));
  EXPECT_EQ(MoneyOrBlanks(" #####.##", -1), std::string(9, ' '));
  EXPECT_EQ(MoneyOrBlanks("#####.##", 10000000), "%100000.00");
}

TEST(ReportFieldsTest, NumbersRightAlignedWithoutTheirSignBlank) {
  EXPECT_EQ(RightAlignedNumber(7, 3), "  7");
  EXPECT_EQ(RightAlignedNumber(-7, 3), " -7");
  EXPECT_EQ(RightAlignedNumber(12345, 3), "12345");
  EXPECT_EQ(RightAligned("AB", 4), "  AB");
}

TEST(ReportFieldsTest, PercentageOfRightPicks) {
  EXPECT_EQ(RightPercentText(10, 0, PercentForm::LONG_FORM), "  100% ");
  // The second count is added to the first to get the total: 657 / (657 + 343) is 65.7%.
  EXPECT_EQ(RightPercentText(657, 343, PercentForm::LONG_FORM), " 65.7% ");
  EXPECT_EQ(RightPercentText(1, 19, PercentForm::SHORT_FORM), "  5.0%");
  EXPECT_EQ(RightPercentText(0, 0, PercentForm::SHORT_FORM), "      ");
  EXPECT_EQ(RightPercentText(0, 0, PercentForm::LONG_FORM), "       ");
  // 1 of 201 is just under half a percent, and shares below one percent print as blanks.
  EXPECT_EQ(RightPercentText(1, 200, PercentForm::LONG_FORM), "       ");
}

TEST(ReportFieldsTest, DifferenceTextFromTheStoredKey) {
  // The stored key is 999 less the difference, so 995 stands for 4 and 0 for 999, the one value
  // that LargestDifference::BLANK leaves out.
  EXPECT_EQ(DifferenceText(995, LargestDifference::PRINTED), "  4");
  EXPECT_EQ(DifferenceText(999, LargestDifference::PRINTED), "  0");
  EXPECT_EQ(DifferenceText(0, LargestDifference::PRINTED), "999");
  EXPECT_EQ(DifferenceText(995, LargestDifference::BLANK), "  4");
  EXPECT_EQ(DifferenceText(0, LargestDifference::BLANK), "   ");
}

struct PoolHeadingFixture : ::testing::Test {
  MemoryOutputDevice device;
  // Built from the device, so it has to be declared after it.
  ReportWriter writer{device};
};

TEST_F(PoolHeadingFixture, TitleCentredWithABlankLineOrNothing) {
  // The result is the number of lines printed, so an empty title takes no room on the page.
  EXPECT_EQ(PrintPoolTitle(writer, "", 80), 0);
  EXPECT_EQ(device.written, "");
  EXPECT_EQ(PrintPoolTitle(writer, "OFFICE POOL", 80), 2);
  // (80 - 11) / 2 = 34.5, the half going to the even column.
  EXPECT_EQ(device.written, std::string(33, ' ') + "OFFICE POOL\r\n\r\n");
}

TEST_F(PoolHeadingFixture, PoolLineWithTheTitleCentredAndTheWeek) {
  PrintPoolLine(writer, NARROW_POOL_LINE, 3, "MONETARY DISTRIBUTION RECAP", 12);
  EXPECT_EQ(device.written, "POOL 3 " + std::string(18, ' ') + "MONETARY DISTRIBUTION RECAP" +
                                std::string(18, ' ') + "WEEK 12 \r\n");
  device.written.clear();
  // The title's 25 characters give (126 - 25) / 2 = 50.5, hence column 50, and end in column 74;
  // 42 blanks then lead to WEEK in column 117.
  PrintPoolLine(writer, PoolLineLayout{126, 117}, 9, "Y T D   S T A N D I N G S", 7);
  EXPECT_EQ(device.written, "POOL 9 " + std::string(42, ' ') + "Y T D   S T A N D I N G S" +
                                std::string(42, ' ') + "WEEK 7 \r\n");
}

}  // namespace
}  // namespace talvora

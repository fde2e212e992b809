// The F9 screen: the Space bar toggles a report line's mark; the keys stay on the report lines.
#include "results/report_stream_screen.h"

#include <gtest/gtest.h>

#include "results/report_menu.h"
#include "tvc_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

class ReportStreamScreenTest : public TvcFixture {
 protected:
  ReportStreamScreenTest() {
    SetWeekOptions(data.weekResults, {});
    DrawReportMenu(context);
  }

  void RunScreen(const KeyScript& keys) {
    Keys(keys);
    ReportStreamScreen(context);
    EXPECT_FALSE(terminal.HasKeysLeft());
  }
};

TEST_F(ReportStreamScreenTest, SpaceTogglesTheMarkOfTheLinesReport) {
  reportStream() = "XX0XXXXXXX";
  // Line 3 is report 3; line 5 is report 8 once the options are left out.
  RunScreen(DOWN * 2 + SPACE + ENTER + DOWN + SPACE + SPACE + SPACE + F10);
  EXPECT_EQ(reportStream(), "XXXXXXX0XX");
  EXPECT_TRUE(ShowsAt(8, 14, "(X)"));
  EXPECT_TRUE(ShowsAt(10, 14, "( )    5 - Monetary Distribution Recap"));
  EXPECT_TRUE(RowIsBlank(25));
}

TEST_F(ReportStreamScreenTest, OtherCharactersChangeNothing) {
  reportStream() = "0XXXXXXXXX";
  RunScreen(Typed("a") + Typed("0") + Typed("X") + F10);
  EXPECT_EQ(reportStream(), "0XXXXXXXXX");
  EXPECT_TRUE(ShowsAt(6, 14, "( )"));
}

TEST_F(ReportStreamScreenTest, TheLastReportLineGoesNoFurtherDownAndUpStillWorks) {
  // Down to line 7, the individual results; Down and Enter there keep the line; Up goes to line 6.
  RunScreen(DOWN * 6 + DOWN + ENTER + SPACE + UP + SPACE + F10);
  EXPECT_EQ(reportStream(), "XXXXXXXX00");
  EXPECT_TRUE(ShowsAt(11, 14, "( )"));
  EXPECT_TRUE(ShowsAt(12, 14, "( )"));
  // The stream line has no mark to edit.
  EXPECT_TRUE(ShowsAt(14, 14, "       8 - Print Report Stream"));
}

TEST_F(ReportStreamScreenTest, UpOnTheFirstLineStaysThere) {
  RunScreen(UP + SPACE + F10);
  EXPECT_EQ(reportStream(), "0XXXXXXXXX");
}

TEST_F(ReportStreamScreenTest, TheLegendShowsWhileTheMarksAreEdited) {
  EXPECT_THROW(ReportStreamScreen(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(25, 1, " F10=CONTINUE          Press Space Bar to Toggle ON/OFF "));
  EXPECT_EQ(console.AttributeAt(25, 2), NORMAL);
  EXPECT_EQ(console.AttributeAt(25, 24), HIGHLIGHT);
  EXPECT_EQ(console.cursor().row, 6);
  EXPECT_EQ(console.cursor().column, 15);
}

TEST_F(ReportStreamScreenTest, AShortStreamTextGrowsToTheToggledReport) {
  reportStream() = "X0";
  RunScreen(DOWN * 6 + SPACE + F10);
  EXPECT_EQ(reportStream(), "X0XXXXXXX0");
}

}  // namespace
}  // namespace talvora

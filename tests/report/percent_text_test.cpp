// The percentage text of right picks in its short and long forms.
#include "report/percent_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace talvora {
namespace {

struct PercentCase {
  double fraction;
  const char* shortForm;
  const char* longForm;
};

TEST(PercentTextTest, FormsByTenthsOfAPercent) {
  const PercentCase cases[] = {
      {0.5, " 50.0%", " 50.0% "},
      {0.9996, "  100%", "  100% "},
      {0.09996, " 10.0%", " 10.0% "},
      {1.0, "  100%", "  100% "},
      {0.657, " 65.7%", " 65.7% "},
      {0.05, "  5.0%", "  5.0% "},
      {0.01, "  1.0%", "  1.0% "},
      {0.0099, "      ", "       "},
      {0.0, "      ", "       "},
      {-0.5, "      ", "       "},
      {1.0001, "      ", "       "},
      {std::nan(""), "      ", "       "},
      {std::numeric_limits<double>::infinity(), "      ", "       "},
  };
  for (const PercentCase& c : cases) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(PercentText(c.fraction, PercentForm::SHORT_FORM), c.shortForm);
    EXPECT_EQ(PercentText(c.fraction, PercentForm::LONG_FORM), c.longForm);
  }
}

// Quotients of pick counts that are exactly half a tenth of a percent go to the even tenth,
// whichever side of the half the floating-point quotient happens to fall.
TEST(PercentTextTest, AnExactHalfGoesToTheEvenTenth) {
  struct Quotient {
    int right;
    int picks;
    const char* expected;
  };
  const Quotient cases[] = {
      {21, 2000, "  1.0%"},    // 10.5 tenths
      {23, 2000, "  1.2%"},    // 11.5 tenths
      {1311, 2000, " 65.6%"},  // 655.5 tenths
      {1313, 2000, " 65.6%"},  // 656.5 tenths
      {1999, 2000, "  100%"},  // 999.5 tenths
      {1997, 2000, " 99.8%"},  // 998.5 tenths
      {201, 400, " 50.2%"},    // 502.5 tenths
      {203, 400, " 50.8%"},    // 507.5 tenths
      {2, 3, " 66.7%"},        // no half: 666.67 tenths
  };
  for (const Quotient& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.picks));
    EXPECT_EQ(PercentText(static_cast<double>(c.right) / c.picks, PercentForm::SHORT_FORM),
              c.expected);
  }
}

}  // namespace
}  // namespace talvora

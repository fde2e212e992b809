// Amounts of the set-up screens shown with two decimals.
#include "pool_setup/setup_screen_support.h"

#include <gtest/gtest.h>

#include "shared/number_text.h"

namespace talvora {
namespace {

TEST(TypedAmounts, AreShownWithTwoDecimals) {
  EXPECT_EQ(CentsText(1250), "12.50");
  EXPECT_EQ(CentsText(5), "0.05");
  EXPECT_EQ(CentsText(0), "0.00");
  EXPECT_EQ(CentsText(999999), "9999.99");
}

}  // namespace
}  // namespace talvora

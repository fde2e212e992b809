// Amounts typed as dollars and cents, and shown so.
#include "pool_setup/setup_screen_support.h"

#include <gtest/gtest.h>

#include "shared/number_text.h"

namespace talvora {
namespace {

struct AmountCase {
  std::string typed;
  std::optional<std::int32_t> cents;
};

TEST(TypedAmounts, AreDollarsAndCentsUpTo9999_99) {
  for (const AmountCase& amount :
       {AmountCase{"12.50", 1250}, AmountCase{"5", 500}, AmountCase{".75", 75},
        AmountCase{"0.5", 50}, AmountCase{"", 0}, AmountCase{"9999.99", 999999},
        AmountCase{"10000", std::nullopt}, AmountCase{"12.345", std::nullopt},
        AmountCase{"1.2.3", std::nullopt}, AmountCase{"-5", std::nullopt},
        AmountCase{"99999999999", std::nullopt}}) {
    EXPECT_EQ(CentsOfTypedAmount(amount.typed), amount.cents) << '"' << amount.typed << '"';
  }
}

TEST(TypedAmounts, AreShownWithTwoDecimals) {
  EXPECT_EQ(CentsText(1250), "12.50");
  EXPECT_EQ(CentsText(5), "0.05");
  EXPECT_EQ(CentsText(0), "0.00");
  EXPECT_EQ(CentsText(999999), "9999.99");
}

}  // namespace
}  // namespace talvora

// The number forms of the data files and reports.
#include "shared/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace talvora {
namespace {

TEST(NumberText, SignPlaceThenDigits) {
  const struct {
    // The LONG_MIN and LONG_MAX rows spell out the limits of a 64-bit long.
    long value;
    const char* numberText;
    const char* printedNumber;
  } cases[] = {
      {0, " 0", " 0 "},
      {12, " 12", " 12 "},
      {-5, "-5", "-5 "},
      {-2500, "-2500", "-2500 "},
      {2147483647, " 2147483647", " 2147483647 "},
      {LONG_MIN, "-9223372036854775808", "-9223372036854775808 "},
      {LONG_MAX, " 9223372036854775807", " 9223372036854775807 "},
  };
  for (const auto& each : cases) {
    // The place before the digits is a blank for zero and above and a minus below. PrintedNumber
    // adds one blank after the same text: 12 gives " 12", then " 12 ".
    EXPECT_EQ(NumberText(each.value), each.numberText) << each.value;
    EXPECT_EQ(PrintedNumber(each.value), each.printedNumber) << each.value;
  }
}

// The tail can lose the sign: -45 comes out as "45", just as 45 would.
TEST(NumberText, TwoCharacterNumberIsTheTailOfTheNumberText) {
  const struct {
    long value;
    const char* twoCharacter;
  } cases[] = {{0, " 0"}, {7, " 7"}, {12, "12"}, {-3, "-3"}, {123, "23"}, {-45, "45"}};
  for (const auto& each : cases)
    EXPECT_EQ(TwoCharacterNumber(each.value), each.twoCharacter) << each.value;
}

// The sign is dropped, so -5 gives "05". INT64_MIN has no positive counterpart in 64 bits, so
// negating it before taking the digits would overflow.
TEST(NumberText, ZeroPaddedTwoDigitsAreTheLastTwoDigits) {
  const struct {
    std::int64_t value;
    const char* twoDigits;
  } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {123, "23"}, {-5, "05"}, {INT64_MIN, "08"}};
  for (const auto& each : cases)
    EXPECT_EQ(ZeroPaddedTwoDigits(each.value), each.twoDigits) << each.value;
}

// -5 cents divide to 0 whole dollars, and an integer 0 carries no sign, so the minus has to be set
// apart from the dollars.
TEST(NumberText, CentsAreDollarsWithTwoDecimals) {
  const struct {
    std::int64_t cents;
    const char* text;
  } cases[] = {{0, "0.00"},
               {5, "0.05"},
               {-5, "-0.05"},
               {1205, "12.05"},
               {-1250, "-12.50"},
               {999999, "9999.99"},
               {INT64_MIN, "-92233720368547758.08"},
               {INT64_MAX, "92233720368547758.07"}};
  for (const auto& each : cases) EXPECT_EQ(CentsText(each.cents), each.text) << each.cents;
}

}  // namespace
}  // namespace talvora

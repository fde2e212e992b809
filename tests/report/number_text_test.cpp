// Number texts, list numbers and two-character numbers.
#include "report/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvora {
namespace {

// Runs NumberText, ListNumber and TwoCharacterNumber over one table, so that their forms of the
// same number can be compared.
struct NumberCase {
  std::int64_t number;
  const char* numberText;
  const char* listNumber;
  const char* twoCharacter;
};

TEST(NumberTextTest, SignPlaceDigitsAndTheTwoCharacterTail) {
  // ListNumber adds a blank to the number text and TwoCharacterNumber keeps its last two
  // characters, so -45 becomes 45.
  const NumberCase cases[] = {
      {0, " 0", " 0 ", " 0"},  {7, " 7", " 7 ", " 7"},       {12, " 12", " 12 ", "12"},
      {-3, "-3", "-3 ", "-3"}, {123, " 123", " 123 ", "23"}, {-45, "-45", "-45 ", "45"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(NumberText(c.number), c.numberText);
    EXPECT_EQ(ListNumber(c.number), c.listNumber);
    EXPECT_EQ(TwoCharacterNumber(c.number), c.twoCharacter);
  }
}

TEST(NumberTextTest, TheMostNegativeNumberKeepsAllItsDigits) {
  // This value has no positive counterpart in 64 bits, so negating it would overflow.
  EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace talvora

// Numbers and money through "#" pictures: alignment, rounding, literal characters and overflow.
#include "report/picture_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvora {
namespace {

// Feeds tables of picture, value and expected text to PictureText, which takes whole numbers, and
// MoneyText, which takes cents. The number is right-aligned in the # places and the characters
// around them are kept. A number that does not fit is written in full behind a percent sign, and a
// minus sign needs a place too: 999 fits three places, -100 does not.
struct PictureCase {
  const char* picture;
  std::int64_t value;
  const char* expected;
};

TEST(PictureTextTest, WholeNumbers) {
  const PictureCase cases[] = {
      {"  ### %", 100, "  100 %"}, {"  ### %", 5, "    5 %"},      {"  ### %", 0, "    0 %"},
      {"  ### %", -12, "  -12 %"}, {"  ### %", 1000, "  %1000 %"}, {"  ### %", -100, "  %-100 %"},
      {"###", 999, "999"},         {"##.##", 7, " 7.00"},          {"##.##", 123, "%123.00"},
  };
  for (const PictureCase& c : cases) {
    // The std::string in the middle makes this a concatenation; two character pointers cannot be
    // added.
    SCOPED_TRACE(c.picture + std::string(" with ") + std::to_string(c.value));
    EXPECT_EQ(PictureText(c.picture, c.value), c.expected);
  }
}

TEST(PictureTextTest, MoneyInCents) {
  // A zero before the point gives way when the sign needs its place: -50 through "#.##" is "-.50",
  // while -5 through five places keeps it as "-0.05".
  const PictureCase cases[] = {
      {"#####.##", 0, "    0.00"},
      {"#####.##", 5, "    0.05"},
      {"#####.##", 1250, "   12.50"},
      {"#####.##", -1250, "  -12.50"},
      {"#####.##", -5, "   -0.05"},
      {"#####.##", 9999999, "99999.99"},
      {"#####.##", 10000000, "%100000.00"},
      {"#####.##", -9999999, "%-99999.99"},
      {"#####.##", std::numeric_limits<std::int32_t>::max(), "%21474836.47"},
      {"#####.##", std::numeric_limits<std::int32_t>::min(), "%-21474836.48"},
      {"##.##", 250, " 2.50"},
      {"##.##", 9999, "99.99"},
      {"##.##", 10000, "%100.00"},
      {"#####.## ", 123456, " 1234.56 "},
      {" #####.##", 123456, "  1234.56"},
      {"  #####.##", 100, "      1.00"},
      {".##", 50, ".50"},
      {"#.##", -50, "-.50"},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.picture + std::string(" with ") + std::to_string(c.value));
    EXPECT_EQ(MoneyText(c.picture, c.value), c.expected);
  }
}

TEST(PictureTextTest, FewerDecimalsRoundHalfAwayFromZero) {
  // Rounding comes before the fit is judged: 99950 cents become 1000, which overflows three
  // places. A value rounded to zero, such as -40, loses its sign.
  const PictureCase cases[] = {
      {"###", 1249, " 12"},     {"###", 1250, " 13"},     {"###", -1250, "-13"},
      {"###", -1249, "-12"},    {"###", -40, "  0"},      {"###", 99950, "%1000"},
      {"###.#", 1234, " 12.3"}, {"###.#", 1235, " 12.4"}, {"###.#", -1235, "-12.4"},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.picture + std::string(" with ") + std::to_string(c.value));
    EXPECT_EQ(MoneyText(c.picture, c.value), c.expected);
  }
}

}  // namespace
}  // namespace talvora

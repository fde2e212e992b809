// Lines, items and numbers as the data files are read.
#include "shared/text_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace talvora::text_lines_test {
namespace {

// Copies each line into a string of its own, so the result does not depend on how long bytes
// lives.
std::vector<std::string> LinesOf(std::string_view bytes) {
  TextLineReader reader(bytes);
  std::vector<std::string> lines;
  while (auto line = reader.NextLine()) lines.emplace_back(*line);
  return lines;
}

TEST(TextLineReader, EveryKindOfLineEndEndsOneLine) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf(""), Lines{});
  EXPECT_EQ(LinesOf("\r\n"), Lines{""});
  EXPECT_EQ(LinesOf("a\r\nb\r\n"), (Lines{"a", "b"}));
  // LF, CR and CR LF each end one line, and the last line counts without an end.
  EXPECT_EQ(LinesOf("a\nb\rc\r\n\r\nd"), (Lines{"a", "b", "c", "", "d"}));
  // A CR with an LF right after it is one end, so these four bytes give three empty lines: CR, CR
  // LF, LF.
  EXPECT_EQ(LinesOf("\r\r\n\n"), (Lines{"", "", ""}));
  // The length of 5 is needed because a plain literal would stop at the zero byte.
  EXPECT_EQ(LinesOf(std::string_view("x\0y\r\n", 5)), Lines{std::string("x\0y", 3)});
}

TEST(TextLineReader, AtEndOnlyOnceTheLastByteIsRead) {
  TextLineReader reader("one\r\ntwo");
  EXPECT_FALSE(reader.AtEnd());
  reader.NextLine();
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.NextLine(), "two");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.NextLine(), std::nullopt);
}

TEST(ItemOf, SkipsLeadingBlanksAndEndsAtTheFirstComma) {
  EXPECT_EQ(ItemOf("   42"), "42");
  EXPECT_EQ(ItemOf(" Smith, Pat"), "Smith");
  EXPECT_EQ(ItemOf(",after"), "");
  EXPECT_EQ(ItemOf("    "), "");
  EXPECT_EQ(ItemOf("keeps trailing  "), "keeps trailing  ");
}

TEST(WholeNumberOfLine, DecimalTextRoundedHalfToEven) {
  const struct {
    const char* line;
    // A double, so that 2147483648 comes back whole and the caller can refuse it for a 32-bit
    // field. "15D-1" is 1.5, as D marks an exponent like E, and rounds to the even 2; "3e" has no
    // exponent digits and stays 3.
    double value;
  } cases[] = {
      {" 12", 12},
      {"-5 ", -5},
      {"+7", 7},
      {"  130", 130},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"0.5", 0},
      {"2.51", 3},
      {".75", 1},
      {"1E3", 1000},
      {"15D-1", 2},
      {"12abc", 12},
      {"7,8", 7},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"\x19", 0},
      {"1e-400", 0},
      {"3e", 3},
      {"- 4", 0},
      {"2147483648", 2147483648.0},
  };
  for (const auto& each : cases) EXPECT_EQ(WholeNumberOfLine(each.line), each.value) << each.line;
}

TEST(WholeNumberOfLine, TooLargeForAnyFieldIsInfinite) {
  EXPECT_TRUE(std::isinf(WholeNumberOfLine("1e999")));
  // 400 nines lie beyond the largest double, about 1.8e308, without any exponent in the text.
  EXPECT_TRUE(std::isinf(WholeNumberOfLine("-" + std::string(400, '9'))));
  // The sign is kept, so the value fails a check against a lower limit.
  EXPECT_LT(WholeNumberOfLine("-1e999"), 0);
}

}  // namespace
}  // namespace talvora::text_lines_test

// Reading the suite's text files one line and one item at a time.
#include "shared/text_lines.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace talvora {
namespace {

// Cuts a block of bytes into lines and turns the start of a line into a number. NextLine moves one
// position forward past each line end and hands out views into the caller's bytes, which must
// outlive them. For a number, the line goes through ItemOf, DecimalValue and RoundToWhole in turn.
// A line without a number gives 0 instead of an error.
bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Returns the position unchanged when no digit stands there, so callers count digits by
// subtraction.
std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position;
}

}  // namespace

std::optional<std::string_view> TextLineReader::NextLine() {
  // A line end at the very end of the bytes opens no further line: "A\n" gives "A", then nothing.
  if (AtEnd()) return std::nullopt;
  const std::size_t start = position_;
  std::size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  position_ = end;
  if (position_ < bytes_.size()) {
    const bool carriageReturn = bytes_[position_] == '\r';
    ++position_;
    // Only a line feed right after a carriage return joins it; two line feeds in a row give an
    // empty line.
    if (carriageReturn && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  }
  return bytes_.substr(start, end - start);
}

std::string_view ItemOf(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::size_t comma = line.find(',', start);
  return line.substr(start,
                     comma == std::string_view::npos ? std::string_view::npos : comma - start);
}

double DecimalValue(std::string_view text) {
  std::size_t position = 0;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  const std::size_t mantissaStart = position;
  const std::size_t integerEnd = SkipDigits(text, position);
  position = integerEnd;
  std::size_t mantissaDigits = integerEnd - mantissaStart;
  if (position < text.size() && text[position] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, position + 1);
    mantissaDigits += fractionEnd - position - 1;
    position = fractionEnd;
  }
  if (mantissaDigits == 0) return 0;
  bool negativeExponent = false;
  std::size_t numberEnd = position;
  if (position < text.size() && (text[position] == 'E' || text[position] == 'e' ||
                                 text[position] == 'D' || text[position] == 'd')) {
    std::size_t exponent = position + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
      negativeExponent = text[exponent] == '-';
      ++exponent;
    }
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) numberEnd = exponentEnd;
  }

  // A whole number of up to 15 digits, what the data files hold almost everywhere, is exact as a
  // double: it is added up digit by digit, as the reports read thousands of them.
  if (numberEnd == integerEnd && mantissaDigits <= 15) {
    double whole = 0;
    for (std::size_t digit = mantissaStart; digit < integerEnd; ++digit)
      whole = whole * 10 + (text[digit] - '0');
    return negative ? -whole : whole;
  }
  // from_chars knows neither a plus sign nor the D exponent, and never depends on the locale.
  std::string number(text.substr(mantissaStart, numberEnd - mantissaStart));
  for (char& character : number) {
    if (character == 'D' || character == 'd') character = 'e';
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Beyond a double either way: a tiny value is as good as 0, a huge one fits no field.
    const bool tiny =
        negativeExponent || integerEnd == mantissaStart ||
        text.substr(mantissaStart, integerEnd - mantissaStart).find_first_not_of('0') ==
            std::string_view::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

double RoundToWhole(double value) {
  const double rounded = std::round(value);
  // std::round takes a half away from zero. Halving first finds the even neighbour: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  const bool half = std::fabs(value - std::trunc(value)) == 0.5;
  return half ? 2.0 * std::round(value / 2.0) : rounded;
}

double WholeNumberOfLine(std::string_view line) { return RoundToWhole(DecimalValue(ItemOf(line))); }

}  // namespace talvora

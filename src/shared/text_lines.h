// Reading the suite's text files one line and one item at a time, as its data files are read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace talvora {

// Splits bytes into lines. A line ends with carriage return and line feed, and also with a line
// feed or a carriage return alone; the last line of a file may lack its line end.
class TextLineReader {
 public:
  explicit TextLineReader(std::string_view bytes) : bytes_(bytes) {}

  // The next line without its line end, or nothing once every byte has been read.
  std::optional<std::string_view> NextLine();
  bool AtEnd() const { return position_ >= bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The item a line holds: leading blanks skipped, ending at the first comma or the end of the line.
std::string_view ItemOf(std::string_view line);

// The decimal number that the text starts with (sign, digits, decimal point, exponent with E or D),
// or 0 when it does not start with one. A number too large for any field gives an infinity.
double DecimalValue(std::string_view text);

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundToWhole(double value);

// A line read as a number: its item, converted and rounded.
double WholeNumberOfLine(std::string_view line);

}  // namespace talvora

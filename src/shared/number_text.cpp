// The two forms in which the suite writes a number on its own.
#include "shared/number_text.h"

#include <charconv>

namespace talvora {

std::string NumberText(long value) {
  // The sign place holds a blank for a value that is not negative; to_chars gives the minus itself.
  char digits[24];
  char* start = digits;
  if (value >= 0) *start++ = ' ';
  const auto [end, error] = std::to_chars(start, digits + sizeof digits, value);
  (void)error;  // 24 characters hold every long.
  return std::string(digits, end);
}

std::string PrintedNumber(long value) { return NumberText(value) + ' '; }

std::string TwoCharacterNumber(long value) {
  const std::string text = NumberText(value);
  return text.substr(text.size() - 2);
}

}  // namespace talvora

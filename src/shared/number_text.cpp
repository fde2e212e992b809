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

namespace {

// The size of a value, also of the most negative one.
std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string ZeroPaddedTwoDigits(std::int64_t value) {
  const auto digits = static_cast<int>(Magnitude(value) % 100);
  return std::string{static_cast<char>('0' + digits / 10), static_cast<char>('0' + digits % 10)};
}

std::string CentsText(std::int64_t cents) {
  const std::uint64_t size = Magnitude(cents);
  return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." +
         ZeroPaddedTwoDigits(static_cast<std::int64_t>(size % 100));
}

}  // namespace talvora

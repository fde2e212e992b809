// Dollars and cents as typed, read into cents.
#include "shared/typed_money.h"

#include <string>

namespace talvora {
namespace {

// Turns typed dollars and cents into whole cents, using integers throughout. CentsOfTypedMoney
// strips blanks as the MoneyTyping asks, takes off a minus, splits at the first point and checks
// both halves with DigitsOnly before adding up digits. DigitsOnly accepts an empty half, which
// lets ".75" and "5." through.
bool DigitsOnly(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view WithoutBlanksAroundIt(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutAnyBlank(std::string_view text) {
  std::string kept;
  for (char character : text) {
    if (character != ' ') kept += character;
  }
  return kept;
}

}  // namespace

std::optional<std::int64_t> CentsOfTypedMoney(std::string_view typed, const MoneyTyping& typing) {
  const std::string compacted = typing.blanksInside ? WithoutAnyBlank(typed) : std::string{};
  // A view into `compacted` or `typed`, so `compacted` has to stay a named variable until the end.
  std::string_view amount = typing.blanksInside ? compacted : WithoutBlanksAroundIt(typed);
  // Where no minus is allowed it stays in the dollars, and DigitsOnly refuses it.
  const bool negative = typing.minusAllowed && !amount.empty() && amount.front() == '-';
  if (negative) amount.remove_prefix(1);
  const std::size_t point = amount.find('.');
  // Without a point this takes the whole amount. A second point ends up in the cents and is
  // refused there.
  const std::string_view dollars = amount.substr(0, point);
  const std::string_view cents =
      point == std::string_view::npos ? std::string_view{} : amount.substr(point + 1);
  if (!DigitsOnly(dollars) || !DigitsOnly(cents) || cents.size() > 2) return std::nullopt;
  if (dollars.size() > static_cast<std::size_t>(typing.mostDollarDigits)) return std::nullopt;
  if (dollars.empty() && cents.empty()) {
    if (!typing.noDigitsIsZero) return std::nullopt;
    return 0;
  }
  std::int64_t value = 0;
  for (char digit : dollars) {
    value = value * 10 + (digit - '0');
    // Past the largest amount already: stopping here also keeps the sum in range.
    if (value > typing.mostCents / 100) return std::nullopt;
  }
  std::int64_t hundredths = 0;
  // Missing decimals count as 0: "25.5" gives 50 hundredths, so 2550 cents.
  for (std::size_t index = 0; index < 2; ++index)
    hundredths = hundredths * 10 + (index < cents.size() ? cents[index] - '0' : 0);
  value = value * 100 + hundredths;
  // The check in the loop looks at whole dollars only. With a limit of 1050 cents, "10.75" passes
  // there and is refused here.
  if (value > typing.mostCents) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace talvora

// How a plain number is printed in a report line: number texts, list numbers, two-character
// numbers.
#include "report/number_text.h"

namespace talvora {

std::string NumberText(std::int64_t number) {
  // The magnitude is taken unsigned so that the most negative number has one too.
  const std::uint64_t magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  return (number < 0 ? "-" : " ") + std::to_string(magnitude);
}

std::string ListNumber(std::int64_t number) { return NumberText(number) + " "; }

std::string TwoCharacterNumber(std::int64_t number) {
  const std::string text = NumberText(number);
  return text.substr(text.size() - 2);
}

}  // namespace talvora

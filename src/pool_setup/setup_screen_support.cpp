// The field editing, row-25 refusals and money texts that the screens of TVE share.
#include "pool_setup/setup_screen_support.h"

#include "console/screen_helpers.h"

namespace talvora {

std::string DottedLabel(std::string_view label, int width) {
  std::string text(label);
  if (static_cast<int>(text.size()) < width)
    text.append(static_cast<std::size_t>(width) - text.size(), '.');
  return text;
}

std::int32_t WholeNumberOf(std::string_view typed) {
  std::int64_t number = 0;
  for (char character : typed) {
    // Other characters are skipped, so "1 7" reads as 17 and a blank text as 0.
    if (character < '0' || character > '9') continue;
    number = number * 10 + (character - '0');
    // No field of these screens holds more than a few digits; this only keeps the sum bounded.
    if (number > 999'999'999) return 999'999'999;
  }
  return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> CentsOfTypedAmount(std::string_view typed) {
  const std::optional<std::int64_t> cents = CentsOfTypedMoney(typed, FEE_FIELD_MONEY);
  if (!cents) return std::nullopt;
  return static_cast<std::int32_t>(*cents);
}

std::int32_t FlagOfAnswer(std::string_view answer) { return answer == "Y" ? -1 : 0; }

std::string AnswerOfFlag(std::int32_t flag) { return flag != 0 ? "Y" : "N"; }

}  // namespace talvora

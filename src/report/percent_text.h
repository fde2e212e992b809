// The percentage of right picks as printed in reports: "  100%", " 65.7%", "  5.0%".
#pragma once

#include <string>

namespace talvora {

enum class PercentForm {
  SHORT_FORM,  // 6 characters, ending in "%": averages lines
  LONG_FORM,   // 7 characters, ending in "% ": player lines
};

// The percentage of a fraction of right picks to one decimal. A fraction above 1 or under 0.01 (or
// one that is not a number, as from 0 / 0) prints as blanks of the form's width.
std::string PercentText(double fraction, PercentForm form);

}  // namespace talvora

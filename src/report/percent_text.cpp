// The percentage of right picks as printed in reports: "  100%", " 65.7%", "  5.0%".
#include "report/percent_text.h"

#include <cmath>

namespace talvora {
namespace {

// Tenths of a percent, rounded to the nearest whole number with a half going to the even number.
// The fraction is a quotient of pick counts, so f x 1000 is a true half only when it lies within
// floating-point noise of one (21 / 2000 gives 10.499999... or 10.500000...); any other quotient
// of counts below a million stays more than 1e-7 away from a half. Values within 1e-9 of a half
// are therefore taken as the half itself. The rule is worked out here rather than left to the
// floating-point rounding mode, which another part of the program could have changed.
long RoundTenthsOfPercent(double fraction) {
  const double tenths = fraction * 1000.0;
  const double below = std::floor(tenths);
  const double aboveBelow = tenths - below;
  constexpr double HALF_TOLERANCE = 1e-9;
  const long whole = static_cast<long>(below);
  if (aboveBelow < 0.5 - HALF_TOLERANCE) return whole;
  if (aboveBelow > 0.5 + HALF_TOLERANCE) return whole + 1;
  return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace

std::string PercentText(double fraction, PercentForm form) {
  const std::string ending = form == PercentForm::LONG_FORM ? "% " : "%";
  // Written as "not within" so that a fraction that is not a number is blank as well.
  if (!(fraction >= 0.01 && fraction <= 1.0)) return std::string(5 + ending.size(), ' ');
  const long tenths = RoundTenthsOfPercent(fraction);
  if (tenths >= 1000) return "  100" + ending;
  const std::string digits = std::to_string(tenths);
  const std::string lead = tenths >= 100 ? " " : "  ";
  return lead + digits.substr(0, digits.size() - 1) + "." + digits.back() + ending;
}

}  // namespace talvora

// The two forms in which the suite writes a number on its own: NUMBER_TEXT and PRINTED_NUMBER.
#pragma once

#include <string>

namespace talvora {

// A blank for zero or a positive value, a minus sign for a negative one, then the decimal digits:
// 12 is " 12", -5 is "-5".
std::string NumberText(long value);

// NumberText followed by one blank: 12 is " 12 ".
std::string PrintedNumber(long value);

}  // namespace talvora

// The two forms in which the suite writes a number on its own: NUMBER_TEXT and PRINTED_NUMBER.
#pragma once

#include <string>

namespace talvora {

// A blank for zero or a positive value, a minus sign for a negative one, then the decimal digits:
// 12 is " 12", -5 is "-5".
std::string NumberText(long value);

// NumberText followed by one blank: 12 is " 12 ".
std::string PrintedNumber(long value);

// The last two characters of the number text: " 7" for 7, "12" for 12, "23" for 123. Player
// numbers and counts use it so that one and two digits take the same two columns.
std::string TwoCharacterNumber(long value);

}  // namespace talvora

// The two forms in which the suite writes a number on its own: NUMBER_TEXT and PRINTED_NUMBER.
#pragma once

#include <cstdint>
#include <string>

namespace talvora {

// A blank for zero or a positive value, a minus sign for a negative one, then the decimal digits:
// 12 is " 12", -5 is "-5".
std::string NumberText(long value);

// NumberText followed by one blank: 12 is " 12 ".
std::string PrintedNumber(long value);

// The last two characters of the number text, so a blank in front of one digit: " 7" for 7, "12"
// for 12, "23" for 123. Player numbers and counts use it so that one and two digits take the same
// two columns.
std::string TwoCharacterNumber(long value);

// The last two digits of a value, a zero in front of one digit: "07" for 7, "23" for 123; a
// negative value counts by its size. The parts of a date are written so.
std::string ZeroPaddedTwoDigits(std::int64_t value);

// An amount of cents as dollars and cents, a minus sign in front of a negative amount and no
// blank: "12.05" for 1205, "-0.05" for -5, "0.00" for 0.
std::string CentsText(std::int64_t cents);

}  // namespace talvora

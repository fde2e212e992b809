// How a plain number is printed in a report line: number texts, list numbers, two-character
// numbers.
#pragma once

#include <cstdint>
#include <string>

namespace talvora {

// A blank in place of a plus sign (a minus sign for a negative number), then the digits: 7 is " 7",
// -3 is "-3".
std::string NumberText(std::int64_t number);

// The number text followed by one blank, the way a number printed on its own sits in a line.
std::string ListNumber(std::int64_t number);

// The last two characters of the number text: " 7" for 7, "12" for 12, "23" for 123. Player
// numbers and counts use it so that one and two digits take the same two columns.
std::string TwoCharacterNumber(std::int64_t number);

}  // namespace talvora

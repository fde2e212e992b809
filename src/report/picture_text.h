// Numbers and money printed through "#" pictures such as "#####.##" and "  ### %".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvora {

// Prints a whole number through a picture. The picture holds one number field: a run of "#", with
// at most one "." that places the decimal point ("###", "##.##", ".##"). The number is
// right-aligned in the field, a minus sign taking one of its positions, with a 0 before the point
// when there is room for it; every other character of the picture is printed as it stands
// ("  ### %" prints 100 as "  100 %"). A number too wide for its field is printed in full with
// "%" in front of it, and the rest of the picture still follows ("##.##" prints 123 as "%123.00").
std::string PictureText(std::string_view picture, std::int64_t number);

// Prints an amount of money held in whole cents through a picture: cents x 0.01 with the picture's
// decimals ("#####.##" prints -1250 as "  -12.50"). The arithmetic stays on whole cents, so no
// amount picks up a floating-point error. A picture with fewer than two decimals rounds half away
// from zero (1250 cents through "###" is " 13", -1250 is "-13"); an amount that rounds to zero
// prints without a minus sign.
std::string MoneyText(std::string_view picture, std::int64_t cents);

}  // namespace talvora

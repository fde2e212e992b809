// The glyphs of code page 437, the character set the screens are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvora {

// The Unicode character that shows a code page 437 byte on the screen. The control bytes 1 to 31
// and 127 show as the pictures the PC text screen gave them; byte 0 shows as a blank.
char32_t UnicodeOfCodePage437(std::uint8_t character);

// A text of the suite in UTF-8, each byte by the glyph the screen shows for it, so that a page or
// a spreadsheet shows the same characters as the screens.
std::string Utf8OfCodePage437Text(std::string_view text);

// The code page 437 byte of a typed Unicode character: ASCII as it stands, the letters and signs
// of bytes 128 to 255 by their glyph, nothing for a character the code page does not hold.
std::optional<std::uint8_t> CodePage437OfUnicode(char32_t character);

}  // namespace talvora

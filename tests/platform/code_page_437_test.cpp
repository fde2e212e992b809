// The code page 437 glyphs on the terminal and typed characters back into the code page.
#include "platform/code_page_437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <string>

namespace talvora {
namespace {

TEST(CodePage437, FrameBlockCheckMarkAndArrowsHaveTheirGlyphs) {
  const std::pair<int, char32_t> glyphs[] = {
      {201, U'\u2554'}, {205, U'\u2550'}, {187, U'\u2557'}, {186, U'\u2551'}, {200, U'\u255A'},
      {188, U'\u255D'}, {178, U'\u2593'}, {251, U'\u221A'}, {16, U'\u25BA'},  {17, U'\u25C4'},
      {196, U'\u2500'}, {219, U'\u2588'}, {130, U'\u00E9'}, {156, U'\u00A3'}, {127, U'\u2302'},
  };
  for (auto [byte, glyph] : glyphs) {
    EXPECT_EQ(UnicodeOfCodePage437(static_cast<std::uint8_t>(byte)), glyph) << byte;
  }
}

TEST(CodePage437, AsciiStandsAsItIsAndZeroIsABlank) {
  for (int byte = 32; byte < 127; ++byte) {
    EXPECT_EQ(UnicodeOfCodePage437(static_cast<std::uint8_t>(byte)), static_cast<char32_t>(byte));
  }
  EXPECT_EQ(UnicodeOfCodePage437(0), U' ');
}

// One, two and three UTF-8 bytes: ASCII, a letter of the upper half, a frame and the check mark.
TEST(CodePage437, TextConvertsToUtf8ByItsGlyphs) {
  EXPECT_EQ(Utf8OfCodePage437Text("O'Hara & Co"), "O'Hara & Co");
  EXPECT_EQ(Utf8OfCodePage437Text("Jos\x82 M\x81ller"), "Jos\u00e9 M\u00fcller");
  EXPECT_EQ(Utf8OfCodePage437Text("\xC9\xCD\xBB\xFB"), "\u2554\u2550\u2557\u221a");
  EXPECT_EQ(Utf8OfCodePage437Text(std::string("a\0b", 3)), "a b");
  EXPECT_EQ(Utf8OfCodePage437Text(""), "");
}

// A glyph two cells wide, or one of no width, would push the rest of its row out of place.
TEST(CodePage437, EveryGlyphTakesOneCell) {
  std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int byte = 0; byte < 256; ++byte) {
    auto glyph = static_cast<wchar_t>(UnicodeOfCodePage437(static_cast<std::uint8_t>(byte)));
    EXPECT_EQ(wcwidth(glyph), 1) << "byte " << byte;
  }
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(CodePage437, TypedCharactersOfTheUpperHalfComeBackAsTheirBytes) {
  for (int byte = 128; byte < 256; ++byte) {
    auto character = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(CodePage437OfUnicode(UnicodeOfCodePage437(character)), character) << byte;
  }
  EXPECT_EQ(CodePage437OfUnicode(U'A'), 'A');
  // The pictures of the control bytes are not typed as those bytes.
  EXPECT_EQ(CodePage437OfUnicode(U'\u25BA'), std::nullopt);
  EXPECT_EQ(CodePage437OfUnicode(U'\u20AC'), std::nullopt);
}

}  // namespace
}  // namespace talvora

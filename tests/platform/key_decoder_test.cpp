// The curses keys turned into PC characters and scan codes.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

namespace talvora {
namespace {

// Codes as a terminal start might hand them out for Ctrl+Left, Ctrl+Right and Ctrl+End.
constexpr ControlKeyCodes CONTROL_KEYS{KEY_MAX + 3, KEY_MAX + 1, KEY_MAX + 7};

struct KeyCase {
  const char* name;
  CursesInput input;
  int code;
  std::optional<KeyPress> expected;
};

void PrintTo(const KeyCase& key, std::ostream* stream) { *stream << key.name; }

std::optional<KeyPress> Extended(std::uint8_t scanCode) { return KeyPress::Extended(scanCode); }
std::optional<KeyPress> Character(std::uint8_t character) { return KeyPress::Character(character); }

constexpr CursesInput KEY = CursesInput::FUNCTION_KEY;
constexpr CursesInput TYPED = CursesInput::TYPED_CHARACTER;

class KeyDecoderTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoderTable, DeliversThePcKey) {
  const KeyCase& key = GetParam();
  EXPECT_EQ(DecodeKey(key.input, key.code, CONTROL_KEYS), key.expected) << key.name;
}

INSTANTIATE_TEST_SUITE_P(
    EditorKeys, KeyDecoderTable,
    ::testing::Values(
        KeyCase{"F1", KEY, KEY_F(1), Extended(59)}, KeyCase{"F2", KEY, KEY_F(2), Extended(60)},
        KeyCase{"F3", KEY, KEY_F(3), Extended(61)}, KeyCase{"F4", KEY, KEY_F(4), Extended(62)},
        KeyCase{"F5", KEY, KEY_F(5), Extended(63)}, KeyCase{"F6", KEY, KEY_F(6), Extended(64)},
        KeyCase{"F7", KEY, KEY_F(7), Extended(65)}, KeyCase{"F8", KEY, KEY_F(8), Extended(66)},
        KeyCase{"F9", KEY, KEY_F(9), Extended(67)}, KeyCase{"F10", KEY, KEY_F(10), Extended(68)},
        KeyCase{"Home", KEY, KEY_HOME, Extended(71)}, KeyCase{"Up", KEY, KEY_UP, Extended(72)},
        KeyCase{"Page Up", KEY, KEY_PPAGE, Extended(73)},
        KeyCase{"Left", KEY, KEY_LEFT, Extended(75)},
        KeyCase{"Right", KEY, KEY_RIGHT, Extended(77)}, KeyCase{"End", KEY, KEY_END, Extended(79)},
        KeyCase{"Down", KEY, KEY_DOWN, Extended(80)},
        KeyCase{"Page Down", KEY, KEY_NPAGE, Extended(81)},
        KeyCase{"Insert", KEY, KEY_IC, Extended(82)}, KeyCase{"Delete", KEY, KEY_DC, Extended(83)},
        KeyCase{"Ctrl+Left", KEY, KEY_MAX + 3, Extended(115)},
        KeyCase{"Ctrl+Right", KEY, KEY_MAX + 1, Extended(116)},
        KeyCase{"Ctrl+End", KEY, KEY_MAX + 7, Extended(117)}));

INSTANTIATE_TEST_SUITE_P(
    OtherFormsOfTheSameKeys, KeyDecoderTable,
    ::testing::Values(KeyCase{"Backspace as the terminal's key", KEY, KEY_BACKSPACE, Character(8)},
                      KeyCase{"Backspace sent as 127", TYPED, 127, Character(8)},
                      KeyCase{"Backspace sent as 8", TYPED, 8, Character(8)},
                      KeyCase{"Enter sent as carriage return", TYPED, 13, Character(13)},
                      KeyCase{"Enter sent as line feed", TYPED, 10, Character(13)},
                      KeyCase{"Enter of the keypad", KEY, KEY_ENTER, Character(13)},
                      KeyCase{"Esc", TYPED, 27, Character(27)},
                      KeyCase{"keypad Home", KEY, KEY_A1, Extended(71)},
                      KeyCase{"keypad Page Down", KEY, KEY_C3, Extended(81)},
                      KeyCase{"Shift+Right", KEY, KEY_SRIGHT, Extended(77)},
                      KeyCase{"Shift+Delete", KEY, KEY_SDC, Extended(83)}));

INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, KeyDecoderTable,
    ::testing::Values(KeyCase{"blank", TYPED, ' ', Character(' ')},
                      KeyCase{"letter", TYPED, 'a', Character('a')},
                      KeyCase{"tilde", TYPED, '~', Character('~')},
                      KeyCase{"plus", TYPED, '+', Character('+')},
                      KeyCase{"e acute, in the code page", TYPED, 0x00E9, Character(130)},
                      KeyCase{"pound sign, in the code page", TYPED, 0x00A3, Character(156)}));

// None of these may arrive, above all not as a zero character, which would read as half of an
// extended key.
INSTANTIATE_TEST_SUITE_P(
    KeysWithoutUse, KeyDecoderTable,
    ::testing::Values(KeyCase{"Ctrl+Space, a zero character", TYPED, 0, std::nullopt},
                      KeyCase{"euro sign, not in the code page", TYPED, 0x20AC, std::nullopt},
                      KeyCase{"smiley, a control byte's picture", TYPED, 0x263A, std::nullopt},
                      KeyCase{"F11", KEY, KEY_F(11), std::nullopt},
                      KeyCase{"resize", KEY, KEY_RESIZE, std::nullopt},
                      KeyCase{"mouse", KEY, KEY_MOUSE, std::nullopt},
                      KeyCase{"an unbound extended code", KEY, KEY_MAX + 2, std::nullopt}));

TEST(KeyDecoder, AControlKeyTheTerminalLacksMatchesNothing) {
  ControlKeyCodes none;
  for (int code : {-1, 0, KEY_MAX + 1}) {
    EXPECT_EQ(DecodeKey(CursesInput::FUNCTION_KEY, code, none), std::nullopt) << code;
  }
}

// What follows an Esc that came with more characters, read one character at a time: the
// sequence is whole at the last character of each text, and not before it.
TEST(EscapeSequenceIsWhole, EndsEachKindOfSequenceAtItsLastCharacter) {
  const std::u32string wholeSequences[] = {
      U"[15~",   // F5 of xterm, which vt100 does not know
      U"[1;5H",  // Ctrl+Home
      U"[A",     // an arrow of a terminal in the other cursor mode
      U"[[E",    // F5 of the Linux console
      U"Ot",     // F5 of a vt100 keypad
      U"[12\r",  // damaged: a control character ends it
  };
  for (const std::u32string& sequence : wholeSequences) {
    for (std::size_t length = 0; length < sequence.size(); ++length) {
      EXPECT_FALSE(EscapeSequenceIsWhole(std::u32string_view(sequence).substr(0, length)))
          << "length " << length << " of sequence " << sequence.size();
    }
    EXPECT_TRUE(EscapeSequenceIsWhole(sequence)) << "sequence of " << sequence.size();
    EXPECT_TRUE(StartsEscapeSequence(sequence.front()));
  }
  // Esc and a key typed right after it are two keys.
  for (char32_t typed : {U'Y', U'x', U'1', U' ', U'\x1b'})
    EXPECT_FALSE(StartsEscapeSequence(typed));
}

}  // namespace
}  // namespace talvora

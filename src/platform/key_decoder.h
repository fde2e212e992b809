// The keys curses reads, turned into the keys of the PC keyboard the suite works with.
#pragma once

#include <optional>
#include <string_view>

#include "platform/terminal.h"

namespace talvora {

// What curses delivered: a typed character (a Unicode code point) or the code of a function key.
enum class CursesInput { TYPED_CHARACTER, FUNCTION_KEY };

// The codes of Ctrl+Left, Ctrl+Right and Ctrl+End. Curses numbers these keys when the terminal
// starts, so they are looked up then; -1 is a key the terminal does not have.
struct ControlKeyCodes {
  int controlLeft = -1;
  int controlRight = -1;
  int controlEnd = -1;
};

// The PC key for what curses read, or nothing for a key the suite has no use for. Enter is 13
// and Backspace 8 whichever of the usual codes the terminal sends for them.
std::optional<KeyPress> DecodeKey(CursesInput input, int code, const ControlKeyCodes& controlKeys);

// An Esc that arrives together with "[" or "O" starts a sequence of a key: one that the terminal's
// description does not know is a function key of another terminal type. Esc with any other
// character is the Esc key followed by a key typed quickly.
bool StartsEscapeSequence(char32_t afterEscape);

// Given the characters read after the Esc so far (function keys the library decoded count as any
// character), tells whether the sequence is whole: a control sequence (Esc [ parameters and a
// final character, and the console's Esc [ [ letter), or Esc O and one character.
bool EscapeSequenceIsWhole(std::u32string_view afterEscape);

}  // namespace talvora

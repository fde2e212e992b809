// The mapping from curses key codes onto PC characters and scan codes.
#include "platform/key_decoder.h"

#include "platform/code_page_437.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace talvora {
namespace {

constexpr int FUNCTION_KEY_COUNT = 10;
constexpr int LINE_FEED = 10;
constexpr int DELETE_CHARACTER = 127;

std::optional<KeyPress> DecodeTypedCharacter(int code) {
  // A zero would read as the first half of an extended key.
  if (code <= 0) return std::nullopt;
  if (code == LINE_FEED) return KeyPress::Character(ascii::ENTER);
  if (code == DELETE_CHARACTER) return KeyPress::Character(ascii::BACKSPACE);
  if (code < 0x20) return KeyPress::Character(static_cast<std::uint8_t>(code));
  std::optional<std::uint8_t> character = CodePage437OfUnicode(static_cast<char32_t>(code));
  if (!character) return std::nullopt;
  return KeyPress::Character(*character);
}

// The PC keyboard gives a shifted cursor key the scan code of the plain one, and so do we.
std::optional<std::uint8_t> ScanCodeOfCursesKey(int code) {
  switch (code) {
    case KEY_HOME:
    case KEY_SHOME:
    case KEY_A1:
      return scan::HOME;
    case KEY_UP:
    case KEY_SR:
      return scan::UP;
    case KEY_PPAGE:
    case KEY_SPREVIOUS:
    case KEY_A3:
      return scan::PAGE_UP;
    case KEY_LEFT:
    case KEY_SLEFT:
      return scan::LEFT;
    case KEY_RIGHT:
    case KEY_SRIGHT:
      return scan::RIGHT;
    case KEY_END:
    case KEY_SEND:
    case KEY_C1:
      return scan::END;
    case KEY_DOWN:
    case KEY_SF:
      return scan::DOWN;
    case KEY_NPAGE:
    case KEY_SNEXT:
    case KEY_C3:
      return scan::PAGE_DOWN;
    case KEY_IC:
    case KEY_SIC:
      return scan::INSERT;
    case KEY_DC:
    case KEY_SDC:
      return scan::DELETE;
    default:
      break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(FUNCTION_KEY_COUNT)) {
    return static_cast<std::uint8_t>(scan::F1 + (code - KEY_F(1)));
  }
  return std::nullopt;
}

std::optional<KeyPress> DecodeFunctionKey(int code, const ControlKeyCodes& controlKeys) {
  if (code == KEY_ENTER) return KeyPress::Character(ascii::ENTER);
  if (code == KEY_BACKSPACE) return KeyPress::Character(ascii::BACKSPACE);
  if (code == controlKeys.controlLeft) return KeyPress::Extended(scan::CTRL_LEFT);
  if (code == controlKeys.controlRight) return KeyPress::Extended(scan::CTRL_RIGHT);
  if (code == controlKeys.controlEnd) return KeyPress::Extended(scan::CTRL_END);
  std::optional<std::uint8_t> scanCode = ScanCodeOfCursesKey(code);
  if (!scanCode) return std::nullopt;
  return KeyPress::Extended(*scanCode);
}

}  // namespace

std::optional<KeyPress> DecodeKey(CursesInput input, int code, const ControlKeyCodes& controlKeys) {
  if (input == CursesInput::TYPED_CHARACTER) return DecodeTypedCharacter(code);
  // An absent control key is -1, which no curses key code matches.
  if (code < 0) return std::nullopt;
  return DecodeFunctionKey(code, controlKeys);
}

bool StartsEscapeSequence(char32_t afterEscape) {
  return afterEscape == U'[' || afterEscape == U'O';
}

bool EscapeSequenceIsWhole(std::u32string_view afterEscape) {
  if (afterEscape.empty()) return false;
  const char32_t introducer = afterEscape.front();
  if (introducer == U'O') return afterEscape.size() >= 2;
  if (introducer != U'[') return true;
  if (afterEscape.size() >= 2 && afterEscape[1] == U'[') return afterEscape.size() >= 3;
  for (std::size_t index = 1; index < afterEscape.size(); ++index) {
    const char32_t character = afterEscape[index];
    // Parameters and intermediates run from blank to "?"; anything else ends the sequence, a
    // final character (at to tilde) as it should, any other one as a damaged sequence.
    if (character < U' ' || character > U'?') return true;
  }
  return false;
}

}  // namespace talvora

// The shell's line modes through the environment, as hexadecimal bytes of the termios record.
#include "platform/shell_modes_hand_over.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace talvora {
namespace {

// Carries a termios record between programs as an environment string of two hexadecimal digits per
// byte. Encoded writes the form that Decoded reads back, and the decoded record stays in
// takenModes because the variable itself is removed right after it is read.
std::optional<termios> takenModes;

std::string Encoded(const termios& modes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  const auto* bytes = reinterpret_cast<const unsigned char*>(&modes);
  std::string text;
  for (std::size_t index = 0; index < sizeof modes; ++index) {
    text += DIGITS[bytes[index] >> 4];
    text += DIGITS[bytes[index] & 0x0F];
  }
  return text;
}

int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// Wrong length or a character outside 0-9 and a-f gives nothing, never a half-filled record. The
// bytes are the raw struct, so both programs must share one termios layout.
std::optional<termios> Decoded(const char* text) {
  if (text == nullptr || std::strlen(text) != 2 * sizeof(termios)) return std::nullopt;
  termios modes{};
  auto* bytes = reinterpret_cast<unsigned char*>(&modes);
  for (std::size_t index = 0; index < sizeof modes; ++index) {
    const int high = DigitValue(text[2 * index]);
    const int low = DigitValue(text[2 * index + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[index] = static_cast<unsigned char>(high * 16 + low);
  }
  return modes;
}

}  // namespace

void TakeHandedOverShellModes(bool handedOver) {
  // Decoding comes before unsetenv, which may invalidate the text getenv points to.
  takenModes = handedOver ? Decoded(std::getenv(SHELL_MODES_SETTING)) : std::nullopt;
  unsetenv(SHELL_MODES_SETTING);
}

std::optional<termios> HandedOverShellModes() { return takenModes; }

void HandShellModesToNextProgram(const termios& modes) {
  setenv(SHELL_MODES_SETTING, Encoded(modes).c_str(), 1);
}

void KeepShellModesHere() { unsetenv(SHELL_MODES_SETTING); }

}  // namespace talvora

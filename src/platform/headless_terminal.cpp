// The scripted terminal of the tests.
#include "platform/headless_terminal.h"

namespace talvora {

// Both ways of reading take keys from the front of one queue, in the order the script added them,
// while presenting only counts calls.
void HeadlessTerminal::Present(const ScreenGrid&) { ++presentCount_; }

KeyPress HeadlessTerminal::WaitForKeyPress() {
  if (keys_.empty()) throw KeyScriptExhausted();
  KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<KeyPress> HeadlessTerminal::PollKeyPress() {
  // An empty script is an ordinary answer here, where WaitForKeyPress throws.
  if (keys_.empty()) return std::nullopt;
  KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void HeadlessTerminal::Type(std::string_view characters) {
  for (char character : characters)
    keys_.push_back(KeyPress::Character(static_cast<std::uint8_t>(character)));
}

}  // namespace talvora

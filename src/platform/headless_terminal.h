// A terminal without a display for tests: keys come from a script, the grid is read back directly.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/clock.h"
#include "platform/terminal.h"

namespace talvora {

// Raised when a screen waits for a key that the script does not hold, so a test fails instead
// of hanging.
class KeyScriptExhausted : public std::runtime_error {
 public:
  KeyScriptExhausted() : std::runtime_error("the key script has no more keys") {}
};

class HeadlessTerminal : public Terminal {
 public:
  void Present(const ScreenGrid& grid) override;
  KeyPress WaitForKeyPress() override;
  std::optional<KeyPress> PollKeyPress() override;
  void Bell() override { ++bellCount_; }

  // Adds keys to the script: plain characters as they stand.
  void Type(std::string_view characters);
  void Press(KeyPress key) { keys_.push_back(key); }
  void PressExtended(std::uint8_t scanCode) { keys_.push_back(KeyPress::Extended(scanCode)); }

  bool HasKeysLeft() const { return !keys_.empty(); }
  int bellCount() const { return bellCount_; }
  int presentCount() const { return presentCount_; }

 private:
  std::deque<KeyPress> keys_;
  int bellCount_ = 0;
  int presentCount_ = 0;
};

// A clock that does not wait, with a date that tests set.
class FixedClock : public Clock {
 public:
  void Pause(std::chrono::milliseconds duration) override { paused += duration; }
  CalendarDate Today() override { return today; }

  std::chrono::milliseconds paused{0};
  CalendarDate today{2026, 12, 22};
};

}  // namespace talvora

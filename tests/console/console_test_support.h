// What the console tests share: key scripts (typed text and extended keys joined with "+") and
// the names of table cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace talvora::test_support {

using KeyScript = std::vector<KeyPress>;

// Builds the key presses that tests feed to a terminal. Typed turns each character into one key
// press and Pressed wraps one scan code; + joins scripts and * repeats them, so CTRL_END + ENTER
// reads as the operator would type it. The named scripts at the end are ready-made single keys.
inline KeyScript Typed(std::string_view text) {
  KeyScript keys;
  for (char character : text)
    keys.push_back(KeyPress::Character(static_cast<std::uint8_t>(character)));
  return keys;
}

inline KeyScript Pressed(std::uint8_t scanCode) { return {KeyPress::Extended(scanCode)}; }

// `first` is a copy, so the caller's script stays as it was and can be used again.
inline KeyScript operator+(KeyScript first, const KeyScript& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A count of 0 or less gives an empty script.
inline KeyScript operator*(const KeyScript& keys, int times) {
  KeyScript repeated;
  for (int time = 0; time < times; ++time) repeated = repeated + keys;
  return repeated;
}

// Names each case of a table after its name field.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& parameter) {
  return parameter.param.name;
}

inline const KeyScript NO_KEYS;
// Enter is the carriage return, not the line feed.
inline const KeyScript ENTER = Typed("\r");
inline const KeyScript ESC = Typed("\x1b");
inline const KeyScript BACKSPACE = Typed("\b");
inline const KeyScript HOME = Pressed(scan::HOME);
inline const KeyScript END = Pressed(scan::END);
inline const KeyScript LEFT = Pressed(scan::LEFT);
inline const KeyScript RIGHT = Pressed(scan::RIGHT);
inline const KeyScript INSERT = Pressed(scan::INSERT);
inline const KeyScript DELETE = Pressed(scan::DELETE);
inline const KeyScript CTRL_END = Pressed(scan::CTRL_END);
inline const KeyScript CTRL_LEFT = Pressed(scan::CTRL_LEFT);
inline const KeyScript CTRL_RIGHT = Pressed(scan::CTRL_RIGHT);

}  // namespace talvora::test_support

// The devices behind the console: the display that shows the grid, the keyboard and the bell.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/screen_grid.h"

namespace talvora {

// A key as the PC keyboard delivers it: one character, or a zero character and a scan code.
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;

  bool IsExtended() const { return character == 0; }
  static KeyPress Character(std::uint8_t value) { return KeyPress{value, 0}; }
  static KeyPress Extended(std::uint8_t code) { return KeyPress{0, code}; }
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Scan codes of the extended keys the suite reads.
namespace scan {
constexpr std::uint8_t F1 = 59;  // F1 to F10 are 59 to 68
constexpr std::uint8_t F10 = 68;
constexpr std::uint8_t HOME = 71;
constexpr std::uint8_t UP = 72;
constexpr std::uint8_t PAGE_UP = 73;
constexpr std::uint8_t LEFT = 75;
constexpr std::uint8_t RIGHT = 77;
constexpr std::uint8_t END = 79;
constexpr std::uint8_t DOWN = 80;
constexpr std::uint8_t PAGE_DOWN = 81;
constexpr std::uint8_t INSERT = 82;
constexpr std::uint8_t DELETE = 83;
constexpr std::uint8_t CTRL_LEFT = 115;
constexpr std::uint8_t CTRL_RIGHT = 116;
constexpr std::uint8_t CTRL_END = 117;
}  // namespace scan

namespace ascii {
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;
}  // namespace ascii

// Why a key wait ends the program the way its own exit does, whatever screen was waiting.
enum class EndRequest {
  HANG_UP,      // the terminal's window was closed (SIGHUP)
  TERMINATION,  // SIGTERM, as at shutdown
  LOST_TERMINAL,
  LEFT_SMALL_WINDOW,  // Esc or Ctrl+C on the notice that asks for a larger window
};

// Raised by WaitForKeyPress once the program is to end: a noted hang-up or termination (see
// DeferHangUpAndTermination), a terminal that has gone, or the operator leaving a window too
// small to work in. Raised only from a key wait, so no operation is left half done; caught where
// the program started, which saves the pool as the exit does.
struct ProgramEndRequested {
  EndRequest reason;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the grid; only cells that changed since the last call need to be sent.
  virtual void Present(const ScreenGrid& grid) = 0;
  // Blocks until a key arrives; an idle program waiting here uses no CPU. May raise
  // ProgramEndRequested.
  virtual KeyPress WaitForKeyPress() = 0;
  // Returns a waiting key, or nothing, at once.
  virtual std::optional<KeyPress> PollKeyPress() = 0;
  // The alert tone and the beep of the suite.
  virtual void Bell() = 0;
  // Leaves the terminal in program mode for the next program of the suite, which replaces this
  // one: nothing is cleared and nothing flashes.
  virtual void SuspendForProgramStart() {}
  // Takes the terminal back after SuspendForProgramStart when the next program could not be
  // started after all, so that this one can report it and go on.
  virtual void ResumeAfterFailedProgramStart() {}
};

}  // namespace talvora

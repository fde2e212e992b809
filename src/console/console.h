// The console every screen draws on: the cell grid in the current colours, the cursor and the keys.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/screen_grid.h"
#include "platform/terminal.h"

namespace talvora {

// The program's normal colour pair; the highlight pair is the same two colours swapped.
struct ScreenColours {
  int normalForeground = 7;
  int normalBackground = 0;
};

class Console {
 public:
  Console(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

  // Colours. A foreground of 16 to 31 is the blinking form of foreground - 16.
  void SetColours(int foreground, int background);
  void SetAttribute(std::uint8_t attribute);
  void UseNormalColours();
  void UseHighlightColours();
  std::uint8_t currentAttribute() const { return currentAttribute_; }
  ScreenColours& colours() { return colours_; }
  const ScreenColours& colours() const { return colours_; }
  std::uint8_t NormalAttribute() const;
  std::uint8_t HighlightAttribute() const;

  // Text in code page 437 bytes, in the current colours. Text that would pass column 80 is cut
  // off there: the screen never wraps and never scrolls by printing.
  void Print(int row, int column, std::string_view text);
  void PrintCharacter(int row, int column, std::uint8_t character);
  void PrintRepeated(int row, int column, std::uint8_t character, int count);
  // Blanks the whole screen in the current colours and puts the cursor home.
  void Clear();
  // Blanks columns first to last of a row in the current colours.
  void ClearRow(int row, int firstColumn = 1, int lastColumn = SCREEN_COLUMNS);
  // Moves rows top + 1 to bottom up by one and blanks row bottom in the current colours.
  void ScrollUp(int top, int bottom);

  std::uint8_t CharacterAt(int row, int column) const;
  std::uint8_t AttributeAt(int row, int column) const;
  // The 80 characters of a row, exactly as stored.
  std::string RowText(int row) const;

  void PlaceCursor(int row, int column);
  void ShowCursor(CursorShape shape);
  void HideCursor();
  const CursorState& cursor() const { return grid_.cursor; }

  // Shows what changed, then waits for a key without using the processor.
  KeyPress ReadKey();
  // Returns a waiting key, if any, after showing what changed. A screen that has not changed
  // since it was last shown is not shown again: a job that checks for Esc before each line it
  // prints only looks at the keyboard.
  std::optional<KeyPress> PollKey();
  void Refresh();
  void Bell();
  // Whether the alert tone sounds: a pool can have its warning tone switched off. Unset, it does.
  void SetAlertToneSwitch(std::function<bool()> alertToneIsOn) {
    alertToneIsOn_ = std::move(alertToneIsOn);
  }
  bool AlertToneIsOn() const { return !alertToneIsOn_ || alertToneIsOn_(); }
  void Pause(std::chrono::milliseconds duration);
  CalendarDate Today();

  const ScreenGrid& grid() const { return grid_; }

 private:
  Terminal& terminal_;
  Clock& clock_;
  ScreenGrid grid_;
  ScreenColours colours_;
  std::uint8_t currentAttribute_ = MakeAttribute(7, 0);
  std::function<bool()> alertToneIsOn_;
  // The grid or the cursor changed since the terminal was last given the screen.
  bool changedSinceShown_ = true;
};

// The whole screen as 25 lines of 80 characters, for tests and diagnostics.
std::string ScreenText(const Console& console);

}  // namespace talvora

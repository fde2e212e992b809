// The 80 x 25 text screen as cells of a code page 437 character and a PC colour attribute.
#pragma once

#include <array>
#include <cstdint>

namespace talvora {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

// A PC text-mode attribute: bits 0-3 foreground, bits 4-6 background, bit 7 blinking.
constexpr std::uint8_t MakeAttribute(int foreground, int background, bool blinking = false) {
  return static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) |
                                   (blinking ? 0x80 : 0));
}
constexpr int ForegroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
constexpr int BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }
constexpr bool IsBlinking(std::uint8_t attribute) { return (attribute & 0x80) != 0; }

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = MakeAttribute(7, 0);
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Underline is the overwrite cursor, block the insert cursor.
enum class CursorShape { UNDERLINE, BLOCK };

struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = false;
  CursorShape shape = CursorShape::UNDERLINE;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

// Rows and columns are 1-based, as the screens count them.
class ScreenGrid {
 public:
  static bool Contains(int row, int column) {
    return row >= 1 && row <= SCREEN_ROWS && column >= 1 && column <= SCREEN_COLUMNS;
  }
  Cell& At(int row, int column) { return cells_[Index(row, column)]; }
  const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }

  CursorState cursor;

 private:
  static std::size_t Index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + (column - 1));
  }
  std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
};

}  // namespace talvora

// The title screen: TALVORA in block letters over two groups of rows, and the amusement notice.
#include "main/title_screen.h"

#include <array>
#include <chrono>
#include <string_view>

#include "console/screen_helpers.h"

namespace talvora {
namespace {

constexpr std::uint8_t BLOCK = 178;
constexpr int LETTER_ROWS = 5;
// Each bit of a pattern takes two columns, so that the letters look as wide as they are tall.
constexpr int COLUMNS_PER_BIT = 2;
constexpr int BITS_PER_ROW = 5;
constexpr int LETTER_WIDTH = BITS_PER_ROW * COLUMNS_PER_BIT;
constexpr int LETTER_GAP = 2;

constexpr int FIRST_GROUP_ROW = 3;
constexpr int FIRST_GROUP_COLUMN = 16;
constexpr int SECOND_GROUP_ROW = 9;
constexpr int SECOND_GROUP_COLUMN = 28;

constexpr int NOTICE_ROW = 22;
constexpr int NOTICE_COLUMN = 13;
constexpr std::chrono::milliseconds TITLE_PAUSE{500};

struct BlockLetter {
  char letter;
  // One row of five bits each, the highest bit at the left.
  std::array<std::uint8_t, LETTER_ROWS> rows;
};

constexpr std::array<BlockLetter, 6> BLOCK_LETTERS = {{
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'A', {0b01110, 0b10001, 0b11111, 0b10001, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'V', {0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'R', {0b11110, 0b10001, 0b11110, 0b10010, 0b10001}},
}};

const BlockLetter& BlockLetterOf(char letter) {
  for (const BlockLetter& blockLetter : BLOCK_LETTERS) {
    if (blockLetter.letter == letter) return blockLetter;
  }
  return BLOCK_LETTERS.front();
}

void DrawBlockLetter(Console& console, int top, int left, const BlockLetter& blockLetter) {
  for (int row = 0; row < LETTER_ROWS; ++row) {
    for (int bit = 0; bit < BITS_PER_ROW; ++bit) {
      const bool set =
          (blockLetter.rows[static_cast<std::size_t>(row)] >> (BITS_PER_ROW - 1 - bit)) & 1;
      if (set)
        console.PrintRepeated(top + row, left + bit * COLUMNS_PER_BIT, BLOCK, COLUMNS_PER_BIT);
    }
  }
}

// The word is split so that the second group ends under the end of the first.
void DrawBlockWord(Console& console, int top, int left, std::string_view word) {
  int column = left;
  for (char letter : word) {
    DrawBlockLetter(console, top, column, BlockLetterOf(letter));
    column += LETTER_WIDTH + LETTER_GAP;
  }
}

}  // namespace

void TitleScreen(Console& console) {
  console.UseNormalColours();
  console.Clear();
  DrawBlockWord(console, FIRST_GROUP_ROW, FIRST_GROUP_COLUMN, "TALV");
  DrawBlockWord(console, SECOND_GROUP_ROW, SECOND_GROUP_COLUMN, "ORA");
  console.Print(NOTICE_ROW, NOTICE_COLUMN,
                "This program should be used for amusement purposes only");
  DrawDoubleFrame(console, 21, 11, 23, 69);
  DrawDoubleFrame(console, 1, 1, SCREEN_ROWS, SCREEN_COLUMNS);
  console.Pause(TITLE_PAUSE);
}

}  // namespace talvora

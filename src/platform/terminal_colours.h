// How the PC colour attributes of the screen map onto the colours and pairs of a curses terminal.
#pragma once

#include <cstdint>
#include <vector>

namespace talvora {

// What the terminal can show: 16 foreground colours, 8 with bold for the bright ones, or none.
enum class ColourSupport { MONOCHROME, EIGHT_COLOURS, SIXTEEN_COLOURS };

ColourSupport ColourSupportOf(bool hasColours, int colourCount, int colourPairCount);

// The curses colour number of a PC colour 0-15. The PC counts blue 1, green 2, red 4 where curses
// counts red 1, green 2, blue 4; the bright colours 8-15 keep their +8.
int CursesColourOfPc(int pcColour);

// A curses colour pair and the curses colours it is defined with.
struct ColourPair {
  int number = 0;
  int foreground = 0;
  int background = 0;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The pairs to define for the terminal; pair 0 is never among them, curses fixes it.
std::vector<ColourPair> ColourPairsToDefine(ColourSupport support);

// How one cell is drawn: its pair and the attributes that go with it.
struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blinking = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourSupport support);

}  // namespace talvora

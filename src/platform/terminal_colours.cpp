// The PC colour attribute to curses pair and attribute mapping.
#include "platform/terminal_colours.h"

#include "platform/screen_grid.h"

namespace talvora {
namespace {

constexpr int EIGHT_COLOUR_PAIRS = 64;
constexpr int SIXTEEN_COLOUR_PAIRS = 16 * 8;

// Swaps bits 0 and 2 of a colour 0-7.
constexpr int BASE_COLOUR_TO_CURSES[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// On 16 colours every foreground and background has a pair of its own, counted from 1.
int SixteenColourPair(int foreground, int background) { return 1 + background * 16 + foreground; }

// An 8-colour terminal has 63 pairs of its own plus pair 0, which curses keeps as white on black;
// flipping the foreground's bits puts PC light grey on black, the most common cell, on pair 0.
int EightColourPair(int foreground, int background) {
  return background * 8 + ((foreground & 7) ^ 7);
}

// A rough brightness, enough to tell which of two PC colours is the lighter one.
int BrightnessOf(int pcColour) {
  int red = (pcColour & 4) ? 2 : 0;
  int green = (pcColour & 2) ? 4 : 0;
  int blue = (pcColour & 1) ? 1 : 0;
  int bright = (pcColour & 8) ? 7 : 0;
  return red + green + blue + bright;
}

}  // namespace

ColourSupport ColourSupportOf(bool hasColours, int colourCount, int colourPairCount) {
  if (!hasColours) return ColourSupport::MONOCHROME;
  if (colourCount >= 16 && colourPairCount > SIXTEEN_COLOUR_PAIRS)
    return ColourSupport::SIXTEEN_COLOURS;
  if (colourCount >= 8 && colourPairCount >= EIGHT_COLOUR_PAIRS)
    return ColourSupport::EIGHT_COLOURS;
  return ColourSupport::MONOCHROME;
}

int CursesColourOfPc(int pcColour) { return BASE_COLOUR_TO_CURSES[pcColour & 7] + (pcColour & 8); }

std::vector<ColourPair> ColourPairsToDefine(ColourSupport support) {
  std::vector<ColourPair> pairs;
  for (int background = 0; background < 8; ++background) {
    if (support == ColourSupport::SIXTEEN_COLOURS) {
      for (int foreground = 0; foreground < 16; ++foreground) {
        pairs.push_back({SixteenColourPair(foreground, background), CursesColourOfPc(foreground),
                         CursesColourOfPc(background)});
      }
    } else if (support == ColourSupport::EIGHT_COLOURS) {
      for (int foreground = 0; foreground < 8; ++foreground) {
        int number = EightColourPair(foreground, background);
        if (number == 0) continue;
        pairs.push_back({number, CursesColourOfPc(foreground), CursesColourOfPc(background)});
      }
    }
  }
  return pairs;
}

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourSupport support) {
  int foreground = ForegroundOf(attribute);
  int background = BackgroundOf(attribute);
  CellStyle style;
  style.blinking = IsBlinking(attribute);
  switch (support) {
    case ColourSupport::SIXTEEN_COLOURS:
      style.pair = SixteenColourPair(foreground, background);
      break;
    case ColourSupport::EIGHT_COLOURS:
      style.pair = EightColourPair(foreground, background);
      style.bold = foreground >= 8;
      break;
    case ColourSupport::MONOCHROME:
      // Without colours a highlight still has to stand out: a light background shows reversed.
      style.bold = foreground >= 8;
      style.reverse = BrightnessOf(background) > BrightnessOf(foreground);
      break;
  }
  return style;
}

}  // namespace talvora

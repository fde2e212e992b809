// The player labels ("PLYRLBS.RPT"): their two questions below the menu and the labels.
#pragma once

#include "players/tvd_context.h"

namespace talvora {

// The label pitch: linesPerLabel, 4 to 14, of which four lines are the label's text and the
// rest blank lines, the smaller half above the text and the larger half below it.
struct LabelSpacing {
  int blankLinesAbove = 0;
  int blankLinesBelow = 0;
};
LabelSpacing LabelSpacingOf(int linesPerLabel);

// Option 3 of the records and lists menu: asks the order and the lines per label and prints one
// address label per player in use, on continuous label stock. Returns to the menu, which asks its
// option again without being drawn anew.
void PrintPlayerLabels(TvdContext& context);

}  // namespace talvora

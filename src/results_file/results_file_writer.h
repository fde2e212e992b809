// Writing WeekResults as a results file, in the layout results_file_reader.h describes.
#pragma once

#include <string>

#include "shared/week_results.h"

namespace talvora {

// The whole file. The pick entries are those of the players whose team of game 1 is not 0, each
// with the games 1 to maxGamesPerWeek of the parameter copy; a week that nobody played writes one
// empty block for player 1 (the layout needs one), which reads back as no entries. Counts beyond
// the tables write no more than the tables hold, and a text holding a line end is written with
// blanks in its place, so that the file reads back as the same WeekResults. (A text that holds a
// comma or starts with a blank is written between double quotes; only a text that starts with a
// double quote cannot be written so that it reads back the same, as the reader has no escape.)
std::string WriteResultsFile(const WeekResults& results);

}  // namespace talvora

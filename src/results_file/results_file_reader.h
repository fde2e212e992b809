// Reading a results file (the pool's "WKRSnn.DAT" or a demonstration's "DEMOnB.DAT") into
// WeekResults, and reading the fixed columns of its list lines.
//
// The file is text, one value per line, in this order: the 70 parameters as they stood after the
// week was processed; the 19 week figures and 5 further amounts; a line not examined; the pick
// entries of the players who played (number, tie breaker guess, the two option texts, points and
// team of each game, a character 24 line between players and a character 25 line after the last);
// the game results of games 1 to maxGamesPerWeek and the tie breaker game's total; a line not
// examined; the four ranked lists (regular game, games right option, Monday night / tie breaker
// option, year-to-date standings), each line led by one character that is dropped, each list
// closed by a character 24 line; a final line not examined. ResultsFileWriter writes the same.
//
// Columns of the list lines as stored (counted from 1):
//   regular game       1-3 points, 4-5 right, 6-8 999 - difference, 9-10 player, 11-12 place, 13-
//   amount games right        1-2 right, 3-5 points, 6-8 999 - difference, 9-10 player, 11-12
//   place, 13- amount Monday night / tie 1-3 999 - difference, 4-6 points, 7-8 right, 9-10 player,
//   11-12 place, 13- amount year to date       1-4 points, 5-7 right, 8-9 player, 10-12 wrong,
//   13-14 weeks, 15-16 place,
//                      17-30 the pot of gold amount
// An amount is dollars with two decimals ("   12.50"), or nothing for a player who receives
// nothing.
#pragma once

#include <string>
#include <string_view>

#include "shared/week_results.h"

namespace talvora {

enum class WeekResultsOutcome {
  OK,
  // The file ends before its last line.
  TOO_SHORT,
  // Something follows the last line.
  TOO_LONG,
  // A value that the tables cannot hold: a player number outside 1 to 99, more than 18 games for
  // a player, a week or a count of games or players beyond the tables, more than 99 lines in a
  // list, a number too large for its field, or control characters that no text file of the suite
  // holds.
  DAMAGED,
};

// Reads the results file's bytes into `results`. The file is checked whole before anything is
// stored: only a file that loads completely replaces `results`, and then it replaces all of it, so
// a player whom the file does not name has no entries and a list holds only the file's lines.
WeekResultsOutcome LoadWeekResults(std::string_view bytes, WeekResults& results);

// The text in columns first to last (counted from 1) of a result list line, as far as the line
// reaches: a short line gives a shorter text, or none, and never a read outside the line.
std::string_view ResultLineColumns(std::string_view line, int first, int last);
// Column first to the end of the line.
std::string_view ResultLineFrom(std::string_view line, int first);
// Columns first to last at their full width: the stored characters, and blanks where a damaged
// line falls short, so that what a report prints after them keeps its columns.
std::string ResultLineField(std::string_view line, int first, int last);
// The number those columns hold (leading blanks skipped; 0 when they hold none).
long ResultLineNumber(std::string_view line, int first, int last);

}  // namespace talvora

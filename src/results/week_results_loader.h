// Loading the results file of the processed week into WeekResults, and the loading message.
#pragma once

#include <string>
#include <string_view>

#include "console/program_context.h"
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

// The results program's load of the file it has read: "LOADING RESULTS........." on row 25 for at
// least a quarter of a second, the load into the shared WeekResults, then a blank row 25 when it
// loaded. The caller tells the operator about a file that did not.
WeekResultsOutcome LoadWeekResultsWithMessage(ProgramContext& context, std::string_view bytes);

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

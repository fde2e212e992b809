// The marks and fixed lines of the results file, shared by its writer and its reader.
#pragma once

#include <string_view>

namespace talvora {

// A line holding only character 25 ends the pick entries; one holding only character 24 ends a
// player's entries, and each ranked list.
inline constexpr std::string_view ENTRIES_END_MARK = "\x19";
inline constexpr std::string_view BLOCK_END_MARK = "\x18";
inline constexpr std::string_view RESULTS_FILE_LINE_END = "\r\n";

// The reader drops the first character of every list line. The writer puts this mark there: it is
// neither a blank nor a quote, so a reader that skips leading blanks or takes quotes off a value
// still drops exactly this character, and a line whose text starts with blanks keeps them.
inline constexpr std::string_view LIST_LINE_LEAD = "*";

// The three lines that the reader does not examine: the first stands where the picks section of
// the pool data base has the mark that opens a player's block; the other two close the game
// results and the whole file as a record end would.
inline constexpr std::string_view LINE_BEFORE_ENTRIES = BLOCK_END_MARK;
inline constexpr std::string_view LINE_AFTER_GAME_RESULTS = ENTRIES_END_MARK;
inline constexpr std::string_view LINE_AT_END = ENTRIES_END_MARK;

}  // namespace talvora

// Pieces of report lines that several result reports print alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/percent_text.h"
#include "report/report_writer.h"
#include "shared/pool_data_base.h"

namespace talvora {

// The text with blanks in front up to `width`; a longer text is returned whole.
std::string RightAligned(std::string_view text, int width);
// A number without its sign blank (a minus sign kept), right-aligned in `width` characters.
std::string RightAlignedNumber(std::int64_t number, int width);

// A count as a two-character number, or two blanks when it is zero or less: players' tallies of
// places and weeks show only what they have.
std::string CountOrBlanks(std::int64_t count);
// An amount of cents through a money picture, or as many blanks as the picture is wide when it is
// zero or less.
std::string MoneyOrBlanks(std::string_view picture, std::int64_t cents);

// The percentage text of right / (right + wrong); blanks of the form's width when no pick counts.
std::string RightPercentText(std::int64_t right, std::int64_t wrong, PercentForm form);

// How the difference text shows a stored key of 0, the largest difference (999).
enum class LargestDifference { PRINTED, BLANK };

// The tie breaker difference of a ranked line, whose columns store 999 minus the difference.
std::int64_t DifferenceOfStoredKey(std::int64_t storedKey);
// That difference without its sign, right-aligned in 3 characters.
std::string DifferenceText(std::int64_t storedKey, LargestDifference largest);

// The record of the player a result line names. A number outside the table names no one: a
// record not in use, so that the line prints like a deleted player's.
const PlayerRecord& ListedPlayer(const PoolDataBase& pool, std::int64_t playerNumber);

// "MONDAY NIGHT OPTION" when the pool's second option is the Monday night option (the flag is
// nonzero), "TIE BREAKER OPTION" otherwise.
std::string MondayTieOptionName(std::int32_t optionIsMondayNight);

// The pool's title centred over `width` columns on a line of its own, then a blank line; nothing
// when the title is empty. Returns the number of lines printed (2 or 0).
int PrintPoolTitle(ReportWriter& writer, std::string_view poolTitle, int width);

// Where a report's "POOL" line puts its title and its week.
struct PoolLineLayout {
  int titleWidth;  // the title is centred over this many columns
  int weekColumn;  // "WEEK" starts here
};
// The 80-column reports centre their title over 78 columns and put the week at column 71.
inline constexpr PoolLineLayout NARROW_POOL_LINE{78, 71};

// "POOL" and the pool number as a list number, the report's title centred, "WEEK" and the week as
// a list number; the line is ended.
void PrintPoolLine(ReportWriter& writer, PoolLineLayout layout, std::int64_t poolNumber,
                   std::string_view reportTitle, std::int64_t week);

// The key that puts players in name order: the last name at its full stored width, the first
// letter of the first name and the middle initial, all in upper case, then the two-character
// player number. Keys compare by character code (as std::string compares), so a blank sorts
// before letters and digits, a shorter last name comes before a longer one it begins, and the
// player number makes every key distinct.
std::string PlayerSortKey(const PlayerRecord& player, int playerNumber);

}  // namespace talvora

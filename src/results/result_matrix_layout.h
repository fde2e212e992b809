// The result matrix's layout: its columns, heading texts and cells, worked out from the week's
// data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/report_name.h"
#include "shared/pool_data_base.h"
#include "shared/week_results.h"
#include "week_figures/week_picks.h"

namespace talvora {

// How the matrix marks losing teams, wrong picks and options not played.
enum class MatrixMarking {
  // Report 1: bold print.
  BOLD_PRINT,
  // Report 2, for printers without bold: a line of stars under the teams and a star before a pick.
  STAR_MARKS,
};

// What a cell of a player line shows.
enum class MatrixCellContent { TEAM_PICKED, POINT_VALUE };

// The columns and texts that depend on the number of game slots. A week of 18 slots needs three
// columns more for its games, so the names, the heading's left-hand texts and the legend move left.
struct ResultMatrixLayout {
  // The game slots of a week (`maxGamesPerWeek`), never beyond the tables.
  int gameSlots = 0;
  // The column of game 1; each game takes three columns.
  int firstGameColumn = 21;
  // The name column: padded with dots to its width, the line's mark right after it.
  ReportNameLayout names{.width = 19,
                         .lastNameLimit = PlayerRecord::LAST_NAME_WIDTH,
                         .maximumDots = NO_DOT_LIMIT,
                         .deletedForm = DeletedPlayerForm::STARRED_PLAYER,
                         .ending = NameEnding::NONE};
  int resultsTitleColumn = 5;
  int gameNumberColumn = 8;
  // Printed after "BOLD" on heading line 9 of report 1; it ends right before the first game column.
  std::string_view noPlayLegend = " = NO PLAY      ";

  int GameColumn(int game) const { return firstGameColumn + 3 * (game - 1); }
  // The column of the line mark (">", "/", "\" or "."), right before game 1.
  int MarkColumn() const { return firstGameColumn - 1; }
};

ResultMatrixLayout ResultMatrixLayoutFor(int gameSlots);

// The number of heading lines, from the top of the page to the last line under the game numbers.
inline constexpr int MATRIX_HEADING_LINES = 12;

// Heading line k (1 to 12) shows a team name written downwards and bottom-aligned: the character at
// position length + k - 12 of the name, in upper case, or a blank above the name's first letter.
char TeamNameLetter(std::string_view teamName, int headingLine);

// The right-hand labels of heading line k, after the last game slot in use: they stand over the
// player totals.
std::string RightHandLabels(int headingLine, bool pointValuesInUse, bool optionIsMondayNight);

// Report 2's line under the team names: for every game slot a star under the loser's letter.
std::string LoserStarsOfGame(int gameResult);

// The line count a page heading sets.
int MatrixHeadingSize(bool poolTitleGiven, int printerType, MatrixMarking marking);

// The three characters of a player's cell on his first (or only) line, when the pick is wrong or
// right; the bold print of a wrong pick is written around it.
std::string MatrixCellText(MatrixMarking marking, MatrixCellContent content,
                           const PickEntry::GamePick& pick, bool pickIsRight);

// The number text of a value, right-aligned in `width` characters and cut to its last `width`.
std::string LastCharactersOfNumberText(long value, int width);

}  // namespace talvora

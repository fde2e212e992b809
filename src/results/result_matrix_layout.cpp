// The result matrix's layout: its columns, heading texts and cells, worked out from the week's
// data.
#include "results/result_matrix_layout.h"

#include <algorithm>
#include <utility>

#include "report/report_fields.h"
#include "results/week_results_loader.h"
#include "shared/number_text.h"
#include "shared/printer_settings.h"
#include "shared/text_toolbox.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// The most game slots a week has in the tables; such a week gets the narrow layout.
constexpr int WIDEST_WEEK = LAST_GAME;

constexpr std::string_view POINTS_LABEL = "      POINTS";
constexpr std::string_view RIGHT_LABEL = "       RIGHT";
constexpr std::string_view MONDAY_DIFFERENCE_LABEL = " MONDAY DIFF";
constexpr std::string_view BREAKER_DIFFERENCE_LABEL = "BREAKER DIFF";

// Heading lines count from 1 and the index is not checked, so the line must be 1 to 12.
char LabelLetter(std::string_view label, int headingLine) {
  return label[static_cast<std::size_t>(headingLine - 1)];
}

}  // namespace

ResultMatrixLayout ResultMatrixLayoutFor(int gameSlots) {
  ResultMatrixLayout layout;
  layout.gameSlots = std::clamp(gameSlots, 0, LAST_GAME);
  if (layout.gameSlots == WIDEST_WEEK) {
    // Starting three columns further left makes room for the extra game: game 18 begins at 18 + 3
    // * 17 = 69, the same column as game 17 in the usual layout. The name width and the legend
    // shrink by three to match.
    layout.firstGameColumn = 18;
    layout.names.width = 16;
    layout.names.lastNameLimit = 13;
    layout.names.deletedForm = DeletedPlayerForm::STARRED_PLYR;
    layout.resultsTitleColumn = 3;
    layout.gameNumberColumn = 5;
    layout.noPlayLegend = " = NO PLAY   ";
  }
  return layout;
}

char TeamNameLetter(std::string_view teamName, int headingLine) {
  const long position = static_cast<long>(teamName.size()) + headingLine - MATRIX_HEADING_LINES;
  if (position < 1 || position > static_cast<long>(teamName.size())) return ' ';
  return UpperCaseLetter(teamName[static_cast<std::size_t>(position - 1)]);
}

// Adds nine characters with point values and five without, the same on each heading line, so the
// letters line up downwards.
std::string RightHandLabels(int headingLine, bool pointValuesInUse, bool optionIsMondayNight) {
  std::string labels;
  if (pointValuesInUse) {
    labels += "  ";
    labels += LabelLetter(POINTS_LABEL, headingLine);
    labels += ' ';
  }
  labels += ' ';
  labels += LabelLetter(RIGHT_LABEL, headingLine);
  labels += "  ";
  labels += LabelLetter(optionIsMondayNight ? MONDAY_DIFFERENCE_LABEL : BREAKER_DIFFERENCE_LABEL,
                        headingLine);
  return labels;
}

// The star goes under the loser: the middle character when the first team won, the first when the
// second did. Any other result still gives three blanks, to keep later games in their columns.
std::string LoserStarsOfGame(int gameResult) {
  if (gameResult == FIRST_TEAM_WON) return " * ";
  if (gameResult == SECOND_TEAM_WON) return "*  ";
  return "   ";
}

// For example, a pool title, another printer and star marks give 1 + 2 + 13 + 1 = 17; bold print
// on an Epson without a title gives 12.
int MatrixHeadingSize(bool poolTitleGiven, int printerType, MatrixMarking marking) {
  int size = 1;
  if (poolTitleGiven) size += 2;
  // The close line spacing of the Epson and HP printers fits two more lines on the page.
  size += printerType == PRINTER_OTHER ? 13 : 11;
  if (marking == MatrixMarking::STAR_MARKS) size += 1;
  return size;
}

std::string MatrixCellText(MatrixMarking marking, MatrixCellContent content,
                           const PickEntry::GamePick& pick, bool pickIsRight) {
  if (marking == MatrixMarking::BOLD_PRINT) {
    const int shown = content == MatrixCellContent::POINT_VALUE ? pick.points : pick.team;
    return TwoCharacterNumber(shown) + ' ';
  }
  const char mark = pickIsRight ? ' ' : '*';
  if (content == MatrixCellContent::POINT_VALUE) return std::string{' ', mark, ' '};
  // The star takes one of the places, so only the last digit of the team number fits: a wrong pick
  // of team 14 prints as "*4 ".
  return std::string{mark, NumberText(pick.team).back(), ' '};
}

// Padding comes first, so the cut always has enough characters. In width 3, 7 becomes "  7" and
// 1234 loses its leading digit without notice, giving "234".
std::string LastCharactersOfNumberText(long value, int width) {
  std::string text = NumberText(value);
  const auto size = static_cast<std::size_t>(width);
  if (text.size() < size) text.insert(0, size - text.size(), ' ');
  return text.substr(text.size() - size);
}

}  // namespace talvora

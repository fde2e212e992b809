// The results recap ("ARECAP.RPT"), and the lines of the ranked lists it shares with the
// individual player results.
#include "results/results_recap_report.h"

#include <algorithm>

#include "report/report_fields.h"
#include "report/report_framework.h"
#include "results/place_list_limits.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// Prints the recap of the week on one page: a boxed heading, the regular game, then the options
// and standings the pool uses. ResultsRecap sets the order of the sections and looks for a cancel
// between them, while RankedListLines does the work inside a list: it counts the stored result
// lines, takes the figures and the player out of their text and prints them in columns. The
// results and the pool are only read. RankedListLines can also find a player's line and print
// lines without their last column, which the recap does not need.
constexpr int RECAP_WIDTH = 80;
constexpr int PLACE_COLUMN = 6;
constexpr int NAME_COLUMN = 10;
// The row has to reach from BOX_LEFT_COLUMN to BOX_RIGHT_COLUMN, 50 - 28 + 1 = 23 stars, so moving
// a side means changing this text too.
constexpr std::string_view STARS = "***********************";
constexpr int BOX_LEFT_COLUMN = 28;
constexpr int BOX_RIGHT_COLUMN = 50;
constexpr int WEEK_COLUMN = 71;

// A deleted player's "*PLAYER #nn DELETED" fills the 19 characters before the arrow, so every
// name takes 20 columns.
const ReportNameLayout RECAP_NAME{19, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                  DeletedPlayerForm::STARRED_PLAYER, NameEnding::ARROW};

// The list of the week's games a recap list is; the standings are not one of them.
WeekList WeekListOf(RankedList list) {
  switch (list) {
    case RankedList::RIGHT_OPTION:
      return WeekList::RIGHT_OPTION;
    case RankedList::MONDAY_TIE:
      return WeekList::MONDAY_TIE_OPTION;
    case RankedList::REGULAR:
    // Callers deal with the standings before they ask for a week list, so this case only completes
    // the switch.
    case RankedList::YTD_STANDINGS:
      break;
  }
  return WeekList::REGULAR_GAME;
}

// The tie breaker difference of a line; the largest difference (a stored 0) is left blank.
std::string Difference(const RankedLineFigures& figures) {
  return DifferenceText(figures.storedKey, LargestDifference::BLANK);
}

}  // namespace

RankedListLines::RankedListLines(ReportWriter& writer, const PoolDataBase& pool,
                                 const WeekResults& results, const ReportNameLayout& nameLayout)
    : writer_(writer), pool_(pool), results_(results), nameLayout_(nameLayout) {}

// The stored count is forced into 0 to LAST_RESULT_LINE before anything loops over it: a stored -1
// becomes 0 and reads as an empty list.
int RankedListLines::Count(RankedList list) const {
  std::int16_t count = 0;
  switch (list) {
    case RankedList::REGULAR:
      count = results_.regularLineCount;
      break;
    case RankedList::RIGHT_OPTION:
      count = results_.rightLineCount;
      break;
    case RankedList::MONDAY_TIE:
      count = results_.mondayTieLineCount;
      break;
    case RankedList::YTD_STANDINGS:
      count = results_.ytdLineCount;
      break;
  }
  return std::clamp<int>(count, 0, LAST_RESULT_LINE);
}

// Lines are numbered from 1, and an index outside the list gives an empty view. The view points
// into the week's results, so it must not be kept once those are loaded again.
std::string_view RankedListLines::Line(RankedList list, int index) const {
  if (index < 1 || index > Count(list)) return {};
  const auto at = static_cast<std::size_t>(index);
  switch (list) {
    case RankedList::REGULAR:
      return results_.RegularResultLine[at];
    case RankedList::RIGHT_OPTION:
      return results_.RightResultLine[at];
    case RankedList::MONDAY_TIE:
      return results_.MondayTieResultLine[at];
    case RankedList::YTD_STANDINGS:
      return results_.YtdStandingLine[at];
  }
  return {};
}

// Returns the number of the player's first line, or 0 when the player is not on the list. Numbers
// from 1 to LAST_PLAYER are looked up in the table; any other number has no place there and is
// searched for line by line.
int RankedListLines::Find(RankedList list, int playerNumber) const {
  if (playerNumber >= 1 && playerNumber <= LAST_PLAYER) {
    return FirstLinesOfPlayers(list)[static_cast<std::size_t>(playerNumber)];
  }
  for (int index = 1; index <= Count(list); ++index) {
    if (PlayerNumber(list, Line(list, index)) == playerNumber) return index;
  }
  return 0;
}

// Builds the table of a list at its first use and keeps it for later calls. It is not rebuilt when
// the results change, so a RankedListLines object must not be used across a reload of them.
const std::vector<std::int16_t>& RankedListLines::FirstLinesOfPlayers(RankedList list) const {
  std::vector<std::int16_t>& firstLines = firstLinesOfPlayers_[static_cast<std::size_t>(list)];
  if (!firstLines.empty()) return firstLines;
  // Entry 0 is unused, so that player numbers index directly. The table is never empty after this,
  // even for a list without lines, which is how the check above knows that it is built.
  firstLines.assign(LAST_PLAYER + 1, 0);
  for (int index = 1; index <= Count(list); ++index) {
    const int player = PlayerNumber(list, Line(list, index));
    // A number read from a line's text may be out of range and must not become an index.
    if (player < 1 || player > LAST_PLAYER) continue;
    std::int16_t& first = firstLines[static_cast<std::size_t>(player)];
    if (first == 0) first = static_cast<std::int16_t>(index);
  }
  return firstLines;
}

bool RankedListLines::PointValues() const {
  return results_.parameterCopy[parameter::pointValuesInUse] != 0;
}

// The standings have a line format of their own, so the list decides how the number is read.
int RankedListLines::PlayerNumber(RankedList list, std::string_view line) const {
  if (list == RankedList::YTD_STANDINGS)
    return static_cast<int>(YtdStandingFigures(line).playerNumber);
  return static_cast<int>(RankedLineFiguresOf(WeekListOf(list), line).playerNumber);
}

std::string RankedListLines::NameOf(RankedList list, std::string_view line) const {
  const int playerNumber = PlayerNumber(list, line);
  return FixedWidthName(ListedPlayer(pool_, playerNumber), playerNumber, nameLayout_);
}

// The headings stand over the columns of PrintLine. Both test PointValues() for the points column,
// so a change of width or condition here has to be made there as well.
void RankedListLines::PrintColumnHeadings(RankedList list) {
  writer_.PrintAt(5, "PLACE");
  switch (list) {
    case RankedList::REGULAR:
      writer_.TabTo(30);
      if (PointValues()) writer_.Print("POINTS  ");
      writer_.Print("RIGHT  DIFF   RECEIVE");
      break;
    case RankedList::RIGHT_OPTION:
      // The games right option is ranked by points too, so they are named whether or not the
      // pool puts point values on its games.
      writer_.PrintAt(30, "RIGHT  POINTS   DIFF  RECEIVE");
      break;
    case RankedList::MONDAY_TIE:
      writer_.PrintAt(31, "DIFF ");
      if (PointValues()) writer_.Print(" POINTS ");
      writer_.Print(" RIGHT  RECEIVE");
      break;
    case RankedList::YTD_STANDINGS:
      writer_.TabTo(30);
      if (PointValues()) writer_.Print("POINTS  ");
      writer_.Print("RIGHT WRONG    %    WKS");
      // The heading for the pot of gold appears only when a percentage is deducted for it.
      if (results_.parameterCopy[parameter::potOfGoldDeductionPercent] > 0) {
        writer_.Print("   POT OF GOLD");
      }
      break;
  }
  writer_.EndLine();
  // The second line end leaves an empty line between the headings and the list.
  writer_.EndLine();
}

// An extent other than WHOLE_LINE leaves out the last column, the amount received or the pot of
// gold; the columns before it do not change.
void RankedListLines::PrintLine(RankedList list, std::string_view line, LineExtent extent) {
  const bool whole = extent == LineExtent::WHOLE_LINE;
  if (list == RankedList::YTD_STANDINGS) {
    const YtdStandingFigures standing(line);
    writer_.PrintAt(PLACE_COLUMN, standing.placeText);
    writer_.PrintAt(NAME_COLUMN, NameOf(list, line));
    if (PointValues()) writer_.Print(" " + standing.pointsText + "   ");
    writer_.Print(" " + standing.rightText + "   " + standing.wrongText);
    // The percentage is worked out from the right and wrong figures, not taken from the stored
    // line.
    const std::string percent =
        RightPercentText(standing.right, standing.wrong, PercentForm::LONG_FORM);
    writer_.Print("  " + percent + " " + standing.weeksText);
    if (whole) writer_.Print(" " + standing.potOfGoldText);
    writer_.EndLine();
    return;
  }
  const RankedLineFigures figures = RankedLineFiguresOf(WeekListOf(list), line);
  writer_.PrintAt(PLACE_COLUMN, figures.placeText);
  writer_.PrintAt(NAME_COLUMN, NameOf(list, line));
  switch (list) {
    case RankedList::REGULAR:
      if (PointValues()) writer_.Print(" " + figures.pointsText + "    ");
      writer_.Print(" " + figures.rightText);
      writer_.Print("    " + Difference(figures));
      if (whole) writer_.Print("    " + figures.amountReceived);
      break;
    case RankedList::RIGHT_OPTION:
      // Fixed columns are enough here because the points are always printed; in the regular list
      // the figures after the name shift when points are shown.
      writer_.PrintAt(31, figures.rightText + "     " + figures.pointsText);
      writer_.PrintAt(46, Difference(figures));
      if (whole) writer_.Print("   " + figures.amountReceived);
      break;
    case RankedList::MONDAY_TIE:
      writer_.PrintAt(31, Difference(figures) + " ");
      if (PointValues()) writer_.Print("   " + figures.pointsText + "  ");
      writer_.Print("   " + figures.rightText);
      if (whole) writer_.Print("    " + figures.amountReceived);
      break;
    // The standings have returned above and do not reach this switch.
    case RankedList::YTD_STANDINGS:
      break;
  }
  writer_.EndLine();
}

namespace {

class ResultsRecap {
 public:
  ResultsRecap(ProgramContext& context, ReportRun& run, const std::string& reportDateText)
      : pool_(context.pool()),
        results_(context.data.weekResults),
        run_(run),
        writer_(run.writer()),
        lines_(writer_, pool_, results_, RECAP_NAME),
        limits_(SelectPlaceListLimits(results_).For(PlaceListReport::RESULTS_RECAP, run.layout())),
        reportDateText_(reportDateText) {}

  void Print();

 private:
  // Asks the parameter copy in the week's results, not the pool's own parameters.
  bool InUse(int index) const { return results_.parameterCopy[index] != 0; }

  void PrintHeading();
  void PrintStarredLine(std::string_view middle);
  void PrintRegularGame();
  void PrintGamesRightOption();
  void PrintMondayTieOption();
  void PrintYtdStandings();
  void PrintTieBreakersLine(int column, bool shown);
  void PrintListLines(RankedList list, int limit);

  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportRun& run_;
  ReportWriter& writer_;
  // Built from writer_, pool_ and results_, so it has to stay declared after them.
  RankedListLines lines_;
  PlaceLimits limits_;
  // A reference to the request's text, which must outlive this object; PrintResultsRecap uses the
  // object only within the request's run.
  const std::string& reportDateText_;
};

void ResultsRecap::Print() {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  writer_.EndLine();
  PrintHeading();
  // A section that has started is printed to its end; Esc is seen only between them.
  if (run_.PollForCancel()) return;
  PrintRegularGame();
  if (run_.PollForCancel()) return;
  if (InUse(parameter::rightOptionInUse)) PrintGamesRightOption();
  if (run_.PollForCancel()) return;
  if (InUse(parameter::mondayTieOptionInUse)) PrintMondayTieOption();
  if (run_.PollForCancel()) return;
  if (InUse(parameter::ytdStandingsInUse)) PrintYtdStandings();
}

void ResultsRecap::PrintHeading() {
  PrintPoolTitle(writer_, pool_.PoolTexts[poolText::poolTitle], RECAP_WIDTH);
  writer_.Print("POOL");
  writer_.PrintListNumber(pool_.PoolParameters[parameter::poolNumber]);
  writer_.PrintAt(BOX_LEFT_COLUMN, STARS);
  writer_.PrintAt(WEEK_COLUMN, "WEEK");
  writer_.PrintListNumber(results_.resultsWeek);
  writer_.EndLine();

  writer_.PrintAt(BOX_LEFT_COLUMN, "*");
  writer_.PrintAt(BOX_RIGHT_COLUMN, "*");
  writer_.PrintAt(WEEK_COLUMN, reportDateText_);
  writer_.EndLine();
  PrintStarredLine("RESULTS RECAP");
  PrintStarredLine("");
  writer_.PrintAt(BOX_LEFT_COLUMN, STARS);
  writer_.EndLine();
  writer_.EndLine();
}

// A line of the starred box: its two sides and what stands between them.
void ResultsRecap::PrintStarredLine(std::string_view middle) {
  writer_.PrintAt(BOX_LEFT_COLUMN, "*");
  // "RESULTS RECAP" takes columns 33 to 45, which leaves four blanks to the star on either side.
  if (!middle.empty()) writer_.PrintAt(33, middle);
  writer_.PrintAt(BOX_RIGHT_COLUMN, "*");
  writer_.EndLine();
}

void ResultsRecap::PrintRegularGame() {
  writer_.Print("** REGULAR GAME **");
  writer_.EndLine();
  // Without point values this section has no "TIE BREAKERS" text, but its line is still ended.
  PrintTieBreakersLine(38, InUse(parameter::pointValuesInUse));
  PrintListLines(RankedList::REGULAR, limits_.regular);
}

void ResultsRecap::PrintGamesRightOption() {
  // The section before has ended its last line, so this makes an empty line between the two. The
  // regular game needs none, as the heading closes with one.
  writer_.EndLine();
  writer_.Print("** GAMES RIGHT OPTION **");
  writer_.EndLine();
  PrintTieBreakersLine(37, true);
  PrintListLines(RankedList::RIGHT_OPTION, limits_.right);
}

void ResultsRecap::PrintMondayTieOption() {
  writer_.EndLine();
  writer_.Print(
      "** " + MondayTieOptionName(results_.parameterCopy[parameter::optionIsMondayNight]) + " **");
  writer_.EndLine();
  PrintTieBreakersLine(37, InUse(parameter::pointValuesInUse));
  PrintListLines(RankedList::MONDAY_TIE, limits_.mondayTie);
}

void ResultsRecap::PrintYtdStandings() {
  writer_.EndLine();
  writer_.Print("** YTD STANDINGS **");
  writer_.EndLine();
  // Takes the place of the tie breakers line, so that the standings start as far below their title
  // as the other lists.
  writer_.EndLine();
  PrintListLines(RankedList::YTD_STANDINGS, limits_.ytd);
}

// "TIE BREAKERS" over the figures that break ties, or an empty line in its place.
void ResultsRecap::PrintTieBreakersLine(int column, bool shown) {
  if (shown) writer_.PrintAt(column, "TIE BREAKERS");
  // Ended whether or not the text is shown, so a section has the same height either way and the
  // choice does not push the page longer.
  writer_.EndLine();
}

void ResultsRecap::PrintListLines(RankedList list, int limit) {
  lines_.PrintColumnHeadings(list);
  const int count = lines_.Count(list);
  // The column headings are already out, so an empty list still shows them above this text.
  if (count == 0) {
    writer_.PrintAt(4, "- NO ONE PLAYED -");
    writer_.EndLine();
    return;
  }
  // The smaller number decides: a limit of 10 with 7 lines prints 7, a limit of 5 with 7 lines
  // prints the first 5 and leaves out the rest.
  for (int index = 1; index <= std::min(limit, count); ++index) {
    lines_.PrintLine(list, lines_.Line(list, index), LineExtent::WHOLE_LINE);
  }
}

}  // namespace

ReportOutcome PrintResultsRecap(ResultReportRequest& request) {
  // One page: the limits keep every section on it, so the recap never breaks a page.
  return RunResultReport(request, "ARECAP.RPT", [&](ReportRun& run) {
    ResultsRecap(request.context, run, request.reportDateText).Print();
  });
}

}  // namespace talvora

// The year-to-date standings report, wide ("PG1.RPT", compressed print) or narrow ("PG2.RPT").
#include "results/ytd_standings_report.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/percent_text.h"
#include "report/report_fields.h"
#include "report/report_framework.h"
#include "report/report_name.h"
#include "shared/printer_settings.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// Prints the season standings, one line per player in results file order, then the averages and
// the pot of gold footer. PrintYtdStandings picks the wide or narrow layout from the printer type,
// opens the report run and has StandingsReport::Print drive it; the run gets PrintHeading as its
// page heading. Place, picks and weeks come from the stored standings lines, winnings from the
// player records. The heading rows, player lines and averages are separate strings that line up by
// width alone, all governed by one StandingsColumns, so a column's width or condition has to
// change in each of them together.
enum class StandingsLayout { WIDE, NARROW };

// The wide layout is centred over 126 columns of compressed print.
constexpr int WIDE_WIDTH = 126;
constexpr int NARROW_WIDTH = 80;
constexpr PoolLineLayout WIDE_POOL_LINE{WIDE_WIDTH, 117};
constexpr int WIDE_PAGE_COLUMN = 109;
constexpr int NARROW_PAGE_COLUMN = 63;
constexpr std::string_view STANDINGS_TITLE = "Y T D   S T A N D I N G S";

// The figures of every line start here, right after the place and the name.
constexpr int FIGURES_COLUMN = 23;
constexpr int PAGE_BREAK_MARGIN = 2;
// The line count a page starts with, before the pool title's two lines. The wide heading counts
// two lines more than the eight it prints, so its pages hold two player lines fewer.
constexpr int WIDE_HEADING_LINES = 10;
// Made up of the blank line at the top, the pool line, the page line, a blank line, two column
// heading rows and the closing blank line. A line added to the narrow heading has to be counted
// here too.
constexpr int NARROW_HEADING_LINES = 7;

// "PLAYER #nn DELETED" fills the 18 characters exactly, so a deleted player's line keeps its
// columns.
const ReportNameLayout STANDINGS_NAME{18, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                      DeletedPlayerForm::PLAIN_PLAYER, NameEnding::ARROW};

// The three forms differ in where the separating blank goes: 9, 8 and 9 characters. Which one a
// column uses is part of its width under the headings.
constexpr std::string_view AMOUNT_AND_BLANK = "#####.## ";
constexpr std::string_view AMOUNT = "#####.##";
constexpr std::string_view BLANK_AND_AMOUNT = " #####.##";

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// What the pool runs, which decides the heading and the columns of every line.
struct StandingsColumns {
  bool pointValues = false;
  bool secondPrize = false;
  bool rightOption = false;
  // Decides whether the option's figures are printed in the player lines; the two heading flags
  // below choose the words over them.
  bool mondayTieOption = false;
  bool mondayHeading = false;
  bool tieHeading = false;
  // The last week of a season with a pot of gold: the pot of gold column is printed.
  bool endOfYear = false;
  // Decides the footer's pot of gold lines, in any week; endOfYear governs the column in the
  // player lines.
  bool potOfGold = false;
};

// The flags come from the parameter copy held in the results, not from the pool's present
// parameters, so the columns match the settings the results carry. The pool is needed for the end
// of year test alone.
StandingsColumns ColumnsOf(const WeekResults& results, const PoolDataBase& pool) {
  const auto& copy = results.parameterCopy;
  const std::int32_t mondayTieInUse = copy[parameter::mondayTieOptionInUse];
  const std::int32_t isMondayNight = copy[parameter::optionIsMondayNight];
  StandingsColumns columns;
  columns.pointValues = copy[parameter::pointValuesInUse] != 0;
  columns.secondPrize = copy[parameter::regularSecondPlacePercent] > 0;
  columns.rightOption = copy[parameter::rightOptionInUse] != 0;
  columns.mondayTieOption = mondayTieInUse != 0;
  // Tested bit by bit, as the heading has always been chosen; for flags that are -1 or 0 this is
  // the plain test.
  columns.mondayHeading = (mondayTieInUse & isMondayNight) != 0;
  // With the option in use (-1) and the Monday night flag 0, -1 & ~0 is -1 and the tie heading is
  // chosen; with both at -1, -1 & ~-1 is 0 and the Monday heading is. So just one of the two is
  // set.
  columns.tieHeading = (mondayTieInUse & ~isMondayNight) != 0;
  columns.endOfYear = IsEndOfYear(results, pool);
  columns.potOfGold = copy[parameter::potOfGoldDeductionPercent] != 0;
  return columns;
}

// A pot of gold share as "50% ": the percentage, "%" and blanks up to 4 characters.
std::string ShareText(std::int32_t percent) {
  std::string text = std::to_string(percent) + "%";
  // Pads and never cuts: "5%" becomes "5%  " and "100%" stays as it is. The footer's amounts rely
  // on this width to stand under the shares.
  if (text.size() < 4) text.resize(4, ' ');
  return text;
}

// The sums over the players who played every week of the season so far.
struct FullSeasonSums {
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t wrong = 0;
  std::int64_t players = 0;

  // Adds without testing the weeks played; the caller passes only lines that belong in the
  // averages.
  void Add(const YtdStandingFigures& line) {
    points += line.points;
    right += line.right;
    wrong += line.wrong;
    ++players;
  }
  // The sums themselves (zero) when no player is counted; the fraction is dropped.
  std::int64_t Average(std::int64_t sum) const { return players > 0 ? sum / players : sum; }
};

// Holds references to the context's data, the run and the date text, so it must not outlive any of
// them. One object prints one report, since the page number starts at 0 and only goes up.
class StandingsReport {
 public:
  StandingsReport(ProgramContext& context, ReportRun& run, StandingsLayout layout,
                  const std::string& reportDateText)
      : pool_(context.pool()),
        results_(context.data.weekResults),
        run_(run),
        writer_(run.writer()),
        layout_(layout),
        columns_(ColumnsOf(results_, pool_)),
        reportDateText_(reportDateText) {}

  void Print();

 private:
  // Clamped because the count bounds the index into YtdStandingLine, whose lines are counted from
  // 1. With no lines the loop is skipped and the averages and a player count of 0 are still
  // printed.
  int LineCount() const { return std::clamp<int>(results_.ytdLineCount, 0, LAST_RESULT_LINE); }
  const std::string& Title() const { return pool_.PoolTexts[poolText::poolTitle]; }

  int PrintHeading();
  void PrintWideHeadLines();
  void PrintNarrowHeadLines();
  void PrintPlayerLine(const YtdStandingFigures& line);
  void PrintPlaceNameAndPicks(const YtdStandingFigures& line, const PlayerRecord& player);
  void PrintWideWinnings(const PlayerRecord& player);
  void PrintNarrowWinnings(const PlayerRecord& player);
  void PrintAverages(std::int64_t fullSeasonWeeks, const FullSeasonSums& sums);
  void PrintFooter();

  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportRun& run_;
  ReportWriter& writer_;
  StandingsLayout layout_;
  // Initialised from results_ and pool_, so it must stay declared after them: members are
  // initialised in the order of declaration.
  StandingsColumns columns_;
  const std::string& reportDateText_;
  int pageNumber_ = 0;
};

// A cancel returns from the middle of the list, leaving out the averages and the footer; switching
// the printer back and closing the run are left to PrintYtdStandings.
void StandingsReport::Print() {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  // The heading callback captures this object, and the number it returns is the line count the new
  // page starts with.
  run_.BeginPages([this] { return PrintHeading(); }, PAGE_BREAK_MARGIN);

  const std::int64_t fullSeasonWeeks = FullSeasonWeeks(results_);

  FullSeasonSums sums;
  for (int index = 1; index <= LineCount(); ++index) {
    // Tested before a line instead of after it, so a page that fills up with the last player does
    // not bring a new heading with no player under it.
    run_.BreakPageIfFull();
    if (run_.PollForCancel()) return;
    const YtdStandingFigures line(results_.YtdStandingLine[index]);
    PrintPlayerLine(line);
    run_.CountLines();
    // A player who missed a week is listed but kept out of the averages: with 9 full season weeks,
    // a line with 8 adds nothing to the sums.
    if (line.weeks == fullSeasonWeeks) sums.Add(line);
  }
  // Neither the averages nor the footer counts lines or tests for a full page, so both follow the
  // last player line on its page.
  PrintAverages(fullSeasonWeeks, sums);
  PrintFooter();
}

// Returns the lines the page has used: the layout's constant plus the title lines, which
// PrintPoolTitle reports itself. The page number goes up here, so this must run once for each
// page.
int StandingsReport::PrintHeading() {
  const bool wide = layout_ == StandingsLayout::WIDE;
  const PoolLineLayout poolLine = wide ? WIDE_POOL_LINE : NARROW_POOL_LINE;
  writer_.EndLine();
  const int titleLines = PrintPoolTitle(writer_, Title(), wide ? WIDE_WIDTH : NARROW_WIDTH);
  ++pageNumber_;
  PrintPoolLine(writer_, poolLine, pool_.PoolParameters[parameter::poolNumber], STANDINGS_TITLE,
                results_.resultsWeek);
  writer_.PrintAt(wide ? WIDE_PAGE_COLUMN : NARROW_PAGE_COLUMN, "PAGE");
  writer_.PrintListNumber(pageNumber_);
  // The date starts in the column the pool line above uses for the week.
  writer_.PrintAt(poolLine.weekColumn, reportDateText_);
  writer_.EndLine();
  if (wide) {
    PrintWideHeadLines();
  } else {
    writer_.EndLine();
    PrintNarrowHeadLines();
  }
  writer_.EndLine();
  return (wide ? WIDE_HEADING_LINES : NARROW_HEADING_LINES) + titleLines;
}

// Each row is built from the same blocks in the same order, and a block has one width in all the
// rows it appears in: points 7, picks 18, regular game 30 or 26, right option 15, Monday or tie
// option 14, pot of gold 9. The first row leaves out the pot of gold block because nothing follows
// it there.
void StandingsReport::PrintWideHeadLines() {
  const StandingsColumns& c = columns_;
  const std::string points = c.pointValues ? Blanks(7) : "";

  writer_.TabTo(FIGURES_COLUMN);
  writer_.Print(points + Blanks(18) + Blanks(c.secondPrize ? 30 : 26));
  if (c.rightOption) writer_.Print("    GAMES      ");
  if (c.mondayHeading) writer_.Print("    MONDAY    ");
  if (c.tieHeading) writer_.Print(Blanks(14));
  writer_.EndLine();

  writer_.TabTo(FIGURES_COLUMN);
  writer_.Print(points + Blanks(18));
  writer_.Print(c.secondPrize ? "*-------REGULAR GAME--------* " : "*-----REGULAR GAME-----*  ");
  if (c.rightOption) writer_.Print("    RIGHT      ");
  if (c.mondayHeading) writer_.Print("    NIGHT     ");
  if (c.tieHeading) writer_.Print("   TIE BRKR   ");
  if (c.endOfYear) writer_.Print("    EOY  ");
  writer_.EndLine();

  writer_.TabTo(FIGURES_COLUMN);
  writer_.Print(points + "GAMES GAMES       ");
  writer_.Print(c.secondPrize ? " #  *--1sts--* *--2nds--* 3rd " : " #  *--1sts--*            ");
  if (c.rightOption) writer_.Print("*---OPTION---* ");
  if (c.mondayHeading) writer_.Print("*---OPTION---*");
  if (c.tieHeading) writer_.Print("*---OPTION---*");
  if (c.endOfYear) writer_.Print("   POT OF");
  writer_.Print("     YTD   YEARS");
  writer_.EndLine();

  writer_.Print("PLACE");
  writer_.TabTo(FIGURES_COLUMN);
  if (c.pointValues) writer_.Print("POINTS ");
  writer_.Print("RIGHT WRONG   %   ");
  writer_.Print(c.secondPrize ? "WKS CNT    AMT CNT    AMT CNT " : "WKS CNT    AMT 2nds 3rds  ");
  if (c.rightOption) writer_.Print("WKS 1sts   AMT ");
  if (c.mondayHeading) writer_.Print("WKS 1sts   AMT");
  if (c.tieHeading) writer_.Print("WKS 1sts   AMT");
  if (c.endOfYear) writer_.Print("    GOLD ");
  writer_.Print("    TOTAL  PLAYED");
  writer_.EndLine();
}

// The same points and picks blocks as the wide heading, then 15 characters for weeks and places, 4
// for each option and 8 for the total. With everything in use a line ends at column 22 + 7 + 18 +
// 15 + 4 + 4 + 8 = 78, inside the 80 of the page.
void StandingsReport::PrintNarrowHeadLines() {
  const StandingsColumns& c = columns_;

  writer_.TabTo(FIGURES_COLUMN);
  if (c.pointValues) writer_.Print(Blanks(7));
  writer_.Print("GAMES GAMES       ");
  writer_.Print(" #  *-REGULAR-*");
  if (c.rightOption) writer_.Print(" RIG");
  if (c.mondayHeading) writer_.Print(" MON");
  if (c.tieHeading) writer_.Print(" TIE");
  writer_.Print("   TOTAL");
  writer_.EndLine();

  writer_.Print("PLACE");
  writer_.TabTo(FIGURES_COLUMN);
  if (c.pointValues) writer_.Print("POINTS ");
  writer_.Print("RIGHT WRONG   %   ");
  writer_.Print("WKS 1st 2nd 3rd");
  if (c.rightOption) writer_.Print(" 1st");
  // One test serves both kinds of option here, as in the player lines, while the row above picks
  // MON or TIE.
  if (c.mondayTieOption) writer_.Print(" 1st");
  writer_.Print("    YTD ");
  writer_.EndLine();
}

void StandingsReport::PrintPlayerLine(const YtdStandingFigures& line) {
  const PlayerRecord& player = ListedPlayer(pool_, line.playerNumber);
  PrintPlaceNameAndPicks(line, player);
  if (layout_ == StandingsLayout::WIDE) {
    PrintWideWinnings(player);
  } else {
    PrintNarrowWinnings(player);
  }
  writer_.EndLine();
}

// The headings leave 3 characters for the place, then a blank and the 18 of the name, which fills
// columns 1 to 22. Points then take 7 characters and right and wrong 5 and 6, the blanks printed
// around them included.
void StandingsReport::PrintPlaceNameAndPicks(const YtdStandingFigures& line,
                                             const PlayerRecord& player) {
  writer_.Print(line.placeText + " ");
  writer_.Print(FixedWidthName(player, static_cast<int>(line.playerNumber), STANDINGS_NAME));
  writer_.TabTo(FIGURES_COLUMN);
  if (columns_.pointValues) writer_.Print(" " + line.pointsText + "  ");
  writer_.Print(" " + line.rightText + " ");
  writer_.Print("  " + line.wrongText + " ");
  writer_.Print(RightPercentText(line.right, line.wrong, PercentForm::LONG_FORM) + " ");
  writer_.Print(line.weeksText);
  // The narrow line has no room for the blank after the weeks played.
  if (layout_ == StandingsLayout::WIDE) writer_.Print(" ");
}

// The order and the conditions must follow PrintWideHeadLines block by block. With a second prize,
// for instance, the block of 30 is weeks and a blank (4), count and amount twice (11 each), then
// the 3rd count with two blanks (4).
void StandingsReport::PrintWideWinnings(const PlayerRecord& player) {
  const StandingsColumns& c = columns_;
  writer_.Print(CountOrBlanks(player.ytdRegular1stCount));
  writer_.Print(MoneyOrBlanks(AMOUNT_AND_BLANK, player.ytdRegular1stAmount));
  if (c.secondPrize) {
    writer_.Print(CountOrBlanks(player.ytdRegular2ndCount));
    writer_.Print(MoneyOrBlanks(AMOUNT_AND_BLANK, player.ytdRegular2ndAmount));
    writer_.Print(CountOrBlanks(player.ytdRegular3rdCount) + Blanks(2));
  } else {
    // Without a second prize the 2nds and 3rds are counts only.
    writer_.Print(CountOrBlanks(player.ytdRegular2ndCount) + Blanks(3));
    writer_.Print(CountOrBlanks(player.ytdRegular3rdCount) + Blanks(4));
  }
  if (c.rightOption) {
    writer_.Print(" " + CountOrBlanks(player.ytdRightOptionWeeksPlayed) + " ");
    writer_.Print(CountOrBlanks(player.ytdRightOptionWon));
    writer_.Print(MoneyOrBlanks(AMOUNT_AND_BLANK, player.ytdRightOptionWinnings));
  }
  // Monday night and tie breaker options share these figures, so there is one block of 14
  // whichever heading stands over it.
  if (c.mondayTieOption) {
    writer_.Print(" " + CountOrBlanks(player.ytdMondayOptionWeeksPlayed) + " ");
    writer_.Print(CountOrBlanks(player.ytdMondayOptionWon));
    writer_.Print(MoneyOrBlanks(AMOUNT, player.ytdMondayOptionWinnings));
  }
  if (c.endOfYear) writer_.Print(MoneyOrBlanks(BLANK_AND_AMOUNT, player.ytdPotOfGoldWinnings));
  writer_.Print(MoneyOrBlanks(BLANK_AND_AMOUNT, TotalWonThisYear(player)));
  writer_.Print(Blanks(4) + CountOrBlanks(player.yearsPlayed));
}

// Gives counts of wins without their amounts; the total is the one sum of money in the narrow
// line.
void StandingsReport::PrintNarrowWinnings(const PlayerRecord& player) {
  const auto count = [this](std::int64_t value) {
    writer_.Print(" " + CountOrBlanks(value) + " ");
  };
  count(player.ytdRegular1stCount);
  count(player.ytdRegular2ndCount);
  count(player.ytdRegular3rdCount);
  if (columns_.rightOption) count(player.ytdRightOptionWon);
  if (columns_.mondayTieOption) count(player.ytdMondayOptionWon);
  const std::int64_t total = TotalWonThisYear(player);
  // A player who has won nothing gets no amount. Leaving it out shifts nothing, as the total is
  // the last column.
  if (total > 0) writer_.PrintMoney(AMOUNT, total);
}

// The sums cover only players with the full number of weeks, which the line names after "# WKS=".
// The asterisks take the place of blanks in the player lines, so the averages stand under the
// figures they belong to.
void StandingsReport::PrintAverages(std::int64_t fullSeasonWeeks, const FullSeasonSums& sums) {
  writer_.PrintAt(4, "# WKS=");
  writer_.PrintTwoCharacterNumber(fullSeasonWeeks);
  writer_.Print(" AVERAGES*>");
  writer_.TabTo(FIGURES_COLUMN);
  if (columns_.pointValues)
    writer_.Print(" " + RightAlignedNumber(sums.Average(sums.points), 4) + "* ");
  // The six blanks cover the wrong picks column, for which no average is printed.
  writer_.Print(" " + RightAlignedNumber(sums.Average(sums.right), 3) + "*" + Blanks(6));
  // Worked out from the summed picks, not as a mean of the players' percentages: 60 right and 40
  // wrong with 30 right and 10 wrong gives 90 of 140, about 64%, where the mean of 60% and 75%
  // would be 67.5%.
  writer_.Print(RightPercentText(sums.right, sums.wrong, PercentForm::SHORT_FORM) + "*");
  writer_.EndLine();
  writer_.EndLine();
}

void StandingsReport::PrintFooter() {
  writer_.PrintAt(4, "PLAYER COUNT");
  writer_.PrintListNumber(LineCount());
  // Without a pot of gold the count line is the last, and the page end follows it at the close.
  if (!columns_.potOfGold) return;

  const auto& copy = results_.parameterCopy;
  const std::int32_t first = copy[parameter::potOfGoldFirstPercent];
  const std::int32_t second = copy[parameter::potOfGoldSecondPercent];
  const std::int32_t third = copy[parameter::potOfGoldThirdPercent];
  // A total is worth printing only when the pot is shared among places.
  const bool shared = second != 0 || third != 0;

  // Starts one column to the right of the amounts below, yet the totals end together. With two
  // shares the labels take 8 + 10 + 8 characters from column 42 and the amounts 8 + 10 + 9 from
  // column 41, both ending in column 67.
  writer_.TabTo(42);
  if (first > 0) writer_.Print("1st-" + ShareText(first));
  if (second > 0) writer_.Print("  2nd-" + ShareText(second));
  if (third > 0) writer_.Print("  3rd-" + ShareText(third));
  if (shared) writer_.Print("   TOTAL");
  writer_.EndLine();

  writer_.PrintAt(29, "POT OF GOLD");
  writer_.TabTo(41);
  if (first > 0) writer_.PrintMoney(AMOUNT, results_.potOfGoldFirstPrize);
  if (second > 0) writer_.PrintMoney("  #####.##", results_.potOfGoldSecondPrize);
  if (third > 0) writer_.PrintMoney("  #####.##", results_.potOfGoldThirdPrize);
  // The total is the stored pot, not the sum of the prizes printed beside it. The line is left
  // open, as the count line is without a pot of gold.
  if (shared) writer_.PrintMoney(BLANK_AND_AMOUNT, results_.currentYtdPotOfGold);
}

// Any printer type not named here gets the narrow layout, which needs no compressed print.
StandingsLayout LayoutFor(std::int32_t printerType) {
  return printerType == PRINTER_EPSON || printerType == PRINTER_LASERJET ? StandingsLayout::WIDE
                                                                         : StandingsLayout::NARROW;
}

}  // namespace

// The layout chosen here settles the report file, the opening printer codes and the closing ones
// together; they must agree, or the printer would be left in compressed print.
ReportOutcome PrintYtdStandings(ResultReportRequest& request) {
  ProgramContext& context = request.context;
  const StandingsLayout layout = LayoutFor(context.Parameter(parameter::printerType));
  const bool wide = layout == StandingsLayout::WIDE;
  const PrinterSettings& codes = context.data.printer;

  ReportState state = ReportStateOf(request);
  ReportRun run(context, state);
  run.Open(request.menuLineNumber, wide ? "PG1.RPT" : "PG2.RPT",
           wide ? std::string_view(codes.compressedOnCodes) : std::string_view());
  // The report object lives for this statement only, and the heading callback given to the run
  // points into it, so nothing that may start a new page can be printed afterwards.
  StandingsReport(context, run, layout, request.reportDateText).Print();
  // A cancelled wide report still goes back to normal print before it ends.
  if (wide) run.writer().PrintControl(codes.compressedOffCodes);
  // Has to come after the codes above, which go out through the run's own writer.
  run.Close();
  return OutcomeOf(state, run);
}

}  // namespace talvora

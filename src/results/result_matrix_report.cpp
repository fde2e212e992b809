// The result matrix, reports 1 and 2: every player's picks of the week, one column per game.
#include "results/result_matrix_report.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/report_fields.h"
#include "report/report_framework.h"
#include "report/report_writer.h"
#include "results/result_matrix_layout.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Prints one week's matrix as a single run: PrintResultMatrix picks the marking from the report
// id, opens the output and takes a ResultMatrix through the first page, the players' lines, the
// players without picks and the counts. The counts have to come last, because they build up while
// the players' lines are printed. ResultMatrix only reads the week's results and the pool; what it
// changes itself is the page number and the counts. The run calls back into it for page headings,
// and with star marks the printer's bold strings stay empty until the run is over.
constexpr char REPORT_1_FILE[] = "RGMTX1.RPT";
constexpr char REPORT_2_FILE[] = "RGMTX2.RPT";

// Any nonzero value counts as set, so a stored 1 and a stored -1 both read as true.
bool IsTrue(std::int32_t flag) { return flag != 0; }

// Report 2 is for printers that may know no bold print: while it runs its bold strings are empty,
// and they are put back however the report ends (printed, cancelled or failed), so that the
// reports after it print bold again.
class BoldPrintSuspension {
 public:
  BoldPrintSuspension(PrinterSettings& printer, MatrixMarking marking) : printer_(printer) {
    // With bold print suspended_ stays false, so the destructor must not touch the printer: the
    // saved strings are empty and would wipe its codes.
    if (marking != MatrixMarking::STAR_MARKS) return;
    suspended_ = true;
    // std::exchange hands over the old string and leaves an empty one in the printer's settings in
    // one step.
    boldOnCodes_ = std::exchange(printer_.boldOnCodes, std::string());
    boldOffCodes_ = std::exchange(printer_.boldOffCodes, std::string());
  }
  ~BoldPrintSuspension() {
    if (!suspended_) return;
    printer_.boldOnCodes = std::move(boldOnCodes_);
    printer_.boldOffCodes = std::move(boldOffCodes_);
  }
  // A copy would put the strings back a second time when it is destroyed, possibly while the
  // report is still running.
  BoldPrintSuspension(const BoldPrintSuspension&) = delete;
  BoldPrintSuspension& operator=(const BoldPrintSuspension&) = delete;

 private:
  // Held by reference, so the printer's settings must outlive this object.
  PrinterSettings& printer_;
  bool suspended_ = false;
  std::string boldOnCodes_;
  std::string boldOffCodes_;
};

// What one player's line adds up.
struct PlayerTally {
  int rightCount = 0;
  // Stays 0 when the pool puts no point values on its games.
  long points = 0;
};

enum class PlayerLinesEnd { ALL_PRINTED, CANCELLED };

enum class Emphasis { PLAIN, BOLD };

Emphasis BoldWhen(bool marked) { return marked ? Emphasis::BOLD : Emphasis::PLAIN; }

// Prints the matrix of one week on an open report. The counts and the page number live for one run.
class ResultMatrix {
 public:
  // The game options come from the parameter copy in the week's results, while the pool number and
  // the printer type are read from the pool's own parameters. Keep the two sources apart when
  // adding an option.
  ResultMatrix(const SharedData& data, MatrixMarking marking, ReportRun& run,
               std::string_view reportDateText)
      : results_(data.weekResults),
        pool_(data.pool),
        run_(run),
        writer_(run.writer()),
        codes_(run.codes()),
        marking_(marking),
        reportDateText_(reportDateText),
        layout_(ResultMatrixLayoutFor(results_.parameterCopy[parameter::maxGamesPerWeek])),
        gamesInUse_(GameSlotsInUse(pool_, results_.resultsWeek, layout_.gameSlots)),
        pointValuesInUse_(IsTrue(results_.parameterCopy[parameter::pointValuesInUse])),
        rightOptionInUse_(IsTrue(results_.parameterCopy[parameter::rightOptionInUse])),
        mondayTieOptionInUse_(IsTrue(results_.parameterCopy[parameter::mondayTieOptionInUse])),
        optionIsMondayNight_(IsTrue(results_.parameterCopy[parameter::optionIsMondayNight])),
        legalLayout_(run.layout() == PaperLayout::LEGAL) {}

  // The paper-size string, then the first page heading; the page breaks have no margin.
  void PrintFirstPage() {
    run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE);
    // The callback captures this object, so the run may start a page only while it exists.
    // PrintResultMatrix closes the run before either of its returns for that reason.
    run_.BeginPages([this] { return PrintPageHeading(); }, 0);
  }

  bool RegularGameListIsEmpty() const { return results_.regularLineCount <= 0; }

  PlayerLinesEnd PrintPlayers() {
    for (const int player : PlayersInNameOrder(results_, pool_)) {
      // The page is checked only here, before a player starts, so that the two lines a player may
      // take in report 2 are not parted by a check between them.
      run_.BreakPageIfFull();
      if (run_.PollForCancel()) return PlayerLinesEnd::CANCELLED;
      PrintPlayer(player);
    }
    return PlayerLinesEnd::ALL_PRINTED;
  }

  void PrintPlayersWhoDidNotPlay() {
    // The stored slot count bounds an index into Players, so it is forced into 0 to LAST_PLAYER: a
    // negative count prints nobody and one that is too large stops at the last player.
    const int playerSlots =
        std::clamp(results_.parameterCopy[parameter::playerSlots], 0, LAST_PLAYER);
    for (int player = 1; player <= playerSlots; ++player) {
      // No team picked in game 1 is what marks a player as not having played; the later games are
      // not looked at.
      if (!pool_.Players[player].InUse() || PickOf(player, 1).team != 0) continue;
      run_.BreakPageIfFull();
      writer_.PrintAt(1, NameText(player));
      writer_.PrintAt(layout_.MarkColumn(), ".");
      EndBodyLine();
    }
  }

  // The counts close the report; their line is not ended, the page end follows it.
  void PrintCounts() {
    // The body line before this is already ended, so this leaves an empty line above the counts.
    writer_.EndLine();
    writer_.Print("REGULAR GAME COUNT");
    writer_.PrintListNumber(regularCount_);
    writer_.TabTo(26);
    if (rightOptionInUse_) {
      writer_.Print("RIGHT OPTION COUNT");
      writer_.PrintListNumber(rightOptionCount_);
      // The tab belongs to the right option's part: with that option in use the next count starts
      // at column 50, without it the count moves up to column 26.
      writer_.TabTo(50);
    }
    if (mondayTieOptionInUse_) {
      writer_.Print(optionIsMondayNight_ ? "MONDAY OPTION COUNT" : "TIE BREAKER OPTION COUNT");
      writer_.PrintListNumber(mondayTieCount_);
    }
  }

 private:
  const PickEntry& EntryOf(int player) const { return results_.PickEntries[player]; }
  const PickEntry::GamePick& PickOf(int player, int game) const {
    return results_.PickEntries[player].picks[game];
  }
  int GameResultOf(int game) const { return results_.gameResult[game]; }

  const std::string& TeamNameOf(int game, int field) const {
    // Static because the function returns a reference, which must stay valid after the call. A
    // schedule entry outside 1 to LAST_TEAM_NAME gives this empty name instead of reading past the
    // table.
    static const std::string NO_NAME;
    const std::int32_t team = pool_.Schedule[results_.resultsWeek][game][field];
    return team >= 1 && team <= LAST_TEAM_NAME ? pool_.TeamNames[team] : NO_NAME;
  }

  void PrintWith(Emphasis emphasis, std::string_view text) {
    if (emphasis == Emphasis::BOLD) writer_.PrintControl(codes_.boldOnCodes);
    writer_.Print(text);
    if (emphasis == Emphasis::BOLD) writer_.PrintControl(codes_.boldOffCodes);
  }

  // Body lines are ended through here so that the run's line count keeps step with the paper.
  // Heading lines use the writer directly, as PrintPageHeading returns their number in one sum.
  void EndBodyLine() {
    writer_.EndLine();
    run_.CountLines();
  }

  // Page heading.

  // Returns the line count the page starts with.
  int PrintPageHeading() {
    writer_.PrintControl(legalLayout_ ? codes_.legalDenseSpacingCodes
                                      : codes_.letterDenseSpacingCodes);
    writer_.EndLine();
    const std::string& poolTitle = pool_.PoolTexts[poolText::poolTitle];
    PrintPoolTitle(writer_, poolTitle, 80);
    // Raised before the heading lines are printed, so that the first page shows 1.
    ++pageNumber_;
    // Each pass prints one letter of the team names, so the names build up down the page between
    // the left-hand text and the labels on the right.
    for (int line = 1; line <= MATRIX_HEADING_LINES; ++line) {
      PrintHeadingLeftText(line);
      PrintTeamLetters(line);
      writer_.Print(RightHandLabels(line, pointValuesInUse_, optionIsMondayNight_));
    }
    writer_.PrintControl(legalLayout_ ? codes_.legalSpacingCodes : codes_.letterSpacingCodes);
    writer_.EndLine();
    if (marking_ == MatrixMarking::STAR_MARKS) PrintLoserStars();
    PrintGameNumbers();
    // The run learns of the heading's lines only through this number, so a line added to the
    // heading or taken from it must be matched in MatrixHeadingSize, or pages will break in the
    // wrong place.
    return MatrixHeadingSize(!poolTitle.empty(), pool_.PoolParameters[parameter::printerType],
                             marking_);
  }

  // The left-hand text of a heading line; its first tab ends the line before it.
  void PrintHeadingLeftText(int line) {
    const bool boldPrint = marking_ == MatrixMarking::BOLD_PRINT;
    switch (line) {
      case 1:
        writer_.PrintAt(layout_.resultsTitleColumn, "* RESULTS *");
        break;
      case 3:
        writer_.PrintAt(1, "POOL");
        writer_.PrintListNumber(pool_.PoolParameters[parameter::poolNumber]);
        writer_.PrintAt(11, "PAGE");
        writer_.PrintListNumber(pageNumber_);
        break;
      case 5:
        writer_.PrintAt(1, "WEEK");
        writer_.PrintListNumber(results_.resultsWeek);
        break;
      case 7:
        writer_.PrintAt(1, "DATE ");
        writer_.Print(reportDateText_);
        break;
      case 9:
        if (boldPrint) {
          // The legend ends right before the first game column, so no tab follows it.
          writer_.TabTo(1);
          PrintWith(Emphasis::BOLD, "BOLD");
          writer_.Print(layout_.noPlayLegend);
          return;
        }
        writer_.PrintAt(1, "* = LOSS");
        break;
      case 10:
        if (boldPrint) writer_.PrintAt(10, "OR");
        break;
      case 11:
        if (boldPrint) writer_.PrintAt(9, "LOSS");
        break;
      default:
        break;
    }
    // Lines without a left-hand text come here too, since the tab is also what ends the line
    // before them.
    writer_.TabTo(layout_.firstGameColumn);
  }

  // A game takes three characters, one letter for each team and a blank. With the first game at
  // column c, game 5 starts at c + 12, and the game numbers below must keep the same step.
  void PrintTeamLetters(int line) {
    for (int game = 1; game <= gamesInUse_; ++game) {
      const int result = GameResultOf(game);
      PrintWith(BoldWhen(FirstTeamIsMarked(result)),
                std::string(1, TeamNameLetter(TeamNameOf(game, 1), line)));
      PrintWith(BoldWhen(SecondTeamIsMarked(result)),
                std::string(1, TeamNameLetter(TeamNameOf(game, 2), line)));
      writer_.Print(" ");
    }
  }

  // Report 2 shows the losers by a star under their letters, for every slot of the week.
  void PrintLoserStars() {
    writer_.TabTo(layout_.firstGameColumn);
    for (int game = 1; game <= layout_.gameSlots; ++game) {
      writer_.Print(LoserStarsOfGame(GameResultOf(game)));
    }
    writer_.EndLine();
  }

  void PrintGameNumbers() {
    writer_.PrintAt(layout_.gameNumberColumn, "GAME #  -->");
    writer_.TabTo(layout_.firstGameColumn);
    for (int game = 1; game <= gamesInUse_; ++game) {
      writer_.PrintTwoCharacterNumber(game);
      writer_.Print(" ");
    }
    writer_.EndLine();
    // The second line end leaves an empty line between the heading and the first player.
    writer_.EndLine();
  }

  // Player lines.

  std::string NameText(int player) const {
    return FixedWidthName(pool_.Players[player], player, layout_.names);
  }

  // With point values report 2 needs a second line for them: the marks go on the first.
  bool PlayerTakesTwoLines() const {
    return marking_ == MatrixMarking::STAR_MARKS && pointValuesInUse_;
  }

  // A player takes one line, or two in report 2 with point values: first the marked cells beside
  // "/", then the name, the points and the totals beside "\". The tally made with the cells is
  // kept for the second line.
  void PrintPlayer(int player) {
    const std::string name = NameText(player);
    if (PlayerTakesTwoLines()) {
      writer_.PrintAt(layout_.MarkColumn(), "/");
    } else {
      writer_.PrintAt(1, name);
      writer_.PrintAt(layout_.MarkColumn(), ">");
    }
    // Called once per player even when two lines are printed, because it also counts the player
    // for the regular game.
    const PlayerTally tally = PrintPickCells(player);
    if (!PlayerTakesTwoLines()) PrintTotals(player, tally);
    EndBodyLine();
    if (!PlayerTakesTwoLines()) return;
    writer_.PrintAt(1, name);
    writer_.PrintAt(layout_.MarkColumn(), "\\");
    for (int game = 1; game <= gamesInUse_; ++game) {
      writer_.PrintTwoCharacterNumber(PickOf(player, game).points);
      writer_.Print(" ");
    }
    PrintTotals(player, tally);
    EndBodyLine();
  }

  PlayerTally PrintPickCells(int player) {
    const MatrixCellContent content =
        pointValuesInUse_ ? MatrixCellContent::POINT_VALUE : MatrixCellContent::TEAM_PICKED;
    PlayerTally tally;
    for (int game = 1; game <= gamesInUse_; ++game) {
      // Counting at game 1 adds each printed player once, however many games follow. With no games
      // in use the loop does not run and nobody is counted.
      if (game == 1) ++regularCount_;
      const PickEntry::GamePick& pick = PickOf(player, game);
      const bool right = PickIsRight(GameResultOf(game), pick.team);
      if (right) {
        ++tally.rightCount;
        // Only right picks earn their points: picks worth 5, 9 and 3 with the second one wrong
        // give a tally of 2 right and 8 points.
        if (pointValuesInUse_) tally.points += pick.points;
      } else {
        writer_.PrintControl(codes_.boldOnCodes);
      }
      writer_.Print(MatrixCellText(marking_, content, pick, right));
      // Sent after right picks as well, where bold was not switched on, so each cell ends with
      // bold off.
      writer_.PrintControl(codes_.boldOffCodes);
    }
    return tally;
  }

  // Raises the option counts as well as printing, so it must run exactly once per player.
  void PrintTotals(int player, const PlayerTally& tally) {
    const PickEntry& entry = EntryOf(player);
    if (pointValuesInUse_) {
      writer_.Print(LastCharactersOfNumberText(tally.points, 3));
      writer_.Print(" ");
    }
    // Bold marks a player who is out of the option ("N"), and only when the pool plays it. An
    // entry that is neither "Y" nor "N" is printed plain and not counted.
    PrintWith(BoldWhen(rightOptionInUse_ && entry.inRightOption == "N"),
              TwoCharacterNumber(tally.rightCount));
    // The actual total for the tie breaker is kept in the result slot after the last game: a
    // layout of 16 slots reads gameResult[17].
    const int actualTotalPoints = GameResultOf(layout_.gameSlots + 1);
    PrintWith(BoldWhen(mondayTieOptionInUse_ && entry.inMondayTieOption == "N"),
              LastCharactersOfNumberText(
                  MatrixGuessDifference(actualTotalPoints, entry.tieBreakerGuess), 3));
    if (mondayTieOptionInUse_ && entry.inMondayTieOption == "Y") ++mondayTieCount_;
    if (rightOptionInUse_ && entry.inRightOption == "Y") ++rightOptionCount_;
  }

  // Members are initialised in the order they stand here: layout_ needs results_, and gamesInUse_
  // needs pool_, results_ and layout_. Moving one of them up would read a member not yet set.
  const WeekResults& results_;
  const PoolDataBase& pool_;
  ReportRun& run_;
  ReportWriter& writer_;
  const PrinterSettings& codes_;
  const MatrixMarking marking_;
  const std::string reportDateText_;
  const ResultMatrixLayout layout_;
  const int gamesInUse_;
  const bool pointValuesInUse_;
  const bool rightOptionInUse_;
  const bool mondayTieOptionInUse_;
  const bool optionIsMondayNight_;
  const bool legalLayout_;

  int pageNumber_ = 0;
  long regularCount_ = 0;
  long rightOptionCount_ = 0;
  long mondayTieCount_ = 0;
};

}  // namespace

ReportOutcome PrintResultMatrix(ResultReportRequest& request) {
  // Any report id other than REPORT_MATRIX_ALL gets bold print.
  const MatrixMarking marking = request.reportId == ReportId::REPORT_MATRIX_ALL
                                    ? MatrixMarking::STAR_MARKS
                                    : MatrixMarking::BOLD_PRINT;
  ReportState state = ReportStateOf(request);
  // Declared before the run and so destroyed after it: the bold strings come back only when the
  // run is gone, on an early return or an exception too.
  const BoldPrintSuspension boldPrint(request.context.data.printer, marking);
  ReportRun run(request.context, state);
  run.Open(request.menuLineNumber,
           marking == MatrixMarking::STAR_MARKS ? REPORT_2_FILE : REPORT_1_FILE);
  ResultMatrix matrix(request.context.data, marking, run, request.reportDateText);
  matrix.PrintFirstPage();
  if (!matrix.RegularGameListIsEmpty()) {
    // A cancel leaves out the rest of the report but still ends it with the closing strings.
    if (matrix.PrintPlayers() == PlayerLinesEnd::CANCELLED) {
      run.Close();
      return ReportOutcome::CANCELLED;
    }
    matrix.PrintPlayersWhoDidNotPlay();
  }
  // Printed even when the regular list is empty; all counts are then 0.
  matrix.PrintCounts();
  run.Close();
  return state.printCancelled ? ReportOutcome::CANCELLED : ReportOutcome::PRINTED;
}

}  // namespace talvora

// The individual player results ("INDIV.RPT"): a page of the week's results for each player.
#include "results/individual_results_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/output_device.h"

#include "report/report_fields.h"
#include "report/report_framework.h"
#include "report/report_name.h"
#include "results/place_list_limits.h"
#include "results/results_recap_report.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// The page goes out by mail: the name and address at column 10, the player's figures at the right.
constexpr int ADDRESS_COLUMN = 10;
constexpr int PLAYER_COLUMN = 58;
constexpr int POOL_COLUMN = 69;
constexpr int SECTION_TOP_COLUMN = 33;
constexpr int PLAYED_COLUMN = 21;
constexpr int MESSAGE_COLUMN = 10;
constexpr int DEMONSTRATION_LAST_PLAYER = 3;

// A player no longer in use is not named on another player's page: his name is left blank.
const ReportNameLayout LIST_NAME{19, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                 DeletedPlayerForm::BLANK, NameEnding::ARROW};

// What a section shows for a player who is not in its list.
enum class Absence { NOT_PLAYED_MESSAGE, BLANK_LINE };

// First name, middle initial and last name, as on an envelope.
std::string MailingName(const PlayerRecord& player) {
  std::string name(WithoutTrailingBlanks(player.firstName));
  name += ' ';
  const char middleInitial = player.middleInitial.empty() ? ' ' : player.middleInitial.front();
  if (middleInitial != ' ') {
    name += middleInitial;
    name += ' ';
  }
  name += WithoutTrailingBlanks(player.lastName);
  return name;
}

struct PlayerRange {
  int first;
  int last;
};

class IndividualResults {
 public:
  IndividualResults(ResultReportRequest& request, ReportRun& run)
      : request_(request),
        pool_(request.context.pool()),
        results_(request.context.data.weekResults),
        run_(run),
        writer_(run.writer()),
        lines_(writer_, pool_, results_, LIST_NAME),
        topLines_(SelectPlaceListLimits(results_).For(PlaceListReport::INDIVIDUAL_RESULTS,
                                                      run.layout())) {}

  void Print();

 private:
  // The options are tested for exactly true (-1), the way each player's page has always chosen
  // its sections.
  bool IsTrue(int index) const { return ~results_.parameterCopy[index] == 0; }
  bool PointValues() const { return results_.parameterCopy[parameter::pointValuesInUse] != 0; }

  PlayerRange Range() const;
  bool GetsPage(int playerNumber) const;
  void PrintPage(int playerNumber);
  void PrintAddressBlock(int playerNumber);
  void PrintRegularGame(int playerNumber);
  void PrintGamesRightOption(int playerNumber);
  void PrintMondayTieOption(int playerNumber);
  void PrintYtdStandings(int playerNumber);
  void PrintSectionTitle(std::string_view title, std::string_view topText);
  void PrintPlayedLine(RankedList list, int tieBreakersColumn, bool tieBreakers);
  void PrintTopLinesAndPlacement(RankedList list, int topLines, int playerNumber, Absence absence);
  void PrintTopLines(RankedList list, int topLines);
  void PrintMessages();

  // A list's headings and top lines, the same on every player's page: made once, as whole lines.
  struct WholeLines {
    std::string bytes;
    long lineEnds = 0;
  };
  const WholeLines& TopLinesOf(RankedList list, int topLines);

  ResultReportRequest& request_;
  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportRun& run_;
  ReportWriter& writer_;
  RankedListLines lines_;
  PlaceLimits topLines_;
  std::array<std::optional<WholeLines>, 4> topLinesOfLists_;
};

void IndividualResults::Print() {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  const PlayerRange range = Range();
  for (int playerNumber = range.first; playerNumber <= range.last; ++playerNumber) {
    if (!GetsPage(playerNumber)) continue;
    PrintPage(playerNumber);
    writer_.PrintControl(run_.codes().pageEndCodes);
    if (run_.PollForCancel()) return;
  }
}

PlayerRange IndividualResults::Range() const {
  if (request_.context.data.handOff.demoMode) return {1, DEMONSTRATION_LAST_PLAYER};
  return {std::max<int>(request_.individualFirstPlayer, 1),
          std::min<int>(request_.individualLastPlayer, LAST_PLAYER)};
}

// A player in use gets a page when he played the regular game, or when his record asks for one
// every week.
bool IndividualResults::GetsPage(int playerNumber) const {
  const PlayerRecord& player = pool_.Players[static_cast<std::size_t>(playerNumber)];
  if (!player.InUse()) return false;
  return player.printIndividual != 0 || lines_.Find(RankedList::REGULAR, playerNumber) != 0;
}

void IndividualResults::PrintPage(int playerNumber) {
  PrintAddressBlock(playerNumber);
  PrintRegularGame(playerNumber);
  if (IsTrue(parameter::rightOptionInUse)) PrintGamesRightOption(playerNumber);
  if (IsTrue(parameter::mondayTieOptionInUse)) PrintMondayTieOption(playerNumber);
  if (IsTrue(parameter::ytdStandingsInUse)) PrintYtdStandings(playerNumber);
  PrintMessages();
}

void IndividualResults::PrintAddressBlock(int playerNumber) {
  const PlayerRecord& player = pool_.Players[static_cast<std::size_t>(playerNumber)];
  // The first page's blank line ends the line of the reset and the paper strings.
  writer_.EndLine();
  writer_.PrintAt(ADDRESS_COLUMN, MailingName(player));
  writer_.PrintAt(PLAYER_COLUMN, "PLAYER");
  writer_.PrintListNumber(playerNumber);
  writer_.PrintAt(POOL_COLUMN, "POOL");
  writer_.PrintListNumber(pool_.PoolParameters[parameter::poolNumber]);
  writer_.EndLine();
  writer_.PrintAt(ADDRESS_COLUMN, player.addressLine1);
  writer_.PrintAt(POOL_COLUMN, "WEEK");
  writer_.PrintListNumber(results_.resultsWeek);
  writer_.EndLine();
  writer_.PrintAt(ADDRESS_COLUMN, player.addressLine2);
  writer_.PrintAt(POOL_COLUMN, request_.reportDateText);
  writer_.EndLine();
  writer_.PrintAt(ADDRESS_COLUMN, player.addressLine3);
  writer_.EndLine();
  writer_.EndLine();
  writer_.PrintAt(PLAYER_COLUMN, "PREPAID THRU WEEK");
  writer_.PrintListNumber(player.weekPrepaidThru);
  writer_.EndLine();
  writer_.EndLine();
  writer_.EndLine();
}

void IndividualResults::PrintRegularGame(int playerNumber) {
  PrintSectionTitle("** REGULAR GAME **", "* TOP FINISHERS *");
  PrintPlayedLine(RankedList::REGULAR, 38, PointValues());
  PrintTopLinesAndPlacement(RankedList::REGULAR, topLines_.regular, playerNumber,
                            Absence::NOT_PLAYED_MESSAGE);
}

void IndividualResults::PrintGamesRightOption(int playerNumber) {
  writer_.EndLine();
  PrintSectionTitle("** GAMES RIGHT OPTION **", "* TOP FINISHERS *");
  PrintPlayedLine(RankedList::RIGHT_OPTION, 37, true);
  PrintTopLinesAndPlacement(RankedList::RIGHT_OPTION, topLines_.right, playerNumber,
                            Absence::NOT_PLAYED_MESSAGE);
}

void IndividualResults::PrintMondayTieOption(int playerNumber) {
  writer_.EndLine();
  PrintSectionTitle(
      "** " + MondayTieOptionName(results_.parameterCopy[parameter::optionIsMondayNight]) + " **",
      "* TOP FINISHERS *");
  PrintPlayedLine(RankedList::MONDAY_TIE, 37, PointValues());
  PrintTopLinesAndPlacement(RankedList::MONDAY_TIE, topLines_.mondayTie, playerNumber,
                            Absence::NOT_PLAYED_MESSAGE);
}

void IndividualResults::PrintYtdStandings(int playerNumber) {
  writer_.EndLine();
  PrintSectionTitle("** YTD STANDINGS **", "* TOP PLACES *");
  writer_.EndLine();
  // A player without a standing this season gets an empty line, not the message.
  PrintTopLinesAndPlacement(RankedList::YTD_STANDINGS, topLines_.ytd, playerNumber,
                            Absence::BLANK_LINE);
}

void IndividualResults::PrintSectionTitle(std::string_view title, std::string_view topText) {
  writer_.Print(title);
  writer_.PrintAt(SECTION_TOP_COLUMN, topText);
  writer_.EndLine();
}

// How many played, and "TIE BREAKERS" over the figures that break ties when there are such.
void IndividualResults::PrintPlayedLine(RankedList list, int tieBreakersColumn, bool tieBreakers) {
  writer_.TabTo(PLAYED_COLUMN);
  writer_.PrintListNumber(lines_.Count(list));
  writer_.Print("PLAYED");
  if (tieBreakers) writer_.PrintAt(tieBreakersColumn, "TIE BREAKERS");
  writer_.EndLine();
}

// The list's top lines, as many as the paper allows whether or not the list has them (the
// missing ones blank, so every page has the same shape), then where the player stands.
void IndividualResults::PrintTopLinesAndPlacement(RankedList list, int topLines, int playerNumber,
                                                  Absence absence) {
  PrintTopLines(list, topLines);
  writer_.PrintAt(3, "YOUR PLACEMENT:");
  writer_.EndLine();
  const int found = lines_.Find(list, playerNumber);
  if (found != 0 && found <= topLines) {
    writer_.PrintAt(7, "Congratulations You Placed Above.");
    writer_.EndLine();
  } else if (found != 0) {
    lines_.PrintLine(list, lines_.Line(list, found), LineExtent::WITHOUT_RECEIVED);
  } else if (absence == Absence::NOT_PLAYED_MESSAGE) {
    writer_.PrintAt(7, "You Chose Not to Play.");
    writer_.EndLine();
  } else {
    writer_.EndLine();
  }
}

// The headings start a line of their own and the last top line ends its line, so the block is
// written as it was made wherever the page stands; a block that did not end a line would not
// be, and is printed afresh.
void IndividualResults::PrintTopLines(RankedList list, int topLines) {
  const WholeLines& block = TopLinesOf(list, topLines);
  if (writer_.column() == 1 && block.bytes.ends_with("\r\n")) {
    writer_.PrintWholeLines(block.bytes, block.lineEnds);
    return;
  }
  lines_.PrintColumnHeadings(list);
  for (int index = 1; index <= topLines; ++index) {
    lines_.PrintLine(list, lines_.Line(list, index), LineExtent::WHOLE_LINE);
  }
}

const IndividualResults::WholeLines& IndividualResults::TopLinesOf(RankedList list, int topLines) {
  std::optional<WholeLines>& block = topLinesOfLists_[static_cast<std::size_t>(list)];
  if (block) return *block;
  MemoryOutputDevice device;
  ReportWriter recorder(device);
  RankedListLines lines(recorder, pool_, results_, LIST_NAME);
  lines.PrintColumnHeadings(list);
  for (int index = 1; index <= topLines; ++index) {
    lines.PrintLine(list, lines.Line(list, index), LineExtent::WHOLE_LINE);
  }
  block = WholeLines{std::move(device.written), recorder.linesWritten()};
  return *block;
}

void IndividualResults::PrintMessages() {
  writer_.EndLine();
  for (const std::string& message : request_.individualMessage) {
    if (message.empty()) continue;
    writer_.PrintAt(MESSAGE_COLUMN, message);
    writer_.EndLine();
  }
}

}  // namespace

ReportOutcome PrintIndividualResults(ResultReportRequest& request) {
  // Every page has ended with its own page end.
  return RunResultReport(
      request, "INDIV.RPT", [&](ReportRun& run) { IndividualResults(request, run).Print(); },
      ReportEnding::REPORT_END_ONLY);
}

}  // namespace talvora

// The next week's input control document ("INCTL.RPT"): a form for the coming week's entries.
#include "results/input_control_report.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen_helpers.h"
#include "report/report_fields.h"
#include "report/report_framework.h"
#include "report/report_name.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

constexpr int DOCUMENT_WIDTH = 80;
constexpr PoolLineLayout CONTROL_POOL_LINE{DOCUMENT_WIDTH, 72};
constexpr int PAGE_COLUMN = 72;
constexpr std::string_view CONTROL_TITLE = "POOL INPUT CONTROL DOCUMENT";

// Where a player's two lines start their columns: the player number, the regular game's space
// and the first column that the side options shift.
constexpr int PLAYER_NUMBER_COLUMN = 22;
constexpr int REGULAR_GAME_COLUMN = 26;
constexpr int FIRST_OPTION_COLUMN = 31;
constexpr int OPTION_COLUMN_WIDTH = 5;
constexpr int HEAD_LINE_COLUMN = 22;

// A page holds as many players as twice their number stays below linesPerPage - 12. The page's
// count is of the player lines alone, so the break comes when the lines already on the page
// reach that less the two lines of the player about to print.
constexpr int LINES_PER_PLAYER = 2;
constexpr int PAGE_BREAK_MARGIN = 12 + LINES_PER_PLAYER;
constexpr int PLAYER_LINES_AT_HEADING = 0;

const ReportNameLayout CONTROL_NAME{19, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                    DeletedPlayerForm::STARRED_PLAYER, NameEnding::ARROW};

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The side options the pool runs now, which add their columns to every line.
struct OptionColumns {
  bool rightOption = false;
  bool mondayTieOption = false;
  bool mondayHeading = false;
  bool tieHeading = false;
};

OptionColumns OptionColumnsOf(const PoolDataBase& pool) {
  const std::int32_t mondayTieInUse = pool.PoolParameters[parameter::mondayTieOptionInUse];
  const std::int32_t isMondayNight = pool.PoolParameters[parameter::optionIsMondayNight];
  OptionColumns columns;
  columns.rightOption = pool.PoolParameters[parameter::rightOptionInUse] != 0;
  columns.mondayTieOption = mondayTieInUse != 0;
  // Tested bit by bit, as the heading has always been chosen; for flags that are -1 or 0 this is
  // the plain test.
  columns.mondayHeading = (mondayTieInUse & isMondayNight) != 0;
  columns.tieHeading = (mondayTieInUse & ~isMondayNight) != 0;
  return columns;
}

// The active players, in name order.
std::vector<int> ActivePlayersByName(const PoolDataBase& pool) {
  const int playerSlots =
      std::clamp<int>(pool.PoolParameters[parameter::playerSlots], 0, LAST_PLAYER);
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(static_cast<std::size_t>(playerSlots));
  for (int player = 1; player <= playerSlots; ++player) {
    const PlayerRecord& record = pool.Players[static_cast<std::size_t>(player)];
    if (record.InUse()) keyed.emplace_back(PlayerSortKey(record, player), player);
  }
  // The keys are all different, so any sort gives the one order.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> players;
  players.reserve(keyed.size());
  for (const auto& [key, player] : keyed) players.push_back(player);
  return players;
}

class InputControlDocument {
 public:
  InputControlDocument(ProgramContext& context, ReportRun& run)
      : pool_(context.pool()), run_(run), writer_(run.writer()), options_(OptionColumnsOf(pool_)) {}

  void Print(const std::vector<int>& players);

 private:
  std::int32_t Parameter(int index) const { return pool_.PoolParameters[index]; }

  int PrintHeading();
  void PrintHeadLines();
  void PrintEntryLine(int playerNumber, const PlayerRecord& player);
  void PrintRuleLine();
  // The text at the first option column, then at the next one for each option in use, then
  // `last` at the column after them.
  void PrintOptionColumns(std::string_view option, std::string_view last);

  const PoolDataBase& pool_;
  ReportRun& run_;
  ReportWriter& writer_;
  OptionColumns options_;
  int pageNumber_ = 0;
};

void InputControlDocument::Print(const std::vector<int>& players) {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  run_.BeginPages([this] { return PrintHeading(); }, PAGE_BREAK_MARGIN);
  for (int playerNumber : players) {
    run_.BreakPageIfFull();
    const PlayerRecord& player = pool_.Players[static_cast<std::size_t>(playerNumber)];
    PrintEntryLine(playerNumber, player);
    PrintRuleLine();
    run_.CountLines(LINES_PER_PLAYER);
    if (run_.PollForCancel()) return;
  }
  writer_.EndLine();
  writer_.PrintAt(1, "PLAYER COUNT");
  // The line is left open: the page end follows it at the close.
  writer_.PrintListNumber(static_cast<std::int64_t>(players.size()));
}

int InputControlDocument::PrintHeading() {
  writer_.EndLine();
  PrintPoolTitle(writer_, pool_.PoolTexts[poolText::poolTitle], DOCUMENT_WIDTH);
  PrintPoolLine(writer_, CONTROL_POOL_LINE, Parameter(parameter::poolNumber), CONTROL_TITLE,
                Parameter(parameter::currentWeek));
  ++pageNumber_;
  writer_.PrintAt(PAGE_COLUMN, "PAGE");
  writer_.PrintListNumber(pageNumber_);
  writer_.EndLine();
  writer_.EndLine();
  PrintHeadLines();
  writer_.EndLine();
  return PLAYER_LINES_AT_HEADING;
}

void InputControlDocument::PrintHeadLines() {
  const OptionColumns& o = options_;
  if (o.rightOption) writer_.Print(Blanks(OPTION_COLUMN_WIDTH));
  if (o.mondayTieOption) writer_.Print(Blanks(OPTION_COLUMN_WIDTH));
  writer_.Print(Blanks(17) + Blanks(30) + "PREPD  #    LAST");
  writer_.EndLine();

  writer_.PrintAt(HEAD_LINE_COLUMN, "    REG  ");
  if (o.rightOption) writer_.Print("RGHT ");
  if (o.mondayHeading) writer_.Print("MNDY ");
  if (o.tieHeading) writer_.Print("TIE  ");
  writer_.Print("AMOUNT   CHANGE  ");
  writer_.Print("THRU WEEKS  WEEK");
  writer_.EndLine();

  writer_.PrintAt(HEAD_LINE_COLUMN, " #  GAME ");
  if (o.rightOption) writer_.Print("OPTN ");
  if (o.mondayTieOption) writer_.Print("OPTN ");
  writer_.Print("RECEIVED  OWED   ");
  writer_.Print("WK#  PLYD   PLYD DEPT");
  writer_.EndLine();
}

void InputControlDocument::PrintEntryLine(int playerNumber, const PlayerRecord& player) {
  writer_.PrintAt(1, FixedWidthName(player, playerNumber, CONTROL_NAME));
  writer_.PrintAt(PLAYER_NUMBER_COLUMN, TwoCharacterNumber(playerNumber));
  writer_.PrintAt(REGULAR_GAME_COLUMN, Blanks(5));
  PrintOptionColumns(Blanks(4), Blanks(18));
  writer_.Print(CountOrBlanks(player.weekPrepaidThru));
  writer_.Print(Blanks(3) + TwoCharacterNumber(player.ytdWeeksPlayed));
  writer_.Print(player.lastWeekPlayed > 0 ? Blanks(5) + TwoCharacterNumber(player.lastWeekPlayed)
                                          : Blanks(7));
  // A damaged code keeps its five columns.
  writer_.Print(Blanks(2) + FitToWidth(player.deptCode, PlayerRecord::DEPT_CODE_WIDTH));
  writer_.EndLine();
}

void InputControlDocument::PrintRuleLine() {
  writer_.PrintAt(REGULAR_GAME_COLUMN, "---- ");
  PrintOptionColumns("----", "-------- ------- ");
  writer_.EndLine();
}

void InputControlDocument::PrintOptionColumns(std::string_view option, std::string_view last) {
  int column = FIRST_OPTION_COLUMN;
  for (bool inUse : {options_.rightOption, options_.mondayTieOption}) {
    if (!inUse) continue;
    writer_.PrintAt(column, option);
    column += OPTION_COLUMN_WIDTH;
  }
  writer_.PrintAt(column, last);
}

}  // namespace

ReportOutcome PrintInputControl(ResultReportRequest& request) {
  ProgramContext& context = request.context;
  ReportState state = ReportStateOf(request);
  ReportRun run(context, state);

  // The report number shows while the players are sorted, before the output is opened.
  ClearBottomLine(context.console);
  run.ShowReportNumber(request.menuLineNumber);
  const std::vector<int> players = ActivePlayersByName(context.pool());
  run.OpenOutput("INCTL.RPT");
  if (!run.cancelled()) {
    SaveBottomLine(context.console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
    run.ShowPrinterNeedsAttention();
    run.WriteResetCodes();
    if (!run.cancelled()) run.ShowCancelMessage();
    InputControlDocument(context, run).Print(players);
  }
  run.Close();
  return OutcomeOf(state, run);
}

}  // namespace talvora

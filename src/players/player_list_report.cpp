// The player list ("PLYRLST.RPT"), and the orders, names and questions it shares with the labels.
#include "players/player_list_report.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "console/screen_helpers.h"
#include "platform/clock.h"
#include "players/player_report_pages.h"
#include "report/report_fields.h"
#include "shared/number_text.h"
#include "shared/text_lines.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

constexpr char LIST_FILE_NAME[] = "PLYRLST.RPT";
constexpr std::string_view LIST_TITLE = "P L A Y E R   L I S T";

// The questions' rows below the menu.
constexpr int TITLE_ROW = 16;
constexpr int FIRST_CHOICE_ROW = 17;
constexpr int OPTION_ROW = 20;
constexpr int LAST_QUESTION_ROW = 23;
constexpr int SEQUENCE_COLUMN = 22;
// The rows are blanked up to column 79, as far as the questions reach.
constexpr int QUESTION_ROW_WIDTH = 79;

constexpr int NUMBER_COLUMN = 2;
constexpr int NAME_COLUMN = 7;
constexpr int ADDRESS_COLUMN = 10;
constexpr int DEPARTMENT_COLUMN = 40;
constexpr int PHONE_COLUMN = 40;
constexpr int PAID_THRU_COLUMN = 47;
constexpr int PRINT_INDIVIDUAL_COLUMN = 52;
constexpr int NOTES_COLUMN = 57;

constexpr int LAST_SEQUENCE = 3;

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The keys end with the two-character number, so that they are unique and equal names keep the
// order of their numbers; a blank before 1 to 9 makes the character order the numeric order.
std::string NameKey(const PlayerRecord& player, int number) {
  return UpperCaseLetters(FitToWidth(player.lastName, PlayerRecord::LAST_NAME_WIDTH)) +
         UpperCaseLetters(FitToWidth(player.firstName, PlayerRecord::FIRST_NAME_WIDTH)) +
         UpperCaseLetters(FitToWidth(player.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH)) +
         TwoCharacterNumber(number);
}

std::string SortKey(const PlayerRecord& player, int number, PlayerSequence sequence) {
  switch (sequence) {
    case PlayerSequence::BY_NAME:
      break;
    case PlayerSequence::BY_DEPARTMENT_AND_NAME:
      // The department code as stored: players without one come first, as blanks sort before
      // letters and digits.
      return FitToWidth(player.deptCode, PlayerRecord::DEPT_CODE_WIDTH) + NameKey(player, number);
    case PlayerSequence::BY_PLAYER_NUMBER:
      return TwoCharacterNumber(number);
  }
  return NameKey(player, number);
}

// The last digit of the stored sequence's number text, as the field starts with it.
std::string LastDigitOf(std::int32_t value) {
  const std::string text = NumberText(value);
  return text.substr(text.size() - 1);
}

int StoredSequenceIndex(SequenceQuestion question) {
  return question == SequenceQuestion::LABELS ? parameter::labelSequence
                                              : parameter::playerListSequence;
}

ExitKey EditSequenceField(TvdContext& context, SequenceQuestion question) {
  // The labels' sequence keeps its highlight and leads down to their second question.
  const bool labels = question == SequenceQuestion::LABELS;
  ExitKeySet keys{ExitKey::KEY_ENTER, ExitKey::KEY_F10, ExitKey::KEY_ESC};
  if (labels) keys.Enable(ExitKey::KEY_DOWN);
  return EditFieldAt(context.editor, context.console,
                     {OPTION_ROW, SEQUENCE_COLUMN, FieldKind::FIELD_DIGITS, 1},
                     LastDigitOf(context.Parameter(StoredSequenceIndex(question))), keys,
                     {.end = FieldEnd::WHEN_FULL,
                      .highlight = labels ? FieldHighlight::KEPT : FieldHighlight::DROPPED});
}

}  // namespace

std::string ListDateText(const CalendarDate& date) {
  return ZeroPaddedTwoDigits(date.month) + "-" + ZeroPaddedTwoDigits(date.day) + "-" +
         ZeroPaddedTwoDigits(date.year);
}

namespace {

// One run of the player list: its heading, its pages and the lines of each player.
class PlayerListPrintout {
 public:
  PlayerListPrintout(TvdContext& context, PlayerSequence sequence)
      : context_(context), sequence_(sequence), today_(context.console.Today()) {}

  void Print() {
    const std::vector<int> players = PlayersInSequence(context_.pool(), sequence_);
    PrintPlayerPages(
        context_, LIST_FILE_NAME, players,
        {.heading = [this](ReportWriter& writer, int page) { return PrintHeading(writer, page); },
         .player = [this](ReportWriter& writer, int number) { return PrintPlayer(writer, number); },
         .end =
             [&players](ReportRun& run) {
               PrintPlayerCount(run.writer(), NAME_COLUMN, players.size());
             }});
  }

 private:
  // Returns the lines it printed: 6, or 8 with the pool's title.
  int PrintHeading(ReportWriter& writer, int page) {
    const int lines = PrintPlayerPageTop(writer, context_, LIST_TITLE, today_);
    writer.PrintAt(46, "PAID");
    writer.PrintAt(51, "PRINT");
    PrintPageNumber(writer, page);
    writer.PrintAt(3, "#");
    writer.PrintAt(DEPARTMENT_COLUMN, "DEPT");
    writer.PrintAt(46, "THRU");
    writer.PrintAt(51, "INDVL");
    writer.PrintAt(NOTES_COLUMN, "NOTES");
    writer.EndLine();
    writer.EndLine();
    return lines + 3;
  }

  // The name line, the address and phone lines that hold something, and an empty line; returns
  // how many lines that made.
  int PrintPlayer(ReportWriter& writer, int number) {
    const PlayerRecord& player = context_.pool().Players[static_cast<std::size_t>(number)];
    writer.PrintAt(NUMBER_COLUMN, TwoCharacterNumber(number));
    writer.PrintAt(NAME_COLUMN, ListedName(player));
    writer.PrintAt(DEPARTMENT_COLUMN, FitToWidth(player.deptCode, PlayerRecord::DEPT_CODE_WIDTH));
    if (player.weekPrepaidThru > 0)
      writer.PrintAt(PAID_THRU_COLUMN, TwoCharacterNumber(player.weekPrepaidThru));
    writer.PrintAt(PRINT_INDIVIDUAL_COLUMN, player.printIndividual != 0 ? "YES" : "NO");
    writer.PrintAt(NOTES_COLUMN, FitToWidth(player.notes, PlayerRecord::NOTES_WIDTH));
    writer.EndLine();
    int lines = 2;
    if (!IsBlank(player.addressLine1) || !IsBlank(player.homePhone)) {
      PrintAddressLine(writer, player.addressLine1,
                       "H-" + FitToWidth(player.homePhone, PlayerRecord::PHONE_WIDTH));
      ++lines;
    }
    if (!IsBlank(player.addressLine2) || !IsBlank(player.workPhone)) {
      PrintAddressLine(writer, player.addressLine2,
                       "W-" + FitToWidth(player.workPhone, PlayerRecord::PHONE_WIDTH));
      ++lines;
    }
    if (!IsBlank(player.addressLine3)) {
      PrintAddressLine(writer, player.addressLine3, {});
      ++lines;
    }
    writer.EndLine();
    return lines;
  }

  static void PrintAddressLine(ReportWriter& writer, std::string_view address,
                               std::string_view phone) {
    writer.PrintAt(ADDRESS_COLUMN, FitToWidth(address, PlayerRecord::ADDRESS_LINE_WIDTH));
    if (!phone.empty()) writer.PrintAt(PHONE_COLUMN, phone);
    writer.EndLine();
  }

  TvdContext& context_;
  PlayerSequence sequence_;
  // One date for the whole list, also when it prints past midnight.
  CalendarDate today_;
};

}  // namespace

std::vector<int> PlayersInSequence(const PoolDataBase& pool, PlayerSequence sequence) {
  std::vector<std::pair<std::string, int>> keyed;
  const int slots = PlayerSlotsInTable(pool);
  for (int number = 1; number <= slots; ++number) {
    const PlayerRecord& player = pool.Players[static_cast<std::size_t>(number)];
    if (player.InUse()) keyed.emplace_back(SortKey(player, number, sequence), number);
  }
  // By character code: std::string compares its characters as unsigned bytes.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> numbers;
  numbers.reserve(keyed.size());
  for (const auto& entry : keyed) numbers.push_back(entry.second);
  return numbers;
}

std::string ListedName(const PlayerRecord& player) {
  std::string name(WithoutTrailingBlanks(player.lastName));
  name += ' ';
  name += WithoutTrailingBlanks(player.firstName);
  name += ' ';
  name += FitToWidth(player.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  return name;
}

void ShowSequenceChoices(TvdContext& context, std::string_view title) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Print(TITLE_ROW, 17, title);
  console.Print(FIRST_CHOICE_ROW, 21, " 1 - NAME");
  console.Print(FIRST_CHOICE_ROW + 1, 21, " 2 - DEPT/NAME");
  console.Print(FIRST_CHOICE_ROW + 2, 21, " 3 - PLAYER #");
  SaveBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
  console.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
  PrintExitLegend(console);
  console.Print(OPTION_ROW, 14, "Option");
}

SequenceAnswer AskSequence(TvdContext& context, SequenceQuestion question) {
  FieldEditor& editor = context.editor;
  for (;;) {
    if (EditSequenceField(context, question) == ExitKey::KEY_ESC) return SequenceAnswer::ESCAPED;
    const double chosen = RoundToWhole(DecimalValue(editor.value));
    if (chosen >= 1 && chosen <= LAST_SEQUENCE) {
      context.pool().PoolParameters[StoredSequenceIndex(question)] =
          static_cast<std::int32_t>(chosen);
      return SequenceAnswer::CHOSEN;
    }
    SoundAlert(context.console);
  }
}

void OpenPlayerReport(ReportRun& run, std::string_view fileName) {
  run.OpenOutput(fileName);
  if (run.outputFailure()) return;
  run.ShowPrinterNeedsAttention();
  run.WriteResetCodes();
  if (!run.outputFailure()) run.ShowCancelMessage();
}

void EndQuestionsBelowMenu(TvdContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  for (int row = TITLE_ROW; row <= LAST_QUESTION_ROW; ++row) {
    console.Print(row, 1, std::string(QUESTION_ROW_WIDTH, ' '));
  }
  RestoreBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
}

void PrintPlayerList(TvdContext& context) {
  ShowSequenceChoices(context, "PLAYER LIST SEQUENCE:");
  if (AskSequence(context, SequenceQuestion::PLAYER_LIST) == SequenceAnswer::CHOSEN) {
    const auto sequence =
        static_cast<PlayerSequence>(context.Parameter(parameter::playerListSequence));
    PlayerListPrintout(context, sequence).Print();
  }
  EndQuestionsBelowMenu(context);
}

}  // namespace talvora

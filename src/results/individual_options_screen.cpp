// The individual player results options: three fields in a ring, then the four message lines.
#include "results/individual_options_screen.h"

#include <string>

#include "console/screen_helpers.h"
#include "results/tvc_context.h"
#include "shared/number_text.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Runs the options dialog on the lower screen rows in two steps: the player range with a Y/N
// answer, then the message lines when the answer is Y. Both steps use the context's one field
// editor, reading its value and exit key after each edit to store the entry and choose the next
// field. The range and the message stay in the context for the caller; the Y/N answer lives only
// as long as the RangeSession.
constexpr int FIRST_BLANKED_ROW = 18;
constexpr int LAST_BLANKED_ROW = 24;
constexpr int BEGIN_ROW = 22;
constexpr int END_ROW = 23;
constexpr int PLAYER_COLUMN = 19;
constexpr int MESSAGE_CHOICE_COLUMN = 38;
constexpr int FIRST_MESSAGE_ROW = 20;
constexpr int MESSAGE_COLUMN = 11;

enum class OptionField { BEGIN_PLAYER, END_PLAYER, MESSAGE_CHOICE };

// Covers rows 18 to 24 only; the bottom line is cleared separately with ClearBottomLine.
void BlankOptionRows(Console& console) {
  console.UseNormalColours();
  for (int row = FIRST_BLANKED_ROW; row <= LAST_BLANKED_ROW; ++row) console.ClearRow(row);
}

// Leaves the console in normal colours, which the plain Print calls after it rely on.
void PrintHighlighted(Console& console, int row, int column, const std::string& text) {
  console.UseHighlightColours();
  console.Print(row, column, text);
  console.UseNormalColours();
}

void DrawRangeScreen(Console& console) {
  BlankOptionRows(console);
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
  DrawDoubleFrame(console, 19, 1, 24, 80);
  console.Print(20, 17, "ENTER PLAYER #'S TO PRINT FOR INDIVIDUAL RESULTS");
  console.Print(BEGIN_ROW, 4, "BEGIN PLAYER # ");
  // The "1 ", "N" and "99" drawn here are literals that repeat the starting values set in
  // RangeSession::Run, so a change to one needs the same change in the other. The label's 15
  // characters from column 4 end at column 18, just before the field at 19.
  PrintHighlighted(console, BEGIN_ROW, PLAYER_COLUMN, "1 ");
  console.Print(BEGIN_ROW, 21, " (DEFAULTS)      ");
  PrintHighlighted(console, BEGIN_ROW, MESSAGE_CHOICE_COLUMN, "N");
  console.Print(BEGIN_ROW, 39, " ENTER MESSAGE FOR INDIVIDUAL RESULTS");
  console.Print(END_ROW, 4, "END PLAYER #   ");
  PrintHighlighted(console, END_ROW, PLAYER_COLUMN, "99");
  console.Print(END_ROW, 21, " (PRINT ALL)   (Y/N)");
}

// The keys of the fields that take turns in a ring.
constexpr ExitKeySet RING_KEYS{ExitKey::KEY_F10, ExitKey::KEY_ENTER, ExitKey::KEY_UP,
                               ExitKey::KEY_DOWN};

// Enter and Down both move this way round the ring; the last field wraps to the first.
OptionField NextField(OptionField field) {
  switch (field) {
    case OptionField::BEGIN_PLAYER:
      return OptionField::END_PLAYER;
    case OptionField::END_PLAYER:
      return OptionField::MESSAGE_CHOICE;
    case OptionField::MESSAGE_CHOICE:
      break;
  }
  return OptionField::BEGIN_PLAYER;
}

OptionField PreviousField(OptionField field) {
  switch (field) {
    case OptionField::BEGIN_PLAYER:
      return OptionField::MESSAGE_CHOICE;
    case OptionField::END_PLAYER:
      return OptionField::BEGIN_PLAYER;
    case OptionField::MESSAGE_CHOICE:
      break;
  }
  return OptionField::END_PLAYER;
}

// Edits the three fields in turn until F10 ends the screen with a valid range. Accept must follow
// each Edit before the next one, because the fields share one editor and its value belongs to the
// field edited last.
class RangeSession {
 public:
  explicit RangeSession(TvcContext& context) : context_(context), editor_(context.editor) {}

  // Returns whether the message is to be entered.
  bool Run() {
    // Each run starts again from 1 to 99 and "N", whatever range the context held before.
    context_.individualFirstPlayer = 1;
    context_.individualLastPlayer = 99;
    messageChoice_ = "N";
    OptionField field = OptionField::BEGIN_PLAYER;
    for (;;) {
      Edit(field);
      // A refused value is not stored, so the next Edit of the same field starts from the last
      // accepted one. This test comes before the one for F10, so F10 cannot leave with a refused
      // number.
      if (!Accept(field)) continue;
      if (editor_.exitKey == ExitKey::KEY_F10) {
        // The begin number may have been raised past the end number after the end was accepted:
        // the range is put right before the screen ends.
        if (RangeInOrder()) return messageChoice_ == "Y";
        // For example, with 10 accepted as the end, a begin of 20 ended with F10 leads here, and
        // the end field then takes nothing below 20.
        field = OptionField::END_PLAYER;
        continue;
      }
      field = editor_.exitKey == ExitKey::KEY_UP ? PreviousField(field) : NextField(field);
    }
  }

 private:
  bool RangeInOrder() const {
    return context_.individualFirstPlayer <= context_.individualLastPlayer;
  }

  void Edit(OptionField field) {
    const bool messageChoice = field == OptionField::MESSAGE_CHOICE;
    // Only the end number sits on row 23; the begin number and the Y/N answer share row 22, at
    // columns 19 and 38.
    const FieldPlace place{field == OptionField::END_PLAYER ? END_ROW : BEGIN_ROW,
                           messageChoice ? MESSAGE_CHOICE_COLUMN : PLAYER_COLUMN,
                           messageChoice ? FieldKind::FIELD_YES_NO : FieldKind::FIELD_DIGITS,
                           messageChoice ? 1 : 2};
    EditFieldAt(editor_, context_.console, place, ValueOf(field), RING_KEYS,
                {.highlight = FieldHighlight::KEPT});
  }

  std::string ValueOf(OptionField field) const {
    switch (field) {
      case OptionField::BEGIN_PLAYER:
        return std::to_string(context_.individualFirstPlayer);
      case OptionField::END_PLAYER:
        return std::to_string(context_.individualLastPlayer);
      case OptionField::MESSAGE_CHOICE:
        break;
    }
    return messageChoice_;
  }

  // Stores the value when it is allowed; a refused one is edited again, whatever key ended it.
  bool Accept(OptionField field) {
    const int number = static_cast<int>(DecimalValue(editor_.value));
    switch (field) {
      case OptionField::BEGIN_PLAYER:
        // The begin number is not compared with the end number, so a range of 1 to 10 can be moved
        // to 20 to 30 by entering the begin first. Run checks the order on F10.
        if (number < 1 || number > LAST_PLAYER) return false;
        context_.individualFirstPlayer = static_cast<std::int16_t>(number);
        return true;
      case OptionField::END_PLAYER:
        // Equal numbers are allowed and select a single player. The limits are tested before the
        // value is narrowed to 16 bits.
        if (number < context_.individualFirstPlayer || number > LAST_PLAYER) return false;
        context_.individualLastPlayer = static_cast<std::int16_t>(number);
        return true;
      case OptionField::MESSAGE_CHOICE:
        break;
    }
    // An answer emptied with Ctrl+End keeps the one before.
    if (editor_.value == "Y" || editor_.value == "N") messageChoice_ = editor_.value;
    return true;
  }

  TvcContext& context_;
  FieldEditor& editor_;
  std::string messageChoice_ = "N";
};

void DrawMessageScreen(TvcContext& context) {
  Console& console = context.console;
  // The range screen's frame is wider than the one drawn next, columns 1 to 80 against 4 to 74, so
  // its sides would remain without this blanking.
  BlankOptionRows(console);
  DrawDoubleFrame(console, 18, 4, 24, 74);
  console.Print(19, 31, " ENTER MESSAGE ");
  for (int line = 1; line <= INDIVIDUAL_MESSAGE_LINES; ++line) {
    // The number, full stop and blank take three columns from 8, which puts the text at
    // MESSAGE_COLUMN, 11, where the editor opens. A two-digit line number would break that match.
    console.Print(FIRST_MESSAGE_ROW + line - 1, 8,
                  std::to_string(line) + ". " +
                      context.individualMessage[static_cast<std::size_t>(line - 1)]);
  }
}

// Edits the message lines in a ring until F10. Unlike the range, the lines are not reset first, so
// text already in the context is shown and can be changed.
void EditMessage(TvcContext& context) {
  DrawMessageScreen(context);
  FieldEditor& editor = context.editor;
  int line = 1;
  for (;;) {
    std::string& message = context.individualMessage[static_cast<std::size_t>(line - 1)];
    EditFieldAt(editor, context.console,
                {FIRST_MESSAGE_ROW + line - 1, MESSAGE_COLUMN, FieldKind::FIELD_TEXT,
                 INDIVIDUAL_MESSAGE_WIDTH},
                message, RING_KEYS);
    // Stored before the exit key is looked at, so F10 keeps the line being edited too.
    message = editor.value;
    if (editor.exitKey == ExitKey::KEY_F10) return;
    if (editor.exitKey == ExitKey::KEY_UP) {
      line = line == 1 ? INDIVIDUAL_MESSAGE_LINES : line - 1;
    } else {
      line = line == INDIVIDUAL_MESSAGE_LINES ? 1 : line + 1;
    }
  }
}

}  // namespace

void IndividualOptionsScreen(TvcContext& context) {
  Console& console = context.console;
  DrawRangeScreen(console);
  if (RangeSession(context).Run()) EditMessage(context);
  BlankOptionRows(console);
  // Printed after the blanking, which would wipe it if the option's row is among those cleared.
  console.Print(context.menu.optionRow, 13, "Option " + TwoCharacterNumber(context.chosenOption));
  ClearBottomLine(console);
}

}  // namespace talvora

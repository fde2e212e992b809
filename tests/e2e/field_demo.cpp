// A test program: four fields edited through the field editor on the real terminal, and the
// values they returned shown on the screen. F10 shows the results, Esc ends the program.
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

#include "console/console.h"
#include "console/field_editor.h"
#include "console/screen_helpers.h"
#include "platform/clock.h"
#include "platform/ncurses_terminal.h"

namespace talvora {
namespace {

// Lets the user edit four fields in turn with one FieldEditor and shows the stored values on
// request. Run draws the fixed parts once, then loops: it marks the current field, loads the
// editor from it, calls EditField and stores the value back. The exit key then chooses the next
// field, shows the results or ends the program. The main function turns an unavailable terminal
// into a message and a failure status.
constexpr std::uint8_t RIGHT_ARROW = 16;
constexpr std::uint8_t LEFT_ARROW = 17;
constexpr std::uint8_t CHECK_MARK = 251;
constexpr std::uint8_t BLOCK = 178;
constexpr int LABEL_COLUMN = 6;
constexpr int FIELD_COLUMN = 20;
constexpr int CHECK_MARK_COLUMN = 60;
// The four results take rows 15 to 18 under a heading on row 14, which keeps them between the
// frame's last row, 12, and the exit key on row 22.
constexpr int RESULTS_ROW = 15;
constexpr int EXIT_KEY_ROW = 22;

struct DemoField {
  const char* label;
  int row;
  FieldKind kind;
  int length;
  std::string value;
};

const char* NameOf(ExitKey key) {
  switch (key) {
    case ExitKey::KEY_NONE:
      return "NONE";
    case ExitKey::KEY_ENTER:
      return "ENTER";
    case ExitKey::KEY_ESC:
      return "ESC";
    case ExitKey::KEY_DOWN:
      return "DOWN";
    case ExitKey::KEY_UP:
      return "UP";
    case ExitKey::KEY_F10:
      return "F10";
    default:
      return "OTHER";
  }
}

void DrawScreen(Console& console, const std::array<DemoField, 4>& fields) {
  // The pair is stored before the normal colours are selected and the screen is cleared, so that
  // the drawing starts in it.
  console.colours() = ScreenColours{14, 1};
  console.UseNormalColours();
  console.Clear();
  PrintEntryScreenHeader(console, 1, 5, "FIELD DEMO");
  DrawDoubleFrame(console, 3, 3, 12, 78);
  for (const DemoField& field : fields) {
    console.Print(field.row, LABEL_COLUMN, field.label);
    console.PrintRepeated(field.row, FIELD_COLUMN, ' ', field.length);
  }
  console.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
  console.Print(BOTTOM_LINE_ROW, 71, "ESC=EXIT");
}

// The arrows frame the field being edited; a check mark and a block stand by every filled one.
void MarkFields(Console& console, const std::array<DemoField, 4>& fields, std::size_t current) {
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const DemoField& field = fields[index];
    bool isCurrent = index == current;
    // Both marks are written for every field, as blanks where it is not current, which erases the
    // arrows of the field just left. For NAME, with 20 cells from column 20, they stand at columns
    // 18 and 41.
    console.PrintCharacter(field.row, FIELD_COLUMN - 2, isCurrent ? RIGHT_ARROW : ' ');
    console.PrintCharacter(field.row, FIELD_COLUMN + field.length + 1,
                           isCurrent ? LEFT_ARROW : ' ');
    bool filled = !field.value.empty();
    console.PrintCharacter(field.row, CHECK_MARK_COLUMN, filled ? CHECK_MARK : ' ');
    console.PrintCharacter(field.row, CHECK_MARK_COLUMN + 2, filled ? BLOCK : ' ');
  }
}

void ShowResults(Console& console, const std::array<DemoField, 4>& fields) {
  console.Print(RESULTS_ROW - 1, LABEL_COLUMN, "RESULTS");
  for (std::size_t index = 0; index < fields.size(); ++index) {
    int row = RESULTS_ROW + static_cast<int>(index);
    // Clears the row between the frame columns first, or a shorter value would leave the tail of a
    // longer one behind it.
    console.ClearRow(row, 2, 79);
    console.Print(row, LABEL_COLUMN,
                  std::string(fields[index].label) + " = [" + fields[index].value + "]");
  }
}

int Run() {
  NcursesTerminal terminal;
  SystemClock clock;
  // Declared after the terminal and the clock it is built from, so it is destroyed before them.
  Console console(terminal, clock);
  std::array<DemoField, 4> fields = {{
      {"NAME", 5, FieldKind::FIELD_UPPER, 20, ""},
      {"AMOUNT", 7, FieldKind::FIELD_DECIMAL_ZEROS, 8, ""},
      {"NOTE", 9, FieldKind::FIELD_TEXT, 30, ""},
      {"PAID (Y/N)", 11, FieldKind::FIELD_YES_NO, 1, "N"},
  }};
  DrawScreen(console, fields);
  FieldEditor editor;
  std::size_t current = 0;
  for (;;) {
    DemoField& field = fields[current];
    MarkFields(console, fields, current);
    editor.row = field.row;
    editor.column = FIELD_COLUMN;
    editor.kind = field.kind;
    editor.length = field.length;
    // The one editor serves all the fields, so its keys are set up anew on each pass, with the
    // reset before the keys are enabled.
    ResetFieldKeys(editor);
    for (ExitKey key : {ExitKey::KEY_ENTER, ExitKey::KEY_ESC, ExitKey::KEY_DOWN, ExitKey::KEY_UP,
                        ExitKey::KEY_F10}) {
      editor.enabledKeys.Enable(key);
    }
    editor.value = field.value;
    EditField(editor, console);
    // Stored before the exit key is examined, so that F10 shows the value just edited.
    field.value = editor.value;
    console.ClearRow(EXIT_KEY_ROW, 2, 79);
    console.Print(EXIT_KEY_ROW, LABEL_COLUMN,
                  std::string("LAST EXIT KEY: ") + NameOf(editor.exitKey));
    switch (editor.exitKey) {
      case ExitKey::KEY_ESC:
        return EXIT_SUCCESS;
      case ExitKey::KEY_UP:
        // Adding the size first keeps the unsigned index from dropping below zero: from field 0,
        // (0 + 4 - 1) % 4 gives 3, the last field.
        current = (current + fields.size() - 1) % fields.size();
        break;
      case ExitKey::KEY_F10:
        // The current index stays the same, so the next pass edits the same field again.
        ShowResults(console, fields);
        break;
      default:
        // Enter and Down end up here, and the remainder leads from field 3 back to field 0.
        current = (current + 1) % fields.size();
        break;
    }
  }
}

}  // namespace
}  // namespace talvora

int main() {
  try {
    // Whatever Run had built is destroyed before the handler below prints its message.
    return talvora::Run();
  } catch (const talvora::TerminalUnavailable& problem) {
    std::cerr << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}

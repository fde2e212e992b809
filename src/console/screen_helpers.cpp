// The screen helpers: tone, frames, centring, the header row and the saving of row 25.
#include "console/screen_helpers.h"

#include "console/program_context.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

namespace frame {
// Draws the parts that screens have in common: frames, centred text, the header row and the bottom
// row with its questions. The entry and menu headers both go through PrintScreenHeader and differ
// in title colour and column; the Start functions clear the screen first. A bottom line question
// saves the row in a slot, prints over it and puts it back cell by cell if the proposed answer
// stands.
constexpr std::uint8_t TOP_LEFT = 201;
constexpr std::uint8_t HORIZONTAL = 205;
constexpr std::uint8_t TOP_RIGHT = 187;
constexpr std::uint8_t VERTICAL = 186;
constexpr std::uint8_t BOTTOM_LEFT = 200;
constexpr std::uint8_t BOTTOM_RIGHT = 188;
}  // namespace frame

int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

char LetterOf(YesNoAnswer answer) { return answer == YesNoAnswer::YES ? 'Y' : 'N'; }

}  // namespace

void SoundAlert(Console& console) {
  if (console.AlertToneIsOn()) console.Bell();
}

void DrawDoubleFrame(Console& console, int top, int left, int bottom, int right) {
  // One more than the space between the corners, so the horizontal line also covers the right
  // column. From column 1 to 80 it fills columns 2 to 80, and the right corner has to be printed
  // after it to replace the last piece.
  const int width = right - left;
  console.PrintCharacter(top, left, frame::TOP_LEFT);
  console.PrintRepeated(top, left + 1, frame::HORIZONTAL, width);
  console.PrintCharacter(top, right, frame::TOP_RIGHT);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    console.PrintCharacter(row, left, frame::VERTICAL);
    console.PrintCharacter(row, right, frame::VERTICAL);
  }
  console.PrintCharacter(bottom, left, frame::BOTTOM_LEFT);
  console.PrintRepeated(bottom, left + 1, frame::HORIZONTAL, width);
  console.PrintCharacter(bottom, right, frame::BOTTOM_RIGHT);
}

int CentredColumn(int length) { return CentredColumn(length, SCREEN_COLUMNS); }

int CentredColumn(int length, int width) {
  // Worked out in long long so that the subtraction cannot overflow an int.
  const long long room = static_cast<long long>(width) - length;
  // A room of 0 or 1 would halve to column 0 and a text wider than the screen would give a
  // negative one, but columns count from 1.
  if (room < 2) return 1;
  // In a width of 80, a length of 20 leaves 60 and gives column 30; 19 leaves 61 and stays at 30;
  // 17 leaves 63, and 31 moves on to 32.
  long long column = room / 2;
  // An odd room leaves a half, which goes to the even neighbour.
  if (room % 2 != 0 && column % 2 != 0) ++column;
  return static_cast<int>(column);
}

void PrintCentred(Console& console, int row, std::string_view text) {
  console.Print(row, CentredColumn(LengthOf(text)), text);
}

void PrintScreenHeader(Console& console, int poolNumber, int week, std::string_view title,
                       int titleColumn, TitleColours titleColours) {
  console.UseNormalColours();
  console.ClearRow(1);
  console.Print(1, 1, " POOL" + PrintedNumber(poolNumber));
  if (titleColours == TitleColours::HIGHLIGHT) console.UseHighlightColours();
  // TITLE_CENTRED is a marker, not a column, and has to be replaced before printing.
  const int column = titleColumn == TITLE_CENTRED ? CentredColumn(LengthOf(title)) : titleColumn;
  console.Print(1, column, title);
  console.UseNormalColours();
  console.Print(1, HEADER_WEEK_COLUMN, "WEEK" + PrintedNumber(week));
}

void PrintEntryScreenHeader(Console& console, int poolNumber, int week, std::string_view title) {
  PrintScreenHeader(console, poolNumber, week, title, TITLE_CENTRED, TitleColours::HIGHLIGHT);
}

void StartEntryScreen(ProgramContext& context, std::string_view title) {
  context.console.UseNormalColours();
  context.console.Clear();
  PrintEntryScreenHeader(context.console, context.Parameter(parameter::poolNumber),
                         context.Parameter(parameter::currentWeek), title);
}

void PrintMenuHeader(Console& console, int poolNumber, int week, std::string_view title,
                     int titleColumn) {
  PrintScreenHeader(console, poolNumber, week, title, titleColumn, TitleColours::NORMAL);
}

void StartMenuScreen(ProgramContext& context, std::string_view title, int titleColumn) {
  context.console.UseNormalColours();
  context.console.Clear();
  PrintMenuHeader(context.console, context.Parameter(parameter::poolNumber),
                  context.Parameter(parameter::currentWeek), title, titleColumn);
}

void PrintExitLegend(Console& console) {
  console.Print(BOTTOM_LINE_ROW, EXIT_LEGEND_COLUMN, "ESC=EXIT");
}

// Finds the column of the "N" that stands before "(Y/N)" once the question is centred. In 80
// columns, "Save the pool? N (Y/N)" has 22 characters and starts at column 29; the "N" is at
// offset 15, so the answer goes to column 44. The question must contain "N (Y/N)", as rfind has no
// offset to give otherwise.
int AnswerColumnOf(std::string_view question) {
  return CentredColumn(static_cast<int>(question.size())) +
         static_cast<int>(question.rfind("N (Y/N)"));
}

void ClearBottomLine(Console& console) {
  console.PlaceCursor(BOTTOM_LINE_ROW, 1);
  console.HideCursor();
  console.ClearRow(BOTTOM_LINE_ROW);
  console.PlaceCursor(BOTTOM_LINE_ROW, 1);
}

void SaveBottomLine(Console& console, BottomLineSave& save, BottomLineSlot slot) {
  // A slot holds one row, so a second save to it replaces the first; saves that overlap need
  // different slots.
  BottomLineSave::SavedRow& saved = save[slot];
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    saved[static_cast<std::size_t>(column - 1)] = Cell{
        console.CharacterAt(BOTTOM_LINE_ROW, column), console.AttributeAt(BOTTOM_LINE_ROW, column)};
  }
  // Must follow the loop, or the cleared row would be saved instead of its contents.
  ClearBottomLine(console);
}

void RestoreBottomLine(Console& console, const BottomLineSave& save, BottomLineSlot slot) {
  const BottomLineSave::SavedRow& saved = save[slot];
  console.PlaceCursor(BOTTOM_LINE_ROW, 1);
  console.HideCursor();
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    const Cell& cell = saved[static_cast<std::size_t>(column - 1)];
    console.SetAttribute(cell.attribute);
    console.PrintCharacter(BOTTOM_LINE_ROW, column, cell.character);
  }
  // The loop leaves the attribute of the last cell set, which would otherwise colour whatever is
  // printed next.
  console.UseNormalColours();
}

void WaitForKey(Console& console) { console.ReadKey(); }

// The question is centred here, so answerColumn has to match that position, as the result of
// AnswerColumnOf does.
YesNoAnswer AskBottomLineQuestion(Console& console, FieldEditor& editor, BottomLineSave& save,
                                  std::string_view question, int answerColumn,
                                  YesNoAnswer proposed) {
  SaveBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  SoundAlert(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, question);
  console.UseNormalColours();

  EditFieldAt(editor, console, {BOTTOM_LINE_ROW, answerColumn, FieldKind::FIELD_YES_NO, 1},
              std::string(1, LetterOf(proposed)), {ExitKey::KEY_ENTER},
              {.end = FieldEnd::WHEN_FULL});

  // A field emptied with Ctrl+End gave no answer, which keeps the proposed one.
  YesNoAnswer answer = proposed;
  if (editor.value == "Y") answer = YesNoAnswer::YES;
  if (editor.value == "N") answer = YesNoAnswer::NO;
  // Any other answer leaves the question on the row. The old contents stay in SLOT_SCREENS, and
  // the caller has to restore or redraw the row if it needs it.
  if (answer == proposed) RestoreBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  return answer;
}

}  // namespace talvora

// The console: the grid written in the current colours, the cursor, and the keyboard behind it.
#include "console/console.h"

namespace talvora {

// Bit 0x10 of the foreground becomes the blink flag and the low four bits the colour: 23 gives
// colour 7, blinking.
void Console::SetColours(int foreground, int background) {
  currentAttribute_ = MakeAttribute(foreground & 0x0F, background, (foreground & 0x10) != 0);
}

void Console::SetAttribute(std::uint8_t attribute) { currentAttribute_ = attribute; }

std::uint8_t Console::NormalAttribute() const {
  return MakeAttribute(colours_.normalForeground & 0x0F, colours_.normalBackground,
                       (colours_.normalForeground & 0x10) != 0);
}

std::uint8_t Console::HighlightAttribute() const {
  return MakeAttribute(colours_.normalBackground, colours_.normalForeground);
}

void Console::UseNormalColours() { currentAttribute_ = NormalAttribute(); }
void Console::UseHighlightColours() { currentAttribute_ = HighlightAttribute(); }

// Clipping is left to PrintCharacter: five characters from column 78 fill 78 to 80 and the last
// two are dropped. The cursor does not move.
void Console::Print(int row, int column, std::string_view text) {
  for (char character : text) {
    PrintCharacter(row, column++, static_cast<std::uint8_t>(character));
  }
}

// Print, PrintRepeated and ClearRow all write through here, so this one bounds check covers them,
// and a cell off the grid is ignored without marking a change.
void Console::PrintCharacter(int row, int column, std::uint8_t character) {
  if (!ScreenGrid::Contains(row, column)) return;
  grid_.At(row, column) = Cell{character, currentAttribute_};
  changedSinceShown_ = true;
}

void Console::PrintRepeated(int row, int column, std::uint8_t character, int count) {
  for (int index = 0; index < count; ++index) PrintCharacter(row, column + index, character);
}

// Only the cursor's position is reset; its shape and whether it is visible stay as they were.
void Console::Clear() {
  for (int row = 1; row <= SCREEN_ROWS; ++row) ClearRow(row);
  grid_.cursor.row = 1;
  grid_.cursor.column = 1;
  changedSinceShown_ = true;
}

void Console::ClearRow(int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) PrintCharacter(row, column, ' ');
}

void Console::ScrollUp(int top, int bottom) {
  if (top < 1 || bottom > SCREEN_ROWS || top > bottom) return;
  // Going from the top down reads each row before it is overwritten: for rows 3 to 5, row 4 goes
  // to 3, row 5 to 4, then row 5 is blanked. Cells keep their own attributes.
  for (int row = top; row < bottom; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      grid_.At(row, column) = grid_.At(row + 1, column);
    }
  }
  ClearRow(bottom);
  changedSinceShown_ = true;
}

// Off the grid this gives a blank, so RowText of a row that does not exist is all spaces rather
// than a bad read.
std::uint8_t Console::CharacterAt(int row, int column) const {
  return ScreenGrid::Contains(row, column) ? grid_.At(row, column).character : ' ';
}

std::uint8_t Console::AttributeAt(int row, int column) const {
  return ScreenGrid::Contains(row, column) ? grid_.At(row, column).attribute : 0;
}

std::string Console::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    text += static_cast<char>(CharacterAt(row, column));
  }
  return text;
}

void Console::PlaceCursor(int row, int column) {
  if (!ScreenGrid::Contains(row, column)) return;
  grid_.cursor.row = row;
  grid_.cursor.column = column;
  changedSinceShown_ = true;
}

void Console::ShowCursor(CursorShape shape) {
  grid_.cursor.visible = true;
  grid_.cursor.shape = shape;
  changedSinceShown_ = true;
}

void Console::HideCursor() {
  grid_.cursor.visible = false;
  changedSinceShown_ = true;
}

// Unlike PollKey, this presents the grid even when nothing is marked as changed.
KeyPress Console::ReadKey() {
  Refresh();
  return terminal_.WaitForKeyPress();
}

std::optional<KeyPress> Console::PollKey() {
  if (changedSinceShown_) Refresh();
  return terminal_.PollKeyPress();
}

// The flag is cleared only here, so whatever alters the grid or cursor must set it, or PollKey
// will not show the change.
void Console::Refresh() {
  terminal_.Present(grid_);
  changedSinceShown_ = false;
}

void Console::Bell() { terminal_.Bell(); }

void Console::Pause(std::chrono::milliseconds duration) {
  // The screen is presented first so that what was just drawn is visible during the pause.
  Refresh();
  clock_.Pause(duration);
}

CalendarDate Console::Today() { return clock_.Today(); }

std::string ScreenText(const Console& console) {
  std::string text;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    text += console.RowText(row);
    text += '\n';
  }
  return text;
}

}  // namespace talvora

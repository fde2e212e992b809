// The look every screen shares: alert tone, double frames, centring, the header row and row 25.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/field_editor.h"
#include "platform/screen_grid.h"

namespace talvora {

class ProgramContext;

// Row 25 carries the key legends, the questions and the messages.
constexpr int BOTTOM_LINE_ROW = SCREEN_ROWS;
// The header's "WEEK" starts here on every screen.
constexpr int HEADER_WEEK_COLUMN = 72;
// The legend "ESC=EXIT" ends row 25 from this column.
constexpr int EXIT_LEGEND_COLUMN = 71;

// The alert tone: rejected input, and before a question or warning on row 25.
void SoundAlert(Console& console);

// A double-line box in the current colours; the inside is left as it is.
void DrawDoubleFrame(Console& console, int top, int left, int bottom, int right);

// Where a text of this length starts when centred on the screen or on a line of the given width:
// (width - length) / 2, a half going to the even neighbour. A text too long to centre starts at
// column 1, so that its beginning is never lost.
int CentredColumn(int length);
int CentredColumn(int length, int width);

// Prints the text centred on the row, in the current colours.
void PrintCentred(Console& console, int row, std::string_view text);

enum class TitleColours { NORMAL, HIGHLIGHT };
// The title column that asks for the title to be centred.
constexpr int TITLE_CENTRED = 0;

// Row 1: " POOL" and the pool number at the left, the title, "WEEK" and the week from column 72.
// The row is blanked first in the normal colours; the colours are the normal pair afterwards.
void PrintScreenHeader(Console& console, int poolNumber, int week, std::string_view title,
                       int titleColumn, TitleColours titleColours);
// Entry screens centre their title in the highlight colours.
void PrintEntryScreenHeader(Console& console, int poolNumber, int week, std::string_view title);
// An entry screen drawn anew: the screen cleared in the normal colours, then the header with the
// pool's number, its current week and the title.
void StartEntryScreen(ProgramContext& context, std::string_view title);
// Menus print their title at a fixed column in the normal colours.
void PrintMenuHeader(Console& console, int poolNumber, int week, std::string_view title,
                     int titleColumn);
// A menu drawn anew: the screen cleared in the normal colours, then the menu's header.
void StartMenuScreen(ProgramContext& context, std::string_view title, int titleColumn);

// Blanks row 25 in the current colours and leaves the cursor hidden at its first column.
void ClearBottomLine(Console& console);

// "ESC=EXIT" at its place on row 25, in the colours in use.
void PrintExitLegend(Console& console);

// The error handler keeps its own copy of row 25, so that an error reported while a screen has
// saved the row does not destroy the screen's copy.
enum class BottomLineSlot { SLOT_ERRORS, SLOT_SCREENS };

// The saved copies of row 25, each cell with its exact attribute. A program owns one, next to
// its Console and its FieldEditor, and hands it to the routines below; a copy stays in its slot
// until the next save into the same slot.
class BottomLineSave {
 public:
  using SavedRow = std::array<Cell, SCREEN_COLUMNS>;

  SavedRow& operator[](BottomLineSlot slot) { return slots_[IndexOf(slot)]; }
  const SavedRow& operator[](BottomLineSlot slot) const { return slots_[IndexOf(slot)]; }

 private:
  static std::size_t IndexOf(BottomLineSlot slot) {
    return slot == BottomLineSlot::SLOT_ERRORS ? 0 : 1;
  }
  std::array<SavedRow, 2> slots_{};
};

// Keeps row 25 in the slot, then blanks it.
void SaveBottomLine(Console& console, BottomLineSave& save, BottomLineSlot slot);
// Puts the slot's row back, each character in the colours it had, then uses the normal colours.
void RestoreBottomLine(Console& console, const BottomLineSave& save, BottomLineSlot slot);

// Waits for any key and discards it; an extended key counts once.
void WaitForKey(Console& console);

enum class YesNoAnswer { NO, YES };

// The Y/N question on row 25: keeps row 25 in SLOT_SCREENS, sounds the tone, shows the question
// centred in the highlight colours and reads the one-letter answer at answerColumn (the letter
// inside the question), proposing the given answer; Enter keeps it. When the proposed answer
// stands, row 25 is put back; otherwise the caller acts and redraws its screen.
YesNoAnswer AskBottomLineQuestion(Console& console, FieldEditor& editor, BottomLineSave& save,
                                  std::string_view question, int answerColumn,
                                  YesNoAnswer proposed);

// Where the proposed answer stands in a row-25 question that is centred and ends "N (Y/N) ": on
// the "N" itself.
int AnswerColumnOf(std::string_view question);

}  // namespace talvora

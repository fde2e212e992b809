// The player list ("PLYRLST.RPT"), and the orders, names and questions it shares with the labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "players/tvd_context.h"
#include "report/report_framework.h"
#include "shared/pool_data_base.h"

namespace talvora {

// The three orders of the player list and the labels, coded as playerListSequence and
// labelSequence hold them.
enum class PlayerSequence : int {
  BY_NAME = 1,
  BY_DEPARTMENT_AND_NAME = 2,
  BY_PLAYER_NUMBER = 3,
};

// The numbers of the players in use among 1 to playerSlots, in the order of the sequence:
// by name (upper-cased, then the number), by department code as stored and then by name, or by
// number.
std::vector<int> PlayersInSequence(const PoolDataBase& pool, PlayerSequence sequence);

// The last name and the first name without their trailing blanks, each followed by a blank, and
// the middle initial as stored: "SMITH JOHN Q", or "SMITH JOHN " without an initial.
std::string ListedName(const PlayerRecord& player);

// A date as the player program's lists print it: MM-DD-YY.
std::string ListDateText(const CalendarDate& date);

// The two questions below the records and lists menu: the player list's and the labels'.
enum class SequenceQuestion { PLAYER_LIST, LABELS };

// Shows the sequence choices on rows 16 to 20 under the title ("PLAYER LIST SEQUENCE:"), keeps
// the menu's row 25 in SLOT_SCREENS and shows the question's keys there.
void ShowSequenceChoices(TvdContext& context, std::string_view title);

// What the operator did with the sequence field.
enum class SequenceAnswer { CHOSEN, ESCAPED };

// Asks the sequence at row 20 column 22, starting with the last digit of the stored sequence,
// until Esc or a choice of 1 to 3, which is stored. The key that ended the field stays in
// context.editor.exitKey.
SequenceAnswer AskSequence(TvdContext& context, SequenceQuestion question);

// The output of a player list or the labels: the report file or the printer, the printer message
// on row 25 until the reset string and its blank are taken, then the cancel message.
void OpenPlayerReport(ReportRun& run, std::string_view fileName);

// Blanks rows 16 to 23 and puts the menu's row 25 back: the menu above stays as it was.
void EndQuestionsBelowMenu(TvdContext& context);

// Option 2 of the records and lists menu: asks the order and prints the list of the players in
// use. Returns to the menu, which asks its option again without being drawn anew.
void PrintPlayerList(TvdContext& context);

}  // namespace talvora

// Maintain player records: the header, the player number screen and the hand-over to the record.
#include "players/maintain_player_records.h"

#include <string>
#include <string_view>
#include <variant>

#include "console/pool_store.h"
#include "console/screen_helpers.h"
#include "player_lookup/player_name_lookup.h"
#include "player_lookup/player_number_window.h"
#include "players/player_record_fields.h"
#include "players/player_record_screen.h"
#include "players/tvd_context.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Runs the player number screen: it asks for a number, opens that player's record and comes back
// until Esc. Each key press yields a step that tells the loop to ask again on the same screen, to
// draw the screen again or to leave. A free number is prepared as a new player before its record
// opens. On leaving, the pool's player count is brought into line with the records.
constexpr int ALL_ASSIGNED_ROW = 23;

constexpr std::string_view HELP_LINES[] = {
    "ADD Player:",
    "    1. You can assign Player # by entering desired #",
    "    2. You can let Program assign Player # by pressing ENTER",
    "",
    "CHANGE Player:",
    "    1. Enter Player # (Press F9 to Lookup Player #)",
    "",
    "DELETE Player:",
    "    1. Enter Player # (Press F9 to Lookup Player #)",
    "    2. Press ESC to DELETE",
};

void DrawHeader(TvdContext& context) { StartEntryScreen(context, " MAINTAIN PLAYER RECORD "); }

void DrawNumberScreen(Console& console) {
  DrawPlayerNumberWindow(console, HELP_LINES);
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, 2, "F9=NAME LOOKUP");
  PrintExitLegend(console);
}

void ShowAllNumbersAssigned(Console& console) {
  console.UseHighlightColours();
  console.Print(ALL_ASSIGNED_ROW, PLAYER_NUMBER_PROMPT_COLUMN,
                " ALL 99 PLAYER #'S ARE ASSIGNED ALREADY ");
  console.UseNormalColours();
  SoundAlert(console);
}

// A free number opens as a new player; its figures stay as the slot holds them.
void PrepareNewPlayer(PlayerRecord& record) {
  record.status = std::string(PlayerRecord::STATUS_WIDTH, ' ');
  for (int index = 0; index < RECORD_FIELD_COUNT; ++index) {
    const PlayerRecordField& field = FieldOf(static_cast<RecordField>(index));
    // Only text fields are emptied, so that a new player does not open with texts left in the
    // slot.
    if (std::holds_alternative<RecordText>(field.value)) StoreEditedValue(field, record, "");
  }
  record.printIndividual = -1;
}

// The pool data base file holds the players up to playerSlots, so the count follows every number
// that was added or deleted before the record left on screen is stored.
void StorePlayers(TvdContext& context) {
  context.pool().PoolParameters[parameter::playerSlots] = HighestActivePlayer(context.pool());
  StorePool(context);
}

enum class NumberScreenStep { ASK_AGAIN, DRAW_AGAIN, LEAVE };

// Acts on the number the operator gave: opens the record, or says why it is asked again.
NumberScreenStep OpenPlayer(TvdContext& context, const std::string& typed) {
  int playerNumber = 0;
  if (typed.empty()) {
    playerNumber = LowestFreePlayer(context.pool());
    if (playerNumber == 0) {
      ShowAllNumbersAssigned(context.console);
      return NumberScreenStep::ASK_AGAIN;
    }
  } else {
    const double rounded = RoundToWhole(DecimalValue(typed));
    if (!(rounded >= 1 && rounded <= LAST_PLAYER)) {
      SoundAlert(context.console);
      return NumberScreenStep::ASK_AGAIN;
    }
    playerNumber = static_cast<int>(rounded);
  }
  PlayerRecord& record = context.pool().Players[playerNumber];
  if (!record.InUse()) PrepareNewPlayer(record);
  PlayerRecordScreen(context, playerNumber);
  StorePlayers(context);
  return NumberScreenStep::DRAW_AGAIN;
}

NumberScreenStep NumberScreenKey(TvdContext& context) {
  AskPlayerNumber(context, {ExitKey::KEY_F9, ExitKey::KEY_ESC});
  switch (context.editor.exitKey) {
    case ExitKey::KEY_F9:
      PlayerNameLookup(context);
      // The lookup clears the whole screen, so the header has to be drawn again as well as the
      // number window.
      DrawHeader(context);
      return NumberScreenStep::DRAW_AGAIN;
    case ExitKey::KEY_ESC:
      return NumberScreenStep::LEAVE;
    default:
      break;
  }
  // Enter is the one other key that AskPlayerNumber enables, so what arrives here is a number or
  // an empty field.
  return OpenPlayer(context, context.editor.value);
}

}  // namespace

int HighestActivePlayer(const PoolDataBase& pool) {
  for (int player = LAST_PLAYER; player >= 1; --player) {
    if (pool.Players[player].InUse()) return player;
  }
  return 1;
}

int LowestFreePlayer(const PoolDataBase& pool) {
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    if (!pool.Players[player].InUse()) return player;
  }
  return 0;
}

void MaintainPlayerRecords(TvdContext& context) {
  DrawHeader(context);
  for (;;) {
    DrawNumberScreen(context.console);
    // Asking again stays in the inner loop, which leaves the window and any message on it in
    // place; other steps fall through to the outer loop.
    NumberScreenStep step = NumberScreenStep::ASK_AGAIN;
    while (step == NumberScreenStep::ASK_AGAIN) step = NumberScreenKey(context);
    if (step == NumberScreenStep::LEAVE) break;
  }
  // A count that the file does not match (a pool that came with one) is put right on the way out.
  context.pool().PoolParameters[parameter::playerSlots] = HighestActivePlayer(context.pool());
}

}  // namespace talvora

// Enter player picks: the player number screen, or why the week has no picks to enter.
#include "pick_entry/enter_player_picks.h"

#include <string>
#include <string_view>

#include "console/bottom_line_message.h"
#include "console/nothing_to_enter_screen.h"
#include "console/pool_store.h"
#include "console/program_context.h"
#include "console/screen_helpers.h"
#include "ledger/pool_money.h"
#include "pick_entry/entry_status_list.h"
#include "pick_entry/pick_entry_screen.h"
#include "pick_entry/picks_file_import.h"
#include "picks/week_entry.h"
#include "player_lookup/player_name_lookup.h"
#include "player_lookup/player_number_window.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Runs the player number screen as a loop: counts, money and the last outcome are drawn, a number
// or function key is read, and the key leads to a player's sheet, the name lookup, the status list
// or the import. Each of these draws over the screen, so header and contents are drawn afresh on
// return. A sheet changes the pool in memory and is written to the pool's file here, while the
// import does its own storing. A week without games never reaches the loop.
constexpr std::string_view TITLE = " ENTER PLAYER PICKS ";
constexpr int COUNTS_ROW = 16;
constexpr int OWING_ROW = 17;
constexpr int OUTCOME_ROW = 20;
constexpr int OWES_ROW = 21;

constexpr std::string_view HELP_LINES[] = {
    "ENTER Player Picks:",
    "    1. Enter Player # (Press F9 to Lookup Player #)",
    "    2. Type the picks of the pick sheet, then F10 to store them",
    "",
    "ENTRY STATUS:",
    "    Press F2 to list the players with and without picks",
    "    Press F5 to import the players' picks from week-W-picks.csv",
};

void DrawHeader(ProgramContext& context) { StartEntryScreen(context, TITLE); }

// Only numbers in use are counted, so a debt left on an unused number does not show in the total.
int PlayersOwing(const ProgramContext& context, const PoolMoney& money) {
  int owing = 0;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    if (context.data.pool.Players[player].InUse() && PlayerOwes(money, player)) ++owing;
  }
  return owing;
}

// What the last sheet's player owes from the weeks processed; his picks are stored all the same.
std::string OwesText(const PoolMoney& money, int player) {
  // An empty result tells DrawNumberScreen to leave row 21 blank.
  if (!money.kept || !PlayerOwes(money, player)) return {};
  const PlayerAccount& account = money.accounts.players[static_cast<std::size_t>(player)];
  return " $ PLAYER # " + std::to_string(player) + " OWES " +
         CentsText(account.Owes(money.accounts.settlement)) + " ";
}

void DrawNumberScreen(ProgramContext& context, const std::string& outcome, const PoolMoney& money,
                      int lastPlayer) {
  Console& console = context.console;
  DrawPlayerNumberWindow(console, HELP_LINES);
  // Counted anew at each drawing, so that a sheet just stored, cleared or imported is included.
  // CountEntries puts each active player in one of the two counts, so their sum is the number of
  // active players: 12 with and 3 without print as "12 of 15".
  const EntryCounts counts = CountEntries(context.pool());
  console.Print(COUNTS_ROW, PLAYER_NUMBER_HELP_COLUMN,
                "Picks entered for " + std::to_string(counts.withPicks) + " of " +
                    std::to_string(counts.withPicks + counts.withoutPicks) + " active players");
  if (money.kept) {
    console.Print(OWING_ROW, PLAYER_NUMBER_HELP_COLUMN,
                  "Players owing money: " + std::to_string(PlayersOwing(context, money)) +
                      " (marked $ by F2)");
  }
  if (!outcome.empty()) PrintCentred(console, OUTCOME_ROW, outcome);
  if (const std::string owes = OwesText(money, lastPlayer); !owes.empty()) {
    console.UseHighlightColours();
    PrintCentred(console, OWES_ROW, owes);
    console.UseNormalColours();
  }
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, 2, "F2=ENTRY STATUS");
  console.Print(BOTTOM_LINE_ROW, 20, "F9=NAME LOOKUP");
  console.Print(BOTTOM_LINE_ROW, 38, "F5=IMPORT PICKS");
  PrintExitLegend(console);
}

std::string OutcomeText(PickEntryOutcome outcome, int player) {
  const std::string number = " FOR PLAYER # " + std::to_string(player);
  switch (outcome) {
    case PickEntryOutcome::STORED:
      return "PICKS STORED" + number;
    case PickEntryOutcome::CLEARED:
      return "PICKS CLEARED" + number;
    // Leaves the switch for the last return, which names the sheet as not changed.
    case PickEntryOutcome::LEFT_UNCHANGED:
      break;
  }
  return "PICKS NOT CHANGED" + number;
}

// ASK_AGAIN reads another key with the screen left as it stands, DRAW_AGAIN redraws the contents
// first, and LEAVE ends Run.
enum class NumberScreenStep { ASK_AGAIN, DRAW_AGAIN, LEAVE };

class NumberScreen {
 public:
  NumberScreen(ProgramContext& context, const EntryWeek& week)
      : context_(context), week_(week), refusal_(context), money_(LoadPoolMoney(context)) {}

  void Run() {
    DrawHeader(context_);
    for (;;) {
      DrawNumberScreen(context_, outcome_, money_, lastPlayer_);
      // Asking again must not redraw: DrawNumberScreen clears the bottom line, and a refusal would
      // vanish before the operator could read it.
      NumberScreenStep step = NumberScreenStep::ASK_AGAIN;
      while (step == NumberScreenStep::ASK_AGAIN) step = NextStep();
      if (step == NumberScreenStep::LEAVE) return;
    }
  }

 private:
  NumberScreenStep NextStep() {
    AskPlayerNumber(context_,
                    {ExitKey::KEY_F2, ExitKey::KEY_F5, ExitKey::KEY_F9, ExitKey::KEY_ESC});
    // Done for every key before it is acted on, so that a refusal lasts only until the next
    // answer.
    refusal_.Dismiss();
    switch (context_.editor.exitKey) {
      case ExitKey::KEY_ESC:
        return NumberScreenStep::LEAVE;
      case ExitKey::KEY_F9:
        PlayerNameLookup(context_);
        DrawHeader(context_);
        return NumberScreenStep::DRAW_AGAIN;
      case ExitKey::KEY_F2:
        EntryStatusList(context_);
        DrawHeader(context_);
        return NumberScreenStep::DRAW_AGAIN;
      case ExitKey::KEY_F5:
        ImportPicksFile(context_);
        // The import may have replaced the picks that the last outcome speaks of. F9 and F2 change
        // no picks, so they leave the outcome standing.
        outcome_.clear();
        DrawHeader(context_);
        return NumberScreenStep::DRAW_AGAIN;
      default:
        return OpenPlayer(context_.editor.value);
    }
  }

  // Two digits at most, so the number is 1 to 99 whenever it is not empty.
  NumberScreenStep OpenPlayer(const std::string& typed) {
    if (typed.empty()) {
      SoundAlert(context_.console);
      return NumberScreenStep::ASK_AGAIN;
    }
    const int player = std::stoi(typed);
    // The range is tested first because the number is then used as an index into Players. A typed
    // 0 is refused here too.
    if (player < 1 || player > LAST_PLAYER || !context_.pool().Players[player].InUse()) {
      refusal_.Refuse(" PLAYER # " + std::to_string(player) + " IS NOT AN ACTIVE PLAYER ");
      return NumberScreenStep::ASK_AGAIN;
    }
    // The sheet edits a copy and touches the pool only on storing or clearing, so after Esc there
    // is nothing to write to the file.
    const PickEntryOutcome outcome = PickEntryScreen(context_, week_, player);
    // "PICKS STORED" is shown only once the sheet is in the pool's file.
    if (outcome != PickEntryOutcome::LEFT_UNCHANGED) StorePool(context_);
    outcome_ = OutcomeText(outcome, player);
    lastPlayer_ = player;
    DrawHeader(context_);
    return NumberScreenStep::DRAW_AGAIN;
  }

  ProgramContext& context_;
  // Refers to the caller's week, which must outlive this object.
  const EntryWeek& week_;
  BottomLineRefusal refusal_;
  // What became of the last sheet, so that the operator sees it before typing the next number.
  std::string outcome_;
  // The money is what the weeks processed made it: nothing TVA does changes it.
  PoolMoney money_;
  // 0 until a first sheet has been closed, whether by F10, F8 or Esc.
  int lastPlayer_ = 0;
};

}  // namespace

void EnterPlayerPicks(ProgramContext& context) {
  const EntryWeek week = EntryWeekOf(context.pool());
  if (week.HasNoGames()) {
    ShowNothingToEnter(context, TITLE, NoPicksToEnterReason(context.pool(), week));
    return;
  }
  NumberScreen(context, week).Run();
}

}  // namespace talvora

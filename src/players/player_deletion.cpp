// The delete question of the player record screen and what deleting a player clears.
#include "players/player_deletion.h"

#include <string_view>

#include "console/screen_helpers.h"
#include "ledger/pool_money.h"
#include "players/tvd_context.h"

namespace talvora {
namespace {

constexpr std::string_view DELETE_QUESTION =
    " Are you SURE you want to DELETE this Player N (Y/N) ";
bool IsPlayerNumber(int playerNumber) { return playerNumber >= 1 && playerNumber <= LAST_PLAYER; }

// A player who comes to the number later starts with nothing paid and nothing owed. Only a pool
// that keeps a ledger, outside a demonstration, gets the line.
void CloseLedgerOfDeletedPlayer(TvdContext& context, int playerNumber) {
  if (!IsPlayerNumber(playerNumber) || context.handOff().demoMode || !LoadPoolMoney(context).kept)
    return;
  AddToLedger(context, {LedgerKind::CLOSED, LedgerDateOf(context.console.Today()),
                        context.Parameter(parameter::currentWeek), playerNumber, 0, ""});
}

}  // namespace

bool ConfirmPlayerDelete(TvdContext& context, int playerNumber) {
  const YesNoAnswer answer =
      AskBottomLineQuestion(context.console, context.editor, context.bottomLine, DELETE_QUESTION,
                            AnswerColumnOf(DELETE_QUESTION), YesNoAnswer::NO);
  if (answer != YesNoAnswer::YES) return false;
  DeletePlayer(context.pool(), playerNumber);
  CloseLedgerOfDeletedPlayer(context, playerNumber);
  return true;
}

void DeletePlayer(PoolDataBase& pool, int playerNumber) {
  if (!IsPlayerNumber(playerNumber)) return;
  PlayerRecord freeNumber;
  // Any value other than 0 counts as yes; the player list prints it as "YES".
  freeNumber.printIndividual = -1;
  pool.Players[playerNumber] = freeNumber;
  const int games = GamesPerWeekInTable(pool);
  for (int game = 1; game <= games; ++game) {
    pool.PlayerPicks[playerNumber][game][1] = 0;
    pool.PlayerPicks[playerNumber][game][2] = 0;
  }
  for (int item = 1; item <= LAST_ENTRY_TEXT; ++item)
    pool.PlayerEntryTexts[playerNumber][item].clear();
}

}  // namespace talvora

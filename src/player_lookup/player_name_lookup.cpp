// The player name lookup: its sort key and its pages.
#include "player_lookup/player_name_lookup.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/program_context.h"
#include "player_lookup/player_pages.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

struct LookupKey {
  std::string text;
  int playerNumber;
};

// Each name part cut or padded to its width, so that every part of the key starts at the same
// place and a shorter name sorts before a longer one that begins like it.
std::string UpperCaseAtWidth(std::string_view text, int width) {
  return UpperCaseLetters(FitToWidth(text, width));
}

std::vector<LookupKey> SortedKeys(const PoolDataBase& pool) {
  std::vector<LookupKey> keys;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PlayerRecord& record = pool.Players[player];
    if (!record.InUse()) continue;
    // The number ends the key, which makes every key unique and puts equal names in number order.
    keys.push_back({UpperCaseAtWidth(record.lastName, PlayerRecord::LAST_NAME_WIDTH) +
                        UpperCaseAtWidth(record.firstName, PlayerRecord::FIRST_NAME_WIDTH) +
                        UpperCaseAtWidth(record.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH) +
                        TwoCharacterNumber(player),
                    player});
  }
  // Strings of char compare their characters as unsigned codes, which is the order wanted here.
  std::sort(keys.begin(), keys.end(),
            [](const LookupKey& left, const LookupKey& right) { return left.text < right.text; });
  return keys;
}

}  // namespace

std::vector<int> PlayersInNameOrder(const PoolDataBase& pool) {
  std::vector<int> players;
  for (const LookupKey& key : SortedKeys(pool)) players.push_back(key.playerNumber);
  return players;
}

void PlayerNameLookup(ProgramContext& context) {
  PlayerPages pages;
  pages.title = " PLAYER NAME LOOKUP ";
  pages.players = PlayersInNameOrder(context.pool());
  ShowPlayerPages(context, pages);
}

}  // namespace talvora

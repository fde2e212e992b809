// The player name lookup: the order of the names, the two columns, the pages and no players at all.
#include "player_lookup/player_name_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_program.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs the lookup with scripted keys on a pool held in memory and then reads what stands on the
// console. A page has 20 names in rows 4 to 23 of each of two columns, so 40 in all, and most of
// the player counts here lie at or just past that limit. A script ending in Esc lets the lookup
// return; one without it stops the lookup by an exception when it asks for a further key, leaving
// the page on the screen to be checked. The sorting is also tested by itself through
// PlayersInNameOrder.
const KeyScript PAGE_UP = Pressed(scan::PAGE_UP);
const KeyScript PAGE_DOWN = Pressed(scan::PAGE_DOWN);
// The pool's colours, 7 on 1, exchanged.
constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);

// Pool 1 in week 5, shown white on blue.
class PlayerNameLookupTest : public ScriptedProgram {
 protected:
  PlayerNameLookupTest() {
    data.handOff.initialised = true;
    data.pool.PoolParameters[parameter::poolNumber] = 1;
    data.pool.PoolParameters[parameter::currentWeek] = 5;
    context.UseColours(7, 1);
  }

  // Sets only the status and the three name fields and keeps the rest of the slot. The reference
  // returned is to the pool's own record, so a test can change it further.
  PlayerRecord& AddPlayer(int number, const std::string& first, const std::string& last,
                          const std::string& initial = " ") {
    PlayerRecord& record = data.pool.Players[number];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    record.middleInitial = FitToWidth(initial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
    return record;
  }

  PlayerRecord& Player(int number) { return data.pool.Players[number]; }

  void RunToEnd(const KeyScript& keys) {
    Keys(keys);
    PlayerNameLookup(context);
    // Keys left over would mean that the lookup returned before the Esc at the end of the script.
    EXPECT_FALSE(terminal.HasKeysLeft());
  }

  void RunUntilKeysRunOut(const KeyScript& keys) {
    Keys(keys);
    EXPECT_THROW(PlayerNameLookup(context), KeyScriptExhausted);
  }

  // Players 1 to count, all called Jo Smith, so that they sort by number.
  void AddNamesakes(int count) {
    for (int number = 1; number <= count; ++number) AddPlayer(number, "Jo", "Smith");
  }

  ::testing::AssertionResult PageKeysShown(bool pageUp, bool pageDown) const {
    // The blanks are as long as the label they stand for, so a label that should be absent is
    // checked to be gone over its full length.
    const std::string expectedUp = pageUp ? "PGUP=PAGE UP" : std::string(12, ' ');
    const std::string expectedDown = pageDown ? "PGDN=PAGE DOWN" : std::string(14, ' ');
    if (ShowsAt(25, 39, expectedUp) && ShowsAt(25, 54, expectedDown) &&
        ShowsAt(25, 71, "ESC=EXIT")) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "row 25 shows \"" << Row(25) << "\"";
  }

  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

TEST_F(PlayerNameLookupTest, SortsByNameInUpperCaseThenByNumber) {
  AddPlayer(9, "Ann", "SMITHERS");
  AddPlayer(3, "Ann", "Smith", "B");
  AddPlayer(2, "ANN", "SMITH", "B");
  AddPlayer(5, "Ana", "de la Cruz");
  AddPlayer(4, "Zed", "Doe");
  AddPlayer(6, "Al", "Smith");
  Player(8) = Player(4);
  Player(8).status = " ";  // a free number is left out whatever it holds
  // DE LA CRUZ comes before DOE, and SMITH before SMITHERS. Among the Smiths AL precedes ANN;
  // players 2 and 3 are equal in upper case, so the number decides.
  EXPECT_EQ(PlayersInNameOrder(data.pool), (std::vector<int>{5, 4, 6, 2, 3, 9}));
}

TEST_F(PlayerNameLookupTest, ShowsTheHeaderAndTheNamesAsStoredInTwoColumns) {
  AddNamesakes(25);
  // Replaces one of the 25 namesakes, so the count stays 25. Player 5 moves to the front and 1 to
  // 4 each slip down one row; from 6 on, number and position agree again, which puts 20 in row 23
  // and 21 at the top of the second column.
  AddPlayer(5, "Ana", "de la Cruz", "Q");
  RunUntilKeysRunOut(NO_KEYS);
  EXPECT_TRUE(ShowsAt(1, 1, " POOL 1 "));
  EXPECT_TRUE(ShowsAt(1, 30, " PLAYER NAME LOOKUP "));
  EXPECT_EQ(console.AttributeAt(1, 30), HIGHLIGHT);
  EXPECT_TRUE(ShowsAt(1, 72, "WEEK 5 "));
  EXPECT_TRUE(ShowsAt(3, 1, "    #" + std::string(39, ' ') + "#"));
  // "de la Cruz" sorts as "DE LA CRUZ", before every Smith.
  EXPECT_TRUE(ShowsAt(4, 1, "    5   de la Cruz, Ana Q "));
  EXPECT_TRUE(ShowsAt(5, 4, " 1   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(23, 4, "20   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(4, 44, "21   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(8, 44, "25   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(9, 44, std::string(37, ' ')));
  EXPECT_TRUE(RowIsBlank(24));
  EXPECT_TRUE(PageKeysShown(false, false));
}

TEST_F(PlayerNameLookupTest, FortyPlayersFillOnePageWithoutPageDown) {
  AddNamesakes(40);
  RunUntilKeysRunOut(PAGE_DOWN);
  EXPECT_TRUE(ShowsAt(4, 4, " 1   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(23, 44, "40   Smith, Jo "));
  EXPECT_TRUE(PageKeysShown(false, false));
}

TEST_F(PlayerNameLookupTest, FortyOnePlayersOfferPageDownOnTheFirstPage) {
  AddNamesakes(41);
  RunUntilKeysRunOut(PAGE_UP);
  EXPECT_TRUE(ShowsAt(4, 4, " 1   Smith, Jo "));
  EXPECT_TRUE(PageKeysShown(false, true));
}

TEST_F(PlayerNameLookupTest, TheFortyFirstPlayerIsAloneOnTheSecondPage) {
  AddNamesakes(41);
  RunUntilKeysRunOut(PAGE_DOWN);
  // 18 characters and 62 blanks fill the 80 columns, so nothing of the first page may remain in
  // the second column.
  EXPECT_TRUE(ShowsAt(4, 1, "   41   Smith, Jo " + std::string(62, ' ')));
  for (int row = 5; row <= 24; ++row) EXPECT_TRUE(RowIsBlank(row));
  EXPECT_TRUE(PageKeysShown(true, false));
}

TEST_F(PlayerNameLookupTest, PagesGoBackTheWayTheyCame) {
  AddNamesakes(99);
  // The pages hold 1 to 40, 41 to 80 and 81 to 99. Down, down and up ends on the middle one, the
  // only page that offers both keys.
  RunUntilKeysRunOut(PAGE_DOWN + PAGE_DOWN + PAGE_UP);
  EXPECT_TRUE(ShowsAt(4, 4, "41   Smith, Jo "));
  EXPECT_TRUE(ShowsAt(23, 44, "80   Smith, Jo "));
  EXPECT_TRUE(PageKeysShown(true, true));
}

TEST_F(PlayerNameLookupTest, WithoutActivePlayersOnlyTheMessageShowsAndThePageKeysDoNothing) {
  AddPlayer(4, "Zed", "Doe").status = " ";
  // Esc must still be waiting after the page keys, which shows that neither of them ends the
  // lookup.
  RunToEnd(PAGE_DOWN + PAGE_UP + ESC);
  EXPECT_TRUE(ShowsAt(11, 24, std::string(1, '\xBA') + " THERE ARE NO ACTIVE PLAYERS " + "\xBA"));
  // Corners of a double-line frame in the PC character set. The message with its two side bars is
  // 31 characters long and so spans columns 24 to 54.
  EXPECT_EQ(console.CharacterAt(9, 24), 201);
  EXPECT_EQ(console.CharacterAt(13, 54), 188);
  for (int row : {4, 5, 8, 14, 23, 24}) EXPECT_TRUE(RowIsBlank(row));
  EXPECT_TRUE(PageKeysShown(false, false));
}

}  // namespace
}  // namespace talvora

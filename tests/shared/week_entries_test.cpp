// Who plays this week, which pick is right and what a guess is, as every program reading the
// entries decides it.
#include "shared/week_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

namespace talvora {
namespace {

// Pins down three decisions made from the week's entries. PlaysThisWeek looks at the team picked
// for the first game, in the pool's pick table or in a single PickEntry; PickIsRight weighs a
// game's result against the team picked; GuessValue turns digits into a number or into nothing.
// The tests share no state.
TEST(WeekEntries, APlayerPlaysWhenHisFirstGameHasATeamPicked) {
  auto pool = std::make_unique<PoolDataBase>();
  pool->PlayerPicks[5][2][PICK_TEAM] = 1;
  EXPECT_FALSE(PlaysThisWeek(*pool, 5)) << "a pick of a later game alone";
  pool->PlayerPicks[5][1][PICK_TEAM] = 2;
  EXPECT_TRUE(PlaysThisWeek(*pool, 5));
  // Numbers just outside 1 to LAST_PLAYER have to answer false.
  EXPECT_FALSE(PlaysThisWeek(*pool, 0));
  EXPECT_FALSE(PlaysThisWeek(*pool, LAST_PLAYER + 1));

  PickEntry entry;
  EXPECT_FALSE(PlaysThisWeek(entry));
  entry.picks[1].team = 1;
  EXPECT_TRUE(PlaysThisWeek(entry));
}

TEST(WeekEntries, APickIsRightWhenItsTeamWonOrTheGameHadNoLoser) {
  const struct {
    int gameResult;
    int teamPicked;
    bool right;
  } cases[] = {{FIRST_TEAM_WON, 1, true},
               {FIRST_TEAM_WON, 2, false},
               {SECOND_TEAM_WON, 2, true},
               {SECOND_TEAM_WON, 1, false},
               {GAME_NO_LOSER, 1, true},
               {GAME_NO_LOSER, 0, true},
               {GAME_NO_PLAY, 1, false},
               {GAME_NO_PLAY, 0, false},
               {FIRST_TEAM_WON, 0, false},
               {4, 4, false},
               {-1, -1, false}};
  // Equal numbers are not enough: 4 against 4 is wrong, and so is no pick in a game not played.
  for (const auto& one : cases) {
    EXPECT_EQ(PickIsRight(one.gameResult, one.teamPicked), one.right)
        << one.gameResult << " " << one.teamPicked;
  }
}

// The limit is on the value, not the length: "0000998" is 998, while "999" is refused, as are
// blanks and signs.
TEST(WeekEntries, AGuessIsDigitsFromZeroToTheHighestTotal) {
  const struct {
    std::string_view digits;
    std::optional<int> value;
  } cases[] = {{"0", 0},
               {"000", 0},
               {"045", 45},
               {"998", 998},
               {"0000998", 998},
               {"999", std::nullopt},
               {"1000", std::nullopt},
               {"", std::nullopt},
               {" 45", std::nullopt},
               {"4 5", std::nullopt},
               {"-5", std::nullopt},
               {"+5", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const auto& one : cases)
    EXPECT_EQ(GuessValue(one.digits), one.value) << '"' << one.digits << '"';
}

}  // namespace
}  // namespace talvora

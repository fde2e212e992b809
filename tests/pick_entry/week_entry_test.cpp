// One player's entries of the week: what is read back from the pool, exactly what is stored, and
// the checks an entry must pass.
#include "picks/week_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pick_entry_fixture.h"

namespace talvora {
namespace {

using namespace test_support;

// Checks how one player's entry moves between the pool's arrays and a WeekEntry. Week() derives
// the number of games from the parameters and the schedule; StoredWeekEntry, StoreWeekEntry and
// FirstEntryProblem work within that number, while ClearWeekEntry needs no week. The tests
// therefore change the pool or its parameters first and call Week() afterwards. Games count from
// 1, so element 0 of the arrays stays 0 and the first text stays empty.
class WeekEntryTest : public PickEntryFixture {};

TEST_F(WeekEntryTest, TheWeekCountsItsGamesAndEndsWithTheSeason) {
  EXPECT_EQ(Week().gameCount, 4);
  Parameter(parameter::currentWeek) = 7;  // no games scheduled
  EXPECT_TRUE(Week().HasNoGames());
  Parameter(parameter::currentWeek) = 19;
  EXPECT_TRUE(Week().HasNoGames());
  // A week past the season is over even when the table still holds games for it.
  Parameter(parameter::currentWeek) = 6;
  Parameter(parameter::weeksInSchedule) = 5;
  EXPECT_TRUE(Week().HasNoGames());
  // 400 is past the 5 weeks set above, so a week number far out of range gives an empty week just
  // as week 6 does.
  Parameter(parameter::currentWeek) = 400;
  EXPECT_TRUE(Week().HasNoGames());
}

TEST_F(WeekEntryTest, EveryGameSlotOfTheWeekIsEntered) {
  // All 18 slots get a game, so the two counts below can differ only through maxGamesPerWeek: 18
  // games under a limit of 16 count as 16.
  for (int game = 1; game <= 18; ++game) data.pool.Schedule[5][game] = {0, 1, 2, 4091227};
  Parameter(parameter::maxGamesPerWeek) = 18;
  EXPECT_EQ(Week().gameCount, 18);
  Parameter(parameter::maxGamesPerWeek) = 16;
  EXPECT_EQ(Week().gameCount, 16);
}

TEST_F(WeekEntryTest, APlayerWithoutEntriesStartsBlankWithTheOptionsNo) {
  WeekEntry expected;
  expected.rightOption = "N";
  expected.mondayTieOption = "N";
  // Values after a first game without a team are no entry at all.
  data.pool.PlayerPicks[7][2] = {0, 3, 1};
  // Guess 12 and both Y would pass for a complete entry, but game 1 has no team, so they are
  // dropped and the options come back as N.
  data.pool.PlayerEntryTexts[7] = {"", "12", "Y", "Y"};
  EXPECT_EQ(StoredWeekEntry(data.pool, Week(), 7), expected);
}

// Each value is judged by itself. With four games, points 40 and -3 lie outside 1 to 4 and sides 7
// and -1 are neither 1 nor 2, so those turn into 0, while game 1 keeps both its values and game 4
// keeps its side.
TEST_F(WeekEntryTest, StoredValuesNoSheetCanHoldComeBackBlank) {
  UsePointValues();
  data.pool.PlayerPicks[7][1] = {0, 4, 2};
  data.pool.PlayerPicks[7][2] = {0, 40, 7};
  data.pool.PlayerPicks[7][3] = {0, 0, -1};
  data.pool.PlayerPicks[7][4] = {0, -3, 1};
  // Game 1 has a team here, so this is an entry: options that are not exactly Y or N come back
  // blank instead of as N. Even a small y is not accepted from the pool.
  data.pool.PlayerEntryTexts[7] = {"", "ABC", "X", "y"};
  WeekEntry expected;
  expected.team = {0, 2, 0, 0, 1};
  expected.points = {0, 4, 0, 0, 0};
  EXPECT_EQ(StoredWeekEntry(data.pool, Week(), 7), expected);
}

TEST_F(WeekEntryTest, StoredPointsAreShownOnlyWithPointValues) {
  // Written straight into the pool: without point values the 3 reads as 0 but stays stored, and it
  // shows again once point values are in use.
  data.pool.PlayerPicks[4][1][1] = 3;
  WeekEntry entry = StoredWeekEntry(data.pool, Week(), 4);
  EXPECT_EQ(entry.points[1], 0);
  EXPECT_EQ(entry.team, (std::array<int, LAST_GAME + 1>{0, 1, 2, 2, 1}));
  EXPECT_EQ(entry.guess, "45");
  EXPECT_EQ(entry.rightOption, "Y");
  EXPECT_EQ(entry.mondayTieOption, "N");
  UsePointValues();
  EXPECT_EQ(StoredWeekEntry(data.pool, Week(), 4).points[1], 3);
}

struct GuessCase {
  const char* name;
  const char* typed;
  // nullopt means refused. An accepted guess is the text without its leading zeros, not a number.
  std::optional<std::string> guess;
};

class Guesses : public ::testing::TestWithParam<GuessCase> {};

// The limit is on the value, not the length: "0000998" passes as 998, while "999" is refused.
// Signs, points and blanks are refused instead of being skipped.
TEST_P(Guesses, AreDigitsFromZeroTo998) { EXPECT_EQ(GuessOf(GetParam().typed), GetParam().guess); }

INSTANTIATE_TEST_SUITE_P(Typed, Guesses,
                         ::testing::Values(GuessCase{"Zero", "0", "0"},
                                           GuessCase{"Zeros", "000", "0"},
                                           GuessCase{"LeadingZeros", "007", "7"},
                                           GuessCase{"Highest", "998", "998"},
                                           GuessCase{"LongWithZeros", "0000998", "998"},
                                           GuessCase{"NineNineNine", "999", std::nullopt},
                                           GuessCase{"Thousand", "1000", std::nullopt},
                                           GuessCase{"Empty", "", std::nullopt},
                                           GuessCase{"Letters", "ABC", std::nullopt},
                                           GuessCase{"Minus", "-5", std::nullopt},
                                           GuessCase{"Decimal", "4.5", std::nullopt},
                                           GuessCase{"Blank", " 45", std::nullopt}),
                         CaseName<GuessCase>);

TEST_F(WeekEntryTest, StoringWritesExactlyTheEntryAndNothingElse) {
  UsePointValues();
  // Leftovers beyond the week's games, from a longer week or a damaged file.
  data.pool.PlayerPicks[7][5] = {0, 9, 2};
  data.pool.PlayerPicks[7][18] = {0, 1, 1};
  // Taken after the leftovers are planted, so the comparison of whole pools below shows every
  // change StoreWeekEntry makes, to other players as well.
  const PoolDataBase before = data.pool;
  WeekEntry entry;
  entry.team = {0, 2, 1, 1, 2};
  entry.points = {0, 3, 1, 4, 2};
  entry.guess = "0";
  entry.rightOption = "N";
  entry.mondayTieOption = "Y";
  StoreWeekEntry(data.pool, Week(), 7, entry);

  PoolDataBase expected = before;
  // A stored pick is {0, points, side}: side 2 with 3 points in game 1 becomes {0, 3, 2}.
  expected.PlayerPicks[7][1] = {0, 3, 2};
  expected.PlayerPicks[7][2] = {0, 1, 1};
  expected.PlayerPicks[7][3] = {0, 4, 1};
  expected.PlayerPicks[7][4] = {0, 2, 2};
  // The slots after game 4 are zeroed too, or old picks would turn up again in a week with more
  // games.
  expected.PlayerPicks[7][5] = {0, 0, 0};
  expected.PlayerPicks[7][18] = {0, 0, 0};
  expected.PlayerEntryTexts[7] = {"", "0", "N", "Y"};
  EXPECT_EQ(data.pool, expected);
  EXPECT_EQ(StoredWeekEntry(data.pool, Week(), 7), entry);
}

TEST_F(WeekEntryTest, WithoutPointValuesAndOptionsTheirValuesAreStoredAsZeroAndNo) {
  Parameter(parameter::rightOptionInUse) = 0;
  Parameter(parameter::mondayTieOptionInUse) = 0;
  WeekEntry entry;
  entry.team = {0, 1, 1, 2, 2};
  entry.points = {0, 4, 3, 2, 1};
  entry.guess = "31";
  entry.rightOption = "Y";
  entry.mondayTieOption = "Y";
  StoreWeekEntry(data.pool, Week(), 12, entry);
  // The entry brings points 4, 3, 2, 1, but without point values zeros are stored; the sides and
  // the guess are kept.
  for (int game = 1; game <= 4; ++game) EXPECT_EQ(data.pool.PlayerPicks[12][game][1], 0) << game;
  EXPECT_EQ(data.pool.PlayerPicks[12][3][2], 2);
  EXPECT_EQ(data.pool.PlayerEntryTexts[12], (std::array<std::string, 4>{"", "31", "N", "N"}));
}

TEST_F(WeekEntryTest, ClearingTakesThePlayerOutOfTheWeekAndNothingElse) {
  const PoolDataBase before = data.pool;
  ClearWeekEntry(data.pool, 4);
  PoolDataBase expected = before;
  // Without a week to go by, clearing runs over every slot up to LAST_GAME, and the options become
  // empty texts instead of N.
  for (int game = 1; game <= LAST_GAME; ++game) expected.PlayerPicks[4][game] = {0, 0, 0};
  expected.PlayerEntryTexts[4] = {"", "", "", ""};
  EXPECT_EQ(data.pool, expected);
  EXPECT_FALSE(PlaysThisWeek(data.pool, 4));
}

struct ProblemCase {
  const char* name;
  std::array<int, 5> team;
  std::array<int, 5> points;
  const char* guess;
  const char* rightOption;
  const char* mondayTieOption;
  EntryField field;
  const char* message;
};

class EntryProblems : public PickEntryFixture, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(EntryProblems, NameTheFirstFieldToCorrect) {
  UsePointValues();
  const ProblemCase& problemCase = GetParam();
  WeekEntry entry;
  // The case lists hold element 0 and four games, fewer than the entry's arrays, so they are
  // copied to the front and the later games keep their initial values.
  std::copy(problemCase.team.begin(), problemCase.team.end(), entry.team.begin());
  std::copy(problemCase.points.begin(), problemCase.points.end(), entry.points.begin());
  entry.guess = problemCase.guess;
  entry.rightOption = problemCase.rightOption;
  entry.mondayTieOption = problemCase.mondayTieOption;
  const std::optional<EntryProblem> problem = FirstEntryProblem(Week(), entry);
  if (problemCase.message == nullptr) {
    // The streamed message is evaluated only when the check fails, which is when problem holds a
    // value.
    EXPECT_FALSE(problem) << problem->message;
    return;
  }
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message, problemCase.message);
  EXPECT_EQ(problem->field, problemCase.field);
}

// Fills the field of a case without a problem; the test returns before it would compare it.
constexpr EntryField NO_FIELD{};
constexpr EntryField GUESS{EntryFieldKind::GUESS, 0};

// A repeated value is reported at the later game: 4, 1, 2, 1 names game 4. It also comes before a
// blank: in 0, 4, 2, 4 the second 4 is reported, not the empty game 1. For a blank alone the
// message gives the unused value and the field gives the empty game: 4, 0, 2, 1 lacks 3, at game
// 2.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryProblems,
    ::testing::Values(
        ProblemCase{
            "Complete", {0, 1, 2, 1, 2}, {0, 4, 3, 2, 1}, "45", "Y", "N", NO_FIELD, nullptr},
        ProblemCase{"PickMissing",
                    {0, 1, 2, 0, 2},
                    {0, 4, 3, 2, 1},
                    "45",
                    "Y",
                    "N",
                    {EntryFieldKind::PICK, 3},
                    "GAME 3 IS NOT PICKED"},
        ProblemCase{"PointsRepeated",
                    {0, 1, 2, 1, 2},
                    {0, 4, 1, 2, 1},
                    "45",
                    "Y",
                    "N",
                    {EntryFieldKind::POINTS, 4},
                    "POINTS 1 USED TWICE"},
        ProblemCase{"RepeatBeforeBlank",
                    {0, 1, 2, 1, 2},
                    {0, 0, 4, 2, 4},
                    "45",
                    "Y",
                    "N",
                    {EntryFieldKind::POINTS, 4},
                    "POINTS 4 USED TWICE"},
        ProblemCase{"PointsMissing",
                    {0, 1, 2, 1, 2},
                    {0, 4, 0, 2, 1},
                    "45",
                    "Y",
                    "N",
                    {EntryFieldKind::POINTS, 2},
                    "POINTS 3 NOT USED"},
        ProblemCase{"GuessMissing",
                    {0, 1, 2, 1, 2},
                    {0, 4, 3, 2, 1},
                    "",
                    "Y",
                    "N",
                    GUESS,
                    "THE TOTAL POINTS GUESS IS REQUIRED"},
        ProblemCase{"GuessTooHigh",
                    {0, 1, 2, 1, 2},
                    {0, 4, 3, 2, 1},
                    "999",
                    "Y",
                    "N",
                    GUESS,
                    "THE TOTAL POINTS GUESS IS REQUIRED"},
        ProblemCase{"RightOptionBlank",
                    {0, 1, 2, 1, 2},
                    {0, 4, 3, 2, 1},
                    "45",
                    "",
                    "N",
                    {EntryFieldKind::RIGHT_OPTION, 0},
                    "ANSWER Y OR N"},
        ProblemCase{"MondayOptionBlank",
                    {0, 1, 2, 1, 2},
                    {0, 4, 3, 2, 1},
                    "45",
                    "N",
                    "X",
                    {EntryFieldKind::MONDAY_TIE_OPTION, 0},
                    "ANSWER Y OR N"}),
    CaseName<ProblemCase>);

}  // namespace
}  // namespace talvora

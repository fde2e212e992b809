// The pick entry screen: its rows as on the pick sheet, typing that moves on by itself, the
// refusals with their tone and message, and what F10, F8 and Esc leave in the pool.
#include "pick_entry/pick_entry_screen.h"

#include <gtest/gtest.h>

#include "pick_entry_fixture.h"

namespace talvora {
namespace {

using namespace test_support;

// The guess and the options start in this column too, below the picks.
constexpr int PICK_COLUMN = 47;
constexpr int POINTS_COLUMN = 53;
// These rows hold for the weeks of four and ten games here; with eighteen games the guess and the
// options move down to rows 22 to 24 and the first game up to row 4.
constexpr int GUESS_ROW = 21;
constexpr int RIGHT_OPTION_ROW = 22;
constexpr int MONDAY_OPTION_ROW = 23;
constexpr int FIRST_GAME_ROW = 6;

class PickEntryScreenTest : public PickEntryFixture {
 protected:
  // Calls the screen directly, without the number screen, for scripts that end it. No key may be
  // left over: a screen that closed too early would otherwise pass with part of its script unread.
  PickEntryOutcome RunToEnd(int player, const KeyScript& keys) {
    Keys(keys);
    const PickEntryOutcome outcome = PickEntryScreen(context, Week(), player);
    EXPECT_FALSE(terminal.HasKeysLeft());
    return outcome;
  }

  // For scripts that leave the screen open. The exception ends the call when the next key is asked
  // for, so the console still shows the fields, the message and the cursor as the player would see
  // them.
  void RunUntilKeysRunOut(int player, const KeyScript& keys) {
    Keys(keys);
    EXPECT_THROW(PickEntryScreen(context, Week(), player), KeyScriptExhausted);
  }
};

// Picks 2, 1, 1, 2, a guess of 0 and the options: each pick and option moves on by itself.
const KeyScript SHEET_WITHOUT_POINTS = Typed("2112") + Typed("0\r") + Typed("nY");

TEST_F(PickEntryScreenTest, ShowsTheGamesAsOnThePickSheetWithWhatThePlayerEntered) {
  UsePointValues();
  // The middle value of a game holds its points. Game 2 alone gets some, so its row shows a 3
  // while the points of the others, stored as 0, show as blanks.
  data.pool.PlayerPicks[4][2][1] = 3;
  RunUntilKeysRunOut(4, NO_KEYS);
  EXPECT_TRUE(ShowsAt(1, 1, " POOL 2 "));
  EXPECT_TRUE(ShowsAt(1, 30, " ENTER PLAYER PICKS "));
  EXPECT_TRUE(ShowsAt(1, 72, "WEEK 5 "));
  EXPECT_TRUE(ShowsAt(3, 1, "  PLAYER # 4   Bob J Baker"));
  EXPECT_EQ(Row(5), FitToWidth("  GM  DAY        1=AWAY TEAM   2=HOME TEAM   TEAM  POINTS", 80));
  // Beside each pick the name of the team picked.
  EXPECT_EQ(Row(6),
            FitToWidth("   1  THURSDAY   Bears         Lions          1         Bears", 80));
  // Day code 7 is Sunday on the entry screens; team 41 is beyond the team names and shows as its
  // number.
  EXPECT_EQ(Row(7),
            FitToWidth("   2  SUNDAY     Packers       Vikings        2     3   Vikings", 80));
  EXPECT_EQ(Row(9),
            FitToWidth("   4  MONDAY     Eagles        41             1         Eagles", 80));
  EXPECT_TRUE(RowIsBlank(10));
  EXPECT_EQ(Row(GUESS_ROW), FitToWidth("  TOTAL MONDAY NIGHT POINTS (0 TO 998) ...... 45", 80));
  EXPECT_EQ(Row(RIGHT_OPTION_ROW),
            FitToWidth("  GAMES RIGHT OPTION (Y/N) .................. Y", 80));
  EXPECT_EQ(Row(MONDAY_OPTION_ROW),
            FitToWidth("  MONDAY NIGHT OPTION (Y/N) ................. N", 80));
  EXPECT_EQ(Row(25), FitToWidth(" F10=CONTINUE      F8=CLEAR PICKS", 70) + "ESC=EXIT  ");
  // An entry already stored is opened at its first pick, not after its last field.
  EXPECT_TRUE(CursorAt(FIRST_GAME_ROW, PICK_COLUMN));
}

TEST_F(PickEntryScreenTest, AWeekWithoutOptionsOrPointsShowsNeitherAndTheTieBreakerGuess) {
  // With the three settings off, the two option rows disappear and the guess is asked for as the
  // tie breaker's points instead of the Monday night total.
  Parameter(parameter::rightOptionInUse) = 0;
  Parameter(parameter::mondayTieOptionInUse) = 0;
  Parameter(parameter::optionIsMondayNight) = 0;
  RunUntilKeysRunOut(7, NO_KEYS);
  EXPECT_EQ(Row(5), FitToWidth("  GM  DAY        1=AWAY TEAM   2=HOME TEAM   TEAM", 80));
  // Index 44 is column 45, so the 36 characters to the end of the row take in the pick, the points
  // and the name of the team picked.
  EXPECT_EQ(Row(6).substr(44), std::string(36, ' ')) << "a player without entries has blank picks";
  EXPECT_EQ(Row(GUESS_ROW), FitToWidth("  TIE BREAKER GAME POINTS (0 TO 998) ........", 80));
  EXPECT_TRUE(RowIsBlank(RIGHT_OPTION_ROW));
  EXPECT_TRUE(RowIsBlank(MONDAY_OPTION_ROW));
}

// The 2 and the 1 fill games 1 and 2, Down passes game 3 and the next 2 fills game 4, which moves
// the cursor to the guess. Four times Up leads back over games 4, 3 and 2 to game 1, where the 1
// replaces the 2 and Bears must replace Lions.
TEST_F(PickEntryScreenTest, ThePickedTeamsNameFollowsEachPickAsItIsTyped) {
  // Game 1 picked 2, then corrected to 1.
  RunUntilKeysRunOut(7, Typed("21") + DOWN + Typed("2") + UP + UP + UP + UP + Typed("1"));
  EXPECT_EQ(Row(6).substr(56, 12), FitToWidth("Bears", 12));
  EXPECT_EQ(Row(7).substr(56, 12), FitToWidth("Packers", 12));
  EXPECT_EQ(Row(8).substr(56, 12), std::string(12, ' ')) << "game 3 was passed without a pick";
  EXPECT_EQ(Row(9).substr(56, 12), FitToWidth("41", 12))
      << "a team without a name shows its number";
}

TEST_F(PickEntryScreenTest, ASheetIsTypedKeyByKeyAndF10StoresExactlyIt) {
  // Copied before the keys are typed, so the comparison below covers the whole pool: a change to
  // another player, week or setting would fail it.
  const PoolDataBase before = data.pool;
  EXPECT_EQ(RunToEnd(7, SHEET_WITHOUT_POINTS + F10), PickEntryOutcome::STORED);
  PoolDataBase expected = before;
  expected.PlayerPicks[7][1] = {0, 0, 2};
  expected.PlayerPicks[7][2] = {0, 0, 1};
  expected.PlayerPicks[7][3] = {0, 0, 1};
  expected.PlayerPicks[7][4] = {0, 0, 2};
  // The option typed as a small n is stored as a capital N, and a guess of 0 is an entry like
  // others, not a missing one.
  expected.PlayerEntryTexts[7] = {"", "0", "N", "Y"};
  EXPECT_EQ(data.pool, expected);
  EXPECT_EQ(terminal.bellCount(), 0);
}

TEST_F(PickEntryScreenTest, WithPointValuesEachPickIsFollowedByItsPoints) {
  UsePointValues();
  const PoolDataBase before = data.pool;
  // Each pair is a pick and its points, so 14 is team 1 for 4 points. With four games the points
  // have one digit and move on by themselves; 4, 3, 1 and 2 use each value once, as F10 requires.
  EXPECT_EQ(RunToEnd(7, Typed("14"
                              "23"
                              "11"
                              "22") +
                            Typed("45\r") + Typed("YN") + F10),
            PickEntryOutcome::STORED);
  PoolDataBase expected = before;
  // The points are stored before the pick, the reverse of the order in which they are typed.
  expected.PlayerPicks[7][1] = {0, 4, 1};
  expected.PlayerPicks[7][2] = {0, 3, 2};
  expected.PlayerPicks[7][3] = {0, 1, 1};
  expected.PlayerPicks[7][4] = {0, 2, 2};
  expected.PlayerEntryTexts[7] = {"", "45", "Y", "N"};
  EXPECT_EQ(data.pool, expected);
}

TEST_F(PickEntryScreenTest, TenGamesOrMoreTakeTwoDigitPointsEndedByEnter) {
  UsePointValues();
  SetGames(5, {{1, 2, 4091227},
               {3, 4, 4091227},
               {5, 6, 4091227},
               {1, 3, 4091227},
               {2, 4, 4091227},
               {5, 1, 4091227},
               {6, 2, 4091227},
               {3, 5, 4091227},
               {4, 6, 4091227},
               {2, 5, 4091227}});
  KeyScript keys;
  // Game n gets n points, so 1 to 10 are each used once. The points field now holds two digits and
  // cannot tell a 1 from the start of 10, so Enter ends it.
  for (int game = 1; game <= 10; ++game) keys = keys + Typed("1" + std::to_string(game) + "\r");
  EXPECT_EQ(RunToEnd(7, keys + Typed("45\r") + Typed("NN") + F10), PickEntryOutcome::STORED);
  // Game 10 shows that the second digit arrives, and game 9 that a single digit ended by Enter is
  // taken as it is.
  EXPECT_EQ(data.pool.PlayerPicks[7][10][1], 10);
  EXPECT_EQ(data.pool.PlayerPicks[7][9][1], 9);
}

TEST_F(PickEntryScreenTest, AStoredEntryIsCorrectedInPlaceAndStoredAgain) {
  // Down passes the first game; the second is picked again and F10 stores at once.
  EXPECT_EQ(RunToEnd(4, DOWN + Typed("1") + F10), PickEntryOutcome::STORED);
  // The changed pick is stored while game 1 and the guess keep what they had: F10 stores from any
  // field and does not ask for the rest to be typed again.
  EXPECT_EQ(data.pool.PlayerPicks[4][2][2], 1);
  EXPECT_EQ(data.pool.PlayerPicks[4][1][2], 1);
  EXPECT_EQ(data.pool.PlayerEntryTexts[4][1], "45");
}

// A number typed over a field from its first key takes its place; after a cursor key it is edited
// inside, as before.
TEST_F(PickEntryScreenTest, TheGuessAndThePointsAreTypedOver) {
  // Four times Down passes the picks and stops on the guess. The 7 is the first key there, so it
  // clears the 45.
  EXPECT_EQ(RunToEnd(4, DOWN * 4 + Typed("7\r") + F10), PickEntryOutcome::STORED);
  EXPECT_EQ(data.pool.PlayerEntryTexts[4][1], "7") << "7 where 45 stood";
  // The stored guess is now 7. Right moves behind it without clearing it, and the 1 is added
  // there, which gives 71.
  EXPECT_EQ(RunToEnd(4, DOWN * 4 + Pressed(scan::RIGHT) + Typed("1\r") + F10),
            PickEntryOutcome::STORED);
  EXPECT_EQ(data.pool.PlayerEntryTexts[4][1], "71");

  UsePointValues();
  SetGames(5, {{1, 2, 4091227},
               {3, 4, 4091227},
               {5, 6, 4091227},
               {1, 3, 4091227},
               {2, 4, 4091227},
               {5, 1, 4091227},
               {6, 2, 4091227},
               {3, 5, 4091227},
               {4, 6, 4091227},
               {2, 5, 4091227}});
  // Ten games give the points two digits, and the 10 fills both.
  data.pool.PlayerPicks[4][1] = {0, 10, 1};
  // Right is pressed in the pick field and must not carry over: after Enter the points field is
  // new, so the 7 clears the 10, and the blank behind the 7 shows that its 0 is gone.
  RunUntilKeysRunOut(4, Pressed(scan::RIGHT) + Typed("\r7\r"));
  EXPECT_TRUE(ShowsAt(FIRST_GAME_ROW, POINTS_COLUMN, "7 ")) << "7 where 10 stood";
}

// One way to be refused: the keys for player 7, who starts with no picks, and where the cursor
// must stand afterwards.
struct RefusalCase {
  const char* name;
  bool points;
  KeyScript keys;
  const char* message;  // on row 25, or nullptr when the tone alone says it
  int row;
  int column;
};

class Refusals : public PickEntryScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is stored; the tone sounds, the message stands on row 25 and the cursor is on the
// field to correct.
TEST_P(Refusals, KeepTheEntryOnTheScreenAndThePoolUnchanged) {
  const RefusalCase& refusal = GetParam();
  if (refusal.points) UsePointValues();
  const PoolDataBase before = data.pool;
  RunUntilKeysRunOut(7, refusal.keys);
  EXPECT_EQ(data.pool, before);
  EXPECT_GE(terminal.bellCount(), 1);
  if (refusal.message != nullptr) {
    EXPECT_EQ(BottomLine(), refusal.message);
    // The message is drawn with a blank on either side, and the highlight includes them. The width
    // is therefore two more than the text, and the column found is that of the leading blank.
    EXPECT_EQ(console.AttributeAt(
                  25, CentredColumn(static_cast<int>(std::string(refusal.message).size()) + 2)),
              console.HighlightAttribute());
  } else {
    // When the tone alone refuses a key, the legends keep row 25.
    EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  }
  EXPECT_TRUE(CursorAt(refusal.row, refusal.column));
}

// Wrong digits are refused as they are typed, gaps and repeats at F10. In PointsRepeated games 1
// and 3 both have 4, and the cursor goes to the later one, on row 8. In PointsMissing 4, 1 and 2
// are used and game 2 is blank, so the message names 3 and the cursor goes to row 7. Guess999 is
// refused by Enter, while 4.5 is refused by F10 without one. In PickOfALetter two good picks come
// first, so the cursor waits on game 3, row 8.
INSTANTIATE_TEST_SUITE_P(
    Entries, Refusals,
    ::testing::Values(
        RefusalCase{"PointsRepeated", true,
                    Typed("14"
                          "23"
                          "14"
                          "21"
                          "45\r"
                          "YN") +
                        F10,
                    "POINTS 4 USED TWICE", 8, POINTS_COLUMN},
        RefusalCase{"PointsMissing", true,
                    Typed("14"
                          "2\r"
                          "11"
                          "22"
                          "45\r"
                          "YN") +
                        F10,
                    "POINTS 3 NOT USED", 7, POINTS_COLUMN},
        RefusalCase{"PointsAboveTheGames", true, Typed("15"), "POINTS ARE 1 TO 4", 6,
                    POINTS_COLUMN},
        RefusalCase{"PointsOfALetter", true, Typed("1a"), "POINTS ARE 1 TO 4", 6, POINTS_COLUMN},
        RefusalCase{"PointsOfZero", true, Typed("10"), "POINTS ARE 1 TO 4", 6, POINTS_COLUMN},
        RefusalCase{"PickMissing", false,
                    Typed("1") + DOWN +
                        Typed("12"
                              "45\r"
                              "YN") +
                        F10,
                    "GAME 2 IS NOT PICKED", 7, PICK_COLUMN},
        RefusalCase{"GuessMissing", false, Typed("1212") + F10,
                    "THE TOTAL POINTS GUESS IS REQUIRED", GUESS_ROW, PICK_COLUMN},
        RefusalCase{"Guess999", false,
                    Typed("1212"
                          "999\r"),
                    "THE GUESS IS 0 TO 998", GUESS_ROW, PICK_COLUMN},
        RefusalCase{"GuessNotANumber", false,
                    Typed("1212"
                          "4.5") +
                        F10,
                    "THE GUESS IS 0 TO 998", GUESS_ROW, PICK_COLUMN},
        RefusalCase{"PickOf3", false, Typed("3"), nullptr, FIRST_GAME_ROW, PICK_COLUMN},
        RefusalCase{"PickOfALetter", false, Typed("12a"), nullptr, 8, PICK_COLUMN},
        RefusalCase{"OptionGivenX", false,
                    Typed("1212"
                          "45\r"
                          "X"),
                    nullptr, RIGHT_OPTION_ROW, PICK_COLUMN}),
    CaseName<RefusalCase>);

TEST_F(PickEntryScreenTest, ARefusedPickLeavesTheFieldAsItWasAndTheNextKeyIsTakenThere) {
  RunUntilKeysRunOut(4, Typed("3"));
  // Player 4 had picked team 1 there. The refused 3 must not replace it or blank it.
  EXPECT_EQ(console.CharacterAt(FIRST_GAME_ROW, PICK_COLUMN), '1');
  EXPECT_EQ(terminal.bellCount(), 1);
}

TEST_F(PickEntryScreenTest, TheMessageGivesWayToTheLegendsAfterTheNextKey) {
  // F10 finds no guess, puts its message on row 25 and moves to the guess field. The 45 and Enter
  // are accepted there, so the legends return and the cursor goes on to the first option.
  RunUntilKeysRunOut(7, Typed("1212") + F10 + Typed("45\r"));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_TRUE(CursorAt(RIGHT_OPTION_ROW, PICK_COLUMN));
}

// Keys that move without entering anything, and the field they must reach.
struct MoveCase {
  const char* name;
  KeyScript keys;
  int row;
  int column;
};

class Moves : public PickEntryScreenTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, GoFromFieldToField) {
  // Point values give a game two fields, so a move from pick to points can be told from a move to
  // the next game.
  UsePointValues();
  RunUntilKeysRunOut(4, GetParam().keys);
  EXPECT_TRUE(CursorAt(GetParam().row, GetParam().column));
  EXPECT_EQ(terminal.bellCount(), 0);
}

// The fields form a ring: pick and points of games 1 to 4, the guess, then the two options. Two
// Downs pass the points of game 1 and reach the pick of game 2 on row 7; three Downs and an Up end
// on the same field. Up from the first field and Enter on the last go round the ends of the ring.
INSTANTIATE_TEST_SUITE_P(
    Keys, Moves,
    ::testing::Values(
        MoveCase{"EnterGoesToThePoints", ENTER, FIRST_GAME_ROW, POINTS_COLUMN},
        MoveCase{"DownGoesOn", DOWN + DOWN, 7, PICK_COLUMN},
        MoveCase{"UpGoesBack", DOWN + DOWN + DOWN + UP, 7, PICK_COLUMN},
        MoveCase{"UpFromTheFirstGoesToTheLast", UP, MONDAY_OPTION_ROW, PICK_COLUMN},
        MoveCase{"EndGoesToTheLast", END, MONDAY_OPTION_ROW, PICK_COLUMN},
        MoveCase{"HomeGoesToTheFirst", DOWN + DOWN + DOWN + HOME, FIRST_GAME_ROW, PICK_COLUMN},
        MoveCase{"AfterTheLastComesTheFirst", END + ENTER, FIRST_GAME_ROW, PICK_COLUMN}),
    CaseName<MoveCase>);

TEST_F(PickEntryScreenTest, EscLeavesWithoutStoringWhatWasTyped) {
  const PoolDataBase before = data.pool;
  // Both picks were changed on the screen, but the pool is written by F10 or by a confirmed F8, so
  // Esc leaves it as it was.
  EXPECT_EQ(RunToEnd(4, Typed("22") + ESC), PickEntryOutcome::LEFT_UNCHANGED);
  EXPECT_EQ(data.pool, before);
}

TEST_F(PickEntryScreenTest, F8AsksAndYesTakesThePlayerOutOfTheWeek) {
  const PoolDataBase before = data.pool;
  // The answer is taken in small letters too, and it clears the pool and closes the screen without
  // F10.
  EXPECT_EQ(RunToEnd(4, DOWN + F8 + Typed("y")), PickEntryOutcome::CLEARED);
  PoolDataBase expected = before;
  // The clearing goes through to LAST_GAME, not just to the four games of the week, so nothing of
  // the player's entry remains in the week.
  for (int game = 1; game <= LAST_GAME; ++game) expected.PlayerPicks[4][game] = {0, 0, 0};
  expected.PlayerEntryTexts[4] = {"", "", "", ""};
  EXPECT_EQ(data.pool, expected);
}

TEST_F(PickEntryScreenTest, F8ProposesNo) {
  RunUntilKeysRunOut(4, DOWN + F8);
  EXPECT_EQ(BottomLine(), "CLEAR THIS PLAYER'S PICKS ? (Y/N) N");
  // The question is 35 characters long and starts in column 23, so its last one, the proposed N,
  // is in column 57 under the cursor.
  EXPECT_TRUE(CursorAt(25, 57));
}

TEST_F(PickEntryScreenTest, F8AnsweredWithEnterKeepsThePicksAndEditsTheSameFieldAgain) {
  const PoolDataBase before = data.pool;
  // Enter accepts the proposed N. F8 was pressed on game 2, so the cursor must be back on row 7
  // and not on the first field.
  RunUntilKeysRunOut(4, DOWN + F8 + ENTER);
  EXPECT_EQ(data.pool, before);
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_TRUE(CursorAt(7, PICK_COLUMN));
}

TEST_F(PickEntryScreenTest, F8AnsweredNoKeepsThePicks) {
  const PoolDataBase before = data.pool;
  // After the n the sheet is still open, and it takes the Esc to leave it; the outcome is then
  // that of a plain Esc.
  EXPECT_EQ(RunToEnd(4, DOWN + F8 + Typed("n") + ESC), PickEntryOutcome::LEFT_UNCHANGED);
  EXPECT_EQ(data.pool, before);
}

// Eighteen games: the screen takes every row from 2 to 24, the points are 1 to 18.
class EighteenGames : public PickEntryScreenTest {
 protected:
  // Raises the week's limit from 14 to 18 and fills it. The teams go round in a circle of six:
  // game 1 is 1 against 2, game 6 is 6 against 1, and so is game 18. The last game alone is on
  // Monday, the others on Sunday.
  EighteenGames() {
    UsePointValues();
    Parameter(parameter::maxGamesPerWeek) = 18;
    for (int game = 1; game <= 18; ++game) {
      data.pool.Schedule[5][game] = {0, (game - 1) % 6 + 1, game % 6 + 1,
                                     game == 18 ? 1091527 : 7091327};
    }
  }
};

TEST_F(EighteenGames, TheGamesTakeTheRowsFromFourTo21AndTheGuessAndOptionsTheLastThree) {
  RunUntilKeysRunOut(7, NO_KEYS);
  EXPECT_TRUE(ShowsAt(1, 30, " ENTER PLAYER PICKS "));
  // To make room, the player moves up to row 2 and the headings to row 3. The games start on row
  // 4, and 4 + 17 puts game 18 on row 21.
  EXPECT_EQ(Row(2), FitToWidth("  PLAYER # 7   Cy Cole", 80));
  EXPECT_EQ(Row(3), FitToWidth("  GM  DAY        1=AWAY TEAM   2=HOME TEAM   TEAM  POINTS", 80));
  EXPECT_EQ(Row(4), FitToWidth("   1  SUNDAY     Bears         Lions", 80));
  EXPECT_EQ(Row(20), FitToWidth("  17  SUNDAY     Giants        Eagles", 80));
  EXPECT_EQ(Row(21), FitToWidth("  18  MONDAY     Eagles        Bears", 80));
  EXPECT_EQ(Row(22), FitToWidth("  TOTAL MONDAY NIGHT POINTS (0 TO 998) ......", 80));
  // Player 7 has no entry yet: the options come up as N, while the guess stays blank and has to be
  // typed.
  EXPECT_EQ(Row(23), FitToWidth("  GAMES RIGHT OPTION (Y/N) .................. N", 80));
  EXPECT_EQ(Row(24), FitToWidth("  MONDAY NIGHT OPTION (Y/N) ................. N", 80));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_TRUE(CursorAt(4, PICK_COLUMN));
}

TEST_F(EighteenGames, ASheetOfEighteenPicksAndPointsIsStored) {
  KeyScript keys;
  // The picks alternate and the points count down: game 1 gets team 2 and 18 points, game 18 team
  // 1 and 1 point. Each of 1 to 18 is used once, and Enter ends the two-digit field after one
  // digit as after two.
  for (int game = 1; game <= 18; ++game)
    keys = keys + Typed(std::to_string(game % 2 + 1) + std::to_string(19 - game) + "\r");
  EXPECT_EQ(RunToEnd(7, keys + Typed("45\r") + Typed("YN") + F10), PickEntryOutcome::STORED);
  EXPECT_EQ(data.pool.PlayerPicks[7][1], (std::array<std::int16_t, 3>{0, 18, 2}));
  EXPECT_EQ(data.pool.PlayerPicks[7][18], (std::array<std::int16_t, 3>{0, 1, 1}));
  EXPECT_EQ(data.pool.PlayerEntryTexts[7], (std::array<std::string, 4>{"", "45", "Y", "N"}));
}

TEST_F(EighteenGames, PointsAboveEighteenAreRefusedAndEndGoesToRow24) {
  // The first 1 is the pick and 19 the points, one more than there are games.
  RunUntilKeysRunOut(7, Typed("119\r"));
  EXPECT_EQ(BottomLine(), "POINTS ARE 1 TO 18");
  EXPECT_TRUE(CursorAt(4, POINTS_COLUMN));
  // A new call opens the sheet afresh. End reaches the Monday night option, which stands on row 24
  // here and not on row 23.
  RunUntilKeysRunOut(7, END);
  EXPECT_TRUE(CursorAt(24, PICK_COLUMN));
}

}  // namespace
}  // namespace talvora

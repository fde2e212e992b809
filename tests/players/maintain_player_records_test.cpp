// Maintain player records: the number screen, the record screen, adding, changing and deleting.
#include "players/maintain_player_records.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "player_records_test_support.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

using namespace test_support;

// Enter steps from the first name to the field with this place in the order of the screen.
KeyScript ToField(int place) { return ENTER * place; }

// Places count from 0 at the first name. For the figures on the right of the screen the place is
// the row plus 8: YTD Right on row 4 has place 12, and the option's weeks played on row 15 has
// place 23. A field added or moved on the screen shifts these numbers.
constexpr int YTD_RIGHT_PLACE = 12;
constexpr int YTD_TOTAL_POINTS_PLACE = 14;
constexpr int YTD_REGULAR_1ST_AMOUNT_PLACE = 16;
constexpr int YTD_MONDAY_OPTION_WEEKS_PLAYED_PLACE = 23;

class MaintainPlayerRecordsTest : public PlayerRecordsFixture {
 protected:
  // Runs the screens until the operator leaves them; every key must have been used.
  void RunToEnd(const KeyScript& keys) {
    Keys(keys);
    MaintainPlayerRecords(context);
    EXPECT_FALSE(terminal.HasKeysLeft());
  }

  // Runs the screens until they wait for a key the script does not hold, to look at that screen.
  void RunUntilKeysRunOut(const KeyScript& keys) {
    // The exception ends the routine in the middle of its wait, so the console still shows the
    // screen being asked about, and the pool data holds whatever was stored up to then.
    Keys(keys);
    EXPECT_THROW(MaintainPlayerRecords(context), KeyScriptExhausted);
  }

  ::testing::AssertionResult EditingAt(int row, int column) const {
    // The field being edited is recognised by the cursor alone. A hidden cursor fails even at the
    // right place, since then nothing is being edited there.
    const CursorState& cursor = console.cursor();
    if (cursor.visible && cursor.row == row && cursor.column == column) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the cursor is at row " << cursor.row << " column "
                                         << cursor.column << (cursor.visible ? "" : " (hidden)");
  }

  // String positions count from 0 and screen columns from 1, so the text placed at 56 starts in
  // column 57.
  std::string RecordLegends() const {
    std::string row(SCREEN_COLUMNS, ' ');
    row.replace(1, 12, "F10=CONTINUE");
    row.replace(17, 9, "F5=LEDGER");
    row.replace(56, 22, "ESC=DELETE this Player");
    return row;
  }

  // A free number is not all zeros: its flag for the individual print is -1, which the screen
  // shows as Y. Tests of a deletion compare the whole record with this one.
  PlayerRecord FreeNumber() const {
    PlayerRecord record;
    record.printIndividual = -1;
    return record;
  }
};

TEST_F(MaintainPlayerRecordsTest, NumberScreenShowsTheHelpTheFrameAndAsksOnRow22) {
  RunUntilKeysRunOut(NO_KEYS);
  EXPECT_TRUE(ShowsAt(1, 1, " POOL 1 "));
  EXPECT_TRUE(ShowsAt(1, 28, " MAINTAIN PLAYER RECORD "));
  EXPECT_EQ(console.AttributeAt(1, 28), HIGHLIGHT);
  // The column just before the title shows that the highlight starts with the title and does not
  // spill over the row.
  EXPECT_EQ(console.AttributeAt(1, 27), NORMAL);
  EXPECT_TRUE(ShowsAt(1, 72, "WEEK 5 "));
  const std::vector<std::string> help = {
      "ADD Player:",
      "    1. You can assign Player # by entering desired #",
      "    2. You can let Program assign Player # by pressing ENTER",
      "",
      "CHANGE Player:",
      "    1. Enter Player # (Press F9 to Lookup Player #)",
      "",
      "DELETE Player:",
      "    1. Enter Player # (Press F9 to Lookup Player #)",
      "    2. Press ESC to DELETE"};
  for (std::size_t line = 0; line < help.size(); ++line) {
    const int row = 7 + static_cast<int>(line);
    // Each line is compared with blanks up to column 77, the last one inside the frame, so
    // leftovers of another screen behind the text would be found.
    EXPECT_TRUE(ShowsAt(row, 10, help[line] + std::string(68 - help[line].size(), ' ')));
  }
  // Four corners and one point of the right side fix the frame at rows 5 to 18 and columns 3 to
  // 78.
  EXPECT_EQ(console.CharacterAt(5, 3), 201);
  EXPECT_EQ(console.CharacterAt(5, 78), 187);
  EXPECT_EQ(console.CharacterAt(18, 3), 200);
  EXPECT_EQ(console.CharacterAt(18, 78), 188);
  EXPECT_EQ(console.CharacterAt(12, 78), 186);
  EXPECT_TRUE(ShowsAt(22, 15, "Enter PLAYER #     < 1 TO 99"));
  EXPECT_EQ(console.AttributeAt(22, 30), HIGHLIGHT);
  EXPECT_TRUE(EditingAt(22, 30));
  std::string legends(SCREEN_COLUMNS, ' ');
  legends.replace(1, 14, "F9=NAME LOOKUP");
  legends.replace(70, 8, "ESC=EXIT");
  EXPECT_EQ(Row(25), legends);
}

TEST_F(MaintainPlayerRecordsTest, EnterOnTheBlankNumberOpensTheLowestFreeNumberAsANewPlayer) {
  // With 1, 2 and 4 taken, the lowest free number is 3, a gap below the highest player rather than
  // the number after it.
  for (int number : {1, 2, 4}) AddPlayer(number, "ANN", "LEE");
  // The slot is free but still holds remains of an earlier player. Opening it must blank the name
  // and turn the print flag back to Y, while the figures are left alone.
  PlayerRecord& stale = Player(3);
  stale.firstName = FitToWidth("OLD", PlayerRecord::FIRST_NAME_WIDTH);
  stale.printIndividual = 0;
  stale.ytdRight = 7;
  RunUntilKeysRunOut(ENTER);

  EXPECT_TRUE(ShowsAt(22, 15, "      PLAYER # 3 "));
  EXPECT_TRUE(ShowsAt(3, 1, " First Name...                 <REQUIRED"));
  EXPECT_TRUE(ShowsAt(5, 1, " Last Name....                 <REQUIRED"));
  EXPECT_TRUE(ShowsAt(13, 1, " Print Indivl. Y (Y/N)"));
  // The figures of the free number stay as the slot holds them.
  EXPECT_TRUE(ShowsAt(4, 43, "YTD Right.................... 7"));
  EXPECT_TRUE(ShowsAt(20, 43, "Years Played................. 0"));
  EXPECT_EQ(Row(25), RecordLegends());
  EXPECT_TRUE(EditingAt(3, 16));
  // Opening a number does not take it: it stays free until a last name is stored. The blanked
  // first name, however, is already in the record and not just on the screen.
  EXPECT_FALSE(Player(3).InUse());
  EXPECT_EQ(Player(3).firstName, std::string(PlayerRecord::FIRST_NAME_WIDTH, ' '));
}

TEST_F(MaintainPlayerRecordsTest, RecordScreenShowsEveryFieldAtItsPlace) {
  PlayerRecord& bob = AddPlayer(7, "Bob", "Smith", "Q");
  bob.addressLine1 = FitToWidth("12 Main Street", PlayerRecord::ADDRESS_LINE_WIDTH);
  bob.deptCode = FitToWidth("ACCT", PlayerRecord::DEPT_CODE_WIDTH);
  // The flag is shown as a letter: 0 appears as N, and -1 as Y.
  bob.printIndividual = 0;
  bob.weekPrepaidThru = 9;
  bob.ytdRight = -5;
  bob.ytdRegular1stAmount = 12345;
  bob.yearsPlayed = 3;
  // Enter passes the 16 fields before the amount without typing, so the other values must still
  // appear just as they were set.
  RunUntilKeysRunOut(Typed("7") + ENTER + ToField(YTD_REGULAR_1ST_AMOUNT_PLACE));

  EXPECT_TRUE(ShowsAt(22, 15, "      PLAYER # 7 "));
  EXPECT_TRUE(ShowsAt(3, 1, " First Name... Bob       "));
  EXPECT_TRUE(ShowsAt(4, 1, " Middle Init.. Q "));
  EXPECT_TRUE(ShowsAt(5, 1, " Last Name.... Smith           <REQUIRED"));
  EXPECT_TRUE(ShowsAt(6, 1, " Addr Line 1.. 12 Main Street"));
  EXPECT_TRUE(ShowsAt(11, 1, " Dept Code.... ACCT "));
  EXPECT_TRUE(ShowsAt(13, 1, " Print Indivl. N (Y/N)"));
  EXPECT_TRUE(ShowsAt(3, 43, "Week Prepaid Thru............ 9"));
  // The label ends at column 71, column 72 is kept for the sign and the digits start at 73. That
  // is why -5 touches the dots while 9 has a blank before it.
  EXPECT_TRUE(ShowsAt(4, 43, "YTD Right....................-5"));
  EXPECT_TRUE(ShowsAt(15, 43, "YTD Monday Optn Weeks Played. 0"));
  EXPECT_TRUE(ShowsAt(20, 43, "Years Played................. 3"));
  // The amount is edited in cents from column 73, on the digits shown there.
  EXPECT_TRUE(ShowsAt(8, 43, "YTD Reg 1st Amount........... 12345   "));
  EXPECT_TRUE(EditingAt(8, 73));
  EXPECT_EQ(console.AttributeAt(8, 79), HIGHLIGHT);
}

TEST_F(MaintainPlayerRecordsTest,
       AStoredOrDeletedPlayerIsInThePoolsFileBeforeTheNumberScreenAsksAgain) {
  data.handOff.dataPath = "/pool/";
  data.handOff.currentPoolFile = "WKCU01.DAT";
  AddPlayer(4, "ANN", "LEE");
  // The script ends with F10, so the run stops when the number is asked for again. The file must
  // have been written by then, without waiting for the operator to leave the screens.
  RunUntilKeysRunOut(Typed("50") + ENTER + Typed("Carl") + ENTER + ENTER + Typed("Ray") + F10);
  EXPECT_EQ(files.files["/pool/WKCU01.DAT"], WritePoolFile(data.pool));
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerSlots], 50)
      << "the file reaches the new player";
}

TEST_F(MaintainPlayerRecordsTest, NewPlayerIsActiveOnceTheLastNameIsStoredAndPlayerSlotsFollows) {
  AddPlayer(4, "ANN", "LEE");
  data.pool.PoolParameters[parameter::playerSlots] = 4;
  // F10 stores the field being edited before it leaves the record, so "Ray" needs no Enter. The
  // initial typed as "d" is stored as a capital, whereas names keep their case.
  RunToEnd(Typed("50") + ENTER + Typed("Carl") + ENTER + Typed("d") + ENTER + Typed("Ray") + F10 +
           ESC);
  const PlayerRecord& carl = Player(50);
  EXPECT_TRUE(carl.InUse());
  EXPECT_EQ(carl.firstName, "Carl      ");
  EXPECT_EQ(carl.middleInitial, "D");
  EXPECT_EQ(carl.lastName, "Ray            ");
  EXPECT_EQ(carl.printIndividual, -1);
  // Player 50 lies beyond the 4 slots counted before, so the count has to grow with it.
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerSlots], 50);
}

// What is typed into the number field, and the player number whose record should then open.
struct TypedNumberCase {
  std::string name;
  std::string typed;
  int opened;
};

// GoogleTest finds this by argument type and shows the case's name in its messages; without it the
// bytes of the struct would be printed.
void PrintTo(const TypedNumberCase& test, std::ostream* out) { *out << test.name; }

class TypedNumberTest : public MaintainPlayerRecordsTest,
                        public ::testing::WithParamInterface<TypedNumberCase> {};

TEST_P(TypedNumberTest, OpensThePlayerOrTheLowestFreeNumber) {
  // Numbers 1, 2 and 7 are taken, so 3 is the lowest free one. Zero, in one digit or two, counts
  // as a blank field and opens 3; "07" opens the existing player 7, and " 9" the free number 9.
  for (int number : {1, 2, 7}) AddPlayer(number, "ANN", "LEE");
  RunUntilKeysRunOut(Typed(GetParam().typed) + ENTER);
  EXPECT_TRUE(ShowsAt(22, 15, "      PLAYER # " + std::to_string(GetParam().opened) + " "));
  EXPECT_TRUE(EditingAt(3, 16));
}

INSTANTIATE_TEST_SUITE_P(Numbers, TypedNumberTest,
                         ::testing::Values(TypedNumberCase{"LeadingZero", "07", 7},
                                           TypedNumberCase{"LastNumber", "99", 99},
                                           TypedNumberCase{"BlankThenDigit", " 9", 9},
                                           TypedNumberCase{"Zero", "0", 3},
                                           TypedNumberCase{"DoubleZero", "00", 3},
                                           TypedNumberCase{"Nothing", "", 3}),
                         CaseName<TypedNumberCase>);

TEST_F(MaintainPlayerRecordsTest, WithAll99ActiveEnterOnTheBlankNumberSaysSoAndAsksAgain) {
  for (int number = 1; number <= LAST_PLAYER; ++number) AddPlayer(number, "ANN", "LEE");
  RunUntilKeysRunOut(ENTER);
  EXPECT_TRUE(ShowsAt(23, 15, " ALL 99 PLAYER #'S ARE ASSIGNED ALREADY "));
  EXPECT_EQ(console.AttributeAt(23, 15), HIGHLIGHT);
  // The message is 40 characters long with its blanks, so its highlight runs from column 15 to
  // column 54.
  EXPECT_EQ(console.AttributeAt(23, 54), HIGHLIGHT);
  EXPECT_EQ(terminal.bellCount(), 1);
  EXPECT_TRUE(ShowsAt(22, 15, "Enter PLAYER #  "));
  EXPECT_TRUE(EditingAt(22, 30));
}

TEST_F(MaintainPlayerRecordsTest, NamesThatAreEmptyOrBeginWithABlankAreRefused) {
  // A first name with a leading blank, then an empty last name; each is asked again as stored.
  RunUntilKeysRunOut(ENTER + Typed(" Ann") + ENTER + Typed("Ann") + ENTER + ENTER + ENTER);
  EXPECT_EQ(terminal.bellCount(), 2);
  EXPECT_EQ(Player(1).firstName, "Ann       ");
  // The first name is stored as soon as its field is left, yet without a last name the number
  // still counts as free.
  EXPECT_FALSE(Player(1).InUse());
  EXPECT_TRUE(EditingAt(5, 16));
}

// The keys pressed after "Ann" is typed into a new player's first name, the bells they should
// cause and the row of the field edited afterwards.
struct MissingLastNameCase {
  std::string name;
  KeyScript keys;
  int bells;
  int editedRow;
};

void PrintTo(const MissingLastNameCase& test, std::ostream* out) { *out << test.name; }

class MissingLastNameTest : public MaintainPlayerRecordsTest,
                            public ::testing::WithParamInterface<MissingLastNameCase> {};

// The first three fields can be left for the rest of the screen, or for good, only once a last
// name is there. Otherwise the bell sounds and the last name on row 5 is edited.
TEST_P(MissingLastNameTest, LeavingTheFirstFieldsWithoutALastNameEditsTheLastName) {
  RunUntilKeysRunOut(ENTER + Typed("Ann") + GetParam().keys);
  EXPECT_EQ(terminal.bellCount(), GetParam().bells);
  EXPECT_TRUE(EditingAt(GetParam().editedRow, 16));
  EXPECT_FALSE(Player(1).InUse());
}

// Enter comes first in the cases about the middle initial, because "Ann" is still being edited
// when these keys begin. Up from the first name would wrap to the last field of the screen, so it
// counts as leaving.
INSTANTIATE_TEST_SUITE_P(
    Keys, MissingLastNameTest,
    ::testing::Values(MissingLastNameCase{"F10FromFirstName", F10, 1, 5},
                      MissingLastNameCase{"F10FromMiddleInitial", ENTER + F10, 1, 5},
                      MissingLastNameCase{"UpFromFirstName", UP, 1, 5},
                      // Up from the middle initial only goes back to the first name.
                      MissingLastNameCase{"UpFromMiddleInitial", ENTER + UP, 0, 3}),
    CaseName<MissingLastNameCase>);

TEST_F(MaintainPlayerRecordsTest, UpFromTheFirstNameWrapsToYearsPlayedAndDownWrapsBack) {
  // Up is not stopped here as it is for a new player, because Smith already has a last name.
  // Ctrl+End empties each field before typing, and Down stores the 3 before it wraps to the first
  // name.
  AddPlayer(7, "Bob", "Smith");
  RunToEnd(Typed("7") + ENTER + UP + CTRL_END + Typed("3") + DOWN + CTRL_END + Typed("Robert") +
           F10 + ESC);
  EXPECT_EQ(Player(7).yearsPlayed, 3);
  EXPECT_EQ(Player(7).firstName, "Robert    ");
  EXPECT_EQ(terminal.bellCount(), 0);
}

TEST_F(MaintainPlayerRecordsTest, TypedFiguresAreStoredRounded) {
  AddPlayer(7, "Bob", "Smith");
  // Right, wrong, points, 1st count and 1st amount follow each other.
  RunToEnd(Typed("7") + ENTER + ToField(YTD_RIGHT_PLACE) + CTRL_END + Typed("-5") + ENTER +
           CTRL_END + Typed("007") + ENTER + CTRL_END + Typed("12.5") + ENTER + ENTER + CTRL_END +
           Typed("13.5") + F10 + ESC);
  EXPECT_EQ(Player(7).ytdRight, -5);
  EXPECT_EQ(Player(7).ytdWrong, 7);
  // Halves round to the even neighbour: 12.5 becomes 12 here, and 13.5 becomes 14 in the amount
  // below. Rounding halves up would give 13.
  EXPECT_EQ(Player(7).ytdTotalPoints, 12);
  EXPECT_EQ(Player(7).ytdRegular1stAmount, 14);
}

TEST_F(MaintainPlayerRecordsTest, AFigureIsShownAgainAsStoredAfterItsEdit) {
  PlayerRecord& bob = AddPlayer(7, "Bob", "Smith");
  bob.ytdRight = -5;
  bob.ytdTotalPoints = 12345;
  // After reaching YTD Right, three more Enters pass right, wrong and points, so both figures have
  // been edited and drawn again when the keys run out.
  RunUntilKeysRunOut(Typed("7") + ENTER + ToField(YTD_RIGHT_PLACE) + ENTER + ENTER + ENTER);
  // Edited from column 73, the negative figure would otherwise keep its old minus sign beside it.
  EXPECT_TRUE(ShowsAt(4, 72, "-5       "));
  // The points are too long for their four-character field: passing them keeps them whole.
  EXPECT_EQ(Player(7).ytdTotalPoints, 12345);
  EXPECT_TRUE(ShowsAt(6, 72, " 12345   "));
  EXPECT_EQ(console.AttributeAt(6, 73), NORMAL);
}

TEST_F(MaintainPlayerRecordsTest, AFigureBeingEditedStandsAloneBesideItsLabel) {
  PlayerRecord& bob = AddPlayer(7, "Bob", "Smith");
  bob.ytdRight = -5;
  bob.ytdTotalPoints = 12345;
  // While -5 is edited from column 73, the minus sign it was shown with must not stand before it.
  RunUntilKeysRunOut(Typed("7") + ENTER + ToField(YTD_RIGHT_PLACE));
  EXPECT_TRUE(EditingAt(4, 73));
  EXPECT_TRUE(ShowsAt(4, 72, " -5      "));
  // A figure offered cut to its field must not show the rest of the stored one after the field.
  RunUntilKeysRunOut(Typed("7") + ENTER + ToField(YTD_TOTAL_POINTS_PLACE));
  EXPECT_TRUE(EditingAt(6, 73));
  // The field offers the first four digits of 12345. Column 77 must be blank, or the 5 left there
  // would look like part of the number being edited.
  EXPECT_TRUE(ShowsAt(6, 72, " 1234    "));
}

// The flag is -1 for a Monday night option and 0 for a tie breaker; the labels are those of rows
// 15, 16 and 17 in order.
struct SecondOptionCase {
  std::string name;
  std::int32_t optionIsMondayNight;
  std::vector<std::string> labels;
};

void PrintTo(const SecondOptionCase& test, std::ostream* out) { *out << test.name; }

class SecondOptionTest : public MaintainPlayerRecordsTest,
                         public ::testing::WithParamInterface<SecondOptionCase> {};

// The option changes the labels only. Both cases type 4, 2 and 1500 into the same three rows and
// must find them in the same members of the record, although these are named after Monday.
TEST_P(SecondOptionTest, RowsFifteenToSeventeenNameThePoolsOptionAndEditTheSameFigures) {
  data.pool.PoolParameters[parameter::optionIsMondayNight] = GetParam().optionIsMondayNight;
  AddPlayer(7, "Bob", "Smith");
  RunUntilKeysRunOut(Typed("7") + ENTER + ToField(YTD_MONDAY_OPTION_WEEKS_PLAYED_PLACE) +
                     Typed("4") + ENTER + Typed("2") + ENTER + CTRL_END + Typed("1500") + ENTER);
  for (std::size_t line = 0; line < GetParam().labels.size(); ++line) {
    EXPECT_TRUE(ShowsAt(15 + static_cast<int>(line), 43, GetParam().labels[line]));
  }
  EXPECT_EQ(Player(7).ytdMondayOptionWeeksPlayed, 4);
  EXPECT_EQ(Player(7).ytdMondayOptionWon, 2);
  EXPECT_EQ(Player(7).ytdMondayOptionWinnings, 1500);
}

INSTANTIATE_TEST_SUITE_P(Options, SecondOptionTest,
                         ::testing::Values(SecondOptionCase{"MondayNight",
                                                            -1,
                                                            {"YTD Monday Optn Weeks Played.",
                                                             "YTD Won Monday Option........",
                                                             "YTD Winnings Monday Option..."}},
                                           SecondOptionCase{"TieBreaker",
                                                            0,
                                                            {"YTD Tie Brkr Optn Wks Played.",
                                                             "YTD Won Tie Breaker Option...",
                                                             "YTD Winnings Tie Brkr Optn..."}}),
                         CaseName<SecondOptionCase>);

TEST_F(MaintainPlayerRecordsTest, EscAsksOnRow25WhetherToDeleteProposingNo) {
  AddPlayer(7, "Bob", "Smith");
  RunUntilKeysRunOut(Typed("7") + ENTER + ESC);
  // The question covers columns 14 to 66. Its proposed N stands in column 59, where the cursor
  // waits, so a plain Enter answers no.
  EXPECT_TRUE(ShowsAt(25, 14, " Are you SURE you want to DELETE this Player N (Y/N) "));
  EXPECT_EQ(console.AttributeAt(25, 14), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(25, 66), HIGHLIGHT);
  EXPECT_TRUE(EditingAt(25, 59));
  EXPECT_EQ(terminal.bellCount(), 1);
}

TEST_F(MaintainPlayerRecordsTest, DeleteAnsweredWithEnterKeepsThePlayerAndRestoresRow25) {
  PlayerRecord& bob = AddPlayer(7, "Bob", "Smith");
  bob.ytdRight = 4;
  // A copy is needed, as bob refers to the record in the pool and would change along with it.
  const PlayerRecord before = bob;
  // The first name typed before Esc is thrown away; the same field is edited again.
  RunUntilKeysRunOut(Typed("7") + ENTER + Typed("Rob") + ESC + ENTER);
  EXPECT_EQ(Player(7), before);
  EXPECT_EQ(Row(25), RecordLegends());
  // The question was highlighted, so the whole row is checked: legends written back over the old
  // attributes would pass the text comparison alone.
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    EXPECT_EQ(console.AttributeAt(25, column), NORMAL) << "column " << column;
  }
  EXPECT_TRUE(EditingAt(3, 16));
  EXPECT_TRUE(ShowsAt(3, 16, "Bob       "));
}

TEST_F(MaintainPlayerRecordsTest, DeleteClearsTheRecordItsPicksAndEntriesAndNothingElse) {
  data.pool.PoolParameters[parameter::maxGamesPerWeek] = 3;
  PlayerRecord& bob = AddPlayer(7, "Bob", "Smith");
  bob.notes = FitToWidth("PAID", PlayerRecord::NOTES_WIDTH);
  bob.printIndividual = 0;
  bob.ytdPotOfGoldWinnings = 500;
  bob.yearsPlayed = 3;
  bob.reservedInt1 = 1;
  bob.reservedAmount2 = 2;
  bob.reservedText = FitToWidth("X", PlayerRecord::RESERVED_TEXT_WIDTH);
  // Taken as a copy, so that the player next to the deleted one can be compared with his earlier
  // state.
  const PlayerRecord neighbour = AddPlayer(8, "Cy", "Young");
  // Both players get the same picks and texts. Those of player 8 show that the clearing keeps to
  // one player's part of each table.
  for (int player : {7, 8}) {
    for (int game = 1; game <= 3; ++game) {
      data.pool.PlayerPicks[player][game][1] = 2;
      data.pool.PlayerPicks[player][game][2] = 5;
    }
    for (int item = 1; item <= LAST_ENTRY_TEXT; ++item)
      data.pool.PlayerEntryTexts[player][item] = "Y";
  }
  RunToEnd(Typed("7") + ENTER + ESC + Typed("y") + ESC);

  // The whole record is compared, so the notes, the reserved members and the print flag must be
  // reset along with the names and figures.
  EXPECT_EQ(Player(7), FreeNumber());
  for (int game = 1; game <= 3; ++game) {
    EXPECT_EQ(data.pool.PlayerPicks[7][game][1], 0);
    EXPECT_EQ(data.pool.PlayerPicks[7][game][2], 0);
    EXPECT_EQ(data.pool.PlayerPicks[8][game][2], 5);
  }
  for (int item = 1; item <= LAST_ENTRY_TEXT; ++item) {
    EXPECT_EQ(data.pool.PlayerEntryTexts[7][item], "");
    EXPECT_EQ(data.pool.PlayerEntryTexts[8][item], "Y");
  }
  EXPECT_EQ(Player(8), neighbour);
}

TEST_F(MaintainPlayerRecordsTest, AfterADeleteTheNumberScreenIsShownAgain) {
  AddPlayer(7, "Bob", "Smith");
  // The script ends right after the Y: the blank number field must come back without another key.
  RunUntilKeysRunOut(Typed("7") + ENTER + ESC + Typed("Y"));
  EXPECT_TRUE(ShowsAt(7, 10, "ADD Player:"));
  EXPECT_TRUE(ShowsAt(25, 2, "F9=NAME LOOKUP"));
  EXPECT_TRUE(EditingAt(22, 30));
}

TEST_F(MaintainPlayerRecordsTest, ANewPlayerLeftByADeleteStaysFree) {
  // "Ann" is stored in number 1 before Esc is pressed on the middle initial, so the deletion has
  // something to clear although the player never became active.
  RunToEnd(ENTER + Typed("Ann") + ENTER + ESC + Typed("Y") + ESC);
  EXPECT_EQ(Player(1), FreeNumber());
  // The count does not fall below 1, even when no player is active.
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerSlots], 1);
}

// The active numbers and the stored count before the run, the player deleted during it, and the
// count expected after it. A deleted number of 0 means that nobody is deleted.
struct PlayerSlotsCase {
  std::string name;
  std::vector<int> active;
  std::int32_t slotsBefore;
  int deleted;
  std::int32_t slotsAfter;
};

void PrintTo(const PlayerSlotsCase& test, std::ostream* out) { *out << test.name; }

class PlayerSlotsTest : public MaintainPlayerRecordsTest,
                        public ::testing::WithParamInterface<PlayerSlotsCase> {};

// The count is worked out from the active players and not by adjusting the stored one, so a
// damaged value is put right on leaving: 5000 becomes 40 and -7 becomes 99.
TEST_P(PlayerSlotsTest, LeavingSetsPlayerSlotsToTheHighestActiveNumber) {
  for (int number : GetParam().active) AddPlayer(number, "ANN", "LEE");
  data.pool.PoolParameters[parameter::playerSlots] = GetParam().slotsBefore;
  const KeyScript deletion = Typed(std::to_string(GetParam().deleted)) + ENTER + ESC + Typed("Y");
  // For the cases without a deletion, the script built above is dropped and Esc leaves the number
  // screen at once.
  RunToEnd((GetParam().deleted == 0 ? NO_KEYS : deletion) + ESC);
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerSlots], GetParam().slotsAfter);
}

INSTANTIATE_TEST_SUITE_P(Slots, PlayerSlotsTest,
                         ::testing::Values(PlayerSlotsCase{"HighestDeleted", {11, 12}, 12, 12, 11},
                                           PlayerSlotsCase{"LastDeleted", {12}, 12, 12, 1},
                                           PlayerSlotsCase{"NoneActive", {}, 0, 0, 1},
                                           PlayerSlotsCase{
                                               "CountBeyondTheTable", {3, 40}, 5000, 0, 40},
                                           PlayerSlotsCase{"NegativeCount", {99}, -7, 0, 99}),
                         CaseName<PlayerSlotsCase>);

TEST_F(MaintainPlayerRecordsTest, DeletingInAPoolWithADamagedGameCountStaysInsideThePicks) {
  // The stored count of 30000 games is far beyond the table. Clearing must stop at LAST_GAME but
  // still reach it, which the pick set there shows; player 99 is the last one, with no further
  // player's picks behind his.
  data.pool.PoolParameters[parameter::maxGamesPerWeek] = 30000;
  AddPlayer(99, "ANN", "LEE");
  data.pool.PlayerPicks[99][LAST_GAME][2] = 5;
  RunToEnd(Typed("99") + ENTER + ESC + Typed("Y") + ESC);
  EXPECT_EQ(data.pool.PlayerPicks[99][LAST_GAME][2], 0);
  EXPECT_FALSE(Player(99).InUse());
}

TEST_F(MaintainPlayerRecordsTest, F9ShowsTheNameLookupAndEscThereDrawsTheNumberScreenAnew) {
  AddPlayer(7, "Bob", "Smith");
  // F9 is pressed on the blank number field, and the script ends while the lookup is on the
  // screen.
  RunUntilKeysRunOut(F9);
  EXPECT_TRUE(ShowsAt(1, 30, " PLAYER NAME LOOKUP "));
  EXPECT_TRUE(ShowsAt(4, 4, " 7   Smith, Bob "));
}

TEST_F(MaintainPlayerRecordsTest, AfterTheLookupTheNumberIsAskedAgainFromBlank) {
  AddPlayer(7, "Bob", "Smith");
  // Only number 7 is taken, so the blank field opens number 1, whereas a 4 still in the field
  // would have opened number 4. The two Enters after "Ann" store it and pass the middle initial.
  RunToEnd(Typed("4") + F9 + ESC + ENTER + Typed("Ann") + ENTER + ENTER + Typed("Lee") + F10 + ESC);
  EXPECT_TRUE(ShowsAt(1, 28, " MAINTAIN PLAYER RECORD "));
  // The 4 typed before F9 was dropped: Enter on the blank field picked number 1.
  EXPECT_EQ(Player(1).lastName, "Lee            ");
  EXPECT_FALSE(Player(4).InUse());
}

}  // namespace
}  // namespace talvora

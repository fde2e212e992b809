// The player's ledger on TVD's record screen: the totals, the lines, a payment recorded on disk
// at once with today's date, weekPrepaidThru moved on, and the refusals.
#include "players/player_ledger_screen.h"

#include <gtest/gtest.h>

#include "ledger/ledger.h"
#include "player_records_test_support.h"
#include "players/maintain_player_records.h"

namespace talvora {
namespace {

using namespace test_support;

// The function keys' scan codes follow one another, so F5 lies four above F1.
const KeyScript F5 = Pressed(static_cast<std::uint8_t>(scan::F1 + 4));
constexpr char LEDGER[] = "/pool/WKLG01.DAT";

// A total's line from column 5: its label, and the amount right-aligned at columns 30 to 39.
std::string Total(const std::string& label, const std::string& amount) {
  // The label must be 20 characters long for the amount to end at column 39. "24.00" has 5
  // characters, so 10 spaces fill columns 25 to 34 and the amount stands at 35 to 39. An amount of
  // more than 15 characters would make the unsigned count wrap round.
  return label + std::string(5 + 10 - amount.size(), ' ') + amount;
}

// Player 3 has played four weeks at $5.00, two of them in the games right option at $2.00, and
// won $12.50; he paid $10.00 in week 2. The week is 5 of 18.
class PlayerLedgerScreenTest : public PlayerRecordsFixture {
 protected:
  PlayerLedgerScreenTest() {
    data.handOff.dataPath = "/pool/";
    auto& parameters = data.pool.PoolParameters;
    parameters[parameter::weeksInSchedule] = 18;
    parameters[parameter::regularEntryFee] = 500;
    parameters[parameter::rightOptionEntryFee] = 200;
    PlayerRecord& record = AddPlayer(3, "John", "Smith", "Q");
    record.ytdWeeksPlayed = 4;
    record.ytdRightOptionWeeksPlayed = 2;
    record.ytdRegular1stAmount = 1250;
    record.weekPrepaidThru = 2;
    AddPlayer(4, "Ann", "Baker");
    // The inner call starts a ledger from nothing and the outer one adds to its text. With two
    // lines already there, a line added by a test is the ledger's third, at index 2. Player 4's
    // line shares the file so that a screen which fails to filter by player is caught.
    files.files[LEDGER] = LedgerWithLineAdded(
        LedgerWithLineAdded(std::nullopt,
                            {LedgerKind::RECEIVED, {2026, 9, 10}, 2, 3, 1000, "Cash"}),
        {LedgerKind::RECEIVED, {2026, 9, 11}, 2, 4, 700, "Not his"});
    clock.today = CalendarDate{2026, 10, 8};
  }

  // The keys must end with Esc, or the screen asks for a key that is not there and throws. Keys
  // left over mean that the screen closed too early.
  void Run(const KeyScript& keys) {
    Keys(keys);
    PlayerLedgerScreen(context, 3);
    EXPECT_FALSE(terminal.HasKeysLeft());
  }

  // Reads the file's text anew at each call, so a test sees what was really written and not what
  // the screen holds.
  LedgerRead Ledger() const { return ReadLedger(files.files.at(LEDGER)); }
};

TEST_F(PlayerLedgerScreenTest, ShowsHisTotalsAndHisLinesOnly) {
  // With no keys the screen is drawn in full and throws at its first wait, which leaves the rows
  // standing for the checks below.
  Keys(NO_KEYS);
  EXPECT_THROW(PlayerLedgerScreen(context, 3), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(3, 5, "LEDGER OF PLAYER # 3   Smith John Q"));
  // Four weeks at 5.00 and two right option weeks at 2.00 make 24.00. With 10.00 received he owes
  // 14.00; the prize of 12.50 is not set against it.
  EXPECT_TRUE(ShowsAt(5, 5, Total("Fees due............", "24.00")));
  EXPECT_TRUE(ShowsAt(6, 5, Total("Prizes won..........", "12.50")));
  EXPECT_TRUE(ShowsAt(7, 5, Total("Received............", "10.00")));
  EXPECT_TRUE(ShowsAt(8, 5, Total("Prizes paid out.....", "0.00")));
  EXPECT_TRUE(ShowsAt(9, 5, Total("OWES................", "14.00")));
  EXPECT_TRUE(ShowsAt(10, 5, Total("Prize still due.....", "12.50")));
  EXPECT_TRUE(ShowsAt(5, 45, "Prizes are paid apart"));
  EXPECT_TRUE(ShowsAt(11, 5, "Week Prepaid Thru..." + std::string(13, ' ') + " 2"));
  EXPECT_TRUE(ShowsAt(14, 5, "09-10-26     2  RECEIVED     10.00  Cash"));
  // Player 4's 7.00 would stand here if the lines were not picked by player number.
  EXPECT_TRUE(RowIsBlank(15));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=RECORD PAYMENT"));
}

TEST_F(PlayerLedgerScreenTest, APaymentReachesTheLedgerAtOnceAndPaysWeeksAhead) {
  // $24.00 clears the $14.00 he owes and pays two weeks beyond week 4.
  Run(Typed("24") + ENTER + Typed("Cheque 112") + F10 + ESC);
  const LedgerRead ledger = Ledger();
  ASSERT_EQ(ledger.lines.size(), 3u);
  EXPECT_EQ(ledger.lines[2],
            (LedgerLine{LedgerKind::RECEIVED, {2026, 10, 8}, 5, 3, 2400, "Cheque 112"}));
  // The 10.00 and 24.00 received make 34.00, which is 10.00 above the fees: two regular fees of
  // 5.00 beyond the four weeks played.
  EXPECT_EQ(Player(3).weekPrepaidThru, 6);
  // Once more is received than is due, row 9 changes its label from OWES and shows the surplus.
  EXPECT_TRUE(ShowsAt(9, 5, Total("IN HAND FOR HIM.....", "10.00")));
  EXPECT_NE(Row(23).find(" PAYMENT OF 24.00 RECORDED "), std::string::npos);
  EXPECT_TRUE(ShowsAt(15, 5, "10-08-26     5  RECEIVED     24.00  Cheque 112"));
}

TEST_F(PlayerLedgerScreenTest, AMinusSignRecordsAPrizePaidOutWithoutMovingThePrepaidWeek) {
  Run(Typed("-12.50") + F10 + ESC);
  const LedgerRead ledger = Ledger();
  ASSERT_EQ(ledger.lines.size(), 3u);
  EXPECT_EQ(ledger.lines[2].kind, LedgerKind::PAID_OUT);
  // The sign only chooses the kind of line: the cents are stored as a positive number.
  EXPECT_EQ(ledger.lines[2].cents, 1250);
  EXPECT_EQ(Player(3).weekPrepaidThru, 2);
  EXPECT_TRUE(ShowsAt(10, 5, Total("Prize still due.....", "0.00")));
}

TEST_F(PlayerLedgerScreenTest, AnAmountThatIsNotMoneyIsRefusedAndNothingIsWritten) {
  // A copy of the whole text, so even a changed byte in an older line would show.
  const std::string before = files.files.at(LEDGER);
  for (const char* typed : {"12.345", "ten", "0"}) {
    SCOPED_TRACE(typed);
    Run(Typed(typed) + F10 + ESC);
    EXPECT_EQ(files.files.at(LEDGER), before);
    EXPECT_GT(terminal.bellCount(), 0);
  }
}

TEST_F(PlayerLedgerScreenTest, InDemonstrationModeNothingIsWritten) {
  data.handOff.demoMode = true;
  data.handOff.demoNumber = 1;
  Run(Typed("5") + F10 + ENTER + ESC);
  // count() looks without adding an entry, which operator[] would do.
  EXPECT_EQ(files.files.count("/pool/DEMO1L.DAT"), 0u);
}

TEST_F(PlayerLedgerScreenTest, ADamagedLineIsNamedAndTheRestShown) {
  // The line names player 3 and 99999 cents, so Received would rise above 10.00 if it were taken
  // in.
  files.files[LEDGER] += "RECEIVED 20261001 4 3 99999 0BAD0BAD\r\n";
  Keys(NO_KEYS);
  EXPECT_THROW(PlayerLedgerScreen(context, 3), KeyScriptExhausted);
  EXPECT_NE(Row(25).find("LEDGER WKLG01.DAT LINE 4 IS DAMAGED: LEFT OUT"), std::string::npos);
  EXPECT_TRUE(ShowsAt(7, 5, Total("Received............", "10.00")));
}

// F5 on the record opens the ledger; Esc there comes back to the record as it was.
TEST_F(PlayerLedgerScreenTest, TheRecordScreenOpensTheLedgerWithF5) {
  Keys(Typed("3") + ENTER + F5 + Typed("14") + F10 + ESC + F10 + ESC);
  MaintainPlayerRecords(context);
  EXPECT_EQ(Ledger().lines.size(), 3u);
  // With 14.00 more the receipts equal the fees of 24.00, so he is paid through week 4 and no
  // further. The F10 pressed on the record afterwards must not put back the week 2 it was opened
  // with.
  EXPECT_EQ(Player(3).weekPrepaidThru, 4);
}

}  // namespace
}  // namespace talvora

namespace talvora {
namespace {

using namespace test_support;

// Whoever takes the number next starts with nothing paid and nothing owed.
TEST_F(PlayerLedgerScreenTest, DeletingThePlayerClosesHisLines) {
  Keys(Typed("3") + ENTER + ESC + Typed("Y") + ESC);
  MaintainPlayerRecords(context);
  const LedgerRead ledger = Ledger();
  ASSERT_EQ(ledger.lines.size(), 3u);
  // The earlier lines stay in the file. The closing line carries no amount and is what parts them
  // from the number's next owner.
  EXPECT_EQ(ledger.lines[2], (LedgerLine{LedgerKind::CLOSED, {2026, 10, 8}, 5, 3, 0, ""}));
  AddPlayer(3, "New", "Comer");
  Keys(NO_KEYS);
  EXPECT_THROW(PlayerLedgerScreen(context, 3), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(7, 5, Total("Received............", "0.00")));
  EXPECT_TRUE(ShowsAt(14, 5, "NO PAYMENTS RECORDED"));
}

TEST_F(PlayerLedgerScreenTest, APoolWithoutALedgerGetsNoneFromADeletion) {
  // Deleting a player adds a closing line only where a ledger exists; it must not create the file.
  files.files.erase(LEDGER);
  Keys(Typed("3") + ENTER + ESC + Typed("Y") + ESC);
  MaintainPlayerRecords(context);
  EXPECT_EQ(files.files.count(LEDGER), 0u);
}

}  // namespace
}  // namespace talvora

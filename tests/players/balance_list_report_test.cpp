// The balance list: the players who owe most first, exact bytes of its page and the pool's
// account, settled gross and net.
#include "players/balance_list_report.h"

#include <gtest/gtest.h>

#include "ledger/ledger.h"
#include "player_report_fixture.h"

namespace talvora {
namespace {

using test_support::Columns;
using test_support::Lines;
using test_support::Padded;

// Each test reads the report back under this name, and Print() returns its whole content, so
// control characters are compared too.
constexpr char LIST_FILE[] = "PLYRBAL.RPT";

// Right-justifies an amount in nine columns: "60.00" has five characters and gets four blanks
// before it. The text may be at most nine characters long, because the subtraction is unsigned and
// a longer one would wrap to a huge width.
std::string Amount(const char* text) {
  return Padded("", 9 - std::string_view(text).size()) + text;
}

// The five amounts start nine columns apart, from 35 to 71, so each one fills its column right up
// to the next. The totals line has the same layout with an empty number.
std::string PlayerLine(const char* number, const char* name, const char* fees, const char* received,
                       const char* prizes, const char* paidOut, const char* owes) {
  return Lines({Columns({{2, number},
                         {7, Padded(name, 27)},
                         {35, Amount(fees)},
                         {44, Amount(received)},
                         {53, Amount(prizes)},
                         {62, Amount(paidOut)},
                         {71, Amount(owes)}})});
}

// The column titles go through Amount() like the figures, so that both end in the same column.
std::string Heading() {
  return Lines({"", Columns({{34, "OFFICE POOL"}}), "",
                Columns({{1, "POOL 3 "}, {26, "P L A Y E R   B A L A N C E S"}, {71, "WEEK 7 "}}),
                Columns({{71, "03-09-27"}}), Columns({{71, "PAGE 1 "}}),
                Columns({{3, "#"},
                         {7, "NAME"},
                         {35, Amount("FEES DUE")},
                         {44, Amount("RECEIVED")},
                         {53, Amount("PRIZES")},
                         {62, Amount("PAID OUT")},
                         {71, Amount("OWES")}}),
                ""});
}

// The account's figures stand in the column of the fees, starting at 35. Each label is filled with
// dots to 27 characters and so ends at column 33.
std::string AccountLine(const char* label, const char* amount) {
  return Lines({Columns({{7, label}, {35, Amount(amount)}})});
}

// Baker has played six weeks at $5.00 and paid $10.00; Adams the same weeks, paid them all and
// won $15.00; Zimmer has not played yet and paid $5.00 ahead.
class BalanceListTest : public test_support::PlayerReportFixture {
 protected:
  // Amounts are in cents: six weeks at 500 make the 3000 that Baker and Adams are each charged.
  BalanceListTest() {
    data.pool.PoolParameters[parameter::regularEntryFee] = 500;
    data.pool.PoolParameters[parameter::weeksInSchedule] = 18;
    AddPlayer(2, {.lastName = "Baker", .firstName = "Ann"}).ytdWeeksPlayed = 6;
    PlayerRecord& adams = AddPlayer(5, {.lastName = "Adams", .firstName = "Tom"});
    adams.ytdWeeksPlayed = 6;
    adams.ytdRegular1stAmount = 1500;
    AddPlayer(7, {.lastName = "Zimmer", .firstName = "Kay"});
    std::string ledger;
    // Each call returns the ledger with one more line, so its result has to be passed on to the
    // next call.
    ledger = LedgerWithLineAdded(ledger, {LedgerKind::RECEIVED, {2027, 1, 2}, 1, 2, 1000, ""});
    ledger = LedgerWithLineAdded(ledger, {LedgerKind::RECEIVED, {2027, 1, 2}, 1, 5, 3000, ""});
    ledger = LedgerWithLineAdded(ledger, {LedgerKind::RECEIVED, {2027, 1, 9}, 2, 7, 500, ""});
    files.files["WKLG03.DAT"] = ledger;
  }

  std::string Print() {
    PrintBalanceList(context);
    EXPECT_FALSE(terminal.HasKeysLeft());
    return ReportFile(LIST_FILE);
  }

  // Only the rule about prizes differs between callers. The figures follow from the fixture: fees
  // 30.00 + 30.00 = 60.00, received 10.00 + 30.00 + 5.00 = 45.00, and 60.00 less 15.00 in prizes
  // leaves 45.00.
  std::string Account(const char* prizeRule) {
    return Lines({""}) + Lines({Columns({{7, "POOL ACCOUNT"}})}) +
           AccountLine("Fees charged...............", "60.00") +
           AccountLine("Pot of gold brought in.....", "0.00") +
           AccountLine("Prizes won.................", "15.00") +
           AccountLine("Expenses and earlier pot...", "45.00") +
           AccountLine("Pot of gold held...........", "0.00") +
           AccountLine("Money received.............", "45.00") +
           AccountLine("Prizes paid out............", "0.00") +
           AccountLine("Cash in hand...............", "45.00") + Lines({""}) +
           Lines({Columns({{7, prizeRule}})}) +
           Lines({Columns({{7, "Fees from the weeks played at the fees as they stand now."}})}) +
           Lines({""}) + Lines({Columns({{7, "PLAYER COUNT 3 "}})});
  }
};

TEST_F(BalanceListTest, ThePlayersWhoOweMostComeFirstAndThePoolsAccountCloses) {
  // With prizes paid apart, Adams owes 30.00 - 30.00 = 0.00 whatever he won. Zimmer's advance
  // makes -5.00, which sorts last and lowers the total to 20.00 + 0.00 - 5.00 = 15.00.
  EXPECT_EQ(Print(), " " + Heading() +
                         PlayerLine(" 2", "Baker Ann ", "30.00", "10.00", "0.00", "0.00", "20.00") +
                         PlayerLine(" 5", "Adams Tom ", "30.00", "30.00", "15.00", "0.00", "0.00") +
                         PlayerLine(" 7", "Zimmer Kay ", "0.00", "5.00", "0.00", "0.00", "-5.00") +
                         PlayerLine("", "TOTALS", "60.00", "45.00", "15.00", "0.00", "15.00") +
                         Account("Prizes are paid apart: OWES is the fees not yet paid.") + "\f");
  ExpectMenuLeftAsItWas();
}

TEST_F(BalanceListTest, SettledNetAPrizeCountsAgainstWhatThePlayerOwes) {
  // The added line changes how every prize is settled; Adams then stands at 30.00 - 30.00 - 15.00
  // = -15.00.
  files.files["WKLG03.DAT"] = LedgerWithLineAdded(
      files.files["WKLG03.DAT"], {LedgerKind::SETTLE_NET, {2027, 1, 9}, 2, 0, 1, ""});
  const std::string report = Print();
  EXPECT_NE(
      report.find(PlayerLine(" 5", "Adams Tom ", "30.00", "30.00", "15.00", "0.00", "-15.00")),
      std::string::npos);
  // Adams now comes last: the pool holds more for him than for Zimmer.
  EXPECT_LT(report.find("Zimmer"), report.find("Adams"));
  EXPECT_NE(report.find("Prizes count against what a player owes."), std::string::npos);
}

TEST_F(BalanceListTest, WithoutALedgerEveryPlayerOwesHisFees) {
  files.files.erase("WKLG03.DAT");
  const std::string report = Print();
  // With no ledger nothing counts as received, so Baker owes all of his 30.00.
  EXPECT_NE(report.find(PlayerLine(" 2", "Baker Ann ", "30.00", "0.00", "0.00", "0.00", "30.00")),
            std::string::npos);
  // Printing only reads: it must not create the missing ledger.
  EXPECT_EQ(files.files.count("WKLG03.DAT"), 0u);
}

}  // namespace
}  // namespace talvora

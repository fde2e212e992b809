// The ledger file: its lines as written byte for byte, read back, added to, and damaged.
#include "ledger/ledger.h"

#include <gtest/gtest.h>

#include <string>

namespace talvora {
namespace {

// Checks the ledger as text in memory, without touching the disk. LedgerWithLineAdded takes the
// bytes so far and returns them with one more line, and ReadLedger splits such bytes into the
// lines it accepts and a list of the damaged ones. Payment fixes the date and week, so that tests
// vary the player, amount and note; damaged input is mostly made by altering or cutting a good
// line.
LedgerLine Payment(int player, std::int64_t cents, std::string note = "") {
  return {LedgerKind::RECEIVED, {2026, 9, 4}, 1, player, cents, std::move(note)};
}

TEST(LedgerFile, ANewLedgerStartsWithItsHeadingAndEachLineCarriesItsCheck) {
  const std::string file = LedgerWithLineAdded(std::nullopt, Payment(12, 2500, "Cash"));
  // The eight characters of the check start at 28, after "RECEIVED 20260904 1 12 2500 ". They are
  // taken from LedgerLineText, so this fixes where the check stands, not its value.
  EXPECT_EQ(file, "TALVORA LEDGER\r\nRECEIVED 20260904 1 12 2500 " +
                      LedgerLineText(Payment(12, 2500, "Cash")).substr(28, 8) + " Cash\r\n");
  const LedgerRead read = ReadLedger(file);
  ASSERT_EQ(read.lines.size(), 1u);
  EXPECT_TRUE(read.damage.empty());
  EXPECT_EQ(read.lines[0], Payment(12, 2500, "Cash"));
}

TEST(LedgerFile, EveryKindOfLineReadsBackAsWritten) {
  // Edge values: player 99, a negative amount, a leap day, player 0 and an empty note.
  const LedgerLine lines[] = {
      Payment(1, 500),
      Payment(99, -250, "Handed back: wrong change"),
      {LedgerKind::PAID_OUT, {2027, 1, 3}, 18, 7, 12345, "Prize week 17"},
      {LedgerKind::SETTLE_NET, {2024, 2, 29}, 1, 0, 1, ""},
  };
  std::string file;
  for (const LedgerLine& line : lines) file = LedgerWithLineAdded(file, line);
  const LedgerRead read = ReadLedger(file);
  ASSERT_EQ(read.lines.size(), std::size(lines));
  EXPECT_TRUE(read.damage.empty());
  for (std::size_t index = 0; index < std::size(lines); ++index)
    EXPECT_EQ(read.lines[index], lines[index]);
  // A SETTLE_NET line carries its setting in the cents field: 1 settles net, 0 does not.
  EXPECT_TRUE(SettlesNet(read));
}

TEST(LedgerFile, AddingKeepsTheBytesAsTheyStoodAndEndsAnUnendedLastLine) {
  const std::string damaged = "TALVORA LEDGER\r\nRECEIVED 2026 garbled";
  const std::string added = LedgerWithLineAdded(damaged, Payment(3, 100));
  // Without the line end put in first, the payment would run into the garbled line and be lost
  // with it.
  EXPECT_EQ(added, damaged + "\r\n" + LedgerLineText(Payment(3, 100)) + "\r\n");
  const LedgerRead read = ReadLedger(added);
  ASSERT_EQ(read.lines.size(), 1u);
  ASSERT_EQ(read.damage.size(), 1u);
  EXPECT_EQ(read.damage[0].lineNumber, 2);
}

// A last line cut after its carriage return keeps reading as it did.
TEST(LedgerFile, AddingAfterALoneCarriageReturnKeepsTheLastLine) {
  const std::string file = "TALVORA LEDGER\r\n" + LedgerLineText(Payment(2, 300)) + "\r";
  const LedgerRead read = ReadLedger(LedgerWithLineAdded(file, Payment(3, 100)));
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_TRUE(read.damage.empty());
  EXPECT_EQ(read.lines[0], Payment(2, 300));
}

TEST(LedgerFile, ANoteLosesControlCharactersAndIsCutToItsWidth) {
  const std::string text =
      LedgerLineText(Payment(4, 100, "tab\there\x1b[2J and a note far too long to keep"));
  const LedgerRead read = ReadLedger("TALVORA LEDGER\r\n" + text + "\r\n");
  ASSERT_EQ(read.lines.size(), 1u);
  // Only the escape byte itself goes; the "[2J" after it is ordinary text and stays. Control
  // characters are dropped before the cut, so they use up none of the note's width.
  EXPECT_EQ(read.lines[0].note, "tabhere[2J and a note far too");
}

// Each damaged line is named and left out; the lines around it still load.
TEST(LedgerFile, ADamagedLineIsNamedAndTheRestLoads) {
  const std::string good1 = LedgerLineText(Payment(1, 500));
  const std::string good2 = LedgerLineText(Payment(2, 700));
  std::string changedAmount = good1;
  // The spaces around 500 tie the match to the amount field. The check stays that of the old
  // amount, so it no longer fits the line.
  changedAmount.replace(changedAmount.find(" 500 "), 5, " 900 ");
  struct Case {
    const char* name;
    std::string line;
  };
  const Case cases[] = {
      {"amount changed", changedAmount},
      {"unknown kind", "BORROWED" + good1.substr(8)},
      {"no such day", "RECEIVED 20260230 1 1 500 00000000"},
      {"player out of range", "RECEIVED 20260904 1 100 500 00000000"},
      {"cut short", good1.substr(0, 20)},
      {"empty", ""},
      {"control character", good1 + "\x07"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    const LedgerRead read =
        ReadLedger("TALVORA LEDGER\r\n" + good1 + "\r\n" + damaged.line + "\r\n" + good2 + "\r\n");
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].cents, 500);
    EXPECT_EQ(read.lines[1].cents, 700);
    ASSERT_EQ(read.damage.size(), 1u);
    EXPECT_EQ(read.damage[0].lineNumber, 3);
    EXPECT_EQ(LedgerDamageNotice(read, "WKLG01.DAT"),
              "LEDGER WKLG01.DAT LINE 3 IS DAMAGED: LEFT OUT");
  }
}

TEST(LedgerFile, AFileThatIsNotALedgerLoadsNothingAndSaysHowMuchIsDamaged) {
  // The length is given because the text starts with a zero byte, where a plain literal would end.
  // 27 bytes leave off the final newline, so there are four lines, the last one unended: two are
  // named and 2 more counted.
  const LedgerRead read = ReadLedger(std::string("\x00\xff junk\nmore\nand more\nstill\n", 27));
  EXPECT_TRUE(read.lines.empty());
  EXPECT_EQ(LedgerDamageNotice(read, "WKLG02.DAT"),
            "LEDGER WKLG02.DAT LINES 1, 2 AND 2 MORE ARE DAMAGED: LEFT OUT");
  // A missing ledger reads as an empty one, and without a setting prizes are not settled net.
  EXPECT_TRUE(ReadLedger(std::nullopt).lines.empty());
  EXPECT_FALSE(SettlesNet(ReadLedger(std::nullopt)));
}

TEST(LedgerFile, TheLastSettingHolds) {
  std::string file;
  file = LedgerWithLineAdded(file, {LedgerKind::SETTLE_NET, {2026, 9, 1}, 1, 0, 1, ""});
  file = LedgerWithLineAdded(file, {LedgerKind::SETTLE_NET, {2026, 9, 2}, 1, 0, 0, ""});
  EXPECT_FALSE(SettlesNet(ReadLedger(file)));
}

TEST(LedgerFile, NamesOfThePoolsLedgerAndOfFinishedSeasons) {
  // The pool number is padded to two digits. A season's file adds the year, and a further number
  // when one is passed.
  EXPECT_EQ(LedgerFileName(3), "WKLG03.DAT");
  EXPECT_EQ(SeasonLedgerFileName(3, 2026), "WKLG03-2026.DAT");
  EXPECT_EQ(SeasonLedgerFileName(3, 2026, 2), "WKLG03-2026-2.DAT");
}

}  // namespace
}  // namespace talvora

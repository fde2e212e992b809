// The spreadsheet files: RFC 4180 fields, UTF-8 texts, decimal dollars, and what each row holds.
#include <gtest/gtest.h>

#include "csv/csv_table.h"
#include "export/export_text.h"
#include "export/players_csv.h"
#include "export/ranked_list_csv.h"
#include "export/standings_csv.h"
#include "export_test_support.h"

namespace talvora::test_support {
namespace {

// Each case is checked both ways: the field must be written as shown, and the written form must
// read back as that same single field.
TEST(CsvField, QuotesOnlyWhatASpreadsheetWouldTakeApart) {
  // Each pair is a field and its written form. A comma, a quote, a line break or a blank at either
  // end calls for quotes, while an apostrophe or ampersand does not. A quote inside is doubled, so
  // a lone quote becomes four.
  const std::pair<std::string, std::string> cases[] = {
      {"Kowalski", "Kowalski"},
      {"", ""},
      {"Smith, Jr.", "\"Smith, Jr.\""},
      {"Bob \"Ace\" Smith", "\"Bob \"\"Ace\"\" Smith\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"O'Brien & Co", "O'Brien & Co"},
  };
  for (const auto& [field, written] : cases) {
    EXPECT_EQ(CsvField(field), written) << field;
    // The added line end closes the record. The case with a line break inside quotes must still
    // give one row, and the size check keeps parsed[0] from reading an empty table.
    const auto parsed = ParsedCsv(written + "\r\n");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0], std::vector<std::string>{field});
  }
}

TEST(Dollars, WritesCentsAsDecimalDollars) {
  // The apostrophes are digit separators set where the decimal point will go: 86'80 is 8680 cents.
  // For -7 the whole dollars are 0, so the minus sign can't come from them. The last two are the
  // limits of a signed 32-bit number.
  const std::pair<std::int64_t, std::string> cases[] = {{0, "0.00"},
                                                        {5, "0.05"},
                                                        {86'80, "86.80"},
                                                        {-3'05, "-3.05"},
                                                        {-7, "-0.07"},
                                                        {2'147'483'647, "21474836.47"},
                                                        {-2'147'483'648LL, "-21474836.48"}};
  for (const auto& [cents, text] : cases) EXPECT_EQ(Dollars(cents), text) << cents;
}

// The stored text may be padded on the left. Empty and all-blank texts both count as zero dollars.
TEST(StoredAmount, IsTheStoredTextOrNothingReceived) {
  EXPECT_EQ(StoredAmount("   86.80"), "86.80");
  EXPECT_EQ(StoredAmount(""), "0.00");
  EXPECT_EQ(StoredAmount("      "), "0.00");
}

// Every file of both demonstration pools reads back as a table whose rows all have the header's
// width: nothing in a name or a text breaks a row apart.
TEST(CsvFiles, EveryRowHasTheHeadersFields) {
  for (int demonstration : {1, 2}) {
    const ExportedWeek week = DemonstrationWeek(demonstration);
    std::vector<std::pair<std::string, std::string>> files = {{"standings", StandingsCsv(week)},
                                                              {"players", PlayersCsv(week)}};
    // All three lists are written for both pools, even an option the pool did not run, so each
    // must still give at least a header row.
    for (const WeekList list :
         {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
      files.emplace_back(RankedListCsvName(week, list), RankedListCsv(week, list));
    }
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(std::to_string(demonstration) + " " + name);
      const auto table = ParsedCsv(text);
      ASSERT_GE(table.size(), 1u);
      for (const auto& row : table) EXPECT_EQ(row.size(), table[0].size());
    }
  }
}

// A player's texts with commas, quotes and the suite's own characters survive the trip into a
// spreadsheet unchanged, in UTF-8.
TEST(CsvFiles, NamesWithCommasQuotesAndAccentsReadBackAsTyped) {
  ExportedWeek week = DemonstrationWeek(1);
  // Player 9 heads the regular game list of this pool, which the check on regular[1] below relies
  // on. The reference puts the edits into the week before any file is made from it.
  PlayerRecord& player = week.pool.Players[9];
  player.firstName = "Bob \"Ace\"";
  // The trailing blanks here and in the next two fields are padding, which the values read back
  // must no longer have.
  player.lastName = "Smith, Jr.     ";
  // Byte 0x82 is é in the suite's one-byte character set, and the file must hold it as UTF-8.
  player.deptCode = "R&D\x82 ";
  player.workPhone = "555-0100, x12  ";

  const auto players = ParsedCsv(PlayersCsv(week));
  std::vector<std::string> row;
  // The row is found by the number in its first column, not by position, so the order of the file
  // does not matter here.
  for (const auto& candidate : players) {
    if (candidate[0] == "9") row = candidate;
  }
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row[ColumnNamed(players, "First Name")], "Bob \"Ace\"");
  EXPECT_EQ(row[ColumnNamed(players, "Last Name")], "Smith, Jr.");
  EXPECT_EQ(row[ColumnNamed(players, "Department")], "R&D\u00e9");
  EXPECT_EQ(row[ColumnNamed(players, "Work Phone")], "555-0100, x12");
  // The raw text is searched because parsing would hide how the quotes were written. The two
  // commas in a row enclose an empty field between first and last name.
  EXPECT_NE(PlayersCsv(week).find("\"Bob \"\"Ace\"\"\",,\"Smith, Jr.\""), std::string::npos);

  const auto regular = ParsedCsv(RankedListCsv(week, WeekList::REGULAR_GAME));
  ASSERT_GE(regular.size(), 2u);
  EXPECT_EQ(regular[1][ColumnNamed(regular, "Player")], "9");
  EXPECT_EQ(regular[1][ColumnNamed(regular, "Name")], "Bob \"Ace\" Smith, Jr.");
}

TEST(CsvFiles, RankedListsShowTheFiguresTheirReportsShow) {
  const ExportedWeek demo1 = DemonstrationWeek(1);
  const ExportedWeek demo2 = DemonstrationWeek(2);
  const auto header = [](const ExportedWeek& week, WeekList list) {
    return ParsedCsv(RankedListCsv(week, list)).at(0);
  };
  using Row = std::vector<std::string>;
  // The figure a list is ranked by comes straight after the name: points, games right or
  // difference.
  EXPECT_EQ(header(demo1, WeekList::REGULAR_GAME),
            (Row{"Place", "Player", "Name", "Points", "Right", "Difference", "Received"}));
  EXPECT_EQ(header(demo1, WeekList::RIGHT_OPTION),
            (Row{"Place", "Player", "Name", "Right", "Points", "Difference", "Received"}));
  EXPECT_EQ(header(demo1, WeekList::MONDAY_TIE_OPTION),
            (Row{"Place", "Player", "Name", "Difference", "Points", "Right", "Received"}));
  // Without point values neither the regular game nor the tie breaker option shows points.
  EXPECT_EQ(header(demo2, WeekList::REGULAR_GAME),
            (Row{"Place", "Player", "Name", "Right", "Difference", "Received"}));
  EXPECT_EQ(header(demo2, WeekList::MONDAY_TIE_OPTION),
            (Row{"Place", "Player", "Name", "Difference", "Right", "Received"}));
  // The same list is named differently for the two pools: monday for the first, tiebreaker for the
  // second.
  EXPECT_EQ(RankedListCsvName(demo1, WeekList::MONDAY_TIE_OPTION), "week-8-monday.csv");
  EXPECT_EQ(RankedListCsvName(demo2, WeekList::MONDAY_TIE_OPTION), "week-11-tiebreaker.csv");
  EXPECT_EQ(RankedListCsvName(demo2, WeekList::REGULAR_GAME), "week-11-regular.csv");

  const auto first = ParsedCsv(RankedListCsv(demo1, WeekList::REGULAR_GAME)).at(1);
  EXPECT_EQ(first, (Row{"1", "9", "Barbara Okafor", "99", "11", "3", "86.80"}));
}

// A player deleted since the week was processed keeps his line and place, named as the reports
// name him.
TEST(CsvFiles, ADeletedPlayerKeepsHisPlace) {
  ExportedWeek week = DemonstrationWeek(1);
  // A blank status marks the slot as not in use. The ranking stays as it was, so only the name
  // differs from the row checked in the test above.
  week.pool.Players[9].status = " ";
  const auto regular = ParsedCsv(RankedListCsv(week, WeekList::REGULAR_GAME));
  EXPECT_EQ(regular.at(1),
            (std::vector<std::string>{"1", "9", "PLAYER # 9 DELETED", "99", "11", "3", "86.80"}));
}

TEST(CsvFiles, PlayersAreThePoolsActivePlayersByNumber) {
  ExportedWeek week = DemonstrationWeek(2);
  // Freeing slot 3 makes sure there is a gap, so numbers that were merely counted up would not
  // match.
  week.pool.Players[3].status = " ";
  const auto players = ParsedCsv(PlayersCsv(week));
  std::vector<std::string> numbers;
  // Row 0 is the header, so the players start at row 1.
  for (std::size_t row = 1; row < players.size(); ++row) numbers.push_back(players[row][0]);
  std::vector<std::string> expected;
  for (int number = 1; number <= week.pool.PoolParameters[parameter::playerSlots]; ++number) {
    if (week.pool.Players[static_cast<std::size_t>(number)].InUse()) {
      expected.push_back(std::to_string(number));
    }
  }
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "3"), 0);
  // Two empty lists would also be equal, so the comparison needs a least number of players to mean
  // anything.
  EXPECT_GE(numbers.size(), 20u);
}

}  // namespace
}  // namespace talvora::test_support

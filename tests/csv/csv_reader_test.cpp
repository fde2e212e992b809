// The comma-separated table reader: records, quoted fields, line numbers, faults and columns.
#include "csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvora {
namespace {

using Fields = std::vector<std::string>;

// Checks how CsvReader splits text into records, numbers their lines and reports faults, and how
// columns are found by name. ReadAll calls Next until it returns false and only then asks for the
// problem, because false marks both the ordinary end and a fault. The tables pair input bytes with
// the expected fields and lines, or with the line and reason of the fault.
struct ReadTable {
  std::vector<CsvRecord> records;
  std::optional<CsvProblem> problem;
};

ReadTable ReadAll(std::string_view bytes) {
  ReadTable table;
  CsvReader reader(bytes);
  // One record is reused for each read, and the table stores a copy of it.
  CsvRecord record;
  while (reader.Next(record)) table.records.push_back(record);
  table.problem = reader.Problem();
  return table;
}

struct RecordsCase {
  const char* name;
  std::string bytes;
  std::vector<Fields> fields;
  // The line on which each record starts, counted from 1, with one entry for each entry in fields.
  std::vector<int> lines;
};

TEST(CsvReaderTest, SplitsRecordsAndFieldsAsSpreadsheetsWriteThem) {
  const std::vector<RecordsCase> cases = {
      {"plain, LF", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
      {"CR LF and a last line without its end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"CR alone", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
      {"empty fields, at both ends too", ",x,,\n", {{"", "x", "", ""}}, {1}},
      {"quoted empty field", "a,\"\",b\n", {{"a", "", "b"}}, {1}},
      {"quoted comma and doubled quote",
       "\"Smith, J\",\"say \"\"hi\"\"\"\n",
       {{"Smith, J", "say \"hi\""}},
       {1}},
      {"a quoted line end counts as a line",
       "\"two\nlines\",x\nnext\n",
       {{"two\nlines", "x"}, {"next"}},
       {1, 3}},
      {"blank lines are no records but count", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
      {"blanks are kept", " a , b \n", {{" a ", " b "}}, {1}},
      {"a byte order mark is skipped", "\xEF\xBB\xBFname\nx\n", {{"name"}, {"x"}}, {1, 2}},
      {"a quote inside a plain field is a character", "6\" tall,x\n", {{"6\" tall", "x"}}, {1}},
      {"nothing at all", "", {}, {}},
  };
  for (const RecordsCase& each : cases) {
    const ReadTable table = ReadAll(each.bytes);
    EXPECT_FALSE(table.problem) << each.name;
    // Stops the test on a different count, since the loop below uses the same index in the
    // expected lists.
    ASSERT_EQ(table.records.size(), each.fields.size()) << each.name;
    for (std::size_t index = 0; index < table.records.size(); ++index) {
      EXPECT_EQ(table.records[index].fields, each.fields[index])
          << each.name << " record " << index;
      EXPECT_EQ(table.records[index].line, each.lines[index]) << each.name << " record " << index;
    }
  }
}

TEST(CsvReaderTest, NamesTheLineOfAFaultAndStopsThere) {
  struct FaultCase {
    std::string bytes;
    std::size_t recordsBefore;
    int line;
    std::string reason;
  };
  const std::vector<FaultCase> cases = {
      {"a,b\n1,\"open\n2,3\n", 1, 2, "a quoted field is not closed"},
      {"a\n\"x\"y,z\n", 1, 2, "a quoted field is followed by more than a comma"},
      {"\"a\nb\"c\n", 0, 2, "a quoted field is followed by more than a comma"},
  };
  for (const FaultCase& each : cases) {
    const ReadTable table = ReadAll(each.bytes);
    EXPECT_EQ(table.records.size(), each.recordsBefore) << each.bytes;
    ASSERT_TRUE(table.problem) << each.bytes;
    EXPECT_EQ(table.problem->line, each.line) << each.bytes;
    EXPECT_EQ(table.problem->reason, each.reason) << each.bytes;
  }
}

TEST(CsvReaderTest, AReusedRecordLosesTheFieldsOfTheLongerRecordBefore) {
  CsvReader reader("a,b,c,d\nx\n");
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  ASSERT_TRUE(reader.Next(record));
  // The second read must replace the four earlier fields, not overwrite the first and keep the
  // rest.
  EXPECT_EQ(record.fields, Fields{"x"});
  EXPECT_FALSE(reader.Next(record));
  EXPECT_FALSE(reader.Problem());
}

TEST(CsvColumnsTest, FindsColumnsByNameWhereverTheyStand) {
  // Names match without regard to case or surrounding blanks, so "season" finds " Season " at
  // index 1.
  const CsvColumns columns(Fields{"game_id", " Season ", "week"});
  EXPECT_EQ(columns.IndexOf("season"), 1u);
  EXPECT_EQ(columns.IndexOf("WEEK"), 2u);
  EXPECT_EQ(columns.IndexOf("gameday"), std::nullopt);
  const CsvRecord shortRecord{2, {"2024_01_BAL_KC", "2024"}};
  EXPECT_EQ(FieldAt(shortRecord, 1), "2024");
  // The record has two fields, so index 2 lies past its end and reads as empty text.
  EXPECT_EQ(FieldAt(shortRecord, 2), "");
}

}  // namespace
}  // namespace talvora

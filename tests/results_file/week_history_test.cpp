// The season's week history: what it keeps of each week, how processing a week again and a
// restore change it, and what is left of a damaged file.
#include "results_file/week_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"

namespace talvora {
namespace {

// The results file of a small week `week`, with one player whose points tell the weeks apart.
std::string ResultsFileOfWeek(int week, int points = 5) {
  // Built by the real writer, because reading a history also checks each week's results file and
  // the week number inside it.
  auto results = std::make_unique<WeekResults>();
  results->parameterCopy[parameter::maxGamesPerWeek] = 1;
  results->parameterCopy[parameter::currentWeek] = week + 1;
  results->resultsWeek = static_cast<std::int16_t>(week);
  results->regularCountIn = 1;
  PickEntry& entry = results->PickEntries[4];
  entry.tieBreakerGuess = "30";
  entry.inRightOption = "N";
  entry.inMondayTieOption = "N";
  // The points go into the pick here and into the list line below, so ResultsFileOfWeek(2, 9)
  // differs from the usual file of week 2.
  entry.picks[1] = {static_cast<std::int16_t>(points), 1};
  results->gameResult[1] = 1;
  results->gameResult[2] = 31;
  results->RegularResultLine[1] = "  " + std::to_string(points) + " 1998 4 1";
  results->regularLineCount = 1;
  return WriteResultsFile(*results);
}

std::vector<HistoryWeek> Weeks(std::initializer_list<int> numbers) {
  std::vector<HistoryWeek> weeks;
  for (int week : numbers) weeks.push_back({week, ResultsFileOfWeek(week)});
  return weeks;
}

std::vector<int> NumbersOf(const std::vector<HistoryWeek>& weeks) {
  std::vector<int> numbers;
  for (const HistoryWeek& week : weeks) numbers.push_back(week.week);
  return numbers;
}

TEST(WeekHistory, KeepsEveryWeeksResultsFileByteForByte) {
  const std::vector<HistoryWeek> weeks = Weeks({1, 2, 3});
  // The history is the heading, then for each week its number, the byte length of its results file
  // and that file unchanged, and last a \x19 line. The length is needed because a results file has
  // \x19 lines of its own.
  const std::string bytes = WriteWeekHistory(weeks);
  EXPECT_TRUE(bytes.starts_with(std::string(HISTORY_FILE_HEADING) + "\r\n 1\r\n " +
                                std::to_string(weeks[0].resultsFile.size()) + "\r\n"));
  EXPECT_TRUE(bytes.ends_with("\r\n\x19\r\n"));
  const WeekHistoryRead read = ReadWeekHistory(bytes);
  EXPECT_FALSE(read.damage);
  EXPECT_EQ(read.weeks, weeks);
  EXPECT_EQ(ReadWeekHistory(WriteWeekHistory({})).weeks.size(), 0u);
}

TEST(WeekHistory, AWeekProcessedAgainIsKeptOnceAndTheUndoneWeeksGo) {
  std::vector<HistoryWeek> weeks = Weeks({1, 2, 3});
  // Processing week 2 again drops the old week 2 and what comes after it, then adds the new file:
  // 1, 2, 3 becomes 1, 2. The 9 points tell the new file from the old.
  weeks = WithWeekProcessed(std::move(weeks), 2, ResultsFileOfWeek(2, 9));
  EXPECT_EQ(NumbersOf(weeks), (std::vector<int>{1, 2}));
  EXPECT_EQ(weeks.back().resultsFile, ResultsFileOfWeek(2, 9));
  weeks = WithWeekProcessed(std::move(weeks), 3, ResultsFileOfWeek(3));
  EXPECT_EQ(NumbersOf(weeks), (std::vector<int>{1, 2, 3}));
  // The named week goes too: from 3 leaves 1 and 2, from 1 leaves nothing.
  EXPECT_EQ(NumbersOf(WithoutWeeksFrom(weeks, 3)), (std::vector<int>{1, 2}));
  EXPECT_EQ(NumbersOf(WithoutWeeksFrom(weeks, 1)), std::vector<int>{});
  ASSERT_NE(FindHistoryWeek(weeks, 3), nullptr);
  EXPECT_EQ(FindHistoryWeek(weeks, 4), nullptr);
}

// Each damaged history: what it says and the weeks that still read.
TEST(WeekHistory, ADamagedFileKeepsTheWeeksThatReadAndNamesTheDamage) {
  const std::string whole = WriteWeekHistory(Weeks({1, 2, 3}));
  const std::string week2 = ResultsFileOfWeek(2);
  const std::size_t week2Start = whole.find(week2);
  std::string week2Damaged = whole;
  // A list line cut short inside week 2 keeps its length: only week 2 is lost.
  week2Damaged.replace(week2Start + week2.size() - 3, 1, "\x01");
  // Week 2's block starts right after week 1's results file; its second line is the length.
  const std::string week1 = ResultsFileOfWeek(1);
  const std::size_t week2Block = whole.find(week1) + week1.size();
  std::string lengthDamaged = whole;
  // Skips the number line and the blank before the length, five bytes, and spoils the first digit.
  // Without the length the reader cannot tell where week 3 starts, so week 1 alone is kept.
  lengthDamaged.replace(week2Block + std::string(" 2\r\n ").size(), 1, "x");
  // WriteWeekHistory keeps the order and numbers it is given, which lets a history be made with 2
  // behind 3 and, below, with week 5's file under number 2.
  std::string weekOutOfOrder = WriteWeekHistory({{1, ResultsFileOfWeek(1)}, {3, ResultsFileOfWeek(3)},
                                                 {2, ResultsFileOfWeek(2)}});
  std::string weekMislabelled = WriteWeekHistory({{1, ResultsFileOfWeek(1)}, {2, ResultsFileOfWeek(5)}});

  // Cutting 40 bytes ends inside week 3, which is lost; cutting 3 takes away the closing \x19 line
  // alone, and all three weeks stay.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<int> weeksRead;
    std::string damage;
  } cases[] = {
      {"empty file", "", {}, "IS NOT A WEEK HISTORY"},
      {"another file", ResultsFileOfWeek(1), {}, "IS NOT A WEEK HISTORY"},
      {"cut inside week 3", whole.substr(0, whole.size() - 40), {1, 2}, "WEEK 3 IS TO SHORT"},
      {"without its end", whole.substr(0, whole.size() - 3), {1, 2, 3}, "IS TO SHORT"},
      {"a line after its end", whole + "more\r\n", {1, 2, 3}, "IS TO LONG"},
      {"week 2 damaged", week2Damaged, {1, 3}, "WEEK 2 IS CORRUPT"},
      {"week 2's length damaged", lengthDamaged, {1}, "IS CORRUPT AFTER WEEK 1"},
      {"weeks out of order", weekOutOfOrder, {1, 3}, "WEEK 2 IS OUT OF ORDER"},
      {"a week holding another week", weekMislabelled, {1}, "WEEK 2 HOLDS WEEK 5"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const WeekHistoryRead read = ReadWeekHistory(test.bytes);
    EXPECT_EQ(NumbersOf(read.weeks), test.weeksRead);
    ASSERT_TRUE(read.damage);
    EXPECT_EQ(read.damage->description, test.damage);
  }
}

TEST(WeekHistory, ARewriteOfADamagedHistoryKeepsItsBytesAside) {
  const std::string whole = WriteWeekHistory(Weeks({1, 2}));
  // The cut falls inside week 2, so week 1 alone can be carried over and the new history is 1 and
  // 3. What remained of week 2 survives in damagedCopy.
  const std::string damaged = whole.substr(0, whole.size() - 30);
  const HistoryRewrite rewrite = HistoryAfterProcessing(damaged, 3, ResultsFileOfWeek(3));
  ASSERT_TRUE(rewrite.damagedCopy);
  EXPECT_EQ(*rewrite.damagedCopy, damaged);
  EXPECT_EQ(NumbersOf(ReadWeekHistory(rewrite.history).weeks), (std::vector<int>{1, 3}));

  // Without a history so far, a new one starts with the processed week and there is nothing to set
  // aside.
  const HistoryRewrite first = HistoryAfterProcessing(std::nullopt, 1, ResultsFileOfWeek(1));
  EXPECT_FALSE(first.damagedCopy);
  EXPECT_EQ(first.history, WriteWeekHistory(Weeks({1})));

  // A restore to week 2 takes out week 2 as well, which leaves week 1.
  const HistoryRewrite restored = HistoryAfterRestore(whole, 2);
  EXPECT_FALSE(restored.damage);
  EXPECT_EQ(restored.history, WriteWeekHistory(Weeks({1})));
}

TEST(WeekHistory, NamesItsFilesByPoolAndSeason) {
  EXPECT_EQ(WeekHistoryFileName(3), "WKHS03.DAT");
  EXPECT_EQ(DamagedWeekHistoryFileName(3), "WKHS03.BAD");
  EXPECT_EQ(SeasonHistoryFileName(3, 2026), "WKHS03-2026.DAT");
  EXPECT_EQ(SeasonHistoryFileName(3, 2026, 2), "WKHS03-2026-2.DAT");
  for (const char* name : {"WKHS03.DAT", "WKHS03.BAD", "WKHS03-2026.DAT", "WKHS03-2026-2.DAT"}) {
    EXPECT_TRUE(IsWeekHistoryFileOf(3, name)) << name;
  }
  // Refused are another pool, a dash without a year, a year that is not a number, another prefix,
  // and a further digit after the pool number.
  for (const char* name : {"WKHS01.DAT", "WKHS03-.DAT", "WKHS03-x.DAT", "WKRS03.DAT", "WKHS031.DAT"}) {
    EXPECT_FALSE(IsWeekHistoryFileOf(3, name)) << name;
  }
}

}  // namespace
}  // namespace talvora

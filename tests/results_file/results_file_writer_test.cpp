// The results file as written: its exact lines for a small week, and values that must read back
// as they were written.
#include "results_file/results_file_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "results_file/results_file_reader.h"

namespace talvora {
namespace {

std::unique_ptr<WeekResults> OnePlayerWeek() {
  auto results = std::make_unique<WeekResults>();
  // Two games mean three values in gameResult, so slot 3 below is set as well.
  results->parameterCopy[parameter::maxGamesPerWeek] = 2;
  results->parameterCopy[parameter::currentWeek] = 4;
  results->resultsWeek = 3;
  results->regularCountIn = 1;
  results->regularTotal = 500;
  results->furtherAmounts = {500, 500, 0, 0, 0};
  PickEntry& entry = results->PickEntries[7];
  entry.tieBreakerGuess = "41";
  entry.inRightOption = "N";
  entry.inMondayTieOption = "Y";
  entry.picks[1] = {3, 2};
  entry.picks[2] = {-1, 1};
  results->gameResult[1] = 2;
  results->gameResult[2] = 0;
  results->gameResult[3] = 40;
  results->RegularResultLine[1] = "  2 1998 7 1    5.00";
  results->regularLineCount = 1;
  results->MondayTieResultLine[1] = "998  2 1 7 1";
  results->mondayTieLineCount = 1;
  return results;
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(ResultsFileWriter, WritesEachPartInTheOrderTheReaderReadsIt) {
  const std::string file = WriteResultsFile(*OnePlayerWeek());
  std::string expected;
  // One line for each parameter from 1 to LAST_POOL_PARAMETER; slot 0 is not written. A number
  // that is not negative has a blank in front, where a minus sign would stand.
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
    expected += index == parameter::currentWeek       ? " 4\r\n"
                : index == parameter::maxGamesPerWeek ? " 2\r\n"
                                                      : " 0\r\n";
  }
  // These are 24 figures, from the week, 3, to the five furtherAmounts, 500, 500, 0, 0 and 0,
  // which come last.
  expected += Lines({" 3", " 1", " 0", " 500", " 0", " 0", " 0", " 0",   " 0",   " 0", " 0", " 0",
                     " 0", " 0", " 0", " 0",   " 0", " 0", " 0", " 500", " 500", " 0", " 0", " 0"});
  // A \x18 line parts the figures from player 7, whose two picks follow as points and team: 3 and
  // 2, then -1 and 1. The \x19 line ends the entries.
  expected += Lines({"\x18", " 7", "41", "N", "Y", " 3", " 2", "-1", " 1", "\x19"});
  expected += Lines({" 2", " 0", " 40", "\x19"});
  // The lists come in the order regular, right, Monday tie and Ytd. Each ends with a \x18 line, so
  // an empty list is that line alone, and \x19 closes the file.
  expected +=
      Lines({"*  2 1998 7 1    5.00", "\x18", "\x18", "*998  2 1 7 1", "\x18", "\x18", "\x19"});
  EXPECT_EQ(file, expected);
}

TEST(ResultsFileWriter, AWeekThatNobodyPlayedReadsBackWithNoEntries) {
  auto results = std::make_unique<WeekResults>();
  results->parameterCopy[parameter::maxGamesPerWeek] = 14;
  results->resultsWeek = 2;
  // The reader refuses entries made of nothing but ENTRIES_END, so what is written for a week
  // without players must be a form that loads.
  const std::string file = WriteResultsFile(*results);
  auto readBack = std::make_unique<WeekResults>();
  // Set to show that the load clears it; the comparison with the written week would fail
  // otherwise.
  readBack->PickEntries[1].tieBreakerGuess = "left over";
  ASSERT_EQ(LoadWeekResults(file, *readBack), WeekResultsOutcome::OK);
  EXPECT_TRUE(*readBack == *results);
}

// Commas and leading blanks would be lost by the reader unless the value is quoted; a line end
// would split the file's lines and is written as a blank.
TEST(ResultsFileWriter, EntryTextsReadBackAsTheyWereWritten) {
  auto results = OnePlayerWeek();
  PickEntry& entry = results->PickEntries[7];
  for (const std::string& guess : {std::string("4,1"), std::string(" 41"), std::string("4\"1")}) {
    entry.tieBreakerGuess = guess;
    auto readBack = std::make_unique<WeekResults>();
    ASSERT_EQ(LoadWeekResults(WriteResultsFile(*results), *readBack), WeekResultsOutcome::OK)
        << guess;
    EXPECT_EQ(readBack->PickEntries[7].tieBreakerGuess, guess);
    EXPECT_TRUE(*readBack == *results) << guess;
  }
}

// A pool file brings its texts in whole, control characters and all; the results file written from
// them must still be one the reports can read. Each control character is written as a blank.
TEST(ResultsFileWriter, ControlCharactersInTextsAreWrittenAsBlanks) {
  struct Case {
    std::string written;
    std::string readBack;
  };
  // Each control character becomes one blank, so CR LF gives two and the length is kept. \x18 and
  // \x19 are the file's own marks and could be taken for the end of a block or section if written
  // raw. \x7F is not replaced.
  const Case guesses[] = {
      {"4\r\n1", "4  1"},
      {"4\x01", "4 "},
      {"\x1B"
       "E41",
       " E41"},
      {"\x19", " "},
      {"\x18", " "},
      {"4\t1", "4 1"},
      {"\x7F"
       "41",
       "\x7F"
       "41"},
  };
  for (const Case& test : guesses) {
    auto results = OnePlayerWeek();
    // The same text goes into two entry texts and a list line, because a raw line end in any of
    // them would add a line and move what follows.
    results->PickEntries[7].tieBreakerGuess = test.written;
    results->PickEntries[7].inRightOption = "Y" + test.written;
    results->RegularResultLine[1] = "  2 1998 7 1 ANN" + test.written;
    auto readBack = std::make_unique<WeekResults>();
    ASSERT_EQ(LoadWeekResults(WriteResultsFile(*results), *readBack), WeekResultsOutcome::OK)
        << test.readBack;
    EXPECT_EQ(readBack->PickEntries[7].tieBreakerGuess, test.readBack);
    EXPECT_EQ(readBack->PickEntries[7].inRightOption, "Y" + test.readBack);
    EXPECT_EQ(readBack->RegularResultLine[1], "  2 1998 7 1 ANN" + test.readBack);
    // A raw line end in the text would have made two lines of this one.
    EXPECT_EQ(readBack->regularLineCount, 1);
  }
}

TEST(ResultsFileWriter, AListLineKeepsItsLeadingBlanksAndItsCommas) {
  auto results = OnePlayerWeek();
  results->YtdStandingLine[1] = "  12, 5";
  results->ytdLineCount = 1;
  auto readBack = std::make_unique<WeekResults>();
  ASSERT_EQ(LoadWeekResults(WriteResultsFile(*results), *readBack), WeekResultsOutcome::OK);
  EXPECT_EQ(readBack->YtdStandingLine[1], "  12, 5");
}

}  // namespace
}  // namespace talvora

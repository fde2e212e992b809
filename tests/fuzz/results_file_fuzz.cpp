// Fuzzes the results file's loader, the result list columns the reports read from what loads, and
// the save of what loads.
#include <memory>

#include "fuzz_support.h"
#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"

using namespace talvora;

namespace {

// Every list line is read by column, wherever its fixed columns fall.
void ReadEveryColumn(const std::array<std::string, LAST_RESULT_LINE + 1>& lines, int count) {
  for (int line = 1; line <= std::min(count, LAST_RESULT_LINE); ++line) {
    for (int first = 1; first <= 80; first += 7) {
      ResultLineField(lines[line], first, first + 6);
      ResultLineNumber(lines[line], first, first + 6);
      ResultLineFrom(lines[line], first);
    }
  }
}

// A processed week is written by TVB and read by TVC and the next week's TVB: what is written must
// load, and, once a text the file cannot hold has gone on the first write, write the same again.
void CheckResultsSaveAndLoadAgain(const WeekResults& results) {
  auto reloaded = std::make_unique<WeekResults>();
  if (LoadWeekResults(WriteResultsFile(results), *reloaded) != WeekResultsOutcome::OK) {
    fuzz::Finding("a results file written from what loaded does not load");
  }
  const std::string written = WriteResultsFile(*reloaded);
  auto again = std::make_unique<WeekResults>();
  if (LoadWeekResults(written, *again) != WeekResultsOutcome::OK ||
      WriteResultsFile(*again) != written) {
    fuzz::Finding("a results file written again loads as another week");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  auto results = std::make_unique<WeekResults>();
  if (LoadWeekResults(fuzz::BytesOf(data, size), *results) != WeekResultsOutcome::OK) return 0;
  if (results->regularLineCount < 0 || results->regularLineCount > LAST_RESULT_LINE ||
      results->rightLineCount < 0 || results->rightLineCount > LAST_RESULT_LINE ||
      results->mondayTieLineCount < 0 || results->mondayTieLineCount > LAST_RESULT_LINE ||
      results->ytdLineCount < 0 || results->ytdLineCount > LAST_RESULT_LINE) {
    fuzz::Finding("a results file loads with a list count outside its table");
  }
  ReadEveryColumn(results->RegularResultLine, results->regularLineCount);
  ReadEveryColumn(results->RightResultLine, results->rightLineCount);
  ReadEveryColumn(results->MondayTieResultLine, results->mondayTieLineCount);
  ReadEveryColumn(results->YtdStandingLine, results->ytdLineCount);
  CheckResultsSaveAndLoadAgain(*results);
  return 0;
}

// Fuzzes the results file's loader and the result list columns the reports read from what loads.
#include <memory>

#include "fuzz_support.h"
#include "results/week_results_loader.h"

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
  return 0;
}

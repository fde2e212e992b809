// Fuzzes the week history's reader and the rewrites that TVB and TVR make of what it reads.
#include "fuzz_support.h"
#include "results_file/week_history.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  const WeekHistoryRead read = ReadWeekHistory(bytes);
  for (std::size_t index = 1; index < read.weeks.size(); ++index) {
    if (read.weeks[index].week <= read.weeks[index - 1].week)
      fuzz::Finding("a history reads with its weeks out of order");
  }
  // What is kept must read back whole: the weeks that read, and nothing named damaged.
  const WeekHistoryRead again = ReadWeekHistory(WriteWeekHistory(read.weeks));
  if (again.damage || again.weeks != read.weeks)
    fuzz::Finding("a history written from what read does not read the same");
  const HistoryRewrite rewrite =
      HistoryAfterRestore(bytes, read.weeks.empty() ? 1 : read.weeks.back().week);
  if (rewrite.damagedCopy.has_value() != read.damage.has_value())
    fuzz::Finding("a damaged history is not kept aside");
  if (ReadWeekHistory(rewrite.history).damage) fuzz::Finding("a restore writes a damaged history");
  return 0;
}

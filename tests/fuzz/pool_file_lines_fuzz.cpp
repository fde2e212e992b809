// Edits the lines of the shipped files (numbers set to the edges of their limits, lines dropped,
// repeated, swapped, marks put in), which reaches far deeper into the loaders than byte changes.
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "main/schedule_file.h"
#include "results_file/results_file_reader.h"
#include "shared/text_lines.h"

using namespace talvora;

namespace {

using Lines = std::vector<std::string>;

// The list is filled by LLVMFuzzerInitialize before the first input runs and is only copied from
// afterwards, so the edits of one input never reach the next.
std::vector<Lines>& ShippedFiles() {
  static std::vector<Lines> files;
  return files;
}

Lines LinesOfFile(const std::string& name) {
  const std::string bytes = fuzz::ShippedFile(name);
  Lines lines;
  // The reader hands out views, so each line is copied into a string of its own before the bytes
  // go away with this function.
  TextLineReader reader(bytes);
  while (const std::optional<std::string_view> line = reader.NextLine()) lines.emplace_back(*line);
  return lines;
}

// Values that sit on or beside the limits the loaders check.
constexpr long EDGE_VALUES[] = {-32769, -32768, -2,  -1,    0,     1,          2,          8,
                                9,      10,     13,  14,    15,    17,         18,         19,
                                20,     21,     22,  98,    99,    100,        130,        131,
                                399,    400,    401, 32767, 32768, 2147483647, 2147483648L};

std::string NumberLine(FuzzedDataProvider& input) {
  // About half of the numbers come from the edge table, with a space in front; the others are any
  // 32-bit value, with none.
  if (input.ConsumeBool()) return " " + std::to_string(input.PickValueInArray(EDGE_VALUES));
  return std::to_string(input.ConsumeIntegral<std::int32_t>());
}

// The line's number one up or down; a line whose number no field holds stays as it is.
std::string ShiftedNumber(const std::string& line, long by) {
  const double value = WholeNumberOfLine(line);
  // Written as a negated range so that a NaN, which fails both comparisons, is turned away too.
  // The bounds keep the cast to long in range; a line read as 18 and shifted by 1 becomes " 19".
  if (!(value > -1e15 && value < 1e15)) return line;
  return " " + std::to_string(static_cast<long>(value) + by);
}

void EditLines(FuzzedDataProvider& input, Lines& lines) {
  const int edits = input.ConsumeIntegralInRange(1, 8);
  // The check for an empty list comes before each edit, since erasing or cutting can take the last
  // line and size() - 1 would then wrap round to a huge position.
  for (int edit = 0; edit < edits && !lines.empty(); ++edit) {
    const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1);
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0:
        lines[at] = NumberLine(input);
        break;
      case 1:
        lines[at] = ShiftedNumber(lines[at], input.ConsumeBool() ? 1 : -1);
        break;
      case 2:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 3:
        // The inserted line is an element of the same vector, which vector::insert allows.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
        break;
      case 4:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     input.ConsumeBool() ? "\x18" : "\x19");
        break;
      case 5:
        lines[at] = input.ConsumeRandomLengthString(40);
        break;
      case 6:
        // Both positions may be the same, which leaves the lines as they were.
        std::swap(lines[at], lines[input.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1)]);
        break;
      default:
        // Cuts the file off before the chosen line; position 0 empties it and ends the edits.
        lines.resize(at);
        break;
    }
  }
}

std::string FileOfLines(const Lines& lines, bool lastLineEnded) {
  std::string bytes;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    bytes += lines[line];
    // Lines "A" and "B" give "A\r\nB", with a further "\r\n" only when the last line is to be
    // ended.
    if (line + 1 < lines.size() || lastLineEnded) bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* name : {"DEFAULT.DAT", "DEMO1A.DAT", "DEMO1B.DAT", "DEMO2A.DAT", "DEMO2B.DAT",
                           "DISK/SEASON27.SCH", "DISK/BYEWKS27.SCH"}) {
    ShippedFiles().push_back(LinesOfFile(name));
  }
  return 0;
}

// All three loaders get the same edited bytes, whichever kind of file they came from. An input of
// zero bytes takes the low end of each choice: DEFAULT.DAT, one edit, its first line set to
// -2147483648.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Lines lines =
      ShippedFiles()[input.ConsumeIntegralInRange<std::size_t>(0, ShippedFiles().size() - 1)];
  EditLines(input, lines);
  const std::string bytes = FileOfLines(lines, input.ConsumeBool());

  auto pool = std::make_unique<PoolDataBase>();
  if (LoadPoolFile(bytes, *pool) == PoolFileOutcome::OK) fuzz::CheckPoolSavesAndLoadsAgain(*pool);
  DistributionSchedule schedule;
  if (ReadScheduleFile(bytes, schedule) == ScheduleFileOutcome::OK) {
    // A copy, because the default pool is shared by all inputs and must stay as it was loaded.
    auto newPool = std::make_unique<PoolDataBase>(fuzz::ShippedDefaultPool());
    TakeSchedule(*newPool, schedule);
    fuzz::CheckPoolSavesAndLoadsAgain(*newPool);
  }
  auto results = std::make_unique<WeekResults>();
  // The outcome is not looked at: here the load itself is the test, and a refusal is as good as a
  // success.
  LoadWeekResults(bytes, *results);
  return 0;
}

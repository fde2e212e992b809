// Reading and writing the season's week history.
#include "results_file/week_history.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "results_file/results_file_format.h"
#include "results_file/results_file_reader.h"
#include "shared/number_text.h"
#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {
namespace {

// No results file of the tables comes near this; a larger length is damage, not a week.
constexpr std::size_t LONGEST_RESULTS_FILE = 1024 * 1024;

// The stem that all three history names of a pool start with; the 0 is fixed text, so pool 1 gives
// "WKHS01". IsWeekHistoryFileOf tests against the same stem.
std::string PoolFilePrefix(int poolNumber) { return "WKHS0" + std::to_string(poolNumber); }

// Reads the history one line or one counted run of bytes at a time, never past its end.
class HistoryCursor {
 public:
  // Keeps only a view: the bytes must outlive the cursor and every line or run it hands out.
  explicit HistoryCursor(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }

  // The next line without its carriage return and line feed; nothing when no line end follows.
  std::optional<std::string_view> Line() {
    const std::size_t end = bytes_.find(RESULTS_FILE_LINE_END, position_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes_.substr(position_, end - position_);
    position_ = end + RESULTS_FILE_LINE_END.size();
    return line;
  }

  std::optional<std::string_view> Bytes(std::size_t count) {
    // Compares with what is left instead of adding count to the position, since a huge count could
    // wrap the sum round. The position never passes the end, so the subtraction cannot go below
    // zero.
    if (count > bytes_.size() - position_) return std::nullopt;
    const std::string_view run = bytes_.substr(position_, count);
    position_ += count;
    return run;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// A line holding a whole number as the suite writes one (a leading blank or minus sign).
std::optional<long> WholeNumber(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  long value = 0;
  const char* first = line.data() + start;
  const char* last = line.data() + line.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The number must reach the end of the line: " 12" gives 12, while "12 " and "12A" give nothing,
  // as does a number too large for a long.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string WeekDamage(long week, std::string_view what) {
  return "WEEK " + std::to_string(week) + " " + std::string(what);
}

// Why the results file of a week cannot be used, in the words TVC uses for a results file.
std::optional<std::string> ResultsFileFault(std::string_view bytes, long week,
                                            WeekResults& results) {
  switch (LoadWeekResults(bytes, results)) {
    case WeekResultsOutcome::OK:
      break;
    case WeekResultsOutcome::TOO_LONG:
      return "IS TO LONG";
    case WeekResultsOutcome::TOO_SHORT:
      return "IS TO SHORT";
    case WeekResultsOutcome::DAMAGED:
      return "IS CORRUPT";
  }
  // A file that reads well may still belong to another week: a file of week 4 in the block of week
  // 3 gives "HOLDS WEEK 4", which ReadWeekHistory turns into "WEEK 3 HOLDS WEEK 4".
  if (results.resultsWeek != week) return "HOLDS WEEK " + std::to_string(results.resultsWeek);
  return std::nullopt;
}

void NoteDamage(WeekHistoryRead& read, std::string description) {
  // Keeps the first damage and drops later ones, so the notice names the place nearest the start
  // of the file.
  if (!read.damage) read.damage = HistoryDamage{std::move(description)};
}

}  // namespace

std::string WeekHistoryFileName(int poolNumber) { return PoolFilePrefix(poolNumber) + ".DAT"; }

std::string DamagedWeekHistoryFileName(int poolNumber) {
  return PoolFilePrefix(poolNumber) + ".BAD";
}

std::string SeasonHistoryFileName(int poolNumber, int year, int seasonOfYear) {
  std::string name = PoolFilePrefix(poolNumber) + "-" + std::to_string(year);
  if (seasonOfYear > 1) name += "-" + std::to_string(seasonOfYear);
  return name + ".DAT";
}

bool IsWeekHistoryFileOf(int poolNumber, std::string_view fileName) {
  const std::string prefix = PoolFilePrefix(poolNumber);
  if (fileName == WeekHistoryFileName(poolNumber) ||
      fileName == DamagedWeekHistoryFileName(poolNumber)) {
    return true;
  }
  // A season kept under its year: the prefix, "-", digits and dashes, ".DAT".
  if (!fileName.starts_with(prefix + "-") || !fileName.ends_with(".DAT")) return false;
  // The 5 is the dash and ".DAT": "WKHS01-2026-2.DAT" has 17 characters, less 6 for the prefix and
  // 5 leaves the 6 of "2026-2". The test above guarantees that the length cannot go below zero.
  const std::string_view middle =
      fileName.substr(prefix.size() + 1, fileName.size() - prefix.size() - 5);
  return !middle.empty() && std::all_of(middle.begin(), middle.end(), [](char character) {
    return std::isdigit(static_cast<unsigned char>(character)) || character == '-';
  });
}

// Walks the blocks one after another. A fault inside a block whose length is known costs that week
// alone; a fault in the framing ends the reading with the weeks found so far. When results is
// given, it gets one entry for each week added to the returned weeks, in the same order.
WeekHistoryRead ReadWeekHistory(std::string_view bytes, HistoryWeekResults* results) {
  WeekHistoryRead read;
  HistoryCursor cursor(bytes);
  const std::optional<std::string_view> heading = cursor.Line();
  if (!heading || *heading != HISTORY_FILE_HEADING) {
    NoteDamage(read, "IS NOT A WEEK HISTORY");
    return read;
  }
  for (;;) {
    const std::optional<std::string_view> weekLine = cursor.Line();
    if (!weekLine) {
      NoteDamage(read, "IS TO SHORT");
      return read;
    }
    if (*weekLine == ENTRIES_END_MARK) break;
    const std::optional<long> week = WholeNumber(*weekLine);
    const std::optional<std::string_view> lengthLine = cursor.Line();
    // A missing or unreadable length counts as a negative one.
    const long length = lengthLine ? WholeNumber(*lengthLine).value_or(-1) : -1;
    // The sign is tested before the cast, because a negative length would turn into a huge
    // unsigned one.
    if (!week || *week < 1 || *week > LAST_SCHEDULE_WEEK || length < 0 ||
        static_cast<std::size_t>(length) > LONGEST_RESULTS_FILE) {
      // Without a week and a length the weeks after this point cannot be found.
      NoteDamage(read, read.weeks.empty()
                           ? std::string("IS CORRUPT")
                           : "IS CORRUPT AFTER WEEK " + std::to_string(read.weeks.back().week));
      return read;
    }
    // The bytes are taken before the order and the content are checked, so that either continue
    // below leaves the cursor at the next block.
    const std::optional<std::string_view> resultsFile =
        cursor.Bytes(static_cast<std::size_t>(length));
    if (!resultsFile) {
      NoteDamage(read, WeekDamage(*week, "IS TO SHORT"));
      return read;
    }
    // Compared with the last week kept, not the last one seen: blocks 1, 3, 2, 4 keep 1, 3 and 4,
    // and a week dropped as damaged does not hold back a later good block of the same number.
    if (!read.weeks.empty() && *week <= read.weeks.back().week) {
      NoteDamage(read, WeekDamage(*week, "IS OUT OF ORDER"));
      continue;
    }
    auto weekResults = std::make_unique<WeekResults>();
    if (const std::optional<std::string> fault =
            ResultsFileFault(*resultsFile, *week, *weekResults)) {
      NoteDamage(read, WeekDamage(*week, *fault));
      continue;
    }
    read.weeks.push_back(HistoryWeek{static_cast<int>(*week), std::string(*resultsFile)});
    if (results) results->push_back(std::move(weekResults));
  }
  if (!cursor.AtEnd()) NoteDamage(read, "IS TO LONG");
  return read;
}

std::string WriteWeekHistory(const std::vector<HistoryWeek>& weeks) {
  std::size_t size = HISTORY_FILE_HEADING.size() + 16;
  for (const HistoryWeek& week : weeks) size += week.resultsFile.size() + 24;
  std::string bytes;
  bytes.reserve(size);
  const auto line = [&bytes](std::string_view text) {
    bytes.append(text);
    bytes.append(RESULTS_FILE_LINE_END);
  };
  line(HISTORY_FILE_HEADING);
  for (const HistoryWeek& week : weeks) {
    line(NumberText(week.week));
    // The length counts the results file alone. No line end is added after those bytes, so the
    // next week line starts directly behind them, which is where ReadWeekHistory looks for it.
    line(NumberText(static_cast<long>(week.resultsFile.size())));
    bytes.append(week.resultsFile);
  }
  line(ENTRIES_END_MARK);
  return bytes;
}

std::vector<HistoryWeek> WithWeekProcessed(std::vector<HistoryWeek> weeks, int week,
                                           std::string resultsFile) {
  // Dropping first and appending last keeps ascending weeks ascending, as ReadWeekHistory demands:
  // weeks 1 to 5 with week 4 processed again become 1 to 4.
  weeks = WithoutWeeksFrom(std::move(weeks), week);
  weeks.push_back(HistoryWeek{week, std::move(resultsFile)});
  return weeks;
}

std::vector<HistoryWeek> WithoutWeeksFrom(std::vector<HistoryWeek> weeks, int week) {
  std::erase_if(weeks, [week](const HistoryWeek& kept) { return kept.week >= week; });
  return weeks;
}

// The pointer leads into the caller's vector and holds only until that vector changes or goes
// away; it is null when the week is absent.
const HistoryWeek* FindHistoryWeek(const std::vector<HistoryWeek>& weeks, int week) {
  const auto found = std::find_if(weeks.begin(), weeks.end(),
                                  [week](const HistoryWeek& kept) { return kept.week == week; });
  return found == weeks.end() ? nullptr : &*found;
}

namespace {

// The shared path of both changes: read what can be read, apply change, write the whole file anew.
// No current file counts as an empty season. If the heading is wrong no week survives, and the old
// bytes live on only in damagedCopy.
HistoryRewrite Rewritten(std::optional<std::string_view> current,
                         std::vector<HistoryWeek> (*change)(std::vector<HistoryWeek>, int,
                                                            std::string),
                         int week, std::string resultsFile) {
  HistoryRewrite rewrite;
  std::vector<HistoryWeek> weeks;
  if (current) {
    WeekHistoryRead read = ReadWeekHistory(*current);
    weeks = std::move(read.weeks);
    if (read.damage) {
      rewrite.damagedCopy = std::string(*current);
      rewrite.damage = std::move(read.damage);
    }
  }
  rewrite.history = WriteWeekHistory(change(std::move(weeks), week, std::move(resultsFile)));
  return rewrite;
}

}  // namespace

HistoryRewrite HistoryAfterProcessing(std::optional<std::string_view> current, int week,
                                      std::string resultsFile) {
  return Rewritten(current, WithWeekProcessed, week, std::move(resultsFile));
}

HistoryRewrite HistoryAfterRestore(std::optional<std::string_view> current, int week) {
  return Rewritten(current,
                   [](std::vector<HistoryWeek> weeks, int from, std::string) {
                     return WithoutWeeksFrom(std::move(weeks), from);
                   },
                   week, {});
}

}  // namespace talvora

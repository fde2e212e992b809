// The distribution disk's files: the schedule list "SCHLIST.SCH" and the schedule files it names.
#include "main/schedule_file.h"

#include <limits>
#include <optional>

#include "shared/pool_file_format.h"
#include "shared/text_lines.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Ends a read at the first thing wrong.
struct ScheduleFileProblem {
  // Thrown by the line helpers below and turned into the return value by ReadScheduleFile, so the
  // outcome travels out of nested reads without a test after each one.
  ScheduleFileOutcome outcome;
};

// Turns the end of the bytes into TOO_SHORT. ReadScheduleList calls the reader directly instead,
// because running out of lines is the normal end of a list.
std::string_view NextLine(TextLineReader& lines) {
  const std::optional<std::string_view> line = lines.NextLine();
  if (!line) throw ScheduleFileProblem{ScheduleFileOutcome::TOO_SHORT};
  return *line;
}

// A line read as a whole number that must fit a 32-bit parameter or schedule field.
std::int32_t NextNumber(TextLineReader& lines) {
  const double value = WholeNumberOfLine(NextLine(lines));
  // Written so that a NaN or an infinity fails as well.
  if (!(value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())) {
    throw ScheduleFileProblem{ScheduleFileOutcome::MODIFIED};
  }
  // The range test has to come before this cast: converting a double that does not fit the integer
  // type is undefined.
  return static_cast<std::int32_t>(value);
}

// The skipped lines are not interpreted, but they must be there: a file that ends among them is
// TOO_SHORT.
void SkipLines(TextLineReader& lines, long count) {
  for (long line = 0; line < count; ++line) NextLine(lines);
}

bool IsWithin(std::int32_t value, int first, int last) { return value >= first && value <= last; }

// The pool keeps the schedule's counts: they must stay inside its tables, and inside what its data
// base file may hold, or the pool could not be loaded again once saved.
bool CountsFitPool(const DistributionSchedule& schedule) {
  // Zero is accepted and a negative count refused, so the products and loops built on these counts
  // never see a negative number.
  return IsWithin(schedule.weeksInSchedule, 0, MAX_WEEKS_IN_SCHEDULE) &&
         IsWithin(schedule.maxGamesPerWeek, 0, MAX_GAMES_PER_WEEK) &&
         IsWithin(schedule.teamCount, 0, LAST_TEAM_NAME);
}

void ReadParameters(TextLineReader& lines, DistributionSchedule& schedule) {
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
    // Every parameter line is read as a number, even one that is then dropped: this keeps the
    // reader in step, and a value out of range in a dropped parameter still refuses the file.
    const std::int32_t value = NextNumber(lines);
    switch (index) {
      case parameter::weeksInSchedule:
        schedule.weeksInSchedule = value;
        break;
      case parameter::maxGamesPerWeek:
        schedule.maxGamesPerWeek = value;
        break;
      case parameter::optionIsMondayNight:
        schedule.optionIsMondayNight = value;
        break;
      case parameter::sendEarlyNotice:
        schedule.sendEarlyNotice = value;
        break;
      case parameter::teamCount:
        schedule.teamCount = value;
        break;
      case parameter::takenFromSchedule:
        schedule.takenFromSchedule = value;
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::vector<ScheduleListEntry> ReadScheduleList(std::string_view bytes) {
  std::vector<ScheduleListEntry> entries;
  TextLineReader lines(bytes);
  while (static_cast<int>(entries.size()) < MAX_LISTED_SCHEDULES) {
    const std::optional<std::string_view> description = lines.NextLine();
    const std::optional<std::string_view> fileName = lines.NextLine();
    // This tests whether the lines exist, not whether they hold text.
    if (!description || !fileName) break;
    entries.push_back(
        ScheduleListEntry{std::string(*description), std::string(WithoutBlanksAround(*fileName))});
  }
  return entries;
}

bool IsPlainScheduleFileName(std::string_view name) {
  // The colon refuses a drive such as "A:X.SCH". Two dots are refused anywhere, so "A..B" fails
  // too, and a zero character could end the name early where it is taken as a C string.
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

ScheduleFileOutcome ReadScheduleFile(std::string_view bytes, DistributionSchedule& schedule) {
  // Filled apart from the caller's schedule, which every early return therefore leaves as it was.
  DistributionSchedule read;
  TextLineReader lines(bytes);
  try {
    ReadParameters(lines, read);
    // Must come before the counts are used below, where they set how many lines are skipped and
    // how much is reserved.
    if (!CountsFitPool(read)) return ScheduleFileOutcome::MODIFIED;
    SkipLines(lines, LAST_POOL_TEXT);
    // One line more than the games of a week: with 14 games, 15 lines are passed over.
    SkipLines(lines, read.maxGamesPerWeek + 1L);
    // With 2 weeks of 14 games and 3 fields each, 84 numbers follow.
    const int values = read.weeksInSchedule * read.maxGamesPerWeek * LAST_SCHEDULE_FIELD;
    read.schedule.reserve(static_cast<std::size_t>(values));
    for (int value = 0; value < values; ++value) read.schedule.push_back(NextNumber(lines));
    // Team names are read whole, so a name may hold commas and leading blanks.
    for (std::string_view line = NextLine(lines); line != RECORD_END_MARK; line = NextLine(lines)) {
      // Tested before adding, so exactly LAST_TEAM_NAME names are accepted when the end mark comes
      // next.
      if (read.teamNames.size() == LAST_TEAM_NAME) return ScheduleFileOutcome::MODIFIED;
      read.teamNames.emplace_back(line);
    }
  } catch (const ScheduleFileProblem& problem) {
    return problem.outcome;
  }
  schedule = std::move(read);
  return ScheduleFileOutcome::OK;
}

void TakeSchedule(PoolDataBase& pool, const DistributionSchedule& schedule) {
  pool.Clear(ClearPart::WEEK_GAME_RESULTS);
  pool.Clear(ClearPart::SCHEDULE);
  pool.Clear(ClearPart::TEAM_NAMES);
  pool.Clear(ClearPart::WEEK_ENTRIES);
  auto& parameters = pool.PoolParameters;
  parameters[parameter::weeksInSchedule] = schedule.weeksInSchedule;
  parameters[parameter::maxGamesPerWeek] = schedule.maxGamesPerWeek;
  parameters[parameter::optionIsMondayNight] = schedule.optionIsMondayNight;
  parameters[parameter::sendEarlyNotice] = schedule.sendEarlyNotice;
  parameters[parameter::teamCount] = schedule.teamCount;
  parameters[parameter::takenFromSchedule] = schedule.takenFromSchedule;
  // Walks the flat list in the order of the file, so the loops must stay nested as week, game,
  // field: with 14 games, week 2 starts at index 42. The list must hold a value for every step, as
  // it does after ReadScheduleFile returns OK.
  std::size_t next = 0;
  for (int week = 1; week <= schedule.weeksInSchedule; ++week) {
    for (int game = 1; game <= schedule.maxGamesPerWeek; ++game) {
      for (int field = 1; field <= LAST_SCHEDULE_FIELD; ++field) {
        pool.Schedule[week][game][field] = schedule.schedule[next++];
      }
    }
  }
  for (std::size_t name = 0; name < schedule.teamNames.size(); ++name) {
    // The list counts from 0 and the pool's names from 1. The limit kept while reading holds the
    // last index at LAST_TEAM_NAME.
    pool.TeamNames[name + 1] = schedule.teamNames[name];
  }
}

}  // namespace talvora

// The distribution disk's files: the schedule list "SCHLIST.SCH" and the schedule files it names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"

namespace talvora {

inline constexpr char SCHEDULE_LIST_FILE[] = "SCHLIST.SCH";
// The list screen has room for this many schedules; a longer list offers its first ones.
inline constexpr int MAX_LISTED_SCHEDULES = 20;

struct ScheduleListEntry {
  std::string description;
  std::string fileName;
};

// The pairs of lines of the list, a description and then a file name, to the end of the file or
// the twentieth pair. A description left without its file name line is no schedule. The file
// name loses the blanks around it.
std::vector<ScheduleListEntry> ReadScheduleList(std::string_view bytes);

// Whether a name from the list can name a file beside the list: a plain name, without a
// directory part and without "..", so that a disk cannot make the program read elsewhere.
bool IsPlainScheduleFileName(std::string_view name);

// What a schedule file gives the pool: its counts and option settings, its schedule and its
// team names.
struct DistributionSchedule {
  std::int32_t weeksInSchedule = 0;
  std::int32_t maxGamesPerWeek = 0;
  std::int32_t optionIsMondayNight = 0;
  std::int32_t sendEarlyNotice = 0;
  std::int32_t teamCount = 0;
  std::int32_t takenFromSchedule = 0;
  // Weeks, then games, then fields 1 to 3, as the file holds them.
  std::vector<std::int32_t> schedule;
  std::vector<std::string> teamNames;
};

enum class ScheduleFileOutcome {
  OK,
  // The file ends before its team names' end mark.
  TOO_SHORT,
  // A count or a number that the pool could not hold, or that a pool data base file may not hold.
  MODIFIED,
};

// Reads a schedule file whole: the layout of a pool data base file up to and including its team
// names and their end mark. Of the parameters only those a schedule sets are kept; the texts and
// the week game results are passed over, and nothing after the team names is read. `schedule` is
// filled only on OK.
ScheduleFileOutcome ReadScheduleFile(std::string_view bytes, DistributionSchedule& schedule);

// Replaces the pool's schedule, team names, week game results and week entries with the schedule
// read; the players and their figures stay. The parts are cleared with the pool's old counts.
void TakeSchedule(PoolDataBase& pool, const DistributionSchedule& schedule);

}  // namespace talvora

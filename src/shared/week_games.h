// The games of one week of the schedule: how many there are, the day each is played on, and the
// schedule's counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"

namespace talvora {

// The fields of a game in the Schedule.
inline constexpr int AWAY_TEAM_FIELD = 1;
inline constexpr int HOME_TEAM_FIELD = 2;
// The day code digit followed by the date as MMDDYY: the code is the packed date's count of
// DAY_CODE_UNIT, the date what is left.
inline constexpr int GAME_DATE_FIELD = 3;
inline constexpr std::int32_t DAY_CODE_UNIT = 1'000'000;

// The width of a team name: the team names screen takes no more, and every screen and sheet shows
// no more of one.
inline constexpr int TEAM_NAME_WIDTH = 12;

// The team's name as the screens and sheets show it, cut to TEAM_NAME_WIDTH; empty for a number
// outside the team names.
std::string ShortTeamName(const PoolDataBase& pool, std::int32_t team);

// The games of the week: the slots 1 to maxGamesPerWeek before the first whose first team is 0.
// A week outside the Schedule has none.
int WeekGameCount(const PoolDataBase& pool, int week);

// Why a week has nothing to enter, in the words of the programs that enter picks and results:
// the season is over once the week is past the schedule's last, otherwise the week has no games
// (a new season's schedule still to be entered); `entered` names what is not entered ("PICKS").
std::string NothingToEnterReason(const PoolDataBase& pool, int week, std::string_view entered);

// A game's packed date: the day code digit followed by the date as MMDDYY.
std::int32_t PackedDate(int dayCode, std::int32_t monthDayYear);

// The day code of a game's packed date: its first of seven digits.
std::int64_t DayCodeOf(std::int32_t packedDate);

// The day a code stands for: 1 "M" MONDAY to 6 "S" SATURDAY; any other code a blank letter and
// no name.
struct GameDay {
  char letter;
  std::string_view name;
};
GameDay DayOfCode(std::int64_t code);

// The day a code stands for on the suite's entry screens: the pick sheets' day names, and SUNDAY
// for 7, the usual day of the shipped schedules, which the sheets leave unnamed; nothing for 8
// and 9.
std::string_view ScreenDayNameOf(std::int64_t code);

// Sets `weeksInSchedule` and `maxGamesPerWeek`, keeping every game and pick of the slots that
// stay: the tie-breaker figure moves to the slot after the last game, and the weeks and slots
// beyond the new counts are emptied, so that they come back empty if the counts grow again.
void ChangeScheduleCounts(PoolDataBase& pool, int weeks, int games);

}  // namespace talvora

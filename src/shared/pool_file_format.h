// The marks and limits of the pool data base file, shared by its writer and its reader.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "shared/pool_data_base.h"

namespace talvora {

// A line holding only character 25 ends the team names, the players and the picks.
inline constexpr char RECORD_END_MARK[] = "\x19";
// A line holding only character 24 opens one player's block of picks.
inline constexpr char PICKS_START_MARK[] = "\x18";
inline constexpr char POOL_FILE_LINE_END[] = "\r\n";

// The version this suite writes, times 100; a file of a later version is refused.
inline constexpr int POOL_FILE_VERSION = 130;
// The most a file may hold; beyond them the file was modified by something else.
inline constexpr int MAX_WEEKS_IN_SCHEDULE = 18;
// As many game slots a week as the schedule and the pick tables hold.
inline constexpr int MAX_GAMES_PER_WEEK = LAST_GAME;
inline constexpr int MAX_LIMITED_ON_LOAD = 18;
inline constexpr int FIRST_POOL_NUMBER = 1;
inline constexpr int LAST_POOL_NUMBER = 9;

// The counts that the tables and every program's loops rely on, with the values a pool may hold.
// The loader refuses a file, and the hand-off a pool, that holds a value outside them; the writer
// never writes one.
struct PoolParameterLimit {
  int index;
  std::int32_t first;
  std::int32_t last;
};
inline constexpr std::array<PoolParameterLimit, 7> POOL_PARAMETER_LIMITS{{
    {parameter::weeksInSchedule, 0, MAX_WEEKS_IN_SCHEDULE},
    {parameter::maxGamesPerWeek, 0, MAX_GAMES_PER_WEEK},
    {parameter::playerSlots, 0, LAST_PLAYER},
    {parameter::teamCount, 0, LAST_TEAM_NAME},
    {parameter::currentWeek, 0, LAST_SCHEDULE_WEEK},
    {parameter::poolNumber, FIRST_POOL_NUMBER, LAST_POOL_NUMBER},
    // Has no meaning to this suite, but a larger value marks a file that was modified.
    {parameter::limitedOnLoad, std::numeric_limits<std::int32_t>::min(), MAX_LIMITED_ON_LOAD},
}};

enum class PoolParametersFit { FITS, NEWER_VERSION, OUTSIDE_LIMITS };

// Whether a pool with these parameters (indices 1 to 70, as read or as held) can be used: its
// version is one this suite knows, and every limited value is within its limits.
template <typename Parameters>
constexpr PoolParametersFit FitOfPoolParameters(const Parameters& values) {
  if (values[parameter::fileVersion] > POOL_FILE_VERSION) return PoolParametersFit::NEWER_VERSION;
  for (const PoolParameterLimit& limit : POOL_PARAMETER_LIMITS) {
    const auto value = values[limit.index];
    // Written so that a NaN read from a file fails as well.
    if (!(value >= limit.first && value <= limit.last)) return PoolParametersFit::OUTSIDE_LIMITS;
  }
  return PoolParametersFit::FITS;
}

// The name of the default data base; a load of it takes the printer already set up.
inline constexpr char DEFAULT_POOL_FILE[] = "DEFAULT.DAT";

}  // namespace talvora

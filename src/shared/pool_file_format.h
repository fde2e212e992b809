// The marks and limits of the pool data base file, shared by its writer and its reader.
#pragma once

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
inline constexpr int MAX_GAMES_PER_WEEK = 14;
inline constexpr int MAX_LIMITED_ON_LOAD = 18;
inline constexpr int FIRST_POOL_NUMBER = 1;
inline constexpr int LAST_POOL_NUMBER = 9;

// The name of the default data base; a load of it takes the printer already set up.
inline constexpr char DEFAULT_POOL_FILE[] = "DEFAULT.DAT";

}  // namespace talvora

// The games file the tests read: the real one of two seasons, and small ones made row by row.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace talvora {

inline std::string RealGamesFile() {
  std::ifstream file(TALVORA_GAMES_FILE, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The header of a small games file: the columns a game needs and one more that is ignored.
inline constexpr char SMALL_HEADER[] =
    "game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_score,location\n";

}  // namespace talvora

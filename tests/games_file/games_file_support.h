// The games file the tests read: the real one of two seasons, and small ones made row by row.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/pool_file_reader.h"

namespace talvora {

inline std::string RealGamesFile() {
  std::ifstream file(TALVORA_GAMES_FILE, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The header of a small games file: the columns a game needs and one more that is ignored.
inline constexpr char SMALL_HEADER[] =
    "game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_"
    "score,location\n";

// The shipped default pool: a new pool as `talvora init` makes it.
inline PoolDataBase DefaultPool() {
  std::ifstream file(std::string(TALVORA_DATA_DIR) + "/DEFAULT.DAT", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  PoolDataBase pool;
  if (LoadPoolFile(bytes.str(), pool) != PoolFileOutcome::OK)
    throw std::runtime_error("DEFAULT.DAT does not load");
  return pool;
}

// The first eleven columns of a line of the real file, split at its commas: none of them is quoted.
inline std::vector<std::string> LeadingFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (fields.size() < 11 && std::getline(stream, field, ',')) fields.push_back(field);
  return fields;
}

// The lines of the real file, the header's included, without their line ends.
inline std::vector<std::string> RealGamesFileLines() {
  std::vector<std::string> lines;
  std::stringstream stream(RealGamesFile());
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

}  // namespace talvora

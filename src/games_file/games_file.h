// The public games file: one row per game of the league, with the season's schedule and the
// scores as they are played, read by the names of its columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvora {

// The name under which the organiser keeps the file in the data directory.
inline constexpr char GAMES_FILE_NAME[] = "games.csv";

// The games of the regular season; the play-offs have codes of their own.
inline constexpr std::string_view REGULAR_SEASON = "REG";

// One game as the file gives it: the fields as they stand, and the line the game is on. Scores
// are empty until the game is played.
struct GameRow {
  int line = 0;
  std::string season;
  std::string gameType;
  std::string week;
  std::string gameday;
  std::string weekday;
  std::string gametime;
  std::string awayTeam;
  std::string homeTeam;
  std::string awayScore;
  std::string homeScore;
};

// Why a games file (or what is asked of it) cannot be used: the line of the file and the reason.
// Line 0 stands for the file as a whole.
struct GamesFileRefusal {
  int line = 0;
  std::string reason;
};

struct GamesFileRead {
  std::vector<GameRow> games;
  std::optional<GamesFileRefusal> refusal;
};

// Reads every row of the file. The columns are found by the names of the header line, so that
// files of older and newer layouts read the same; columns other than the ten a game needs are
// ignored. Refused: a file that is no table (a quoted field left open), and a header without one of
// the ten columns (line 1).
GamesFileRead ReadGamesFile(std::string_view bytes);

// A whole number written with digits only (no sign, no blanks), or nothing.
std::optional<int> WholeNumberField(std::string_view text);

// The latest season of which the file holds regular-season games. The seasons are compared as
// numbers; a row whose season is no number belongs to none.
std::optional<int> LatestSeasonOf(const std::vector<GameRow>& games);

}  // namespace talvora

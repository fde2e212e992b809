// Reading the public games file by the names of its columns.
#include "games_file/games_file.h"

#include <array>
#include <charconv>

#include "csv/csv_reader.h"

namespace talvora {
namespace {

// Turns the bytes of a CSV file into GameRow records through a table that pairs column names with
// members. The header is searched once for the position of each column, and those positions then
// serve for every later row. The fields are copied as text without being checked; WholeNumberField
// does that afterwards for callers that need a number, as LatestSeasonOf does. A refused read
// leaves the list of games empty.
constexpr std::size_t COLUMN_COUNT = 10;

// The columns a game needs, by their names in the file, and where each goes in a row.
struct GamesColumn {
  std::string_view name;
  std::string GameRow::*field;
};

// The order decides which missing column is reported first. COLUMN_COUNT must equal the number of
// entries: a larger count would leave entries with an empty name and a null member pointer.
constexpr std::array<GamesColumn, COLUMN_COUNT> COLUMNS = {{
    {"season", &GameRow::season},
    {"game_type", &GameRow::gameType},
    {"week", &GameRow::week},
    {"gameday", &GameRow::gameday},
    {"weekday", &GameRow::weekday},
    {"gametime", &GameRow::gametime},
    {"away_team", &GameRow::awayTeam},
    {"home_team", &GameRow::homeTeam},
    {"away_score", &GameRow::awayScore},
    {"home_score", &GameRow::homeScore},
}};

GamesFileRefusal RefusalOf(const CsvProblem& problem) { return {problem.line, problem.reason}; }

}  // namespace

GamesFileRead ReadGamesFile(std::string_view bytes) {
  GamesFileRead read;
  CsvReader reader(bytes);
  CsvRecord record;
  // Next returns false both at the end of the input and on a malformed record; Problem tells the
  // two apart.
  if (!reader.Next(record)) {
    if (reader.Problem()) {
      read.refusal = RefusalOf(*reader.Problem());
    } else {
      read.refusal = GamesFileRefusal{1, "the file is empty: it has no header line"};
    }
    return read;
  }
  const CsvColumns header(record.fields);
  const int headerLine = record.line;
  // These are plain positions, so they stay valid when the loop below reads new rows into the same
  // record.
  std::array<std::size_t, COLUMN_COUNT> indices{};
  for (std::size_t column = 0; column < COLUMN_COUNT; ++column) {
    const std::optional<std::size_t> index = header.IndexOf(COLUMNS[column].name);
    if (!index) {
      read.refusal = GamesFileRefusal{
          headerLine, "the column " + std::string(COLUMNS[column].name) + " is missing"};
      return read;
    }
    indices[column] = *index;
  }
  while (reader.Next(record)) {
    GameRow& game = read.games.emplace_back();
    game.line = record.line;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column) {
      game.*COLUMNS[column].field = FieldAt(record, indices[column]);
    }
  }
  // A fault late in the file also discards the good rows before it, so a caller never works with
  // part of a season.
  if (reader.Problem()) {
    read.games.clear();
    read.refusal = RefusalOf(*reader.Problem());
  }
  return read;
}

std::optional<int> WholeNumberField(std::string_view text) {
  // Six digits give at most 999999, which fits an int, so the conversion cannot overflow.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus and stops quietly at the first character that is no digit.
  // "12a" is refused because the end is not reached, "-12" because of its sign; "07" gives 7.
  if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-')
    return std::nullopt;
  return value;
}

std::optional<int> LatestSeasonOf(const std::vector<GameRow>& games) {
  std::optional<int> latest;
  for (const GameRow& game : games) {
    if (game.gameType != REGULAR_SEASON) continue;
    const std::optional<int> season = WholeNumberField(game.season);
    if (season && (!latest || *season > *latest)) latest = season;
  }
  return latest;
}

}  // namespace talvora

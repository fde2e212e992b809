// The week's pick file: written for the players to fill, read back through TVA's checks.
#include "picks/picks_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "csv/csv_reader.h"
#include "csv/csv_table.h"
#include "games_file/league_teams.h"
#include "platform/code_page_437.h"
#include "shared/week_entries.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

// Writes the current week's picks as a CSV table and turns such a table back into checked entries.
// Reading goes from the header, whose cells are mapped to columns, to the rows, each matched to a
// player and parsed cell by cell, and then to FirstEntryProblem for the sheet as a whole.
// ReadPicksFile leaves the pool untouched and gathers refusals, problems and sheets in a
// PicksRead; StoreImportedPicks writes to the pool only when that result is free of refusal and
// problems. Text from the pool is converted to UTF-8 before it is written or compared, because the
// file's cells are UTF-8.
constexpr char YES[] = "Y";
constexpr char NO[] = "N";

std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For "  ab " the first kept position is 2 and the last is 3, giving a length of 2. The last
  // search cannot fail, since a character that is not blank was found above.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper)
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  return upper;
}

// A header cell as it is matched: lower case, every blank taken out.
std::string HeaderKey(std::string_view cell) {
  // "Tie Breaker" becomes "tiebreaker" and "Game 12: A AT B" becomes "game12:aatb", the forms that
  // FindColumns compares with.
  std::string key;
  for (const char character : cell) {
    if (character == ' ' || character == '\t') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return key;
}

// A name as it is matched: upper case, one blank between words, none before a comma and one after.
std::string NameKey(std::string_view text) {
  std::string key;
  // A blank is only remembered here and written when the next letter arrives, so a run of blanks
  // gives one and a blank before a comma gives none. "smith ,  john" becomes "SMITH, JOHN".
  bool blank = false;
  for (const char character : WithoutBlanksAround(text)) {
    if (character == ' ' || character == '\t') {
      blank = true;
      continue;
    }
    if (character == ',') {
      key += ", ";
      blank = false;
      continue;
    }
    // After a comma the key already ends in a blank, so no second one is added.
    if (blank && !key.empty() && key.back() != ' ') key += ' ';
    blank = false;
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  }
  return key;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
    return character >= '0' && character <= '9';
  });
}

// The number that a header key carries after its prefix ("game12:..." or "points3"), or 0.
int NumberAfter(std::string_view key, std::string_view prefix, bool restAllowed) {
  if (key.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = key.substr(prefix.size());
  std::size_t digits = 0;
  // At most three digits are taken, which keeps std::stoi in range. In "game1234" the "4" is left
  // over, is not a colon, and makes the result 0.
  while (digits < rest.size() && digits < 3 &&
         std::isdigit(static_cast<unsigned char>(rest[digits])))
    ++digits;
  if (digits == 0) return 0;
  const std::string_view after = rest.substr(digits);
  // Text after the number is accepted only behind a colon, and only when the caller allows it:
  // "game12:aatb" gives 12, while "points3:x" gives 0.
  if (!after.empty() && !(restAllowed && after.front() == ':')) return 0;
  return std::stoi(std::string(rest.substr(0, digits)));
}

std::string MondayTieColumnName(const EntryWeek& week) {
  return week.mondayNight ? "monday" : "tie breaker";
}

// The indexes are not checked here. Callers loop up to week.gameCount, which is 0 for a week
// outside the season, so the schedule is not read for such a week.
const std::array<std::int32_t, LAST_SCHEDULE_FIELD + 1>& GameSlot(const PoolDataBase& pool,
                                                                  const EntryWeek& week, int game) {
  return pool.Schedule[static_cast<std::size_t>(week.week)][static_cast<std::size_t>(game)];
}

// The team's name as a reader of the file sees it: the pool's name in UTF-8, or its number when
// the team names do not hold it.
std::string TeamText(const PoolDataBase& pool, std::int32_t team) {
  const std::string name = Utf8OfCodePage437Text(WithoutBlanksAround(ShortTeamName(pool, team)));
  return name.empty() ? std::to_string(team) : name;
}

std::string PlayerText(const PlayerRecord& player) {
  return Utf8OfCodePage437Text(PlayerFullName(player));
}

// The columns of a file, by what they hold.
struct PicksColumns {
  std::optional<std::size_t> player;
  std::optional<std::size_t> name;
  std::array<std::optional<std::size_t>, LAST_GAME + 1> game{};
  std::array<std::optional<std::size_t>, LAST_GAME + 1> points{};
  std::optional<std::size_t> guess;
  std::optional<std::size_t> right;
  std::optional<std::size_t> mondayTie;
};

struct ColumnsFound {
  PicksColumns columns;
  std::optional<std::string> refusal;
};

std::string WeekGamesText(const EntryWeek& week) {
  return "week " + std::to_string(week.week) + " has " + std::to_string(week.gameCount) + " games";
}

// Maps header cells to column indexes in any order, and stops at the first reason to refuse the
// file. When no refusal is returned, every game from 1 to the game count has a column, which
// HasNoPicks relies on when it dereferences them unchecked.
ColumnsFound FindColumns(const std::vector<std::string>& header, const EntryWeek& week) {
  ColumnsFound found;
  PicksColumns& columns = found.columns;
  for (std::size_t index = 0; index < header.size(); ++index) {
    const std::string key = HeaderKey(header[index]);
    if (key == "player") {
      columns.player = index;
    } else if (key == "name") {
      columns.name = index;
    } else if (key == "guess") {
      columns.guess = index;
    } else if (key == "right") {
      columns.right = index;
    } else if (key == "monday" || key == "tiebreaker") {
      columns.mondayTie = index;
    } else if (const int game = NumberAfter(key, "game", true); game != 0) {
      // A game number beyond the week's count refuses the whole file, as it suggests a table made
      // for another week; ignoring it could store picks against the wrong games.
      if (game > week.gameCount) {
        found.refusal = "its column \"" + std::string(WithoutBlanksAround(header[index])) +
                        "\" is not a game of the week: " + WeekGamesText(week);
        return found;
      }
      if (columns.game[static_cast<std::size_t>(game)]) {
        found.refusal = "it has two columns for game " + std::to_string(game);
        return found;
      }
      columns.game[static_cast<std::size_t>(game)] = index;
    } else if (const int points = NumberAfter(key, "points", false);
               points >= 1 && points <= week.gameCount) {
      // A points column outside the week's range is passed over like any unknown column. A missing
      // one does not refuse the file either: its cells count as blank, and the sheet check reports
      // them row by row.
      columns.points[static_cast<std::size_t>(points)] = index;
    }
  }
  for (int game = 1; game <= week.gameCount; ++game) {
    if (!columns.game[static_cast<std::size_t>(game)]) {
      found.refusal =
          "it has no column \"game " + std::to_string(game) + ": ...\", and " + WeekGamesText(week);
      return found;
    }
  }
  if (!columns.player && !columns.name)
    found.refusal = "it has neither a \"player\" nor a \"name\" column";
  return found;
}

// Who a row is, or why it names nobody.
struct RowPlayer {
  int number = 0;
  std::string label;
  std::optional<std::string> problem;
  // The column that named him, or failed to.
  std::string column = "player";
};

// The number decides whenever its cell is filled, and the name is then not looked at. Only a blank
// number cell leads to the search by name.
RowPlayer FindPlayer(const PoolDataBase& pool, const PicksColumns& columns,
                     const CsvRecord& record) {
  const std::string_view number =
      columns.player ? WithoutBlanksAround(FieldAt(record, *columns.player)) : "";
  const std::string_view name =
      columns.name ? WithoutBlanksAround(FieldAt(record, *columns.name)) : "";
  if (!number.empty()) {
    // Limiting the text to two digits keeps std::stoi in range. Anything else becomes 0, which the
    // next test rejects: "7" and "07" are player 7, "007" is refused.
    const int player = IsDigits(number) && number.size() <= 2 ? std::stoi(std::string(number)) : 0;
    if (player < 1 || player > LAST_PLAYER ||
        !pool.Players[static_cast<std::size_t>(player)].InUse()) {
      return {0, "player " + std::string(number),
              "PLAYER # " + std::string(number) + " IS NOT AN ACTIVE PLAYER"};
    }
    return {player,
            "player " + std::to_string(player) + " (" +
                PlayerText(pool.Players[static_cast<std::size_t>(player)]) + ")",
            {}};
  }
  if (name.empty())
    return {0, "a row", "NO PLAYER NUMBER OR NAME", columns.player ? "player" : "name"};
  const std::string wanted = NameKey(name);
  std::vector<int> matches;
  for (int player = 1; player <= PlayerSlotsInTable(pool); ++player) {
    const PlayerRecord& candidate = pool.Players[static_cast<std::size_t>(player)];
    if (!candidate.InUse()) continue;
    // The candidate's names are converted to UTF-8 and then normalised like the cell, so both
    // sides of the comparison have the same form.
    const std::string first = NameKey(Utf8OfCodePage437Text(candidate.firstName));
    const std::string initial = NameKey(Utf8OfCodePage437Text(candidate.middleInitial));
    const std::string last = NameKey(Utf8OfCodePage437Text(candidate.lastName));
    const std::string withInitial = initial.empty() ? "" : " " + initial;
    // For John Q Smith the forms are "JOHN Q SMITH", "JOHN SMITH", "SMITH, JOHN" and "SMITH, JOHN
    // Q". A player without an initial yields the same form twice.
    for (const std::string& form : {first + withInitial + " " + last, first + " " + last,
                                    last + ", " + first, last + ", " + first + withInitial}) {
      if (form == wanted) {
        matches.push_back(player);
        // Leaving at the first matching form counts a player once; otherwise one without an
        // initial would match twice and look like two players.
        break;
      }
    }
  }
  const std::string label = "\"" + std::string(name) + "\"";
  if (matches.empty()) return {0, label, "NO ACTIVE PLAYER IS NAMED " + label, "name"};
  // Two players can share a name, above all when the initial is left out, so the row is reported
  // rather than given to the first match.
  if (matches.size() > 1) {
    return {0, label,
            label + " NAMES " + std::to_string(matches.size()) +
                " ACTIVE PLAYERS: GIVE THE PLAYER NUMBER",
            "name"};
  }
  const int player = matches.front();
  return {player,
          "player " + std::to_string(player) + " (" +
              PlayerText(pool.Players[static_cast<std::size_t>(player)]) + ")",
          {},
          "name"};
}

// A cell's problem, before the sheet as a whole is checked.
struct CellProblem {
  std::string column;
  std::string message;
};

// The names of each game's two teams as the file shows them, found once for the whole file.
struct GameTeams {
  std::string first;
  std::string second;
};
using WeekTeams = std::array<GameTeams, LAST_GAME + 1>;

// The first name is the away team and the second the home team, which gives a pick its meaning: 1
// is away, 2 is home. Index 0 stays unused because games count from 1.
WeekTeams TeamsOfWeek(const PoolDataBase& pool, const EntryWeek& week) {
  WeekTeams teams{};
  for (int game = 1; game <= week.gameCount; ++game) {
    const auto& slot = GameSlot(pool, week, game);
    teams[static_cast<std::size_t>(game)] = {TeamText(pool, slot[AWAY_TEAM_FIELD]),
                                             TeamText(pool, slot[HOME_TEAM_FIELD])};
  }
  return teams;
}

// The sizes are compared first because std::equal is given no end for the second range and would
// read past a shorter one.
bool EqualIgnoringCase(std::string_view one, std::string_view other) {
  return one.size() == other.size() &&
         std::equal(one.begin(), one.end(), other.begin(), [](char left, char right) {
           return std::toupper(static_cast<unsigned char>(left)) ==
                  std::toupper(static_cast<unsigned char>(right));
         });
}

// Two teams of one name are told apart by their number only.
bool NamesTellApart(const GameTeams& teams) {
  return !EqualIgnoringCase(teams.first, teams.second);
}

// The team a pick cell names: 1 or 2, one of the game's teams by name, or by the league's code.
std::optional<int> TeamPicked(const GameTeams& teams, std::string_view cell) {
  if (cell == "1" || cell == "2") return cell[0] - '0';
  const auto teamNamed = [&](std::string_view name) -> std::optional<int> {
    // When both names read alike, no name can decide the pick, so only 1 or 2 is accepted for such
    // a game.
    if (!NamesTellApart(teams)) return std::nullopt;
    if (EqualIgnoringCase(name, teams.first)) return 1;
    if (EqualIgnoringCase(name, teams.second)) return 2;
    return std::nullopt;
  };
  if (const std::optional<int> team = teamNamed(cell)) return team;
  // A league code is first turned into a team name and then compared with this game's two teams,
  // so the code of a team that is not playing in the game is still rejected.
  if (const std::optional<std::string_view> league = LeagueTeamNameOf(cell))
    return teamNamed(*league);
  return std::nullopt;
}

// A blank cell gives an empty answer, which is left for the sheet check to report; std::nullopt
// means that something was typed that is neither yes nor no.
std::optional<std::string> OptionAnswer(std::string_view cell) {
  const std::string answer = UpperCase(cell);
  if (answer.empty()) return std::string();
  if (answer == "Y" || answer == "YES") return std::string(YES);
  if (answer == "N" || answer == "NO") return std::string(NO);
  return std::nullopt;
}

struct RowEntry {
  WeekEntry entry;
  std::vector<CellProblem> problems;
};

std::string GameColumnName(int game) { return "game " + std::to_string(game); }
std::string PointsColumnName(int game) { return "points " + std::to_string(game); }

// Collects every unreadable cell of the row instead of stopping at the first, so the sender can
// mend them all at once. Blank cells are no problem here: they stay unset in the entry, and
// FirstEntryProblem judges them afterwards.
RowEntry EntryOfRow(const EntryWeek& week, const WeekTeams& teams, const PicksColumns& columns,
                    const CsvRecord& record) {
  RowEntry row;
  const auto cell = [&](const std::optional<std::size_t>& column) {
    // A column the file lacks reads as a blank cell, so optional columns need no handling of their
    // own below.
    return column ? WithoutBlanksAround(FieldAt(record, *column)) : std::string_view();
  };
  for (int game = 1; game <= week.gameCount; ++game) {
    const std::string_view pick = cell(columns.game[static_cast<std::size_t>(game)]);
    if (pick.empty()) continue;
    if (const std::optional<int> team = TeamPicked(teams[static_cast<std::size_t>(game)], pick)) {
      row.entry.team[static_cast<std::size_t>(game)] = *team;
    } else {
      row.problems.push_back(
          {GameColumnName(game),
           "\"" + std::string(pick) + "\" IS NOT 1, 2 OR A TEAM OF GAME " + std::to_string(game)});
    }
    if (!week.pointValues) continue;
    const std::string_view points = cell(columns.points[static_cast<std::size_t>(game)]);
    if (points.empty()) continue;
    // Two digits at most keep std::stoi in range; other text becomes 0 and falls under the range
    // message below.
    const int value = IsDigits(points) && points.size() <= 2 ? std::stoi(std::string(points)) : 0;
    if (value < 1 || value > week.gameCount) {
      row.problems.push_back(
          {PointsColumnName(game), "POINTS ARE 1 TO " + std::to_string(week.gameCount)});
    } else {
      row.entry.points[static_cast<std::size_t>(game)] = value;
    }
  }
  const std::string_view guess = cell(columns.guess);
  if (!guess.empty()) {
    // GuessOf returns the guess without leading zeros, so "045" in the file is stored as "45".
    if (const std::optional<std::string> value = GuessOf(guess)) {
      row.entry.guess = *value;
    } else {
      row.problems.push_back(
          {"guess", "THE GUESS IS 0 TO " + std::to_string(HIGHEST_TIE_BREAKER_TOTAL)});
    }
  }
  const auto option = [&](bool inUse, const std::optional<std::size_t>& column,
                          const std::string& name, std::string& answer) {
    // The column of an option the pool does not run is not even read, so odd text in it cannot
    // fail the row; StoreWeekEntry stores "N" for it.
    if (!inUse) return;
    if (const std::optional<std::string> value = OptionAnswer(cell(column))) {
      answer = *value;
    } else {
      row.problems.push_back({name, "ANSWER Y OR N"});
    }
  };
  option(week.rightOption, columns.right, "right", row.entry.rightOption);
  option(week.mondayTieOption, columns.mondayTie, MondayTieColumnName(week),
         row.entry.mondayTieOption);
  return row;
}

// Translates the field FirstEntryProblem complains about into the file's column name, so both
// kinds of problem point to a column in the same way.
std::string ColumnOfField(const EntryWeek& week, const EntryField& field) {
  switch (field.kind) {
    case EntryFieldKind::PICK:
      return GameColumnName(field.game);
    case EntryFieldKind::POINTS:
      return PointsColumnName(field.game);
    case EntryFieldKind::GUESS:
      return "guess";
    case EntryFieldKind::RIGHT_OPTION:
      return "right";
    case EntryFieldKind::MONDAY_TIE_OPTION:
      return MondayTieColumnName(week);
  }
  return {};
}

// Looks at the game columns only: a row with just a guess or points still counts as having no
// picks. The columns must come from a FindColumns result without a refusal.
bool HasNoPicks(const PicksColumns& columns, const EntryWeek& week, const CsvRecord& record) {
  for (int game = 1; game <= week.gameCount; ++game) {
    if (!WithoutBlanksAround(FieldAt(record, *columns.game[static_cast<std::size_t>(game)]))
             .empty())
      return false;
  }
  return true;
}

// The last row each player sent, with what was found wrong in its cells.
struct PlayerRow {
  int line = 0;
  std::string label;
  RowEntry row;
  // How many rows with picks named this player; more than one puts him in the repeated list.
  int rows = 0;
};

// Gives the team's name, or the digit when both names read alike, since TeamPicked would accept no
// name for that game.
std::string PickText(const GameTeams& teams, int team) {
  if (team != 1 && team != 2) return {};
  if (!NamesTellApart(teams)) return std::to_string(team);
  return team == 1 ? teams.first : teams.second;
}

// The cells are placed by position, so their order and the conditions for points and options must
// stay the same as in PicksFileHeader.
std::vector<std::string> RowOfPlayer(const PoolDataBase& pool, const EntryWeek& week,
                                     const WeekTeams& teams, int player) {
  std::vector<std::string> row{std::to_string(player),
                               PlayerText(pool.Players[static_cast<std::size_t>(player)])};
  // Needed because StoredWeekEntry answers "N" to both options for a player without an entry;
  // without this test his row would show answers he never gave.
  const bool entered = PlaysThisWeek(pool, player);
  const WeekEntry entry = StoredWeekEntry(pool, week, player);
  for (int game = 1; game <= week.gameCount; ++game) {
    row.push_back(entered ? PickText(teams[static_cast<std::size_t>(game)],
                                     entry.team[static_cast<std::size_t>(game)])
                          : "");
  }
  if (week.pointValues) {
    for (int game = 1; game <= week.gameCount; ++game) {
      const int points = entry.points[static_cast<std::size_t>(game)];
      row.push_back(entered && points != 0 ? std::to_string(points) : "");
    }
  }
  row.push_back(entered ? entry.guess : "");
  if (week.rightOption) row.push_back(entered ? entry.rightOption : "");
  if (week.mondayTieOption) row.push_back(entered ? entry.mondayTieOption : "");
  return row;
}

}  // namespace

std::string PicksFileName(int week) { return "week-" + std::to_string(week) + "-picks.csv"; }

std::vector<std::string> PicksFileHeader(const PoolDataBase& pool, const EntryWeek& week) {
  std::vector<std::string> header{"player", "name"};
  for (int game = 1; game <= week.gameCount; ++game) {
    const auto& slot = GameSlot(pool, week, game);
    // The text after the colon is for people only: NumberAfter stops at the colon when the file is
    // read back.
    header.push_back(GameColumnName(game) + ": " + TeamText(pool, slot[AWAY_TEAM_FIELD]) + " AT " +
                     TeamText(pool, slot[HOME_TEAM_FIELD]));
  }
  if (week.pointValues) {
    for (int game = 1; game <= week.gameCount; ++game) header.push_back(PointsColumnName(game));
  }
  header.push_back("guess");
  if (week.rightOption) header.push_back("right");
  if (week.mondayTieOption) header.push_back(MondayTieColumnName(week));
  return header;
}

std::string WritePicksFile(const PoolDataBase& pool) {
  const EntryWeek week = EntryWeekOf(pool);
  CsvTable table(PicksFileHeader(pool, week));
  const WeekTeams teams = TeamsOfWeek(pool, week);
  for (int player = 1; player <= PlayerSlotsInTable(pool); ++player) {
    if (pool.Players[static_cast<std::size_t>(player)].InUse())
      table.AddRow(RowOfPlayer(pool, week, teams, player));
  }
  return table.Text();
}

// Works in two passes. The first goes through the rows and keeps the last one with picks for each
// player; the second checks those kept and turns them into sheets or problems.
PicksRead ReadPicksFile(const PoolDataBase& pool, std::string_view bytes) {
  PicksRead read;
  const EntryWeek week = EntryWeekOf(pool);
  if (week.HasNoGames()) {
    read.refusal = NoPicksToEnterReason(pool, week);
    return read;
  }
  CsvReader reader(bytes);
  CsvRecord header;
  if (!reader.Next(header)) {
    // Next returns false both for an empty file and for a malformed first line; Problem tells the
    // two apart.
    read.refusal = reader.Problem() ? "line " + std::to_string(reader.Problem()->line) + ": " +
                                          reader.Problem()->reason
                                    : std::string("it is empty");
    return read;
  }
  const ColumnsFound found = FindColumns(header.fields, week);
  if (found.refusal) {
    read.refusal = *found.refusal;
    return read;
  }
  const WeekTeams teams = TeamsOfWeek(pool, week);
  std::map<int, PlayerRow> lastRows;
  for (CsvRecord record; reader.Next(record);) {
    // Skipping comes before the player is looked up, so an empty row with an unknown name is no
    // error, and a later empty row does not displace a player's earlier picks.
    if (HasNoPicks(found.columns, week, record)) continue;
    const RowPlayer player = FindPlayer(pool, found.columns, record);
    if (player.problem) {
      // A row that names nobody is reported at once, since it cannot be replaced by a later row of
      // the same player.
      read.problems.push_back({record.line, player.label, player.column, *player.problem});
      continue;
    }
    // The first access creates a record with rows at 0, and each row raises the count while
    // replacing the rest. Cell problems of an earlier row vanish with it, so a player can correct
    // himself by sending another row.
    PlayerRow& last = lastRows[player.number];
    last = {record.line, player.label, EntryOfRow(week, teams, found.columns, record),
            last.rows + 1};
  }
  // The loop also ends at malformed CSV, so this test must come before any sheet is made;
  // otherwise the rows read up to there would pass for the whole file.
  if (reader.Problem()) {
    read.refusal =
        "line " + std::to_string(reader.Problem()->line) + ": " + reader.Problem()->reason;
    return read;
  }
  for (const auto& [player, last] : lastRows) {
    if (last.rows > 1) read.repeated.push_back(player);
    for (const CellProblem& problem : last.row.problems) {
      read.problems.push_back({last.line, last.label, problem.column, problem.message});
    }
    // A sheet with unreadable cells is not checked further: those cells are unset in the entry and
    // would be reported a second time as missing.
    if (!last.row.problems.empty()) continue;
    if (const std::optional<EntryProblem> problem = FirstEntryProblem(week, last.row.entry)) {
      read.problems.push_back(
          {last.line, last.label, ColumnOfField(week, problem->field), problem->message});
      continue;
    }
    read.sheets.push_back({last.line, player, last.row.entry});
  }
  // Problems were added first for unknown players and then by player number; sorting puts them in
  // file order. The stable sort keeps several problems of one line in the order they were found.
  std::stable_sort(
      read.problems.begin(), read.problems.end(),
      [](const PicksProblem& one, const PicksProblem& other) { return one.line < other.line; });
  return read;
}

PicksStored StoreImportedPicks(PoolDataBase& pool, const PicksRead& read) {
  PicksStored stored;
  if (!read.CanBeStored()) return stored;
  // The week is read from the pool again, so the pool must still have the week and options it had
  // when the file was read, as the sheets were checked against those.
  const EntryWeek week = EntryWeekOf(pool);
  for (const ImportedSheet& sheet : read.sheets) {
    // Asked before the store, because afterwards the player's new picks would be taken for earlier
    // ones.
    if (PlaysThisWeek(pool, sheet.player)) ++stored.replaced;
    StoreWeekEntry(pool, week, sheet.player, sheet.entry);
    ++stored.stored;
  }
  stored.repeated = read.repeated;
  // Runs after all sheets are stored, so the players just imported no longer count as missing.
  for (int player = 1; player <= PlayerSlotsInTable(pool); ++player) {
    if (pool.Players[static_cast<std::size_t>(player)].InUse() && !PlaysThisWeek(pool, player)) {
      stored.stillWithoutPicks.push_back(player);
    }
  }
  return stored;
}

std::string PicksStoredSummary(const PoolDataBase& pool, const PicksStored& stored) {
  const auto names = [&](const std::vector<int>& players) {
    std::string text;
    for (const int player : players) {
      if (!text.empty()) text += ", ";
      text += PlayerText(pool.Players[static_cast<std::size_t>(player)]);
    }
    return text;
  };
  // With 12 stored, 3 replaced, no repeats and nobody missing, the line reads "12 sheets stored, 3
  // of them in place of earlier picks; every active player has picks."
  std::string line =
      std::to_string(stored.stored) + (stored.stored == 1 ? " sheet" : " sheets") + " stored";
  if (stored.replaced > 0)
    line += ", " + std::to_string(stored.replaced) + " of them in place of earlier picks";
  if (!stored.repeated.empty())
    line += "; several rows from " + names(stored.repeated) + ": the last counts";
  line += stored.stillWithoutPicks.empty()
              ? "; every active player has picks"
              : "; still without picks: " + names(stored.stillWithoutPicks);
  return line + ".";
}

std::string PicksProblemLine(std::string_view fileName, const PicksProblem& problem) {
  const std::string place =
      "line " + std::to_string(problem.line) + ", " + problem.player + ", " + problem.column;
  return (fileName.empty() ? place : std::string(fileName) + " " + place) + ": " + problem.message;
}

}  // namespace talvora

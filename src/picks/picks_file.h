// The week's pick file: a row per active player and a column per game, as a shared spreadsheet or a
// web form collects the players' own picks. Written for the players to fill, read back through the
// checks of a sheet typed in TVA, and stored as TVA stores one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picks/week_entry.h"
#include "shared/pool_data_base.h"

namespace talvora {

// "week-W-picks.csv".
std::string PicksFileName(int week);

// The header cells of the week's file, in order: "player", "name", "game N: AWAY AT HOME" for each
// game, "points N" for each game when the pool uses point values, "guess", then "right" and
// "monday" (or "tie breaker") for the options the pool runs.
std::vector<std::string> PicksFileHeader(const PoolDataBase& pool, const EntryWeek& week);

// The file of the pool's current week: the header, then one row per active player by number with
// his number and name; a player who has entered picks this week has them filled in (each pick as
// the team's name), the others have empty answer cells. RFC 4180 in UTF-8.
std::string WritePicksFile(const PoolDataBase& pool);

// One thing wrong with a row: the file's line, the player as the row names him, the column, and
// what is wrong in the words TVA uses on row 25.
struct PicksProblem {
  int line = 0;
  std::string player;
  std::string column;
  std::string message;
};

// A row that passed every check: the sheet it gives the player.
struct ImportedSheet {
  int line = 0;
  int player = 0;
  WeekEntry entry;
};

// What a file holds for the week. Either `refusal` says why the file as a whole cannot be taken
// (a week without games, game columns that are not the week's games, a file that is no table),
// or `problems` lists every row that fails, or `sheets` holds a sheet for each player who sent
// one: the last of his rows, when he sent several (they are named in `repeated`).
struct PicksRead {
  std::optional<std::string> refusal;
  std::vector<PicksProblem> problems;
  std::vector<ImportedSheet> sheets;
  std::vector<int> repeated;

  bool CanBeStored() const { return !refusal && problems.empty(); }
};

// Reads a pick file, or any table whose header cells are named so: columns are found by their
// names, without regard to case or blanks; the text after "game N:" and every other column are
// ignored. A player is found by "player" (his number) or else by "name", which must name exactly
// one active player ("First I Last", "First Last" or "LAST, FIRST"). A pick is 1 or 2, the name
// of one of the game's teams, or the league's code of one; an option is Y or N. A row without any
// pick is a player without picks and is skipped. A UTF-8 byte order mark and any line ends are
// taken.
PicksRead ReadPicksFile(const PoolDataBase& pool, std::string_view bytes);

// What storing the sheets did.
struct PicksStored {
  int stored = 0;
  // Of them, the sheets that replaced picks entered before.
  int replaced = 0;
  std::vector<int> repeated;
  // The active players who still have no picks this week.
  std::vector<int> stillWithoutPicks;
};

// Stores every sheet of a file that can be stored, exactly as TVA stores a typed sheet; stores
// nothing otherwise.
PicksStored StoreImportedPicks(PoolDataBase& pool, const PicksRead& read);

// The one line that says what was stored: "12 sheets stored (3 replaced earlier picks); ...".
std::string PicksStoredSummary(const PoolDataBase& pool, const PicksStored& stored);

// A problem as one line to the organiser: "FILE line L, player P, column C: MESSAGE" (without
// the file when none is given).
std::string PicksProblemLine(std::string_view fileName, const PicksProblem& problem);

}  // namespace talvora

// Writing the pool data base file.
#include "shared/pool_file_writer.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "shared/number_text.h"
#include "shared/player_fields.h"
#include "shared/pool_file_format.h"
#include "shared/week_entries.h"

namespace talvora {
namespace {

// A maximal pool takes about 60000 bytes; one allocation serves it.
constexpr std::size_t EXPECTED_FILE_SIZE = 65536;

// Gathers the bytes of the file in one string, each line closed with POOL_FILE_LINE_END. The Write
// functions below append to the same object in turn, so the order of their calls is the order of
// the sections in the file.
class PoolFileLines {
 public:
  PoolFileLines() { bytes_.reserve(EXPECTED_FILE_SIZE); }

  void Mark(std::string_view mark) { Line(mark); }
  void Number(long value) { Line(NumberText(value)); }
  void PrintedNumberLine(long value) { Line(PrintedNumber(value)); }
  void Text(std::string_view text) {
    // Marks where this text begins, so that the replacement below leaves the line ends of earlier
    // lines alone.
    const std::size_t start = bytes_.size();
    bytes_.append(text);
    std::replace_if(
        bytes_.begin() + static_cast<std::ptrdiff_t>(start), bytes_.end(),
        [](char character) { return character == '\r' || character == '\n'; }, ' ');
    // Added after the replacement, which would otherwise turn this line end into blanks too.
    bytes_.append(POOL_FILE_LINE_END);
  }

  // Moves the buffer out instead of copying it, so it has to be the last call on the object.
  std::string Take() { return std::move(bytes_); }

 private:
  void Line(std::string_view text) {
    bytes_.append(text);
    bytes_.append(POOL_FILE_LINE_END);
  }

  std::string bytes_;
};

using PoolParameters = std::array<std::int32_t, LAST_POOL_PARAMETER + 1>;

// The parameters as the file holds them: a count or a version that the loader would refuse is
// brought within its limits, and the sections below are written to those counts, so that a saved
// pool always loads again.
PoolParameters ParametersInFile(const PoolDataBase& pool) {
  // A copy, so that saving never changes the counts of the pool in memory.
  PoolParameters parameters = pool.PoolParameters;
  // Only lowers the number: a pool with an older version keeps its own.
  parameters[parameter::fileVersion] =
      std::min(parameters[parameter::fileVersion], POOL_FILE_VERSION);
  for (const PoolParameterLimit& limit : POOL_PARAMETER_LIMITS) {
    parameters[limit.index] = std::clamp(parameters[limit.index], limit.first, limit.last);
  }
  return parameters;
}

// Entry 0 of both arrays is not written. The parameters come from the adjusted copy, the texts
// straight from the pool.
void WriteHeader(const PoolDataBase& pool, const PoolParameters& parameters, PoolFileLines& lines) {
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) lines.Number(parameters[index]);
  for (int index = 1; index <= LAST_POOL_TEXT; ++index) lines.Text(pool.PoolTexts[index]);
}

void WriteWeekGameResultsAndSchedule(const PoolDataBase& pool, const PoolParameters& parameters,
                                     PoolFileLines& lines) {
  const int games = parameters[parameter::maxGamesPerWeek];
  // One number more than there are games: the slot after the last game holds the tie-breaker
  // figure. 16 games give 17 lines, and a count of 0 still gives one.
  for (int game = 1; game <= games + 1; ++game) lines.Number(pool.WeekGameResults[game]);
  const int weeks = parameters[parameter::weeksInSchedule];
  for (int week = 1; week <= weeks; ++week) {
    // No mark ends the schedule, so its length follows from the two counts in the header alone.
    // Empty slots must therefore be written as well: 2 weeks of 3 games are always 6 groups of
    // LAST_SCHEDULE_FIELD numbers.
    for (int game = 1; game <= games; ++game) {
      for (int field = 1; field <= LAST_SCHEDULE_FIELD; ++field) {
        lines.Number(pool.Schedule[week][game][field]);
      }
    }
  }
}

void WriteTeamNames(const PoolDataBase& pool, const PoolParameters& parameters,
                    PoolFileLines& lines) {
  const int teams = parameters[parameter::teamCount];
  for (int team = 1; team <= teams; ++team) lines.Text(pool.TeamNames[team]);
  // Written even when there are no names, since the mark is what closes the list.
  lines.Mark(RECORD_END_MARK);
}

void WritePlayers(const PoolDataBase& pool, const PoolParameters& parameters,
                  PoolFileLines& lines) {
  const int players = parameters[parameter::playerSlots];
  for (int player = 1; player <= players; ++player) {
    const PlayerRecord& record = pool.Players[player];
    // Unused slots leave no trace in the file. That is why each record starts with its player
    // number: with slots 1 and 3 in use, the records are headed 1 and 3.
    if (!record.InUse()) continue;
    lines.Number(player);
    // The branch is chosen at compile time, because the other one need not compile for the field's
    // type. The parameter pack accepts fields that come with a width and fields that come without
    // one.
    VisitPlayerFileFields(record, [&lines](const auto& field, auto... width) {
      if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(field)>>) {
        lines.PrintedNumberLine(field);
      } else {
        lines.Text(FitToWidth(field, width...));
      }
    });
  }
  lines.Mark(RECORD_END_MARK);
}

void WritePicks(const PoolDataBase& pool, const PoolParameters& parameters, PoolFileLines& lines) {
  const int players = parameters[parameter::playerSlots];
  // A block always holds game 1, because that is where the reader looks for the end of the block.
  const int games = std::max(parameters[parameter::maxGamesPerWeek], 1);
  for (int player = 1; player <= players; ++player) {
    // Tests the team of game 1, so every block written has a team other than 0 in its first game.
    if (!PlaysThisWeek(pool, player)) continue;
    lines.Mark(PICKS_START_MARK);
    lines.Number(player);
    for (int item = 1; item <= LAST_ENTRY_TEXT; ++item)
      lines.Text(pool.PlayerEntryTexts[player][item]);
    for (int game = 1; game <= games; ++game) {
      // Points go before the team, and the two lines carry nothing to tell them apart but this
      // order.
      lines.Number(pool.PlayerPicks[player][game][PICK_POINTS]);
      lines.Number(pool.PlayerPicks[player][game][PICK_TEAM]);
    }
  }
  lines.Mark(RECORD_END_MARK);
}

}  // namespace

std::string WritePoolFile(const PoolDataBase& pool) {
  // The header and all sections take their counts from this one copy. A section that read the
  // pool's own parameters could write more or fewer lines than the header announces.
  const PoolParameters parameters = ParametersInFile(pool);
  PoolFileLines lines;
  WriteHeader(pool, parameters, lines);
  WriteWeekGameResultsAndSchedule(pool, parameters, lines);
  WriteTeamNames(pool, parameters, lines);
  WritePlayers(pool, parameters, lines);
  WritePicks(pool, parameters, lines);
  return lines.Take();
}

}  // namespace talvora

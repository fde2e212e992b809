// The text of one sheet: the four pick-sheet layouts and the game result sheet.
#pragma once

#include <memory>
#include <optional>

#include "players/player_operations.h"
#include "report/report_writer.h"
#include "shared/pool_data_base.h"

namespace talvora {

// What EarliestDay gives for a week none of whose games makes the sheet go out early.
inline constexpr int NO_EARLIEST_DAY = 9;

// Writes the sheet of `week` in the layout of `choice` (the game result sheet for
// GAME_RESULT_SHEETS), every line ended; the cutting line or page end after it is the caller's.
// A player number makes the sheet that player's, with his name and number; without one the sheet
// is generic, with blanks for them. Result sheets never show a player.
//
// Only the Schedule's week (games 1 to maxGamesPerWeek) and the TeamNames the games name are
// read: a week, a game count or a team number beyond the tables counts as no game or no name.
void WriteSheet(ReportWriter& writer, const PoolDataBase& pool, PickSheetChoice choice, int week,
                std::optional<int> playerNumber);

// The sheets of one week, player after player, with the same bytes as WriteSheet: what the
// week's sheets share is worked out and written out once, so that each sheet after the first
// costs only the lines that name its player.
class WeekSheets {
 public:
  WeekSheets(const PoolDataBase& pool, PickSheetChoice choice, int week);
  WeekSheets(WeekSheets&&) noexcept;
  WeekSheets& operator=(WeekSheets&&) noexcept;
  ~WeekSheets();

  void Write(ReportWriter& writer, std::optional<int> playerNumber);

 private:
  struct Recording;
  std::unique_ptr<Recording> recording_;
};

// The games of the week: the slots before the first whose first team is 0.
int SheetGameCount(const PoolDataBase& pool, int week);

// The smallest day code of the week's games from 2 to 8 in a Monday night pool, from 1 to 5
// in a tie breaker pool; NO_EARLIEST_DAY when none.
int EarliestDay(const PoolDataBase& pool, int week);

}  // namespace talvora

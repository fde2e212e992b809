// "season.csv": the season as one table.
#include "export/season_csv.h"

#include "csv/csv_table.h"
#include "export/export_text.h"
#include "export/season_figures.h"
#include "week_figures/week_figures.h"

namespace talvora {

std::string SeasonCsv(const ExportedWeek& latest, const ExportedSeason& season) {
  return SeasonCsv(latest, season, SeasonFiguresOf(season.Weeks()));
}

// The figures must come from the same weeks in the same order, because they are matched to the
// results by index. The results set the order of the rows, and the figures fill them.
std::string SeasonCsv(const ExportedWeek& latest, const ExportedSeason& season,
                      const SeasonFigures& figures) {
  CsvTable table({"Week", "Player", "Name", "Points", "Right", "Difference", "Place",
                  "Amount Received", "Total Received"});
  const std::vector<const WeekResults*> weeks = season.Weeks();
  for (std::size_t index = 0; index < weeks.size(); ++index) {
    const WeekResults& results = *weeks[index];
    const SeasonWeekFigures& week = figures.weeks[index];
    const int count = LineCountOf(results, WeekList::REGULAR_GAME);
    // The lines are counted from 1, and entry 0 is not read.
    for (int line = 1; line <= count; ++line) {
      const RankedLineFigures ranked = RankedLineFiguresOf(
          WeekList::REGULAR_GAME,
          LinesOf(results, WeekList::REGULAR_GAME)[static_cast<std::size_t>(line)]);
      // Such a number has no entry of its own among the players, and the figures leave the line
      // out by the same test.
      if (ranked.playerNumber < 1 || ranked.playerNumber > LAST_PLAYER) continue;
      const PlayerWeek& player = week.players[static_cast<std::size_t>(ranked.playerNumber)];
      const auto number = [](std::int64_t value) { return std::to_string(value); };
      // The name comes from the latest week's pool, so a player has one name in all his rows, even
      // if it changed during the season.
      table.AddRow({number(week.week), number(ranked.playerNumber),
                    PlayerDisplayName(latest.pool, ranked.playerNumber), number(player.points),
                    number(player.right), number(player.difference), player.placeText,
                    Dollars(player.regularReceived), Dollars(player.totalReceived)});
    }
  }
  return table.Text();
}

}  // namespace talvora

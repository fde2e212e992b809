// "standings.csv": the year-to-date standings in their order, with what each player won.
#include "export/standings_csv.h"

#include <algorithm>
#include <vector>

#include "csv/csv_table.h"
#include "export/export_text.h"
#include "report/report_fields.h"
#include "week_figures/week_figures.h"

namespace talvora {

// Turns a processed week's year-to-date standings into CSV text: a heading row, then a row for
// each standings line. Each row joins two sources: the standings line supplies the place, points,
// picks, weeks and pot share, and the player record found through the line's player number
// supplies the counts and winnings. Amounts and percentages go through the shared text helpers,
// plain counts through std::to_string. With no standings lines the result is the heading row
// alone.
std::string StandingsCsv(const ExportedWeek& week) {
  const bool mondayNight = week.results.parameterCopy[parameter::optionIsMondayNight] != 0;
  // The three option columns take their name from the week's own parameters, so the headings read
  // "Monday Night Weeks" or "Tie Breaker Weeks" while their position stays the same.
  const std::string option = mondayNight ? "Monday Night" : "Tie Breaker";
  // Headings and row values are matched by position alone, 23 of each; a column added or moved
  // here needs the same change in AddRow below.
  CsvTable table({"Place",
                  "Player",
                  "Name",
                  "Points",
                  "Right",
                  "Wrong",
                  "Percent Right",
                  "Weeks Played",
                  "Regular 1sts",
                  "Regular 1st Amount",
                  "Regular 2nds",
                  "Regular 2nd Amount",
                  "Regular 3rds",
                  "Games Right Weeks",
                  "Games Right Won",
                  "Games Right Amount",
                  option + " Weeks",
                  option + " Won",
                  option + " Amount",
                  "Pot of Gold Won",
                  "Total Won",
                  "Years Played",
                  "Pot of Gold Share"});

  // Standings lines are numbered from 1. The clamp keeps a stored count below zero or above
  // LAST_RESULT_LINE from driving the loop past the last line.
  const int count = std::clamp<int>(week.results.ytdLineCount, 0, LAST_RESULT_LINE);
  for (int index = 1; index <= count; ++index) {
    const YtdStandingFigures line(week.results.YtdStandingLine[static_cast<std::size_t>(index)]);
    const PlayerRecord& player = ListedPlayer(week.pool, line.playerNumber);
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    table.AddRow({ExportText(line.placeText),
                  number(line.playerNumber),
                  PlayerDisplayName(week.pool, line.playerNumber),
                  number(line.points),
                  number(line.right),
                  number(line.wrong),
                  PercentNumber(RightPercentText(line.right, line.wrong, PercentForm::LONG_FORM)),
                  number(line.weeks),
                  number(player.ytdRegular1stCount),
                  Dollars(player.ytdRegular1stAmount),
                  number(player.ytdRegular2ndCount),
                  Dollars(player.ytdRegular2ndAmount),
                  number(player.ytdRegular3rdCount),
                  number(player.ytdRightOptionWeeksPlayed),
                  number(player.ytdRightOptionWon),
                  Dollars(player.ytdRightOptionWinnings),
                  number(player.ytdMondayOptionWeeksPlayed),
                  number(player.ytdMondayOptionWon),
                  Dollars(player.ytdMondayOptionWinnings),
                  Dollars(player.ytdPotOfGoldWinnings),
                  Dollars(TotalWonThisYear(player)),
                  number(player.yearsPlayed),
                  StoredAmount(line.potOfGoldText)});
  }
  return table.Text();
}

}  // namespace talvora

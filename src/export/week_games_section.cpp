// The week page's games.
#include "export/week_games_section.h"

#include <array>
#include <cctype>

#include "export/export_text.h"
#include "export/html_page.h"
#include "shared/week_games.h"
#include "week_figures/week_picks.h"

namespace talvora {
namespace {

// Two-digit years above this are of the 1900s, as the report headings read them.
constexpr int CENTURY_PIVOT_YEAR = 50;

// Indexed by month minus one, so GameDateText must check for 1 to 12 before it looks here.
constexpr std::array<std::string_view, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Keeps the first letter and lowers the rest: "SUNDAY" becomes "Sunday". Text of no or one
// character comes back unchanged. The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
std::string TitleCase(std::string_view upper) {
  std::string text(upper);
  for (std::size_t index = 1; index < text.size(); ++index) {
    text[index] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[index])));
  }
  return text;
}

// The limit on games comes from the parameters kept with the results. WeekPageWriter::Navigation
// makes the same call to decide on its link to this section, so the two must change together.
int GamesShown(const ExportedWeek& week) {
  return GameSlotsInUse(week.pool, week.results.resultsWeek,
                        week.results.parameterCopy[parameter::maxGamesPerWeek]);
}

// Expects a name that is already escaped, as TeamNameOfGame returns it. The check mark is hidden
// from screen readers, which read the visually hidden word "won" instead.
std::string TeamCell(const std::string& name, bool won) {
  if (!won) return "<td class=\"team\">" + name + "</td>";
  return "<td class=\"team won\"><strong>" + name + "</strong> <span aria-hidden=\"true\">&#10003;</span>"
         "<span class=\"hidden\"> won</span></td>";
}

// A result code that is none of the three named ones reads as "Not played".
std::string ResultInWords(const ExportedWeek& week, int game) {
  switch (week.results.gameResult[static_cast<std::size_t>(game)]) {
    case FIRST_TEAM_WON:
      return TeamNameOfGame(week, game, AWAY_TEAM_FIELD) + " won";
    case SECOND_TEAM_WON:
      return TeamNameOfGame(week, game, HOME_TEAM_FIELD) + " won";
    case GAME_NO_LOSER:
      return "Tie";
    default:
      return "Not played";
  }
}

}  // namespace

// Callers put the result straight into markup and must not escape it again. A team number outside
// 1 to LAST_TEAM_NAME gives an empty string; a number in range with a blank name gives, for
// example, "Team 7".
std::string TeamNameOfGame(const ExportedWeek& week, int game, int field) {
  const std::int32_t team = week.pool.Schedule[static_cast<std::size_t>(week.results.resultsWeek)]
                                              [static_cast<std::size_t>(game)][static_cast<std::size_t>(field)];
  if (team < 1 || team > LAST_TEAM_NAME) return {};
  const std::string name = ExportText(week.pool.TeamNames[static_cast<std::size_t>(team)]);
  return name.empty() ? "Team " + std::to_string(team) : HtmlEscaped(name);
}

// The lowest six digits hold month, day and two-digit year, and digits above them are dropped.
// 1091425 leaves 91425: month 9, day 14, year 25, so "Sep 14, 2025". A packed date of zero gives
// month 0 and so an empty text.
std::string GameDateText(std::int32_t packedDate) {
  const std::int64_t date = std::int64_t{packedDate} % 1'000'000;
  const std::int64_t month = date / 10000;
  const std::int64_t day = date / 100 % 100;
  const std::int64_t year = date % 100;
  if (month < 1 || month > 12 || day < 1) return {};
  // The pivot year itself belongs to the 2000s: 50 gives 2050 and 51 gives 1951.
  return std::string(MONTHS[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(day) + ", " +
         std::to_string(year > CENTURY_PIVOT_YEAR ? 1900 + year : 2000 + year);
}

std::string WeekGamesSection(const ExportedWeek& week) {
  const int games = GamesShown(week);
  if (games == 0) return {};
  const WeekResults& results = week.results;
  const auto& schedule = week.pool.Schedule[static_cast<std::size_t>(results.resultsWeek)];
  // The score has a column of its own once the games file gives any.
  bool scored = false;
  // One score among the games shown is enough to open the column for the whole table.
  for (int game = 1; game <= games; ++game) scored = scored || week.scores[static_cast<std::size_t>(game)].has_value();
  std::string section = "<section id=\"games\">\n<h2>Games</h2>\n<div class=\"scroll\"><table class=\"games\">\n";
  section += "<thead><tr><th class=\"n\">#</th><th>Away</th><th>Home</th>";
  if (scored) section += "<th class=\"n\">Score</th>";
  section += "<th>Day</th><th class=\"wide\">Date</th><th>Result</th></tr></thead>\n<tbody>\n";
  for (int game = 1; game <= games; ++game) {
    const int result = results.gameResult[static_cast<std::size_t>(game)];
    const std::int32_t packedDate = schedule[static_cast<std::size_t>(game)][GAME_DATE_FIELD];
    section += "<tr><td class=\"n\">" + std::to_string(game) + "</td>";
    section += TeamCell(TeamNameOfGame(week, game, AWAY_TEAM_FIELD), result == FIRST_TEAM_WON);
    section += TeamCell(TeamNameOfGame(week, game, HOME_TEAM_FIELD), result == SECOND_TEAM_WON);
    // This must follow the same flag as the heading. A game without a score still gets an empty
    // cell, or its day, date and result would slide one column to the left.
    if (scored) {
      const std::optional<GameScore>& score = week.scores[static_cast<std::size_t>(game)];
      section += "<td class=\"n\">" +
                 (score ? std::to_string(score->away) + "&ndash;" + std::to_string(score->home) : std::string()) +
                 "</td>";
    }
    section += "<td>" + TitleCase(ScreenDayNameOf(DayCodeOf(packedDate))) + "</td>";
    section += "<td class=\"wide\">" + GameDateText(packedDate) + "</td>";
    section += "<td>" + ResultInWords(week, game) + "</td></tr>\n";
  }
  section += "</tbody>\n</table></div>\n";
  // The tie breaker game's total is stored in the result slot after the week's maximum number of
  // games, not after the last game shown: with a maximum of 14 it is read from slot 15, even if
  // only 12 games were played.
  const int slots = std::clamp(results.parameterCopy[parameter::maxGamesPerWeek], 0, LAST_GAME);
  const bool mondayNight = results.parameterCopy[parameter::optionIsMondayNight] != 0;
  section += "<p class=\"out\">" + std::string(mondayNight ? "Monday night game" : "Tie breaker game") +
             ": " + std::to_string(results.gameResult[static_cast<std::size_t>(slots + 1)]) +
             " points in all.</p>\n</section>\n";
  return section;
}

}  // namespace talvora

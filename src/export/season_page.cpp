// "season.html": the season so far on one page.
#include "export/season_page.h"

#include <algorithm>

#include "export/export_text.h"
#include "export/html_page.h"
#include "export/season_chart.h"
#include "export/season_figures.h"
#include "report/report_date_text.h"

namespace talvora {
namespace {

constexpr std::string_view SEASON_PAGE_STYLE = R"(
details{margin:.5rem 0}
summary{cursor:pointer;color:#1f3a5f;font-weight:600;padding:.2rem 0}
details.week{margin-left:1rem}
.players{display:flex;flex-wrap:wrap;gap:.3rem .8rem;font-size:.9rem;margin:.3rem 0;padding:0;list-style:none}
.players a{color:#1f3a5f}
td.name a{color:inherit}
tr.first td{background:#fff4cc;font-weight:600}
)";

// How many leaders the points chart names.
constexpr int LEADERS_NAMED = 3;

// The standings, the list of names and the chart all take the id from here; a link finds its line
// only while they agree.
std::string LineId(int player) { return "points-p" + std::to_string(player); }

// Builds the page by appending to page_ section by section, so the order of the calls in Write is
// the order on the page. It needs at least one week, because the heading and the standings read
// the last one. Write is meant for one call: page_ is not emptied, and a second call would add the
// page again.
class SeasonPageWriter {
 public:
  SeasonPageWriter(const ExportedWeek& latest, const ExportedSeason& season,
                   const SeasonFigures& figures)
      : pool_(latest.pool), season_(season), figures_(figures) {
    // Runs parallel to the figures' weeks, which lets the charts match points and balances to week
    // numbers by index.
    for (const SeasonWeekFigures& week : figures_.weeks) weeks_.push_back(week.week);
  }

  std::string Write() {
    Head();
    page_ += "<main>\n";
    if (season_.damage) {
      page_ += "<p class=\"notice\" role=\"alert\">" + HtmlEscaped(*season_.damage) +
               ". The season below leaves out what could not be read.</p>\n";
    }
    Standings();
    PointsByWeek();
    // The same flag decides on the link in Head, so that the link never lacks its section.
    if (figures_.potOfGoldKept) PotOfGold();
    WeekWinners();
    page_ += "</main>\n";
    page_ += PageEnd("Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) +
                     ", weeks " + WeeksText() + ": the season as processed by TALVORA.");
    return page_;
  }

 private:
  // The name comes back escaped, so the methods that use it must not escape it again.
  std::string Name(std::int64_t player) const {
    return HtmlEscaped(PlayerDisplayName(pool_, player));
  }
  const SeasonWeekFigures& LastWeek() const { return figures_.weeks.back(); }
  // Gives "7" for a single week and "1 to 7" for several.
  std::string WeeksText() const {
    if (weeks_.size() == 1) return std::to_string(weeks_.front());
    return std::to_string(weeks_.front()) + " to " + std::to_string(weeks_.back());
  }

  void Head() {
    const int year = SeasonYear(pool_);
    std::string subtitle =
        "Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) + " &middot; ";
    subtitle += year > 0 ? "Season " + std::to_string(year) : std::string("The season");
    subtitle += " &middot; after week " + std::to_string(weeks_.back());
    // The page's own rules follow the chart's, so they win where two weigh the same.
    page_ += PageStart(pool_, "Season", subtitle,
                       std::string(SEASON_CHART_STYLE) + std::string(SEASON_PAGE_STYLE));
    std::string links = "<a href=\"#standings\">Standings</a>\n<a href=\"#points\">Points</a>\n";
    if (figures_.potOfGoldKept) links += "<a href=\"#pot\">Pot of gold</a>\n";
    links += "<a href=\"#winners\">Week winners</a>\n";
    page_ += PageNavigation(links);
  }

  // Serves the latest standings and the earlier ones. Only the latest has its names linked to the
  // chart's lines.
  void StandingsTable(const SeasonWeekFigures& week, bool linked) {
    page_ +=
        "<div class=\"scroll\"><table>\n<thead><tr><th class=\"n\">Place</th><th>Player</th>"
        "<th class=\"n\"><abbr title=\"Points\">Pts</abbr></th><th class=\"n\">Weeks won</th>"
        "<th class=\"n\">Won</th></tr></thead>\n<tbody>\n";
    for (const int player : week.standingOrder) {
      const PlayerStanding& standing = week.standings[static_cast<std::size_t>(player)];
      // Goes by the place and not the row, so that all who share 1st place are highlighted.
      page_ += standing.place == 1 ? "<tr class=\"first\">" : "<tr>";
      page_ += "<td class=\"n\">" + std::to_string(standing.place) + "</td><td class=\"name\">";
      page_ +=
          linked ? "<a href=\"#" + LineId(player) + "\">" + Name(player) + "</a>" : Name(player);
      // A player who has won nothing gets an empty cell in place of a zero amount.
      page_ += "</td><td class=\"n\">" + std::to_string(standing.points) + "</td><td class=\"n\">" +
               std::to_string(standing.weeksWon) + "</td><td class=\"n\">" +
               (standing.moneyWon != 0 ? HtmlMoney(standing.moneyWon) : std::string()) +
               "</td></tr>\n";
    }
    page_ += "</tbody>\n</table></div>\n";
  }

  void Standings() {
    page_ += "<section id=\"standings\">\n<h2>Standings after week " +
             std::to_string(LastWeek().week) + "</h2>\n";
    if (LastWeek().standingOrder.empty()) {
      page_ += "<p>No one played.</p>\n";
    } else {
      StandingsTable(LastWeek(), true);
      page_ += "<p class=\"out\">A name leads to its line on the chart of points.</p>\n";
    }
    // The earlier weeks fold away under one line, each week under one of its own.
    if (figures_.weeks.size() > 1) {
      page_ += "<details><summary>The standings after each earlier week</summary>\n";
      // Starts one past the last week, which already stands in full above, and goes back to the
      // first.
      for (auto week = figures_.weeks.rbegin() + 1; week < figures_.weeks.rend(); ++week) {
        page_ += "<details class=\"week\"><summary>Standings after week " +
                 std::to_string(week->week) + "</summary>\n";
        StandingsTable(*week, false);
        page_ += "</details>\n";
      }
      page_ += "</details>\n";
    }
    page_ += "</section>\n";
  }

  // Makes one line for each player of the season with one entry for each week, in the order of
  // weeks_. The points are those of the standings, so the chart agrees with the tables above it. A
  // week whose standings do not list the player stays empty: the chart leaves it out and the table
  // shows a dash.
  std::vector<ChartLine> Lines() const {
    std::vector<ChartLine> lines;
    for (const int player : figures_.players) {
      ChartLine line{LineId(player), Name(player), {}, 0};
      for (const SeasonWeekFigures& week : figures_.weeks) {
        const PlayerStanding& standing = week.standings[static_cast<std::size_t>(player)];
        line.points.push_back(standing.listed ? std::optional<std::int64_t>(standing.points)
                                              : std::nullopt);
      }
      lines.push_back(std::move(line));
    }
    // The leaders are the first of the last standings.
    for (std::size_t index = 0; index < lines.size() && index < LEADERS_NAMED; ++index) {
      // Those who are no longer in the last standings stand at the end of the players. When fewer
      // than three are listed they could move up among the first three, and this test keeps them
      // from being named as leaders.
      if (LastWeek().standings[static_cast<std::size_t>(figures_.players[index])].listed) {
        // The rank is the position in the list and not the place, so two players who share 1st
        // place get ranks 1 and 2, and with them different colours.
        lines[index].leaderRank = static_cast<int>(index) + 1;
      }
    }
    return lines;
  }

  void PointsByWeek() {
    page_ += "<section id=\"points\">\n<h2>Points week by week</h2>\n";
    // The chart, the list of names and the table are all made from these lines, so they show the
    // same players in the same order.
    const std::vector<ChartLine> lines = Lines();
    // Closes its section before returning, so that the sections after it are not nested inside.
    if (lines.empty()) {
      page_ += "<p>No one played.</p>\n</section>\n";
      return;
    }
    page_ += PointsChart(weeks_, lines);
    page_ +=
        "<p class=\"out\">The points each player has so far after each week; the leaders are named "
        "at "
        "the end of their lines. Choose a name to pick out a line:</p>\n<ul class=\"players\">\n";
    for (const ChartLine& line : lines)
      page_ += "<li><a href=\"#" + line.id + "\">" + line.name + "</a></li>\n";
    page_ +=
        "</ul>\n<details><summary>The chart's figures</summary>\n<div class=\"scroll\"><table>\n"
        "<thead><tr><th>Player</th>";
    for (const int week : weeks_) page_ += "<th class=\"n\">Week " + std::to_string(week) + "</th>";
    page_ += "</tr></thead>\n<tbody>\n";
    for (const ChartLine& line : lines) {
      page_ += "<tr><td class=\"name\">" + line.name + "</td>";
      for (const auto& points : line.points) {
        page_ += "<td class=\"n\">" + (points ? std::to_string(*points) : std::string("&ndash;")) +
                 "</td>";
      }
      page_ += "</tr>\n";
    }
    page_ += "</tbody>\n</table></div>\n</details>\n</section>\n";
  }

  void PotOfGold() {
    std::vector<std::int64_t> balances;
    // One balance for each week, taken before any payout, so the last bar shows the full pot even
    // when that week paid it out.
    for (const SeasonWeekFigures& week : figures_.weeks) balances.push_back(week.potOfGold);
    page_ += "<section id=\"pot\">\n<h2>Pot of gold</h2>\n";
    page_ += PotOfGoldChart(weeks_, balances);
    page_ +=
        "<details><summary>The chart's figures</summary>\n<div class=\"scroll\"><table>\n"
        "<thead><tr><th class=\"n\">Week</th><th class=\"n\">Deduction</th><th class=\"n\">Pot of "
        "gold</th>"
        "</tr></thead>\n<tbody>\n";
    for (const SeasonWeekFigures& week : figures_.weeks) {
      // The plus sign is there because what is deducted for the pot adds to its balance.
      page_ += "<tr><td class=\"n\">" + std::to_string(week.week) + "</td><td class=\"n\">+" +
               HtmlMoney(week.potOfGoldDeduction) + "</td><td class=\"n\">" +
               HtmlMoney(week.potOfGold) + "</td></tr>\n";
    }
    page_ += "</tbody>\n</table></div>\n</details>\n</section>\n";
  }

  void WeekWinners() {
    page_ +=
        "<section id=\"winners\">\n<h2>Week winners</h2>\n<div class=\"scroll\"><table>\n"
        "<thead><tr><th class=\"n\">Week</th><th>Game</th><th class=\"n\">Place</th><th>Player</th>"
        "<th class=\"n\">Won</th></tr></thead>\n<tbody>\n";
    for (const SeasonWeekFigures& week : figures_.weeks) {
      // A week that paid nothing still gets its row, so no week seems to be missing; the one cell
      // spans the four columns after the week.
      if (week.winners.empty()) {
        page_ += "<tr><td class=\"n\">" + std::to_string(week.week) +
                 "</td><td colspan=\"4\">Nothing paid out</td></tr>\n";
      }
      // The winners keep the order in which the figures took them: the regular game, the two
      // options, then the pot of gold.
      for (const WeekWinner& winner : week.winners) {
        page_ += "<tr><td class=\"n\">" + std::to_string(week.week) + "</td><td>" +
                 HtmlEscaped(winner.game) + "</td><td class=\"n\">" +
                 HtmlEscaped(winner.placeText) + "</td><td class=\"name\">" +
                 Name(winner.playerNumber) + "</td><td class=\"n\">" + HtmlMoney(winner.amount) +
                 "</td></tr>\n";
      }
    }
    page_ += "</tbody>\n</table></div>\n</section>\n";
  }

  // These three are references, so what they refer to must last until Write has returned.
  const PoolDataBase& pool_;
  const ExportedSeason& season_;
  const SeasonFigures& figures_;
  std::vector<int> weeks_;
  std::string page_;
};

}  // namespace

std::string SeasonPage(const ExportedWeek& latest, const ExportedSeason& season) {
  // The figures made here live until the whole return expression is done, which is long enough for
  // the writer's reference to them.
  return SeasonPage(latest, season, SeasonFiguresOf(season.Weeks()));
}

std::string SeasonPage(const ExportedWeek& latest, const ExportedSeason& season,
                       const SeasonFigures& figures) {
  // A new writer for each call starts with an empty page.
  return SeasonPageWriter(latest, season, figures).Write();
}

}  // namespace talvora

// The week page's grid of who picked what.
#include "export/week_picks_grid.h"

#include <algorithm>
#include <vector>

#include "export/export_text.h"
#include "export/html_page.h"
#include "export/week_games_section.h"
#include "shared/week_games.h"
#include "week_figures/week_figures.h"
#include "week_figures/week_picks.h"

namespace talvora {
namespace {

// Builds the picks section by appending to one string, html_, so the calls in Write must follow
// the order of the page. The constructor settles the number of games and whether points are shown.
// The heading and the rows both run from game 1 to games_ and both test pointValuesInUse_, which
// keeps their columns aligned. A row checks each pick against the week's results and adds up its
// totals while its cells are written. The object holds references to the week, so the week must
// outlive it.
class PicksGrid {
 public:
  // The members are set in the order they are declared below: slots_ reads results_, and games_
  // reads both, so moving a declaration can break this. The clamp keeps a stored game count
  // between 0 and LAST_GAME, because it later serves as an array index.
  explicit PicksGrid(const ExportedWeek& week)
      : week_(week),
        results_(week.results),
        slots_(std::clamp(results_.parameterCopy[parameter::maxGamesPerWeek], 0, LAST_GAME)),
        games_(GameSlotsInUse(week.pool, results_.resultsWeek, slots_)),
        pointValuesInUse_(results_.parameterCopy[parameter::pointValuesInUse] != 0) {}

  std::string Write() {
    const std::vector<int> players = PlayersInNameOrder(results_, week_.pool);
    html_ = "<section id=\"picks\">\n<h2>Who picked what</h2>\n";
    // With no players or no games the section is closed here, without the table, its legend or the
    // list of those who did not play.
    if (players.empty() || games_ == 0) {
      html_ += "<p>No one played.</p>\n</section>\n";
      return html_;
    }
    html_ += "<div class=\"scroll\"><table class=\"picks\">\n";
    Heading();
    html_ += "<tbody>\n";
    for (const int player : players) PlayerRow(player);
    html_ += "</tbody>\n</table></div>\n";
    html_ += "<p class=\"out\"><span class=\"wrong-key\">&#10007; Struck out</span>: a wrong pick.";
    if (pointValuesInUse_) html_ += " The small number is the points put on the pick.";
    html_ += "</p>\n";
    PlayersWhoDidNotPlay();
    html_ += "</section>\n";
    return html_;
  }

 private:
  void Heading() {
    html_ += "<thead><tr><th class=\"player\">Player</th>";
    for (int game = 1; game <= games_; ++game) {
      const std::string teams = TeamNameOfGame(week_, game, AWAY_TEAM_FIELD) + " at " +
                                TeamNameOfGame(week_, game, HOME_TEAM_FIELD);
      html_ +=
          "<th class=\"n\"><abbr title=\"" + teams + "\">" + std::to_string(game) + "</abbr></th>";
    }
    if (pointValuesInUse_) html_ += "<th class=\"n\"><abbr title=\"Points\">Pts</abbr></th>";
    html_ +=
        "<th class=\"n\">Right</th><th class=\"n\"><abbr title=\"Tie breaker "
        "difference\">Diff</abbr></th>"
        "</tr></thead>\n";
  }

  void PlayerRow(int player) {
    const PickEntry& entry = results_.PickEntries[static_cast<std::size_t>(player)];
    long points = 0;
    int right = 0;
    html_ += "<tr><th class=\"player\" scope=\"row\">" +
             HtmlEscaped(PlayerDisplayName(week_.pool, player)) + "</th>";
    for (int game = 1; game <= games_; ++game) {
      const PickEntry::GamePick& pick = entry.picks[static_cast<std::size_t>(game)];
      const bool isRight =
          PickIsRight(results_.gameResult[static_cast<std::size_t>(game)], pick.team);
      // A wrong pick adds to neither total. With points 5, 3 and 1 on three picks and the second
      // one wrong, the row ends with 6 points and 2 right.
      if (isRight) {
        ++right;
        if (pointValuesInUse_) points += pick.points;
      }
      Cell(game, pick, isRight);
    }
    if (pointValuesInUse_) html_ += "<td class=\"n total\">" + std::to_string(points) + "</td>";
    // The actual total sits in the slot after the last game slot, counted by slots_ and not by
    // games_: with 16 slots and 14 games in use it is read from index 17.
    const int actualTotal = results_.gameResult[static_cast<std::size_t>(slots_ + 1)];
    html_ += "<td class=\"n total\">" + std::to_string(right) + "</td><td class=\"n\">" +
             std::to_string(MatrixGuessDifference(actualTotal, entry.tieBreakerGuess)) +
             "</td></tr>\n";
  }

  void Cell(int game, const PickEntry::GamePick& pick, bool isRight) {
    // 1 stands for the away team and 2 for the home team. Any other value also selects the away
    // field here, but the next statement then prints a dash instead of a name.
    const int field = pick.team == 2 ? HOME_TEAM_FIELD : AWAY_TEAM_FIELD;
    const std::string team =
        pick.team == 1 || pick.team == 2 ? TeamNameOfGame(week_, game, field) : "&ndash;";
    // The mark depends on isRight alone, so a cell with a dash is marked too when its pick does
    // not count as right. The word "wrong" is in the text so that the mark does not rest on
    // styling alone.
    html_ += isRight ? "<td>" : "<td class=\"wrong\"><span class=\"hidden\">wrong: </span>";
    html_ += team;
    if (pointValuesInUse_) html_ += " <small>" + std::to_string(pick.points) + "</small>";
    html_ += "</td>";
  }

  void PlayersWhoDidNotPlay() {
    const std::vector<int> out = PlayersOut(week_.pool, results_, WeekList::REGULAR_GAME);
    if (out.empty()) return;
    html_ += "<p class=\"out\">Did not play: ";
    for (std::size_t index = 0; index < out.size(); ++index) {
      if (index > 0) html_ += ", ";
      html_ += HtmlEscaped(PlayerDisplayName(week_.pool, out[index]));
    }
    html_ += ".</p>\n";
  }

  const ExportedWeek& week_;
  const WeekResults& results_;
  const int slots_;
  const int games_;
  const bool pointValuesInUse_;
  std::string html_;
};

}  // namespace

std::string WeekPicksGrid(const ExportedWeek& week) { return PicksGrid(week).Write(); }

}  // namespace talvora

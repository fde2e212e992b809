// "week-W.html": the week's results as one page to mail to the office or post on an intranet.
#include "export/week_page.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_text.h"
#include "export/html_page.h"
#include "export/ranked_list_figures.h"
#include "export/season_figures.h"
#include "export/week_games_section.h"
#include "export/week_picks_grid.h"
#include "report/report_fields.h"
#include "week_figures/week_figures.h"
#include "week_figures/week_picks.h"

namespace talvora {
namespace {

// What the week page adds to the shared style: the paid rows, the money tables, the winners'
// headline and the picks grid, whose player column stays in sight while the games scroll.
constexpr std::string_view WEEK_PAGE_STYLE = R"(
tr.paid td{background:#fff4cc;font-weight:600}
.money td:first-child{white-space:normal}
.money tr.total td{font-weight:700;border-top:2px solid #1f3a5f}
.headline{margin-top:1.2rem;background:#fff4cc;border-left:6px solid #c99a06;padding:.7rem 1rem}
.headline h2{border:none;margin:0;padding:0;font-size:1.35rem;color:#5c4400}
.headline p{font-size:1.1rem;margin:.3rem 0 0}
.games td.won{color:#0b5d1e}
.picks{font-size:.85rem}
.picks th.player{position:sticky;left:0;background:#fff;z-index:1;text-transform:none;letter-spacing:0;font-size:.85rem;color:#1b1f24;white-space:normal;min-width:7rem}
.picks thead th.player{background:#f3f5f8}
.picks td{padding:.3rem .4rem}
.picks td.wrong,.wrong-key{background:#fdecea;color:#8a1c14;text-decoration:line-through}
.picks td.total{font-weight:700}
.picks small{color:#4a5563}
.picks td.wrong small{color:#8a1c14}
tr.owes td{color:#8a1c1c}
@media print{tr.paid td{background:none}}
)";

// Takes cents and returns text ready for the page, so callers don't escape it.
std::string Money(std::int64_t cents) { return HtmlMoney(cents); }

std::string Percent(std::int64_t percent) { return std::to_string(percent) + "%"; }

// What a ranked line shows as received: its stored amount, or nothing.
std::string Received(std::string_view stored) {
  // An empty result carries meaning: RankedList marks a line as paid only when this returns text,
  // so the dollar sign must not be added to an empty amount.
  const std::string amount = ExportText(stored);
  return amount.empty() ? std::string() : "$" + HtmlEscaped(amount);
}

// The headings stay short so that a phone shows what each player receives without scrolling.
std::string FigureHeading(RankedFigure figure) {
  // The headings are markup, not plain text; escaping them would show the abbr tags on the page.
  switch (figure) {
    case RankedFigure::POINTS:
      return "<abbr title=\"Points\">Pts</abbr>";
    case RankedFigure::RIGHT:
      return "Right";
    case RankedFigure::DIFFERENCE:
      return "<abbr title=\"Tie breaker difference\">Diff</abbr>";
  }
  return {};
}

// Serves both as the section's id in RankedList and as the link target in Navigation, which keeps
// the two in step.
std::string_view ListAnchor(WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return "regular";
    case WeekList::RIGHT_OPTION:
      return "right";
    case WeekList::MONDAY_TIE_OPTION:
      return "option";
  }
  return {};
}

// Builds the page by appending to page_, so the order of the calls in Write is the order of the
// sections. Settings are read through copy_, the parameters kept with the results; the class
// itself asks the pool's own parameters only for the pool number and the current week. The object
// holds references into the ExportedWeek, which must outlive it. It serves for one page: a second
// Write would append to the first page's text.
class WeekPageWriter {
 public:
  explicit WeekPageWriter(const ExportedWeek& week)
      : week_(week), pool_(week.pool), results_(week.results), copy_(week.results.parameterCopy) {}

  std::string Write();

 private:
  // This and the two tests below decide for Write, and this one and the next for Navigation too,
  // so that a link appears only together with its section.
  bool PotOfGoldKept() const { return copy_[parameter::potOfGoldDeductionPercent] > 0; }
  bool StandingsKept() const { return copy_[parameter::ytdStandingsInUse] != 0; }
  bool SeasonEndsThisWeek() const { return PotOfGoldPaidWith(results_); }
  // Returns the name escaped; callers add it to the page as it is.
  std::string Name(std::int64_t playerNumber) const {
    return HtmlEscaped(PlayerDisplayName(pool_, playerNumber));
  }
  void Head();
  void PotOfGoldWinners();
  void Navigation();
  void RankedList(WeekList list);
  void PlayersOutOf(WeekList list);
  void RegularGameAverages();
  void MoneyShared();
  void MoneyRow(std::string_view label, const std::string& amount, std::string_view rowClass = {});
  // The pool keeps a ledger, and its weeks give this week's balances: one by one, or as a sum
  // whose last week is this one.
  bool OwedIsKnown() const {
    // A ledger alone is not enough. When the weeks come as a sum, only the week just before the
    // pool's current one qualifies: with current week 6, the page of week 5 shows balances and the
    // page of week 4 does not.
    return week_.money.kept &&
           (week_.money.source == WeeksSource::WEEK_BY_WEEK ||
            results_.resultsWeek == pool_.PoolParameters[parameter::currentWeek] - 1);
  }
  void Owed();
  void PotOfGold();
  void Standings();

  const ExportedWeek& week_;
  const PoolDataBase& pool_;
  const WeekResults& results_;
  const std::array<std::int32_t, LAST_POOL_PARAMETER + 1>& copy_;
  std::string page_;
};

// Head must come first and PageEnd last, since they open and close the document around the main
// element. Sections that depend on the pool's settings are left out whole, not written empty.
std::string WeekPageWriter::Write() {
  Head();
  Navigation();
  page_ += "<main>\n";
  if (SeasonEndsThisWeek()) PotOfGoldWinners();
  page_ += WeekGamesSection(week_);
  page_ += WeekPicksGrid(week_);
  // Navigation goes through the lists in this same order, so the links follow the page from top to
  // bottom.
  for (const WeekList list :
       {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
    if (WeekListInUse(results_, list)) RankedList(list);
  }
  MoneyShared();
  if (OwedIsKnown()) Owed();
  if (PotOfGoldKept()) PotOfGold();
  if (StandingsKept()) Standings();
  page_ += "</main>\n";
  page_ +=
      PageEnd("Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) + ", week " +
              std::to_string(results_.resultsWeek) + ": results as processed by TALVORA.");
  return page_;
}

// The line under the title is passed as markup, which the middle dots need, so the date text has
// to be escaped here before it is joined in.
void WeekPageWriter::Head() {
  const std::string week = "Week " + std::to_string(results_.resultsWeek);
  page_ += PageStart(pool_, week,
                     "Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) +
                         " &middot; " + week + " &middot; " + HtmlEscaped(week_.dateText),
                     WEEK_PAGE_STYLE);
}

// The season's last week pays the pot of gold: its winners lead the page.
void WeekPageWriter::PotOfGoldWinners() {
  // Without winners the headline is left out, even in the season's last week.
  const std::vector<PotOfGoldWinner> winners = PotOfGoldWinnersOf(results_);
  if (winners.empty()) return;
  page_ += "<section class=\"headline\" id=\"pot-winners\">\n<h2>Pot of gold: ";
  for (std::size_t index = 0; index < winners.size(); ++index) {
    // The last winner is joined with "and", earlier ones with a comma. Three winners read "A wins
    // ..., B wins ... and C wins ..."; two have only the "and".
    if (index > 0) page_ += index + 1 == winners.size() ? " and " : ", ";
    page_ += Name(winners[index].playerNumber) + " wins " + Money(winners[index].amount);
  }
  page_ += "</h2>\n<p>The season is over: ";
  for (std::size_t index = 0; index < winners.size(); ++index) {
    if (index > 0) page_ += "; ";
    page_ += HtmlEscaped(PlaceOrdinal(winners[index].placeText)) + " place " +
             Name(winners[index].playerNumber) + ", " + Money(winners[index].amount);
  }
  page_ += ".</p>\n</section>\n";
}

// Each link stands under the same condition as the section it points to, and the money link has
// none because MoneyShared is called for every week. A section added to Write needs its link here,
// under the same test.
void WeekPageWriter::Navigation() {
  std::string links;
  if (GameSlotsInUse(pool_, results_.resultsWeek, copy_[parameter::maxGamesPerWeek]) > 0) {
    links += "<a href=\"#games\">Games</a>\n<a href=\"#picks\">Picks</a>\n";
  }
  for (const WeekList list :
       {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
    if (!WeekListInUse(results_, list)) continue;
    links += "<a href=\"#" + std::string(ListAnchor(list)) + "\">" +
             std::string(WeekListTitle(results_, list)) + "</a>\n";
  }
  links += "<a href=\"#money\">Money</a>\n";
  if (OwedIsKnown()) links += "<a href=\"#owed\">Who owes</a>\n";
  if (PotOfGoldKept()) links += "<a href=\"#pot\">Pot of gold</a>\n";
  if (StandingsKept()) links += "<a href=\"#standings\">Standings</a>\n";
  page_ += PageNavigation(links);
}

// Writes one list as a section: the table, the averages for the regular game, then who is out. The
// heading and the rows both loop over the same vector of figures, so the columns line up whichever
// figures the week shows.
void WeekPageWriter::RankedList(WeekList list) {
  const std::vector<RankedFigure> figures = RankedFiguresShown(results_, list);
  page_ += "<section id=\"" + std::string(ListAnchor(list)) + "\">\n<h2>" +
           std::string(WeekListTitle(results_, list)) + "</h2>\n";
  const int count = LineCountOf(results_, list);
  if (count == 0) {
    // An empty list keeps its section, because Navigation links to it and PlayersOutOf still has
    // to name those who stayed out.
    page_ += "<p>No one played.</p>\n";
  } else {
    page_ += "<div class=\"scroll\"><table>\n<thead><tr><th class=\"n\">Place</th><th>Player</th>";
    for (const RankedFigure figure : figures) {
      page_ += "<th class=\"n\">" + FigureHeading(figure) + "</th>";
    }
    page_ += "<th class=\"n\">Receives</th></tr></thead>\n<tbody>\n";
    const auto& lines = LinesOf(results_, list);
    // Lines are counted from 1, as in the stored results.
    for (int index = 1; index <= count; ++index) {
      const RankedLineFigures line =
          RankedLineFiguresOf(list, lines[static_cast<std::size_t>(index)]);
      const std::string received = Received(line.amountReceived);
      // The paid style follows from the received amount, not from the place, so tied lines are
      // marked whenever each has an amount.
      page_ += received.empty() ? "<tr>" : "<tr class=\"paid\">";
      page_ += "<td class=\"n\">" + HtmlEscaped(ExportText(line.placeText)) +
               "</td><td class=\"name\">" + Name(line.playerNumber) + "</td>";
      for (const RankedFigure figure : figures) {
        page_ += "<td class=\"n\">" + std::to_string(RankedFigureValue(line, figure)) + "</td>";
      }
      page_ += "<td class=\"n\">" + received + "</td></tr>\n";
    }
    page_ += "</tbody>\n</table></div>\n";
  }
  // Averages belong to the regular game alone and are skipped when no one played, as there is
  // nothing to average.
  if (list == WeekList::REGULAR_GAME && count > 0) RegularGameAverages();
  PlayersOutOf(list);
  page_ += "</section>\n";
}

// Writes the counts first and then the names, for example "Players in: 12, out: 2. Did not play:
// A, B." When no one is out, the sentence stops after the counts.
void WeekPageWriter::PlayersOutOf(WeekList list) {
  const std::vector<int> out = PlayersOut(pool_, results_, list);
  const std::string inAndOut = "Players in: " + std::to_string(LineCountOf(results_, list)) +
                               ", out: " + std::to_string(out.size()) + ".";
  if (out.empty()) {
    page_ += "<p class=\"out\">" + inAndOut + "</p>\n";
    return;
  }
  page_ += "<p class=\"out\">" + inAndOut + " ";
  page_ += list == WeekList::REGULAR_GAME ? "Did not play: " : "Not in the option: ";
  for (std::size_t index = 0; index < out.size(); ++index) {
    if (index > 0) page_ += ", ";
    page_ += Name(out[index]);
  }
  page_ += ".</p>\n";
}

void WeekPageWriter::RegularGameAverages() {
  // The type needs its namespace here: inside the class the plain name means this method.
  const talvora::RegularGameAverages averages = RegularGameAveragesOf(pool_, results_);
  page_ += "<p class=\"out\">Averages: ";
  // Average points are given only when the pool uses point values, the same test by which
  // Standings shows its points column.
  if (copy_[parameter::pointValuesInUse] != 0)
    page_ += std::to_string(averages.points) + " points, ";
  page_ +=
      std::to_string(averages.right) + " right, difference " + std::to_string(averages.difference);
  // The percentage can come back as empty text; then the whole clause is dropped, so that no lone
  // percent sign is printed.
  const std::string percent = PercentNumber(averages.percentRight);
  if (!percent.empty()) page_ += ", " + percent + "% of the games right";
  page_ += ".</p>\n";
}

// Label and amount go in as markup, so a caller with a player's name or stored text has to escape
// it first. Without a row class the row is a plain one.
void WeekPageWriter::MoneyRow(std::string_view label, const std::string& amount,
                              std::string_view rowClass) {
  page_ += rowClass.empty() ? "<tr>" : "<tr class=\"" + std::string(rowClass) + "\">";
  page_ += "<td>" + std::string(label) + "</td><td class=\"n\">" + amount + "</td></tr>\n";
}

// Follows the money downwards: what the regular game collected, what is taken off, what is left,
// then the prizes. Totals, deductions and prizes are read from the stored results, while
// RegularGameSharingOf supplies the subtotals, the first place percentage and which steps took
// place.
void WeekPageWriter::MoneyShared() {
  const RegularGameSharing money = RegularGameSharingOf(results_);
  // The fee is in cents, like the other amounts given to Money. The text shows players times fee
  // as an explanation only; the amount beside it is the stored total, not this product.
  const auto collected = [](std::int64_t players, std::int64_t fee) {
    return "Collected: " + std::to_string(players) + " players &times; " + Money(fee);
  };
  page_ +=
      "<section id=\"money\">\n<h2>Money this week</h2>\n<div class=\"scroll\"><table "
      "class=\"money\">\n";
  page_ += "<tr><th colspan=\"2\">Regular game</th></tr>\n";
  MoneyRow(collected(results_.regularCountIn, copy_[parameter::regularEntryFee]),
           Money(results_.regularTotal));
  // Each deduction comes with the balance it leaves, so both rows appear or neither does. The
  // amount is widened to 64 bits before the minus sign, because negating the lowest 32-bit value
  // would overflow.
  if (money.expensesTaken) {
    MoneyRow("Pool processing expenses (" + Percent(copy_[parameter::processingExpensePercent]) +
                 ", rounded)",
             Money(-std::int64_t{results_.processingExpenseAmount}));
    MoneyRow("After expenses", Money(money.afterExpenses));
  }
  if (money.potOfGoldTaken) {
    MoneyRow("Pot of gold deduction (" + Percent(copy_[parameter::potOfGoldDeductionPercent]) +
                 ", rounded)",
             Money(-std::int64_t{results_.potOfGoldDeduction}));
    MoneyRow("Amount to distribute", Money(money.amountToDistribute));
  }
  MoneyRow("1st place (" + Percent(money.firstPlacePercent) + ")",
           Money(results_.regularFirstPrize), "total");
  // A second place row appears only when that place has a share; the first place row is written in
  // every case.
  if (copy_[parameter::regularSecondPlacePercent] > 0) {
    MoneyRow("2nd place (" + Percent(copy_[parameter::regularSecondPlacePercent]) + ")",
             Money(results_.regularSecondPrize), "total");
  }
  // The options keep nothing back: their whole total goes to 1st place.
  if (WeekListInUse(results_, WeekList::RIGHT_OPTION)) {
    page_ += "<tr><th colspan=\"2\">Games right option</th></tr>\n";
    MoneyRow(collected(results_.rightCountIn, copy_[parameter::rightOptionEntryFee]),
             Money(results_.rightTotal));
    MoneyRow("1st place (100%)", Money(results_.rightTotal), "total");
  }
  if (WeekListInUse(results_, WeekList::MONDAY_TIE_OPTION)) {
    page_ += "<tr><th colspan=\"2\">" +
             std::string(WeekListTitle(results_, WeekList::MONDAY_TIE_OPTION)) + "</th></tr>\n";
    MoneyRow(collected(results_.mondayTieCountIn, copy_[parameter::mondayTieOptionEntryFee]),
             Money(results_.mondayTieTotal));
    MoneyRow("1st place (100%)", Money(results_.mondayTieTotal), "total");
  }
  page_ += "</table></div>\n</section>\n";
}

// Each player's balance once the week was processed: the fees and prizes of the weeks up to it,
// and the payments recorded before it was processed.
void WeekPageWriter::Owed() {
  // The week number limits the accounts to this week, so a page written again later doesn't take
  // in the fees and prizes of later weeks.
  const MoneyAccounts accounts =
      AccountsOf(week_.money.weeks, week_.money.ledger, results_.resultsWeek);
  page_ += "<section id=\"owed\">\n<h2>Who owes</h2>\n";
  page_ +=
      "<div class=\"scroll\"><table>\n<thead><tr><th>Player</th><th "
      "class=\"n\">Owes</th></tr></thead>\n<tbody>\n";
  int owing = 0;
  // Rows come in the order PlayersByWhatTheyOwe gives. Players at or below zero keep their row but
  // get no highlight and don't count among those who owe.
  for (const int player : PlayersByWhatTheyOwe(pool_, accounts)) {
    const std::int64_t owes =
        accounts.players[static_cast<std::size_t>(player)].Owes(accounts.settlement);
    if (owes > 0) ++owing;
    page_ += owes > 0 ? "<tr class=\"owes\">" : "<tr>";
    page_ += "<td class=\"name\">" + Name(player) + "</td><td class=\"n\">" + Money(owes) +
             "</td></tr>\n";
  }
  // The settlement that Owes was given above also picks the sentence here, so the note explains
  // the same rule the balances were worked out by.
  page_ += "</tbody>\n</table></div>\n<p class=\"out\">After week " +
           std::to_string(results_.resultsWeek) +
           ", with the payments recorded before it was processed; below zero, what the pool holds "
           "for the player. " +
           (accounts.settlement == Settlement::NET ? "Prizes count against what a player owes."
                                                   : "Prizes are paid apart.") +
           " Players who owe: " + std::to_string(owing) + ".</p>\n</section>\n";
}

// Shows the pot before the week, the deduction added and the stored balance. Below that come
// either the winners who were paid or, while the season runs, what each place would receive.
void WeekPageWriter::PotOfGold() {
  page_ +=
      "<section id=\"pot\">\n<h2>Pot of gold</h2>\n<div class=\"scroll\"><table class=\"money\">\n";
  MoneyRow("Before this week", Money(results_.priorYtdPotOfGold));
  MoneyRow("This week's deduction", "+" + Money(results_.potOfGoldDeduction));
  // The balance as stored, as the monetary recap prints it.
  MoneyRow("Pot of gold now", Money(results_.currentYtdPotOfGold), "total");
  // The season's last week pays the pot out: the page names who was paid.
  const std::vector<PotOfGoldWinner> winners = PotOfGoldWinnersOf(results_);
  // Both tests are needed: a last week without winners falls through to the places below. This
  // branch returns early and therefore has to close the table and the section itself.
  if (SeasonEndsThisWeek() && !winners.empty()) {
    for (const PotOfGoldWinner& winner : winners) {
      MoneyRow("Paid to " + Name(winner.playerNumber) + " (" +
                   HtmlEscaped(PlaceOrdinal(winner.placeText)) + " place)",
               Money(winner.amount));
    }
    page_ += "</table></div>\n</section>\n";
    return;
  }
  // Ties each label to its percentage parameter and its prize, so that the loop can't pair a place
  // with another place's figures.
  const struct {
    std::string_view label;
    int percentIndex;
    std::int32_t prize;
  } places[] = {{"1st place", parameter::potOfGoldFirstPercent, results_.potOfGoldFirstPrize},
                {"2nd place", parameter::potOfGoldSecondPercent, results_.potOfGoldSecondPrize},
                {"3rd place", parameter::potOfGoldThirdPercent, results_.potOfGoldThirdPrize}};
  for (const auto& place : places) {
    const std::int32_t percent = copy_[static_cast<std::size_t>(place.percentIndex)];
    // A place with no share of the pot gets no row.
    if (percent <= 0) continue;
    MoneyRow(std::string(place.label) + " at the end of the season (" + Percent(percent) + ")",
             Money(place.prize));
  }
  page_ += "</table></div>\n</section>\n";
}

// The points and pot of gold columns are optional. Each is governed by one local flag used for
// both the heading and the cells, and the two uses must stay paired or the columns shift.
void WeekPageWriter::Standings() {
  const bool points = copy_[parameter::pointValuesInUse] != 0;
  page_ += "<section id=\"standings\">\n<h2>Year-to-date standings</h2>\n";
  // The stored count is limited to the lines there are, so a bad value can't lead the loop outside
  // them. A count of zero or less ends in "No one played."
  const int count = std::clamp<int>(results_.ytdLineCount, 0, LAST_RESULT_LINE);
  if (count == 0) {
    page_ += "<p>No one played.</p>\n</section>\n";
    return;
  }
  // A phone leaves out the right and wrong picks and the weeks played, which the percentage
  // sums up, to keep what each player won in sight.
  const bool potOfGold = PotOfGoldKept();
  page_ += "<div class=\"scroll\"><table>\n<thead><tr><th class=\"n\">Place</th><th>Player</th>";
  if (points) page_ += "<th class=\"n\">" + FigureHeading(RankedFigure::POINTS) + "</th>";
  page_ +=
      "<th class=\"n wide\">Right</th><th class=\"n wide\">Wrong</th><th class=\"n\">%</th>"
      "<th class=\"n wide\">Weeks</th><th class=\"n\">Won</th>";
  if (potOfGold)
    page_ += "<th class=\"n\"><abbr title=\"What the pot of gold would pay now\">Pot</abbr></th>";
  page_ += "</tr></thead>\n<tbody>\n";
  for (int index = 1; index <= count; ++index) {
    const YtdStandingFigures line(results_.YtdStandingLine[static_cast<std::size_t>(index)]);
    // The winnings come from the player's own record, found by the number on the standings line,
    // because the total is not read from the line itself.
    const std::int64_t won = TotalWonThisYear(ListedPlayer(pool_, line.playerNumber));
    // The text is inserted as given, so stored text such as the place is escaped before it reaches
    // this helper.
    const auto cell = [](std::string_view cellClass, const std::string& text) {
      return "<td class=\"" + std::string(cellClass) + "\">" + text + "</td>";
    };
    page_ += "<tr>" + cell("n", HtmlEscaped(ExportText(line.placeText))) +
             cell("name", Name(line.playerNumber));
    if (points) page_ += cell("n", std::to_string(line.points));
    page_ +=
        cell("n wide", std::to_string(line.right)) + cell("n wide", std::to_string(line.wrong)) +
        cell("n", PercentNumber(RightPercentText(line.right, line.wrong, PercentForm::LONG_FORM))) +
        cell("n wide", std::to_string(line.weeks)) +
        cell("n", won > 0 ? Money(won) : std::string());
    if (potOfGold) page_ += cell("n", Received(line.potOfGoldText));
    page_ += "</tr>\n";
  }
  page_ += "</tbody>\n</table></div>\n";
  page_ += "<p class=\"out\">Players: " + std::to_string(count) + ".</p>\n</section>\n";
}

}  // namespace

// Week 7 gives "week-7.html". The name depends on the week number alone, so pages of different
// pools for the same week share it.
std::string WeekPageName(const ExportedWeek& week) {
  return "week-" + std::to_string(week.results.resultsWeek) + ".html";
}

// The writer lives only for this expression, so its references into the week stay valid, and each
// call starts with an empty page.
std::string WeekPage(const ExportedWeek& week) { return WeekPageWriter(week).Write(); }

}  // namespace talvora

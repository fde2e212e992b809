// "week-W.html": the week's results as one page to mail to the office or post on an intranet.
#include "export/week_page.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_text.h"
#include "export/ranked_list_figures.h"
#include "report/report_fields.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// Narrow screens keep the tables whole and let them scroll sideways rather than squeeze them.
constexpr std::string_view PAGE_STYLE = R"(
*{box-sizing:border-box}
body{margin:0;font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;color:#1b1f24;background:#fff}
header{background:#1f3a5f;color:#fff;padding:1.1rem 0}
header h1{margin:0 auto;max-width:56rem;padding:0 1rem;font-size:1.45rem;line-height:1.2}
header p{margin:.3rem auto 0;max-width:56rem;padding:0 1rem;opacity:.9}
nav{margin:0 auto;max-width:56rem;padding:.6rem 1rem 0;display:flex;flex-wrap:wrap;gap:.4rem}
nav a{color:#1f3a5f;background:#eef2f7;border-radius:1rem;padding:.2rem .7rem;text-decoration:none;font-size:.9rem}
main{margin:0 auto;max-width:56rem;padding:0 1rem 1.5rem}
section{margin-top:1.6rem}
h2{font-size:1.2rem;margin:0 0 .5rem;padding-bottom:.25rem;border-bottom:2px solid #1f3a5f;color:#1f3a5f}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;width:100%;font-size:.95rem}
th,td{padding:.35rem .5rem;border-bottom:1px solid #d6dbe2;text-align:left;white-space:nowrap}
th{font-size:.78rem;text-transform:uppercase;letter-spacing:.03em;color:#4a5563;background:#f3f5f8}
abbr{text-decoration:none}
.n{text-align:right;font-variant-numeric:tabular-nums}
td.name{white-space:normal;min-width:7rem}
tr.paid td{background:#fff4cc;font-weight:600}
.money td:first-child{white-space:normal}
.money tr.total td{font-weight:700;border-top:2px solid #1f3a5f}
p{margin:.5rem 0}
.out{color:#4a5563;font-size:.92rem}
footer{margin:0 auto;max-width:56rem;padding:1rem;color:#6b7480;font-size:.8rem;border-top:1px solid #d6dbe2}
@media (max-width:30rem){body{font-size:15px}main,nav,header h1,header p{padding-left:.5rem;padding-right:.5rem}th,td{padding:.3rem .25rem}th{letter-spacing:0;font-size:.7rem}td.name{min-width:6rem}.wide{display:none}header h1{font-size:1.25rem}}
@media print{nav{display:none}header{background:none;color:#000}tr.paid td{background:none}}
)";

std::string Money(std::int64_t cents) {
  const std::string dollars = Dollars(cents);
  return cents < 0 ? "&minus;$" + dollars.substr(1) : "$" + dollars;
}

std::string Percent(std::int64_t percent) { return std::to_string(percent) + "%"; }

// What a ranked line shows as received: its stored amount, or nothing.
std::string Received(std::string_view stored) {
  const std::string amount = ExportText(stored);
  return amount.empty() ? std::string() : "$" + HtmlEscaped(amount);
}

// The headings stay short so that a phone shows what each player receives without scrolling.
std::string FigureHeading(RankedFigure figure) {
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

class WeekPageWriter {
 public:
  explicit WeekPageWriter(const ExportedWeek& week)
      : week_(week), pool_(week.pool), results_(week.results), copy_(week.results.parameterCopy) {}

  std::string Write();

 private:
  bool PotOfGoldKept() const { return copy_[parameter::potOfGoldDeductionPercent] > 0; }
  bool StandingsKept() const { return copy_[parameter::ytdStandingsInUse] != 0; }
  std::string Name(std::int64_t playerNumber) const {
    return HtmlEscaped(PlayerDisplayName(pool_, playerNumber));
  }
  std::string PoolHeading() const;

  void Head();
  void Navigation();
  void RankedList(WeekList list);
  void PlayersOutOf(WeekList list);
  void RegularGameAverages();
  void MoneyShared();
  void MoneyRow(std::string_view label, const std::string& amount, std::string_view rowClass = {});
  void PotOfGold();
  void Standings();

  const ExportedWeek& week_;
  const PoolDataBase& pool_;
  const WeekResults& results_;
  const std::array<std::int32_t, LAST_POOL_PARAMETER + 1>& copy_;
  std::string page_;
};

std::string WeekPageWriter::PoolHeading() const {
  const std::string title = ExportText(pool_.PoolTexts[poolText::poolTitle]);
  return title.empty() ? "Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber])
                       : HtmlEscaped(title);
}

std::string WeekPageWriter::Write() {
  Head();
  Navigation();
  page_ += "<main>\n";
  for (const WeekList list : {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
    if (WeekListInUse(results_, list)) RankedList(list);
  }
  MoneyShared();
  if (PotOfGoldKept()) PotOfGold();
  if (StandingsKept()) Standings();
  page_ += "</main>\n<footer>Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) +
           ", week " + std::to_string(results_.resultsWeek) +
           ": results as processed by TALVORA.</footer>\n</body>\n</html>\n";
  return page_;
}

void WeekPageWriter::Head() {
  const std::string week = "Week " + std::to_string(results_.resultsWeek);
  page_ += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page_ += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page_ += "<title>" + PoolHeading() + " &middot; " + week + "</title>\n";
  page_ += "<style>" + std::string(PAGE_STYLE) + "</style>\n</head>\n<body>\n";
  page_ += "<header>\n<h1>" + PoolHeading() + "</h1>\n";
  page_ += "<p>Pool " + std::to_string(pool_.PoolParameters[parameter::poolNumber]) +
           " &middot; " + week + " &middot; " + HtmlEscaped(week_.dateText) + "</p>\n</header>\n";
}

void WeekPageWriter::Navigation() {
  page_ += "<nav>\n";
  for (const WeekList list : {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
    if (!WeekListInUse(results_, list)) continue;
    page_ += "<a href=\"#" + std::string(ListAnchor(list)) + "\">" +
             std::string(WeekListTitle(results_, list)) + "</a>\n";
  }
  page_ += "<a href=\"#money\">Money</a>\n";
  if (PotOfGoldKept()) page_ += "<a href=\"#pot\">Pot of gold</a>\n";
  if (StandingsKept()) page_ += "<a href=\"#standings\">Standings</a>\n";
  page_ += "</nav>\n";
}

void WeekPageWriter::RankedList(WeekList list) {
  const std::vector<RankedFigure> figures = RankedFiguresShown(results_, list);
  page_ += "<section id=\"" + std::string(ListAnchor(list)) + "\">\n<h2>" +
           std::string(WeekListTitle(results_, list)) + "</h2>\n";
  const int count = LineCountOf(results_, list);
  if (count == 0) {
    page_ += "<p>No one played.</p>\n";
  } else {
    page_ += "<div class=\"scroll\"><table>\n<thead><tr><th class=\"n\">Place</th><th>Player</th>";
    for (const RankedFigure figure : figures) {
      page_ += "<th class=\"n\">" + FigureHeading(figure) + "</th>";
    }
    page_ += "<th class=\"n\">Receives</th></tr></thead>\n<tbody>\n";
    const auto& lines = LinesOf(results_, list);
    for (int index = 1; index <= count; ++index) {
      const RankedLineFigures line = RankedLineFiguresOf(list, lines[static_cast<std::size_t>(index)]);
      const std::string received = Received(line.amountReceived);
      page_ += received.empty() ? "<tr>" : "<tr class=\"paid\">";
      page_ += "<td class=\"n\">" + HtmlEscaped(ExportText(line.placeText)) + "</td><td class=\"name\">" +
               Name(line.playerNumber) + "</td>";
      for (const RankedFigure figure : figures) {
        page_ += "<td class=\"n\">" + std::to_string(RankedFigureValue(line, figure)) + "</td>";
      }
      page_ += "<td class=\"n\">" + received + "</td></tr>\n";
    }
    page_ += "</tbody>\n</table></div>\n";
  }
  if (list == WeekList::REGULAR_GAME && count > 0) RegularGameAverages();
  PlayersOutOf(list);
  page_ += "</section>\n";
}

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
  const talvora::RegularGameAverages averages = RegularGameAveragesOf(pool_, results_);
  page_ += "<p class=\"out\">Averages: ";
  if (copy_[parameter::pointValuesInUse] != 0) page_ += std::to_string(averages.points) + " points, ";
  page_ += std::to_string(averages.right) + " right, difference " + std::to_string(averages.difference);
  const std::string percent = PercentNumber(averages.percentRight);
  if (!percent.empty()) page_ += ", " + percent + "% of the games right";
  page_ += ".</p>\n";
}

void WeekPageWriter::MoneyRow(std::string_view label, const std::string& amount,
                              std::string_view rowClass) {
  page_ += rowClass.empty() ? "<tr>" : "<tr class=\"" + std::string(rowClass) + "\">";
  page_ += "<td>" + std::string(label) + "</td><td class=\"n\">" + amount + "</td></tr>\n";
}

void WeekPageWriter::MoneyShared() {
  const RegularGameSharing money = RegularGameSharingOf(results_);
  const auto collected = [](std::int64_t players, std::int64_t fee) {
    return "Collected: " + std::to_string(players) + " players &times; " + Money(fee);
  };
  page_ += "<section id=\"money\">\n<h2>Money this week</h2>\n<div class=\"scroll\"><table class=\"money\">\n";
  page_ += "<tr><th colspan=\"2\">Regular game</th></tr>\n";
  MoneyRow(collected(results_.regularCountIn, copy_[parameter::regularEntryFee]), Money(results_.regularTotal));
  if (money.expensesTaken) {
    MoneyRow("Pool processing expenses (" + Percent(copy_[parameter::processingExpensePercent]) + ", rounded)",
             Money(-std::int64_t{results_.processingExpenseAmount}));
    MoneyRow("After expenses", Money(money.afterExpenses));
  }
  if (money.potOfGoldTaken) {
    MoneyRow("Pot of gold deduction (" + Percent(copy_[parameter::potOfGoldDeductionPercent]) + ", rounded)",
             Money(-std::int64_t{results_.potOfGoldDeduction}));
    MoneyRow("Amount to distribute", Money(money.amountToDistribute));
  }
  MoneyRow("1st place (" + Percent(money.firstPlacePercent) + ")", Money(results_.regularFirstPrize), "total");
  if (copy_[parameter::regularSecondPlacePercent] > 0) {
    MoneyRow("2nd place (" + Percent(copy_[parameter::regularSecondPlacePercent]) + ")",
             Money(results_.regularSecondPrize), "total");
  }
  // The options keep nothing back: their whole total goes to 1st place.
  if (WeekListInUse(results_, WeekList::RIGHT_OPTION)) {
    page_ += "<tr><th colspan=\"2\">Games right option</th></tr>\n";
    MoneyRow(collected(results_.rightCountIn, copy_[parameter::rightOptionEntryFee]), Money(results_.rightTotal));
    MoneyRow("1st place (100%)", Money(results_.rightTotal), "total");
  }
  if (WeekListInUse(results_, WeekList::MONDAY_TIE_OPTION)) {
    page_ += "<tr><th colspan=\"2\">" + std::string(WeekListTitle(results_, WeekList::MONDAY_TIE_OPTION)) +
             "</th></tr>\n";
    MoneyRow(collected(results_.mondayTieCountIn, copy_[parameter::mondayTieOptionEntryFee]),
             Money(results_.mondayTieTotal));
    MoneyRow("1st place (100%)", Money(results_.mondayTieTotal), "total");
  }
  page_ += "</table></div>\n</section>\n";
}

void WeekPageWriter::PotOfGold() {
  page_ += "<section id=\"pot\">\n<h2>Pot of gold</h2>\n<div class=\"scroll\"><table class=\"money\">\n";
  MoneyRow("Before this week", Money(results_.priorYtdPotOfGold));
  MoneyRow("This week's deduction", "+" + Money(results_.potOfGoldDeduction));
  // The balance as stored, as the monetary recap prints it.
  MoneyRow("Pot of gold now", Money(results_.currentYtdPotOfGold), "total");
  const struct {
    std::string_view label;
    int percentIndex;
    std::int32_t prize;
  } places[] = {{"1st place", parameter::potOfGoldFirstPercent, results_.potOfGoldFirstPrize},
                {"2nd place", parameter::potOfGoldSecondPercent, results_.potOfGoldSecondPrize},
                {"3rd place", parameter::potOfGoldThirdPercent, results_.potOfGoldThirdPrize}};
  for (const auto& place : places) {
    const std::int32_t percent = copy_[static_cast<std::size_t>(place.percentIndex)];
    if (percent <= 0) continue;
    MoneyRow(std::string(place.label) + " at the end of the season (" + Percent(percent) + ")",
             Money(place.prize));
  }
  page_ += "</table></div>\n</section>\n";
}

void WeekPageWriter::Standings() {
  const bool points = copy_[parameter::pointValuesInUse] != 0;
  page_ += "<section id=\"standings\">\n<h2>Year-to-date standings</h2>\n";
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
  page_ += "<th class=\"n wide\">Right</th><th class=\"n wide\">Wrong</th><th class=\"n\">%</th>"
           "<th class=\"n wide\">Weeks</th><th class=\"n\">Won</th>";
  if (potOfGold) page_ += "<th class=\"n\"><abbr title=\"What the pot of gold would pay now\">Pot</abbr></th>";
  page_ += "</tr></thead>\n<tbody>\n";
  for (int index = 1; index <= count; ++index) {
    const YtdStandingFigures line(results_.YtdStandingLine[static_cast<std::size_t>(index)]);
    const std::int64_t won = TotalWonThisYear(ListedPlayer(pool_, line.playerNumber));
    const auto cell = [](std::string_view cellClass, const std::string& text) {
      return "<td class=\"" + std::string(cellClass) + "\">" + text + "</td>";
    };
    page_ += "<tr>" + cell("n", HtmlEscaped(ExportText(line.placeText))) + cell("name", Name(line.playerNumber));
    if (points) page_ += cell("n", std::to_string(line.points));
    page_ += cell("n wide", std::to_string(line.right)) + cell("n wide", std::to_string(line.wrong)) +
             cell("n", PercentNumber(RightPercentText(line.right, line.wrong, PercentForm::LONG_FORM))) +
             cell("n wide", std::to_string(line.weeks)) + cell("n", won > 0 ? Money(won) : std::string());
    if (potOfGold) page_ += cell("n", Received(line.potOfGoldText));
    page_ += "</tr>\n";
  }
  page_ += "</tbody>\n</table></div>\n";
  page_ += "<p class=\"out\">Players: " + std::to_string(count) + ".</p>\n</section>\n";
}

}  // namespace

std::string WeekPageName(const ExportedWeek& week) {
  return "week-" + std::to_string(week.results.resultsWeek) + ".html";
}

std::string WeekPage(const ExportedWeek& week) { return WeekPageWriter(week).Write(); }

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

}  // namespace talvora

// The season's page and table: self-contained, every player's line findable by name, and the
// standings worked out when the pool keeps none.
#include "export/season_page.h"

#include <gtest/gtest.h>

#include <memory>

#include "export/export_text.h"
#include "export/html_page.h"
#include "export/season_csv.h"
#include "export/season_figures.h"
#include "export_test_support.h"
#include "week_figures/week_figures.h"

namespace talvora::test_support {
namespace {

// The demonstration's week and, before it, the same week under an earlier number.
ExportedSeason TwoWeekSeason(const ExportedWeek& week) {
  ExportedSeason season;
  season.weeks.push_back(std::make_unique<WeekResults>(week.results));
  season.weeks.back()->resultsWeek = static_cast<std::int16_t>(week.results.resultsWeek - 1);
  season.weeks.push_back(std::make_unique<WeekResults>(week.results));
  return season;
}

TEST(SeasonPage, NeedsNothingBesideItselfAndGivesEachChartsFiguresInATable) {
  for (int demonstration : {1, 2}) {
    SCOPED_TRACE(demonstration);
    const ExportedWeek week = DemonstrationWeek(demonstration);
    const std::string page = SeasonPage(week, TwoWeekSeason(week));
    EXPECT_EQ(
        page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
    for (const char* outside :
         {"<script", "<link", "src=", "url(", "@import", "http:", "https:", "href=\"/", "<img"}) {
      EXPECT_FALSE(Holds(page, outside)) << outside;
    }
    // Each chart is a picture with a name for a screen reader, and a table of its figures after it.
    std::size_t charts = 0;
    for (std::size_t at = page.find("<svg class=\"chart\""); at != std::string::npos;
         at = page.find("<svg class=\"chart\"", at + 1)) {
      ++charts;
      EXPECT_NE(page.find("role=\"img\" aria-labelledby=", at), std::string::npos);
      EXPECT_LT(page.find("<summary>The chart's figures</summary>", at),
                page.find("</section>", at));
    }
    const bool potOfGold = week.results.parameterCopy[parameter::potOfGoldDeductionPercent] > 0;
    EXPECT_EQ(charts, potOfGold ? 2u : 1u);
    EXPECT_TRUE(Holds(page, "<h2>Week winners</h2>"));
    EXPECT_EQ(page.substr(page.size() - 16), "</body>\n</html>\n");
  }
}

// A link from the player's name picks out his line: every line of the chart has an id that a name
// on the page leads to, and its title is the name.
TEST(SeasonPage, EveryLineIsFoundByThePlayersName) {
  const ExportedWeek week = DemonstrationWeek(1);
  const std::string page = SeasonPage(week, TwoWeekSeason(week));
  int lines = 0;
  for (int line = 1; line <= week.results.ytdLineCount; ++line) {
    const std::int64_t player =
        YtdStandingFigures(week.results.YtdStandingLine[static_cast<std::size_t>(line)])
            .playerNumber;
    const std::string id = "points-p" + std::to_string(player);
    const std::string name = HtmlEscaped(PlayerDisplayName(week.pool, player));
    SCOPED_TRACE(name);
    EXPECT_TRUE(Holds(page, "<li><a href=\"#" + id + "\">" + name + "</a></li>"));
    EXPECT_TRUE(Holds(page, "id=\"" + id + "\"><title>" + name + ": "));
    ++lines;
  }
  EXPECT_GT(lines, 3);
  // The leaders' names stand on the chart itself.
  for (int rank = 1; rank <= 3; ++rank)
    EXPECT_TRUE(Holds(page, "class=\"line leader lead" + std::to_string(rank) + "\""));
}

TEST(SeasonCsv, HasARowForEachPlayerAndWeekPlayed) {
  const ExportedWeek week = DemonstrationWeek(2);
  const auto table = ParsedCsv(SeasonCsv(week, TwoWeekSeason(week)));
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0],
            (std::vector<std::string>{"Week", "Player", "Name", "Points", "Right", "Difference",
                                      "Place", "Amount Received", "Total Received"}));
  EXPECT_EQ(table.size(), 1u + 2u * static_cast<std::size_t>(week.results.regularLineCount));
  const RankedLineFigures first =
      RankedLineFiguresOf(WeekList::REGULAR_GAME, week.results.RegularResultLine[1]);
  EXPECT_EQ(table[1][0], std::to_string(week.results.resultsWeek - 1));
  EXPECT_EQ(table[1][1], std::to_string(first.playerNumber));
  EXPECT_EQ(table[1][3], std::to_string(first.points));
  EXPECT_EQ(table[1][5], std::to_string(first.Difference()));
  EXPECT_EQ(table[1][7], StoredAmount(first.amountReceived));
}

// Without stored standings the points so far rank the players, right picks next, equal figures
// sharing a place.
TEST(SeasonFigures, WithoutStoredStandingsThePointsSoFarRankThePlayers) {
  auto week = std::make_unique<WeekResults>();
  week->parameterCopy[parameter::ytdStandingsInUse] = 0;
  week->RegularResultLine[1] = "  5 3990 1 1   10.00";
  week->RegularResultLine[2] = "  5 2995 2 2";
  week->RegularResultLine[3] = "  5 2995 3 2";
  week->regularLineCount = 3;
  auto second = std::make_unique<WeekResults>(*week);
  second->resultsWeek = 2;
  week->resultsWeek = 1;
  const SeasonFigures figures = SeasonFiguresOf({week.get(), second.get()});
  ASSERT_EQ(figures.weeks.size(), 2u);
  const SeasonWeekFigures& last = figures.weeks[1];
  EXPECT_EQ(last.standingOrder, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(last.standings[1].points, 10);
  EXPECT_EQ(last.standings[1].place, 1);
  EXPECT_EQ(last.standings[2].place, 2);
  EXPECT_EQ(last.standings[3].place, 2) << "the same points and right picks share a place";
  EXPECT_EQ(last.standings[1].weeksWon, 2);
  EXPECT_EQ(last.standings[1].moneyWon, 2000);
  EXPECT_EQ(figures.players.front(), 1);
}

TEST(CentsOfStoredAmount, ReadsTheStoredDollars) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"   12.50", 1250}, {"", 0},          {"     ", 0}, {"7", 700},
      {"  0.05", 5},      {" -3.10", -310}, {"1.5", 150}};
  for (const auto& [text, cents] : cases) EXPECT_EQ(CentsOfStoredAmount(text), cents) << text;
}

}  // namespace
}  // namespace talvora::test_support

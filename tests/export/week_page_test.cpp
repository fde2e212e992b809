// The week's page: self-contained, escaped, and laid out after what the week ran.
#include "export/week_page.h"

#include <gtest/gtest.h>

#include "export/export_text.h"
#include "export_test_support.h"
#include "results_file/results_file_writer.h"
#include "shared/pool_file_writer.h"
#include "week_figures/week_figures.h"
#include "week_figures/week_picks.h"

namespace talvora::test_support {
namespace {

// Everything the page shows comes with it: a mail client or an intranet shows it without
// fetching or running anything.
TEST(WeekPage, NeedsNothingBesideItself) {
  for (int demonstration : {1, 2}) {
    const std::string page = WeekPage(DemonstrationWeek(demonstration));
    SCOPED_TRACE(demonstration);
    // A search with rfind from position 0 can match only at the very start, so a result of 0 means
    // the page begins with exactly this text. The charset stands first in the head because a
    // browser needs it before it reads any other text.
    EXPECT_EQ(
        page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
    EXPECT_TRUE(
        Holds(page, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"));
    EXPECT_TRUE(Holds(page, "<style>"));
    // The whole page is searched, its texts as well as its markup, so a demonstration text holding
    // "http:" would fail here too. Only href values that begin with a slash are barred, which
    // leaves the page's own "#" links allowed.
    for (const char* outside :
         {"<script", "<link", "src=", "url(", "@import", "http:", "https:", "href=\"/"}) {
      EXPECT_FALSE(Holds(page, outside)) << outside;
    }
    // The closing text is 16 characters long: 7 for each tag and 1 for each line end. Nothing may
    // follow it.
    EXPECT_EQ(page.substr(page.size() - 16), "</body>\n</html>\n");
  }
}

TEST(WeekPage, HeadsThePageWithTheTitleTheWeekAndItsDate) {
  const ExportedWeek week = DemonstrationWeek(1);
  const std::string page = WeekPage(week);
  EXPECT_TRUE(Holds(page, "<title>DEMO 1 - LAKESIDE OFFICE POOL &middot; Week 8</title>"));
  EXPECT_TRUE(Holds(page, "<h1>DEMO 1 - LAKESIDE OFFICE POOL</h1>"));
  EXPECT_TRUE(Holds(page, "<p>Pool 1 &middot; Week 8 &middot; " + week.dateText + "</p>"));
  EXPECT_EQ(WeekPageName(week), "week-8.html");
}

TEST(WeekPage, APoolWithoutATitleIsHeadedByItsNumber) {
  ExportedWeek week = DemonstrationWeek(2);
  // The week is this test's own copy, so emptying the title touches no other test. With no title
  // the heading falls back on the pool's number, which is 2 for this demonstration.
  week.pool.PoolTexts[poolText::poolTitle] = "";
  EXPECT_TRUE(Holds(WeekPage(week), "<h1>Pool 2</h1>"));
}

// The pool's texts are the office's own: a name with "<" or "&" shows as written and can never
// open a tag.
TEST(WeekPage, EscapesTheNamesAndTitle) {
  ExportedWeek week = DemonstrationWeek(1);
  const auto at = [](std::int64_t number) { return static_cast<std::size_t>(number); };
  const std::int64_t winner =
      RankedLineFiguresOf(WeekList::REGULAR_GAME, week.results.RegularResultLine[1]).playerNumber;
  // The blanks at the end of both names imitate padded stored texts. The cell expected below has
  // one blank between the names and none after them, so the padding must go before the name is
  // escaped.
  week.pool.Players[at(winner)].firstName = "Tom&Jerry ";
  week.pool.Players[at(winner)].lastName = "<b>O'Neil\"     ";
  week.pool.PoolTexts[poolText::poolTitle] = "Sales & <Marketing>";
  const std::string page = WeekPage(week);
  EXPECT_TRUE(Holds(page, "<td class=\"name\">Tom&amp;Jerry &lt;b&gt;O&#39;Neil&quot;</td>"));
  EXPECT_TRUE(Holds(page, "<h1>Sales &amp; &lt;Marketing&gt;</h1>"));
  // These searches cover the whole page, so its own markup must not use a plain b tag either.
  EXPECT_FALSE(Holds(page, "<b>"));
  EXPECT_FALSE(Holds(page, "<Marketing>"));
  // The escaped name reads "Tom&amp;Jerry", which does not contain "Tom&J"; only an ampersand left
  // as it was would match.
  EXPECT_FALSE(Holds(page, "Tom&J"));
}

TEST(WeekPage, ShowsTheSuitesCharactersInUtf8) {
  ExportedWeek week = DemonstrationWeek(1);
  // The bytes 0x82, 0x81 and 0x9C must come out as the three characters expected below. A hex
  // escape runs on for as long as hex digits follow it, so the blank, the "n" and the closing
  // quote are what end these three.
  week.pool.PoolTexts[poolText::poolTitle] = "Caf\x82 M\x81nchen \x9C";
  EXPECT_TRUE(Holds(WeekPage(week), "<h1>Caf\u00e9 M\u00fcnchen \u00a3</h1>"));
}

// One combination of what the week ran. The same flags set the week's parameters and serve as the
// expected values. A true potOfGold leaves the deduction as it is, so it needs a demonstration
// whose own percentage is above 0; false sets it to 0.
struct SectionCase {
  const char* name;
  int demonstration;
  bool rightOption;
  bool mondayTieOption;
  bool potOfGold;
  bool standings;
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter,
// where it would otherwise print the raw bytes of the struct. It has to stay in the same namespace
// as SectionCase.
void PrintTo(const SectionCase& sections, std::ostream* out) { *out << sections.name; }

class WeekPageSectionsTest : public ::testing::TestWithParam<SectionCase> {};

// A section, and its link, for each thing the week ran, and none for what it did not run.
TEST_P(WeekPageSectionsTest, ShowsWhatTheWeekRan) {
  const SectionCase& sections = GetParam();
  ExportedWeek week = DemonstrationWeek(sections.demonstration);
  // A reference into the week, so the settings below change the very results the page is made
  // from. They must all be made before WeekPage is called. On is stored as -1 and off as 0.
  auto& copy = week.results.parameterCopy;
  copy[parameter::rightOptionInUse] = sections.rightOption ? -1 : 0;
  copy[parameter::mondayTieOptionInUse] = sections.mondayTieOption ? -1 : 0;
  copy[parameter::ytdStandingsInUse] = sections.standings ? -1 : 0;
  if (!sections.potOfGold) copy[parameter::potOfGoldDeductionPercent] = 0;
  const std::string page = WeekPage(week);

  EXPECT_TRUE(Holds(page, "<section id=\"regular\">\n<h2>Regular game</h2>"));
  EXPECT_TRUE(Holds(page, "<section id=\"money\">\n<h2>Money this week</h2>"));
  // Comparing the search's answer with the flag tests both directions: the section must be there
  // when the option ran and must be absent when it did not. The checks below work the same way.
  EXPECT_EQ(Holds(page, "<section id=\"right\">\n<h2>Games right option</h2>"),
            sections.rightOption);
  EXPECT_EQ(Holds(page, "<a href=\"#right\">"), sections.rightOption);
  EXPECT_EQ(Holds(page, "<th colspan=\"2\">Games right option</th>"), sections.rightOption);
  // The test does not set this parameter, so the option's title follows the demonstration's own
  // value.
  const std::string option =
      copy[parameter::optionIsMondayNight] != 0 ? "Monday night option" : "Tie breaker option";
  EXPECT_EQ(Holds(page, "<section id=\"option\">\n<h2>" + option + "</h2>"),
            sections.mondayTieOption);
  EXPECT_EQ(Holds(page, "<a href=\"#option\">"), sections.mondayTieOption);
  EXPECT_EQ(Holds(page, "<section id=\"pot\">"), sections.potOfGold);
  EXPECT_EQ(Holds(page, "Pot of gold deduction"), sections.potOfGold);
  EXPECT_EQ(Holds(page, "<section id=\"standings\">"), sections.standings);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WeekPageSectionsTest,
    ::testing::Values(SectionCase{"Demo1", 1, true, true, true, true},
                      SectionCase{"Demo2WithoutPotOfGold", 2, false, true, false, true},
                      SectionCase{"WithoutOptions", 1, false, false, true, true},
                      SectionCase{"WithoutOptionsPotOfGoldOrStandings", 2, false, false, false,
                                  false}),
    [](const ::testing::TestParamInfo<SectionCase>& param) {
      // The name becomes part of the test's name, so each must be unique and hold only letters,
      // digits and underscores.
      return std::string(param.param.name);
    });

// The regular game's players in finishing order, each with place, figures and what they receive;
// the players who did not play after them.
TEST(WeekPage, ListsTheRegularGameInFinishingOrder) {
  const ExportedWeek week = DemonstrationWeek(1);
  const std::string page = WeekPage(week);
  // Each name is searched for from the row before it, so a player listed out of order is not
  // found. The position must also lie before the next section end, which keeps a match in a later
  // list from counting.
  std::size_t previous = page.find("<section id=\"regular\">");
  ASSERT_NE(previous, std::string::npos);
  for (int index = 1; index <= week.results.regularLineCount; ++index) {
    const RankedLineFigures line = RankedLineFiguresOf(
        WeekList::REGULAR_GAME, week.results.RegularResultLine[static_cast<std::size_t>(index)]);
    const std::string name = HtmlEscaped(PlayerDisplayName(week.pool, line.playerNumber));
    const std::size_t at = page.find("<td class=\"name\">" + name + "</td>", previous);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_LT(at, page.find("</section>", previous));
    previous = at;
  }
  const std::vector<int> out = PlayersOut(week.pool, week.results, WeekList::REGULAR_GAME);
  ASSERT_FALSE(out.empty());
  EXPECT_TRUE(Holds(page, "Did not play: " + HtmlEscaped(PlayerDisplayName(week.pool, out[0]))));
  // One row is written out in full. The loop above takes its names from the same functions as the
  // page, so only fixed text shows a change in the order of the cells or in how the amount is
  // written.
  EXPECT_TRUE(
      Holds(page,
            "<tr class=\"paid\"><td class=\"n\">1</td><td class=\"name\">Barbara Okafor</td>"
            "<td class=\"n\">99</td><td class=\"n\">11</td><td class=\"n\">3</td>"
            "<td class=\"n\">$86.80</td></tr>"));
}

// Weeks of 16 and 18 games, read back from their files: the regular game's right picks are taken
// over every game of the week, as on the regular game report.
TEST(WeekPage, WeeksOfSixteenAndEighteenGamesCountEveryGame) {
  for (int games : {16, 18}) {
    SCOPED_TRACE(std::to_string(games) + " games");
    SharedData data;
    FillMaximalPool(data, games);
    // Every second player has only half the games right: three quarters of all picks are right.
    for (int line = 2; line <= data.weekResults.regularLineCount; line += 2) {
      // Characters 3 and 4 of the line hold the right picks, two wide with a blank in front of a
      // single digit. Half of 16 is written as " 8" and half of 18 as " 9"; a shorter text would
      // shift everything after it.
      std::string& text = data.weekResults.RegularResultLine[static_cast<std::size_t>(line)];
      const std::string half = std::to_string(games / 2);
      text.replace(3, 2, half.size() < 2 ? " " + half : half);
    }
    MemoryFileSystem files;
    // The pool on disk is at the week after its results, as a processed week leaves it.
    data.pool.PoolParameters[parameter::currentWeek] = data.weekResults.resultsWeek + 1;
    files.files["/data/WKCU01.DAT"] = WritePoolFile(data.pool);
    files.files["/data/WKRS01.DAT"] = WriteResultsFile(data.weekResults);
    ExportedWeekLoad load = LoadExportedWeek(files, "/data/", *ExportedPoolFilesOf("1"));
    ASSERT_TRUE(load) << load.Refusal();
    // Shows that the number of games came through the files, so the figures below really rest on
    // 16 or 18 games.
    EXPECT_EQ((*load)->results.parameterCopy[parameter::maxGamesPerWeek], games);
    // The average of all and half the games: 16 and 8 give 12, while 18 and 9 give 13.5, which the
    // whole-number division cuts to 13. The share stays 75.0% in both cases.
    const std::string right = std::to_string(games * 3 / 4);
    EXPECT_TRUE(Holds(WeekPage(**load), "999 points, " + right +
                                            " right, difference 999, 75.0% of the games right."));
  }
}

TEST(WeekPage, AnEmptyListSaysNoOnePlayed) {
  ExportedWeek week = DemonstrationWeek(2);
  // Only the count is cleared and the lines themselves stay, so the page has to go by the count.
  week.results.mondayTieLineCount = 0;
  const std::string page = WeekPage(week);
  EXPECT_TRUE(Holds(page, "<h2>Tie breaker option</h2>\n<p>No one played.</p>"));
}

TEST(HtmlEscaped, WritesEachSpecialCharacterAsAReference) {
  // The ampersand must become a single reference, and those written for the other characters must
  // not be escaped a second time.
  EXPECT_EQ(HtmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(HtmlEscaped("plain"), "plain");
}

}  // namespace
}  // namespace talvora::test_support

namespace talvora::test_support {
namespace {

// Counts matches that do not overlap, since each search goes on after the whole of the last match:
// "aa" is found once in "aaa". The part must not be empty, or the search would never move on.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// The text between the first `open` from `from` on and the `close` after it.
std::string Between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t from = 0) {
  // Neither mark is part of the result. In "<p>hi</p>" the opening is at 0 and the closing at 5,
  // so 5 - 0 - 3 gives the 2 characters "hi". Without the opening the result is empty; without the
  // closing it is the rest of the text.
  const std::size_t start = text.find(open, from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(close, start + open.size());
  return text.substr(start + open.size(),
                     end == std::string::npos ? std::string::npos : end - start - open.size());
}

// Each game of the week in its row: both teams, the winner marked, and how it ended in words.
TEST(WeekPage, ShowsTheWeeksGamesWithTheirWinners) {
  ExportedWeek week = DemonstrationWeek(1);
  const int games = GameSlotsInUse(week.pool, week.results.resultsWeek,
                                   week.results.parameterCopy[parameter::maxGamesPerWeek]);
  ASSERT_GE(games, 3);
  // Two results are set by hand so that endings without a winner are tested too. The check above
  // makes sure that games 2 and 3 have rows.
  week.results.gameResult[2] = GAME_NO_LOSER;
  week.results.gameResult[3] = GAME_NO_PLAY;
  const std::string page = WeekPage(week);
  const std::string section = Between(page, "<section id=\"games\">", "</section>");
  ASSERT_FALSE(section.empty());
  EXPECT_LT(page.find("<section id=\"games\">"), page.find("<section id=\"regular\">"))
      << "before the lists";
  EXPECT_EQ(Count(section, "<tr><td class=\"n\">"), static_cast<std::size_t>(games));
  const int slots = week.results.parameterCopy[parameter::maxGamesPerWeek];
  for (int game = 1; game <= games; ++game) {
    SCOPED_TRACE(game);
    // The number is matched as a whole cell, so game 1 cannot be taken for game 11.
    const std::string row =
        Between(section, "<tr><td class=\"n\">" + std::to_string(game) + "</td>", "</tr>");
    // The schedule gives a team number by week, game and side, and that number leads to the name.
    // Side 1 is the team that wins when the result is 1.
    const std::string away = HtmlEscaped(ExportText(
        week.pool.TeamNames[static_cast<std::size_t>(week.pool.Schedule[static_cast<std::size_t>(
            week.results.resultsWeek)][static_cast<std::size_t>(game)][1])]));
    EXPECT_NE(row.find(away), std::string::npos);
    const int result = week.results.gameResult[static_cast<std::size_t>(game)];
    EXPECT_EQ(Count(row, "class=\"team won\""), result == 1 || result == 2 ? 1u : 0u);
    // For a result of 2 only the ending " won" is looked for, because the second team's name is
    // not fetched here. The cell's closing tag, added below, makes the words stand at the end of
    // the cell.
    const std::string said = result == 1   ? away + " won"
                             : result == 3 ? "Tie"
                             : result == 0 ? "Not played"
                                           : " won";
    EXPECT_NE(row.find(said + "</td>"), std::string::npos) << row;
  }
  // The element right after the last game slot holds the points total. It is found from the slots
  // the pool allows, not from the games in use this week, which can be fewer.
  EXPECT_NE(
      section.find("Monday night game: " +
                   std::to_string(week.results.gameResult[static_cast<std::size_t>(slots + 1)]) +
                   " points in all."),
      std::string::npos);
}

// One row a player of the regular game, in the matrix's order: a wrong pick is struck out, and
// the totals are those the player's ranked line holds.
TEST(WeekPage, ShowsWhoPickedWhatAsTheMatrixDoes) {
  for (int demonstration : {1, 2}) {
    SCOPED_TRACE(demonstration);
    const ExportedWeek week = DemonstrationWeek(demonstration);
    const std::string page = WeekPage(week);
    const std::string grid = Between(page, "<table class=\"picks\">", "</table>");
    ASSERT_FALSE(grid.empty());
    const int games = GameSlotsInUse(week.pool, week.results.resultsWeek,
                                     week.results.parameterCopy[parameter::maxGamesPerWeek]);
    const bool points = week.results.parameterCopy[parameter::pointValuesInUse] != 0;
    std::size_t from = 0;
    for (const int player : PlayersInNameOrder(week.results, week.pool)) {
      const std::string name = HtmlEscaped(PlayerDisplayName(week.pool, player));
      const std::size_t at =
          grid.find("<th class=\"player\" scope=\"row\">" + name + "</th>", from);
      ASSERT_NE(at, std::string::npos) << name << " in the matrix's order";
      // Moving past the row just found makes the next name lie further down, which is what proves
      // the order.
      from = at + 1;
      const std::string row = grid.substr(at, grid.find("</tr>", at) - at);
      RankedLineFigures line;
      // The grid goes by name and the ranked lines by finish, so the player's line has to be
      // looked up by his number.
      for (int index = 1; index <= week.results.regularLineCount; ++index) {
        const RankedLineFigures figures =
            RankedLineFiguresOf(WeekList::REGULAR_GAME,
                                week.results.RegularResultLine[static_cast<std::size_t>(index)]);
        if (figures.playerNumber == player) line = figures;
      }
      // Each game not picked right must be struck out: 11 right out of 14 games would need 3 such
      // cells.
      EXPECT_EQ(Count(row, "<td class=\"wrong\">"), static_cast<std::size_t>(games - line.right))
          << name;
      std::string totals = "<td class=\"n total\">" + std::to_string(line.right) +
                           "</td><td class=\"n\">" + std::to_string(line.Difference()) + "</td>";
      // With point values in use the points cell comes directly before the right picks and the
      // difference, so the three are searched for as one unbroken text.
      if (points)
        totals = "<td class=\"n total\">" + std::to_string(line.points) + "</td>" + totals;
      EXPECT_NE(row.find(totals), std::string::npos) << name << ": " << row;
    }
  }
}

// At the season's last week the pot of gold's winners head the page, and its section says who was
// paid rather than what the places would get.
TEST(WeekPage, TheLastWeekNamesThePotOfGoldsWinnersInAHeadline) {
  ExportedWeek week = DemonstrationWeek(1);
  EXPECT_EQ(WeekPage(week).find("id=\"pot-winners\""), std::string::npos)
      << "week 8 pays nothing out";
  // Moving the results to the schedule's last week is what turns the pot of gold from a forecast
  // into a payment.
  week.results.resultsWeek =
      static_cast<std::int16_t>(week.results.parameterCopy[parameter::weeksInSchedule]);
  ASSERT_GE(week.results.ytdLineCount, 2);
  const auto figures = [&](int line) {
    return YtdStandingFigures(week.results.YtdStandingLine[static_cast<std::size_t>(line)]);
  };
  for (int line = 1; line <= week.results.ytdLineCount; ++line) {
    std::string& text = week.results.YtdStandingLine[static_cast<std::size_t>(line)];
    // The first 16 characters, with the player and his place, are kept and a ten-character amount
    // is put after them. The other lines end there and hold no amount, so just two winners may be
    // named.
    text = text.substr(0, 16) + (line == 1 ? "     12.50" : line == 2 ? "      7.25" : "");
  }
  const std::string page = WeekPage(week);
  const std::string first = HtmlEscaped(PlayerDisplayName(week.pool, figures(1).playerNumber));
  const std::string second = HtmlEscaped(PlayerDisplayName(week.pool, figures(2).playerNumber));
  EXPECT_NE(
      page.find("<h2>Pot of gold: " + first + " wins $12.50 and " + second + " wins $7.25</h2>"),
      std::string::npos);
  EXPECT_LT(page.find("id=\"pot-winners\""), page.find("<section id=\"games\">"));
  EXPECT_NE(page.find("<td>Paid to " + first + " (" + PlaceOrdinal(figures(1).placeText) +
                      " place)</td><td class=\"n\">$12.50</td>"),
            std::string::npos);
  // This is wording for what the places would get, which must be gone once the pot has been paid.
  EXPECT_EQ(page.find("at the end of the season ("), std::string::npos);
}

TEST(PlaceOrdinal, NamesEachPlaceAsSaid) {
  // 11, 12 and 13 take "th" in spite of their last digit, while 21 and 22 follow it. A blank place
  // gives an empty text, and one that is not a number comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {" 1", "1st"},  {" 2", "2nd"},  {" 3", "3rd"},  {" 4", "4th"}, {"11", "11th"}, {"12", "12th"},
      {"13", "13th"}, {"21", "21st"}, {"22", "22nd"}, {"  ", ""},    {"T1", "T1"}};
  for (const auto& [stored, said] : cases) EXPECT_EQ(PlaceOrdinal(stored), said) << stored;
}

}  // namespace
}  // namespace talvora::test_support

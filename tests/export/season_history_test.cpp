// A season through the programs: three weeks processed by TVB, the last put back by TVR's restore
// and processed again, the season exported, and the pool reset for a new season. The history keeps
// each week once as its results file was written; the season page and season.csv agree with the
// reports of each week; the reset keeps the season under its year.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "export/export_text.h"
#include "export/exported_season.h"
#include "export/exported_week.h"
#include "export/season_csv.h"
#include "export/season_figures.h"
#include "export/season_page.h"
#include "export/week_page.h"
#include "export_test_support.h"
#include "main/clear_and_reset.h"
#include "main/restore_prior_week.h"
#include "main/tvr_context.h"
#include "report/report_name.h"
#include "results/regular_game_report.h"
#include "results/ytd_standings_report.h"
#include "results_entry/results_entry_program.h"
#include "results_file/results_file_reader.h"
#include "results_file/week_history.h"
#include "support/scripted_program.h"
#include "week_processing/week_pool_fixture.h"

namespace talvora::test_support {
namespace {

const std::string DATA_PATH = "/home/pool/";
const KeyScript F10 = Pressed(scan::F10);

// The fixture's pool for a season of three weeks, with point values, standings and a pot of gold
// that pays at the end of week 3.
PoolDataBase SeasonPool() {
  PoolDataBase pool = FixturePool();
  auto& parameters = pool.PoolParameters;
  parameters[parameter::weeksInSchedule] = 3;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::potOfGoldDeductionPercent] = 20;
  parameters[parameter::potOfGoldFirstPercent] = 60;
  parameters[parameter::potOfGoldSecondPercent] = 40;
  parameters[parameter::printerType] = PRINTER_EPSON;
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = "Third floor";
  for (int game = 1; game <= FIXTURE_GAMES; ++game) pool.Schedule[3][game] = pool.Schedule[2][game];
  const char* names[] = {"", "Ann", "Bob", "Cy", "Dee", "Eve", "Flo"};
  for (int player = 1; player <= FIXTURE_ACTIVE_PLAYERS; ++player) {
    pool.Players[player].firstName = FitToWidth(names[player], PlayerRecord::FIRST_NAME_WIDTH);
    pool.Players[player].lastName = FitToWidth("Lund", PlayerRecord::LAST_NAME_WIDTH);
  }
  return pool;
}

// Each week's sheets: four players, the picks and points differing from week to week.
void EnterWeek(PoolDataBase& pool, int week) {
  const std::string picks[] = {"121", "211", "112", "222", "122"};
  for (int player = 1; player <= 4; ++player) {
    PutEntry(pool, {player, picks[(player + week) % 5], std::to_string(player) + "32",
                    std::to_string(30 + 3 * player + week)});
  }
}

class SeasonHistoryTest : public ScriptedProgram {
 protected:
  SeasonHistoryTest() {
    data.handOff.initialised = true;
    data.handOff.returnMenu = 1;
    data.handOff.programPath = "/opt/talvora/";
    data.handOff.dataPath = DATA_PATH;
    data.handOff.currentPoolFile = "WKCU01.DAT";
    data.handOff.priorWeekFile = "WKPR01.DAT";
    data.handOff.resultsFile = "WKRS01.DAT";
    data.pool = SeasonPool();
  }

  // TVB processes the current week with the results typed; the programs hand back to TVR.
  void ProcessWeek(const std::string& results) {
    EnterWeek(data.pool, data.pool.PoolParameters[parameter::currentWeek]);
    Keys(Typed(results) + F10 + Typed("Y"));
    ProgramContext context(data, console, Devices(), ErrorHandlerVariant::SIBLING_SAVING);
    const ProgramStarted started = RunUntilHandOver([&] { RunResultsEntryProgram(context); });
    ASSERT_EQ(started.name, "TVR");
    data = HandedOver(started);
    resultsOfWeek[data.pool.PoolParameters[parameter::currentWeek] - 1] =
        files.files.at(DATA_PATH + "WKRS01.DAT");
  }

  TvrContext Tvr() {
    return TvrContext(data, console, Devices(), ErrorHandlerVariant::MAIN_PROGRAM);
  }

  // The report's lines as printed to a report file.
  std::vector<std::string> Report(ReportOutcome (*print)(ResultReportRequest&), ReportId id,
                                  const std::string& file, const WeekResults& results) {
    auto reportData = std::make_unique<SharedData>();
    reportData->pool = data.pool;
    reportData->weekResults = results;
    reportData->pool.PoolParameters[parameter::reportsToFile] = -1;
    reportData->pool.PoolTexts[poolText::reportPath] = "/reports/";
    reportData->pool.PoolParameters[parameter::printerType] = PRINTER_OTHER;
    DeriveControlStrings(reportData->printer, reportData->pool);
    MemoryFileSystem reports;
    ProgramContext context(*reportData, console, ProgramDevices{reports, printers, programs},
                           ErrorHandlerVariant::SIBLING_PRINTING);
    ResultReportRequest request{context, id, static_cast<int>(id), 10000, "01-01-27"};
    EXPECT_EQ(print(request), ReportOutcome::PRINTED);
    return PrintedLines(reports.files["/reports/" + file], reportData->printer);
  }

  std::map<int, std::string> resultsOfWeek;
};

TEST_F(SeasonHistoryTest,
       ASeasonRestoredAndProcessedAgainKeepsEachWeekOnceAndAgreesWithItsReports) {
  ASSERT_NO_FATAL_FAILURE(ProcessWeek("1\r2\r1\r40\r"));
  ASSERT_NO_FATAL_FAILURE(ProcessWeek("2\r2\r3\r37\r"));
  ASSERT_NO_FATAL_FAILURE(ProcessWeek("1\r1\r1\r45\r"));
  const std::string firstWeek3 = resultsOfWeek[3];

  // Main menu 6: back to the pool as it stood before week 3, which is processed again otherwise.
  {
    TvrContext tvr = Tvr();
    Keys(Typed("Y"));
    RestorePriorWeek(tvr);
  }
  ASSERT_EQ(data.pool.PoolParameters[parameter::currentWeek], 3);
  EXPECT_EQ(ReadWeekHistory(files.files.at(DATA_PATH + "WKHS01.DAT")).weeks.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(ProcessWeek("2\r1\r0\r44\r"));
  ASSERT_NE(resultsOfWeek[3], firstWeek3);

  const WeekHistoryRead history = ReadWeekHistory(files.files.at(DATA_PATH + "WKHS01.DAT"));
  EXPECT_FALSE(history.damage);
  ASSERT_EQ(history.weeks.size(), 3u);
  for (int week = 1; week <= 3; ++week) {
    EXPECT_EQ(history.weeks[static_cast<std::size_t>(week - 1)].week, week);
    EXPECT_EQ(history.weeks[static_cast<std::size_t>(week - 1)].resultsFile, resultsOfWeek[week])
        << "week " << week;
  }
  EXPECT_EQ(files.files.count(DATA_PATH + "WKHS01.BAD"), 0u);

  // The export of the season, from the files as the programs left them.
  const ExportedPoolFiles names = *ExportedPoolFilesOf("1");
  ExportedWeekLoad load = LoadExportedWeek(files, DATA_PATH, names);
  ASSERT_TRUE(load) << load.Refusal();
  const ExportedSeason season =
      LoadExportedSeason(files, DATA_PATH, names.history, (*load)->results);
  EXPECT_FALSE(season.damage);
  ASSERT_EQ(season.weeks.size(), 3u);
  const std::string page = SeasonPage(**load, season);
  const auto csv = ParsedCsv(SeasonCsv(**load, season));
  const SeasonFigures figures = SeasonFiguresOf(season.Weeks());
  std::size_t csvRow = 1;
  for (int week = 1; week <= 3; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    auto results = std::make_unique<WeekResults>();
    ASSERT_EQ(LoadWeekResults(resultsOfWeek[week], *results), WeekResultsOutcome::OK);
    const SeasonWeekFigures& weekFigures = figures.weeks[static_cast<std::size_t>(week - 1)];

    // The regular game report's lines: place, name, points, right, difference and amount.
    for (const std::string& line :
         Report(PrintRegularGameResults, ReportId::REPORT_REGULAR, "RG.RPT", *results)) {
      if (line.size() < 37 || line[36] != '>' || line.find("AVERAGES") != std::string::npos)
        continue;
      SCOPED_TRACE(line);
      ASSERT_LT(csvRow, csv.size());
      const std::vector<std::string>& row = csv[csvRow++];
      EXPECT_EQ(row[0], std::to_string(week));
      const std::vector<std::string> printed = Words(line.substr(37));
      ASSERT_GE(printed.size(), 3u);
      EXPECT_EQ(row[6], Words(line.substr(12, 2)).at(0)) << "place";
      EXPECT_EQ(ReportName(data.pool.Players[static_cast<std::size_t>(std::stoi(row[1]))]),
                WithoutDots(line.substr(17, 19)));
      EXPECT_EQ(row[3], printed[0]) << "points";
      EXPECT_EQ(row[4], printed[1]) << "right";
      EXPECT_EQ(row[5], printed[2]) << "difference";
      EXPECT_EQ(row[7], printed.size() > 3 ? printed.back() : "0.00") << "amount";
    }

    // The standings report's lines against the season's standings after the week and the page.
    int standingsLines = 0;
    for (const std::string& line :
         Report(PrintYtdStandings, ReportId::REPORT_YTD, "PG2.RPT", *results)) {
      if (line.size() < 22 || line[21] != '>' || line.find("AVERAGES") != std::string::npos)
        continue;
      SCOPED_TRACE(line);
      ++standingsLines;
      const std::string name = WithoutDots(line.substr(3, 18));
      int player = 0;
      for (int number = 1; number <= FIXTURE_ACTIVE_PLAYERS; ++number) {
        if (ReportName(data.pool.Players[static_cast<std::size_t>(number)]) == name)
          player = number;
      }
      ASSERT_NE(player, 0);
      const PlayerStanding& standing = weekFigures.standings[static_cast<std::size_t>(player)];
      ASSERT_TRUE(standing.listed);
      EXPECT_EQ(std::to_string(standing.place), Words(line.substr(0, 2)).at(0));
      EXPECT_EQ(std::to_string(standing.points), Words(line.substr(22)).at(0));
      const std::string cells =
          "<td class=\"n\">" + std::to_string(standing.place) + "</td><td class=\"name\">";
      EXPECT_NE(page.find(cells), std::string::npos);
    }
    EXPECT_EQ(standingsLines, static_cast<int>(weekFigures.standingOrder.size()));
    EXPECT_GT(standingsLines, 0);
    EXPECT_NE(page.find(week == 3 ? "<h2>Standings after week 3</h2>"
                                  : "<summary>Standings after week " + std::to_string(week) +
                                        "</summary>"),
              std::string::npos);
    EXPECT_EQ(weekFigures.potOfGold, results->currentYtdPotOfGold);
  }
  EXPECT_EQ(csvRow, csv.size());

  // Week 3 is the season's last: its page names the pot of gold's winners.
  const std::string lastPage = WeekPage(**load);
  const std::vector<PotOfGoldWinner> winners = PotOfGoldWinnersOf((*load)->results);
  ASSERT_FALSE(winners.empty());
  EXPECT_NE(lastPage.find("<section class=\"headline\" id=\"pot-winners\">\n<h2>Pot of gold: " +
                          HtmlEscaped(PlayerDisplayName(data.pool, winners[0].playerNumber)) +
                          " wins " + HtmlMoney(winners[0].amount)),
            std::string::npos);

  // Setup menu 3 with the answers proposed for the end of a season: the season is kept under 2027,
  // the year of its games, and the next starts without a history.
  const std::string kept = files.files.at(DATA_PATH + "WKHS01.DAT");
  {
    TvrContext tvr = Tvr();
    Keys(F10 + Typed("Y"));
    ClearAndResetPool(tvr);
  }
  EXPECT_EQ(files.files.count(DATA_PATH + "WKHS01.DAT"), 0u);
  EXPECT_EQ(files.files.at(DATA_PATH + "WKHS01-2027.DAT"), kept);
}

}  // namespace
}  // namespace talvora::test_support

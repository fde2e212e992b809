// Writing the week's page and spreadsheet files of the largest pool.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/results/maximal_result_pool.h"
#include "export/exported_week.h"
#include "export/players_csv.h"
#include "export/ranked_list_csv.h"
#include "export/ranked_list_figures.h"
#include "export/standings_csv.h"
#include "export/week_page.h"
#include "report/report_date_text.h"

namespace talvora {
namespace {

// Times the making of a full week's export texts, the page in one benchmark and the spreadsheet
// files in the other. Both take their week from the same filler, called before the timing loop so
// that the filling is not counted. The texts are dropped after each pass, and only their size is
// reported.
std::unique_ptr<ExportedWeek> MaximalWeek() {
  auto data = std::make_unique<SharedData>();
  test_support::FillMaximalPool(*data);
  auto week = std::make_unique<ExportedWeek>();
  week->pool = data->pool;
  week->results = data->weekResults;
  // Comes after the two assignments above, since it reads the results and the pool from the week
  // itself.
  week->dateText = ReportDateText(week->results, week->pool);
  return week;
}

void BM_WeekPage(benchmark::State& state) {
  const std::unique_ptr<ExportedWeek> week = MaximalWeek();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = WeekPage(*week);
    // Overwritten at each pass, so the counter gives one page's size, not a sum over the
    // iterations.
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WeekPage);

void BM_SpreadsheetFiles(benchmark::State& state) {
  const std::unique_ptr<ExportedWeek> week = MaximalWeek();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Plain assignment starts the sum afresh at each pass; the loop below adds three lists to
    // these two files, so the counter covers five.
    bytes = StandingsCsv(*week).size() + PlayersCsv(*week).size();
    for (const WeekList list :
         {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
      bytes += RankedListCsv(*week, list).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SpreadsheetFiles);

}  // namespace
}  // namespace talvora

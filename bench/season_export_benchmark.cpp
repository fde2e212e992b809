// Exporting a whole season of the largest pool (99 players, 18 weeks, every option), next to the
// floor it stands on: reading the week history's bytes from the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "export/exported_season.h"
#include "export/exported_week.h"
#include "export/season_csv.h"
#include "export/season_page.h"
#include "export/week_page.h"
#include "maximal_season.h"
#include "platform/file_system.h"
#include "report/report_date_text.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history.h"

namespace talvora {
namespace {

using namespace maximal_season;

// The season played to its end through the engine, its history and last week on the disk.
struct PlayedSeason {
  std::filesystem::path directory;
  std::unique_ptr<ExportedWeek> latest = std::make_unique<ExportedWeek>();
  std::size_t historyBytes = 0;

  PlayedSeason() {
    directory = std::filesystem::temp_directory_path() / ("talvora-season-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    SeasonDice dice;
    auto pool = std::make_unique<PoolDataBase>(SeasonPool());
    std::vector<HistoryWeek> weeks;
    for (int week = 1; week <= WEEKS; ++week) {
      EnterWeek(*pool, dice);
      const auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(*pool, WeekResultsOfDice(dice)));
      weeks = WithWeekProcessed(std::move(weeks), week, WriteResultsFile(processed->results));
      *pool = processed->pool;
      latest->results = processed->results;
    }
    latest->pool = *pool;
    latest->dateText = ReportDateText(latest->results, latest->pool);
    const std::string history = WriteWeekHistory(weeks);
    historyBytes = history.size();
    DiskFileSystem().SaveFile(Path(), history, LinkAtPath::REPLACE_THE_LINK);
  }
  ~PlayedSeason() { std::filesystem::remove_all(directory); }

  std::string Path() const { return directory.string() + "/" + WeekHistoryFileName(1); }
};

const PlayedSeason& Season() {
  static const PlayedSeason season;
  return season;
}

// The floor: the history's bytes into memory.
void BM_ReadHistoryBytes(benchmark::State& state) {
  const PlayedSeason& season = Season();
  DiskFileSystem files;
  for (auto _ : state) {
    const std::string bytes = files.ReadFile(season.Path());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * season.historyBytes));
  state.counters["history_bytes"] = static_cast<double>(season.historyBytes);
}
BENCHMARK(BM_ReadHistoryBytes)->Unit(benchmark::kMicrosecond);

// The history read as the export reads it: every week checked by the results file's reader.
void BM_LoadSeason(benchmark::State& state) {
  const PlayedSeason& season = Season();
  DiskFileSystem files;
  const std::string directory = season.directory.string() + "/";
  for (auto _ : state) {
    const ExportedSeason loaded = LoadExportedSeason(files, directory, WeekHistoryFileName(1), season.latest->results);
    if (loaded.weeks.size() != static_cast<std::size_t>(WEEKS) || loaded.damage) state.SkipWithError("the season did not load");
    benchmark::DoNotOptimize(loaded.weeks.data());
  }
}
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMicrosecond);

// What `talvora export --format all` makes of the season: the history read, the last week's page
// and the season's page and table.
void BM_ExportSeason(benchmark::State& state) {
  const PlayedSeason& season = Season();
  DiskFileSystem files;
  const std::string directory = season.directory.string() + "/";
  std::size_t bytes = 0;
  for (auto _ : state) {
    const ExportedSeason loaded = LoadExportedSeason(files, directory, WeekHistoryFileName(1), season.latest->results);
    const std::string weekPage = WeekPage(*season.latest);
    const std::string seasonPage = SeasonPage(*season.latest, loaded);
    const std::string seasonCsv = SeasonCsv(*season.latest, loaded);
    bytes = weekPage.size() + seasonPage.size() + seasonCsv.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pages_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportSeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvora

// A season of the games file put into a pool and a week's results filled from it, next to reading
// the file's bytes, the floor that neither can go below.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "csv/csv_reader.h"
#include "games_file/season_import.h"
#include "games_file/week_results_from_games.h"
#include "platform/file_system.h"

namespace talvora {
namespace {

const std::string GAMES_FILE = TALVORA_BENCH_GAMES_FILE;

std::string GamesFileBytes() {
  DiskFileSystem files;
  return files.ReadFile(GAMES_FILE);
}

void BM_ReadGamesFileBytes(benchmark::State& state) {
  DiskFileSystem files;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = files.ReadFile(GAMES_FILE);
    bytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadGamesFileBytes);

void BM_SplitGamesFileIntoRecords(benchmark::State& state) {
  const std::string file = GamesFileBytes();
  for (auto _ : state) {
    CsvReader reader(file);
    CsvRecord record;
    std::size_t records = 0;
    while (reader.Next(record)) ++records;
    benchmark::DoNotOptimize(records);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SplitGamesFileIntoRecords);

// From the file's bytes on disk to the season in a pool: what `talvora import schedule` does
// between reading the pool and writing it.
void BM_ImportSeason(benchmark::State& state) {
  DiskFileSystem files;
  const auto empty = std::make_unique<PoolDataBase>();
  auto pool = std::make_unique<PoolDataBase>();
  for (auto _ : state) {
    *pool = *empty;
    const SeasonImport import = ImportSeason(*pool, files.ReadFile(GAMES_FILE), 2024);
    if (import.refusal) state.SkipWithError("2024 did not import");
    benchmark::DoNotOptimize(pool->Schedule);
  }
}
BENCHMARK(BM_ImportSeason);

// The same in mid-season, where the weeks processed are checked against the season first.
void BM_ImportSeasonInMidSeason(benchmark::State& state) {
  DiskFileSystem files;
  auto pool = std::make_unique<PoolDataBase>();
  ImportSeason(*pool, GamesFileBytes(), 2024);
  pool->PoolParameters[parameter::currentWeek] = 10;
  for (auto _ : state) {
    const SeasonImport import = ImportSeason(*pool, files.ReadFile(GAMES_FILE), 2024);
    if (import.refusal) state.SkipWithError("2024 did not import again");
    benchmark::DoNotOptimize(pool->Schedule);
  }
}
BENCHMARK(BM_ImportSeasonInMidSeason);

// TVB's F7: the file read and the week's sixteen results and total taken from it.
void BM_FillWeekResults(benchmark::State& state) {
  DiskFileSystem files;
  auto pool = std::make_unique<PoolDataBase>();
  ImportSeason(*pool, GamesFileBytes(), 2024);
  for (auto _ : state) {
    const WeekResultsFromGames week =
        WeekResultsFromGamesFile(*pool, files.ReadFile(GAMES_FILE), 2024, 17);
    if (week.filled != 16) state.SkipWithError("week 17 was not filled");
    benchmark::DoNotOptimize(week);
  }
}
BENCHMARK(BM_FillWeekResults);

}  // namespace
}  // namespace talvora

// A maximal season through the processing engine: 99 players, 18 weeks of 14 games, every option;
// each week entered, processed, its results file written and read back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "maximal_season.h"
#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"
#include "shared/pool_data_base.h"
#include "shared/week_results.h"
#include "week_processing/week_processing.h"

namespace talvora {
namespace {

using namespace maximal_season;

// One week the way TVB does it, less the screen and the disk: processed, written, read back.
std::size_t ProcessAndReadBack(PoolDataBase& pool, const EnteredResults& entered,
                               WeekResults& readBack, benchmark::State& state) {
  const auto week = std::make_unique<ProcessedWeek>(ProcessWeek(pool, entered));
  const std::string file = WriteResultsFile(week->results);
  if (LoadWeekResults(file, readBack) != WeekResultsOutcome::OK) {
    state.SkipWithError("a written results file did not read back");
  }
  pool = week->pool;
  return file.size();
}

void BM_SeasonWeek(benchmark::State& state) {
  // The week of the argument, with the weeks before it played, so that the year to date and the
  // pot of gold are those of a season in progress; the last week pays the pot of gold.
  const int weekNumber = static_cast<int>(state.range(0));
  SeasonDice dice;
  auto pool = std::make_unique<PoolDataBase>(SeasonPool());
  auto readBack = std::make_unique<WeekResults>();
  for (int week = 1; week < weekNumber; ++week) {
    EnterWeek(*pool, dice);
    ProcessAndReadBack(*pool, WeekResultsOfDice(dice), *readBack, state);
  }
  EnterWeek(*pool, dice);
  const EnteredResults entered = WeekResultsOfDice(dice);
  const auto before = std::make_unique<PoolDataBase>(*pool);
  std::size_t bytes = 0;
  for (auto _ : state) {
    *pool = *before;
    bytes = ProcessAndReadBack(*pool, entered, *readBack, state);
    benchmark::DoNotOptimize(readBack.get());
  }
  state.counters["results_file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SeasonWeek)->Arg(1)->Arg(9)->Arg(WEEKS)->Unit(benchmark::kMicrosecond);

void BM_WholeSeason(benchmark::State& state) {
  auto pool = std::make_unique<PoolDataBase>();
  auto readBack = std::make_unique<WeekResults>();
  const auto start = std::make_unique<PoolDataBase>(SeasonPool());
  std::size_t bytes = 0;
  for (auto _ : state) {
    SeasonDice dice;
    *pool = *start;
    bytes = 0;
    for (int week = 1; week <= WEEKS; ++week) {
      EnterWeek(*pool, dice);
      bytes += ProcessAndReadBack(*pool, WeekResultsOfDice(dice), *readBack, state);
    }
    if (!SeasonIsOver(*pool)) state.SkipWithError("the season did not end after its last week");
    benchmark::DoNotOptimize(pool.get());
  }
  state.counters["results_file_bytes"] = static_cast<double>(bytes);
  state.counters["weeks"] = WEEKS;
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvora

// Processing a maximal week: 99 players, 14 games, point values, both options, standings and the
// pot of gold paid out at the season's last week; then the results file and the pool written.
#include <benchmark/benchmark.h>

#include <memory>

#include "maximal_week.h"
#include "results_file/results_file_writer.h"
#include "shared/pool_file_writer.h"
#include "week_processing/week_processing.h"

namespace talvora {
namespace {

void BM_ProcessMaximalLastWeek(benchmark::State& state) {
  const auto pool = std::make_unique<PoolDataBase>(MaximalLastWeek());
  const EnteredResults entered = MaximalResults();
  for (auto _ : state) {
    auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(*pool, entered));
    benchmark::DoNotOptimize(processed.get());
  }
}
BENCHMARK(BM_ProcessMaximalLastWeek);

void BM_WriteMaximalResultsFile(benchmark::State& state) {
  const auto processed =
      std::make_unique<ProcessedWeek>(ProcessWeek(MaximalLastWeek(), MaximalResults()));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = WriteResultsFile(processed->results);
    bytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteMaximalResultsFile);

// Everything TVB does after "Y" but the disk: the week, the prior-week copy, the results file and
// the pool moved on.
void BM_ProcessAndWriteMaximalLastWeek(benchmark::State& state) {
  const auto pool = std::make_unique<PoolDataBase>(MaximalLastWeek());
  const EnteredResults entered = MaximalResults();
  for (auto _ : state) {
    auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(*pool, entered));
    std::string priorWeek = WritePoolFile(*pool);
    std::string results = WriteResultsFile(processed->results);
    std::string current = WritePoolFile(processed->pool);
    benchmark::DoNotOptimize(priorWeek);
    benchmark::DoNotOptimize(results);
    benchmark::DoNotOptimize(current);
  }
}
BENCHMARK(BM_ProcessAndWriteMaximalLastWeek);

}  // namespace
}  // namespace talvora

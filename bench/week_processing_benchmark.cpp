// Processing a maximal week: 99 players, 14 games, point values, both options, standings and the pot
// of gold paid out at the season's last week; then the results file and the pool written.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/shared/sample_pools.h"
#include "results_file/results_file_writer.h"
#include "shared/pool_file_writer.h"
#include "week_processing/week_processing.h"

namespace talvora {
namespace {

// The sample season's pool at its last week, with every option in use and sheets that rank the 99
// players into many ties, as a real office's week does.
PoolDataBase MaximalLastWeek() {
  PoolDataBase pool = sample::MaximalPool();
  auto& parameters = pool.PoolParameters;
  parameters[parameter::currentWeek] = 18;
  parameters[parameter::regularEntryFee] = 500;
  parameters[parameter::processingExpensePercent] = 5;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::potOfGoldFirstPercent] = 50;
  parameters[parameter::potOfGoldSecondPercent] = 30;
  parameters[parameter::potOfGoldThirdPercent] = 20;
  parameters[parameter::potOfGoldBalance] = 123456;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::rightOptionEntryFee] = 200;
  parameters[parameter::potOfGoldDeductionPercent] = 10;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::mondayTieOptionEntryFee] = 200;
  parameters[parameter::regularSecondPlacePercent] = 30;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    PlayerRecord& record = pool.Players[player];
    record.ytdRight = static_cast<std::int16_t>(150 + player % 23);
    record.ytdTotalPoints = static_cast<std::int16_t>(900 + player % 31);
    pool.PlayerEntryTexts[player][2] = "Y";
    pool.PlayerEntryTexts[player][3] = "Y";
    for (int game = 1; game <= 14; ++game) {
      pool.PlayerPicks[player][game][1] = static_cast<std::int16_t>(1 + (player * 7 + game) % 14);
      pool.PlayerPicks[player][game][2] = static_cast<std::int16_t>(1 + (player * game / 3) % 2);
    }
  }
  return pool;
}

EnteredResults MaximalResults() {
  EnteredResults entered;
  for (int game = 1; game <= 14; ++game) entered.gameResult[game] = static_cast<std::int16_t>(game % 4);
  entered.tieBreakerTotal = 41;
  return entered;
}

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
  const auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(MaximalLastWeek(), MaximalResults()));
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

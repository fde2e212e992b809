// Saving and loading a full season's pool data base, and encoding and decoding the hand-off.
#include <benchmark/benchmark.h>

#include "../tests/shared/sample_pools.h"
#include "shared/hand_off_codec.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

// Times the conversion of a pool data base and of the hand-off data to encoded text and back, with
// no disk involved. Inputs are prepared before each loop; the reading benchmarks get theirs from
// the matching writer, so a change of format reaches both directions together. The readers fill
// one object again and again, which keeps its allocation out of the time.
void BM_SavePoolFile(benchmark::State& state) {
  const PoolDataBase pool = sample::MaximalPool();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = WritePoolFile(pool);
    bytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  // The same pool is written in each pass, so the last size stands for them all: 3 passes of 1,000
  // bytes count as 3,000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SavePoolFile);

void BM_LoadPoolFile(benchmark::State& state) {
  const std::string file = WritePoolFile(sample::MaximalPool());
  auto pool = std::make_unique<PoolDataBase>();
  for (auto _ : state) {
    const PoolFileOutcome outcome = LoadPoolFile(file, *pool);
    // A load that fails marks the run as an error, so its time is not taken for that of a full
    // load.
    if (outcome != PoolFileOutcome::OK) state.SkipWithError("the maximal pool did not load");
    benchmark::DoNotOptimize(pool.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadPoolFile);

// The pool directory reads only the header of each of up to nine pools.
void BM_LoadPoolFileHeaderOnly(benchmark::State& state) {
  const std::string file = WritePoolFile(sample::MaximalPool());
  auto pool = std::make_unique<PoolDataBase>();
  for (auto _ : state) {
    // Gets the same complete file text as BM_LoadPoolFile, so the two times can be compared
    // directly: only the load options differ.
    LoadPoolFile(file, *pool, PoolLoadOptions{PoolFileSections::HEADER_ONLY, std::nullopt});
    benchmark::DoNotOptimize(pool.get());
  }
}
BENCHMARK(BM_LoadPoolFileHeaderOnly);

void BM_EncodeHandOff(benchmark::State& state) {
  const auto data = std::make_unique<SharedData>(sample::EveryCellFilled());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string encoding = EncodeHandOff(*data);
    bytes = encoding.size();
    benchmark::DoNotOptimize(encoding);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["encoding_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeHandOff);

void BM_DecodeHandOff(benchmark::State& state) {
  // Encoded once, outside the loop, so that only decoding is timed.
  const std::string encoding = EncodeHandOff(sample::EveryCellFilled());
  auto data = std::make_unique<SharedData>();
  for (auto _ : state) {
    if (!DecodeHandOff(encoding, *data)) state.SkipWithError("the encoding was refused");
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoding.size()));
}
BENCHMARK(BM_DecodeHandOff);

}  // namespace
}  // namespace talvora

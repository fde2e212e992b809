// The week's pick file of 99 players and 18 games with point values: reading its bytes (the floor),
// reading it through the checks of a typed sheet, and the whole import into the pool.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "picks/picks_file.h"
#include "platform/file_system.h"

namespace talvora {
namespace {

constexpr int PLAYERS = 99;
constexpr int GAMES = 18;

// 99 players in a week of 18 games with points, both options; every player has a sheet, each
// with the points 1 to 18 in another order and the picks by team name.
std::unique_ptr<PoolDataBase> LargestWeek() {
  auto pool = std::make_unique<PoolDataBase>();
  auto& parameters = pool->PoolParameters;
  parameters[parameter::currentWeek] = 3;
  parameters[parameter::weeksInSchedule] = 18;
  parameters[parameter::maxGamesPerWeek] = GAMES;
  parameters[parameter::playerSlots] = PLAYERS;
  parameters[parameter::teamCount] = 2 * GAMES;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::optionIsMondayNight] = -1;
  for (int team = 1; team <= 2 * GAMES; ++team)
    pool->TeamNames[team] = "TEAM NAME " + std::to_string(team);
  for (int game = 1; game <= GAMES; ++game)
    pool->Schedule[3][game] = {0, 2 * game - 1, 2 * game, 7091527};
  for (int player = 1; player <= PLAYERS; ++player) {
    PlayerRecord& record = pool->Players[player];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth("First" + std::to_string(player), PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName =
        FitToWidth("Lastname" + std::to_string(player), PlayerRecord::LAST_NAME_WIDTH);
    for (int game = 1; game <= GAMES; ++game) {
      pool->PlayerPicks[player][game] = {0, static_cast<std::int16_t>((game + player) % GAMES + 1),
                                         static_cast<std::int16_t>((game + player) % 2 + 1)};
    }
    pool->PlayerEntryTexts[player] = {"", std::to_string(player * 7 % 999), "Y", "N"};
  }
  return pool;
}

// The file on disk, as the import reads it.
const std::string& PicksFilePath() {
  static const std::string path = [] {
    const std::string name = "/tmp/talvora-picks-benchmark-" + std::to_string(::getpid()) + ".csv";
    DiskFileSystem files;
    files.SaveFile(name, WritePicksFile(*LargestWeek()), LinkAtPath::REPLACE_THE_LINK);
    return name;
  }();
  return path;
}

void BM_ReadPicksFileBytes(benchmark::State& state) {
  DiskFileSystem files;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = files.ReadFile(PicksFilePath());
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadPicksFileBytes);

void BM_ReadPicksFile(benchmark::State& state) {
  const auto pool = LargestWeek();
  const std::string file = WritePicksFile(*pool);
  for (auto _ : state) {
    const PicksRead read = ReadPicksFile(*pool, file);
    if (read.sheets.size() != PLAYERS) state.SkipWithError("not every sheet was read");
    benchmark::DoNotOptimize(read.sheets.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadPicksFile);

// What `talvora import picks` and TVA's F5 do between reading the pool and storing it: the file
// read from disk, checked row by row and stored.
void BM_ImportPicksFile(benchmark::State& state) {
  DiskFileSystem files;
  const std::string file = files.ReadFile(PicksFilePath());
  auto pool = LargestWeek();
  for (auto _ : state) {
    const PicksStored stored =
        StoreImportedPicks(*pool, ReadPicksFile(*pool, files.ReadFile(PicksFilePath())));
    if (stored.stored != PLAYERS) state.SkipWithError("not every sheet was stored");
    benchmark::DoNotOptimize(pool->PlayerPicks);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ImportPicksFile);

void BM_WritePicksFile(benchmark::State& state) {
  const auto pool = LargestWeek();
  for (auto _ : state) {
    std::string file = WritePicksFile(*pool);
    benchmark::DoNotOptimize(file.data());
  }
}
BENCHMARK(BM_WritePicksFile);

}  // namespace
}  // namespace talvora

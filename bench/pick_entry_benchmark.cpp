// Typing one pick sheet into TVA's entry screen: the time per sheet and the cells each key sends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "memory_program.h"
#include "pick_entry/pick_entry_screen.h"
#include "platform/screen_changes.h"

namespace talvora {
namespace {

// Counts the cells a renderer would send: those that differ from the grid presented before.
class CountingTerminal : public HeadlessTerminal {
 public:
  void Present(const ScreenGrid& grid) override {
    HeadlessTerminal::Present(grid);
    for (const CellSpan& span : ChangedSpans(previous_, grid))
      cellsSent += span.lastColumn - span.firstColumn + 1;
    previous_ = grid;
  }
  long cellsSent = 0;

 private:
  ScreenGrid previous_;
};

// A week of 14 games for player 1, with or without point values and both options.
struct PickEntryProgram : MemoryProgram<CountingTerminal> {
  explicit PickEntryProgram(bool pointValues) : MemoryProgram(ErrorHandlerVariant::SIBLING_MAIN) {
    PoolDataBase& pool = data->pool;
    pool.PoolParameters[parameter::currentWeek] = 1;
    pool.PoolParameters[parameter::weeksInSchedule] = 18;
    pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
    pool.PoolParameters[parameter::teamCount] = 28;
    pool.PoolParameters[parameter::pointValuesInUse] = pointValues ? -1 : 0;
    pool.PoolParameters[parameter::rightOptionInUse] = -1;
    pool.PoolParameters[parameter::mondayTieOptionInUse] = -1;
    for (int team = 1; team <= 28; ++team) pool.TeamNames[team] = "TEAM " + std::to_string(team);
    for (int game = 1; game <= 14; ++game)
      pool.Schedule[1][game] = {0, 2 * game - 1, 2 * game, 7091227};
    pool.Players[1].status = PLAYER_IN_USE;
    context.UseColours(7, 1);
  }

  // The keys of a sheet: each pick, with its points and Enter, then the guess and the options.
  // Gives the number of keys.
  long TypeSheet(bool pointValues) {
    std::string typed;
    for (int game = 1; game <= 14; ++game) {
      typed += game % 2 == 0 ? "1" : "2";
      if (pointValues) typed += std::to_string(15 - game) + "\r";
    }
    typed += "45\rYN";
    terminal.Type(typed);
    terminal.PressExtended(scan::F10);
    return static_cast<long>(typed.size()) + 1;
  }
};

// Argument: 1 with point values, 0 without.
void BM_TypeAPickSheet(benchmark::State& state) {
  const bool pointValues = state.range(0) != 0;
  PickEntryProgram program(pointValues);
  const EntryWeek week = EntryWeekOf(program.data->pool);
  long keys = 0;
  long cells = 0;
  for (auto _ : state) {
    keys = program.TypeSheet(pointValues);
    const long before = program.terminal.cellsSent;
    if (PickEntryScreen(program.context, week, 1) != PickEntryOutcome::STORED) {
      state.SkipWithError("the sheet was not stored");
      break;
    }
    cells = program.terminal.cellsSent - before;
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["cells_per_sheet"] = static_cast<double>(cells);
  state.counters["sheets_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TypeAPickSheet)->ArgName("points")->Arg(0)->Arg(1);

}  // namespace
}  // namespace talvora

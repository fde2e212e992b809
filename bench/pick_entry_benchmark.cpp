// Typing one pick sheet into TVA's entry screen: the time per sheet and the cells each key sends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "memory_program.h"
#include "pick_entry/pick_entry_screen.h"
#include "pick_entry_week.h"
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

struct PickEntryProgram : MemoryProgram<CountingTerminal> {
  explicit PickEntryProgram(bool pointValues) : MemoryProgram(ErrorHandlerVariant::SIBLING_MAIN) {
    SetUpPickEntryWeek(data->pool, pointValues);
    context.UseColours(7, 1);
  }

  // Types the keys of a sheet and F10; gives the number of keys.
  long TypeSheet(bool pointValues) {
    const std::string typed = PickSheetCharacters(pointValues);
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

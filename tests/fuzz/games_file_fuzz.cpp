// Fuzzes the games file: a season that imports into a pool keeps the schedule's bounds and must
// save and load again, and every week's results filled from the same bytes are result codes.
#include <memory>

#include "fuzz_support.h"
#include "games_file/season_import.h"
#include "games_file/week_results_from_games.h"
#include "shared/week_games.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  auto pool = std::make_unique<PoolDataBase>(fuzz::ShippedDefaultPool());
  const SeasonImport import = ImportSeason(*pool, bytes, std::nullopt);
  if (import.refusal) return 0;
  const int weeks = pool->PoolParameters[parameter::weeksInSchedule];
  if (weeks < 1 || weeks > 18 || pool->PoolParameters[parameter::maxGamesPerWeek] > 18) {
    fuzz::Finding("an imported season outside the schedule's bounds");
  }
  fuzz::CheckPoolSavesAndLoadsAgain(*pool);
  for (int week = 1; week <= weeks; ++week) {
    const WeekResultsFromGames filled = WeekResultsFromGamesFile(*pool, bytes, import.season, week);
    if (filled.refusal) continue;
    if (filled.filled > WeekGameCount(*pool, week)) fuzz::Finding("more results than games");
    for (const std::optional<int>& result : filled.results) {
      if (result && (*result < 1 || *result > 3)) fuzz::Finding("a result code outside 1 to 3");
    }
  }
  return 0;
}

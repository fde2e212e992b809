// The pool and the processed week that the export writes out, read through the suite's loaders.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games_file/week_results_from_games.h"
#include "ledger/pool_money.h"
#include "platform/file_system.h"
#include "shared/pool_data_base.h"
#include "shared/value_or_refusal.h"
#include "shared/week_results.h"

namespace talvora {

struct ExportedWeek {
  PoolDataBase pool;
  WeekResults results;
  // The week's date as the report headings give it.
  std::string dateText;
  // The scores of the week's games, game by game, where the pool's games file gives them.
  std::array<std::optional<GameScore>, LAST_GAME + 1> scores{};
  // The pool's money: its ledger (when it keeps one) and the weeks processed.
  PoolMoney money;
};

// The two files a pool's week is read from: a pool's own, or a demonstration's.
struct ExportedPoolFiles {
  std::string dataBase;
  std::string results;
  // The pool's week history; a demonstration keeps none.
  std::string history;
  // 1 to 9; 0 for a demonstration, which has no games file of its own.
  int poolNumber = 0;
  // The pool's ledger: "WKLG0n.DAT", or a demonstration's "DEMOnL.DAT".
  std::string ledger = {};
};
// "1" to "9" name a pool, "DEMO1" and "DEMO2" (in any case) the demonstration pools; anything
// else names none.
std::optional<ExportedPoolFiles> ExportedPoolFilesOf(std::string_view choice);

// The week, or the one-line message the programs refuse its files with.
using ExportedWeekLoad = ValueOrRefusal<std::unique_ptr<ExportedWeek>>;
ExportedWeekLoad LoadExportedWeek(FileSystem& files, const std::string& dataPath,
                                  const ExportedPoolFiles& names);
// The pool alone, for what the export writes of the week to come: its results stay empty.
ExportedWeekLoad LoadExportedPool(FileSystem& files, const std::string& dataPath,
                                  const ExportedPoolFiles& names);

// The scores of the week's games from the games file the pool's season came from (or the data
// directory's games.csv), where it has them. A file that is missing, cannot be read or holds other
// games gives none: the page then shows each game's winner from the results alone.
void AddGameScores(FileSystem& files, const std::string& dataPath, const ExportedPoolFiles& names,
                   ExportedWeek& week);

// The same pool with another week's results, as that week's reports headed them.
std::unique_ptr<ExportedWeek> ExportedWeekOf(const ExportedWeek& latest,
                                             const WeekResults& results);

}  // namespace talvora

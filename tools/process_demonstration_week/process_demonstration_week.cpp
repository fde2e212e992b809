// Processes one week of a pool file with the results engine, for the shipped-data generator.
//
//   process_demonstration_week POOL_BEFORE RESULTS_FILE POOL_AFTER [WEEK_HISTORY]
//
// POOL_BEFORE is a pool data base file at the week to process, with the week's entries in the
// picks and the week's results in its week game results (the games, then the tie breaker total in
// slot maxGamesPerWeek + 1). The tool writes the week's results file and the pool after the week,
// exactly as TVB would, and when WEEK_HISTORY is given keeps the week in that history file as TVB
// keeps it in the pool's.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "results_file/results_file_writer.h"
#include "results_file/week_history.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "shared/week_games.h"
#include "week_processing/week_processing.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  return !file.fail();
}

talvora::EnteredResults EnteredResultsOf(const talvora::PoolDataBase& pool) {
  talvora::EnteredResults entered;
  const int games =
      talvora::WeekGameCount(pool, pool.PoolParameters[talvora::parameter::currentWeek]);
  for (int game = 1; game <= games; ++game) entered.gameResult[game] = pool.WeekGameResults[game];
  entered.tieBreakerTotal = pool.WeekGameResults[talvora::GamesPerWeekInTable(pool) + 1];
  return entered;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr
        << "usage: process_demonstration_week POOL_BEFORE RESULTS_FILE POOL_AFTER [WEEK_HISTORY]\n";
    return 2;
  }
  std::string bytes;
  if (!ReadWholeFile(argv[1], bytes)) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  auto pool = std::make_unique<talvora::PoolDataBase>();
  if (talvora::LoadPoolFile(bytes, *pool) != talvora::PoolFileOutcome::OK) {
    std::cerr << argv[1] << ": not a pool data base file this suite can load\n";
    return 1;
  }
  if (talvora::SeasonIsOver(*pool)) {
    std::cerr << argv[1] << ": the season is over\n";
    return 1;
  }
  const auto processed = std::make_unique<talvora::ProcessedWeek>(
      talvora::ProcessWeek(*pool, EnteredResultsOf(*pool)));
  const std::string resultsFile = talvora::WriteResultsFile(processed->results);
  if (!WriteWholeFile(argv[2], resultsFile) ||
      !WriteWholeFile(argv[3], talvora::WritePoolFile(processed->pool))) {
    std::cerr << "the processed week cannot be written\n";
    return 1;
  }
  if (argc == 5) {
    std::string history;
    const bool kept = ReadWholeFile(argv[4], history);
    const talvora::HistoryRewrite rewrite = talvora::HistoryAfterProcessing(
        kept ? std::optional<std::string_view>(history) : std::nullopt,
        processed->results.resultsWeek, resultsFile);
    if (rewrite.damage)
      std::cerr << argv[4] << ": " << rewrite.damage->description << ", rewritten\n";
    if (!WriteWholeFile(argv[4], rewrite.history)) {
      std::cerr << argv[4] << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}

// The season the export shows.
#include "export/exported_season.h"

#include <algorithm>

#include "platform/failure.h"
#include "results_file/week_history.h"

namespace talvora {

// Puts a season together in week order and lends out its weeks. LoadExportedSeason takes the
// earlier weeks from the history and adds its own copy of the latest week at the end. Weeks and
// Week return plain pointers into what the season owns, so they hold only as long as the season
// keeps those weeks.
std::vector<const WeekResults*> ExportedSeason::Weeks() const {
  std::vector<const WeekResults*> kept;
  kept.reserve(weeks.size());
  for (const auto& week : weeks) kept.push_back(week.get());
  return kept;
}

const WeekResults* ExportedSeason::Week(int week) const {
  const auto found = std::find_if(weeks.begin(), weeks.end(),
                                  [week](const auto& kept) { return kept->resultsWeek == week; });
  return found == weeks.end() ? nullptr : found->get();
}

ExportedSeason LoadExportedSeason(FileSystem& files, const std::string& dataPath,
                                  const std::string& historyFile, const WeekResults& latest) {
  ExportedSeason season;
  if (!historyFile.empty()) {
    std::optional<std::string> bytes;
    try {
      // A pool without a history yet is the usual case, not a failure to raise.
      if (files.FileExists(dataPath + historyFile)) bytes = files.ReadFile(dataPath + historyFile);
    } catch (const Failure& failure) {
      // A file that vanishes between the test and the read counts as no history. After other
      // failures `bytes` stays empty too, so the latest week still goes out alone.
      if (failure.code() != FailureCode::FILE_NOT_FOUND) {
        season.damage = historyFile + " CANNOT BE READ: " + failure.what();
      }
    }
    if (bytes) {
      HistoryWeekResults weeks;
      const WeekHistoryRead read = ReadWeekHistory(*bytes, &weeks);
      if (read.damage) season.damage = historyFile + " IS DAMAGED: " + read.damage->description;
      for (auto& week : weeks) {
        // With week 5 as the latest, a history of 3, 4, 5 and 6 gives 3 and 4, so week 5 does not
        // appear twice. Stopping here relies on the history being in ascending order.
        if (week->resultsWeek >= latest.resultsWeek) break;
        season.weeks.push_back(std::move(week));
      }
    }
  }
  season.weeks.push_back(std::make_unique<WeekResults>(latest));
  return season;
}

}  // namespace talvora

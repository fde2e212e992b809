// The season the export shows: the weeks kept in the pool's week history up to the week of the
// results file, read through the results file's own reader.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "shared/week_results.h"

namespace talvora {

struct ExportedSeason {
  // In the order of the weeks; the last is the results file's week.
  std::vector<std::unique_ptr<WeekResults>> weeks;
  // What could not be read of the history, naming the file: "WKHS01.DAT IS DAMAGED: WEEK 3 IS TO
  // SHORT". The season then shows the weeks that could be read.
  std::optional<std::string> damage;

  std::vector<const WeekResults*> Weeks() const;
  // The week's results, if the season has that week.
  const WeekResults* Week(int week) const;
};

// The weeks of `historyFile` in `dataPath` before the results file's week, then the results file's
// week itself (`latest`), which holds for that week whatever the history has. A pool without a
// history (`historyFile` empty, or no such file) has the results file's week alone. Never fails:
// a history that is damaged or cannot be read is named in `damage`.
ExportedSeason LoadExportedSeason(FileSystem& files, const std::string& dataPath, const std::string& historyFile,
                                  const WeekResults& latest);

}  // namespace talvora

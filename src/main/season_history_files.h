// What TVR does to a pool's week history: a restore takes the undone week out of it, a reset for
// a new season keeps it under the season's year, and deleting the pool deletes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/tvr_context.h"

namespace talvora {

// A file of the season beside the pool: its name for the season's year and the season of that
// year (1 for the first).
using SeasonFileName = std::function<std::string(int year, int seasonOfYear)>;

// The file `current` of the finished season is kept under `seasonName` of the season's year (or
// this year when the schedule gives none) and the first season of that year not yet taken, then
// removed, so that the next season starts without it. Nothing happens when it is not there, and
// it stays where it is when it cannot be read. Returns whether it was kept.
bool KeepFileOfFinishedSeason(TvrContext& context, const std::string& current,
                              const SeasonFileName& seasonName, int seasonYear);

// Deletes every file of the data directory that `isFileOfPool` names.
void DeleteFilesOfPool(TvrContext& context,
                       const std::function<bool(std::string_view)>& isFileOfPool);

// The selected pool's history without week `week` and the weeks after it. A damaged history is
// kept aside and named on row 25 until a key is pressed; the restore goes on either way.
void RemoveRestoredWeeksFromHistory(TvrContext& context, int week);

// The selected pool's history of the finished season becomes "WKHS0n-YEAR.DAT" (the season's
// year, or this year when the schedule gives none), and the next season starts without one.
// `seasonYear` is taken before the reset clears the schedule.
void KeepHistoryOfFinishedSeason(TvrContext& context, int seasonYear);

// Every history file of pool `poolNumber`: the current season's, its damaged copy and the seasons
// kept under their years.
void DeleteHistoryOfPool(TvrContext& context, int poolNumber);

}  // namespace talvora

// What TVR does to a pool's week history on a restore, a reset and a deletion.
#include "main/season_history_files.h"

#include <string>
#include <vector>

#include "console/bottom_line_message.h"
#include "main/pool_file_names.h"
#include "results_file/week_history.h"
#include "results_file/week_history_files.h"

namespace talvora {
namespace {

int SelectedPool(const TvrContext& context) { return context.Parameter(parameter::poolNumber); }

// The demonstration pools keep no history: their pool number is that of a real pool.
bool KeepsHistory(TvrContext& context) { return !context.handOff().demoMode; }

// Whether the file was written; the handler has named a failure that was not retried.
bool SaveUnderHandler(TvrContext& context, const std::string& name, const std::string& bytes) {
  context.errors.workFileName = name;
  bool written = false;
  context.errors.Run([&] {
    // The history is written by the suite alone: a link planted at its name is replaced.
    context.files.SaveFile(context.handOff().dataPath + name, bytes, LinkAtPath::REPLACE_THE_LINK);
    written = true;
  });
  return written;
}

}  // namespace

void RemoveRestoredWeeksFromHistory(TvrContext& context, int week) {
  if (!KeepsHistory(context)) return;
  const WeekHistoryFiles history = HistoryFilesAfterRestore(
      context.files, context.handOff().dataPath, SelectedPool(context), week);
  for (const HistoryFile& file : history.files) {
    if (!SaveUnderHandler(context, file.name, file.bytes)) return;
  }
  if (!history.notice.empty())
    ShowBottomLineMessageUntilKey(context.console, context.bottomLine, history.notice);
}

bool KeepFileOfFinishedSeason(TvrContext& context, const std::string& current,
                              const SeasonFileName& seasonName, int seasonYear) {
  const std::string& dataPath = context.handOff().dataPath;
  if (!FileIsPresent(context, dataPath + current)) return false;
  std::string bytes;
  context.errors.workFileName = current;
  bool read = false;
  context.errors.Run([&] {
    bytes = context.files.ReadFile(dataPath + current);
    read = true;
  });
  // The file stays where it is when it cannot be read: the next season then names it as it
  // goes on.
  if (!read) return false;
  const int year = seasonYear > 0 ? seasonYear : context.console.Today().year;
  int season = 1;
  while (FileIsPresent(context, dataPath + seasonName(year, season))) ++season;
  // The season's copy is whole before the current file goes.
  if (!SaveUnderHandler(context, seasonName(year, season), bytes)) return false;
  DeleteFileIfPresent(context, dataPath + current);
  return true;
}

void DeleteFilesOfPool(TvrContext& context,
                       const std::function<bool(std::string_view)>& isFileOfPool) {
  const std::string& dataPath = context.handOff().dataPath;
  std::vector<std::string> names;
  context.errors.Run([&] { names = context.files.ListFiles(dataPath); });
  for (const std::string& name : names) {
    if (isFileOfPool(name)) DeleteFileIfPresent(context, dataPath + name);
  }
}

void KeepHistoryOfFinishedSeason(TvrContext& context, int seasonYear) {
  if (!KeepsHistory(context)) return;
  const int pool = SelectedPool(context);
  KeepFileOfFinishedSeason(
      context, WeekHistoryFileName(pool),
      [pool](int year, int season) { return SeasonHistoryFileName(pool, year, season); },
      seasonYear);
}

void DeleteHistoryOfPool(TvrContext& context, int poolNumber) {
  DeleteFilesOfPool(context, [poolNumber](std::string_view name) {
    return IsWeekHistoryFileOf(poolNumber, name);
  });
}

}  // namespace talvora

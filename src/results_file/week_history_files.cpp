// The files a change of a pool's week history writes.
#include "results_file/week_history_files.h"

#include <optional>

#include "platform/failure.h"
#include "results_file/week_history.h"

namespace talvora {
namespace {

// The history's bytes, nothing when there is none; a failure that is not a missing file is
// passed on.
std::optional<std::string> CurrentHistory(FileSystem& files, const std::string& path) {
  try {
    return files.ReadFile(path);
  } catch (const Failure& failure) {
    if (failure.code() == FailureCode::FILE_NOT_FOUND) return std::nullopt;
    throw;
  }
}

WeekHistoryFiles FilesOf(const HistoryRewrite& rewrite, int poolNumber) {
  WeekHistoryFiles written;
  const std::string name = WeekHistoryFileName(poolNumber);
  if (rewrite.damagedCopy) {
    const std::string copyName = DamagedWeekHistoryFileName(poolNumber);
    written.files.push_back({copyName, *rewrite.damagedCopy});
    written.notice = " " + name + " IS DAMAGED: KEPT AS " + copyName + " - PRESS ANY KEY ";
  }
  written.files.push_back({name, rewrite.history});
  return written;
}

// A history that cannot be read is left for the operator to look after; the week goes on.
WeekHistoryFiles UnreadableHistory(int poolNumber, int week) {
  return {{}, " " + WeekHistoryFileName(poolNumber) + " CANNOT BE READ: WEEK " + std::to_string(week) +
                  " NOT KEPT - PRESS ANY KEY "};
}

}  // namespace

WeekHistoryFiles HistoryFilesAfterProcessing(FileSystem& files, const std::string& dataPath, int poolNumber,
                                             int week, std::string resultsFile) {
  std::optional<std::string> current;
  try {
    current = CurrentHistory(files, dataPath + WeekHistoryFileName(poolNumber));
  } catch (const Failure&) {
    return UnreadableHistory(poolNumber, week);
  }
  return FilesOf(HistoryAfterProcessing(current, week, std::move(resultsFile)), poolNumber);
}

WeekHistoryFiles HistoryFilesAfterRestore(FileSystem& files, const std::string& dataPath, int poolNumber,
                                          int week) {
  std::optional<std::string> current;
  try {
    current = CurrentHistory(files, dataPath + WeekHistoryFileName(poolNumber));
  } catch (const Failure&) {
    return {{}, " " + WeekHistoryFileName(poolNumber) + " CANNOT BE READ - PRESS ANY KEY "};
  }
  if (!current) return {};
  return FilesOf(HistoryAfterRestore(current, week), poolNumber);
}

}  // namespace talvora

// The files a change of a pool's week history writes, read from the pool's data directory and
// made ready to write with the other files of the same step.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace talvora {

// A whole file to put in place: its name in the data directory and its bytes.
struct HistoryFile {
  std::string name;
  std::string bytes;
};

struct WeekHistoryFiles {
  // In the order to write them: the damaged history's copy first, so that nothing of it is lost
  // once the history is replaced. Empty when the history cannot be read at all (then it is left
  // as it is).
  std::vector<HistoryFile> files;
  // Set when the history as it stood was damaged or could not be read: the line row 25 shows.
  std::string notice;
};

// The history of pool `poolNumber` in `dataPath` after week `week` was processed with the
// results file's bytes `resultsFile`.
WeekHistoryFiles HistoryFilesAfterProcessing(FileSystem& files, const std::string& dataPath, int poolNumber,
                                             int week, std::string resultsFile);

// The history after the pool went back to week `week`: that week and the later ones removed.
// Nothing to write when there is no history.
WeekHistoryFiles HistoryFilesAfterRestore(FileSystem& files, const std::string& dataPath, int poolNumber,
                                          int week);

}  // namespace talvora

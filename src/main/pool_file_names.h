// The names of each pool's files, and the file steps that expect a file to be missing at times.
#pragma once

#include <string>

#include "main/tvr_context.h"

namespace talvora {

// The three files of pool n (1 to 9), all in dataPath: "WKCU0n.DAT", "WKPR0n.DAT", "WKRS0n.DAT".
struct PoolFileNames {
  std::string dataBase;
  std::string priorWeek;
  std::string results;
};
PoolFileNames FileNamesOfPool(int poolNumber);

// Makes pool n the selected pool: its three names go into the hand-off state.
void NameSelectedPoolFiles(TvrContext& context, int poolNumber);

// Whether the file is there. A drive that is not ready goes to the error handler, which asks for
// the disk and tests again, or goes back to the menu.
bool FileIsPresent(TvrContext& context, const std::string& path);

// Deletes the file when it is there; a missing file is passed over without a message.
void DeleteFileIfPresent(TvrContext& context, const std::string& path);

}  // namespace talvora

// The names of each pool's files, and the file steps that expect a file to be missing at times.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Where a file the suite reads is, and what the notice calls it should it be damaged.
struct FileToRead {
  std::string path;
  std::string name;
  // The heading of the damaged-file notice, and where it says the file is.
  std::string_view noticeHeading;
  std::string location;
};

// The whole file, or nothing when it is larger than any file of the suite can be: the damaged-file
// notice then names it ("FILE SCHLIST.SCH IS TO LONG"), and the step that wanted it goes back
// while the session goes on. Every other failure goes to the error handler, as for any read.
std::optional<std::string> ReadFileUnlessTooLong(TvrContext& context, const FileToRead& file);

// Deletes the file when it is there; a missing file is passed over without a message.
void DeleteFileIfPresent(TvrContext& context, const std::string& path);

}  // namespace talvora

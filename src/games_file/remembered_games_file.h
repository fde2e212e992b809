// The games file a pool's season was loaded from, which the week's results are filled from later.
//
// It is kept beside the pool in a small file of its own, "WKGM" + "0" + pool digit + ".DAT",
// because the pool file's layout is fixed: other programs and earlier copies of the suite read it
// line by line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shared/value_or_refusal.h"

namespace talvora {

struct RememberedGamesFile {
  // The file's name when it lies in the data directory (so that the directory can move), else its
  // whole path.
  std::string path;
  int season = 0;
};

// "WKGM01.DAT" for pool 1.
std::string RememberedGamesFileName(int poolNumber);

// Two lines, each ended by carriage return and line feed: the path, then the season.
std::string RememberedGamesFileText(const RememberedGamesFile& remembered);
std::optional<RememberedGamesFile> RememberedGamesFileOfText(std::string_view text);

// The path to remember for a games file read at `path` by a program working in `dataPath` (with its
// trailing "/"): the bare name of a file of the data directory, the whole path of any other.
std::string PathToRemember(const std::string& dataPath, const std::string& path);

// Where the remembered path is to be read from: in the data directory unless it is a whole path.
std::string PathOfRemembered(const std::string& dataPath, const std::string& remembered);

// Writes the file through the platform's save, which replaces it whole or not at all. Failures are
// raised as the file system raises them.
void RememberGamesFile(FileSystem& files, const std::string& dataPath, int poolNumber,
                       const RememberedGamesFile& remembered);

// What the pool remembers, or nothing: no file, or one that is not of this kind. Other failures
// (a damaged disk) are raised.
std::optional<RememberedGamesFile> GamesFileRememberedBy(FileSystem& files,
                                                         const std::string& dataPath,
                                                         int poolNumber);

// The bytes of a games file, or why it cannot be read: "the file is not there", or the failure.
ValueOrRefusal<std::string> ReadGamesFileBytes(FileSystem& files, const std::string& path);

// The games file the week's results come from: the one remembered while it is there, else
// "games.csv" of the data directory. The season is the remembered one, or nothing when the pool
// remembers no file.
struct GamesFileChoice {
  std::string path;
  std::optional<int> season;
};
GamesFileChoice GamesFileForResults(FileSystem& files, const std::string& dataPath, int poolNumber);

}  // namespace talvora

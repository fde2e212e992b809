// The small file beside a pool that names the games file its season came from.
#include "games_file/remembered_games_file.h"

#include "games_file/games_file.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Keeps a games file's path and season in a two-line text file beside the pool and later works out
// from it which games file to read. PathToRemember shortens a path before it is stored, and
// PathOfRemembered puts the data directory back in front when it is read. The writer and the
// parser must agree on the order of the lines. Most functions join dataPath and a file name
// directly, so dataPath must end with "/".
constexpr char LINE_END[] = "\r\n";

}  // namespace

std::string RememberedGamesFileName(int poolNumber) {
  return "WKGM0" + std::to_string(poolNumber) + ".DAT";
}

std::string RememberedGamesFileText(const RememberedGamesFile& remembered) {
  return remembered.path + LINE_END + std::to_string(remembered.season) + LINE_END;
}

std::optional<RememberedGamesFile> RememberedGamesFileOfText(std::string_view text) {
  TextLineReader lines(text);
  const std::optional<std::string_view> path = lines.NextLine();
  const std::optional<std::string_view> season = lines.NextLine();
  // Both lines must be there, the path must not be empty and the season must be digits only, or
  // the file counts as remembering nothing. Lines after the second are not looked at.
  if (!path || path->empty() || !season) return std::nullopt;
  const std::optional<int> year = WholeNumberField(*season);
  if (!year) return std::nullopt;
  return RememberedGamesFile{std::string(*path), *year};
}

// Compares resolved paths, so that different spellings of one directory can match. With the data
// directory "/data/", both "games.csv" and "/data/games.csv" are remembered as "games.csv".
std::string PathToRemember(const std::string& dataPath, const std::string& path) {
  const std::string given =
      !path.empty() && path.front() == '/' ? path : WithTrailingSlash(dataPath) + path;
  const std::optional<std::string> whole = ResolvedPath(given);
  // A path that cannot be resolved is remembered just as it was given.
  if (!whole) return path;
  std::optional<std::string> directory = ResolvedPath(dataPath);
  // A directory that is not there keeps the "/" it was given with.
  if (directory && directory->size() > 1 && directory->back() == '/') directory->pop_back();
  if (directory && DirectoryOf(*whole) == *directory) return FileNameOf(*whole);
  return *whole;
}

std::string PathOfRemembered(const std::string& dataPath, const std::string& remembered) {
  // A leading "/" is the only sign of a whole path; anything else is taken as relative to the data
  // directory.
  if (!remembered.empty() && remembered.front() == '/') return remembered;
  return dataPath + remembered;
}

void RememberGamesFile(FileSystem& files, const std::string& dataPath, int poolNumber,
                       const RememberedGamesFile& remembered) {
  files.SaveFile(dataPath + RememberedGamesFileName(poolNumber),
                 RememberedGamesFileText(remembered), LinkAtPath::REPLACE_THE_LINK);
}

std::optional<RememberedGamesFile> GamesFileRememberedBy(FileSystem& files,
                                                         const std::string& dataPath,
                                                         int poolNumber) {
  try {
    return RememberedGamesFileOfText(
        files.ReadFile(dataPath + RememberedGamesFileName(poolNumber)));
  } catch (const Failure& failure) {
    // Only a missing file means that nothing is remembered. Even a missing directory is raised
    // again here, whereas ReadGamesFileBytes reports both as a file that is not there.
    if (failure.code() == FailureCode::FILE_NOT_FOUND) return std::nullopt;
    throw;
  }
}

ValueOrRefusal<std::string> ReadGamesFileBytes(FileSystem& files, const std::string& path) {
  try {
    return files.ReadFile(path);
  } catch (const Failure& failure) {
    if (failure.code() == FailureCode::FILE_NOT_FOUND ||
        failure.code() == FailureCode::PATH_NOT_FOUND) {
      return Refused{"the file is not there"};
    }
    // Other failures also become a refusal, carrying the failure's own text, so the caller gets a
    // reason to show instead of an exception.
    return Refused{std::string("the file cannot be read: ") + failure.what()};
  }
}

GamesFileChoice GamesFileForResults(FileSystem& files, const std::string& dataPath,
                                    int poolNumber) {
  const std::optional<RememberedGamesFile> remembered =
      GamesFileRememberedBy(files, dataPath, poolNumber);
  if (!remembered) return {dataPath + GAMES_FILE_NAME, std::nullopt};
  // A later copy of the file also holds the schedules of the seasons to come: the season stays.
  const std::string path = PathOfRemembered(dataPath, remembered->path);
  if (files.FileExists(path)) return {path, remembered->season};
  // The fallback changes the path but keeps the season: if 2023 was loaded from a file that has
  // since gone, 2023 is still looked up in "games.csv". Whether that file exists is not checked
  // here.
  return {dataPath + GAMES_FILE_NAME, remembered->season};
}

}  // namespace talvora

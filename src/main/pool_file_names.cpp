// The names of each pool's files, and the file steps that expect a file to be missing at times.
#include "main/pool_file_names.h"

#include "main/pool_screens.h"
#include "platform/failure.h"

namespace talvora {
namespace {

std::string PoolFileName(const char* prefix, int poolNumber) {
  return std::string(prefix) + "0" + std::to_string(poolNumber) + ".DAT";
}

}  // namespace

PoolFileNames FileNamesOfPool(int poolNumber) {
  return PoolFileNames{PoolFileName("WKCU", poolNumber), PoolFileName("WKPR", poolNumber),
                       PoolFileName("WKRS", poolNumber)};
}

void NameSelectedPoolFiles(TvrContext& context, int poolNumber) {
  const PoolFileNames names = FileNamesOfPool(poolNumber);
  HandOffState& handOff = context.handOff();
  handOff.currentPoolFile = names.dataBase;
  handOff.priorWeekFile = names.priorWeek;
  handOff.resultsFile = names.results;
}

bool FileIsPresent(TvrContext& context, const std::string& path) {
  bool present = false;
  context.errors.Run([&] { present = context.files.FileExists(path); });
  return present;
}

std::optional<std::string> ReadFileUnlessTooLong(TvrContext& context, const FileToRead& file) {
  std::optional<std::string> bytes;
  bool tooLong = false;
  context.errors.Run([&] {
    try {
      bytes = context.files.ReadFile(file.path);
    } catch (const Failure& failure) {
      // The handler's own screen for this failure names the pool's data base and ends the
      // program; a file of any other step is refused by its own name instead.
      if (failure.code() != FailureCode::FILE_TOO_LONG) throw;
      tooLong = true;
    }
  });
  if (tooLong)
    ShowDamagedFileNotice(context.console, file.noticeHeading, file.name, FileDamage::TOO_LONG,
                          file.location);
  return bytes;
}

void DeleteFileIfPresent(TvrContext& context, const std::string& path) {
  // A path that ends in its directory names no file: the demonstration pool has no prior-week or
  // results file of its own, and the data directory itself must never be the one deleted.
  if (path.empty() || path.back() == '/') return;
  // The handler passes over a missing file while the flag is set, and clears the flag when it
  // does; a file that was there, or a failure that leaves the step, leaves it for us to clear.
  struct MissingFileExpected {
    bool& flag;
    explicit MissingFileExpected(bool& expected) : flag(expected) { flag = true; }
    ~MissingFileExpected() { flag = false; }
  } expected(context.handOff().missingFileExpected);
  context.errors.Run([&] { context.files.DeleteFile(path); });
}

}  // namespace talvora

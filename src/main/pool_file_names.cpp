// The names of each pool's files, and the file steps that expect a file to be missing at times.
#include "main/pool_file_names.h"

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

void DeleteFileIfPresent(TvrContext& context, const std::string& path) {
  // The handler passes over a missing file while the flag is set, and clears the flag when it
  // does; a file that was there leaves the flag for us to clear.
  context.handOff().missingFileExpected = true;
  context.errors.Run([&] { context.files.DeleteFile(path); });
  context.handOff().missingFileExpected = false;
}

}  // namespace talvora

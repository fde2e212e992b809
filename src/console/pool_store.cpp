// Saving and storing the pool data base file, under the program's error handler.
#include "console/pool_store.h"

#include <functional>
#include <utility>

#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

constexpr char SAVING_MESSAGE[] = " SAVING........         ";

void WritePoolDataBaseFile(ProgramContext& context, const std::string& fileName) {
  ReplacePoolFile(context.files, context.handOff().dataPath, fileName, context.pool());
}

// Clears the handler's second save once this save is over, so that a full disk met later by
// something else (a report file) never writes the pool under that file's name.
class SaveAgainWhileSaving {
 public:
  SaveAgainWhileSaving(ProgramContext& context, std::function<void()> saveAgain)
      : context_(context) {
    context_.errors.saveAgain = std::move(saveAgain);
  }
  ~SaveAgainWhileSaving() { context_.errors.saveAgain = nullptr; }
  SaveAgainWhileSaving(const SaveAgainWhileSaving&) = delete;
  SaveAgainWhileSaving& operator=(const SaveAgainWhileSaving&) = delete;

 private:
  ProgramContext& context_;
};

// While a store runs, the handler asks about the disk and then goes back to the menu, in every
// program: a store is not the end of the session, as the save of "X" is.
class HandlerWhileStoring {
 public:
  explicit HandlerWhileStoring(ProgramContext& context)
      : context_(context), previous_(context.errors.variant()) {
    context_.errors.SetVariant(ErrorHandlerVariant::SIBLING_SAVING);
  }
  ~HandlerWhileStoring() { context_.errors.SetVariant(previous_); }
  HandlerWhileStoring(const HandlerWhileStoring&) = delete;
  HandlerWhileStoring& operator=(const HandlerWhileStoring&) = delete;

 private:
  ProgramContext& context_;
  ErrorHandlerVariant previous_;
};

bool HasPoolToStore(const HandOffState& handOff) {
  return handOff.initialised && !handOff.demoMode && !handOff.currentPoolFile.empty();
}

}  // namespace

void ReplacePoolFile(FileSystem& files, const std::string& dataPath, const std::string& fileName,
                     const PoolDataBase& pool) {
  // The pool's data base may be a link its owner made: the file it names is replaced.
  files.SaveFile(dataPath + fileName, WritePoolFile(pool), LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
}

void SavePoolDataBase(ProgramContext& context, const std::string& fileName) {
  context.errors.workFileName = fileName;
  // After a full disk answered "Y" the handler writes the file once more itself and decides
  // about any failure of that second save.
  SaveAgainWhileSaving saveAgain(
      context, [&context, fileName] { WritePoolDataBaseFile(context, fileName); });
  context.console.UseNormalColours();
  context.console.Print(BOTTOM_LINE_ROW, 1, SAVING_MESSAGE);
  context.console.Refresh();
  context.errors.Run([&] { WritePoolDataBaseFile(context, fileName); });
}

void StorePool(ProgramContext& context) {
  const HandOffState& handOff = context.handOff();
  if (!HasPoolToStore(handOff)) return;
  const std::string fileName = handOff.currentPoolFile;
  context.errors.workFileName = fileName;
  HandlerWhileStoring storing(context);
  context.errors.Run([&] { WritePoolDataBaseFile(context, fileName); });
}

}  // namespace talvora

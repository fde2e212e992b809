// The one writer of a pool's data file: every program of the suite saves and stores through it.
#pragma once

#include <string>

#include "console/program_context.h"

namespace talvora {

// The bytes of the pool put in place of dataPath + fileName, whole: what every save and store of
// the suite comes down to, also the save on the way out after a signal, which has no screen.
void ReplacePoolFile(FileSystem& files, const std::string& dataPath, const std::string& fileName,
                     const PoolDataBase& pool);

// Writes the pool in memory to dataPath + fileName, replacing the file as a whole: a save that
// fails or is killed leaves the previous file as it was. " SAVING........         " stays on
// row 25; the caller redraws. Failures go to the program's error handler, whose "Y" after a full
// disk saves the same file again. This is the save of "X", of a pool selected and of a pool added.
void SavePoolDataBase(ProgramContext& context, const std::string& fileName);

// Stores the pool: what the operator has just stored on a screen (a player, a sheet of picks, a
// setup screen, the printer setup, a loaded or imported schedule, a restore, a reset) is in
// dataPath + currentPoolFile, whole, before the program shows its next screen, so that it outlives
// a crash or a power cut. A demonstration pool, and a session that has no pool yet, write nothing.
//
// A store is quiet (no message on row 25) and keeps the session going when it fails: the handler
// asks about a full or protected disk ("Y" stores again) and otherwise goes back to the menu, with
// the file as it was last stored and the change still in memory, where "X" saves it.
void StorePool(ProgramContext& context);

}  // namespace talvora

// TVR's load of a pool data base file: the messages, the printer setup and the failures that go
// with reading the bytes. Saving is the suite's one writer of the file (console/pool_store.h).
#pragma once

#include <string>

#include "console/pool_store.h"
#include "main/tvr_context.h"
#include "shared/pool_file_format.h"

namespace talvora {

enum class LoadSections { WHOLE_FILE, HEADER_ONLY };
enum class ColourChoice { TAKE_POOL_COLOURS, KEEP_COLOURS };

// Reads dataPath + fileName into the pool. The caller clears the tables it needs empty first: a
// load fills only what the file holds. A whole-file load of "DEFAULT.DAT" takes the remembered
// printer; it runs the printer setup screen when the pool has no printer type yet or in
// demonstration mode, else derives the printer control strings; it shows "LOADING......." while
// it reads the rest of the file, and takes the pool's colours unless told to keep them.
//
// A missing file goes to the error handler as a missing file (which carries on when the caller
// set missingFileExpected: the pool is then untouched). A file that cannot be used ends the
// program through the error handler: the pool is then as the failing step found it, and nothing
// is written.
void LoadPoolDataBase(TvrContext& context, const std::string& fileName, LoadSections sections,
                      ColourChoice colours);

}  // namespace talvora

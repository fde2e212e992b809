// TVR's load and save of a pool data base file: the messages, the printer setup and the failures
// that go with reading and writing the bytes.
#pragma once

#include <string>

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

// Writes the pool to dataPath + fileName, replacing the file as a whole: a save that fails leaves
// the previous file as it was. " SAVING........         " stays on row 25; the caller redraws.
// Failures go to the error handler, whose "Y" after a full disk saves the same file again.
void SavePoolDataBase(TvrContext& context, const std::string& fileName);

}  // namespace talvora

// The command line that every import of the talvora command takes: the file, the pool (--pool N)
// and --help, with the options of its own that a command adds (--season YEAR).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/value_or_refusal.h"

namespace talvora {

// An option of a command's own that takes a value.
struct ImportValueOption {
  std::string_view name;
  // The refusal of a value that will not do ("--season takes a year, not last"), or nothing.
  std::optional<std::string> (*refusalOf)(const std::string& value);
};

struct ImportCommandLine {
  // As typed, for the messages; `path` is where it is read from.
  std::string file;
  std::string path;
  // The data directory with its trailing "/".
  std::string dataPath;
  int pool = 1;
  bool help = false;
  // The values of the command's own options that were given, by name.
  std::map<std::string, std::string, std::less<>> values;
};

// The arguments after the import's name: FILE, --pool N (1 to 9), --help or -h, and `ownOptions`
// each followed by its value; a relative FILE is taken inside `dataDirectory`. Refused, with the
// words of the refusal: an option without its value, a pool or own value that will not do, an
// argument that is none of these, and a missing file (`missingFile`) unless help is asked for.
ValueOrRefusal<ImportCommandLine> ParseImportCommandLine(
    const std::vector<std::string>& arguments, const std::string& dataDirectory,
    std::string_view missingFile, std::span<const ImportValueOption> ownOptions = {});

}  // namespace talvora

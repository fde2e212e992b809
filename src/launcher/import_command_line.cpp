// The command line of talvora import schedule and talvora import picks.
#include "launcher/import_command_line.h"

#include "games_file/games_file.h"
#include "launcher/held_pool.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// Reads an import's arguments once from left to right. ParseImportCommandLine asks OptionNamed
// whether a word is one of the command's own options, whose refusalOf then judges the value. The
// first thing that will not do ends the parse with its refusal.
constexpr int LAST_POOL = 9;

// The pointer leads into the caller's options; null means the name is none of them.
const ImportValueOption* OptionNamed(std::span<const ImportValueOption> options,
                                     std::string_view name) {
  for (const ImportValueOption& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ValueOrRefusal<ImportCommandLine> ParseImportCommandLine(
    const std::vector<std::string>& arguments, const std::string& dataDirectory,
    std::string_view missingFile, std::span<const ImportValueOption> ownOptions) {
  ImportCommandLine line;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    const ImportValueOption* own = OptionNamed(ownOptions, argument);
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--pool" || own != nullptr) {
      if (index + 1 >= arguments.size()) return Refused{argument + " needs a value"};
      // Steps past the value, so the next turn does not take it for the file.
      const std::string& value = arguments[++index];
      if (own != nullptr) {
        if (const std::optional<std::string> refusal = own->refusalOf(value))
          return Refused{*refusal};
        // An option given twice keeps its last value.
        line.values[argument] = value;
        continue;
      }
      const std::optional<int> pool = WholeNumberField(value);
      if (!pool || *pool < 1 || *pool > LAST_POOL)
        return Refused{"--pool takes a pool number 1 to 9, not " + value};
      line.pool = *pool;
    } else if (line.file.empty() && !argument.empty() && argument.front() != '-') {
      line.file = argument;
    } else {
      // A second file name and an empty argument end here too.
      return Refused{"unknown argument " + argument};
    }
  }
  if (line.file.empty() && !line.help) return Refused{std::string(missingFile)};
  line.dataPath = WithTrailingSlash(dataDirectory);
  // With help and no file, this is just the data directory.
  line.path = PathInDataDirectory(line.dataPath, line.file);
  return line;
}

}  // namespace talvora

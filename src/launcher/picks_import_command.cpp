// talvora import picks: a week's picks from a CSV file, all rows or none.
#include "launcher/picks_import_command.h"

#include <optional>
#include <string_view>

#include "launcher/held_pool.h"
#include "picks/picks_file.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "shared/value_or_refusal.h"

namespace talvora {
namespace {

constexpr std::string_view COMMAND = "talvora import picks: ";
constexpr int REFUSED = 1;
constexpr int USAGE_STATUS = 2;

struct PicksImportOptions {
  std::string file;
  int pool = 1;
  bool help = false;
};

ValueOrRefusal<PicksImportOptions> ParsePicksImport(const std::vector<std::string>& arguments) {
  PicksImportOptions options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--pool") {
      if (index + 1 >= arguments.size()) return Refused{"--pool needs a value"};
      const std::string& value = arguments[++index];
      if (value.size() != 1 || value[0] < '1' || value[0] > '9') {
        return Refused{"--pool takes a pool number 1 to 9, not " + value};
      }
      options.pool = value[0] - '0';
    } else if (options.file.empty() && !argument.empty() && argument.front() != '-') {
      options.file = argument;
    } else {
      return Refused{"unknown argument " + argument};
    }
  }
  if (options.file.empty() && !options.help)
    return Refused{"the file of picks to import is missing"};
  return options;
}

}  // namespace

std::string PicksImportUsage() {
  return "usage: talvora import picks FILE [--pool N]\n"
         "Reads the players' picks for the current week of pool N (1 to 9; default 1) of the\n"
         "current directory from FILE: the week-W-picks.csv that talvora export --format picks\n"
         "writes, filled in, or any CSV file with columns named so (a web form's export).\n"
         "Every row is checked as TVA checks a typed sheet; all are stored, or none.\n";
}

int RunPicksImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                          std::ostream& errors, const std::string& dataDirectory) {
  const ValueOrRefusal<PicksImportOptions> parsed = ParsePicksImport(arguments);
  if (!parsed) {
    errors << COMMAND << parsed.Refusal() << "\n" << PicksImportUsage();
    return USAGE_STATUS;
  }
  const PicksImportOptions& options = *parsed;
  if (options.help) {
    output << PicksImportUsage();
    return 0;
  }
  const std::string dataPath = WithTrailingSlash(dataDirectory);
  HeldPool held(dataPath, options.pool);
  if (held.Refusal()) {
    errors << COMMAND << *held.Refusal() << "\n";
    return REFUSED;
  }
  std::string bytes;
  try {
    bytes = held.Files().ReadFile(PathInDataDirectory(dataPath, options.file));
  } catch (const Failure& failure) {
    errors << COMMAND << options.file << " cannot be read: " << failure.what() << "\n";
    return REFUSED;
  }
  const PicksRead read = ReadPicksFile(held.Pool(), bytes);
  if (read.refusal) {
    errors << COMMAND << options.file << " was not imported: " << *read.refusal << "\n";
    return REFUSED;
  }
  if (!read.CanBeStored()) {
    for (const PicksProblem& problem : read.problems)
      errors << PicksProblemLine(options.file, problem) << "\n";
    errors << COMMAND << read.problems.size()
           << (read.problems.size() == 1 ? " problem" : " problems") << ": nothing was stored\n";
    return REFUSED;
  }
  const PicksStored stored = StoreImportedPicks(held.Pool(), read);
  if (const std::optional<std::string> failure = held.Store()) {
    errors << COMMAND << *failure << "\n";
    return REFUSED;
  }
  output << "Pool " << options.pool << ", week "
         << held.Pool().PoolParameters[parameter::currentWeek] << ": "
         << PicksStoredSummary(held.Pool(), stored) << "\n";
  return 0;
}

}  // namespace talvora

// talvora import picks: a week's picks from a CSV file, all rows or none.
#include "launcher/picks_import_command.h"

#include <optional>
#include <string_view>

#include "launcher/held_pool.h"
#include "launcher/import_command_line.h"
#include "picks/picks_file.h"
#include "platform/failure.h"

namespace talvora {
namespace {

// Carries one import through a chain of gates: the command line is parsed, the pool is opened
// through HeldPool, the file is read and checked against that pool, and only then are the picks
// put into the pool and the pool stored. A gate that fails writes its reason to `errors` and
// returns, so StoreImportedPicks is reached only by a file without problems. A command line fault
// gives 2, a later refusal 1.
constexpr std::string_view COMMAND = "talvora import picks: ";
constexpr int REFUSED = 1;
constexpr int USAGE_STATUS = 2;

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
  const ValueOrRefusal<ImportCommandLine> parsed =
      ParseImportCommandLine(arguments, dataDirectory, "the file of picks to import is missing");
  if (!parsed) {
    errors << COMMAND << parsed.Refusal() << "\n" << PicksImportUsage();
    return USAGE_STATUS;
  }
  const ImportCommandLine& options = *parsed;
  if (options.help) {
    output << PicksImportUsage();
    return 0;
  }
  // Lives until the function returns, so the file is checked against the same pool that is stored
  // afterwards.
  HeldPool held(options.dataPath, options.pool);
  if (held.Refusal()) {
    errors << COMMAND << *held.Refusal() << "\n";
    return REFUSED;
  }
  std::string bytes;
  try {
    bytes = held.Files().ReadFile(options.path);
  } catch (const Failure& failure) {
    errors << COMMAND << options.file << " cannot be read: " << failure.what() << "\n";
    return REFUSED;
  }
  const PicksRead read = ReadPicksFile(held.Pool(), bytes);
  if (read.refusal) {
    errors << COMMAND << options.file << " was not imported: " << *read.refusal << "\n";
    return REFUSED;
  }
  // Has to be asked before StoreImportedPicks, which works on the pool itself. The problems are
  // listed one to a line, then their number.
  if (!read.CanBeStored()) {
    for (const PicksProblem& problem : read.problems)
      errors << PicksProblemLine(options.file, problem) << "\n";
    errors << COMMAND << read.problems.size()
           << (read.problems.size() == 1 ? " problem" : " problems") << ": nothing was stored\n";
    return REFUSED;
  }
  // Success is not reported yet: the summary waits until held.Store() has come back without a
  // failure.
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

// talvora import schedule: a season of the games file into a pool, refused while a session holds
// the data directory.
#include "launcher/schedule_import_command.h"

#include <optional>
#include <string_view>

#include "games_file/games_file.h"
#include "games_file/remembered_games_file.h"
#include "games_file/season_import.h"
#include "launcher/held_pool.h"
#include "launcher/picks_import_command.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "shared/value_or_refusal.h"

namespace talvora {
namespace {

constexpr std::string_view COMMAND = "talvora import schedule: ";
constexpr int REFUSED = 1;
constexpr int USAGE_STATUS = 2;

struct ImportOptions {
  std::string gamesFile;
  std::optional<int> season;
  int pool = 1;
  bool help = false;
};

ValueOrRefusal<ImportOptions> ParseImport(const std::vector<std::string>& arguments) {
  ImportOptions options;
  if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
    options.help = true;
    return options;
  }
  if (arguments.empty() || arguments.front() != "schedule")
    return Refused{"what to import: schedule or picks"};
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--season" || argument == "--pool") {
      if (index + 1 >= arguments.size()) return Refused{argument + " needs a value"};
      const std::string& value = arguments[++index];
      const std::optional<int> number = WholeNumberField(value);
      if (argument == "--season") {
        if (!number) return Refused{"--season takes a year, not " + value};
        options.season = number;
      } else {
        if (!number || *number < 1 || *number > 9)
          return Refused{"--pool takes a pool number 1 to 9, not " + value};
        options.pool = *number;
      }
    } else if (options.gamesFile.empty() && !argument.empty() && argument.front() != '-') {
      options.gamesFile = argument;
    } else {
      return Refused{"unknown argument " + argument};
    }
  }
  if (options.gamesFile.empty() && !options.help)
    return Refused{"the games file to import is missing"};
  return options;
}

// The message of a refusal, the file and its line first, as a compiler names the place of a fault.
std::string RefusalLine(const std::string& file, const GamesFileRefusal& refusal) {
  if (refusal.line == 0) return file + ": " + refusal.reason;
  return file + " line " + std::to_string(refusal.line) + ": " + refusal.reason;
}

}  // namespace

std::string ScheduleImportUsage() {
  return "usage: talvora import schedule FILE [--season YEAR] [--pool N]\n"
         "Puts the regular season YEAR (default: the latest in FILE) of a games file into the\n"
         "schedule and team names of pool N (1 to 9; default 1) of the current directory, and\n"
         "remembers FILE, from which TVB fills the week's results.\n";
}

int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors) {
  std::string dataPath;
  try {
    dataPath = DataPath();
  } catch (const Failure& failure) {
    errors << COMMAND << "the current directory cannot be read: " << failure.what() << "\n";
    return REFUSED;
  }
  return RunImportCommand(arguments, output, errors, dataPath);
}

int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors, const std::string& dataDirectory) {
  if (!arguments.empty() && arguments.front() == "picks") {
    return RunPicksImportCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()),
                                 output, errors, dataDirectory);
  }
  const ValueOrRefusal<ImportOptions> parsed = ParseImport(arguments);
  if (!parsed) {
    errors << COMMAND << parsed.Refusal() << "\n" << ScheduleImportUsage();
    return USAGE_STATUS;
  }
  const ImportOptions& options = *parsed;
  if (options.help) {
    output << ScheduleImportUsage() << PicksImportUsage();
    return 0;
  }
  const std::string dataPath = WithTrailingSlash(dataDirectory);

  HeldPool held(dataPath, options.pool);
  if (held.Refusal()) {
    errors << COMMAND << *held.Refusal() << "\n";
    return REFUSED;
  }
  const std::string gamesPath = PathInDataDirectory(dataPath, options.gamesFile);
  const std::string& poolName = held.FileName();
  std::string gamesBytes;
  try {
    gamesBytes = held.Files().ReadFile(gamesPath);
  } catch (const Failure& failure) {
    errors << COMMAND << options.gamesFile << " cannot be read: " << failure.what() << "\n";
    return REFUSED;
  }
  const SeasonImport import = ImportSeason(held.Pool(), gamesBytes, options.season);
  if (import.refusal) {
    errors << COMMAND << RefusalLine(options.gamesFile, *import.refusal)
           << "; nothing was written\n";
    return REFUSED;
  }
  if (const std::optional<std::string> failure = held.Store()) {
    errors << COMMAND << *failure << "\n";
    return REFUSED;
  }
  try {
    RememberGamesFile(held.Files(), dataPath, options.pool,
                      {PathToRemember(dataPath, gamesPath), import.season});
  } catch (const Failure& failure) {
    errors << COMMAND
           << "the games file to fill results from was not remembered: " << failure.what() << "\n";
    return REFUSED;
  }
  output << "Pool " << options.pool << " (" << poolName << ") holds the " << import.summary
         << " from " << options.gamesFile << ".\n";
  return 0;
}

}  // namespace talvora

// talvora import schedule: a season of the games file into a pool, refused while a session holds
// the data directory.
#include "launcher/schedule_import_command.h"

#include <optional>
#include <string_view>

#include "games_file/games_file.h"
#include "games_file/remembered_games_file.h"
#include "games_file/season_import.h"
#include "launcher/held_pool.h"
#include "launcher/import_command_line.h"
#include "launcher/picks_import_command.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// Dispatches the import subcommands and carries out the schedule one itself. The short overload
// finds the current directory and hands over to the one that takes `dataDirectory`; that one
// passes "picks" on to RunPicksImportCommand, answers help, and otherwise parses, holds the pool,
// reads the games file, puts the season into the pool, stores it and remembers the file. The last
// two steps depend on their order: the file is remembered only once the pool is stored, so a
// refused season does not become the source of results.
constexpr std::string_view COMMAND = "talvora import schedule: ";
constexpr int REFUSED = 1;
constexpr int USAGE_STATUS = 2;

// Runs as the check of an option's value: no text accepts it, a text refuses it and ends as a
// usage error with status 2. Only the form is judged, not whether the games file holds that year.
std::optional<std::string> SeasonRefusal(const std::string& value) {
  if (WholeNumberField(value)) return std::nullopt;
  return "--season takes a year, not " + value;
}

constexpr ImportValueOption SCHEDULE_OPTIONS[] = {{"--season", SeasonRefusal}};

// The message of a refusal, the file and its line first, as a compiler names the place of a fault.
std::string RefusalLine(const std::string& file, const GamesFileRefusal& refusal) {
  if (refusal.line == 0) return file + ": " + refusal.reason;
  return file + " line " + std::to_string(refusal.line) + ": " + refusal.reason;
}

int ShowImportHelp(std::ostream& output) {
  output << ScheduleImportUsage() << PicksImportUsage();
  return 0;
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
  // Comes before the help test and takes its own --help, so "import picks --help" shows the usage
  // for picks alone, while "import --help" shows both.
  if (!arguments.empty() && arguments.front() == "picks") {
    return RunPicksImportCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()),
                                 output, errors, dataDirectory);
  }
  const bool helpFirst =
      !arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h");
  if (helpFirst) return ShowImportHelp(output);
  if (arguments.empty() || arguments.front() != "schedule") {
    errors << COMMAND << "what to import: schedule or picks\n" << ScheduleImportUsage();
    return USAGE_STATUS;
  }
  // Skipping the first argument is in range because an empty command line was refused just above.
  const ValueOrRefusal<ImportCommandLine> parsed = ParseImportCommandLine(
      std::vector<std::string>(arguments.begin() + 1, arguments.end()), dataDirectory,
      "the games file to import is missing", SCHEDULE_OPTIONS);
  if (!parsed) {
    errors << COMMAND << parsed.Refusal() << "\n" << ScheduleImportUsage();
    return USAGE_STATUS;
  }
  const ImportCommandLine& options = *parsed;
  if (options.help) return ShowImportHelp(output);
  const std::string& dataPath = options.dataPath;
  const std::string& gamesFile = options.file;
  // Stays empty without --season, and ImportSeason then picks the season. A value given has
  // already passed SeasonRefusal.
  std::optional<int> season;
  if (const auto given = options.values.find("--season"); given != options.values.end())
    season = WholeNumberField(given->second);

  HeldPool held(dataPath, options.pool);
  if (held.Refusal()) {
    errors << COMMAND << *held.Refusal() << "\n";
    return REFUSED;
  }
  const std::string& gamesPath = options.path;
  const std::string& poolName = held.FileName();
  std::string gamesBytes;
  try {
    gamesBytes = held.Files().ReadFile(gamesPath);
  } catch (const Failure& failure) {
    errors << COMMAND << gamesFile << " cannot be read: " << failure.what() << "\n";
    return REFUSED;
  }
  const SeasonImport import = ImportSeason(held.Pool(), gamesBytes, season);
  // Returning here skips held.Store(), which is what makes "nothing was written" true.
  if (import.refusal) {
    errors << COMMAND << RefusalLine(gamesFile, *import.refusal) << "; nothing was written\n";
    return REFUSED;
  }
  if (const std::optional<std::string> failure = held.Store()) {
    errors << COMMAND << *failure << "\n";
    return REFUSED;
  }
  // The pool is already stored, so the message speaks only of remembering the file. The season
  // kept is import.season, the one taken, since the option may have been left out.
  try {
    RememberGamesFile(held.Files(), dataPath, options.pool,
                      {PathToRemember(dataPath, gamesPath), import.season});
  } catch (const Failure& failure) {
    errors << COMMAND
           << "the games file to fill results from was not remembered: " << failure.what() << "\n";
    return REFUSED;
  }
  output << "Pool " << options.pool << " (" << poolName << ") holds the " << import.summary
         << " from " << gamesFile << ".\n";
  return 0;
}

}  // namespace talvora

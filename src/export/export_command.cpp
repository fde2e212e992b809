// `talvora export`: the week's results of a pool as a page and spreadsheet files.
#include "export/export_command.h"

#include <optional>
#include <string_view>

#include "export/exported_season.h"
#include "export/exported_week.h"
#include "export/money_csv.h"
#include "export/players_csv.h"
#include "export/ranked_list_csv.h"
#include "export/ranked_list_figures.h"
#include "export/season_csv.h"
#include "export/season_page.h"
#include "export/standings_csv.h"
#include "export/week_page.h"
#include "picks/picks_file.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "shared/failure_wording.h"
#include "shared/value_or_refusal.h"

namespace talvora {
namespace {

// Turns the command's arguments into a set of named byte strings and writes them to one directory.
// RunExportCommand parses the options, loads either the pool alone (picks) or the processed week
// with its season, and gathers every ExportFile in memory before the directory is made. Refused
// arguments and loads come back as values and become one line on the error stream with status 1;
// the disk steps at the end report through Failure exceptions, caught there. The paths of the
// files saved go to the output stream.
constexpr std::string_view COMMAND = "talvora export: ";
constexpr char DEFAULT_OUT_DIRECTORY[] = "export/";

enum class ExportFormat { HTML, CSV, PICKS, ALL };

// An empty outDirectory stands for the default directory; ParseOptions refuses an empty --out, so
// the two cannot be confused.
struct ExportOptions {
  std::string pool = "1";
  std::string outDirectory;
  ExportFormat format = ExportFormat::ALL;
  // An earlier week of the season; none: the week of the results file.
  std::optional<int> week;
  bool help = false;
};

std::optional<ExportFormat> FormatNamed(std::string_view name) {
  if (name == "html") return ExportFormat::HTML;
  if (name == "csv") return ExportFormat::CSV;
  if (name == "picks") return ExportFormat::PICKS;
  if (name == "all") return ExportFormat::ALL;
  return std::nullopt;
}

// Takes one or two digits and nothing else, so the sum cannot overflow: "08" gives 8, while "+8",
// "8 " and "100" give no week, and neither does "0".
std::optional<int> WeekNumberOf(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int week = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    week = week * 10 + (digit - '0');
  }
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return std::nullopt;
  return week;
}

// Stops at the first argument it refuses. --help does not end the parsing, so a bad argument after
// it is still refused instead of the usage being shown. An option given twice keeps its last
// value.
ValueOrRefusal<ExportOptions> ParseOptions(const std::vector<std::string>& arguments) {
  ExportOptions options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument != "--pool" && argument != "--out" && argument != "--format" &&
        argument != "--week") {
      return Refused{"unknown argument " + argument};
    }
    if (index + 1 >= arguments.size()) return Refused{argument + " needs a value"};
    // The next argument is consumed as the value whatever it looks like, so "--out --week" names a
    // directory "--week"; advancing index here keeps the loop from reading it as an option.
    const std::string& value = arguments[++index];
    if (argument == "--pool") {
      if (!ExportedPoolFilesOf(value)) {
        return Refused{"--pool takes a pool number 1 to 9, DEMO1 or DEMO2, not " + value};
      }
      options.pool = value;
    } else if (argument == "--week") {
      const std::optional<int> week = WeekNumberOf(value);
      if (!week)
        return Refused{"--week takes a week number 1 to " + std::to_string(LAST_SCHEDULE_WEEK) +
                       ", not " + value};
      options.week = week;
    } else if (argument == "--out") {
      if (value.empty()) return Refused{"--out needs a directory"};
      options.outDirectory = value;
    } else {
      const std::optional<ExportFormat> format = FormatNamed(value);
      if (!format) return Refused{"--format takes html, csv, picks or all, not " + value};
      options.format = *format;
    }
  }
  return options;
}

struct ExportFile {
  std::string name;
  std::string bytes;
};

// The file the players fill with their picks for the pool's current week.
ExportFile PicksFileOf(const ExportedWeek& week) {
  return {PicksFileName(week.pool.PoolParameters[parameter::currentWeek]),
          WritePicksFile(week.pool)};
}

enum class PoolFigures { WRITTEN, LEFT_OUT };

// HTML gives the page alone, CSV the tables alone and ALL both. PICKS is handled by its own branch
// in RunExportCommand and does not reach this function. The order of the list is the order in
// which the files are later saved and their paths printed.
std::vector<ExportFile> FilesOfWeek(const ExportedWeek& week, ExportFormat format,
                                    PoolFigures players) {
  std::vector<ExportFile> files;
  if (format != ExportFormat::CSV) files.push_back({WeekPageName(week), WeekPage(week)});
  if (format == ExportFormat::HTML) return files;
  // The copy of the parameters kept with the results decides here, not the pool's present
  // PoolParameters, so the choice follows the week being exported.
  if (week.results.parameterCopy[parameter::ytdStandingsInUse] != 0) {
    files.push_back({STANDINGS_CSV_NAME, StandingsCsv(week)});
  }
  for (const WeekList list :
       {WeekList::REGULAR_GAME, WeekList::RIGHT_OPTION, WeekList::MONDAY_TIE_OPTION}) {
    if (WeekListInUse(week.results, list)) {
      files.push_back({RankedListCsvName(week, list), RankedListCsv(week, list)});
    }
  }
  if (players == PoolFigures::WRITTEN) {
    files.push_back({PLAYERS_CSV_NAME, PlayersCsv(week)});
    files.push_back({MONEY_CSV_NAME, MoneyCsv(week)});
  }
  return files;
}

void AddSeasonFiles(const ExportedWeek& latest, const ExportedSeason& season, ExportFormat format,
                    std::vector<ExportFile>& files) {
  // The page and the spreadsheet show the same figures: they are worked out once.
  const SeasonFigures figures = SeasonFiguresOf(season.Weeks());
  if (format != ExportFormat::CSV)
    files.push_back({SEASON_PAGE_NAME, SeasonPage(latest, season, figures)});
  if (format != ExportFormat::HTML)
    files.push_back({SEASON_CSV_NAME, SeasonCsv(latest, season, figures)});
}

// The weeks the season holds, for a refusal: "1 to 8", "1, 2, 4 and 5".
std::string WeeksHeld(const ExportedSeason& season) {
  std::string text;
  const std::vector<const WeekResults*> weeks = season.Weeks();
  for (std::size_t index = 0; index < weeks.size(); ++index) {
    if (index > 0) text += index + 1 == weeks.size() ? " and " : ", ";
    text += std::to_string(weeks[index]->resultsWeek);
  }
  return text;
}

// The parts are simply joined, so dataDirectory must already end in a slash; the caller passes it
// through WithTrailingSlash first. With "/pools/" as data directory, "out" gives "/pools/out/", no
// --out gives "/pools/export/", and "/tmp/x" is taken as it stands.
std::string OutDirectoryOf(const ExportOptions& options, const std::string& dataDirectory) {
  if (options.outDirectory.empty()) return dataDirectory + DEFAULT_OUT_DIRECTORY;
  if (options.outDirectory.front() == '/') return WithTrailingSlash(options.outDirectory);
  return dataDirectory + WithTrailingSlash(options.outDirectory);
}

// The wording of the programs for a file that cannot be written.
std::string WriteRefusal(const Failure& failure, const std::string& path) {
  switch (failure.code()) {
    case FailureCode::DISK_FULL:
      return DiskFullText(failure.device()) + ": " + path + " was not written";
    case FailureCode::WRITE_PROTECTED:
      return WriteProtectedText(failure.device()) + ": " + path + " was not written";
    default:
      return path + " was not written: " + failure.what();
  }
}

}  // namespace

std::string ExportUsage() {
  return "usage: talvora export [--pool N] [--week W] [--out DIR] [--format html|csv|picks|all]\n"
         "Writes the last processed week of pool N (1 to 9, DEMO1 or DEMO2; default 1) of the\n"
         "current directory as week-W.html, standings.csv, week-W-regular.csv, one file for\n"
         "each option in use, players.csv and money.csv, and the season so far as season.html\n"
         "and season.csv, into DIR (default: export/). --week W writes week W of the season, as\n"
         "the pool's week history keeps it, in place of the last week (without players.csv and\n"
         "money.csv).\n"
         "With picks or all, also week-W-picks.csv of the week to come, for the players to fill\n"
         "with their picks; picks alone needs no processed week.\n";
}

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors) {
  return RunExportCommand(arguments, output, errors, DataPath());
}

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors, const std::string& dataDirectory) {
  const ValueOrRefusal<ExportOptions> parsed = ParseOptions(arguments);
  if (!parsed) {
    errors << COMMAND << parsed.Refusal() << " (talvora export --help)\n";
    return 1;
  }
  const ExportOptions& options = *parsed;
  if (options.help) {
    output << ExportUsage();
    return 0;
  }

  DiskFileSystem files;
  const std::string dataPath = WithTrailingSlash(dataDirectory);
  // Dereferenced without a test because a --pool value has already passed this same lookup in
  // ParseOptions, and the default "1" is one of the pool numbers it takes.
  const ExportedPoolFiles names = *ExportedPoolFilesOf(options.pool);
  std::vector<ExportFile> exported;
  if (options.format == ExportFormat::PICKS) {
    // The pick file is of the week to come: it needs no processed week.
    const ExportedWeekLoad load = LoadExportedPool(files, dataPath, names);
    if (!load) {
      errors << COMMAND << load.Refusal() << "\n";
      return 1;
    }
    exported.push_back(PicksFileOf(**load));
  } else {
    const ExportedWeekLoad load = LoadExportedWeek(files, dataPath, names);
    if (!load) {
      errors << COMMAND << load.Refusal() << "\n";
      return 1;
    }
    // A reference into the week that load owns, not a copy: AddGameScores below fills that same
    // object, and load must stay in scope for as long as latest is used.
    ExportedWeek& latest = **load;
    const ExportedSeason season =
        LoadExportedSeason(files, dataPath, names.history, latest.results);
    // A damaged history never stops the export: the season shows what could be read.
    if (season.damage)
      errors << COMMAND << *season.damage << ": the season leaves out what could not be read\n";

    AddGameScores(files, dataPath, names, latest);
    std::unique_ptr<ExportedWeek> earlierWeek;
    // Asking for the week the results file already holds counts as giving no --week: with results
    // of week 8, --week 8 leaves earlierWeek null and players.csv and money.csv are still written,
    // while --week 5 is looked up in the season.
    if (options.week && *options.week != latest.results.resultsWeek) {
      const WeekResults* kept = season.Week(*options.week);
      if (!kept) {
        errors << COMMAND << "week " << *options.week << " is not in the season's history"
               << (names.history.empty() ? std::string() : " " + names.history) << " (weeks "
               << WeeksHeld(season) << ")\n";
        return 1;
      }
      earlierWeek = ExportedWeekOf(latest, *kept);
      AddGameScores(files, dataPath, names, *earlierWeek);
    }
    // Everything is made before the first file is written, so that nothing is written for a week
    // that cannot be exported whole.
    exported = earlierWeek ? FilesOfWeek(*earlierWeek, options.format, PoolFigures::LEFT_OUT)
                           : FilesOfWeek(latest, options.format, PoolFigures::WRITTEN);
    // The season files are made from latest even when --week chose an earlier week; that option
    // changes only the week's own files.
    AddSeasonFiles(latest, season, options.format, exported);
    // An earlier week goes without the files of the pool as it stands, as without players.csv.
    if (options.format == ExportFormat::ALL && !earlierWeek)
      exported.push_back(PicksFileOf(latest));
  }

  const std::string outDirectory = OutDirectoryOf(options, dataPath);
  try {
    files.MakeDirectories(outDirectory);
  } catch (const Failure& failure) {
    errors << COMMAND << "CANNOT MAKE DIRECTORY " << failure.detail() << "\n";
    return 1;
  }
  // The bytes are moved out of exported, so from here on only saves holds the contents. It keeps
  // the same order, which the index saved relies on below.
  std::vector<FileToSave> saves;
  for (ExportFile& file : exported)
    saves.push_back(
        {outDirectory + file.name, std::move(file.bytes), LinkAtPath::REPLACE_THE_LINK});
  // Declared outside the try block so that the count survives an exception. It is used both as the
  // number of files finished and as the index of the one that failed: if it is 2 of 5, paths 0 and
  // 1 are printed and path 2 goes into the error line.
  std::size_t saved = 0;
  std::optional<Failure> failure;
  try {
    files.SaveFilesInTurn(saves, saved);
  } catch (const Failure& problem) {
    // Kept instead of being reported at once, so that the files already in place are listed on
    // output before the error line and the status 1.
    failure = problem;
  }
  for (std::size_t index = 0; index < saved; ++index) output << saves[index].path << "\n";
  if (failure) {
    errors << COMMAND << WriteRefusal(*failure, saves[saved].path) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace talvora

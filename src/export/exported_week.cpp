// The pool and the processed week that the export writes out, read through the suite's loaders.
#include "export/exported_week.h"

#include <cctype>

#include "games_file/remembered_games_file.h"
#include "platform/failure.h"
#include "report/report_date_text.h"
#include "results_file/results_file_reader.h"
#include "results_file/week_history.h"
#include "shared/failure_wording.h"
#include "shared/pool_file_reader.h"
#include "shared/results_week.h"
#include "shared/text_toolbox.h"
#include "shared/value_or_refusal.h"

namespace talvora {
namespace {

// "POOL DATA BASE FILE IS CORRUPT - FILE WKCU01.DAT IS TO SHORT /home/pool/": TVR's notice on one
// line.
std::string CorruptFileRefusal(const std::string& name, FileDamage damage,
                               const std::string& dataPath) {
  return std::string(CORRUPT_POOL_FILE_HEADING) + " - " + DamagedFileText(name, damage) + " " +
         dataPath;
}

// A file the export needs, or why it is not there; `missing` says that it is not, the directory
// to follow.
ValueOrRefusal<std::string> ReadNeededFile(FileSystem& files, const std::string& dataPath,
                                           const std::string& name, const std::string& missing) {
  try {
    return files.ReadFile(dataPath + name);
  } catch (const Failure& failure) {
    switch (failure.code()) {
      case FailureCode::FILE_NOT_FOUND:
        return Refused{missing + dataPath};
      case FailureCode::PATH_NOT_FOUND:
        return Refused{std::string(PATH_NOT_FOUND_TEXT) + " " + dataPath};
      case FailureCode::FILE_TOO_LONG:
        return Refused{CorruptFileRefusal(name, FileDamage::TOO_LONG, dataPath)};
      default:
        return Refused{std::string("FILE ") + name + " CANNOT BE READ: " + failure.what()};
    }
  }
}

// The wording of TVR's screens for a pool data base that cannot be used.
std::string PoolFileRefusal(PoolFileOutcome outcome, const std::string& name,
                            const std::string& dataPath) {
  switch (outcome) {
    case PoolFileOutcome::TOO_SHORT:
      return CorruptFileRefusal(name, FileDamage::TOO_SHORT, dataPath);
    case PoolFileOutcome::TOO_LONG:
      return CorruptFileRefusal(name, FileDamage::TOO_LONG, dataPath);
    case PoolFileOutcome::MODIFIED:
      return CorruptFileRefusal(name, FileDamage::MODIFIED, dataPath);
    case PoolFileOutcome::NEWER_VERSION:
      return NewerVersionText(name);
    case PoolFileOutcome::OK:
      break;
  }
  return {};
}

// TVC tells the operator of a damaged results file that it is too short, unless it goes on past
// its last line.
std::string ResultsFileRefusal(WeekResultsOutcome outcome, const std::string& name,
                               const std::string& dataPath) {
  return CorruptFileRefusal(
      name, outcome == WeekResultsOutcome::TOO_LONG ? FileDamage::TOO_LONG : FileDamage::TOO_SHORT,
      dataPath);
}

// A file the export can do without: the ledger and the week history. One that cannot be read is
// taken as not there, so that the week's results still go out.
std::optional<std::string> ReadFileIfThere(FileSystem& files, const std::string& dataPath,
                                           const std::string& name) {
  if (name.empty()) return std::nullopt;
  try {
    if (!files.FileExists(dataPath + name)) return std::nullopt;
    return files.ReadFile(dataPath + name);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<std::string_view> ViewOf(const std::optional<std::string>& bytes) {
  return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
}

}  // namespace

std::optional<ExportedPoolFiles> ExportedPoolFilesOf(std::string_view choice) {
  const std::string name = UpperCaseLetters(choice);
  if (name == "DEMO1" || name == "DEMO2")
    return ExportedPoolFiles{name + "A.DAT", name + "B.DAT", "", 0, name + "L.DAT"};
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
    const int poolNumber = name[0] - '0';
    return ExportedPoolFiles{"WKCU0" + name + ".DAT", "WKRS0" + name + ".DAT",
                             WeekHistoryFileName(poolNumber), poolNumber,
                             LedgerFileName(poolNumber)};
  }
  return std::nullopt;
}

ExportedWeekLoad LoadExportedPool(FileSystem& files, const std::string& dataPath,
                                  const ExportedPoolFiles& names) {
  auto week = std::make_unique<ExportedWeek>();
  const ValueOrRefusal<std::string> pool =
      ReadNeededFile(files, dataPath, names.dataBase, PoolFileNotPresentText(names.dataBase));
  if (!pool) return Refused{pool.Refusal()};
  const PoolFileOutcome poolOutcome = LoadPoolFile(*pool, week->pool);
  if (poolOutcome != PoolFileOutcome::OK) {
    return Refused{PoolFileRefusal(poolOutcome, names.dataBase, dataPath)};
  }
  return week;
}

ExportedWeekLoad LoadExportedWeek(FileSystem& files, const std::string& dataPath,
                                  const ExportedPoolFiles& names) {
  ExportedWeekLoad load = LoadExportedPool(files, dataPath, names);
  if (!load) return load;
  std::unique_ptr<ExportedWeek>& week = *load;

  const ValueOrRefusal<std::string> results =
      ReadNeededFile(files, dataPath, names.results,
                     "There isn't any Results to Load & Print: FILE " + names.results +
                         " IS NOT PRESENT IN PATH ");
  if (!results) return Refused{results.Refusal()};
  const WeekResultsOutcome resultsOutcome = LoadWeekResults(*results, week->results);
  if (resultsOutcome != WeekResultsOutcome::OK) {
    return Refused{ResultsFileRefusal(resultsOutcome, names.results, dataPath)};
  }
  // The reports refuse such a pair too: every heading and year-to-date figure would be wrong.
  if (!ResultsBelongToPool(week->results, week->pool)) {
    return Refused{
        ResultsOfAnotherWeekText(names.results, week->results, week->pool) +
        ": nothing is exported from the two until the week is processed again or restored"};
  }

  week->dateText = ReportDateText(week->results, week->pool);
  const std::optional<std::string> ledger = ReadFileIfThere(files, dataPath, names.ledger);
  const std::optional<std::string> history = ReadFileIfThere(files, dataPath, names.history);
  week->money = PoolMoneyOf(week->pool, ReadLedger(ViewOf(ledger)), ledger.has_value(),
                            names.ledger, ViewOf(history));
  return load;
}

void AddGameScores(FileSystem& files, const std::string& dataPath, const ExportedPoolFiles& names,
                   ExportedWeek& week) {
  week.scores = {};
  if (names.poolNumber == 0) return;
  std::string bytes;
  GamesFileChoice choice;
  try {
    choice = GamesFileForResults(files, dataPath, names.poolNumber);
    if (!files.FileExists(choice.path)) return;
    bytes = files.ReadFile(choice.path);
  } catch (const Failure&) {
    return;
  }
  week.scores =
      WeekResultsFromGamesFile(week.pool, bytes, choice.season, week.results.resultsWeek).scores;
}

std::unique_ptr<ExportedWeek> ExportedWeekOf(const ExportedWeek& latest,
                                             const WeekResults& results) {
  auto week = std::make_unique<ExportedWeek>(latest);
  week->results = results;
  // The reports of a week were printed with the pool moved on to the week after it, which the
  // week's parameters keep.
  week->pool.PoolParameters[parameter::currentWeek] = results.parameterCopy[parameter::currentWeek];
  week->dateText = ReportDateText(results, week->pool);
  week->pool.PoolParameters[parameter::currentWeek] =
      latest.pool.PoolParameters[parameter::currentWeek];
  return week;
}

}  // namespace talvora

// The season's week history: every processed week's results file, kept in one file beside the
// pool ("WKHS01.DAT" for pool 1), so that the season can be shown as a whole once each week's
// results file has been replaced by the next.
//
// The file is text like the suite's other files. Its first line is HISTORY_FILE_HEADING; then one
// block per week, in the order of the weeks: a line with the week number, a line with the length
// in bytes of the week's results file, and the results file itself, byte for byte as
// WriteResultsFile wrote it; a line holding only character 25 closes the file. A week whose
// results file is damaged loses only itself: the lengths find the week after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvora {

inline constexpr std::string_view HISTORY_FILE_HEADING = "TALVORA WEEK HISTORY";

// The history of pool n (1 to 9): "WKHS0n.DAT"; the copy of a damaged history that a rewrite
// keeps aside: "WKHS0n.BAD"; a finished season kept under its year: "WKHS0n-2026.DAT" (a second
// season of the same year "WKHS0n-2026-2.DAT", and so on).
std::string WeekHistoryFileName(int poolNumber);
std::string DamagedWeekHistoryFileName(int poolNumber);
std::string SeasonHistoryFileName(int poolNumber, int year, int seasonOfYear = 1);
// Whether a file name is one of pool n's history files of either kind.
bool IsWeekHistoryFileOf(int poolNumber, std::string_view fileName);

// One processed week: its number and its results file's bytes.
struct HistoryWeek {
  int week = 0;
  std::string resultsFile;

  bool operator==(const HistoryWeek&) const = default;
};

// What could not be read, in words an operator can act on ("WEEK 3 IS TO SHORT").
struct HistoryDamage {
  std::string description;
};

struct WeekHistoryRead {
  // The weeks that read back whole, in the order of their numbers, each once.
  std::vector<HistoryWeek> weeks;
  // Set when any part of the file could not be read; the weeks above are still good.
  std::optional<HistoryDamage> damage;
};

// Reads a history's bytes. Every week's results file is checked by the results file's own
// reader; a week that fails it, or a number out of order, is left out and named in `damage`.
// Never reads outside the bytes, whatever they hold.
WeekHistoryRead ReadWeekHistory(std::string_view bytes);

// The whole file for these weeks (taken in the order given).
std::string WriteWeekHistory(const std::vector<HistoryWeek>& weeks);

// The history after week `week` was processed with `resultsFile`: the weeks before it as they
// were, then this week. Weeks from `week` on were undone by a restore and are dropped, so that
// processing a week again keeps it once.
std::vector<HistoryWeek> WithWeekProcessed(std::vector<HistoryWeek> weeks, int week,
                                           std::string resultsFile);

// The history after the pool went back to week `week`: that week and the later ones are gone.
std::vector<HistoryWeek> WithoutWeeksFrom(std::vector<HistoryWeek> weeks, int week);

// The week's results file in the history, if it is there.
const HistoryWeek* FindHistoryWeek(const std::vector<HistoryWeek>& weeks, int week);

// A change of the history as the programs write it: the new file, and when the file as it stood
// was damaged, its bytes to keep aside under the damaged history's name, so that nothing of it is
// lost while the season goes on with the weeks that could be read.
struct HistoryRewrite {
  std::string history;
  std::optional<std::string> damagedCopy;
  std::optional<HistoryDamage> damage;
};

// The history file as it stands (nothing when there is none yet) after week `week` was
// processed with `resultsFile`.
HistoryRewrite HistoryAfterProcessing(std::optional<std::string_view> current, int week,
                                      std::string resultsFile);
// The history file as it stands after the pool went back to week `week`.
HistoryRewrite HistoryAfterRestore(std::optional<std::string_view> current, int week);

}  // namespace talvora

// Putting the pool back to the prior-week copy that was kept before the last week was processed.
#include "main/restore_prior_week.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "main/pool_file_names.h"
#include "main/pool_file_operations.h"
#include "main/pool_screens.h"
#include "main/season_history_files.h"
#include "shared/number_text.h"
#include "shared/pool_file_reader.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr int NOTES_COLUMN = 8;
constexpr int QUESTION_ROW = 22;
constexpr int QUESTION_COLUMN = 22;
constexpr char QUESTION[] = " RESTORE TO WEEK #";

// The week a prior-week copy represents: its current week, the second line of the file.
long WeekOfPriorWeekFile(std::string_view bytes) {
  TextLineReader lines(bytes);
  lines.NextLine();
  const std::optional<std::string_view> weekLine = lines.NextLine();
  if (!weekLine) return 0;
  const double week = WholeNumberOfLine(*weekLine);
  // A number no parameter can hold is shown as 0; the load itself refuses such a copy.
  if (!(std::fabs(week) <= std::numeric_limits<std::int32_t>::max())) return 0;
  return static_cast<long>(week);
}

bool IsUsablePoolFile(std::string_view bytes) {
  const auto scratch = std::make_unique<PoolDataBase>();
  return LoadPoolFile(bytes, *scratch) == PoolFileOutcome::OK;
}

void ShowRestoreScreen(TvrContext& context, long priorWeek) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Clear();
  console.Print(2, 1, "  POOL" + PrintedNumber(context.Parameter(parameter::poolNumber)));
  console.Print(2, 26, "RESTORE POOL TO PRIOR WEEK");
  console.Print(2, 71, "WEEK" + PrintedNumber(context.Parameter(parameter::currentWeek)));
  const struct {
    int row;
    const char* text;
  } notes[] = {
      {5, "- The purpose of this step is to give you the capability to"},
      {6, "  Restore to the prior week."},
      {8, "- This step will only Restore to the week just prior to the "},
      {9, "  week you are currently on."},
      {11, "- This step would be necessary if you ran Results incorrectly "},
      {12, "  and you desire to Restore, correct an error and then rerun"},
      {13, "  Results for the prior week."},
      {15, "- If you made any modifications to any Pool Data since running"},
      {16, "  last weeks Results all those modifications will be lost. "},
      {17, "  (as if they never happen)"},
      {19, "- If you continue (enter Y) you will Restore this Pool to the exact"},
      {20, "  status it was in just prior to running the Results for last week."},
  };
  for (const auto& note : notes) console.Print(note.row, NOTES_COLUMN, note.text);
  console.Print(QUESTION_ROW, QUESTION_COLUMN, QUESTION + PrintedNumber(priorWeek) + "  (Y/N)");
  console.Print(24, 71, "ESC=EXIT");
  DrawDoubleFrame(console, 1, 1, SCREEN_ROWS, SCREEN_COLUMNS);
}

// The answer stands on the first blank after the printed week, just before "(Y/N)".
int AnswerColumn(long priorWeek) {
  return QUESTION_COLUMN +
         static_cast<int>(std::string(QUESTION).size() + PrintedNumber(priorWeek).size());
}

}  // namespace

void RestorePriorWeek(TvrContext& context) {
  HandOffState& handOff = context.handOff();
  const std::string priorWeekPath = handOff.dataPath + handOff.priorWeekFile;
  context.errors.workFileName = handOff.priorWeekFile;
  if (!FileIsPresent(context, priorWeekPath)) {
    context.errors.Run([] { throw Failure(FailureCode::NO_PRIOR_WEEK, ""); });
    return;
  }
  std::string bytes;
  context.errors.Run([&] { bytes = context.files.ReadFile(priorWeekPath); });

  const long priorWeek = WeekOfPriorWeekFile(bytes);
  ShowRestoreScreen(context, priorWeek);
  if (ReadYesNoAnswer(context.console, context.editor, QUESTION_ROW, AnswerColumn(priorWeek),
                      YesNoAnswer::NO, EscapeKey::ACCEPTED) == YesNoAnswer::NO) {
    return;
  }

  // A copy that cannot be used ends the program through its load, before anything is deleted:
  // the results file then still belongs to the pool file on disk.
  if (!IsUsablePoolFile(bytes)) {
    LoadPoolDataBase(context, handOff.priorWeekFile, LoadSections::WHOLE_FILE,
                     ColourChoice::TAKE_POOL_COLOURS);
  }
  context.console.Print(24, 71, std::string(8, ' '));
  handOff.resultsLoaded = false;
  DeleteFileIfPresent(context, handOff.dataPath + handOff.resultsFile);
  // The week put back is processed again: the history keeps the weeks before it.
  RemoveRestoredWeeksFromHistory(context, static_cast<int>(priorWeek));
  context.pool().Clear(ClearPart::ALL);
  LoadPoolDataBase(context, handOff.priorWeekFile, LoadSections::WHOLE_FILE,
                   ColourChoice::TAKE_POOL_COLOURS);
}

}  // namespace talvora

// The files of a processed week, saved as one under the error handler.
#include "results_entry/week_processing_operation.h"

#include <string>
#include <vector>

#include "console/bottom_line_message.h"
#include "console/screen_helpers.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history_files.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

constexpr char PROCESSING_MESSAGE[] = " PROCESSING RESULTS........";

// Every file of the week; a file that belongs to the week joins the list here.
std::vector<FileToSave> FilesOfProcessedWeek(const ProgramContext& context,
                                             const ProcessedWeek& processed,
                                             const std::string& resultsFile,
                                             const WeekHistoryFiles& history) {
  const HandOffState& handOff = context.data.handOff;
  // The prior-week copy, the results file and the history are written by the suite alone; only the
  // pool's own data base may be a link its owner made.
  std::vector<FileToSave> files{
      {handOff.dataPath + handOff.priorWeekFile, WritePoolFile(context.data.pool),
       LinkAtPath::REPLACE_THE_LINK},
      {handOff.dataPath + handOff.resultsFile, resultsFile, LinkAtPath::REPLACE_THE_LINK},
  };
  for (const HistoryFile& file : history.files)
    files.push_back({handOff.dataPath + file.name, file.bytes, LinkAtPath::REPLACE_THE_LINK});
  files.push_back({handOff.dataPath + handOff.currentPoolFile, WritePoolFile(processed.pool),
                   LinkAtPath::REPLACE_THE_FILE_IT_NAMES});
  return files;
}

}  // namespace

void WriteProcessedWeek(ProgramContext& context, const ProcessedWeek& processed) {
  Console& console = context.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, 1, PROCESSING_MESSAGE);
  console.Refresh();

  HandOffState& handOff = context.handOff();
  const std::string resultsFile = WriteResultsFile(processed.results);
  // The week is kept in the season's history exactly as its results file holds it.
  const WeekHistoryFiles history = HistoryFilesAfterProcessing(
      context.files, handOff.dataPath, context.Parameter(parameter::poolNumber),
      processed.results.resultsWeek, resultsFile);
  const std::vector<FileToSave> files =
      FilesOfProcessedWeek(context, processed, resultsFile, history);
  context.errors.workFileName = handOff.resultsFile;
  bool saved = false;
  try {
    context.errors.Run([&] {
      context.files.SaveFilesAsOne(files);
      saved = true;
    });
  } catch (const SetCompletedAtNextStart& committed) {
    throw EndProgram{"TVB processed week " + std::to_string(processed.results.resultsWeek) +
                         " but " + committed.message + ". Start the suite again.",
                     FAILURE_EXIT_STATUS};
  }
  // Should the handler ever carry on past a failed save, the week must not go on as though its
  // files were there.
  if (!saved) throw ReturnToMenu{MenuChoice::OWN_MENU};
  context.data.pool = processed.pool;
  context.data.weekResults = processed.results;
  handOff.resultsLoaded = false;
  // A damaged history never holds up the week: it is named once the week is written.
  if (!history.notice.empty())
    ShowBottomLineMessageUntilKey(console, context.bottomLine, history.notice);
}

}  // namespace talvora

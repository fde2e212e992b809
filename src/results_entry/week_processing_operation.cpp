// The files of a processed week, written one after the other under the error handler.
#include "results_entry/week_processing_operation.h"

#include <string>

#include "console/bottom_line_message.h"
#include "console/screen_helpers.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history_files.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

constexpr char PROCESSING_MESSAGE[] = " PROCESSING RESULTS........";

// Writes one file; the handler's retry writes it again. Should the handler ever carry on past a
// failed write, the week must not go on as though the file were there.
void WriteFileOfWeek(ProgramContext& context, const std::string& fileName, const std::string& bytes) {
  context.errors.workFileName = fileName;
  bool written = false;
  context.errors.Run([&] {
    context.files.SaveFile(context.handOff().dataPath + fileName, bytes);
    written = true;
  });
  if (!written) throw ReturnToMenu{MenuChoice::OWN_MENU};
}

}  // namespace

void WriteProcessedWeek(ProgramContext& context, const ProcessedWeek& processed) {
  Console& console = context.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, 1, PROCESSING_MESSAGE);
  console.Refresh();

  HandOffState& handOff = context.handOff();
  std::string resultsFile = WriteResultsFile(processed.results);
  // The week is kept in the season's history exactly as its results file holds it.
  const WeekHistoryFiles history =
      HistoryFilesAfterProcessing(context.files, handOff.dataPath, context.Parameter(parameter::poolNumber),
                                  processed.results.resultsWeek, resultsFile);
  WriteFileOfWeek(context, handOff.priorWeekFile, WritePoolFile(context.pool()));
  WriteFileOfWeek(context, handOff.resultsFile, resultsFile);
  for (const HistoryFile& file : history.files) WriteFileOfWeek(context, file.name, file.bytes);
  // The pool on disk moves on with the results file, so that the two always agree.
  WriteFileOfWeek(context, handOff.currentPoolFile, WritePoolFile(processed.pool));
  context.data.pool = processed.pool;
  context.data.weekResults = processed.results;
  handOff.resultsLoaded = false;
  // A damaged history never holds up the week: it is named once the week is written.
  if (!history.notice.empty()) ShowBottomLineMessageUntilKey(console, context.bottomLine, history.notice);
}

}  // namespace talvora

// Reading the week's results file at TVC's start, and the way back to TVR from a damaged one.
#include "results/results_file_load.h"

#include <chrono>
#include <optional>
#include <string>

#include "console/screen_helpers.h"
#include "platform/failure.h"
#include "results/tvc_context.h"
#include "results/week_results_loader.h"
#include "shared/results_week.h"

namespace talvora {
namespace {

std::string ResultsFileNameOf(const HandOffState& handOff) {
  if (!handOff.demoMode) return handOff.resultsFile;
  return handOff.demoNumber == 2 ? "DEMO2B.DAT" : "DEMO1B.DAT";
}

// The file's bytes, or nothing when it is not there: the error handler passes over a missing
// file that was expected, and deals with every other failure of the read itself.
std::optional<std::string> ReadResultsFile(TvcContext& context, const std::string& name) {
  HandOffState& handOff = context.handOff();
  std::optional<std::string> bytes;
  context.errors.workFileName = name;
  handOff.missingFileExpected = true;
  context.errors.Run([&] { bytes = context.files.ReadFile(handOff.dataPath + name); });
  handOff.missingFileExpected = false;
  return bytes;
}

// The file ran out, or went on, or held what no table can take; the operator is told the file is
// too short for all but the file that goes on past its last line.
FailureCode CorruptFileCodeOf(WeekResultsOutcome outcome) {
  return outcome == WeekResultsOutcome::TOO_LONG ? FailureCode::FILE_TOO_LONG
                                                 : FailureCode::READ_PAST_END;
}

// The corrupt-file screen ends the program in the error handler; here it leads back to TVR's
// main menu instead, so that the operator loses nothing of the pool in memory and can put the
// file right (for instance by processing the week again). The results stay unloaded.
[[noreturn]] void HandBackAfterDamagedFile(TvcContext& context, WeekResultsOutcome outcome) {
  const Failure failure(CorruptFileCodeOf(outcome),
                        DeviceNameOfDirectory(context.handOff().dataPath),
                        "results file " + context.errors.workFileName);
  context.errors.Decide(failure);
  context.handOff().resultsLoaded = false;
  context.handOff().returnMenu = static_cast<std::int16_t>(MenuChoice::MAIN_MENU);
  try {
    context.StartSuiteProgram("TVR");
  } catch (const ReturnToMenu&) {
    // Without TVR there is no menu to go back to.
    throw EndProgram{};
  }
}

}  // namespace

ResultsFileOutcome LoadResultsFileOfPool(TvcContext& context) {
  const std::optional<std::string> bytes =
      ReadResultsFile(context, ResultsFileNameOf(context.handOff()));
  if (!bytes) return ResultsFileOutcome::MISSING;

  const WeekResultsOutcome outcome = LoadWeekResultsWithMessage(context, *bytes);
  if (outcome != WeekResultsOutcome::OK) HandBackAfterDamagedFile(context, outcome);
  if (!ResultsBelongToPool(context.data.weekResults, context.pool()))
    return ResultsFileOutcome::OF_ANOTHER_WEEK;
  context.handOff().resultsLoaded = true;
  return ResultsFileOutcome::LOADED;
}

}  // namespace talvora

// Saving the pool when a program is ended from outside its menus.
#include "console/program_end_request.h"

#include <csignal>

#include "console/pool_store.h"
#include "platform/failure.h"

namespace talvora {

// Writes the current pool back to its file when a program is told to end, and maps the reason for
// the end to a signal. The caller saves first and raises the signal afterwards, since the signal
// ends the process.
int SavePoolAsExitDoes(const SharedData& data, FileSystem& files, const std::string& programName,
                       std::ostream& errors) {
  const HandOffState& handOff = data.handOff;
  // Having nothing to save counts as success.
  if (!handOff.initialised || handOff.demoMode || handOff.currentPoolFile.empty()) return 0;
  const std::string path = handOff.dataPath + handOff.currentPoolFile;
  try {
    ReplacePoolFile(files, handOff.dataPath, handOff.currentPoolFile, data.pool);
    return 0;
  } catch (const Failure& failure) {
    errors << programName << " could not save the pool to " << path << " on its way out (failure "
           << static_cast<int>(failure.code()) << ": " << failure.what()
           << "); the file holds the pool as it was last saved.\n";
    return 1;
  }
}

int SignalOfEndRequest(EndRequest reason) {
  switch (reason) {
    case EndRequest::HANG_UP:
    case EndRequest::LOST_TERMINAL:
      return SIGHUP;
    case EndRequest::TERMINATION:
      return SIGTERM;
    case EndRequest::LEFT_SMALL_WINDOW:
      break;
  }
  // Reached by the operator's own Esc and by any reason without a case.
  return 0;
}

}  // namespace talvora

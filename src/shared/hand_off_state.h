// The control values one program of the suite hands to the next together with the pool's data.
#pragma once

#include <cstdint>
#include <string>

namespace talvora {

struct HandOffState {
  // False at the very first start of TVR; true once it has chosen and loaded a pool.
  bool initialised = false;
  // The menu TVR shows when it is entered again: 2 the setup menu, any other value the main menu.
  std::int16_t returnMenu = 0;
  // For TVD: 1 player records and lists, 2 pick sheets.
  std::int16_t playerProgramMode = 0;
  // For TVE: 2 pool setup, 1 schedule and teams.
  std::int16_t setupProgramMode = 0;
  bool demoMode = false;
  // 1 or 2: which demonstration data set.
  std::int16_t demoNumber = 0;
  // Directories, each ending in "/".
  std::string programPath;
  std::string dataPath;
  // The selected pool's file names, without directory: "WKCU01.DAT", "WKPR01.DAT", "WKRS01.DAT".
  std::string currentPoolFile;
  std::string priorWeekFile;
  std::string resultsFile;
  // True while the week results in memory belong to the selected pool's current state.
  bool resultsLoaded = false;
  // Set just before a file that may be missing is opened or deleted; the error handler clears it.
  bool missingFileExpected = false;

  bool operator==(const HandOffState&) const = default;
};

}  // namespace talvora

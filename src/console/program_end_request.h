// The end of a program asked for from outside its menus (a closed window, a shutdown, a lost
// terminal, Esc on a window too small): the pool is saved as the exit "X" saves it.
#pragma once

#include <ostream>
#include <string>

#include "platform/file_system.h"
#include "platform/terminal.h"
#include "shared/shared_data.h"

namespace talvora {

// Whatever program of the suite has the pool saves it to dataPath + currentPoolFile, as "X" on
// TVR's main menu does: never a demonstration pool, and nothing before a pool is chosen. There is
// no one to answer a question now, so a failing save is reported on `errors` and the file keeps
// its last saved contents. Returns the exit status: 0, or 1 after a failed save.
int SavePoolAsExitDoes(const SharedData& data, FileSystem& files, const std::string& programName,
                       std::ostream& errors);

// The signal that a request ends the program with, once the pool is saved and the terminal back,
// so that the parent sees how it ended; 0 for the operator's own Esc, which ends as "X" does.
int SignalOfEndRequest(EndRequest reason);

}  // namespace talvora

// TVR from its start to its menus: the command line, the first start and the return from the
// others.
#pragma once

#include <functional>
#include <string>

#include "console/program_main.h"
#include "main/tvr_context.h"
#include "shared/hand_off_state.h"

namespace talvora {

// Sets demonstration mode for "DEMO1" or "DEMO2" anywhere in the command line, in any case; with
// both, set 2 is used. It never clears demonstration mode.
void ReadCommandLine(HandOffState& handOff, const CommandLine& commandLine);

// Where the first start finds the programs and the data: the directory of the running program
// and the current directory, each ending in "/".
struct StartingDirectories {
  std::function<std::string()> programPath;
  std::function<std::string()> dataPath;
};
StartingDirectories DirectoriesOfThisMachine();

// The pool of a first start outside demonstration mode: the pool selection, which shows the title
// screen and loads pool 1 directly when only pool 1 exists.
void SelectFirstPool(TvrContext& context);

// TVR's start-up: on a first start (`initialised` false) the directories, the screen colours,
// empty tables, the title screen and the first pool; on every start the menu named by
// `returnMenu`. Returns only by EndProgram.
[[noreturn]] void RunTvr(TvrContext& context, const CommandLine& commandLine,
                         const StartingDirectories& directories = DirectoriesOfThisMachine());

// The menus from the one named by `returnMenu` on; a step abandoned by ReturnToMenu shows the
// menu it names. Returns only by EndProgram.
[[noreturn]] void RunMenus(TvrContext& context);

}  // namespace talvora

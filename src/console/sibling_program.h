// The one program loop of TVA, TVB and TVE, the programs that TVR starts to work on its pool.
#pragma once

#include <functional>
#include <string_view>

namespace talvora {

class ProgramContext;

// Ends at once, with a word and nothing shown, unless TVR started the program: without its
// hand-off there is no pool to work on. Otherwise shows the program's screen in the normal colours
// and, when the screen is done, hands everything back to TVR, which does not return. A step that
// went back to the menu (a write not retried, or TVR that could not be started, which the error
// handler has explained) shows the screen again.
void RunSiblingProgram(ProgramContext& context, std::string_view programName,
                       const std::function<void(ProgramContext&)>& screen);

}  // namespace talvora

// Reading the terminal's description on its own, apart from the renderer: the description's
// header defines a macro for every capability name, which would rewrite ordinary words elsewhere.
#include "platform/terminal_type_check.h"

#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace talvora {

CursorPlacement CursorPlacementOfTerminalType() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
    return CursorPlacement::UNKNOWN_TERMINAL_TYPE;
  char* placement = tigetstr("cup");
  const bool placesCursor =
      placement != nullptr && placement != reinterpret_cast<char*>(-1) && *placement != '\0';
  del_curterm(cur_term);
  return placesCursor ? CursorPlacement::PLACES_CURSOR : CursorPlacement::CANNOT_PLACE_CURSOR;
}

}  // namespace talvora

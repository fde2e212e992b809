// The two ways out of a screen that skip the screens between: back to a menu, or the end.
#pragma once

#include <string>

namespace talvora {

// Which menu a program shows when a step is abandoned. TVR reads it as its `returnMenu`
// (2 the setup menu, anything else the main menu); TVC and TVD go back to their own menu.
enum class MenuChoice { MAIN_MENU = 1, SETUP_MENU = 2, OWN_MENU = 3 };

// Thrown to leave the screens of a step and show a menu; caught by the program's menu loop.
struct ReturnToMenu {
  MenuChoice menu;
};

// Thrown to end the program; caught in main, which restores the terminal and ends. A message,
// when there is one, is printed on the terminal after it has been restored.
struct EndProgram {
  std::string message;
  int exitStatus = 0;
};

}  // namespace talvora

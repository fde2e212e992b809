// Puts the terminal back as the shell had it on every way out of a program: a normal end, exit,
// an uncaught exception and the signals that end a program.
#pragma once

#include <termios.h>

#include <string>

namespace talvora {

struct RestorationPlan {
  // Puts the terminal back through the terminal library; called on exit and on std::terminate.
  void (*restore)() = nullptr;
  // The same done by hand from a signal handler, where the terminal library may not be called:
  // these bytes are written to the terminal and the shell's line modes are set again.
  std::string signalSafeBytes;
  int outputDescriptor = 1;
  int inputDescriptor = 0;
  termios shellModes{};
};

// Installs the handlers (once per process) and makes them act on this plan until disarmed.
void ArmTerminalRestoration(const RestorationPlan& plan);

// The terminal is back in the shell's hands: the handlers do nothing more for it.
void DisarmTerminalRestoration();

}  // namespace talvora

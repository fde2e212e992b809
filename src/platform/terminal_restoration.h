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

// From now on a hang-up or termination does not end the program where it stands: the handler
// only notes it, and the program's next key wait ends it the way its own exit does (a program
// that holds a pool saves it first). A second such signal before that ends the program at once,
// so that a program stuck outside a key wait can still be stopped. A print command that runs is
// ended at once (EndRunningPrintCommand), since the program waits for it. Also arms the handlers
// when no terminal has been armed yet.
void DeferHangUpAndTermination();

// The hang-up or termination noted since DeferHangUpAndTermination, or 0.
int NotedEndingSignal();

// A descriptor that becomes readable once an ending signal is noted, so that a key wait can sleep
// on it beside the keyboard; -1 before DeferHangUpAndTermination.
int EndingSignalDescriptor();

// Ends the process as the signal would have ended it, once what the program does on its way out
// is done and the terminal is back: the parent sees the signal in the exit status.
[[noreturn]] void EndWithSignal(int signalNumber);

// Hang-up and termination stay pending while the next program of the suite replaces this one;
// the next program receives them once its own handlers are installed. Unblocked again, for a
// program start that failed, by UnblockEndingSignals.
void BlockEndingSignalsForProgramStart();
void UnblockEndingSignals();

}  // namespace talvora

// The real terminal: the screen grid shown and the keyboard read through ncursesw.
#pragma once

#include <termios.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/terminal.h"

namespace talvora {

// Raised when the program is not started on a terminal it can use.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A program makes one, at its start, and keeps it to its end. While it exists the terminal is in
// program mode; it is put back as the shell had it when the object goes, on exit, on an uncaught
// exception and on hang-up, interrupt, quit, termination and abort.
//
// To start the next program of the suite in place of this one: SuspendForProgramStart(), then
// exec. The next program's first Present draws its screen over this one's without a flash. If the
// exec fails, the next Present or key read takes the terminal back and draws the whole screen.
class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const ScreenGrid& grid) override;
  KeyPress WaitForKeyPress() override;
  std::optional<KeyPress> PollKeyPress() override;
  void Bell() override;
  void SuspendForProgramStart() override;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

// For the talvora command, which waits while the suite runs: puts the terminal back as the shell
// had it (`shellModes`) after a program that could not do so itself (one ended by SIGKILL): the
// shell's screen, the cursor, the keypad, the colours and the line modes.
void PutTerminalBackAfterLostProgram(const termios& shellModes);

}  // namespace talvora

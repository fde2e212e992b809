// The terminal's line modes as the shell had them, handed from one program of the suite to the
// next, so that the terminal can stay in program mode across a program switch.
#pragma once

#include <termios.h>

#include <optional>

namespace talvora {

// The environment variable that carries the modes to the next program.
constexpr const char* SHELL_MODES_SETTING = "TALVORA_SHELL_MODES";

// At start-up, with the hand-off: keeps the modes the previous program handed over, when this
// program was started by one (`handedOver`), and removes the variable in any case, so that it
// reaches neither a print command nor, stale, a later start.
void TakeHandedOverShellModes(bool handedOver);

// The modes taken above, or nothing for the first program of a session, which reads them from
// the terminal itself.
std::optional<termios> HandedOverShellModes();

// Just before the next program replaces this one.
void HandShellModesToNextProgram(const termios& modes);

// After a program start that failed: the variable goes again.
void KeepShellModesHere();

}  // namespace talvora

// The one way into and out of every program of the suite: the machine's devices, the hand-off,
// and the end that always gives the terminal back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/error_handler.h"
#include "console/program_context.h"
#include "shared/shared_data.h"

namespace talvora {

// The command line of a program, without the program's own name.
using CommandLine = std::vector<std::string>;

// What a program's context is made of: the shared data as handed over (or empty, with
// `initialised` false, when the program was not started by another of the suite), the console
// on the terminal, and the machine's files, printers and program starter.
struct ProgramPieces {
  SharedData& data;
  Console& console;
  ProgramDevices devices;
};

using ProgramBody = std::function<void(ProgramPieces& pieces, const CommandLine& commandLine)>;

// Runs a program from main and returns its exit status. Before the terminal is touched, the
// command line is answered (--help, --version, a wrong argument, a program other than TVR started
// by hand: see AnswerCommandLine) and TVR, starting a session, takes the data directory's lock or
// says which session has it. Every way out passes here: EndProgram
// (the exit chosen by the operator, and the error handler's end), the body returning, and any
// other exception. The terminal is given back first, then the message, if any, is printed: an
// EndProgram's own message, or a short one naming what went wrong, never a stack trace. A hang-up
// or termination is noted and acted on at the next key wait: the pool is saved as "X" saves it
// (ProgramEndRequested). The other signals that end a program give the terminal back through
// the terminal itself.
int RunSuiteProgram(int argc, char** argv, const ProgramBody& body);

// The same with the program's context made for it: `program(context, commandLine)`, where the
// context is a ProgramContext or a program's own context built like one.
template <typename Context, typename Program>
int RunSuiteProgram(int argc, char** argv, ErrorHandlerVariant variant, Program&& program) {
  return RunSuiteProgram(argc, argv, [&](ProgramPieces& pieces, const CommandLine& commandLine) {
    Context context(pieces.data, pieces.console, pieces.devices, variant);
    program(context, commandLine);
  });
}

}  // namespace talvora

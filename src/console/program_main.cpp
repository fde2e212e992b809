// Starting and ending a program of the suite on the real machine.
#include "console/program_main.h"

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <langinfo.h>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/ncurses_terminal.h"
#include "platform/printer_device.h"
#include "platform/program_start.h"
#include "shared/hand_off_codec.h"

namespace talvora {
namespace {

// The glyphs of the screen need a UTF-8 character set; numbers are always written the one way
// the data files and reports expect, whatever the operator's locale says about decimal points.
void SetLocale() {
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
}

std::string ProgramNameOf(int argc, char** argv) {
  if (argc < 1 || argv[0] == nullptr) return "TALVORA";
  const std::string path = argv[0];
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The data handed over by the program that started this one. Bytes that do not decode are
// treated as no hand-off at all: the program starts afresh, `initialised` false.
void TakeSharedData(SharedData& data) {
  const std::optional<std::string> bytes = TakeHandOff();
  if (bytes && DecodeHandOff(*bytes, data)) return;
  data = SharedData{};
}

int Report(std::ostream& stream, const std::string& message, int exitStatus) {
  stream << message << '\n';
  return exitStatus;
}

}  // namespace

int RunSuiteProgram(int argc, char** argv, const ProgramBody& body) {
  SetLocale();
  const std::string name = ProgramNameOf(argc, argv);
  const CommandLine commandLine(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  // The pool's tables are too large to keep on the stack comfortably.
  auto data = std::make_unique<SharedData>();
  TakeSharedData(*data);

  // Each handler below runs after the terminal, declared inside the try block, has been given
  // back, so that what it prints lands on the shell's screen.
  try {
    NcursesTerminal terminal;
    SystemClock clock;
    Console console(terminal, clock);
    DiskFileSystem files;
    SystemPrinterDevices printers;
    SystemProgramStarter programs(terminal);
    ProgramPieces pieces{*data, console, ProgramDevices{files, printers, programs}};
    body(pieces, commandLine);
    return EXIT_SUCCESS;
  } catch (const EndProgram& end) {
    if (end.message.empty()) return end.exitStatus;
    return Report(end.exitStatus == EXIT_SUCCESS ? std::cout : std::cerr, end.message, end.exitStatus);
  } catch (const TerminalUnavailable& problem) {
    return Report(std::cerr, name + ": " + problem.what(), EXIT_FAILURE);
  } catch (const Failure& failure) {
    return Report(std::cerr,
                  name + " ended after failure " + std::to_string(static_cast<int>(failure.code())) + " on " +
                      (failure.device().empty() ? std::string("an unnamed device") : failure.device()) + ": " +
                      failure.what(),
                  EXIT_FAILURE);
  } catch (const ReturnToMenu&) {
    return Report(std::cerr, name + " ended: a step asked for a menu before any menu was shown.", EXIT_FAILURE);
  } catch (const std::exception& problem) {
    return Report(std::cerr, name + " ended after an unexpected problem: " + problem.what(), EXIT_FAILURE);
  } catch (...) {
    return Report(std::cerr, name + " ended after an unexpected problem.", EXIT_FAILURE);
  }
}

}  // namespace talvora

// Starting and ending a program of the suite on the real machine.
#include "console/program_main.h"

#include <langinfo.h>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "console/program_end_request.h"
#include "console/program_usage.h"
#include "platform/clock.h"
#include "platform/data_directory_lock.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/ncurses_terminal.h"
#include "platform/paths.h"
#include "platform/printer_device.h"
#include "platform/program_start.h"
#include "platform/terminal_restoration.h"
#include "shared/failure_wording.h"
#include "shared/hand_off_codec.h"

namespace talvora {
namespace {

// The glyphs of the screen need a UTF-8 character set: that is all a program takes from the
// operator's locale. Everything else stays as the "C" locale has it, numbers written the one way
// the data files and reports expect; and the start loads one category of the locale, not all.
void SetLocale() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string ProgramNameOf(int argc, char** argv) {
  if (argc < 1 || argv[0] == nullptr) return "TALVORA";
  const std::string path = argv[0];
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The data handed over by the program that started this one. Bytes that do not decode are
// treated as no hand-off at all: the program starts afresh, `initialised` false.
std::unique_ptr<SharedData> TakeSharedData() {
  const std::optional<std::string> bytes = TakeHandOff();
  if (bytes) {
    if (std::unique_ptr<SharedData> data = DecodedHandOff(*bytes)) return data;
  }
  return std::make_unique<SharedData>();
}

int Report(std::ostream& stream, const std::string& message, int exitStatus) {
  stream << message << '\n';
  return exitStatus;
}

std::string CurrentDirectoryName() {
  try {
    return DataPath();
  } catch (const Failure&) {
    return "the current directory";
  }
}

// Two sessions on one data directory would each save their own copy of the pool over the other's.
// The session's first program takes the directory; the programs it starts take the lock over.
std::optional<int> RefuseDirectoryInUse(const std::string& name, const SharedData& data) {
  if (name != MAIN_PROGRAM_NAME || data.handOff.initialised) return std::nullopt;
  const DirectoryLockResult lock = LockDataDirectory(".");
  if (lock.outcome != DirectoryLockOutcome::IN_USE) return std::nullopt;
  return Report(std::cerr,
                name + ": " + DirectoryInUseText(CurrentDirectoryName(), lock.holder) +
                    ". Only one session may work on a data directory at a time: leave the other one"
                    " with \"X\" first.",
                EXIT_FAILURE);
}

// After a hang-up or termination noted at a key wait, or Esc on a window too small: the pool is
// saved as "X" saves it, with the terminal already given back; a signal then ends the program
// with its usual status.
int EndAsRequested(const std::string& name, const SharedData& data, EndRequest reason) {
  DiskFileSystem files;
  const int exitStatus = SavePoolAsExitDoes(data, files, name, std::cerr);
  if (const int signalNumber = SignalOfEndRequest(reason); signalNumber != 0) {
    std::cout.flush();
    EndWithSignal(signalNumber);
  }
  return exitStatus;
}

}  // namespace

int RunSuiteProgram(int argc, char** argv, const ProgramBody& body) {
  SetLocale();
  const std::string name = ProgramNameOf(argc, argv);
  const CommandLine commandLine(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  // The pool's tables are too large to keep on the stack comfortably.
  const std::unique_ptr<SharedData> data = TakeSharedData();
  AdoptHandedOverDataDirectoryLock();
  if (std::optional<int> status =
          AnswerCommandLine(name, commandLine, data->handOff.initialised, std::cout, std::cerr)) {
    return *status;
  }
  if (std::optional<int> status = RefuseDirectoryInUse(name, *data)) return *status;
  DeferHangUpAndTermination();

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
  } catch (const ProgramEndRequested& request) {
    return EndAsRequested(name, *data, request.reason);
  } catch (const EndProgram& end) {
    if (end.message.empty()) return end.exitStatus;
    return Report(end.exitStatus == EXIT_SUCCESS ? std::cout : std::cerr, end.message,
                  end.exitStatus);
  } catch (const TerminalUnavailable& problem) {
    return Report(std::cerr, name + ": " + problem.what(), EXIT_FAILURE);
  } catch (const Failure& failure) {
    return Report(
        std::cerr,
        name + " ended after failure " + std::to_string(static_cast<int>(failure.code())) + " on " +
            (failure.device().empty() ? std::string("an unnamed device") : failure.device()) +
            ": " + failure.what(),
        EXIT_FAILURE);
  } catch (const ReturnToMenu&) {
    return Report(std::cerr, name + " ended: a step asked for a menu before any menu was shown.",
                  EXIT_FAILURE);
  } catch (const std::exception& problem) {
    return Report(std::cerr, name + " ended after an unexpected problem: " + problem.what(),
                  EXIT_FAILURE);
  } catch (...) {
    return Report(std::cerr, name + " ended after an unexpected problem.", EXIT_FAILURE);
  }
}

}  // namespace talvora

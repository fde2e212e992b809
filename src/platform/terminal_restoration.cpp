// The exit, terminate and signal handlers that put the terminal back.
#include "platform/terminal_restoration.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/printer_device.h"

namespace talvora {
namespace {

// Hang-up, interrupt, quit and termination end a program; abort is where a failed check and an
// uncaught exception end up.
constexpr std::array ENDING_SIGNALS = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT};

// Everything a signal handler reads is fixed before the handlers are armed.
struct ArmedPlan {
  volatile sig_atomic_t armed = 0;
  void (*restore)() = nullptr;
  std::array<char, 512> bytes{};
  std::size_t byteCount = 0;
  int outputDescriptor = 1;
  int inputDescriptor = 0;
  termios shellModes{};
};

ArmedPlan armedPlan;
std::terminate_handler previousTerminateHandler = nullptr;
bool handlersInstalled = false;

// The hang-up and termination that a program with a pool notes instead of ending at once.
struct DeferredEnd {
  volatile sig_atomic_t deferred = 0;
  volatile sig_atomic_t notedSignal = 0;
  int wakeReadDescriptor = -1;
  int wakeWriteDescriptor = -1;
};

DeferredEnd deferredEnd;

bool IsDeferrable(int signalNumber) { return signalNumber == SIGHUP || signalNumber == SIGTERM; }

sigset_t DeferrableSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGHUP);
  sigaddset(&signals, SIGTERM);
  return signals;
}

void WriteAll(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = write(descriptor, bytes, count);
    if (written <= 0) return;  // a terminal that has gone needs no repair
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

void RestoreFromSignal(int signalNumber) {
  if (IsDeferrable(signalNumber) && deferredEnd.deferred && deferredEnd.notedSignal == 0) {
    const int savedErrno = errno;
    deferredEnd.notedSignal = signalNumber;
    const char wake = 1;
    [[maybe_unused]] ssize_t ignored = write(deferredEnd.wakeWriteDescriptor, &wake, 1);
    // A print command being waited for is ended, so that the program reaches its next key wait.
    EndRunningPrintCommand();
    errno = savedErrno;
    return;
  }
  // A print command runs in a process group of its own, which the signal did not reach.
  EndRunningPrintCommand();
  if (armedPlan.armed) {
    armedPlan.armed = 0;
    WriteAll(armedPlan.outputDescriptor, armedPlan.bytes.data(), armedPlan.byteCount);
    tcsetattr(armedPlan.inputDescriptor, TCSADRAIN, &armedPlan.shellModes);
  }
  // The signal is raised again with its usual effect, so the parent sees how the program ended.
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

void RestoreThroughLibrary() {
  EndRunningPrintCommand();
  if (!armedPlan.armed) return;
  armedPlan.armed = 0;
  if (armedPlan.restore != nullptr) armedPlan.restore();
}

[[noreturn]] void RestoreThenTerminate() {
  RestoreThroughLibrary();
  // The standard handler then reports the exception on the restored screen.
  if (previousTerminateHandler != nullptr) previousTerminateHandler();
  std::abort();
}

void InstallHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  struct sigaction action {};
  action.sa_handler = RestoreFromSignal;
  // A noted signal must not make the file and printer operations under way fail: they carry on,
  // and only the key wait, which sleeps in poll, is woken.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : ENDING_SIGNALS) sigaddset(&action.sa_mask, signalNumber);
  for (int signalNumber : ENDING_SIGNALS) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    // A signal the parent chose to ignore (nohup) stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    sigaction(signalNumber, &action, nullptr);
  }
  previousTerminateHandler = std::set_terminate(RestoreThenTerminate);
  std::atexit(RestoreThroughLibrary);
}

void MakeWakePipe() {
  if (deferredEnd.wakeReadDescriptor >= 0) return;
  int descriptors[2];
  if (pipe2(descriptors, O_CLOEXEC | O_NONBLOCK) != 0) return;
  deferredEnd.wakeReadDescriptor = descriptors[0];
  deferredEnd.wakeWriteDescriptor = descriptors[1];
}

}  // namespace

void ArmTerminalRestoration(const RestorationPlan& plan) {
  armedPlan.armed = 0;
  armedPlan.restore = plan.restore;
  armedPlan.byteCount = std::min(plan.signalSafeBytes.size(), armedPlan.bytes.size());
  std::memcpy(armedPlan.bytes.data(), plan.signalSafeBytes.data(), armedPlan.byteCount);
  armedPlan.outputDescriptor = plan.outputDescriptor;
  armedPlan.inputDescriptor = plan.inputDescriptor;
  armedPlan.shellModes = plan.shellModes;
  InstallHandlers();
  armedPlan.armed = 1;
  UnblockEndingSignals();
}

void DisarmTerminalRestoration() { armedPlan.armed = 0; }

void DeferHangUpAndTermination() {
  MakeWakePipe();
  // Without the pipe a key wait could not be woken: the signals then keep ending the program.
  if (deferredEnd.wakeReadDescriptor < 0) return;
  InstallHandlers();
  deferredEnd.deferred = 1;
  UnblockEndingSignals();
}

int NotedEndingSignal() { return deferredEnd.notedSignal; }

int EndingSignalDescriptor() { return deferredEnd.deferred ? deferredEnd.wakeReadDescriptor : -1; }

void EndWithSignal(int signalNumber) {
  DisarmTerminalRestoration();
  signal(signalNumber, SIG_DFL);
  UnblockEndingSignals();
  raise(signalNumber);
  // A signal that does not end the process by default would come back here.
  std::_Exit(128 + signalNumber);
}

void BlockEndingSignalsForProgramStart() {
  const sigset_t signals = DeferrableSignals();
  sigprocmask(SIG_BLOCK, &signals, nullptr);
}

void UnblockEndingSignals() {
  const sigset_t signals = DeferrableSignals();
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace talvora

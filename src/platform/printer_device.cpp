// Print jobs sent whole to a device, a file, a print command or the default print queue.
#include "platform/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/failure.h"
#include "platform/file_descriptor.h"

namespace talvora {
namespace {

using Clock = std::chrono::steady_clock;

// The longest part of a print command's own message kept with its failure.
constexpr std::size_t COMMAND_MESSAGE_LENGTH = 200;

FailureCode PrinterFailureCodeFromErrno(int errorNumber) {
  switch (errorNumber) {
    case ETIMEDOUT:
      return FailureCode::PRINTER_TIMEOUT;
    case ENOSPC:  // a USB printer out of paper, or the disk under a printer file
    case EDQUOT:
      return FailureCode::PRINTER_OUT_OF_PAPER;
    default:
      return FailureCode::PRINTER_FAULT;
  }
}

[[noreturn]] void RaisePrinterFailure(int errorNumber, const std::string& deviceName,
                                      const std::string& target) {
  throw Failure(PrinterFailureCodeFromErrno(errorNumber), deviceName,
                target + ": " + std::strerror(errorNumber));
}

bool TimedOut(Clock::time_point since, std::chrono::milliseconds timeout) {
  return Clock::now() - since >= timeout;
}

// Raised inside a hand-over that the operator gave up; the job is dropped.
struct PrintJobCancelled {};

// Writes bytes[sent...] to a descriptor that does not block, waiting while it takes nothing.
// Returns 0 when all is sent, ETIMEDOUT when nothing moved for the time-out, else the errno of
// the write that failed; `sent` counts what was taken, so a later call goes on from there.
// `whileWaiting` runs at every wait for room.
int SendWithTimeout(int descriptor, std::string_view bytes, std::size_t& sent,
                    std::chrono::milliseconds timeout,
                    const std::function<void()>& whileWaiting = {}) {
  Clock::time_point lastProgress = Clock::now();
  bool claimedRoom = false;
  while (sent < bytes.size()) {
    ssize_t count = write(descriptor, bytes.data() + sent, bytes.size() - sent);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
      lastProgress = Clock::now();
      claimedRoom = false;
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) return EIO;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    if (TimedOut(lastProgress, timeout)) return ETIMEDOUT;
    // A device that cannot tell when it has room (poll says ready, yet the write would block)
    // is given a short pause, so that waiting for it uses no CPU.
    if (claimedRoom) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (whileWaiting) whileWaiting();
    pollfd entry{descriptor, POLLOUT, 0};
    claimedRoom = poll(&entry, 1, 50) > 0;
  }
  return 0;
}

// SIGPIPE would end the program when a print command stops reading; the write then fails with
// EPIPE instead and the command's exit status tells whether the job was printed.
class BrokenPipeIgnored {
 public:
  BrokenPipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;
  ~BrokenPipeIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }

 private:
  struct sigaction previous_ {};
};

constexpr int UNKNOWN_EXIT_STATUS = -1;

// The process group of the print command while it runs, for EndRunningPrintCommand; a signal
// handler may read it at any moment.
volatile sig_atomic_t runningPrintCommand = 0;

// A running print command in a process group of its own; it is always waited for, and stopped
// with everything it started when it is given up on, so that no process is left behind.
class PrintCommandProcess {
 public:
  explicit PrintCommandProcess(pid_t process) : process_(process) { runningPrintCommand = process; }
  PrintCommandProcess(const PrintCommandProcess&) = delete;
  PrintCommandProcess& operator=(const PrintCommandProcess&) = delete;
  ~PrintCommandProcess() {
    if (!ended_) StopAll();
    runningPrintCommand = 0;
  }

  // The exit status, or nothing when the command is still running after the time-out.
  // `whileWaiting` runs at every wait.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout,
                                 const std::function<void()>& whileWaiting) {
    Clock::time_point start = Clock::now();
    while (true) {
      whileWaiting();
      int status = 0;
      pid_t result = waitpid(process_, &status, WNOHANG);
      if (result == process_) {
        Ended();
        return status;
      }
      if (result < 0 && errno != EINTR) {
        Ended();
        return UNKNOWN_EXIT_STATUS;
      }
      if (TimedOut(start, timeout)) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  void Ended() {
    ended_ = true;
    runningPrintCommand = 0;
  }

  void StopAll() {
    kill(-process_, SIGKILL);
    kill(process_, SIGKILL);
    int status = 0;
    while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
    }
  }

  pid_t process_;
  bool ended_ = false;
};

// In the child: the job on standard input, the command's messages kept apart from the screen,
// no descriptor of the program passed on, and the signals as a command expects them.
[[noreturn]] void RunPrintCommand(int jobInput, int messages, const std::vector<char*>& arguments) {
  setpgid(0, 0);
  dup2(jobInput, STDIN_FILENO);
  dup2(messages, STDOUT_FILENO);
  dup2(messages, STDERR_FILENO);
  close_range(3, ~0U, 0);
  signal(SIGPIPE, SIG_DFL);
  sigset_t nothing;
  sigemptyset(&nothing);
  sigprocmask(SIG_SETMASK, &nothing, nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

std::string FirstLineOfMessages(int messages) {
  char text[COMMAND_MESSAGE_LENGTH];
  ssize_t length = pread(messages, text, sizeof text, 0);
  if (length <= 0) return "";
  std::string line(text, static_cast<std::size_t>(length));
  return line.substr(0, line.find('\n'));
}

// The shell, and this program in place of a command it cannot run, end with this status.
constexpr int COMMAND_NOT_FOUND_STATUS = 127;

std::string ExitText(int status) {
  if (status == UNKNOWN_EXIT_STATUS) return "ended, but its status was collected elsewhere";
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
  return "ended in an unknown way";
}

// How the command ended, as the operator is told on the screen.
std::string OutcomeText(int status) {
  if (status == UNKNOWN_EXIT_STATUS) return "FAILED";
  if (WIFEXITED(status) && WEXITSTATUS(status) == COMMAND_NOT_FOUND_STATUS) return "NOT FOUND";
  if (WIFEXITED(status)) return "FAILED, STATUS " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "STOPPED BY SIGNAL " + std::to_string(WTERMSIG(status));
  return "FAILED";
}

}  // namespace

void EndRunningPrintCommand() {
  const pid_t process = runningPrintCommand;
  if (process <= 0) return;
  // The group may not be formed yet in the instant after the start: the command itself goes too.
  kill(-process, SIGKILL);
  kill(process, SIGKILL);
}

std::string PrinterPortName(std::string_view printerPort) {
  std::string name;
  for (char character : printerPort)
    if (character != ' ')
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  return name == "LPT2" || name == "LPT2:" ? "LPT2:" : "LPT1:";
}

PrinterDataFormat PrinterDataFormatOfType(int printerType) {
  return printerType == 3 ? PrinterDataFormat::PLAIN_TEXT : PrinterDataFormat::PRINTER_CODES;
}

PrinterConnection PrinterConnectionFromSetting(const char* setting, PrinterDataFormat format,
                                               std::string settingName) {
  PrinterConnection connection;
  connection.settingName = std::move(settingName);
  if (setting == nullptr || *setting == '\0') {
    connection.kind = PrinterConnection::Kind::PROGRAM;
    connection.arguments = {"lp", "-s"};
    if (format == PrinterDataFormat::PRINTER_CODES)
      connection.arguments.insert(connection.arguments.end(), {"-o", "raw"});
    for (const std::string& argument : connection.arguments)
      connection.commandText += (connection.commandText.empty() ? "" : " ") + argument;
  } else if (*setting == '|') {
    connection.kind = PrinterConnection::Kind::PROGRAM;
    std::string command = setting + 1;
    const std::size_t first = command.find_first_not_of(" \t");
    if (first != std::string::npos) {
      connection.arguments = {"/bin/sh", "-c", command};
      connection.commandText = command.substr(first, command.find_last_not_of(" \t") - first + 1);
    }
  } else {
    connection.kind = PrinterConnection::Kind::DEVICE;
    connection.devicePath = setting;
  }
  return connection;
}

PrinterDevice::PrinterDevice(PrinterConnection connection, std::string deviceName,
                             std::chrono::milliseconds timeout)
    : connection_(std::move(connection)), deviceName_(std::move(deviceName)), timeout_(timeout) {}

void PrinterDevice::Write(std::string_view bytes) {
  if (closed_) throw std::logic_error("a print job written after it was sent");
  job_.append(bytes);
}

bool PrinterDevice::CloseUnlessCancelled(const std::function<bool()>& cancelRequested) {
  cancelRequested_ = &cancelRequested;
  try {
    Close();
  } catch (const PrintJobCancelled&) {
    cancelRequested_ = nullptr;
    job_.clear();
    closed_ = true;
    return false;
  } catch (...) {
    cancelRequested_ = nullptr;
    throw;
  }
  cancelRequested_ = nullptr;
  return true;
}

void PrinterDevice::CheckForCancel() const {
  if (cancelRequested_ != nullptr && (*cancelRequested_)()) throw PrintJobCancelled{};
}

void PrinterDevice::Close() {
  if (closed_) return;
  if (!job_.empty()) {
    if (connection_.kind == PrinterConnection::Kind::DEVICE)
      SendToDevice();
    else
      SendToProgram();
  }
  job_.clear();
  closed_ = true;
}

void PrinterDevice::SendToDevice() {
  const std::string& path = connection_.devicePath;
  // A printer that is unplugged has no device file; one must never be made up in its place.
  bool isDeviceFile = path.rfind("/dev/", 0) == 0;
  int flags =
      O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (isDeviceFile ? 0 : O_CREAT);
  FileDescriptor device(open(path.c_str(), flags, 0666));
  if (!device.IsOpen()) RaisePrinterFailure(errno, deviceName_, path);

  int error = SendWithTimeout(device.get(), job_, sentToDevice_, timeout_);
  if (error == ETIMEDOUT)
    throw Failure(FailureCode::PRINTER_TIMEOUT, deviceName_, path + " takes no more of the job");
  if (error != 0) RaisePrinterFailure(error, deviceName_, path);
  if (int closeError = device.Close(); closeError != 0)
    RaisePrinterFailure(closeError, deviceName_, path);
  sentToDevice_ = 0;
}

Failure PrinterDevice::CommandFailure(const std::string& detail, std::string outcome) const {
  Failure failure(FailureCode::PRINTER_FAULT, deviceName_, detail);
  failure.WithPrintCommandProblem(
      {connection_.commandText, std::move(outcome), connection_.settingName});
  return failure;
}

void PrinterDevice::SendToProgram() {
  const std::vector<std::string>& arguments = connection_.arguments;
  if (arguments.empty()) throw CommandFailure("the print command is empty", "CANNOT START");
  std::string commandText;
  for (const std::string& argument : arguments)
    commandText += (commandText.empty() ? "" : " ") + argument;

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0)
    throw CommandFailure(commandText + ": " + std::strerror(errno), "CANNOT START");
  FileDescriptor jobInput(ends[0]);
  FileDescriptor jobOutput(ends[1]);
  FileDescriptor messages(memfd_create("printer messages", MFD_CLOEXEC));
  if (!messages.IsOpen()) messages = FileDescriptor(open("/dev/null", O_WRONLY | O_CLOEXEC));

  std::vector<char*> argumentPointers;
  for (const std::string& argument : arguments)
    argumentPointers.push_back(const_cast<char*>(argument.c_str()));
  argumentPointers.push_back(nullptr);

  // A signal that ends the program between the start of the command and the moment the command
  // is known would leave it running: signals wait until it is known. The command itself starts
  // with every signal let through again.
  sigset_t everySignal;
  sigset_t previousMask;
  sigfillset(&everySignal);
  pthread_sigmask(SIG_BLOCK, &everySignal, &previousMask);
  pid_t process = fork();
  if (process == 0) RunPrintCommand(jobInput.get(), messages.get(), argumentPointers);
  const int startError = errno;
  std::optional<PrintCommandProcess> command;
  if (process > 0) {
    setpgid(process, process);
    command.emplace(process);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  if (process < 0)
    throw CommandFailure(commandText + ": " + std::strerror(startError), "CANNOT START");
  jobInput.Close();

  int flags = fcntl(jobOutput.get(), F_GETFL);
  fcntl(jobOutput.get(), F_SETFL, flags | O_NONBLOCK);
  {
    BrokenPipeIgnored brokenPipeIgnored;
    std::size_t sent = 0;
    // A command that stops reading has ended or is about to: its exit status says whether it
    // printed, so only a stall is a failure here.
    if (SendWithTimeout(jobOutput.get(), job_, sent, timeout_, [this] { CheckForCancel(); }) ==
        ETIMEDOUT)
      throw Failure(FailureCode::PRINTER_TIMEOUT, deviceName_,
                    commandText + " takes no more of the job");
  }
  jobOutput.Close();

  std::optional<int> status = command->WaitForExit(timeout_, [this] { CheckForCancel(); });
  if (!status)
    throw Failure(FailureCode::PRINTER_TIMEOUT, deviceName_, commandText + " does not finish");
  if (*status != 0) {
    std::string message = FirstLineOfMessages(messages.get());
    throw CommandFailure(
        commandText + " " + ExitText(*status) + (message.empty() ? "" : ": " + message),
        OutcomeText(*status));
  }
}

std::unique_ptr<OutputDevice> SystemPrinterDevices::OpenPrinter(std::string_view printerPort,
                                                                PrinterDataFormat format) {
  std::string portName = PrinterPortName(printerPort);
  const char* settingName = portName == "LPT2:" ? LPT2_SETTING : LPT1_SETTING;
  return std::make_unique<PrinterDevice>(
      PrinterConnectionFromSetting(std::getenv(settingName), format, settingName), portName,
      timeout_);
}

}  // namespace talvora

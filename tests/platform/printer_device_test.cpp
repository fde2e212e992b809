// Print jobs to a device or file, to a command and to the default queue; failures and retries.
#include "platform/printer_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "file_test_support.h"
#include "platform/file_descriptor.h"
#include "platform/terminal_restoration.h"

namespace talvora {
namespace {

// The tests of stalled printers wait this time out in full, so it is kept well below a second.
constexpr std::chrono::milliseconds SHORT_TIMEOUT{300};

// The explicit lengths matter: without the 2, the second string would end at its zero byte and be
// empty. Control bytes, a zero and 0xFF show up a job that is cut or converted on its way.
const std::string JOB = std::string(
                            "\x1B"
                            "P POOL  1\r\n",
                            12) +
                        std::string("\0\xFF", 2) + "LAST LINE\r\n\x0C";

struct PrinterFixture : ::testing::Test {
  TemporaryDirectory directory;
  SystemPrinterDevices printers{SHORT_TIMEOUT};

  // Sends one job to the port, written in two parts as a report writes its lines.
  void Print(const std::string& port, const std::string& job,
             PrinterDataFormat format = PrinterDataFormat::PRINTER_CODES) {
    // The device lives only as long as this call. A failure leaves as an exception and takes the
    // unsent job with it, so tests that retry open the printer themselves and keep the device.
    std::unique_ptr<OutputDevice> printer = printers.OpenPrinter(port, format);
    printer->Write(job.substr(0, job.size() / 2));
    printer->Write(job.substr(job.size() / 2));
    printer->Close();
  }
};

// No print command may be left running or unreaped.
void ExpectNoChildProcessLeft() {
  // waitpid gives 0 for a child still running and a process number for one that ended unreaped;
  // only -1 with ECHILD means there is none. errno is cleared so that an older value cannot pass
  // for the answer.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(PrinterFixture, AFileSettingCollectsTheJobsOneAfterAnother) {
  ScopedSetting printer(LPT1_SETTING, (directory / "printer.out").c_str());
  std::unique_ptr<OutputDevice> job =
      printers.OpenPrinter("LPT1:", PrinterDataFormat::PRINTER_CODES);
  job->Write(JOB);
  // Write only gathers the bytes. Not even an empty file may appear before Close.
  EXPECT_FALSE(directory.Holds("printer.out")) << "the job is sent whole when it is complete";
  job->Close();
  // The second job goes after the first; opening the file must not cut it back to nothing.
  Print("LPT1:", "SECOND JOB");
  EXPECT_EQ(directory.Read("printer.out"), JOB + "SECOND JOB");
}

TEST_F(PrinterFixture, EachPortUsesItsOwnSettingAndOtherTextsMeanLpt1) {
  ScopedSetting first(LPT1_SETTING, (directory / "lpt1.out").c_str());
  ScopedSetting second(LPT2_SETTING, (directory / "lpt2.out").c_str());
  Print("LPT2:", "two");
  // The port is known without its colon and in small letters too.
  Print("lpt2", "two again");
  Print("LPT1:", "one");
  // A text that is no known port falls back to LPT1 and is never used as a path, so its bytes land
  // behind "one" in lpt1.out.
  Print("../../etc/passwd", "damaged port");
  EXPECT_EQ(directory.Read("lpt2.out"), "twotwo again");
  EXPECT_EQ(directory.Read("lpt1.out"), "onedamaged port");
}

TEST_F(PrinterFixture, ACommandSettingGetsTheJobOnItsInput) {
  // The leading bar makes the setting a command instead of a path. The / is applied before the +,
  // so the quotes enclose the finished path.
  std::string setting = "|cat > '" + directory / "piped.out" + "'";
  ScopedSetting printer(LPT2_SETTING, setting.c_str());
  Print("LPT2:", JOB);
  // The file is read straight after Close, so Close has to wait until the command has ended, not
  // just until the bytes are in the pipe.
  EXPECT_EQ(directory.Read("piped.out"), JOB);
  ExpectNoChildProcessLeft();
}

TEST_F(PrinterFixture, AFailingCommandIsAPrinterFaultAndTheRetryPrintsTheWholeJobOnce) {
  // The "printer" works once the flag file is there, as a printer does once it is switched on.
  std::string setting =
      "|test -e '" + directory / "switched-on" + "' && cat >> '" + directory / "paper" + "'";
  ScopedSetting printer(LPT1_SETTING, setting.c_str());
  // At 1 MiB the job cannot simply vanish into the pipe's buffer: the first attempt breaks off
  // while bytes are still unsent.
  const std::string job = JOB + std::string(1 << 20, 'x');  // more than a pipe holds
  std::unique_ptr<OutputDevice> device =
      printers.OpenPrinter("LPT1:", PrinterDataFormat::PRINTER_CODES);
  device->Write(job);
  std::optional<Failure> failure = FailureOf([&] { device->Close(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PRINTER_FAULT);
  EXPECT_EQ(failure->device(), "LPT1:");
  ASSERT_TRUE(failure->printCommandProblem());
  // The status is that of "test -e", which gives 1 for a missing file; the && then skips cat, so
  // nothing reaches the paper.
  EXPECT_EQ(failure->printCommandProblem()->outcome, "FAILED, STATUS 1");
  ExpectNoChildProcessLeft();

  directory.Write("switched-on", "");
  // The same device closes again without a new Write, so it must have kept the job. A new command
  // knows nothing of the first attempt and needs the job from its first byte.
  device->Close();
  // cat appends here, so a part of the job left by the first attempt would show up as extra bytes.
  EXPECT_EQ(directory.Read("paper"), job);
}

// A command is named as the operator set it, with the setting that names it; a device is not a
// command and is only "not on".
TEST_F(PrinterFixture, AFailedCommandNamesItselfHowItEndedAndItsSetting) {
  // The cases are a plain exit status, a command the shell cannot find, a shell that kills itself,
  // and a setting with nothing after the bar. The command is reported without the bar and the
  // blanks around it: "|  exit 4  " becomes "exit 4".
  const struct {
    const char* port;
    const char* settingName;
    const char* setting;
    PrintCommandProblem expected;
  } cases[] = {
      {"LPT1:", LPT1_SETTING, "|  exit 4  ", {"exit 4", "FAILED, STATUS 4", LPT1_SETTING}},
      {"LPT2:",
       LPT2_SETTING,
       "|no-such-print-command -d office",
       {"no-such-print-command -d office", "NOT FOUND", LPT2_SETTING}},
      {"LPT1:", LPT1_SETTING, "|kill -9 $$", {"kill -9 $$", "STOPPED BY SIGNAL 9", LPT1_SETTING}},
      {"LPT1:", LPT1_SETTING, "|   ", {"", "CANNOT START", LPT1_SETTING}},
  };
  for (const auto& each : cases) {
    // Set anew for each case and put back at the end of the round, so no case sees the setting of
    // the one before.
    ScopedSetting printer(each.settingName, each.setting);
    std::optional<Failure> failure = FailureOf([&] { Print(each.port, JOB); });
    ASSERT_TRUE(failure) << each.setting;
    EXPECT_EQ(failure->code(), FailureCode::PRINTER_FAULT) << each.setting;
    ASSERT_TRUE(failure->printCommandProblem()) << each.setting;
    EXPECT_EQ(failure->printCommandProblem()->command, each.expected.command);
    EXPECT_EQ(failure->printCommandProblem()->outcome, each.expected.outcome);
    EXPECT_EQ(failure->printCommandProblem()->setting, each.expected.setting);
  }
  // A path gives the same failure code as a command does; only the missing command details tell
  // the two apart.
  ScopedSetting device(LPT1_SETTING, "/dev/no-such-printer");
  std::optional<Failure> failure = FailureOf([&] { Print("LPT1:", JOB); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PRINTER_FAULT);
  EXPECT_FALSE(failure->printCommandProblem())
      << "a device that is not there is a printer that is not on";
}

TEST_F(PrinterFixture, ACommandThatStopsReadingNeitherEndsTheProgramNorLeavesSigpipeIgnored) {
  // The command ends without reading, so writing 1 MiB runs into a pipe with no reader. That
  // raises SIGPIPE, which by default would end the whole program.
  ScopedSetting printer(LPT1_SETTING, "|exit 3");
  std::optional<Failure> failure = FailureOf([&] { Print("LPT1:", std::string(1 << 20, 'x')); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PRINTER_FAULT);
  struct sigaction current {};
  // With a null new action, sigaction only reports the current one. The handling must be back at
  // the default, whatever was done to it during the write.
  sigaction(SIGPIPE, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
  ExpectNoChildProcessLeft();
}

TEST_F(PrinterFixture, ACommandThatHangsIsATimeOutAndIsStopped) {
  // Two places to hang: the first command never reads, so the write stalls once the pipe is full;
  // the second takes the whole job and then does not end, so the wait after the last byte needs a
  // limit too.
  for (const char* setting : {"|sleep 30", "|cat > /dev/null; sleep 30"}) {
    ScopedSetting printer(LPT1_SETTING, setting);
    std::optional<Failure> failure = FailureOf([&] { Print("LPT1:", std::string(1 << 20, 'x')); });
    ASSERT_TRUE(failure) << setting;
    EXPECT_EQ(failure->code(), FailureCode::PRINTER_TIMEOUT) << setting;
    // Reporting the time-out is not enough: the sleeping command has to be stopped and reaped
    // before the failure comes back.
    ExpectNoChildProcessLeft();
  }
}

// A process that has ended, whether or not anyone has reaped it yet.
bool ProcessHasEnded(pid_t process) {
  // The line begins with the process number, the name in brackets and the state letter. Reading by
  // words works for names without blanks, such as "(sleep)". If the file cannot be read, the
  // process is gone.
  std::ifstream status("/proc/" + std::to_string(process) + "/stat");
  std::string pid, name, state;
  if (!(status >> pid >> name >> state)) return true;
  return state == "Z" || state == "X";
}

// The print command runs in a process group of its own, so a signal that ends the program does not
// reach it: the program ends it on the way out, before the terminal is restored.
TEST_F(PrinterFixture, AProgramEndedByASignalWhilePrintingEndsThePrintCommand) {
  for (int signalNumber : {SIGTERM, SIGINT, SIGQUIT}) {
    const std::string pidFile = directory / ("command" + std::to_string(signalNumber));
    // The signal is meant to end the program that prints, so that program is a forked copy and the
    // test itself survives to look at the outcome.
    pid_t program = fork();
    if (program == 0) {
      RestorationPlan plan;
      // Both descriptors lead to /dev/null, so the restoration that the signal sets off does not
      // write to the terminal the tests run on.
      plan.outputDescriptor = open("/dev/null", O_WRONLY);
      plan.inputDescriptor = plan.outputDescriptor;
      ArmTerminalRestoration(plan);
      // exec puts sleep in the place of the shell under the same process number, so the number in
      // the file is that of the process to be ended.
      ScopedSetting printer(LPT1_SETTING, ("|echo $$ > " + pidFile + "; exec sleep 60").c_str());
      // A whole minute, so that it is the signal and not the time-out that ends the command.
      SystemPrinterDevices slowPrinters{std::chrono::milliseconds(60000)};
      std::unique_ptr<OutputDevice> job =
          slowPrinters.OpenPrinter("LPT1:", PrinterDataFormat::PRINTER_CODES);
      job->Write(JOB);
      job->Close();
      // Reached only if Close returns. _exit keeps the copy from running on into the rest of the
      // tests; the check for a signal below then fails.
      _exit(0);
    }
    std::string commandPid;
    // Waits up to about five seconds for the command to write its number. A file that is missing
    // or still empty leaves the text empty, and the loop tries again.
    for (int attempt = 0; attempt < 5000 && commandPid.empty(); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::ifstream(pidFile) >> commandPid;
    }
    ASSERT_FALSE(commandPid.empty()) << "the print command did not start";
    kill(program, signalNumber);
    int status = 0;
    waitpid(program, &status, 0);
    // The signal must still take its usual effect after the clean-up: a program that caught it and
    // left through exit would not count as ended by it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
        << "ended as the signal ends it";
    const pid_t command = std::stoi(commandPid);
    // The command is a child of the ended program and not of this test, so waitpid cannot tell
    // about it; its state is looked up instead, for up to about two seconds.
    for (int attempt = 0; attempt < 2000 && !ProcessHasEnded(command); ++attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ProcessHasEnded(command))
        << "the print command is still running after signal " << signalNumber;
    // If the expectation failed, this keeps the sleeping command from outliving the test.
    kill(command, SIGKILL);
  }
}

TEST_F(PrinterFixture, PrintCommandsInheritNoDescriptorOfTheProgram) {
  // Number 57 lies far above the three standard descriptors, so it is easy to find in the listing
  // if it gets through.
  int kept =
      dup2(open("/dev/null", O_RDONLY), 57);  // as a hand-off descriptor would be: no close-on-exec
  ASSERT_EQ(kept, 57);
  std::string setting = "|ls /proc/self/fd > '" + directory / "descriptors" + "'";
  ScopedSetting printer(LPT1_SETTING, setting.c_str());
  Print("LPT1:", JOB);
  close(kept);
  std::string descriptors = directory.Read("descriptors");
  // ls also lists the descriptor it reads the directory with, so the text is searched and not
  // compared as a whole.
  EXPECT_NE(descriptors.find("0\n1\n2\n"), std::string::npos) << descriptors;
  EXPECT_EQ(descriptors.find("57"), std::string::npos) << descriptors;
}

// A stand-in for lp on the search path that keeps its arguments and the job.
struct DefaultQueueFixture : PrinterFixture {
  void InstallLp(int exitStatus) {
    std::filesystem::create_directory(directory / "bin");
    // The script writes its arguments to one file and its input to another, then complains on its
    // error output and leaves with the given status. The complaint comes even with status 0, so
    // error text alone must not count as a failure.
    directory.Write("bin/lp",
                    "#!/bin/sh\necho \"$@\" > '" + directory / "arguments" + "'\ncat > '" +
                        directory / "queued" +
                        "'\necho 'lp: Error - no default destination available.' >&2\nexit " +
                        std::to_string(exitStatus) + "\n");
    // A file without the execute right would be passed over in the search for lp.
    chmod((directory / "bin/lp").c_str(), 0755);
  }
  // Members are set up in the order written and put back in reverse. searchPath therefore has to
  // stand before path, which takes its text from it.
  ScopedSetting unset{LPT1_SETTING, nullptr};
  // The test's own directory comes first so that its lp hides a real one; the rest of the path
  // stays because the script needs cat.
  std::string searchPath =
      directory / "bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  ScopedSetting path{"PATH", searchPath.c_str()};
};

TEST_F(DefaultQueueFixture, AnUnsetPortPrintsToTheDefaultQueueRawOnlyForPrinterCodes) {
  InstallLp(0);
  Print("LPT1:", JOB, PrinterDataFormat::PRINTER_CODES);
  // Printer codes must pass through the queue unchanged, hence "-o raw"; plain text is sent
  // without it. The second job overwrites the arguments of the first, so each comparison sees one
  // call.
  EXPECT_EQ(directory.Read("arguments"), "-s -o raw\n");
  EXPECT_EQ(directory.Read("queued"), JOB);
  Print("LPT1:", "plain text\r\n\x0C", PrinterDataFormat::PLAIN_TEXT);
  EXPECT_EQ(directory.Read("arguments"), "-s\n");
}

TEST_F(DefaultQueueFixture, AQueueThatRefusesTheJobIsAFailedPrintCommand) {
  InstallLp(1);
  std::optional<Failure> failure = FailureOf([&] { Print("LPT1:", JOB); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PRINTER_FAULT);
  // What the command wrote on its error output is carried into the failure's text, where it tells
  // more than the status alone.
  EXPECT_NE(std::string(failure->what()).find("no default destination"), std::string::npos)
      << failure->what();
  ASSERT_TRUE(failure->printCommandProblem());
  EXPECT_EQ(failure->printCommandProblem()->command, "lp -s -o raw");
  EXPECT_EQ(failure->printCommandProblem()->outcome, "FAILED, STATUS 1");
}

TEST_F(DefaultQueueFixture, NoPrintSystemIsAPrintCommandNotFound) {
  // InstallLp was not called, so this directory does not exist and the search finds no lp at all.
  // The change lies on top of the fixture's own and is undone before it.
  ScopedSetting noLp{"PATH", (directory / "bin").c_str()};
  std::optional<Failure> failure = FailureOf([&] { Print("LPT1:", JOB); });
  ASSERT_TRUE(failure);
  ASSERT_TRUE(failure->printCommandProblem());
  EXPECT_EQ(failure->printCommandProblem()->command, "lp -s -o raw");
  EXPECT_EQ(failure->printCommandProblem()->outcome, "NOT FOUND");
  // Although this setting is unset, it is the one named, as it is the port's own.
  EXPECT_EQ(failure->printCommandProblem()->setting, LPT1_SETTING);
}

TEST_F(PrinterFixture, DeviceFailuresTellOffFromOutOfPaper) {
  struct Case {
    std::string setting;
    FailureCode expected;
  };
  std::string fifoWithoutReader = directory / "no-reader";
  // A named pipe that nobody reads: a plain open for writing would wait for a reader without end.
  // The expected code is a fault, so the device has to be turned down at once and not after a
  // time-out.
  mkfifo(fifoWithoutReader.c_str(), 0600);
  // /dev/full can be opened, but every write to it fails for lack of space, which stands for
  // missing paper. The other three already fail on opening.
  const Case cases[] = {
      {"/dev/talvora-unplugged-printer", FailureCode::PRINTER_FAULT},
      {fifoWithoutReader, FailureCode::PRINTER_FAULT},
      {directory / "missing/printer.out", FailureCode::PRINTER_FAULT},
      {"/dev/full", FailureCode::PRINTER_OUT_OF_PAPER},
  };
  for (const Case& test : cases) {
    ScopedSetting printer(LPT2_SETTING, test.setting.c_str());
    std::optional<Failure> failure = FailureOf([&] { Print("LPT2:", JOB); });
    ASSERT_TRUE(failure) << test.setting;
    EXPECT_EQ(failure->code(), test.expected) << test.setting;
    EXPECT_EQ(failure->device(), "LPT2:") << test.setting;
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/talvora-unplugged-printer"))
      << "no file is made up for a device";
}

TEST_F(PrinterFixture, ADeviceThatStopsTakingBytesTimesOutAndTheRetryGoesOnWhereItStopped) {
  std::string device = directory / "stalled-printer";
  ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
  // The test holds the reading end, so the printer can be opened, but reads nothing yet: the pipe
  // fills up and the device stalls. Without O_NONBLOCK this open would itself wait for a writer.
  FileDescriptor paper(open(device.c_str(), O_RDONLY | O_NONBLOCK));
  ScopedSetting printer(LPT1_SETTING, device.c_str());
  // The job is larger than the pipe's usual buffer, so it cannot fit before the stall, and END
  // shows whether the tail arrived.
  const std::string job = JOB + std::string(256 * 1024, 'x') + "END";
  std::unique_ptr<OutputDevice> printJob =
      printers.OpenPrinter("LPT1:", PrinterDataFormat::PRINTER_CODES);
  printJob->Write(job);
  std::optional<Failure> failure = FailureOf([&] { printJob->Close(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PRINTER_TIMEOUT);

  // The printer moves again: everything it took before and after the stall is the job, once.
  std::string printed;
  // The reading has to go on beside Close, which can send the rest only while someone empties the
  // pipe.
  std::thread feeder([&] {
    char block[65536];
    // idle counts the empty reads in a row, about a millisecond each, and starts again with every
    // block. After some five seconds of silence the loop gives up, so a lost tail fails the
    // comparison and does not hang the test.
    for (int idle = 0; printed.size() < job.size() && idle < 5000;) {
      ssize_t count = read(paper.get(), block, sizeof block);
      if (count > 0) {
        printed.append(block, static_cast<std::size_t>(count));
        idle = 0;
      } else {
        ++idle;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  });
  printJob->Close();
  // printed belongs to the feeder until it has ended; reading it earlier would be a data race.
  feeder.join();
  // A command gets the whole job again, but a device keeps what it took. The retry must go on from
  // the first unsent byte: starting over would repeat the beginning, and skipping would leave a
  // gap.
  EXPECT_EQ(printed, job);
}

}  // namespace
}  // namespace talvora

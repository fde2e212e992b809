// Report files: put in place of the earlier report only when complete, every failure raised where
// it happens.
#include "platform/report_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "file_test_support.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// Writes reports through ReportFile, directly or as the device CreateReportFile returns, and reads
// the folder back to see which report stands under the name. The new report grows in a file beside
// the earlier one and takes its name only when Close succeeds. Tests that need a full disk or a
// killed program run in a forked child, because a file size limit and the handling of its signal
// hold for a whole process. The child reports through its exit status, and the parent then looks
// at the folder.
struct ReportFileFixture : ::testing::Test {
  TemporaryDirectory directory;
  DiskFileSystem files;
};

// The literal is split after the first escape because a hexadecimal escape takes in every hex
// digit that follows: the E would become part of the number.
const std::string REPORT_BYTES =
    "\x1B"
    "E\x1B(10U POOL  1\r\n\r\n  1 SMITH J\r\n\x0C";

TEST_F(ReportFileFixture, ReplacesAnEarlierReportWithExactlyTheBytesWritten) {
  // Longer than the new report, so that any remainder of the old bytes would show up behind the
  // new ones.
  directory.Write("RG.RPT", std::string(5000, 'x'));
  std::unique_ptr<OutputDevice> report = files.CreateReportFile(directory / "RG.RPT");
  report->Write(REPORT_BYTES.substr(0, 10));
  report->Write(REPORT_BYTES.substr(10));
  report->Close();
  EXPECT_EQ(directory.Read("RG.RPT"), REPORT_BYTES);
}

// The report path may be a shared directory: a link planted at a report's name is replaced by the
// report, and the file it names is never written.
TEST_F(ReportFileFixture, ALinkAtTheReportNameIsReplacedNotWrittenThrough) {
  std::filesystem::create_directory(directory / "home");
  directory.Write("home/.profile", "the user's own file");
  std::filesystem::create_symlink(directory / "home/.profile", directory / "RG.RPT");
  std::unique_ptr<OutputDevice> report = files.CreateReportFile(directory / "RG.RPT");
  report->Write(REPORT_BYTES);
  report->Close();
  EXPECT_FALSE(std::filesystem::is_symlink(directory / "RG.RPT"));
  EXPECT_EQ(directory.Read("RG.RPT"), REPORT_BYTES);
  EXPECT_EQ(directory.Read("home/.profile"), "the user's own file");
}

TEST_F(ReportFileFixture, AReportPathOnADriveWritesThere) {
  ScopedSetting drive(DRIVE_A_SETTING, directory.path().c_str());
  std::unique_ptr<OutputDevice> report = files.CreateReportFile("A:\\INDIV.RPT");
  report->Write(REPORT_BYTES);
  report->Close();
  EXPECT_EQ(directory.Read("INDIV.RPT"), REPORT_BYTES);
}

TEST_F(ReportFileFixture, AReportPathThatNamesNoDirectoryIsPathNotFound) {
  std::optional<Failure> failure =
      FailureOf([&] { files.CreateReportFile(directory / "REPORTS/RG.RPT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PATH_NOT_FOUND);
}

// Runs the steps in a child whose files may grow to `limit` bytes, as on a disk that is nearly
// full; returns the child's exit status.
template <typename Steps>
int StatusWithFileSizeLimit(rlim_t limit, Steps steps) {
  pid_t child = fork();
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the report code can turn into a failure.
    signal(SIGXFSZ, SIG_IGN);
    rlimit size{limit, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &size);
    // An exit status keeps only eight bits, so the steps must return a number from 0 to 255.
    _exit(steps());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // -1 marks a child ended by a signal and cannot be mistaken for an exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CodeOf(const std::optional<Failure>& failure) {
  return failure ? static_cast<int>(failure->code()) : 0;
}

TEST_F(ReportFileFixture, AFullDiskIsRaisedByTheWriteOrCloseThatMeetsIt) {
  // The report has 33 bytes and the limit is 10. Write stands outside FailureOf because it must
  // accept so small a report; the limit is met when Close puts the bytes on disk.
  const int closeStatus = StatusWithFileSizeLimit(10, [&] {
    ReportFile small(directory / "RG.RPT", "disk");
    small.Write(REPORT_BYTES);
    const int first = CodeOf(FailureOf([&] { small.Close(); }));
    const int second = CodeOf(FailureOf([&] { small.Close(); }));
    // Two different outcomes become 0, the number CodeOf gives for no failure, so that the
    // comparison below fails.
    return first == second ? first : 0;
  });
  EXPECT_EQ(closeStatus, static_cast<int>(FailureCode::DISK_FULL)) << "both closes raise it";

  // The 70000 bytes must be accepted although only 1000 fit; the four bytes after them meet the
  // failure.
  const int writeStatus = StatusWithFileSizeLimit(1000, [&] {
    ReportFile large(directory / "RG.RPT", "disk");
    large.Write(std::string(70000, 'x'));
    return CodeOf(FailureOf([&] { large.Write("more"); }));
  });
  EXPECT_EQ(writeStatus, static_cast<int>(FailureCode::DISK_FULL));
}

// The earlier report of the name is replaced only by a complete one: a report that fails or is
// never closed leaves it, and nothing else, in the folder.
TEST_F(ReportFileFixture, AReportThatFailsOrIsGivenUpLeavesTheEarlierOne) {
  const std::string earlier = "earlier report\r\n\x0C";
  directory.Write("RG.RPT", earlier);
  const int status = StatusWithFileSizeLimit(100, [&] {
    ReportFile report(directory / "RG.RPT", "disk");
    report.Write(std::string(500, 'x'));
    return CodeOf(FailureOf([&] { report.Close(); }));
  });
  EXPECT_EQ(status, static_cast<int>(FailureCode::DISK_FULL));
  EXPECT_EQ(directory.Read("RG.RPT"), earlier);
  EXPECT_EQ(directory.EntryCount(), 1u);

  {
    std::unique_ptr<OutputDevice> report = files.CreateReportFile(directory / "RG.RPT");
    report->Write(REPORT_BYTES);
    EXPECT_EQ(directory.Read("RG.RPT"), earlier)
        << "still the earlier one while the new one is written";
  }
  EXPECT_EQ(directory.Read("RG.RPT"), earlier);
  EXPECT_EQ(directory.EntryCount(), 1u);
}

TEST_F(ReportFileFixture, AReportKilledHalfWayLeavesTheEarlierOneWhole) {
  const std::string earlier(3000, 'E');
  directory.Write("RG.RPT", earlier);
  pid_t child = fork();
  if (child == 0) {
    ReportFile report(directory / "RG.RPT", "disk");
    // Never ends by itself; the parent's kill is what stops the child.
    for (;;) report.Write(std::string(4096, 'N'));
  }
  // Killed once the report has grown beside the earlier one.
  for (int attempt = 0; attempt < 5000 && directory.EntryCount() == 1; ++attempt)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  // SIGKILL cannot be caught, so no destructor runs in the child. Its unfinished file may remain,
  // which is why only the earlier report is checked and not the number of entries.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(directory.Read("RG.RPT"), earlier);
}

TEST_F(ReportFileFixture, ANameThatIsNoFileIsRefused) {
  std::filesystem::create_directory(directory / "RG.RPT");
  std::optional<Failure> failure = FailureOf([&] { files.CreateReportFile(directory / "RG.RPT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::FILE_NOT_FOUND);
}

TEST_F(ReportFileFixture, AWriteTriedAgainAfterTheDiskHasRoomAddsItsBytesOnce) {
  // The first part is accepted, and the second brings the total to 70000 bytes, which is when the
  // limit of 1000 is met. The retry must neither repeat bytes already on disk nor find the second
  // part kept from the refused call.
  const std::string first(60000, 'a');
  const std::string second(10000, 'b');
  pid_t child = fork();
  if (child == 0) {
    // A file size limit refuses the write part way through, as a disk that fills up does; lifting
    // it is the operator making room.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard limit left unlimited, the child may raise the
    // soft one again without special rights.
    rlimit limit{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    ReportFile report(directory / "RG.RPT", "disk");
    report.Write(first);
    bool refused = FailureOf([&] { report.Write(second); }).has_value();
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    report.Write(second);
    report.Close();
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the first write of the second part was not refused";
  EXPECT_EQ(directory.Read("RG.RPT"), first + second);
}

TEST_F(ReportFileFixture, AWriteProtectedDirectoryIsWriteProtected) {
  if (geteuid() == 0) GTEST_SKIP() << "an administrator may write into any directory";
  std::filesystem::create_directory(directory / "locked");
  chmod((directory / "locked").c_str(), 0555);
  std::optional<Failure> failure =
      FailureOf([&] { files.CreateReportFile(directory / "locked/RG.RPT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::WRITE_PROTECTED);
}

}  // namespace
}  // namespace talvora

// Report files: created or replaced, written in place, and every failure raised where it happens.
#include "platform/report_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "file_test_support.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace talvora {
namespace {

struct ReportFileFixture : ::testing::Test {
  TemporaryDirectory directory;
  DiskFileSystem files;
};

const std::string REPORT_BYTES =
    "\x1B"
    "E\x1B(10U POOL  1\r\n\r\n  1 SMITH J\r\n\x0C";

TEST_F(ReportFileFixture, ReplacesAnEarlierReportWithExactlyTheBytesWritten) {
  directory.Write("RG.RPT", std::string(5000, 'x'));
  std::unique_ptr<OutputDevice> report = files.CreateReportFile(directory / "RG.RPT");
  report->Write(REPORT_BYTES.substr(0, 10));
  report->Write(REPORT_BYTES.substr(10));
  report->Close();
  EXPECT_EQ(directory.Read("RG.RPT"), REPORT_BYTES);
}

TEST_F(ReportFileFixture, AReportPathOnADriveWritesThere) {
  ScopedSetting drive(DRIVE_A_SETTING, directory.path().c_str());
  std::unique_ptr<OutputDevice> report = files.CreateReportFile("A:\\INDIV.RPT");
  report->Write(REPORT_BYTES);
  report->Close();
  EXPECT_EQ(directory.Read("INDIV.RPT"), REPORT_BYTES);
}

TEST_F(ReportFileFixture, AReportPathThatNamesNoDirectoryIsPathNotFound) {
  std::optional<Failure> failure = FailureOf([&] { files.CreateReportFile(directory / "REPORTS/RG.RPT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PATH_NOT_FOUND);
}

TEST_F(ReportFileFixture, AFullDiskIsRaisedByTheWriteOrCloseThatMeetsIt) {
  ReportFile small("/dev/full", "dev");
  small.Write(REPORT_BYTES);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    std::optional<Failure> failure = FailureOf([&] { small.Close(); });
    ASSERT_TRUE(failure) << "attempt " << attempt;
    EXPECT_EQ(failure->code(), FailureCode::DISK_FULL);
    EXPECT_EQ(failure->device(), "dev");
  }

  ReportFile large("/dev/full", "dev");
  large.Write(std::string(70000, 'x'));
  std::optional<Failure> failure = FailureOf([&] { large.Write("more"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::DISK_FULL);
}

TEST_F(ReportFileFixture, AWriteTriedAgainAfterTheDiskHasRoomAddsItsBytesOnce) {
  const std::string first(60000, 'a');
  const std::string second(10000, 'b');
  pid_t child = fork();
  if (child == 0) {
    // A file size limit refuses the write part way through, as a disk that fills up does; lifting
    // it is the operator making room.
    signal(SIGXFSZ, SIG_IGN);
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
  std::optional<Failure> failure = FailureOf([&] { files.CreateReportFile(directory / "locked/RG.RPT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::WRITE_PROTECTED);
}

}  // namespace
}  // namespace talvora

// Directories and copies to a free name, the same on the disk and in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "file_test_support.h"
#include "platform/file_system.h"
#include "platform/memory_file_system.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// One file system with a directory of its own ("/pool/" in memory, a scratch directory on disk).
struct FileSystemUnderTest {
  // Chooses the root in SetUp and ends the test's name, so it must be unique and made of letters
  // or digits.
  std::string description;
  // A function instead of an object, so that every test starts with a new file system.
  std::function<std::unique_ptr<FileSystem>()> make;
};

class DirectoriesTest : public ::testing::TestWithParam<FileSystemUnderTest> {
 protected:
  void SetUp() override {
    files = GetParam().make();
    // Names are appended to root as they are, so it has to end with a slash.
    root = GetParam().description == "disk" ? scratch.path() : "/pool/";
    files->MakeDirectories(root);
  }
  void Save(const std::string& name, const std::string& bytes) {
    // The parent directories are made first, so a test can save a nested path in one call.
    files->MakeDirectories(DirectoryOf(root + name));
    files->SaveFile(root + name, bytes, LinkAtPath::REPLACE_THE_LINK);
  }

  TemporaryDirectory scratch;
  std::unique_ptr<FileSystem> files;
  std::string root;
};

TEST_P(DirectoriesTest, MakesEveryMissingDirectoryAndLeavesOneThatIsThere) {
  files->MakeDirectories(root + "export/week/");
  EXPECT_TRUE(files->IsDirectory(root + "export"));
  EXPECT_TRUE(files->IsDirectory(root + "export/week/"));
  // Saved before the second MakeDirectories, which must leave the page in place and accept the
  // path without its final slash.
  Save("export/week/week-3.html", "page");
  files->MakeDirectories(root + "export/week");
  EXPECT_EQ(files->ReadFile(root + "export/week/week-3.html"), "page");
}

TEST_P(DirectoriesTest, OnlyADirectoryIsADirectory) {
  Save("WKCU01.DAT", "pool");
  EXPECT_FALSE(files->IsDirectory(root + "WKCU01.DAT"));
  EXPECT_FALSE(files->IsDirectory(root + "missing/"));
  // Seven characters with a zero byte inside. Cut at that byte, the path would read "/pool", which
  // is a directory in memory, so the whole string has to be judged.
  EXPECT_FALSE(files->IsDirectory(std::string("/pool\0/", 7)));
}

TEST_P(DirectoriesTest, AFileInTheWayOfADirectoryIsAFailureThatNamesTheDirectory) {
  Save("taken", "a file");
  const std::optional<Failure> failure =
      FailureOf([&] { files->MakeDirectories(root + "taken/"); });
  ASSERT_TRUE(failure);
  // rfind from position 0 tests for a prefix: the message must start with the path as it was
  // given, slash included, and the reason after it is left open.
  EXPECT_EQ(failure->detail().rfind(root + "taken/: ", 0), 0u) << failure->detail();
  EXPECT_EQ(files->ReadFile(root + "taken"), "a file");
}

TEST_P(DirectoriesTest, CopiesAFileOrADirectoryWithWhatItHoldsToAFreeName) {
  Save("DEFAULT.DAT", "default pool");
  Save("DISK/SCHLIST.SCH", "list");
  Save("DISK/SEASONS/SEASON27.SCH", "season");

  EXPECT_TRUE(files->CopyToFreeName(root + "DEFAULT.DAT", root + "WKCU01.DAT"));
  EXPECT_TRUE(files->CopyToFreeName(root + "DISK", root + "COPY"));

  EXPECT_EQ(files->ReadFile(root + "WKCU01.DAT"), "default pool");
  EXPECT_EQ(files->ReadFile(root + "COPY/SCHLIST.SCH"), "list");
  EXPECT_EQ(files->ReadFile(root + "COPY/SEASONS/SEASON27.SCH"), "season");
  EXPECT_EQ(files->ReadFile(root + "DISK/SCHLIST.SCH"), "list");
}

TEST_P(DirectoriesTest, ANameThatIsTakenIsLeftAsItIs) {
  Save("DEFAULT.DAT", "default pool");
  Save("WKCU01.DAT", "the season so far");
  Save("DISK/SCHLIST.SCH", "list");
  Save("OTHER/NOTES.DOC", "notes");

  EXPECT_FALSE(files->CopyToFreeName(root + "DEFAULT.DAT", root + "WKCU01.DAT"));
  EXPECT_FALSE(files->CopyToFreeName(root + "DEFAULT.DAT", root + "OTHER"));
  // A directory is not merged into one that exists: OTHER must still list NOTES.DOC alone.
  EXPECT_FALSE(files->CopyToFreeName(root + "DISK", root + "OTHER"));

  EXPECT_EQ(files->ReadFile(root + "WKCU01.DAT"), "the season so far");
  EXPECT_EQ(files->ListFiles(root + "OTHER/"), std::vector<std::string>{"NOTES.DOC"});
}

TEST_P(DirectoriesTest, CopyingWhatIsNotThereIsAFailure) {
  // A missing source throws, while a taken name only returns false, so a caller can tell the two
  // apart.
  EXPECT_TRUE(FailureOf([&] { files->CopyToFreeName(root + "missing", root + "copy"); }));
}

INSTANTIATE_TEST_SUITE_P(
    DiskAndMemory, DirectoriesTest,
    ::testing::Values(
        FileSystemUnderTest{"disk", [] { return std::make_unique<DiskFileSystem>(); }},
        FileSystemUnderTest{"memory", [] { return std::make_unique<MemoryFileSystem>(); }}),
    [](const ::testing::TestParamInfo<FileSystemUnderTest>& tested) {
      return tested.param.description;
    });

TEST(DiskFileSystemCopy, ALinkThatLeadsNowhereTakesTheNameAndACopyKeepsThePermissions) {
  TemporaryDirectory directory;
  DiskFileSystem files;
  directory.Write("DEFAULT.DAT", "default pool");
  chmod((directory / "DEFAULT.DAT").c_str(), 0640);
  // The link's target does not exist, so a check that follows links would call the name free. The
  // link itself takes the name, and nothing may be created through it at "nowhere".
  ASSERT_EQ(symlink((directory / "nowhere").c_str(), (directory / "WKCU01.DAT").c_str()), 0);

  EXPECT_FALSE(files.CopyToFreeName(directory / "DEFAULT.DAT", directory / "WKCU01.DAT"));
  EXPECT_FALSE(directory.Holds("nowhere"));
  EXPECT_TRUE(files.CopyToFreeName(directory / "DEFAULT.DAT", directory / "WKCU02.DAT"));
  EXPECT_EQ(PermissionsOf(directory / "WKCU02.DAT"), 0640u);
}

TEST(MemoryFileSystemDirectories, AnInjectedFailureStopsTheDirectoryWithItsCode) {
  MemoryFileSystem files;
  // The failure is used up by the first attempt, so the same call succeeds below and makes the
  // parent "/pool/" as well.
  files.FailNext("/pool/export/", FailureCode::WRITE_PROTECTED);
  const std::optional<Failure> failure = FailureOf([&] { files.MakeDirectories("/pool/export/"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::WRITE_PROTECTED);
  EXPECT_FALSE(files.IsDirectory("/pool/export/"));
  files.MakeDirectories("/pool/export/");
  EXPECT_TRUE(files.IsDirectory("/pool/"));
}

}  // namespace
}  // namespace talvora

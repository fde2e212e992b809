// The data path, the program path and the directories behind drives A: and B:.
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "file_test_support.h"

namespace talvora {
namespace {

// Runs a test in another current directory and goes back afterwards.
class CurrentDirectoryChange {
 public:
  // The old directory has to be read before chdir, as the destructor goes back to it. If getcwd
  // fails, previous_ stays empty and the destructor's chdir fails the test.
  explicit CurrentDirectoryChange(const std::string& directory) {
    char current[PATH_MAX];
    if (getcwd(current, sizeof current) != nullptr) previous_ = current;
    EXPECT_EQ(chdir(directory.c_str()), 0);
  }
  ~CurrentDirectoryChange() { EXPECT_EQ(chdir(previous_.c_str()), 0); }

 private:
  std::string previous_;
};

TEST(DataPath, IsTheCurrentDirectoryWithOneTrailingSlash) {
  TemporaryDirectory directory;
  // getcwd gives a path with its links resolved, so the expected text is resolved too; the
  // temporary directory may lie below a link.
  std::string resolved = std::filesystem::canonical(directory.path()).string();
  {
    // The inner block puts the old directory back before the next change begins, so the second
    // object does not remember the temporary directory as the place to return to.
    CurrentDirectoryChange change(directory.path());
    EXPECT_EQ(DataPath(), resolved + "/");
  }
  CurrentDirectoryChange change("/");
  // The root already ends in its slash; adding one without looking would give "//".
  EXPECT_EQ(DataPath(), "/");
}

TEST(ProgramPath, IsTheDirectoryOfTheRunningProgram) {
  std::string path = ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), '/');
  // Ties the test to the name of its own program file: it fails if the test program is built under
  // a name other than platform_tests.
  EXPECT_EQ(access((path + "platform_tests").c_str(), X_OK), 0) << path;
}

TEST(DriveDirectory, IsNotReadyUntilItsSettingNamesADirectory) {
  TemporaryDirectory directory;
  directory.Write("plain-file", "");
  struct Case {
    const char* setting;
    std::string description;
  };
  // A null setting stands for a variable that is not set at all, which is a different case from
  // one set to an empty text.
  const Case notReady[] = {
      {nullptr, "unset"},
      {"", "empty"},
      {"/no/such/directory", "missing directory"},
  };
  for (const Case& test : notReady) {
    ScopedSetting drive(DRIVE_B_SETTING, test.setting);
    std::optional<Failure> failure = FailureOf([] { DriveDirectory('B'); });
    ASSERT_TRUE(failure) << test.description;
    EXPECT_EQ(failure->code(), FailureCode::DRIVE_NOT_READY) << test.description;
    EXPECT_EQ(failure->device(), "B:") << test.description;
  }
  // The path exists but is a plain file, so a check for existence alone would let it through. The
  // drive is asked for as 'a' and still reported as "A:".
  ScopedSetting notADirectory(DRIVE_A_SETTING, (directory / "plain-file").c_str());
  std::optional<Failure> failure = FailureOf([] { DriveDirectory('a'); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->device(), "A:");
}

TEST(DriveDirectory, EndsInOneSlashHoweverTheSettingEnds) {
  TemporaryDirectory directory;
  // directory.path() ends in a slash; cutting the last character gives the same directory in the
  // other spelling.
  std::string withoutSlash = directory.path().substr(0, directory.path().size() - 1);
  {
    ScopedSetting drive(DRIVE_A_SETTING, withoutSlash.c_str());
    EXPECT_EQ(DriveDirectory('A'), directory.path());
    EXPECT_EQ(DriveDirectory('a'), directory.path());
  }
  // A setting that already ends in a slash must not get a second one.
  ScopedSetting drive(DRIVE_B_SETTING, directory.path().c_str());
  EXPECT_EQ(DriveDirectory('B'), directory.path());
}

// The slash is dropped except where it is the whole directory, as in "/WKCU01.DAT". A bare name
// gives "." so that the result can still be used as a directory.
TEST(DirectoryOf, SplitsOffTheFileName) {
  EXPECT_EQ(DirectoryOf("/data/WKCU01.DAT"), "/data");
  EXPECT_EQ(DirectoryOf("/WKCU01.DAT"), "/");
  EXPECT_EQ(DirectoryOf("WKCU01.DAT"), ".");
  EXPECT_EQ(DirectoryOf("/data/reports/"), "/data/reports");
}

TEST(FileNameOf, IsWhatFollowsTheLastSlash) {
  EXPECT_EQ(FileNameOf("/data/games.csv"), "games.csv");
  EXPECT_EQ(FileNameOf("games.csv"), "games.csv");
  EXPECT_EQ(FileNameOf("/data/"), "");
}

TEST(ResolvedPath, TakesOutDotsAndLinksAsFarAsThePathIsThere) {
  TemporaryDirectory directory;
  std::filesystem::create_directory(directory / "pool");
  ASSERT_EQ(symlink((directory / "pool").c_str(), (directory / "link").c_str()), 0);
  // The base is resolved first, so a link above the temporary directory cannot upset the
  // comparisons below.
  const std::string pool = *ResolvedPath(directory / "pool");
  EXPECT_EQ(ResolvedPath(directory / "link/games.csv"), pool + "/games.csv");
  // Neither "old" nor games.csv is there, so "old/.." has to cancel out in the text of the path;
  // asking the disk about it would fail.
  EXPECT_EQ(ResolvedPath(directory / "pool/./old/../games.csv"), pool + "/games.csv");
  EXPECT_EQ(ResolvedPath("/no/such/pool/games.csv"), "/no/such/pool/games.csv");
}

}  // namespace
}  // namespace talvora

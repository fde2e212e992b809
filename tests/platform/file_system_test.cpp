// Reading, testing, deleting, listing and saving files on the disk and on drives A: and B:.
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "file_test_support.h"
#include "platform/paths.h"

namespace talvora::file_system_test {
namespace {

// Runs the file operations on real scratch directories, so that the results come from the kernel.
// The fixture gives each test a fresh directory and file system object; a test then sets up files,
// links, modes or drive settings, calls the operations and checks both the outcome and what is
// left on the disk. Failures arrive as exceptions, which FailureOf turns into values to compare.
// Entry counts after a save show that no temporary file stays behind. Saves that meet a size limit
// or get killed run in a forked child, so the test process goes on unharmed.
struct DiskFileSystemFixture : ::testing::Test {
  TemporaryDirectory directory;
  DiskFileSystem files;
};

// Sets the umask for one test.
class ScopedUmask {
 public:
  // umask sets the new mask and returns the old one, so one call both applies and remembers. The
  // mask belongs to the whole process, which is why the destructor has to put it back for the
  // tests that follow.
  explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
  ~ScopedUmask() { umask(previous_); }

 private:
  mode_t previous_;
};

// The explicit length of 9 keeps the zero byte, which would otherwise end the text: blank, 1,
// blank, CR, LF, 0x1B, E, zero, 0xFF. The literal is split after \x1B because a hex escape takes
// in every hex digit that follows, and E is one.
const std::string POOL_BYTES = std::string(
                                   " 1 \r\n\x1B"
                                   "E\0\xFF",
                                   9) +
                               "end\r\n";

TEST_F(DiskFileSystemFixture, ReadsTheFileByteForByte) {
  directory.Write("WKCU01.DAT", POOL_BYTES);
  EXPECT_EQ(files.ReadFile(directory / "WKCU01.DAT"), POOL_BYTES);
}

TEST_F(DiskFileSystemFixture, ReadFailuresTellAMissingFileFromAMissingDirectory) {
  std::filesystem::create_directory(directory / "A-DIRECTORY");
  struct Case {
    std::string path;
    FailureCode expected;
  };
  const Case cases[] = {
      {directory / "WKCU01.DAT", FailureCode::FILE_NOT_FOUND},
      {directory / "missing/WKCU01.DAT", FailureCode::PATH_NOT_FOUND},
      {directory / "A-DIRECTORY", FailureCode::FILE_NOT_FOUND},
  };
  for (const Case& test : cases) {
    std::optional<Failure> failure = FailureOf([&] { files.ReadFile(test.path); });
    ASSERT_TRUE(failure) << test.path;
    EXPECT_EQ(failure->code(), test.expected) << test.path;
    // All three paths lie on the scratch directory's disk, so each failure must carry that disk's
    // name, even the one whose directory does not exist.
    EXPECT_EQ(failure->device(), DeviceNameOfDirectory(directory.path())) << test.path;
  }
}

TEST_F(DiskFileSystemFixture, ANameWithAZeroCharacterNamesNoFile) {
  // A damaged text in front of a file name must not cut the name short and reach another file.
  directory.Write("REPORTS", "not a report");
  // The zero character is built with a count, since a plain "\0" literal would be taken as an
  // empty string. The / binds before the +, so the zero follows the full path of REPORTS, a file
  // that does exist.
  std::string damaged = directory / "REPORTS" + std::string(1, '\0') + "RG.RPT";
  const std::function<void()> operations[] = {
      [&] { files.ReadFile(damaged); },
      [&] { files.SaveFile(damaged, "x", LinkAtPath::REPLACE_THE_FILE_IT_NAMES); },
      [&] { files.DeleteFile(damaged); }};
  for (const std::function<void()>& operation : operations) {
    std::optional<Failure> failure = FailureOf(operation);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), FailureCode::FILE_NOT_FOUND);
  }
  EXPECT_EQ(directory.Read("REPORTS"), "not a report");
}

TEST_F(DiskFileSystemFixture, AFileBeyondAnySizeOfOursIsTooLong) {
  directory.Write("HUGE.DAT", "");
  // Extends the file without writing any data, so going one byte past the limit costs hardly any
  // space where the disk supports sparse files.
  std::filesystem::resize_file(directory / "HUGE.DAT", MAXIMUM_FILE_SIZE + 1);
  std::optional<Failure> failure = FailureOf([&] { files.ReadFile(directory / "HUGE.DAT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::FILE_TOO_LONG);
}

TEST_F(DiskFileSystemFixture, FileExistsOnlyForFiles) {
  directory.Write("WKRS01.DAT", "x");
  std::filesystem::create_directory(directory / "WKPR01.DAT");
  EXPECT_TRUE(files.FileExists(directory / "WKRS01.DAT"));
  EXPECT_FALSE(files.FileExists(directory / "WKRS02.DAT"));
  EXPECT_FALSE(files.FileExists(directory / "WKPR01.DAT"));
  EXPECT_FALSE(files.FileExists(directory / "missing/WKRS01.DAT"));
}

TEST_F(DiskFileSystemFixture, OnlyADirectoryThatCanBeWrittenTakesReportFiles) {
  directory.Write("WKRS01.DAT", "x");
  std::filesystem::create_directory(directory / "REPORTS");
  // The trailing slash is optional for a directory, and below it does not make a directory out of
  // a plain file.
  EXPECT_TRUE(files.IsWritableDirectory(directory / "REPORTS/"));
  EXPECT_TRUE(files.IsWritableDirectory(directory / "REPORTS"));
  EXPECT_FALSE(files.IsWritableDirectory(directory / "WKRS01.DAT/"));
  EXPECT_FALSE(files.IsWritableDirectory(directory / "missing/"));
  EXPECT_FALSE(files.IsWritableDirectory(""));
  EXPECT_FALSE(files.IsWritableDirectory("A:"));
  // The superuser may write anywhere, so a read-only directory says nothing then.
  if (geteuid() != 0) {
    // 0555 takes away just the write permission; the directory can still be read and entered, so
    // the answer has to come from a test for writing.
    chmod((directory / "REPORTS").c_str(), 0555);
    EXPECT_FALSE(files.IsWritableDirectory(directory / "REPORTS/"));
    chmod((directory / "REPORTS").c_str(), 0755);
  }
}

TEST_F(DiskFileSystemFixture, DeletingAMissingFileIsFileNotFound) {
  directory.Write("WKRS01.DAT", "x");
  files.DeleteFile(directory / "WKRS01.DAT");
  EXPECT_FALSE(directory.Holds("WKRS01.DAT"));
  std::optional<Failure> failure = FailureOf([&] { files.DeleteFile(directory / "WKRS01.DAT"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::FILE_NOT_FOUND);
}

TEST_F(DiskFileSystemFixture, ListsPlainFilesInCharacterOrder) {
  directory.Write("WKCU02.DAT", "");
  directory.Write("MULTI.DAT", "");
  directory.Write("WKCU01.DAT", "");
  // A hidden name must stay out of the list, as must the REPORTS directory. The files are written
  // out of order, so the expected order cannot come from the order of creation.
  directory.Write(".WKCU01.DAT.a1b2c3", "");
  std::filesystem::create_directory(directory / "REPORTS");
  EXPECT_EQ(files.ListFiles(directory.path()),
            (std::vector<std::string>{"MULTI.DAT", "WKCU01.DAT", "WKCU02.DAT"}));
  std::optional<Failure> failure = FailureOf([&] { files.ListFiles(directory / "missing/"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::PATH_NOT_FOUND);
}

TEST_F(DiskFileSystemFixture, DrivePathsNameFilesInTheDrivesDirectory) {
  // While this is set, A: stands for the scratch directory. A backslash, a slash or nothing after
  // the colon makes no difference, nor does the case of the letter.
  ScopedSetting drive(DRIVE_A_SETTING, directory.path().c_str());
  directory.Write("SCHLIST.SCH", "SCHEDULE 1\r\nSCHED1.SCH\r\n");
  for (const char* path : {"A:SCHLIST.SCH", "A:\\SCHLIST.SCH", "a:/SCHLIST.SCH"})
    EXPECT_EQ(files.ReadFile(path), "SCHEDULE 1\r\nSCHED1.SCH\r\n") << path;
  EXPECT_TRUE(files.FileExists("A:\\SCHLIST.SCH"));
  EXPECT_EQ(files.ListFiles("A:"), std::vector<std::string>{"SCHLIST.SCH"});
}

TEST_F(DiskFileSystemFixture, DriveFailuresNameTheDrive) {
  std::filesystem::create_directory(directory / "disk");
  // Lies one level above the directory used as the drive, so a path that climbed out with ".."
  // would read it and raise no failure.
  directory.Write("SECRET.DAT", "not on the disk");
  std::string disk = directory / "disk";
  struct Case {
    const char* setting;
    std::string path;
    FailureCode expected;
  };
  // A drive is not ready both when it has no setting and when its directory does not exist. Once
  // the directory is there, a name it lacks is an ordinary missing file.
  const Case cases[] = {
      {nullptr, "A:\\SCHLIST.SCH", FailureCode::DRIVE_NOT_READY},
      {"/no/such/mount", "A:\\SCHLIST.SCH", FailureCode::DRIVE_NOT_READY},
      {disk.c_str(), "A:\\SCHLIST.SCH", FailureCode::FILE_NOT_FOUND},
      // The schedule names come from the disk's own list and stay inside the drive.
      {disk.c_str(), "A:\\..\\SECRET.DAT", FailureCode::FILE_NOT_FOUND},
      {disk.c_str(), "A:../SECRET.DAT", FailureCode::FILE_NOT_FOUND},
      {disk.c_str(), "A:..", FailureCode::FILE_NOT_FOUND},
  };
  for (const Case& test : cases) {
    // Made anew in each pass: nullptr removes the variable, and the destructor puts the earlier
    // value back before the next case applies its own.
    ScopedSetting drive(DRIVE_A_SETTING, test.setting);
    std::optional<Failure> failure = FailureOf([&] { files.ReadFile(test.path); });
    ASSERT_TRUE(failure) << test.path;
    EXPECT_EQ(failure->code(), test.expected) << test.path;
    // The device is the drive as the user typed it, not the disk that holds its directory.
    EXPECT_EQ(failure->device(), "A:") << test.path;
  }
}

TEST_F(DiskFileSystemFixture, ANewFileFollowsTheUmask) {
  ScopedUmask mask(027);
  files.SaveFile(directory / "WKCU01.DAT", POOL_BYTES, LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  EXPECT_EQ(directory.Read("WKCU01.DAT"), POOL_BYTES);
  // 0666 without the bits of 027 is 0640: the group loses writing and others lose everything.
  EXPECT_EQ(PermissionsOf(directory / "WKCU01.DAT"), 0640u);
  EXPECT_EQ(directory.EntryCount(), 1u);
}

TEST_F(DiskFileSystemFixture, AReplacedFileKeepsItsPermissions) {
  // Longer than the new data, so a tail left over from writing in place without cutting the file
  // would show up in the comparison.
  directory.Write("WKCU01.DAT", "old pool data that is longer than the new");
  // A usual umask such as 022 would give 0644, so 0604 after the save can only have been carried
  // over from the old file.
  chmod((directory / "WKCU01.DAT").c_str(), 0604);
  files.SaveFile(directory / "WKCU01.DAT", POOL_BYTES, LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  EXPECT_EQ(directory.Read("WKCU01.DAT"), POOL_BYTES);
  EXPECT_EQ(PermissionsOf(directory / "WKCU01.DAT"), 0604u);
  EXPECT_EQ(directory.EntryCount(), 1u);
}

TEST_F(DiskFileSystemFixture, SavingThroughALinkReplacesTheFileBehindIt) {
  std::filesystem::create_directory(directory / "store");
  directory.Write("store/WKCU01.DAT", "old");
  std::filesystem::create_symlink(directory / "store/WKCU01.DAT", directory / "WKCU01.DAT");
  files.SaveFile(directory / "WKCU01.DAT", POOL_BYTES, LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  // A rename onto the link's own path would leave a plain file here, so the save has to find out
  // what the link names before it replaces anything.
  EXPECT_TRUE(std::filesystem::is_symlink(directory / "WKCU01.DAT"));
  EXPECT_EQ(directory.Read("store/WKCU01.DAT"), POOL_BYTES);
}

// A link planted where the suite writes a file of its own (the results file, the prior-week copy,
// an export) must not carry the write to what it names: a file elsewhere, a protected file, or a
// file the link would create.
TEST_F(DiskFileSystemFixture, SavingInPlaceOfALinkReplacesTheLinkAndLeavesWhatItNamedAlone) {
  std::filesystem::create_directory(directory / "elsewhere");
  directory.Write("elsewhere/profile", "the user's own file");
  directory.Write("elsewhere/protected", "kept");
  // The target cannot be written, yet the save below has to succeed: with REPLACE_THE_LINK the
  // permissions of the target have no say.
  chmod((directory / "elsewhere/protected").c_str(), 0400);
  ScopedUmask mask(022);
  for (const std::string named :
       {"elsewhere/profile", "elsewhere/protected", "elsewhere/not-yet-there"}) {
    // Clears away the file of the pass before. In the first pass there is nothing to remove, and
    // remove then just returns false.
    std::filesystem::remove(directory / "WKRS01.DAT");
    std::filesystem::create_symlink(directory / named, directory / "WKRS01.DAT");
    files.SaveFile(directory / "WKRS01.DAT", POOL_BYTES, LinkAtPath::REPLACE_THE_LINK);
    EXPECT_FALSE(std::filesystem::is_symlink(directory / "WKRS01.DAT")) << named;
    EXPECT_EQ(directory.Read("WKRS01.DAT"), POOL_BYTES) << named;
    // This is the mode of a new file under the umask 022. Nothing is taken over from the target,
    // not even the 0400 of the protected one.
    EXPECT_EQ(PermissionsOf(directory / "WKRS01.DAT"), 0644u) << named;
  }
  EXPECT_EQ(directory.Read("elsewhere/profile"), "the user's own file");
  EXPECT_EQ(directory.Read("elsewhere/protected"), "kept");
  EXPECT_FALSE(directory.Holds("elsewhere/not-yet-there"));
  // The two are "elsewhere" and WKRS01.DAT; the count does not go into subdirectories.
  EXPECT_EQ(directory.EntryCount(), 2u);
}

// Files saved in turn: each replaced whole as SaveFile replaces it, the new ones following the
// umask and the replaced ones keeping their permissions, a link replaced and not written through.
TEST_F(DiskFileSystemFixture, FilesSavedInTurnAreEachReplacedWhole) {
  ScopedUmask mask(022);
  directory.Write("week-8.html", "an older page that is longer than the new one");
  chmod((directory / "week-8.html").c_str(), 0604);
  directory.Write("elsewhere", "the user's own file");
  std::filesystem::create_symlink(directory / "elsewhere", directory / "players.csv");
  const std::vector<FileToSave> saves{{directory / "week-8.html", "page"},
                                      {directory / "standings.csv", "standings"},
                                      {directory / "players.csv", "players"}};
  std::size_t saved = 0;
  files.SaveFilesInTurn(saves, saved);
  EXPECT_EQ(saved, 3u);
  EXPECT_EQ(directory.Read("week-8.html"), "page");
  EXPECT_EQ(PermissionsOf(directory / "week-8.html"), 0604u);
  EXPECT_EQ(directory.Read("standings.csv"), "standings");
  EXPECT_EQ(PermissionsOf(directory / "standings.csv"), 0644u);
  EXPECT_FALSE(std::filesystem::is_symlink(directory / "players.csv"));
  EXPECT_EQ(directory.Read("players.csv"), "players");
  EXPECT_EQ(directory.Read("elsewhere"), "the user's own file");
  // The three saved files and "elsewhere", which the link named; a forgotten temporary file would
  // make it five.
  EXPECT_EQ(directory.EntryCount(), 4u);
}

// Whichever file fails, the ones before it are in place, it and those after it are as they were,
// and no temporary file is left.
TEST_F(DiskFileSystemFixture, AFileSavedInTurnThatFailsStopsTheFilesAfterIt) {
  struct Case {
    // An index into the names, and at the same time the number of files saved before the failure,
    // since they are saved in order.
    std::size_t failing;
    bool directoryInTheWay;  // else a protected file
    FailureCode code;
  };
  const std::vector<std::string> names{"A.DAT", "B.DAT", "C.DAT"};
  for (const Case& failing :
       {Case{0, false, FailureCode::WRITE_PROTECTED}, Case{1, true, FailureCode::FILE_NOT_FOUND},
        Case{2, false, FailureCode::WRITE_PROTECTED}}) {
    // A new directory for each case, so that files saved in one pass cannot pass for results of
    // the next.
    const TemporaryDirectory pool;
    std::vector<FileToSave> saves;
    for (std::size_t index = 0; index < names.size(); ++index) {
      if (index == failing.failing && failing.directoryInTheWay) {
        std::filesystem::create_directory(pool / names[index]);
      } else {
        pool.Write(names[index], "old");
        if (index == failing.failing) chmod((pool / names[index]).c_str(), 0444);
      }
      saves.push_back({pool / names[index], "new " + names[index]});
    }
    // No case expects 99, so the call has to set the count itself, even when the first file fails
    // and the count is 0. Because it goes out by reference, it can still be read after the
    // exception.
    std::size_t saved = 99;
    const std::optional<Failure> failure = FailureOf([&] { files.SaveFilesInTurn(saves, saved); });
    ASSERT_TRUE(failure) << failing.failing;
    EXPECT_EQ(failure->code(), failing.code) << failing.failing;
    // With several files in one call the code alone does not tell which one failed, so the detail
    // has to hold its path.
    EXPECT_NE(failure->detail().find(pool / names[failing.failing]), std::string::npos)
        << failure->detail();
    EXPECT_EQ(saved, failing.failing);
    for (std::size_t index = 0; index < names.size(); ++index) {
      // This name belongs to a directory, which has no bytes to compare.
      if (index == failing.failing && failing.directoryInTheWay) continue;
      // With the failure at index 1, A.DAT must hold "new A.DAT" and C.DAT still "old".
      EXPECT_EQ(pool.Read(names[index]), index < failing.failing ? "new " + names[index] : "old")
          << failing.failing << " " << index;
    }
    EXPECT_EQ(pool.EntryCount(), names.size()) << failing.failing;
  }
}

TEST_F(DiskFileSystemFixture, SaveFailuresLeaveTheDirectoryAsItWas) {
  directory.Write("WKCU01.DAT", "old");
  // Renaming a new file over this one would need write permission on the directory only, so the
  // refusal has to come from looking at the file itself.
  chmod((directory / "WKCU01.DAT").c_str(), 0444);
  std::optional<Failure> protectedFile = FailureOf([&] {
    files.SaveFile(directory / "WKCU01.DAT", POOL_BYTES, LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  });
  ASSERT_TRUE(protectedFile);
  EXPECT_EQ(protectedFile->code(), FailureCode::WRITE_PROTECTED);
  EXPECT_EQ(directory.Read("WKCU01.DAT"), "old");

  std::optional<Failure> missingDirectory = FailureOf([&] {
    files.SaveFile(directory / "missing/WKCU01.DAT", "x", LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  });
  ASSERT_TRUE(missingDirectory);
  EXPECT_EQ(missingDirectory->code(), FailureCode::PATH_NOT_FOUND);
  // Still just WKCU01.DAT: the first save leaves no temporary file, and the second does not create
  // the missing directory.
  EXPECT_EQ(directory.EntryCount(), 1u);
}

// Runs `operation` in a child process and returns how the child ended.
template <typename Operation>
int StatusOfChild(Operation operation) {
  pid_t child = fork();
  if (child == 0) {
    operation();
    // Keeps the child from returning into the test runner, and skips the exit handlers and
    // unwritten output it inherited from the parent.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST_F(DiskFileSystemFixture, ADiskThatFillsUpDuringTheSaveLeavesTheOldFileIntact) {
  directory.Write("WKCU01.DAT", "old");
  // A file size limit makes the kernel refuse the write part way through, as a full disk does.
  int status = StatusOfChild([&] {
    // Going past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
    // the write fails with EFBIG instead, one of the errors that count as DISK_FULL.
    signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit in bytes, well below the 100000 bytes to be saved. The limit holds for
    // the child alone, so the parent can go on writing files of any size.
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::optional<Failure> failure = FailureOf([&] {
      files.SaveFile(directory / "WKCU01.DAT", std::string(100000, 'N'),
                     LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
    });
    // The exit status carries the failure code to the parent, with 0 for a save that raised none.
    // Only eight bits of it come through, so a code has to stay below 256.
    _exit(failure ? static_cast<int>(failure->code()) : 0);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FailureCode::DISK_FULL));
  EXPECT_EQ(directory.Read("WKCU01.DAT"), "old");
  EXPECT_EQ(directory.EntryCount(), 1u);
}

TEST_F(DiskFileSystemFixture, ASaveKilledHalfWayLeavesTheOldFileOrTheNewOneWhole) {
  const std::string oldBytes(1000, 'O');
  // 32 MiB take long enough to write that the kill has a good chance of landing in the middle.
  const std::string newBytes(32 * 1024 * 1024, 'N');
  directory.Write("WKCU01.DAT", oldBytes);
  // Forked by hand, since StatusOfChild would wait for the child to end, while the parent here has
  // to watch the directory during the save.
  pid_t child = fork();
  if (child == 0) {
    files.SaveFile(directory / "WKCU01.DAT", newBytes, LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
    _exit(0);
  }
  // Kill the saving program as soon as its temporary file shows up beside the old one.
  for (int attempt = 0; attempt < 5000 && directory.EntryCount() == 1; ++attempt)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  // The loop above gives up after 5000 sleeps of 200 microseconds, at least a second, so a save
  // that finished unnoticed cannot hang the test. A child that has already ended keeps its id
  // until the waitpid below, so the signal cannot reach another process.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::string saved = directory.Read("WKCU01.DAT");
  // Either content is right, as the kill may come before or after the new file takes its place; a
  // partial or mixed one is not. The message gives the size alone because the content can be 32
  // MiB.
  EXPECT_TRUE(saved == oldBytes || saved == newBytes) << "a file of " << saved.size() << " bytes";
}

// A process id that no process has: that of a child that has ended and been waited for.
pid_t ProcessThatIsGone() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays in the process table and its id still counts as
  // in use.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(DiskFileSystemFixture, ASaveKilledHalfWayLeavesATemporaryFileThatTheNextStartRemoves) {
  directory.Write("WKCU01.DAT", "old");
  pid_t child = fork();
  if (child == 0) {
    files.SaveFile(directory / "WKCU01.DAT", std::string(32 * 1024 * 1024, 'N'),
                   LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
    _exit(0);
  }
  for (int attempt = 0; attempt < 5000 && directory.EntryCount() == 1; ++attempt)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  // Read before the cleaning up, because timing decides whether the old or the new bytes are
  // there. Whichever it is, the cleaning up must not change it.
  const std::string saved = directory.Read("WKCU01.DAT");
  // This has to come after the waitpid: until then the killed child still has its process id, and
  // its temporary file could pass for a save under way.
  files.FinishInterruptedSaves(directory.path());
  // Also holds when the save was complete before the kill, as there is then no temporary file to
  // remove.
  EXPECT_EQ(directory.EntryCount(), 1u) << "only the pool file is left";
  EXPECT_EQ(directory.Read("WKCU01.DAT"), saved);
}

TEST_F(DiskFileSystemFixture, OnlyTheLeftoversOfWritersThatAreGoneAreRemoved) {
  const std::string gone = std::to_string(ProcessThatIsGone());
  const std::string running = std::to_string(getpid());
  // A name is removed when it consists of a dot, a file name, a dot, the writer's process id, a
  // dot and six letters or digits, and that writer is gone. Each case marked false fails at least
  // one of these conditions.
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {".WKCU01.DAT." + gone + ".Ab3xYz", true},
      {".MULTI.DAT." + gone + ".000000", true},
      {".RG.RPT." + gone + ".zzzzzz", true},
      {".WKCU01.DAT." + running + ".Ab3xYz", false},  // a save under way
      {".WKCU01.DAT.Ab3xYz", false},                  // no writer named
      {".WKCU01.DAT." + gone + ".Ab3xY", false},      // not six random characters
      {".WKCU01.DAT." + gone + ".Ab3-Yz", false},
      {"WKCU01.DAT." + gone + ".Ab3xYz", false},  // not hidden
      {"." + gone + ".Ab3xYz", false},            // no file name
      {"WKCU01.DAT", false},
      {".profile", false},
  };
  for (const auto& each : cases) directory.Write(each.name, "x");
  files.FinishInterruptedSaves(directory.path());
  for (const auto& each : cases) EXPECT_EQ(directory.Holds(each.name), !each.removed) << each.name;
}

TEST_F(DiskFileSystemFixture, SavesOnADriveNameTheDrive) {
  ScopedSetting drive(DRIVE_B_SETTING, directory.path().c_str());
  files.SaveFile("B:\\SCHLIST.SCH", "x", LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  EXPECT_EQ(directory.Read("SCHLIST.SCH"), "x");
  // Declared after the other setting and so destroyed before it: first the scratch directory comes
  // back as B:, then the value from before the test.
  ScopedSetting notReady(DRIVE_B_SETTING, nullptr);
  std::optional<Failure> failure = FailureOf(
      [&] { files.SaveFile("B:\\SCHLIST.SCH", "x", LinkAtPath::REPLACE_THE_FILE_IT_NAMES); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::DRIVE_NOT_READY);
  EXPECT_EQ(failure->device(), "B:");
}

}  // namespace
}  // namespace talvora::file_system_test

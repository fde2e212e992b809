// The talvora command: its table of subcommands and help, talvora init's data directory, and the
// suite started and waited for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "launcher/data_directory_setup.h"
#include "launcher/launcher_commands.h"
#include "launcher/suite_start.h"
#include "platform/failure.h"
#include "platform/memory_file_system.h"

namespace talvora {
namespace {

namespace fs = std::filesystem;

// Checks the launcher from its help text to the end of the suite it starts. Commands are run
// inside the test with string streams for their output and errors, so status and wording can be
// compared. Data directories are made on the real disk, or in a memory file system where a failure
// has to be injected, and the suite's start goes through a scripted runner, so no process is
// started. The scratch directory gives the disk tests a place of their own and deletes it with
// everything in it when it goes out of scope.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "talvora-launcher-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in the buffer, so the string must be writable
    // and the path may be taken only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Write(const fs::path& path, const std::string& bytes) {
  // An output stream does not create missing directories, so the parents are made first.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that is missing reads as an empty string, so comparing with text that is not empty also
// proves that the file exists.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(LauncherHelp, IsBuiltFromTheTableOfSubcommands) {
  const std::string help = LauncherHelp();
  // Going through the table itself means that a command added later is checked too, without a
  // change here.
  for (const LauncherCommand& command : LauncherCommands()) {
    EXPECT_NE(help.find(std::string(command.summary)), std::string::npos) << command.name;
  }
  EXPECT_NE(help.find("talvora init DIR"), std::string::npos);
  EXPECT_NE(help.find("talvora [DEMO1 | DEMO2]"), std::string::npos);
}

TEST(RunLauncher, AnswersHelpAndRefusesAnUnknownCommandOrAWrongInit) {
  struct Case {
    std::vector<std::string> commandLine;
    int status;
    std::string outputStart;
    std::string errorsStart;
  };
  // Help goes to the output with status 0; a wrong command line goes to the errors with status 2.
  const Case cases[] = {
      {{"--help"}, 0, "TALVORA: weekly office football pools", ""},
      {{"export", "--help"}, 0, "usage: talvora export", ""},
      {{"int", "pool"}, 2, "", "talvora: unknown command \"int\"\n\nTALVORA:"},
      {{"init"}, 2, "", "usage: talvora init DIR"},
      {{"init", "a", "b"}, 2, "", "usage: talvora init DIR"},
  };
  for (const Case& testCase : cases) {
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunLauncher(testCase.commandLine, output, errors), testCase.status)
        << testCase.commandLine[0];
    // Only the start of each text is compared, so the rest of the help can change without touching
    // these cases.
    EXPECT_EQ(output.str().substr(0, testCase.outputStart.size()), testCase.outputStart);
    EXPECT_EQ(errors.str().substr(0, testCase.errorsStart.size()), testCase.errorsStart);
  }
}

class MakeDataDirectoryTest : public ::testing::Test {
 protected:
  // Lays out the shipped files: two in the directory itself and one inside DISK, so that copying a
  // subdirectory is covered as well.
  MakeDataDirectoryTest() {
    Write(shared() / "DEFAULT.DAT", "default pool");
    Write(shared() / "MANUAL.DOC", "manual");
    Write(shared() / "DISK" / "SCHLIST.SCH", "schedule list");
  }
  fs::path shared() const { return scratch.path() / "share" / "talvora"; }
  // The constructor does not create this directory, so the tests can tell whether
  // MakeDataDirectory did.
  fs::path pool() const { return scratch.path() / "home" / "pool"; }

  // Members are ready before the constructor's body runs, so shared() already has a real path
  // there.
  ScratchDirectory scratch;
  DiskFileSystem files;
};

TEST_F(MakeDataDirectoryTest, CopiesTheShippedFilesAndMakesPoolOneFromTheDefaults) {
  MakeDataDirectory(files, shared(), pool());

  EXPECT_EQ(Read(pool() / "MANUAL.DOC"), "manual");
  EXPECT_EQ(Read(pool() / "DISK" / "SCHLIST.SCH"), "schedule list");
  EXPECT_EQ(Read(pool() / "WKCU01.DAT"), "default pool");
}

TEST_F(MakeDataDirectoryTest, NeverReplacesAFileOrDiskThatIsThere) {
  Write(pool() / "WKCU01.DAT", "the season so far");
  Write(pool() / "MANUAL.DOC", "notes of my own");
  Write(pool() / "DISK" / "OTHER.SCH", "another disk");

  MakeDataDirectory(files, shared(), pool());

  EXPECT_EQ(Read(pool() / "WKCU01.DAT"), "the season so far");
  EXPECT_EQ(Read(pool() / "MANUAL.DOC"), "notes of my own");
  // DISK is kept or copied as a whole: since the pool has one, the shipped list is not added to
  // it.
  EXPECT_FALSE(fs::exists(pool() / "DISK" / "SCHLIST.SCH"));
  // What the pool lacks is still copied, even where other files beside it were kept.
  EXPECT_EQ(Read(pool() / "DEFAULT.DAT"), "default pool");
}

TEST_F(MakeDataDirectoryTest, MissingShippedFilesAreAFailureThatMakesNothing) {
  EXPECT_THROW(MakeDataDirectory(files, scratch.path() / "nowhere", pool()), Failure);
  // The shipped files must be found missing before the pool's directory is created, or an empty
  // one would be left behind.
  EXPECT_FALSE(fs::exists(pool()));
}

TEST(InitDataDirectoryCommand, ADirectoryThatCannotBeMadeIsRefusedWithItsReason) {
  MemoryFileSystem files;
  files.SaveFile("/share/talvora/DEFAULT.DAT", "default pool", LinkAtPath::REPLACE_THE_LINK);
  files.FailNext("/home/pool/", FailureCode::WRITE_PROTECTED);
  std::ostringstream output;
  std::ostringstream errors;

  // The command line is right but the work fails, so the status is 1, not the 2 of a usage error.
  EXPECT_EQ(InitDataDirectoryCommand({"/home/pool"}, output, errors, files, "/share/talvora/"), 1);

  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // for a prefix.
  EXPECT_EQ(errors.str().rfind("talvora init: ", 0), 0u) << errors.str();
  EXPECT_NE(errors.str().find("/home/pool/: injected"), std::string::npos) << errors.str();
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(files.files.count("/home/pool/WKCU01.DAT"), 0u);
}

TEST(InitDataDirectoryCommand, SaysHowToStartThePoolItMade) {
  MemoryFileSystem files;
  files.SaveFile("/share/talvora/DEFAULT.DAT", "default pool", LinkAtPath::REPLACE_THE_LINK);
  std::ostringstream output;
  std::ostringstream errors;

  // The shared directory is given without its final slash here and with one in the test above;
  // both must work.
  EXPECT_EQ(InitDataDirectoryCommand({"/home/pool"}, output, errors, files, "/share/talvora"), 0);

  EXPECT_EQ(output.str(),
            "The data directory /home/pool holds pool 1. Start it with:\n"
            "  cd /home/pool && talvora\n");
  EXPECT_EQ(files.files["/home/pool/WKCU01.DAT"], "default pool");
  EXPECT_EQ(errors.str(), "");
}

// Records the program it was asked to run, and ends it as the test says.
class ScriptedRunner : public ChildProgramRunner {
 public:
  ChildProgramEnd RunToItsEnd(const std::string& program,
                              const std::vector<std::string>& arguments) override {
    // Recorded before the possible throw, so the test can check what was asked for even when the
    // start fails.
    ran = program;
    commandLine = arguments;
    if (notStartedBecause)
      throw Failure(FailureCode::FILE_NOT_FOUND, "", program + ": " + *notStartedBecause);
    return end;
  }
  // Holds the exit status and then the signal: {1, 0} is an exit with 1, {0, SIGHUP} an end by
  // signal.
  ChildProgramEnd end;
  std::optional<std::string> notStartedBecause;
  std::string ran;
  std::vector<std::string> commandLine;
};

TEST(RunSuite, StartsTvrByItsOwnNameAndEndsAsTheSuiteEnded) {
  struct Case {
    std::string description;
    ChildProgramEnd end;
    std::optional<std::string> notStartedBecause;
    int status;
    std::string errors;
  };
  // An exit status is passed on as it is, and an end by signal becomes 128 plus its number, so
  // SIGKILL, 9, gives 137. A hang-up gives no message, while a kill is explained to the user. A
  // program that could not be started gives 1 and the reason.
  const Case cases[] = {
      {"X on the main menu", {0, 0}, std::nullopt, 0, ""},
      {"a refusal of TVR", {1, 0}, std::nullopt, 1, ""},
      {"a hang-up, which TVR sees to", {0, SIGHUP}, std::nullopt, 128 + SIGHUP, ""},
      {"killed",
       {0, SIGKILL},
       std::nullopt,
       128 + SIGKILL,
       "talvora: the suite was ended by signal 9 (Killed); the terminal is put back, and the pool "
       "is as it was last stored.\n"},
      {"not started",
       {},
       "Permission denied",
       1,
       "talvora cannot start /opt/lib/talvora/TVR: Permission denied\n"},
  };
  for (const Case& test : cases) {
    ScriptedRunner runner;
    runner.end = test.end;
    runner.notStartedBecause = test.notStartedBecause;
    std::ostringstream errors;

    EXPECT_EQ(RunSuite("/opt/lib/talvora/TVR", {"DEMO1"}, runner, errors), test.status)
        << test.description;

    EXPECT_EQ(errors.str(), test.errors) << test.description;
    EXPECT_EQ(runner.ran, "/opt/lib/talvora/TVR") << test.description;
    // The first argument is the program's bare name, not its path, as programs expect of argv[0];
    // the user's arguments follow.
    EXPECT_EQ(runner.commandLine, (std::vector<std::string>{"TVR", "DEMO1"})) << test.description;
  }
}

TEST(ProgramDirectoryOf, FindsTheInstalledProgramsBesideBinOrTheBuildTreesOwn) {
  ScratchDirectory scratch;
  const fs::path installed = scratch.path() / "lib" / "talvora" / "TVR";
  Write(installed, "#!/bin/sh\n");
  // A newly written file has no execute permission, which an installed program would have.
  fs::permissions(installed, fs::perms::owner_all);
  // The system resolves "bin/../lib" only if bin itself exists.
  fs::create_directories(scratch.path() / "bin");

  // The answer keeps the ".." as joined text, so the comparison is with that spelling and not with
  // a shortened path.
  EXPECT_EQ(ProgramDirectoryOf((scratch.path() / "bin").string() + "/"),
            (scratch.path() / "bin").string() + "/../lib/talvora/");
  EXPECT_EQ(ProgramDirectoryOf((scratch.path() / "lib" / "talvora").string() + "/"),
            (scratch.path() / "lib" / "talvora").string() + "/");
  // TVR is neither in this directory nor in a lib/talvora beside it, so there is no answer.
  EXPECT_EQ(ProgramDirectoryOf(scratch.path().string() + "/"), std::nullopt);
}

}  // namespace
}  // namespace talvora

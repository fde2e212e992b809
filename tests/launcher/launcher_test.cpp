// The talvora command: its table of subcommands and help, and talvora init's data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/data_directory_setup.h"
#include "launcher/launcher_commands.h"
#include "launcher/suite_start.h"

namespace talvora {
namespace {

namespace fs = std::filesystem;

class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "talvora-launcher-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(LauncherHelp, IsBuiltFromTheTableOfSubcommands) {
  const std::string help = LauncherHelp();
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
    EXPECT_EQ(output.str().substr(0, testCase.outputStart.size()), testCase.outputStart);
    EXPECT_EQ(errors.str().substr(0, testCase.errorsStart.size()), testCase.errorsStart);
  }
}

class MakeDataDirectoryTest : public ::testing::Test {
 protected:
  MakeDataDirectoryTest() {
    Write(shared() / "DEFAULT.DAT", "default pool");
    Write(shared() / "MANUAL.DOC", "manual");
    Write(shared() / "DISK" / "SCHLIST.SCH", "schedule list");
  }
  fs::path shared() const { return scratch.path() / "share" / "talvora"; }
  fs::path pool() const { return scratch.path() / "home" / "pool"; }

  ScratchDirectory scratch;
};

TEST_F(MakeDataDirectoryTest, CopiesTheShippedFilesAndMakesPoolOneFromTheDefaults) {
  MakeDataDirectory(shared(), pool());

  EXPECT_EQ(Read(pool() / "MANUAL.DOC"), "manual");
  EXPECT_EQ(Read(pool() / "DISK" / "SCHLIST.SCH"), "schedule list");
  EXPECT_EQ(Read(pool() / "WKCU01.DAT"), "default pool");
}

TEST_F(MakeDataDirectoryTest, NeverReplacesAFileOrDiskThatIsThere) {
  Write(pool() / "WKCU01.DAT", "the season so far");
  Write(pool() / "MANUAL.DOC", "notes of my own");
  Write(pool() / "DISK" / "OTHER.SCH", "another disk");

  MakeDataDirectory(shared(), pool());

  EXPECT_EQ(Read(pool() / "WKCU01.DAT"), "the season so far");
  EXPECT_EQ(Read(pool() / "MANUAL.DOC"), "notes of my own");
  EXPECT_FALSE(fs::exists(pool() / "DISK" / "SCHLIST.SCH"));
  EXPECT_EQ(Read(pool() / "DEFAULT.DAT"), "default pool");
}

TEST_F(MakeDataDirectoryTest, MissingShippedFilesAreAFailureThatMakesNothing) {
  EXPECT_THROW(MakeDataDirectory(scratch.path() / "nowhere", pool()), fs::filesystem_error);
  EXPECT_FALSE(fs::exists(pool()));
}

TEST(ProgramDirectoryOf, FindsTheInstalledProgramsBesideBinOrTheBuildTreesOwn) {
  ScratchDirectory scratch;
  const fs::path installed = scratch.path() / "lib" / "talvora" / "TVR";
  Write(installed, "#!/bin/sh\n");
  fs::permissions(installed, fs::perms::owner_all);
  fs::create_directories(scratch.path() / "bin");

  EXPECT_EQ(ProgramDirectoryOf((scratch.path() / "bin").string() + "/"),
            (scratch.path() / "bin").string() + "/../lib/talvora/");
  EXPECT_EQ(ProgramDirectoryOf((scratch.path() / "lib" / "talvora").string() + "/"),
            (scratch.path() / "lib" / "talvora").string() + "/");
  EXPECT_EQ(ProgramDirectoryOf(scratch.path().string() + "/"), std::nullopt);
}

}  // namespace
}  // namespace talvora

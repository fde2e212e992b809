// talvora import schedule in a data directory: what it writes, and the files and sessions it
// refuses.
#include "launcher/schedule_import_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "shared/pool_file_reader.h"
#include "shared/week_games.h"

namespace talvora::schedule_import_command_test {
namespace {

namespace fs = std::filesystem;

// Runs the import command in-process against a throwaway data directory, then checks its exit
// status, both output streams and the files it leaves. SetUp gives each test its own pool 1 file,
// copied from the defaults, and a games file holding two seasons. Import passes that directory to
// the command, and Read and Pool look at the result. The refusal tests read the pool file before
// the command runs and compare its bytes afterwards, so even a partial write would show.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The temporary stream is flushed and closed when the statement ends, so the command run next sees
// the whole file. Opening it truncates what was there, which lets one name serve case after case.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const std::string HEADER =
    "game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_"
    "score\n";

class ScheduleImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp puts the real name over the X characters in place, so it needs a writable string,
    // and directory_ can be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "talvora-import-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::copy_file(fs::path(TALVORA_DATA_DIR) / "DEFAULT.DAT", directory_ / "WKCU01.DAT");
    fs::copy_file(fs::path(TALVORA_SOURCE_DIR) / "tests/games_file/data/games-2023-2024.csv",
                  directory_ / "games.csv");
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
  }

  struct Run {
    int status;
    std::string output;
    std::string errors;
  };
  Run Import(const std::vector<std::string>& arguments) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status = RunImportCommand(arguments, output, errors, directory_.string());
    return {status, output.str(), errors.str()};
  }

  // A load that goes wrong is recorded with EXPECT, since ASSERT cannot be used in a function that
  // returns a value; the pool is returned either way.
  std::unique_ptr<PoolDataBase> Pool(const std::string& name = "WKCU01.DAT") {
    auto pool = std::make_unique<PoolDataBase>();
    EXPECT_EQ(LoadPoolFile(Read(directory_ / name), *pool), PoolFileOutcome::OK);
    return pool;
  }

  fs::path directory_;
};

TEST_F(ScheduleImportTest, PutsTheSeasonIntoThePoolFileAndRemembersTheFile) {
  const Run run = Import({"schedule", "games.csv"});
  EXPECT_EQ(run.status, 0) << run.errors;
  // With no options the import goes to pool 1 and takes 2024, the later of the file's two seasons.
  // 32 teams playing 17 games each make 32 * 17 / 2 = 272 games, and a full week has 16.
  EXPECT_EQ(run.output,
            "Pool 1 (WKCU01.DAT) holds the 2024 regular season: 18 weeks, 272 games, 32 teams from "
            "games.csv.\n");
  EXPECT_EQ(run.errors, "");
  const auto pool = Pool();
  EXPECT_EQ(pool->PoolParameters[parameter::weeksInSchedule], 18);
  EXPECT_EQ(pool->PoolParameters[parameter::maxGamesPerWeek], 16);
  EXPECT_EQ(pool->TeamNames[3], "BALTIMORE");
  EXPECT_EQ(WeekGameCount(*pool, 1), 16);
  EXPECT_EQ(Read(directory_ / "WKGM01.DAT"), "games.csv\r\n2024\r\n");

  // Another season, another pool, a file named by its whole path elsewhere.
  fs::copy_file(directory_ / "WKCU01.DAT", directory_ / "WKCU03.DAT");
  const fs::path elsewhere = directory_ / "seasons" / "all.csv";
  fs::create_directories(elsewhere.parent_path());
  fs::copy_file(directory_ / "games.csv", elsewhere);
  // The copy of pool 1 already holds the 2024 season. Putting the default file over it makes sure
  // that what is read below comes from the second import.
  fs::copy_file(fs::path(TALVORA_DATA_DIR) / "DEFAULT.DAT", directory_ / "WKCU03.DAT",
                fs::copy_options::overwrite_existing);
  const Run other = Import({"schedule", elsewhere.string(), "--season", "2023", "--pool", "3"});
  EXPECT_EQ(other.status, 0) << other.errors;
  EXPECT_NE(other.output.find("2023 regular season"), std::string::npos);
  // A file given by its whole path is remembered by its resolved path, which can differ from the
  // path typed when the temporary directory is reached through a symbolic link.
  EXPECT_EQ(Read(directory_ / "WKGM03.DAT"),
            fs::weakly_canonical(elsewhere).string() + "\r\n2023\r\n");
  EXPECT_EQ(Pool("WKCU03.DAT")->Schedule[1][1][3], 4090723);
}

TEST_F(ScheduleImportTest, RefusalsNameTheLineAndWriteNothing) {
  struct RefusalCase {
    std::string file;
    std::vector<std::string> arguments;
    std::string message;
  };
  // The first seven fields, up to the kickoff time. Each case adds the away team, an empty score,
  // the home team and another empty score.
  const std::string game = "x,2025,REG,1,2025-09-07,Sunday,13:00,";
  const std::vector<RefusalCase> cases = {
      {HEADER + game + "DAL,,XYZ,\n",
       {},
       "bad.csv line 2: unknown team code \"XYZ\"; nothing was written\n"},
      {HEADER + game + "DAL,,PHI,\n" + game + "NYG,,DAL,\n",
       {},
       "bad.csv line 3: DAL plays twice in week 1; nothing was written\n"},
      {HEADER + "x,2025,REG,19,2026-01-11,Sunday,13:00,DAL,,PHI,\n",
       {},
       "bad.csv line 2: the season has more than 18 weeks; nothing was written\n"},
      {HEADER + "x,2025,REG,1,2025-9-7,Sunday,13:00,DAL,,PHI,\n",
       {},
       "bad.csv line 2: the date \"2025-9-7\" does not parse as YYYY-MM-DD; nothing was written\n"},
      {"season,game_type,week,gameday,weekday,gametime,away_team,home_team\n",
       {},
       "bad.csv line 1: the column away_score is missing; nothing was written\n"},
      {HEADER + game + "DAL,,PHI,\n",
       {"--season", "2024"},
       "bad.csv: the file has no game of the 2024 regular season; nothing was written\n"},
  };
  // Read once for all the cases: none of them may change the pool file, so the same bytes must
  // still be there after the last.
  const std::string poolBefore = Read(directory_ / "WKCU01.DAT");
  for (const RefusalCase& each : cases) {
    Write(directory_ / "bad.csv", each.file);
    std::vector<std::string> arguments = {"schedule", "bad.csv"};
    arguments.insert(arguments.end(), each.arguments.begin(), each.arguments.end());
    const Run run = Import(arguments);
    EXPECT_EQ(run.status, 1) << each.message;
    EXPECT_EQ(run.errors, "talvora import schedule: " + each.message);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(Read(directory_ / "WKCU01.DAT"), poolBefore) << each.message;
    // A refused file must not be remembered as the pool's games file either.
    EXPECT_FALSE(fs::exists(directory_ / "WKGM01.DAT")) << each.message;
  }
}

TEST_F(ScheduleImportTest, RefusedWhileASessionHoldsTheDirectory) {
  // A flock lock belongs to the open file description, not to the process. This separate open can
  // therefore stand for another session although the command runs in the same process.
  const int held = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const std::string poolBefore = Read(directory_ / "WKCU01.DAT");
  const Run run = Import({"schedule", "games.csv"});
  // Closing the descriptor gives up the lock, so it must come after the import.
  close(held);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("is in use by another session"), std::string::npos) << run.errors;
  EXPECT_EQ(Read(directory_ / "WKCU01.DAT"), poolBefore);
  EXPECT_FALSE(fs::exists(directory_ / "WKGM01.DAT"));
}

TEST_F(ScheduleImportTest, RefusesACommandLineItDoesNotUnderstand) {
  struct UsageCase {
    std::vector<std::string> arguments;
    std::string reason;
  };
  // These mistakes lie in the command line itself and give status 2, while a well-formed command
  // that cannot be carried out gives 1.
  for (const UsageCase& each : std::vector<UsageCase>{
           {{}, "what to import: schedule or picks"},
           {{"players", "x.csv"}, "what to import: schedule or picks"},
           {{"schedule"}, "the games file to import is missing"},
           {{"schedule", "games.csv", "--pool", "10"}, "--pool takes a pool number 1 to 9, not 10"},
           {{"schedule", "games.csv", "--season"}, "--season needs a value"},
           {{"schedule", "games.csv", "--season", "last"}, "--season takes a year, not last"},
           {{"schedule", "games.csv", "other.csv"}, "unknown argument other.csv"},
       }) {
    const Run run = Import(each.arguments);
    EXPECT_EQ(run.status, 2) << each.reason;
    // Just the first line is compared, so text after the reason may change freely. Without a
    // newline, find gives npos and substr takes the whole text.
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')),
              "talvora import schedule: " + each.reason);
  }
  // Pool 4 is within 1 to 9, so the command line is accepted, but the directory has no file for
  // it: status 1, not 2.
  const Run missingPool = Import({"schedule", "games.csv", "--pool", "4"});
  EXPECT_EQ(missingPool.status, 1);
  EXPECT_EQ(missingPool.errors.substr(0, 53),
            "talvora import schedule: pool 4 (WKCU04.DAT) cannot b");
  EXPECT_EQ(Import({"--help"}).output.substr(0, 40), "usage: talvora import schedule FILE [--s");
}

}  // namespace
}  // namespace talvora::schedule_import_command_test

// talvora import picks in a data directory: all rows stored or none, the problems listed, and the
// sessions and command lines it refuses.
#include "launcher/picks_import_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "launcher/schedule_import_command.h"
#include "picks/picks_file.h"
#include "shared/pool_file_reader.h"

namespace talvora::picks_import_command_test {
namespace {

namespace fs = std::filesystem;

// Runs the picks import on a real temporary directory and checks the messages, the status and the
// pool file it leaves. For each test a demonstration pool is copied in as pool 1 and its picks are
// exported to text; the test edits that text, saves it and imports it. Success is judged by
// loading the pool file again, and refusals by comparing its bytes with those read before the run.
// A real directory is needed because the session lock is taken on the directory itself.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The first demonstration pool as pool 1, at week 9, with the week's pick file as the export
// writes it.
class PicksImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "talvora-picks-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::copy_file(fs::path(TALVORA_DATA_DIR) / "DEMO1A.DAT", directory_ / "WKCU01.DAT");
    // This copy only serves to make the export. An import changes the file and not this object, so
    // the tests load the file again to see what was stored.
    ASSERT_EQ(LoadPoolFile(Read(directory_ / "WKCU01.DAT"), pool_), PoolFileOutcome::OK);
    exported_ = WritePicksFile(pool_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
  }

  struct Run {
    int status;
    std::string output;
    std::string errors;
  };
  // Passing the directory in lets the tests name files relative to it without changing the
  // process's working directory.
  Run Import(const std::vector<std::string>& arguments) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status = RunImportCommand(arguments, output, errors, directory_.string());
    return {status, output.str(), errors.str()};
  }

  // The exported file with the row of a player filled in: every game his first team, the points
  // 1 to n, and the guess.
  std::string Filled(const std::string& file, int player, const std::string& guess) const {
    // The line break before and the comma after make the match a whole player number at the start
    // of a row, so 1 does not find 11. The player must have a row in the file; the + 2 below steps
    // over the line break.
    const std::string start = "\r\n" + std::to_string(player) + ",";
    const std::size_t row = file.find(start) + 2;
    const std::size_t end = file.find("\r\n", row);
    std::string cells = std::to_string(player) + ",";
    // The name is kept from the old row: it starts after the number and its comma and runs to the
    // next comma, so it must not contain one itself.
    const std::string name =
        file.substr(row + cells.size(), file.find(',', row + cells.size()) - row - cells.size());
    cells += name;
    // Each game's heading has one colon, as in "game 2: ...", and the points headings have none,
    // so the colons in the first line give the number of games.
    const int games = static_cast<int>(
        std::count(file.begin(), file.begin() + static_cast<long>(file.find("\r\n")), ':'));
    for (int game = 1; game <= games; ++game) cells += ",1";
    for (int game = 1; game <= games; ++game) cells += "," + std::to_string(game);
    // Follows the order of the last three headings: guess, right, monday.
    cells += "," + guess + ",Y,N";
    return file.substr(0, row) + cells + file.substr(end);
  }

  fs::path directory_;
  PoolDataBase pool_;
  std::string exported_;
};

TEST_F(PicksImportTest, StoresEverySheetInThePoolFileAndSaysWhatItDid) {
  // The checks below rely on a week of 14 games, so a different demonstration pool stops the test
  // here.
  ASSERT_NE(exported_.find(",points 14,guess,right,monday\r\n"), std::string::npos)
      << "the first demonstration pool";
  // Each call rewrites one player's row and leaves the others alone, so exactly two sheets are
  // complete.
  Write(directory_ / "week-9-picks.csv", Filled(Filled(exported_, 1, "40"), 2, "33"));
  const Run run = Import({"picks", "week-9-picks.csv"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output.rfind("Pool 1, week 9: 2 sheets stored", 0), 0u) << run.output;
  // Players without picks are listed but do not hold up the import.
  EXPECT_NE(run.output.find("; still without picks: "), std::string::npos) << run.output;
  PoolDataBase stored;
  ASSERT_EQ(LoadPoolFile(Read(directory_ / "WKCU01.DAT"), stored), PoolFileOutcome::OK);
  // In game 14 the filled row gives 14 points to team 1, and these are the second and third
  // values.
  EXPECT_EQ(stored.PlayerPicks[2][14], (std::array<std::int16_t, 3>{0, 14, 1}));
  // The guess, Y and N of the row follow one another from index 1.
  EXPECT_EQ(stored.PlayerEntryTexts[2], (std::array<std::string, 4>{"", "33", "Y", "N"}));
  EXPECT_EQ(stored.PlayerEntryTexts[1][1], "40");
}

TEST_F(PicksImportTest, ABadRowListsEveryProblemAndStoresNothing) {
  // 999 is one above the highest guess allowed and "x" is no number. Both rows must be reported,
  // so the import cannot stop at the first problem.
  Write(directory_ / "picks.csv", Filled(Filled(exported_, 1, "999"), 2, "x"));
  const std::string before = Read(directory_ / "WKCU01.DAT");
  const Run run = Import({"picks", "picks.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("picks.csv line 2, player 1 ("), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("guess: THE GUESS IS 0 TO 998\n"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("talvora import picks: 2 problems: nothing was stored\n"),
            std::string::npos);
  EXPECT_EQ(Read(directory_ / "WKCU01.DAT"), before);
}

TEST_F(PicksImportTest, RefusedWhileASessionHoldsTheDirectory) {
  Write(directory_ / "picks.csv", Filled(exported_, 1, "40"));
  const int held = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // A flock lock belongs to the open descriptor and not to the process, so the import, opening the
  // directory again, is shut out even within this same program.
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const std::string before = Read(directory_ / "WKCU01.DAT");
  const Run run = Import({"picks", "picks.csv"});
  // Closing the descriptor gives up the lock, so it must stay open until the import has returned.
  close(held);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("is in use by another session"), std::string::npos) << run.errors;
  EXPECT_EQ(Read(directory_ / "WKCU01.DAT"), before);
}

TEST_F(PicksImportTest, RefusesWhatItCannotTake) {
  // Only game 1 has a column, so game 2 is the first one missed out of the week's 14.
  Write(directory_ / "other-week.csv", "player,game 1,guess\r\n1,1,40\r\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string error;
  } cases[] = {
      {{"picks"}, 2, "talvora import picks: the file of picks to import is missing\n"},
      {{"picks", "x.csv", "--pool", "0"},
       2,
       "talvora import picks: --pool takes a pool number 1 to 9, not 0\n"},
      {{"picks", "x.csv", "--pool", "2"},
       1,
       "talvora import picks: pool 2 (WKCU02.DAT) cannot be read: "},
      {{"picks", "missing.csv"}, 1, "talvora import picks: missing.csv cannot be read: "},
      {{"picks", "other-week.csv"},
       1,
       "talvora import picks: other-week.csv was not imported: it has no column \"game 2: ...\", "
       "and week 9 has "
       "14 games\n"},
  };
  const std::string before = Read(directory_ / "WKCU01.DAT");
  for (const auto& each : cases) {
    const Run run = Import(each.arguments);
    EXPECT_EQ(run.status, each.status) << each.error;
    // Only the start is compared, because some messages go on with a reason that is not fixed
    // here.
    EXPECT_EQ(run.errors.rfind(each.error, 0), 0u) << run.errors;
  }
  // One comparison after the loop covers every case, since none of them may write to the pool.
  EXPECT_EQ(Read(directory_ / "WKCU01.DAT"), before);
  EXPECT_NE(Import({"--help"}).output.find("usage: talvora import picks FILE [--pool N]"),
            std::string::npos);
}

}  // namespace
}  // namespace talvora::picks_import_command_test

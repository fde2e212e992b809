// Files saved as one: every file new or every file as it was, and the completion at the next start.
#include "platform/replacement_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "file_test_support.h"
#include "platform/file_system.h"

namespace talvora {
namespace {

// Starts each test with three files of the old state. The numbers in their texts tell old bytes
// from new: "prior 4", "results 4" and "pool 5" are followed by "prior 5", "results 5" and "pool
// 6".
class ReplacementSetTest : public ::testing::Test {
 protected:
  ReplacementSetTest() {
    directory.Write("WKPR01.DAT", "prior 4");
    directory.Write("WKRS01.DAT", "results 4");
    directory.Write("WKCU01.DAT", "pool 5");
  }

  // The order counts: a test below replaces the path at index 1 to make the middle file fail.
  std::vector<FileToSave> WeekFive() const {
    return {{directory / "WKPR01.DAT", "prior 5"},
            {directory / "WKRS01.DAT", "results 5"},
            {directory / "WKCU01.DAT", "pool 6"}};
  }

  // Names that begin with a dot are where records show up. The directory gives them in no fixed
  // order, so the tests look at the count and at a single name.
  std::vector<std::string> Hidden() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".")) names.push_back(name);
    }
    return names;
  }

  void ExpectWeek(const std::string& prior, const std::string& results,
                  const std::string& pool) const {
    EXPECT_EQ(directory.Read("WKPR01.DAT"), prior);
    EXPECT_EQ(directory.Read("WKRS01.DAT"), results);
    EXPECT_EQ(directory.Read("WKCU01.DAT"), pool);
  }

  TemporaryDirectory directory;
  DiskFileSystem files;
};

TEST_F(ReplacementSetTest, EveryFileGoesInAndOnlyTheSetsRecordStaysUntilTheNextSetOrStart) {
  files.SaveFilesAsOne(WeekFive());
  ExpectWeek("prior 5", "results 5", "pool 6");
  const std::vector<std::string> first = Hidden();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(IsReplacementSetRecord(first.front())) << first.front();

  // This set leaves out WKPR01.DAT, which must keep "prior 5" through this save and the clean-up
  // after it.
  files.SaveFilesAsOne(
      {{directory / "WKRS01.DAT", "results 6"}, {directory / "WKCU01.DAT", "pool 7"}});
  const std::vector<std::string> second = Hidden();
  ASSERT_EQ(second.size(), 1u) << "the earlier record went once this set was committed";
  // The new record has a name of its own, so it can be written while the earlier one is still
  // there.
  EXPECT_NE(second.front(), first.front());

  // Stands for the next start. The set was complete, so its record is removed and no file changes.
  files.FinishInterruptedSaves(directory.path());
  EXPECT_TRUE(Hidden().empty());
  ExpectWeek("prior 5", "results 6", "pool 7");
}

// A spent record must never bring back its bytes over a file saved after it.
TEST_F(ReplacementSetTest, AFileSavedAgainAfterTheSetKeepsItsNewBytesAtTheNextStart) {
  files.SaveFilesAsOne(WeekFive());
  // The record of the set still stands for "pool 6" when this save goes past it. Carrying the set
  // out again at the start would lose the picks.
  files.SaveFile(directory / "WKCU01.DAT", "pool 6 with picks",
                 LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  files.FinishInterruptedSaves(directory.path());
  ExpectWeek("prior 5", "results 5", "pool 6 with picks");
  EXPECT_TRUE(Hidden().empty());
}

TEST_F(ReplacementSetTest, AFileThatCannotBeWrittenLeavesEveryFileAsItWasAndNothingBehind) {
  std::filesystem::create_directory(directory / "WKRS01.DAT.D");
  std::vector<FileToSave> week = WeekFive();
  // The bad path is the second of three, so a file that could be written comes before it.
  // WKPR01.DAT must still read "prior 4" afterwards: no file may go in until all of them can.
  week[1].path = directory / "WKRS01.DAT.D";  // a directory, not a file
  try {
    files.SaveFilesAsOne(week);
    ADD_FAILURE() << "a set with a directory in it was saved";
  } catch (const Failure& failure) {
    // The failure has to name the file at fault, as the caller passed several.
    EXPECT_NE(std::string(failure.what()).find("WKRS01.DAT.D"), std::string::npos)
        << failure.what();
  }
  ExpectWeek("prior 4", "results 4", "pool 5");
  EXPECT_TRUE(Hidden().empty());
}

TEST(ReplacementSetRecordNames, AreTheirOwnAndNeverATemporaryFileOfASave) {
  // The number has exactly ten digits: nine are refused, and so is an x among them. The leading
  // dot is part of the name.
  EXPECT_TRUE(IsReplacementSetRecord(".REPLACEMENT-SET.0000000001.LOG"));
  EXPECT_FALSE(IsReplacementSetRecord(".REPLACEMENT-SET.000000001.LOG"));
  EXPECT_FALSE(IsReplacementSetRecord(".REPLACEMENT-SET.00000000x1.LOG"));
  EXPECT_FALSE(IsReplacementSetRecord("REPLACEMENT-SET.0000000001.LOG"));
  // 0 means that no process is named as the writer, so a clean-up that goes by the writer does not
  // take a record for a leftover temporary file.
  EXPECT_EQ(WriterOfReplacement(".REPLACEMENT-SET.0000000001.LOG"), 0);
}

}  // namespace
}  // namespace talvora

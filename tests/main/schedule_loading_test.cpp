// Loading a schedule from the distribution disk: the drive, the list, the choice and the file.
#include "main/schedule_loading.h"

#include <gtest/gtest.h>

#include "../shared/sample_pools.h"
#include "console/program_flow.h"
#include "main/schedule_file.h"
#include "pools_test_support.h"
#include "shared/pool_file_format.h"

namespace talvora {
namespace {

using namespace test_support;

// A season of `weeks` weeks of two games between five teams, with option settings of its own and
// other parameters that must not reach the pool.
PoolDataBase SeasonOf(int weeks) {
  // The pool from SmallPool is only a carrier. The parameters below get values a test can tell
  // apart, and both tables are emptied before they are filled, so that the whole-table comparisons
  // in ExpectSeasonLoaded see this season alone.
  PoolDataBase season = SmallPool(1, "Distribution");
  auto& parameters = season.PoolParameters;
  parameters[parameter::weeksInSchedule] = weeks;
  parameters[parameter::maxGamesPerWeek] = 2;
  parameters[parameter::optionIsMondayNight] = 0;
  parameters[parameter::sendEarlyNotice] = -1;
  parameters[parameter::teamCount] = 5;
  parameters[parameter::takenFromSchedule] = 77;
  // These three are decoys. After a load the pool must still have its own fee of 500, colour 14
  // and Epson printer, not 999, 2 and PRINTER_OTHER.
  parameters[parameter::regularEntryFee] = 999;
  parameters[parameter::foregroundColour] = 2;
  parameters[parameter::printerType] = PRINTER_OTHER;
  season.Schedule = {};
  season.TeamNames = {};
  for (int week = 1; week <= weeks; ++week) {
    // Both games of a week share a date: week 1 gives 1090126 + 1 = 1090127, the text that
    // WithScheduleValue looks for in the file.
    for (int game = 1; game <= 2; ++game)
      season.Schedule[week][game] = {0, week, game + 2, 1090126 + week};
  }
  const char* teams[] = {"", "Cardinals", "Falcons", "Ravens", "Bills", "Panthers, NC"};
  for (int team = 1; team <= 5; ++team) season.TeamNames[team] = teams[team];
  return season;
}

// A schedule file: a pool data base file up to its team names' end mark.
std::string ScheduleFileBytes(const PoolDataBase& season) {
  const std::string bytes = WritePoolFile(season);
  // The mark counts only as a line of its own, hence the line end in front of it. Adding the
  // length of the whole pattern to its position keeps the mark and its line end in the result.
  const std::string endMark = std::string("\r\n") + RECORD_END_MARK + "\r\n";
  return bytes.substr(0, bytes.find(endMark) + endMark.size());
}

std::string ListOf(int schedules, const std::string& prefix = "SEASON") {
  std::string list;
  for (int schedule = 1; schedule <= schedules; ++schedule) {
    list += "Schedule number " + std::to_string(schedule) + " of the 2026 season\r\n";
    list += prefix + std::to_string(schedule) + ".SCH\r\n";
  }
  return list;
}

class ScheduleLoadingTest : public PoolsTest {
 protected:
  // resultsLoaded starts as true so that both outcomes show: a completed load must clear it and a
  // refused one must leave it. The member pool stays as the copy to compare with.
  ScheduleLoadingTest() {
    pool = SmallPool(2, "Second");
    LoadIntoMemory(pool, "WKCU02.DAT");
    data.handOff.returnMenu = 2;
    data.handOff.resultsLoaded = true;
  }

  void PutOnDrive(const std::string& drive, const std::string& name, const std::string& bytes) {
    files.files[drive + ":" + name] = bytes;
  }

  // Schedule n of the list has n weeks, so that the one loaded can be told by its week count.
  void PutDisk(const std::string& drive, int schedules) {
    PutOnDrive(drive, SCHEDULE_LIST_FILE, ListOf(schedules));
    for (int schedule = 1; schedule <= schedules; ++schedule) {
      // Eighteen weeks is the most the loader takes, as the damaged-file cases show with 19, so
      // schedules 19 and up are written with 18 weeks and cannot be told apart by week count.
      PutOnDrive(drive, "SEASON" + std::to_string(schedule) + ".SCH",
                 ScheduleFileBytes(SeasonOf(std::min(schedule, 18))));
    }
  }

  void ExpectSeasonLoaded(int weeks) {
    const PoolDataBase season = SeasonOf(weeks);
    const auto& parameters = data.pool.PoolParameters;
    for (int index :
         {parameter::weeksInSchedule, parameter::maxGamesPerWeek, parameter::optionIsMondayNight,
          parameter::sendEarlyNotice, parameter::teamCount, parameter::takenFromSchedule}) {
      EXPECT_EQ(parameters[index], season.PoolParameters[index]) << "parameter " << index;
    }
    EXPECT_EQ(data.pool.Schedule, season.Schedule);
    EXPECT_EQ(data.pool.TeamNames, season.TeamNames);
  }

  void ExpectPoolUnchanged() {
    EXPECT_EQ(data.pool, pool);
    EXPECT_TRUE(data.handOff.resultsLoaded);
  }

  PoolDataBase pool;
};

TEST_F(ScheduleLoadingTest, WithOneScheduleOneDigitLoadsItAtOnce) {
  PutDisk("A", 1);
  // No Enter follows the 1: with one schedule on the list the digit is taken as soon as it is
  // typed.
  Keys(Typed("a") + Typed("1"));

  LoadScheduleFromDisk(context);

  ExpectSeasonLoaded(1);
  const PoolDataBase& loaded = data.pool;
  // Players and their figures stay; the week's entries and results go.
  EXPECT_EQ(loaded.Players, pool.Players);
  EXPECT_EQ(loaded.PlayerPicks[1][1][2], 0);
  EXPECT_EQ(loaded.PlayerEntryTexts[3][2], "");
  EXPECT_EQ(loaded.WeekGameResults[1], 0);
  // The schedule file's other parameters do not reach the pool.
  EXPECT_EQ(loaded.PoolParameters[parameter::regularEntryFee], 500);
  EXPECT_EQ(loaded.PoolParameters[parameter::foregroundColour], 14);
  EXPECT_EQ(loaded.PoolParameters[parameter::printerType], PRINTER_EPSON);
  EXPECT_EQ(loaded.PoolParameters[parameter::currentWeek], 5);
  EXPECT_EQ(loaded.PoolTexts, pool.PoolTexts);
  EXPECT_FALSE(data.handOff.resultsLoaded);

  // Screen 0 was kept at the wait for the drive, screen 1 at the wait for the schedule number. The
  // leading line feed in the searches ties the text to the start of a row.
  const std::string& list = terminal.screensAtKeyWaits.at(1);
  EXPECT_NE(list.find("\n       1 - Schedule number 1 of the 2026 season"), std::string::npos);
  EXPECT_NE(list.find("\n LOAD    (Enter Schedule # to Load)"), std::string::npos);
  EXPECT_EQ(Row(25).substr(1, 14), "LOADING.......");
  ExpectAllKeysRead();
}

TEST_F(ScheduleLoadingTest, TheDriveScreenAcceptsOnlyAOrB) {
  PutDisk("B", 1);
  // C and 1 are passed over at the drive question, b is taken as B, and the last 1 chooses the
  // schedule. The disk is in B alone, so a load from A could not succeed.
  Keys(Typed("C") + Typed("1") + Typed("b") + Typed("1"));

  LoadScheduleFromDisk(context);

  const std::string& drives = terminal.screensAtKeyWaits.at(0);
  EXPECT_NE(drives.find("INSERT INSTALL DISK 1 IN DRIVE A OR B"), std::string::npos);
  EXPECT_NE(drives.find(" LOAD SCHEDULE "), std::string::npos);
  ExpectSeasonLoaded(1);
}

TEST_F(ScheduleLoadingTest, WithTwelveSchedulesTwoDigitsAndEnterChoose) {
  // Twelve entries make two-digit numbers possible, so a number ends with Enter here. 0 and 13 lie
  // just outside 1 to 12 on either side.
  PutDisk("B", 12);
  // 0 and 13 are read again; the field keeps its two cells for the next try.
  Keys(Typed("b") + Typed("0") + ENTER + Typed("13") + ENTER + Typed("12") + ENTER);

  LoadScheduleFromDisk(context);

  ExpectSeasonLoaded(12);
  EXPECT_NE(terminal.screensAtKeyWaits.at(1).find("\n      12 - Schedule number 12"),
            std::string::npos);
  ExpectAllKeysRead();
}

TEST_F(ScheduleLoadingTest, ALongerListOffersItsFirstTwentySchedules) {
  PutDisk("A", 22);
  // 21 is on the disk's list but past the twenty offered, so it is read again like a number out of
  // range; 20 is then the last one accepted.
  Keys(Typed("A") + Typed("21") + ENTER + Typed("20") + ENTER);

  LoadScheduleFromDisk(context);

  const std::string& list = terminal.screensAtKeyWaits.at(1);
  EXPECT_NE(list.find("\n      20 - Schedule number 20"), std::string::npos);
  EXPECT_EQ(list.find("21 - "), std::string::npos);
  // Schedule 20 was written by PutDisk with min(20, 18) = 18 weeks.
  EXPECT_EQ(data.pool.PoolParameters[parameter::weeksInSchedule], 18);
  ExpectAllKeysRead();
}

struct HostileName {
  const char* name;
  std::string fileName;
};

class ScheduleLoadingHostileNames : public ScheduleLoadingTest,
                                    public ::testing::WithParamInterface<HostileName> {};

// The disk's list must not make the program read outside the disk's root directory: even where
// such a file exists, it counts as not present.
TEST_P(ScheduleLoadingHostileNames, CountAsNotPresentOnTheDrive) {
  const std::string& fileName = GetParam().fileName;
  PutOnDrive("A", SCHEDULE_LIST_FILE, "A season from elsewhere\r\n" + fileName + "\r\n");
  // The file is present and well formed, so the message can come from nothing but the refusal of
  // its name.
  PutOnDrive("A", fileName, ScheduleFileBytes(SeasonOf(3)));
  Keys(Typed("A") + Typed("1") + ANY_KEY);

  LoadScheduleFromDisk(context);

  EXPECT_TRUE(terminal.Showed(fileName + " FILE NOT PRESENT ON DRIVE A"));
  EXPECT_TRUE(terminal.Showed("PRESS ANY KEY TO CONTINUE"));
  ExpectPoolUnchanged();
}

// The names lead out of the root directory in different ways: by a separator of either kind, by
// the parent directory alone, or by a second drive letter.
INSTANTIATE_TEST_SUITE_P(Names, ScheduleLoadingHostileNames,
                         ::testing::Values(HostileName{"ParentDirectory", "../SECRET.SCH"},
                                           HostileName{"Subdirectory", "SUB/SEASON.SCH"},
                                           HostileName{"BackslashSubdirectory", "SUB\\SEASON.SCH"},
                                           HostileName{"AbsolutePath", "/etc/SEASON.SCH"},
                                           HostileName{"DotDotAlone", ".."},
                                           HostileName{"OtherDrive", "B:SEASON.SCH"}),
                         CaseName<HostileName>);

// reason is the text expected on the screen after the file name, and tells a file that ends early
// from one with values out of range.
struct DamagedSchedule {
  const char* name;
  std::string bytes;
  const char* reason;
};

DamagedSchedule DamagedCase(const char* name, int index, std::int32_t value) {
  return DamagedSchedule{name,
                         sample::WithParameterLine(ScheduleFileBytes(SeasonOf(3)), index, value),
                         "WAS MODIFIED"};
}

// The last three bytes are the end mark and its line end. Without them the team names have no
// close, even though all five are there.
std::string OneLineShort() {
  const std::string bytes = ScheduleFileBytes(SeasonOf(3));
  return bytes.substr(0, bytes.size() - 3);
}

// Puts further names between the five of SeasonOf and the end mark: a count of 400 adds Team 6 to
// Team 400. The team count parameter stays 5, so the names are read up to the mark and not by that
// count.
std::string WithTeamNames(int count) {
  std::string bytes = ScheduleFileBytes(SeasonOf(3));
  bytes.resize(bytes.size() - 3);
  for (int team = 6; team <= count; ++team) bytes += "Team " + std::to_string(team) + "\r\n";
  return bytes + RECORD_END_MARK + "\r\n";
}

// The third field of the first game: its code digit and date.
std::string WithScheduleValue(const std::string& value) {
  std::string bytes = ScheduleFileBytes(SeasonOf(3));
  const std::string firstDate = "\r\n 1090127\r\n";
  // Both games of week 1 carry this date; find stops at the first, so the second keeps its value.
  const std::size_t found = bytes.find(firstDate);
  EXPECT_NE(found, std::string::npos);
  // EXPECT_NE lets the function run on, and replace with npos as its position would throw
  // std::out_of_range.
  if (found == std::string::npos) return bytes;
  return bytes.replace(found, firstDate.size(), "\r\n" + value + "\r\n");
}

class ScheduleLoadingDamagedFiles : public ScheduleLoadingTest,
                                    public ::testing::WithParamInterface<DamagedSchedule> {};

// The whole file is checked before the pool is touched: the damaged-file screen, then back to
// the setup menu with the pool as it was.
TEST_P(ScheduleLoadingDamagedFiles, LeaveThePoolAsItWas) {
  PutOnDrive("A", SCHEDULE_LIST_FILE, "Damaged\r\nDAMAGED.SCH\r\n");
  PutOnDrive("A", "DAMAGED.SCH", GetParam().bytes);
  Keys(Typed("A") + Typed("1") + ANY_KEY);

  LoadScheduleFromDisk(context);

  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE IS CORRUPT"));
  EXPECT_TRUE(terminal.Showed(std::string("FILE DAMAGED.SCH ") + GetParam().reason));
  ExpectPoolUnchanged();
  ExpectAllKeysRead();
}

// The short cases lack the end mark. The others keep it but hold a value past a limit, such as 19
// weeks where 18 load or 401 names where 400 fit, or one that cannot be: -1 games, or 99999999999,
// beyond the 32-bit maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Files, ScheduleLoadingDamagedFiles,
    ::testing::Values(DamagedSchedule{"OneLineShort", OneLineShort(), "IS TO SHORT"},
                      DamagedSchedule{"OnlyTheParameters",
                                      ScheduleFileBytes(SeasonOf(3)).substr(0, 300), "IS TO SHORT"},
                      DamagedSchedule{"Empty", "", "IS TO SHORT"},
                      DamagedCase("NineteenWeeks", parameter::weeksInSchedule, 19),
                      DamagedCase("TwentyTwoWeeks", parameter::weeksInSchedule, 22),
                      DamagedCase("NineteenGames", parameter::maxGamesPerWeek, 19),
                      DamagedCase("NegativeGames", parameter::maxGamesPerWeek, -1),
                      DamagedCase("TeamCountBeyondTheTable", parameter::teamCount, 401),
                      DamagedSchedule{"MoreTeamNamesThanTheTableHolds", WithTeamNames(401),
                                      "WAS MODIFIED"},
                      DamagedSchedule{"ScheduleNumberTooLarge", WithScheduleValue(" 99999999999"),
                                      "WAS MODIFIED"}),
    CaseName<DamagedSchedule>);

// A list or a schedule file larger than any file of the suite is refused by its own name, and the
// operator goes back to the setup menu with the pool as it was.
TEST_F(ScheduleLoadingTest, AListOrScheduleFileTooLongIsNamedAndThePoolStays) {
  // Any limit shows it; this one leaves room for the pool's own file.
  files.largestReadableFile = 20'000;
  // The padding alone is as long as the limit, so the list's own text takes the file over it. No
  // schedule number is typed: the list is refused before a choice is offered.
  PutOnDrive("A", SCHEDULE_LIST_FILE, ListOf(1) + std::string(20'000, '\n'));
  Keys(Typed("A") + ANY_KEY);
  LoadScheduleFromDisk(context);
  EXPECT_TRUE(terminal.Showed("SCHEDULE LIST FILE IS CORRUPT"));
  EXPECT_TRUE(terminal.Showed("FILE SCHLIST.SCH IS TO LONG"));

  PutOnDrive("A", SCHEDULE_LIST_FILE, ListOf(1));
  PutOnDrive("A", "SEASON1.SCH", ScheduleFileBytes(SeasonOf(1)) + std::string(20'000, ' '));
  Keys(Typed("A") + Typed("1") + ANY_KEY);
  LoadScheduleFromDisk(context);
  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE IS CORRUPT"));
  EXPECT_TRUE(terminal.Showed("FILE SEASON1.SCH IS TO LONG"));
  EXPECT_FALSE(terminal.Showed("WKCU02.DAT"));
  ExpectPoolUnchanged();
  ExpectAllKeysRead();
}

TEST_F(ScheduleLoadingTest, FourHundredTeamNamesFitTheTable) {
  PutOnDrive("A", SCHEDULE_LIST_FILE, "Big\r\nBIG.SCH\r\n");
  PutOnDrive("A", "BIG.SCH", WithTeamNames(400));
  Keys(Typed("A") + Typed("1"));

  LoadScheduleFromDisk(context);

  EXPECT_EQ(data.pool.TeamNames[400], "Team 400");
}

TEST_F(ScheduleLoadingTest, AMissingListIsReportedWithItsDrive) {
  Keys(Typed("B") + ANY_KEY);

  LoadScheduleFromDisk(context);

  EXPECT_TRUE(terminal.Showed("SCHLIST.SCH FILE NOT PRESENT ON DRIVE B"));
  ExpectPoolUnchanged();
}

TEST_F(ScheduleLoadingTest, AMissingScheduleFileIsReportedWithItsName) {
  // The list names two files but neither is on the drive. Choosing the second shows that the name
  // in the message comes from the chosen entry.
  PutOnDrive("A", SCHEDULE_LIST_FILE, ListOf(2));
  Keys(Typed("A") + Typed("2") + ANY_KEY);

  LoadScheduleFromDisk(context);

  EXPECT_TRUE(terminal.Showed("SEASON2.SCH FILE NOT PRESENT ON DRIVE A"));
  ExpectPoolUnchanged();
}

TEST_F(ScheduleLoadingTest, EscOnTheDriveOrOnTheChoiceChangesNothing) {
  PutDisk("A", 3);
  Keys(ESC);
  LoadScheduleFromDisk(context);
  Keys(Typed("A") + ESC);
  LoadScheduleFromDisk(context);

  ExpectPoolUnchanged();
  ExpectAllKeysRead();
}

TEST_F(ScheduleLoadingTest, ADriveThatIsNotReadyIsAskedForAgain) {
  PutDisk("A", 1);
  // The failure applies to the next access alone, so the second try finds the list that PutDisk
  // wrote.
  files.FailNext("A:SCHLIST.SCH", FailureCode::DRIVE_NOT_READY);
  // Enter keeps the proposed "Y": the disk is tried again and found.
  Keys(Typed("A") + ENTER + Typed("1"));

  LoadScheduleFromDisk(context);

  EXPECT_TRUE(terminal.Showed(" DISK DRIVE A: NOT READY - RETRY"));
  ExpectSeasonLoaded(1);
}

TEST_F(ScheduleLoadingTest, ADriveThatIsNotReadyAnsweredNoGoesBackToTheSetupMenu) {
  PutDisk("A", 1);
  files.FailNext("A:SCHLIST.SCH", FailureCode::DRIVE_NOT_READY);
  Keys(Typed("A") + Typed("N"));

  // The answer N leaves the function by an exception. A normal return is a failure here, and an
  // exception of another type goes past this catch and fails the test.
  try {
    LoadScheduleFromDisk(context);
    ADD_FAILURE() << "back to the setup menu expected";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, MenuChoice::SETUP_MENU);
  }
  ExpectPoolUnchanged();
}

TEST(ScheduleListTest, PairsToTheEndWithTheNamesTrimmed) {
  // Lines end in CR LF or in LF alone, blanks around a file name are dropped, and the fifth line
  // is left out because no file name follows it.
  const std::vector<ScheduleListEntry> entries = ReadScheduleList(
      "First season\r\n  FIRST.SCH  \r\nSecond\nSECOND.SCH\r\nA description alone\r\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].description, "First season");
  EXPECT_EQ(entries[0].fileName, "FIRST.SCH");
  EXPECT_EQ(entries[1].fileName, "SECOND.SCH");
  EXPECT_TRUE(ReadScheduleList("").empty());
}

}  // namespace
}  // namespace talvora

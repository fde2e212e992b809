// The pool selection: the first start, the list, adding and deleting pools, and "MULTI.DAT".
#include "main/pool_selection.h"

#include <gtest/gtest.h>

#include "console/program_flow.h"
#include "main/pool_directory.h"
#include "pools_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs SelectPool on files held in memory with scripted keys, then checks what the user saw, which
// pool ended up loaded and what was left on disk. A test puts the pool files and the directory in
// place, loads pool 1 or marks a first start, and queues its keys before the call. The script has
// to carry the selection to its end, so the last key picks a pool from the list, unless no list
// appears or the program ends. The two tests at the end use PoolDirectory directly, for the rules
// on which lines and numbers count as pools.
constexpr char DIRECTORY[] = "MULTI.DAT";

// Pool numbers are single digits throughout, because the helpers append them straight to names
// such as "WKCU0".
class PoolSelectionTest : public PoolsTest {
 protected:
  // Pools 1 and those given exist on disk, pool n titled "Pool n".
  void PutPools(std::initializer_list<int> pools) {
    std::string directory;
    for (int poolNumber : pools) {
      PutPool("WKCU0" + std::to_string(poolNumber) + ".DAT",
              SmallPool(poolNumber, "Pool " + std::to_string(poolNumber)));
      if (poolNumber != 1) directory += std::to_string(poolNumber) + "\r\n";
    }
    // With no pool but 1 there is no directory file at all, not an empty one; the tests that start
    // without a directory depend on that.
    if (!directory.empty()) PutFile(DIRECTORY, directory);
  }

  // TVR at the main menu with pool 1 loaded.
  void Pool1InMemory() { LoadIntoMemory(PoolInFile("WKCU01.DAT"), "WKCU01.DAT"); }

  // The three file names must carry the same digit, or the next save or restore would mix the
  // files of two pools.
  void ExpectSelected(int poolNumber) {
    const std::string digit = std::to_string(poolNumber);
    EXPECT_EQ(data.handOff.currentPoolFile, "WKCU0" + digit + ".DAT");
    EXPECT_EQ(data.handOff.priorWeekFile, "WKPR0" + digit + ".DAT");
    EXPECT_EQ(data.handOff.resultsFile, "WKRS0" + digit + ".DAT");
    // Comparing the written form of the pool in memory with the file's bytes covers every field
    // that is stored, so a pool loaded in part or changed without a save shows up here.
    EXPECT_EQ(WritePoolFile(data.pool), FileBytes("WKCU0" + digit + ".DAT"));
  }
};

TEST_F(PoolSelectionTest, FirstStartWithoutDirectoryLoadsPool1WithoutList) {
  PutPools({1});
  // The fixture sets this to true, which stands for coming from the main menu; false makes the
  // call a first start.
  data.handOff.initialised = false;

  SelectPool(context);

  ExpectSelected(1);
  // The terminal records a screen at each wait for a key, so an empty list proves that no key was
  // asked for.
  EXPECT_TRUE(terminal.screensAtKeyWaits.empty()) << "no list, nothing to answer";
  EXPECT_GT(clock.paused.count(), 0) << "the title screen was shown";
}

TEST_F(PoolSelectionTest, FirstStartWithDirectoryListsThePoolsWithTheirTitles) {
  PutPools({1, 2, 4});
  data.handOff.initialised = false;
  // Pool 4 rather than 1, so that the result cannot come from the default of the first start.
  Keys(Typed("4"));

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed("1  Pool 1"));
  EXPECT_TRUE(terminal.Showed("2  Pool 2"));
  EXPECT_TRUE(terminal.Showed("4  Pool 4"));
  ExpectSelected(4);
  ExpectAllKeysRead();
}

TEST_F(PoolSelectionTest, ListAndPromptStandWhereTheyBelong) {
  PutPools({1, 3});
  Pool1InMemory();
  Keys(Typed("3"));

  SelectPool(context);

  const std::string& list = terminal.screensAtKeyWaits.at(0);
  // A recorded row is 80 characters and a line feed, hence the step of 81: row 3 starts at offset
  // 162. The offsets given to substr below count from 0, so 33 is column 34.
  auto rowOf = [&](int row) { return list.substr(static_cast<std::size_t>((row - 1) * 81), 80); };
  EXPECT_EQ(rowOf(1).substr(33, 13), " SELECT POOL ");
  EXPECT_EQ(rowOf(3).substr(19, 9), "#  TITLE ");
  EXPECT_EQ(rowOf(5).substr(19, 9), "1  Pool 1");
  // Pool 3 stands directly under pool 1: the list leaves no blank row for the missing pool 2.
  EXPECT_EQ(rowOf(6).substr(19, 9), "3  Pool 3");
  EXPECT_EQ(rowOf(22).substr(2, 11), "F7=ADD POOL");
  EXPECT_EQ(rowOf(22).substr(29, 13), "SELECT POOL #");
  EXPECT_EQ(rowOf(22).substr(64, 14), "F8=DELETE POOL");
  ExpectSelected(3);
}

TEST_F(PoolSelectionTest, FromTheMainMenuThePoolInMemoryIsSavedFirst) {
  PutPools({1, 2});
  Pool1InMemory();
  // These changes exist in memory alone. Choosing pool 1 again reads its file, so they survive
  // just when the save comes before the load.
  data.pool.PoolTexts[poolText::poolTitle] = "Renamed";
  data.pool.Players[1].ytdRight = 99;
  data.handOff.resultsLoaded = true;
  Keys(Typed("1"));

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed("1  Renamed"));
  const PoolDataBase saved = PoolInFile("WKCU01.DAT");
  EXPECT_EQ(saved.Players[1].ytdRight, 99);
  ExpectSelected(1);
  // Results loaded earlier do not carry over to the selected pool, even when it is the same one.
  EXPECT_FALSE(data.handOff.resultsLoaded);
}

TEST_F(PoolSelectionTest, AnEmptySlotOrZeroSoundsTheToneAndAsksAgain) {
  PutPools({1, 2});
  Pool1InMemory();
  // Three entries are refused: 0, the unused number 5 and a blank. The 2 then ends the selection.
  Keys(Typed("0") + Typed("5") + Typed(" ") + Typed("2"));
  // Taken before the call so that the difference counts the tones of this selection alone.
  const int bells = terminal.bellCount();

  SelectPool(context);

  EXPECT_EQ(terminal.bellCount() - bells, 3);
  ExpectSelected(2);
}

TEST_F(PoolSelectionTest, AddingACopyOfPool2WithPools1And2And4GivesPool3) {
  PutPools({1, 2, 4});
  Pool1InMemory();
  // F7 opens the add screen, 2 is the pool to copy from, then come the title and F10 to accept.
  // The closing 3 is read by the list that returns, and picks the new pool.
  Keys(F7 + Typed("2") + Typed("Copy of two") + F10_KEY + Typed("3"));

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed("   ADDING POOL # 3 "));
  EXPECT_TRUE(terminal.Showed("3  Copy of two"));
  // The new pool goes into the gap and the file stays in ascending order; 3 is not appended after
  // 4.
  EXPECT_EQ(FileBytes(DIRECTORY), "2\r\n3\r\n4\r\n");
  PoolDataBase copy = PoolInFile("WKCU03.DAT");
  EXPECT_EQ(copy.PoolParameters[parameter::poolNumber], 3);
  EXPECT_EQ(copy.PoolTexts[poolText::poolTitle], "Copy of two");
  // Number and title are the two fields a copy may change. With both set back, the bytes must
  // equal pool 2's file, which catches a change to any other stored field.
  copy.PoolParameters[parameter::poolNumber] = 2;
  copy.PoolTexts[poolText::poolTitle] = "Pool 2";
  EXPECT_EQ(WritePoolFile(copy), FileBytes("WKCU02.DAT")) << "all else is pool 2's";
  EXPECT_FALSE(HasFile("WKPR03.DAT"));
  EXPECT_FALSE(HasFile("WKRS03.DAT"));
  ExpectSelected(3);
}

TEST_F(PoolSelectionTest, AddingFromTheDefaultsCreatesTheDirectoryAndKeepsPool1sPrinter) {
  PutPools({1});
  PoolDataBase pool1 = PoolInFile("WKCU01.DAT");
  pool1.PoolParameters[parameter::printerType] = PRINTER_LASERJET;
  pool1.PoolTexts[poolText::printerPort] = "LPT2:";
  // Has to come before Pool1InMemory, which loads from this file. Otherwise the pool in memory
  // would still have the Epson on LPT1:, and its save on entry would overwrite the LaserJet.
  PutPool("WKCU01.DAT", pool1);
  PoolDataBase defaults = SmallPool(1, "Default pool");
  // The defaults have no printer, so the LaserJet and LPT2: found in the new pool below can come
  // from pool 1 alone.
  defaults.PoolParameters[parameter::printerType] = PRINTER_NOT_SET_UP;
  defaults.PoolTexts[poolText::printerPort] = "";
  PutPool("DEFAULT.DAT", defaults);
  Pool1InMemory();
  // The title field first, then back up to the copy-from field, which F10 accepts.
  Keys(F7 + DOWN_KEY + Typed("Night shift") + UP_KEY + Typed("d") + F10_KEY + Typed("2"));

  SelectPool(context);

  EXPECT_EQ(FileBytes(DIRECTORY), "2\r\n");
  const PoolDataBase added = PoolInFile("WKCU02.DAT");
  EXPECT_EQ(added.PoolParameters[parameter::poolNumber], 2);
  EXPECT_EQ(added.PoolTexts[poolText::poolTitle], "Night shift");
  EXPECT_EQ(added.PoolParameters[parameter::printerType], PRINTER_LASERJET);
  EXPECT_EQ(added.PoolTexts[poolText::printerPort], "LPT2:");
  EXPECT_FALSE(terminal.Showed("P R I N T E R")) << "the printer was already set up";
  ExpectSelected(2);
  ExpectAllKeysRead();
}

TEST_F(PoolSelectionTest, ACopyFromEntryThatNamesNoPoolIsRefusedWithTheTone) {
  PutPools({1, 2});
  Pool1InMemory();
  // Empty, a pool that does not exist, 0, and a letter other than D; then Esc abandons.
  Keys(F7 + F10_KEY + Typed("5") + F10_KEY + Typed("0") + F10_KEY + Typed("X") + F10_KEY + ESC +
       Typed("1"));
  // Four refusals are expected, one for each bad entry; Esc adds no tone.
  const int bells = terminal.bellCount();

  SelectPool(context);

  EXPECT_EQ(terminal.bellCount() - bells, 4);
  EXPECT_EQ(FileBytes(DIRECTORY), "2\r\n");
  EXPECT_FALSE(HasFile("WKCU03.DAT"));
  ExpectSelected(1);
}

TEST_F(PoolSelectionTest, NinePoolsRefuseATenth) {
  PutPools({1, 2, 3, 4, 5, 6, 7, 8, 9});
  Pool1InMemory();
  const std::string before = FileBytes(DIRECTORY);
  // The second key answers the message, and the 9 goes to the list afterwards.
  Keys(F7 + ANY_KEY + Typed("9"));

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed(" CAN NOT ADD - MAXIMUM POOLS ALLOWED IS 9 - PRESS ANY KEY "));
  EXPECT_EQ(FileBytes(DIRECTORY), before);
  ExpectSelected(9);
}

TEST_F(PoolSelectionTest, AMissingDefaultDataBaseIsReportedAndTheListComesBack) {
  PutPools({1});
  Pool1InMemory();
  // After the message the list reads 2, which must not select anything because the pool was not
  // added, and then 1. If 2 were accepted, the 1 would be left over and the check for unread keys
  // would fail.
  Keys(F7 + Typed("D") + F10_KEY + ANY_KEY + Typed("2") + Typed("1"));

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE DEFAULT.DAT IS NOT PRESENT IN PATH"));
  EXPECT_TRUE(terminal.Showed("PRESS ANY KEY TO CONTINUE"));
  // A failed add leaves neither a directory nor a pool file behind.
  EXPECT_FALSE(HasFile(DIRECTORY));
  EXPECT_FALSE(HasFile("WKCU02.DAT"));
  ExpectSelected(1);
  ExpectAllKeysRead();
}

TEST_F(PoolSelectionTest, DeletingTheLastPoolBesidesPool1DeletesTheDirectory) {
  PutPools({1, 2});
  PutFile("WKPR02.DAT", "prior week");
  Pool1InMemory();
  // F8, the pool number and F10 lead to the question, which Y confirms; the 1 then answers the
  // list.
  Keys(F8 + Typed("2") + F10_KEY + Typed("Y") + Typed("1"));

  SelectPool(context);

  EXPECT_FALSE(HasFile(DIRECTORY));
  EXPECT_FALSE(HasFile("WKCU02.DAT"));
  EXPECT_FALSE(HasFile("WKPR02.DAT"));
  // Looks at the last screen alone, the list after the deletion. Showed would search the earlier
  // screens too, and pool 2 was still listed there.
  EXPECT_FALSE(terminal.screensAtKeyWaits.back().find("2  Pool 2") != std::string::npos);
  ExpectSelected(1);
}

TEST_F(PoolSelectionTest, DeletingOnePoolOfSeveralRewritesTheDirectory) {
  PutPools({1, 2, 3});
  PutFile("WKPR03.DAT", "prior week");
  PutFile("WKRS03.DAT", "results");
  PutFile("WKGM03.DAT", "games.csv\r\n2024\r\n");
  // Covers the current history, the one kept aside as damaged and a past year's, plus pool 2's as
  // a control. The deletion must match on the pool digit and not on the "WKHS" prefix alone.
  for (const char* history : {"WKHS03.DAT", "WKHS03.BAD", "WKHS03-2025.DAT", "WKHS02.DAT"})
    PutFile(history, "history");
  for (const char* ledger : {"WKLG03.DAT", "WKLG03-2025.DAT", "WKLG03-2025-2.DAT", "WKLG02.DAT"})
    PutFile(ledger, "ledger");
  Pool1InMemory();
  // The answer is accepted in lower case as well.
  Keys(F8 + Typed("3") + F10_KEY + Typed("y") + Typed("2"));

  SelectPool(context);

  EXPECT_EQ(FileBytes(DIRECTORY), "2\r\n");
  EXPECT_FALSE(HasFile("WKCU03.DAT"));
  EXPECT_FALSE(HasFile("WKPR03.DAT"));
  EXPECT_FALSE(HasFile("WKRS03.DAT"));
  EXPECT_FALSE(HasFile("WKHS03.DAT"));
  EXPECT_FALSE(HasFile("WKGM03.DAT")) << "the games file the pool remembered";
  EXPECT_FALSE(HasFile("WKHS03.BAD"));
  EXPECT_FALSE(HasFile("WKHS03-2025.DAT"));
  EXPECT_TRUE(HasFile("WKHS02.DAT")) << "another pool's history stays";
  EXPECT_FALSE(HasFile("WKLG03.DAT"));
  EXPECT_FALSE(HasFile("WKLG03-2025.DAT"));
  EXPECT_FALSE(HasFile("WKLG03-2025-2.DAT"));
  EXPECT_TRUE(HasFile("WKLG02.DAT")) << "another pool's ledger stays";
  ExpectSelected(2);
}

TEST_F(PoolSelectionTest, PoolsThatCannotBeDeletedSoundTheToneAndNoProposesNothing) {
  PutPools({1, 2});
  Pool1InMemory();
  // Pool 1, 0 and a pool that does not exist; then pool 2 with Enter, which keeps the proposed
  // "N"; then Esc.
  Keys(F8 + Typed("1") + F10_KEY + Typed("0") + F10_KEY + Typed("7") + F10_KEY + Typed("2") +
       F10_KEY + ENTER + F8 + ESC + Typed("2"));
  // Pool 1, 0 and 7 each sound the tone; declining with Enter and leaving with Esc are silent,
  // which makes three.
  const int bells = terminal.bellCount();

  SelectPool(context);

  EXPECT_EQ(terminal.bellCount() - bells, 3);
  EXPECT_TRUE(terminal.Showed(" ARE YOU SURE ? "));
  EXPECT_EQ(FileBytes(DIRECTORY), "2\r\n");
  ExpectSelected(2);
}

TEST_F(PoolSelectionTest, ADirectoryListingAMissingPoolEndsTheProgram) {
  PutPools({1});
  // Written by hand, since PutPools would also create the file of each pool it lists.
  PutFile(DIRECTORY, "2\r\n");
  Pool1InMemory();
  Keys(ANY_KEY);

  // The key answers the message, and after that the program ends instead of offering a list with a
  // pool that cannot be read.
  EXPECT_THROW(SelectPool(context), EndProgram);
  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE WKCU02.DAT IS NOT PRESENT IN PATH"));
  EXPECT_TRUE(HasFile("WKCU01.DAT"));
}

// A directory too long to be one is refused by its own name; the session goes on, on pool 1 at the
// first start and on the pool in memory from the main menu, and the directory stays as it was.
TEST_F(PoolSelectionTest, ADirectoryTooLongIsNamedAndTheSessionGoesOn) {
  PutPools({1, 2});
  // Any limit shows it; this one leaves room for the pools' own files.
  files.largestReadableFile = 100'000;
  // The first line is still a valid 2, followed by 100,000 more digits. At 100,003 bytes the file
  // is just over the limit.
  const std::string damaged = FileBytes(DIRECTORY) + std::string(files.largestReadableFile, '2');
  PutFile(DIRECTORY, damaged);
  data.handOff.initialised = false;
  Keys(ANY_KEY);

  SelectPool(context);

  EXPECT_TRUE(terminal.Showed("POOL DIRECTORY FILE IS CORRUPT"));
  EXPECT_TRUE(terminal.Showed("FILE MULTI.DAT IS TO LONG"));
  // The message must name the directory, not the pool file that is loaded after it.
  EXPECT_FALSE(terminal.Showed("WKCU01.DAT IS TO LONG"));
  ExpectSelected(1);
  ExpectAllKeysRead();

  // Pool 2 is used for the second half because a wrong fall back to pool 1, right at a first
  // start, would then be visible.
  LoadIntoMemory(PoolInFile("WKCU02.DAT"), "WKCU02.DAT");
  context.UseColours(3, 1);
  // The file has 21 here, so 99 is left only if the pool was not read again. The colour 3 set
  // above does the same job against the file's 14.
  data.pool.Players[1].ytdRight = 99;
  Keys(ANY_KEY);

  SelectPool(context);

  EXPECT_EQ(data.handOff.currentPoolFile, "WKCU02.DAT");
  EXPECT_EQ(data.pool.Players[1].ytdRight, 99) << "the pool in memory is the one worked on";
  EXPECT_EQ(console.colours().normalForeground, 3);
  EXPECT_EQ(console.colours().normalBackground, 1);
  EXPECT_EQ(FileBytes(DIRECTORY), damaged);
  ExpectAllKeysRead();
}

// Lines that are no pool digit from 2 to 9 are passed over; pool 1 is always there.
TEST(PoolDirectoryTest, OnlyPoolDigitsFrom2To9AreTaken) {
  // Blanks around a digit are allowed, as in " 3 ", but "7.0" and "10" are not pool digits, and
  // the number of eleven digits must not wrap round into range. The final 5 counts although no
  // line end follows it.
  const PoolDirectory directory = PoolDirectory::FromFileText(
      "0\r\n1\r\n10\r\n-3\r\n 3 \r\nx\r\n99999999999\r\n7.0\r\n9\r\n\r\n\xff\x19\r\n5");
  // The text is written back sorted, with 5 before 9 although it was read after it.
  EXPECT_EQ(directory.FileText(), "3\r\n5\r\n9\r\n");
  EXPECT_TRUE(directory.Exists(1));
  EXPECT_FALSE(directory.Exists(0));
  EXPECT_FALSE(directory.Exists(10));
  EXPECT_FALSE(directory.Exists(-1));
  // Pool 1 is taken without being listed and 3 is in use, so 2 is the first gap.
  EXPECT_EQ(directory.LowestFreePool(), 2);
}

TEST(PoolDirectoryTest, Pool1CannotBeRemovedAndTheListLineCarriesTheTitle) {
  PoolDirectory directory;
  // Has no effect, and neither has adding 12 below, which is out of range; both are ignored
  // without an error.
  directory.Remove(1);
  directory.Add(4, "Night shift");
  directory.Add(12, "nowhere");
  EXPECT_TRUE(directory.Exists(1));
  EXPECT_EQ(directory.ListLine(4), "4  Night shift");
  EXPECT_EQ(directory.FileText(), "4\r\n");
  directory.Remove(4);
  EXPECT_FALSE(directory.HasPoolsBesidesFirst());
}

}  // namespace
}  // namespace talvora

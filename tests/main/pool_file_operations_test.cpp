// TVR's load and save of the pool data base: what a load takes and shows, the files that end the
// program without writing anything, and the save with its retries.
#include "main/pool_file_operations.h"

#include <gtest/gtest.h>

#include "../shared/sample_pools.h"
#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

class PoolFileOperations : public ::testing::Test {
 protected:
  PoolFileOperations() {
    tvr.data().handOff.dataPath = DATA_PATH;
    tvr.data().handOff.programPath = PROGRAM_PATH;
  }

  // A load that succeeds simply returns, while StopOf reports how a run stopped. Throwing
  // EndProgram with the message "loaded" after the call turns the normal return into a stop the
  // tests can recognise.
  RunStop Load(const std::string& name, LoadSections sections = LoadSections::WHOLE_FILE,
               ColourChoice colours = ColourChoice::TAKE_POOL_COLOURS) {
    return StopOf([&] {
      LoadPoolDataBase(tvr.context, name, sections, colours);
      throw EndProgram{"loaded"};
    });
  }

  // The kind alone is not enough: an unusable file also ends the program with ENDED, and only the
  // message separates the two.
  static bool Loaded(const RunStop& stop) {
    return stop.kind == RunStop::Kind::ENDED && stop.ending.message == "loaded";
  }

  // One instance serves all loads of a test, so a second Load starts from the data, screen and
  // files the first one left.
  HeadlessTvr tvr;
};

TEST_F(PoolFileOperations, AWholeLoadTakesThePoolItsPrinterStringsAndColours) {
  tvr.AddPool("WKCU01.DAT", SmallPool());
  ASSERT_TRUE(Loaded(Load("WKCU01.DAT")));
  EXPECT_EQ(tvr.data().pool, SmallPool());
  EXPECT_EQ(tvr.context.errors.workFileName, "WKCU01.DAT");
  // The expected strings are derived separately for an Epson on LPT1:, so the comparison shows
  // that the load derived them for the printer named in the pool.
  PrinterSettings epson;
  DeriveControlStrings(epson, PRINTER_EPSON, "LPT1:");
  EXPECT_EQ(tvr.data().printer, epson);
  EXPECT_EQ(tvr.TextAt(24, 3, 14), "LOADING.......");
  EXPECT_EQ(tvr.data().normalForeground, 14);
  EXPECT_EQ(tvr.data().normalBackground, 1);
  EXPECT_EQ(tvr.console.NormalAttribute(), MakeAttribute(14, 1));
  EXPECT_EQ(tvr.terminal.bellCount(), 0);
}

TEST_F(PoolFileOperations, KeepingTheColoursLeavesTheScreenAsItWas) {
  tvr.AddPool("WKCU01.DAT", SmallPool());
  ASSERT_TRUE(Loaded(Load("WKCU01.DAT", LoadSections::WHOLE_FILE, ColourChoice::KEEP_COLOURS)));
  EXPECT_EQ(tvr.data().normalForeground, 7);
  EXPECT_EQ(tvr.data().normalBackground, 0);
  EXPECT_EQ(tvr.console.NormalAttribute(), MakeAttribute(7, 0));
}

TEST_F(PoolFileOperations, EqualColoursInThePoolGiveGreyOnBlack) {
  PoolDataBase pool = SmallPool();
  pool.PoolParameters[parameter::foregroundColour] = 3;
  pool.PoolParameters[parameter::backgroundColour] = 3;
  tvr.AddPool("WKCU01.DAT", pool);
  // Other colours are set first. Without this the console could already be grey on black, and the
  // check would pass even if the load did nothing about equal colours.
  tvr.context.UseColours(14, 1);
  ASSERT_TRUE(Loaded(Load("WKCU01.DAT")));
  EXPECT_EQ(tvr.console.NormalAttribute(), MakeAttribute(7, 0));
}

TEST_F(PoolFileOperations, AHeaderOnlyLoadReadsParametersAndTextsAndNothingElse) {
  tvr.AddPool("WKCU02.DAT", SmallPool(2));
  PoolDataBase& pool = tvr.data().pool;
  pool.PoolParameters[parameter::printerType] = PRINTER_NOT_SET_UP;
  // This value is not in the file, so it survives only if the load stops after the texts.
  pool.TeamNames[1] = "kept";
  ASSERT_TRUE(Loaded(Load("WKCU02.DAT", LoadSections::HEADER_ONLY)));
  EXPECT_EQ(pool.PoolParameters, SmallPool(2).PoolParameters);
  EXPECT_EQ(pool.PoolTexts, SmallPool(2).PoolTexts);
  EXPECT_EQ(pool.TeamNames[1], "kept");
  EXPECT_EQ(tvr.data().printer, PrinterSettings{}) << "no strings derived";
  EXPECT_EQ(tvr.Row(24), std::string(80, ' ')) << "no LOADING message";
  EXPECT_EQ(tvr.console.NormalAttribute(), MakeAttribute(7, 0));
}

TEST_F(PoolFileOperations, APoolWithoutPrinterTypeRunsThePrinterSetupBeforeLoadingTheRest) {
  PoolDataBase pool = SmallPool();
  pool.PoolParameters[parameter::printerType] = PRINTER_NOT_SET_UP;
  pool.PoolTexts[poolText::printerPort] = "";
  tvr.AddPool("WKCU01.DAT", pool);
  // No key is queued, so the load halts inside the printer setup. The empty team name below proves
  // the order: header first, then setup, then the rest of the file.
  const RunStop waiting = Load("WKCU01.DAT");
  ASSERT_EQ(waiting.kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_EQ(tvr.TextAt(10, 24, 19), "Select Printer Type");
  EXPECT_EQ(tvr.data().pool.TeamNames[1], "") << "the rest is read after the setup";

  // The second load reads the header again, finds no printer type again and returns to the setup.
  // There "2" picks the LaserJet, "1" the port LPT1:, and F10 accepts.
  tvr.Keys(Typed("2") + Typed("1") + F10);
  ASSERT_TRUE(Loaded(Load("WKCU01.DAT")));
  EXPECT_EQ(tvr.data().pool.PoolParameters[parameter::printerType], PRINTER_LASERJET);
  EXPECT_EQ(tvr.data().pool.PoolTexts[poolText::printerPort], "LPT1:");
  EXPECT_EQ(tvr.data().pool.TeamNames[2], "Lions, Detroit");
  EXPECT_EQ(tvr.data().printer.printerTypeInUse, PRINTER_LASERJET);
  EXPECT_EQ(tvr.TextAt(24, 3, 14), "LOADING.......") << "over the setup screen's legend";
}

TEST_F(PoolFileOperations, DemonstrationModeAlwaysRunsThePrinterSetup) {
  tvr.AddPool("DEMO1A.DAT", SmallPool());
  tvr.data().handOff.demoMode = true;
  // The pool already has a printer, so only demonstration mode can bring up the setup screen. F10
  // accepts what is there; that the key was used shows the screen appeared, and the pool must come
  // out unchanged.
  tvr.Keys(F10);
  ASSERT_TRUE(Loaded(Load("DEMO1A.DAT")));
  EXPECT_FALSE(tvr.terminal.HasKeysLeft());
  EXPECT_EQ(tvr.data().pool, SmallPool());
}

TEST_F(PoolFileOperations, TheDefaultPoolTakesTheRememberedPrinter) {
  PoolDataBase defaults = SmallPool();
  defaults.PoolParameters[parameter::printerType] = PRINTER_NOT_SET_UP;
  defaults.PoolTexts[poolText::printerPort] = "";
  tvr.AddPool("DEFAULT.DAT", defaults);
  tvr.AddPool("WKCU01.DAT", defaults);
  // The remembered type and port stand in for the missing ones of DEFAULT.DAT, which is why that
  // load needs no key.
  tvr.context.rememberedPrinter = RememberedPrinter{PRINTER_OTHER, "LPT2:"};

  ASSERT_TRUE(Loaded(Load("DEFAULT.DAT")));
  EXPECT_EQ(tvr.data().pool.PoolParameters[parameter::printerType], PRINTER_OTHER);
  EXPECT_EQ(tvr.data().pool.PoolTexts[poolText::printerPort], "LPT2:");
  EXPECT_EQ(tvr.data().printer.printerDevice, "LPT2:");

  // Any other file keeps its own printer, here none, so the setup screen comes up.
  EXPECT_EQ(Load("WKCU01.DAT").kind, RunStop::Kind::WAITING_FOR_A_KEY);
}

TEST_F(PoolFileOperations, AMissingFileThatIsExpectedLeavesThePoolAndScreenAlone) {
  tvr.data().handOff.missingFileExpected = true;
  tvr.data().pool = SmallPool();
  ASSERT_TRUE(Loaded(Load("WKCU04.DAT")));
  EXPECT_EQ(tvr.data().pool, SmallPool());
  EXPECT_EQ(tvr.terminal.bellCount(), 0);
  // The permission holds for one load: it is cleared here, so the next missing file is reported.
  EXPECT_FALSE(tvr.data().handOff.missingFileExpected);
}

TEST_F(PoolFileOperations, AMissingPoolFileEndsWithItsNameAndPath) {
  const RunStop stop = Load("WKCU01.DAT");
  ASSERT_EQ(stop.kind, RunStop::Kind::WAITING_FOR_A_KEY) << "the handler waits for a key";
  EXPECT_EQ(tvr.TextAt(9, 14, 54), "POOL DATA BASE FILE WKCU01.DAT IS NOT PRESENT IN PATH ");
  EXPECT_EQ(tvr.TextAt(10, 30, DATA_PATH.size()), DATA_PATH);
  EXPECT_EQ(tvr.TextAt(12, 27, 20), "PRESS ANY KEY TO END");
  // The first load stopped at the handler's wait. Repeating it with a key queued takes the same
  // path through to the end.
  tvr.Keys(Typed(" "));
  EXPECT_EQ(Load("WKCU01.DAT").kind, RunStop::Kind::ENDED);
}

std::string Truncated(std::string bytes) {
  // The text must hold at least 8 bytes. size() is unsigned, so a shorter one would wrap round to
  // a huge length.
  bytes.resize(bytes.size() - 8);
  return bytes;
}

std::string WithParameter(int index, std::int32_t value) {
  return sample::WithParameterLine(WritePoolFile(SmallPool()), index, value);
}

// A file image with the place and text of the message it must cause. The data path is expected one
// row below, at column 30.
struct UnusableFile {
  std::string name;
  std::string bytes;
  int row;
  int column;
  std::string line;
};

class UnusablePoolFiles : public PoolFileOperations,
                          public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusablePoolFiles, EndTheProgramWithTheirScreenAndWriteNothing) {
  const UnusableFile& file = GetParam();
  tvr.AddFile("WKCU01.DAT", file.bytes);
  // Both loads, the halted one and the one that ends, must leave this copy of the file map equal
  // to the disk.
  const auto filesBefore = tvr.files.files;
  ASSERT_EQ(Load("WKCU01.DAT").kind, RunStop::Kind::WAITING_FOR_A_KEY) << "the handler's screen";
  EXPECT_EQ(tvr.TextAt(file.row, file.column, file.line.size()), file.line);
  EXPECT_EQ(tvr.TextAt(file.row + 1, 30, DATA_PATH.size()), DATA_PATH);

  tvr.Keys(Typed(" "));
  const RunStop stop = Load("WKCU01.DAT");
  ASSERT_EQ(stop.kind, RunStop::Kind::ENDED) << NameOf(stop.kind);
  EXPECT_NE(stop.ending.message, "loaded");
  EXPECT_EQ(tvr.files.files, filesBefore);
}

// Each case departs from a valid file in one respect: 8 bytes cut off, one value added, or a
// single parameter changed. The message therefore has to come from that check.
INSTANTIATE_TEST_SUITE_P(
    PoolFileOperations, UnusablePoolFiles,
    ::testing::Values(
        UnusableFile{"TooShort", Truncated(WritePoolFile(SmallPool())), 11, 27,
                     "FILE WKCU01.DAT IS TO SHORT"},
        UnusableFile{"TooLong", WritePoolFile(SmallPool()) + " 1\r\n", 11, 27,
                     "FILE WKCU01.DAT IS TO LONG"},
        UnusableFile{"Modified", WithParameter(parameter::maxGamesPerWeek, 15), 11, 26,
                     "FILE WKCU01.DAT WAS MODIFIED"},
        UnusableFile{"NewerVersion", WithParameter(parameter::fileVersion, 131), 11, 4,
                     "POOL DATA BASE FILE WKCU01.DAT IS A NEWER VERSION THAN THE PROGRAM VERSION"}),
    CaseName<UnusableFile>);

TEST_F(PoolFileOperations, ASaveWritesThePoolAndLeavesItsMessageOnRow25) {
  tvr.data().pool = sample::MaximalPool();
  tvr.context.UseColours(14, 1);
  SavePoolDataBase(tvr.context, "WKCU01.DAT");
  const std::optional<std::string> bytes = tvr.FileBytes("WKCU01.DAT");
  ASSERT_TRUE(bytes);
  // The file must match the writer's output byte for byte, and the next check reads it back, so a
  // value lost in writing would show.
  EXPECT_EQ(*bytes, WritePoolFile(tvr.data().pool));
  EXPECT_EQ(PoolLoadedFrom(*bytes), tvr.data().pool);
  EXPECT_EQ(tvr.TextAt(25, 1, 24), " SAVING........         ");
  EXPECT_EQ(tvr.console.AttributeAt(25, 1), MakeAttribute(14, 1));
  EXPECT_EQ(tvr.context.errors.workFileName, "WKCU01.DAT");
  EXPECT_FALSE(tvr.context.errors.saveAgain) << "no second save is left behind for other failures";
}

TEST_F(PoolFileOperations, AWriteProtectedDiskAnsweredYesIsTriedAgain) {
  tvr.data().pool = SmallPool();
  tvr.files.FailNext(DATA_PATH + "WKCU01.DAT", FailureCode::WRITE_PROTECTED);
  // ENTER alone means yes at this question, whereas at the disk full question below it means no.
  // The save then returns normally and the program goes on.
  tvr.Keys(ENTER);
  SavePoolDataBase(tvr.context, "WKCU01.DAT");
  EXPECT_EQ(tvr.FileBytes("WKCU01.DAT"), WritePoolFile(SmallPool()));
}

TEST_F(PoolFileOperations, ADiskFullAnsweredYesSavesTheSameFileAgainAndEnds) {
  tvr.data().pool = SmallPool();
  tvr.files.FailNext(DATA_PATH + "WKCU01.DAT", FailureCode::DISK_FULL);
  tvr.Keys(Typed("Y"));
  // After a full disk the program ends even when the second save succeeds, so the call has to run
  // under StopOf. Exit status 0 tells this ending from the one where the pool was lost.
  const RunStop stop = StopOf([&] { SavePoolDataBase(tvr.context, "WKCU01.DAT"); });
  EXPECT_EQ(stop.kind, RunStop::Kind::ENDED);
  EXPECT_EQ(tvr.FileBytes("WKCU01.DAT"), WritePoolFile(SmallPool()));
  EXPECT_EQ(stop.ending.exitStatus, 0) << "the pool was saved";
  EXPECT_EQ(stop.ending.message, "");
}

TEST_F(PoolFileOperations, ADiskFullAnsweredNoEndsAndKeepsThePreviousFile) {
  // The older contents make it visible that a failed save leaves the existing file whole instead
  // of emptying or half writing it.
  tvr.AddFile("WKCU01.DAT", "previous");
  tvr.data().pool = SmallPool();
  tvr.files.FailNext(DATA_PATH + "WKCU01.DAT", FailureCode::DISK_FULL);
  tvr.Keys(ENTER);
  const RunStop stop = StopOf([&] { SavePoolDataBase(tvr.context, "WKCU01.DAT"); });
  EXPECT_EQ(stop.kind, RunStop::Kind::ENDED);
  EXPECT_EQ(tvr.FileBytes("WKCU01.DAT"), "previous");
  // Declining the retry ends with status 1 and a message, so that whoever started the program can
  // see that the latest data were not stored.
  EXPECT_EQ(stop.ending.exitStatus, 1);
  EXPECT_EQ(stop.ending.message,
            "POOL DATA BASE FILE WKCU01.DAT WAS NOT SAVED; THE PREVIOUS FILE IS KEPT");
}

}  // namespace
}  // namespace talvora

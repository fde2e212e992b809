// The one writer of the pool's file: the save of "X" and the store after a screen.
#include "console/pool_store.h"

#include <gtest/gtest.h>

#include "shared/pool_file_writer.h"
#include "support/scripted_program.h"

namespace talvora {
namespace {

using namespace test_support;

constexpr char POOL_PATH[] = "/pool/WKCU03.DAT";

class PoolStoreTest : public ScriptedProgram {
 protected:
  PoolStoreTest() {
    data.handOff.initialised = true;
    data.handOff.dataPath = "/pool/";
    data.handOff.currentPoolFile = "WKCU03.DAT";
    data.pool.PoolParameters[parameter::poolNumber] = 3;
    data.pool.PoolParameters[parameter::currentWeek] = 4;
  }

  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

TEST_F(PoolStoreTest, AStoreReplacesThePoolsFileWithThePoolInMemoryAndLeavesRowTwentyFiveAlone) {
  files.files[POOL_PATH] = "last stored";
  data.pool.PoolTexts[poolText::poolTitle] = "OFFICE POOL";
  StorePool(context);
  EXPECT_EQ(files.files[POOL_PATH], WritePoolFile(data.pool));
  EXPECT_TRUE(RowIsBlank(BOTTOM_LINE_ROW));
}

TEST_F(PoolStoreTest, ADemonstrationOrAPoolNotYetChosenIsNeverStored) {
  data.handOff.demoMode = true;
  StorePool(context);
  data.handOff.demoMode = false;
  data.handOff.initialised = false;
  StorePool(context);
  EXPECT_TRUE(files.files.empty());
}

// A sibling's own handler stands aside for a full disk; while storing, every program asks.
TEST_F(PoolStoreTest, AFullDiskAnsweredNGoesBackToTheMenuWithTheFileAsItWasAndTheHandlerAsBefore) {
  files.files[POOL_PATH] = "last stored";
  files.FailNext(POOL_PATH, FailureCode::DISK_FULL);
  Keys(Typed("N"));
  EXPECT_THROW(StorePool(context), ReturnToMenu);
  EXPECT_EQ(files.files[POOL_PATH], "last stored");
  EXPECT_EQ(context.errors.variant(), ErrorHandlerVariant::SIBLING_MAIN);
}

TEST_F(PoolStoreTest, AFullDiskAnsweredYStoresAgain) {
  files.FailNext(POOL_PATH, FailureCode::DISK_FULL);
  Keys(Typed("Y"));
  StorePool(context);
  EXPECT_EQ(files.files[POOL_PATH], WritePoolFile(data.pool));
  EXPECT_FALSE(terminal.HasKeysLeft());
}

TEST_F(PoolStoreTest, TheSaveOfTheExitShowsItsMessageAndWritesTheFileNamed) {
  SavePoolDataBase(context, "WKCU05.DAT");
  EXPECT_EQ(files.files["/pool/WKCU05.DAT"], WritePoolFile(data.pool));
  EXPECT_TRUE(ShowsAt(BOTTOM_LINE_ROW, 1, " SAVING........"));
}

// A change that no screen stored itself is stored before the next program takes the pool.
TEST_F(PoolStoreTest, AHandOverStoresAPoolChangedSinceItWasTakenOverAndOnlyThen) {
  // A program takes the pool over as it starts.
  ProgramContext started(data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN);
  RunUntilHandOver([&] { started.StartSuiteProgram("TVR"); });
  EXPECT_TRUE(files.files.empty());
  data.pool.PoolParameters[parameter::pickSheetLayout] = 3;
  RunUntilHandOver([&] { started.StartSuiteProgram("TVR"); });
  EXPECT_EQ(files.files[POOL_PATH], WritePoolFile(data.pool));
}

}  // namespace
}  // namespace talvora

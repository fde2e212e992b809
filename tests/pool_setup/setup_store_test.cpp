// TVE stores what its screens store in the pool's file before it shows the next screen.
#include <gtest/gtest.h>

#include "pool_setup/pool_setup_screen.h"
#include "pool_setup/schedule_counts_screen.h"
#include "setup_test_support.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

using namespace test_support;

constexpr char POOL_PATH[] = "/home/pool/WKCU01.DAT";

class SetupStoreTest : public SetupProgramTest {
 protected:
  SetupStoreTest() { data.handOff.currentPoolFile = "WKCU01.DAT"; }

  template <typename Screen>
  bool Run(Screen&& screen, const KeyScript& keys) {
    Keys(keys);
    return RunsToTheEnd(screen);
  }
};

TEST_F(SetupStoreTest, PoolSetupLeftWithF10IsInTheFileAndLeftWithEscIsNot) {
  ASSERT_TRUE(Run(PoolSetupScreen, ESC));
  EXPECT_TRUE(files.files.empty());
  ASSERT_TRUE(Run(PoolSetupScreen, Retyped("Main Office") + F10));
  EXPECT_EQ(data.pool.PoolTexts[poolText::poolTitle], "Main Office");
  EXPECT_EQ(files.files[POOL_PATH], WritePoolFile(data.pool));
}

TEST_F(SetupStoreTest, TheCountsAndAWeekStoredAreInTheFileWhenTheCountsScreenIsShownAgain) {
  // The counts kept, the week screen left with Esc: the counts screen asks again.
  ASSERT_FALSE(Run(ScheduleCountsScreen, Retyped("5") + Retyped("4") + Typed("2") + ESC));
  EXPECT_EQ(data.pool.PoolParameters[parameter::weeksInSchedule], 5);
  EXPECT_EQ(files.files[POOL_PATH], WritePoolFile(data.pool));
}

TEST_F(SetupStoreTest, ADemonstrationPoolIsNeverWritten) {
  data.handOff.demoMode = true;
  ASSERT_TRUE(Run(PoolSetupScreen, Retyped("Main Office") + F10));
  EXPECT_TRUE(files.files.empty());
}

}  // namespace
}  // namespace talvora

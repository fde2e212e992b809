// The pool saved on the way out when a program is ended from outside its menus.
#include "console/program_end_request.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "platform/memory_file_system.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

// Checks that the pool held in the shared data reaches its file when a program ends, and which
// signal an end request maps to. The fixture prepares a hand-off whose path and file name join to
// /pool/WKCU02.DAT, and Save runs the call on it with files in memory and a string stream for
// errors. Each test changes the state it cares about, then reads the status, the files and the
// error text.
class SavePoolAsExitDoesTest : public ::testing::Test {
 protected:
  SavePoolAsExitDoesTest() {
    data.handOff.initialised = true;
    data.handOff.dataPath = "/pool/";
    data.handOff.currentPoolFile = "WKCU02.DAT";
    data.pool.PoolParameters[parameter::poolNumber] = 2;
    data.pool.PoolParameters[parameter::currentWeek] = 7;
  }

  int Save() { return SavePoolAsExitDoes(data, files, "TVD", errors); }

  SharedData data;
  MemoryFileSystem files;
  std::ostringstream errors;
};

TEST_F(SavePoolAsExitDoesTest, WritesThePoolToItsFileAsTheExitDoes) {
  EXPECT_EQ(Save(), 0);
  ASSERT_EQ(files.files.count("/pool/WKCU02.DAT"), 1u);
  EXPECT_EQ(files.files["/pool/WKCU02.DAT"], WritePoolFile(data.pool));
  EXPECT_EQ(errors.str(), "");
}

TEST_F(SavePoolAsExitDoesTest, ADemonstrationOrAPoolNotYetChosenIsNeverWritten) {
  data.handOff.demoMode = true;
  EXPECT_EQ(Save(), 0);
  // The demonstration flag is reset before the other is cleared, so each condition stops the write
  // on its own.
  data.handOff.demoMode = false;
  data.handOff.initialised = false;
  EXPECT_EQ(Save(), 0);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(SavePoolAsExitDoesTest, AFailedSaveIsReportedAndLeavesTheFileAsItWas) {
  // The old contents go in first, so a save that emptied the file before failing would show.
  files.files["/pool/WKCU02.DAT"] = "last saved";
  files.FailNext("/pool/WKCU02.DAT", FailureCode::DISK_FULL);

  EXPECT_EQ(Save(), 1);

  EXPECT_EQ(files.files["/pool/WKCU02.DAT"], "last saved");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(errors.str().rfind(
                "TVD could not save the pool to /pool/WKCU02.DAT on its way out (failure 61", 0),
            0u)
      << errors.str();
}

TEST(SignalOfEndRequest, SignalsEndWithTheirOwnStatusAndEscAsTheExit) {
  EXPECT_EQ(SignalOfEndRequest(EndRequest::HANG_UP), SIGHUP);
  EXPECT_EQ(SignalOfEndRequest(EndRequest::LOST_TERMINAL), SIGHUP);
  EXPECT_EQ(SignalOfEndRequest(EndRequest::TERMINATION), SIGTERM);
  EXPECT_EQ(SignalOfEndRequest(EndRequest::LEFT_SMALL_WINDOW), 0);
}

}  // namespace
}  // namespace talvora

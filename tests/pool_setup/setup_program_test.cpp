// TVE's start and hand-back: nothing without TVR, the mode TVR asked for, everything handed back.
#include "pool_setup/setup_program.h"

#include <gtest/gtest.h>

#include "console/program_flow.h"

#include "setup_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs the whole set-up program on a scripted terminal and checks how it ends: by EndProgram, by
// starting TVR with the shared data, or by running out of keys. Hand-off fields and keys have to
// be in place before the run, because they decide which screen opens and what it is told.
class SetupProgram : public SetupProgramTest {};

TEST_F(SetupProgram, EndsAtOnceWhenNotStartedFromTvr) {
  data.handOff.initialised = false;
  EXPECT_THROW(RunSetupProgram(context), EndProgram);
  EXPECT_EQ(terminal.presentCount(), 0) << "nothing was shown";
}

TEST_F(SetupProgram, PoolSetupHandsTheNewSettingsBackToTvr) {
  data.handOff.setupProgramMode = static_cast<std::int16_t>(SetupProgramMode::POOL_SETUP);
  // Copied before the run, because the screens edit this same data; afterwards the title set below
  // is the one difference allowed.
  SharedData expected = data;
  Keys(Retyped("Main Office") + F10);
  const ProgramStarted started = RunUntilHandOver([&] { RunSetupProgram(context); });
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(started.programPath, "/opt/talvora/");
  expected.pool.PoolTexts[poolText::poolTitle] = "Main Office";
  EXPECT_EQ(HandedOver(started), expected);
  EXPECT_TRUE(files.files.empty()) << "the pool reaches its file when TVR saves it";
}

TEST_F(SetupProgram, ScheduleAndTeamsHandBackUnchangedAfterEsc) {
  data.handOff.setupProgramMode = static_cast<std::int16_t>(SetupProgramMode::SCHEDULE_AND_TEAMS);
  const SharedData expected = data;
  Keys(ESC);
  const ProgramStarted started = RunUntilHandOver([&] { RunSetupProgram(context); });
  EXPECT_TRUE(ShowsAt(1, CentredColumn(18), " SCHEDULE & TEAMS "));
  EXPECT_EQ(HandedOver(started), expected);
}

TEST_F(SetupProgram, AMissingTvrIsReportedAndTheScreenComesBack) {
  data.handOff.setupProgramMode = static_cast<std::int16_t>(SetupProgramMode::POOL_SETUP);
  programs.missing = {"TVR"};
  Keys(ESC + Typed(" "));
  // Esc leaves the screen, the start of TVR fails, and the blank answers the message. The run then
  // stops because the screen shown again finds the script empty.
  EXPECT_THROW(RunSetupProgram(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(1, CentredColumn(12), " POOL SETUP "));
  EXPECT_GE(terminal.bellCount(), 1);
}

}  // namespace
}  // namespace talvora

// The pool's warning tone setting decides whether the screens' alert tone sounds.
#include <gtest/gtest.h>

#include <string>

#include "console/program_context.h"
#include "console/screen_helpers.h"
#include "console_test_support.h"
#include "platform/clock.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/shared_data.h"

namespace talvora {
namespace {

struct AlertToneCase {
  const char* name;
  bool poolLoaded;
  int toneDuration;
  int bellsHeard;
};

class AlertToneTest : public ::testing::TestWithParam<AlertToneCase> {
 protected:
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  SharedData data;
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
};

TEST_P(AlertToneTest, SoundsOnlyWhenThePoolHasItsToneOn) {
  data.handOff.initialised = GetParam().poolLoaded;
  data.pool.PoolParameters[parameter::toneDuration] = GetParam().toneDuration;
  {
    ProgramContext context(data, console, ProgramDevices{files, printers, programs},
                           ErrorHandlerVariant::SIBLING_MAIN);
    SoundAlert(console);
    EXPECT_EQ(terminal.bellCount(), GetParam().bellsHeard);
  }
  // Once the program's context has ended the console no longer asks it.
  SoundAlert(console);
  EXPECT_EQ(terminal.bellCount(), GetParam().bellsHeard + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, AlertToneTest,
    ::testing::Values(AlertToneCase{"ToneOn", true, 4, 1},
                      AlertToneCase{"ToneSwitchedOff", true, 0, 0},
                      // Before the first pool is loaded there is no setting yet.
                      AlertToneCase{"NoPoolYet", false, 0, 1}),
    test_support::CaseName<AlertToneCase>);

}  // namespace
}  // namespace talvora

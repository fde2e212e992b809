// A state with every cell filled survives TVR to TVA and back: a program of the suite keeps and
// hands on every value it does not own.
#include "pick_entry/pick_entry_program.h"

#include <gtest/gtest.h>

#include "../shared/sample_pools.h"
#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// TVA without a terminal, on the data handed to it.
class HeadlessSibling {
 public:
  explicit HeadlessSibling(const SharedData& handedOver)
      : data_(std::make_unique<SharedData>(handedOver)) {}

  RunStop Run(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
    return StopOf([&] { RunPickEntryProgram(context); });
  }

  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;

 private:
  std::unique_ptr<SharedData> data_;

 public:
  ProgramContext context{*data_, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_MAIN};
};

SharedData EveryCellFilledFromTvr() {
  SharedData data = sample::EveryCellFilled();
  data.handOff.programPath = PROGRAM_PATH;
  data.handOff.dataPath = DATA_PATH;
  data.handOff.missingFileExpected = false;
  return data;
}

TEST(HandOff, EveryCellSurvivesTvrToTvaAndBackWithNothingWritten) {
  SharedData start = EveryCellFilledFromTvr();
  start.handOff.returnMenu = 1;
  start.handOff.playerProgramMode = 2;

  HeadlessTvr tvr(start);
  const RunStop toTva = tvr.Run(Typed("1"));
  ASSERT_EQ(toTva.kind, RunStop::Kind::PROGRAM_STARTED);
  ASSERT_EQ(toTva.started.name, "TVA");

  HeadlessSibling tva(HandedOver(toTva));
  const RunStop backToTvr = tva.Run(ESC);
  ASSERT_EQ(backToTvr.kind, RunStop::Kind::PROGRAM_STARTED);
  ASSERT_EQ(backToTvr.started.name, "TVR");

  HeadlessTvr tvrAgain(HandedOver(backToTvr));
  const RunStop toTvc = tvrAgain.Run(Typed("3"));
  ASSERT_EQ(toTvc.kind, RunStop::Kind::PROGRAM_STARTED);

  EXPECT_EQ(HandedOver(toTvc), start);
  EXPECT_TRUE(tvr.files.files.empty());
  EXPECT_TRUE(tva.files.files.empty());
  EXPECT_TRUE(tvrAgain.files.files.empty());
}

}  // namespace
}  // namespace talvora

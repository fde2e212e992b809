// The programs still to be built: they end at once unless TVR started them, and otherwise hand
// every value back to TVR unchanged; a state with every cell filled survives TVR to TVD and back.
#include "siblings/placeholder_program.h"

#include <gtest/gtest.h>

#include "../shared/sample_pools.h"
#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// A sibling program without a terminal, on the data handed to it.
class HeadlessSibling {
 public:
  // The program works on its own copy, so the caller's object stays unchanged and can serve as the
  // expected value.
  explicit HeadlessSibling(const SharedData& handedOver) : data_(std::make_unique<SharedData>(handedOver)) {}

  // The keys are queued before the program starts, and StopOf turns the way it leaves into a
  // result. Run can be called again on the same object, with data and screen carried over from the
  // earlier call.
  RunStop Run(const std::string& name, const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
    return StopOf([&] { RunPlaceholderProgram(context, name); });
  }

  HeadlessTerminal terminal;
  FixedClock clock;
  // The console is built from the terminal and the clock, so both must be declared before it.
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;

 private:
  // Members are initialised in the order of declaration. The data must stand before the context,
  // whose initialiser dereferences this pointer.
  std::unique_ptr<SharedData> data_;

 public:
  ProgramContext context{*data_, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_MAIN};
};

// The sample's paths are replaced by those the test programs run with, and a missing file counts
// as an error. Without this the started path could not be compared with PROGRAM_PATH.
SharedData EveryCellFilledFromTvr() {
  SharedData data = sample::EveryCellFilled();
  data.handOff.programPath = PROGRAM_PATH;
  data.handOff.dataPath = DATA_PATH;
  data.handOff.missingFileExpected = false;
  return data;
}

TEST(PlaceholderProgram, EndsAtOnceWhenNotStartedFromTvr) {
  // A default state carries no hand-off from TVR, which is what makes the program end before it
  // draws.
  HeadlessSibling sibling{SharedData{}};
  const RunStop stop = sibling.Run("TVD", NO_KEYS);
  EXPECT_EQ(stop.kind, RunStop::Kind::ENDED);
  EXPECT_EQ(sibling.terminal.presentCount(), 0) << "nothing was shown";
}

TEST(PlaceholderProgram, ShowsItsNameAndHandsEverythingBackToTvr) {
  const SharedData handedOver = EveryCellFilledFromTvr();
  HeadlessSibling sibling(handedOver);
  ASSERT_EQ(sibling.Run("TVB", NO_KEYS).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  const std::string screen = ScreenText(sibling.console);
  EXPECT_NE(screen.find(" TVB "), std::string::npos);
  EXPECT_NE(screen.find("PRESS ANY KEY"), std::string::npos);

  // The first run stopped inside its wait, so this one starts the program afresh on the same data,
  // now with a key to get past the prompt.
  const RunStop stop = sibling.Run("TVB", Typed(" "));
  ASSERT_EQ(stop.kind, RunStop::Kind::PROGRAM_STARTED);
  EXPECT_EQ(stop.started.name, "TVR");
  EXPECT_EQ(stop.started.programPath, PROGRAM_PATH);
  EXPECT_EQ(HandedOver(stop), handedOver);
  EXPECT_TRUE(sibling.files.files.empty());
}

TEST(PlaceholderProgram, AMissingTvrIsReportedAndTheScreenComesBack) {
  HeadlessSibling sibling(EveryCellFilledFromTvr());
  sibling.programs.missing = {"TVR"};
  // The first blank answers the program's own prompt and leads to the failed start. The second
  // answers the error handler, after which the program must be waiting at its prompt again.
  ASSERT_EQ(sibling.Run("TVD", Typed(" ") + Typed(" ")).kind, RunStop::Kind::WAITING_FOR_A_KEY);
  EXPECT_NE(ScreenText(sibling.console).find("PRESS ANY KEY"), std::string::npos);
  EXPECT_GE(sibling.terminal.bellCount(), 1) << "the handler reported the missing program";
}

TEST(HandOff, EveryCellSurvivesTvrToTvdAndBackWithNothingWritten) {
  SharedData start = EveryCellFilledFromTvr();
  start.handOff.returnMenu = 1;
  // Mode 2 differs from the 1 that main menu entry 4 sets, so the change can be seen. The return
  // menu is already 1, so the menu writes the same value back.
  start.handOff.playerProgramMode = 2;

  HeadlessTvr tvr(start);
  const RunStop toTvd = tvr.Run(Typed("4"));
  ASSERT_EQ(toTvd.kind, RunStop::Kind::PROGRAM_STARTED);
  ASSERT_EQ(toTvd.started.name, "TVD");

  HeadlessSibling tvd(HandedOver(toTvd));
  const RunStop backToTvr = tvd.Run("TVD", Typed(" "));
  ASSERT_EQ(backToTvr.kind, RunStop::Kind::PROGRAM_STARTED);
  ASSERT_EQ(backToTvr.started.name, "TVR");

  HeadlessTvr tvrAgain(HandedOver(backToTvr));
  // Entry 3 serves to get the data out of TVR once more, because it sets no mode and needs no
  // file.
  const RunStop toTvc = tvrAgain.Run(Typed("3"));
  ASSERT_EQ(toTvc.kind, RunStop::Kind::PROGRAM_STARTED);

  // Main menu 4 set the player program's mode; everything else is as it started.
  SharedData expected = start;
  expected.handOff.playerProgramMode = 1;
  EXPECT_EQ(HandedOver(toTvc), expected);
  EXPECT_TRUE(tvr.files.files.empty());
  EXPECT_TRUE(tvd.files.files.empty());
  EXPECT_TRUE(tvrAgain.files.files.empty());
}

}  // namespace
}  // namespace talvora

// A program of the suite on a scripted terminal, with its files, printers and program starts in
// memory, and the checks of its screen that the program tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../console/console_test_support.h"
#include "console/program_context.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/hand_off_codec.h"
#include "shared/shared_data.h"

namespace talvora::test_support {

class ScriptedProgram : public ::testing::Test {
 protected:
  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  // Runs the operation until the program hands over to another program, and returns that
  // hand-over.
  template <typename Operation>
  ProgramStarted RunUntilHandOver(Operation&& operation) {
    try {
      operation();
    } catch (const ProgramStarted& started) {
      EXPECT_FALSE(terminal.HasKeysLeft()) << "the program handed over before its keys were used";
      return started;
    }
    ADD_FAILURE() << "the program did not hand over";
    return {};
  }

  // What the program that was started finds.
  SharedData HandedOver(const ProgramStarted& started) {
    SharedData received;
    EXPECT_TRUE(DecodeHandOff(started.handOffBytes, received));
    return received;
  }

  std::string Row(int row) const { return console.RowText(row); }

  ::testing::AssertionResult ShowsAt(int row, int column, const std::string& expected) const {
    const std::string shown =
        Row(row).substr(static_cast<std::size_t>(column - 1), expected.size());
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " column " << column << " shows \"" << shown << "\"";
  }

  ::testing::AssertionResult RowIsBlank(int row) const {
    if (Row(row) == std::string(SCREEN_COLUMNS, ' ')) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " shows \"" << Row(row) << "\"";
  }

  ProgramDevices Devices() { return ProgramDevices{files, printers, programs}; }

  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
};

}  // namespace talvora::test_support

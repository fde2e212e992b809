// What the player record and name lookup tests share: a TVD on the in-memory screen with players.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../console/console_test_support.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "player_screen_keys.h"
#include "players/tvd_context.h"
#include "shared/pool_data_base.h"

namespace talvora::test_support {

inline const KeyScript F9 = Pressed(static_cast<std::uint8_t>(scan::F1 + 8));
inline const KeyScript PAGE_UP = Pressed(scan::PAGE_UP);
inline const KeyScript PAGE_DOWN = Pressed(scan::PAGE_DOWN);

class PlayerRecordsFixture : public ::testing::Test {
 protected:
  PlayerRecordsFixture() {
    data.handOff.initialised = true;
    data.pool.PoolParameters[parameter::toneDuration] = 4;  // the pool's warning tone is on
    PoolDataBase& pool = data.pool;
    pool.PoolParameters[parameter::poolNumber] = 1;
    pool.PoolParameters[parameter::currentWeek] = 5;
    pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
    // Flags in the pool are -1 for yes, as with printIndividual below.
    pool.PoolParameters[parameter::optionIsMondayNight] = -1;
    context.UseColours(7, 1);
  }

  // Fills the slot with this number in place and returns a reference to it, so a test can set
  // further fields directly. Fields not assigned here keep what they held, and no slot count in
  // PoolParameters is raised.
  PlayerRecord& AddPlayer(int number, const std::string& first, const std::string& last,
                          const std::string& initial = " ") {
    PlayerRecord& record = data.pool.Players[number];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    record.middleInitial = FitToWidth(initial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
    record.printIndividual = -1;
    return record;
  }

  PlayerRecord& Player(int number) { return data.pool.Players[number]; }

  // Adds to the keys already waiting, so it must be called before the code that reads them.
  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  std::string Row(int row) const { return console.RowText(row); }

  ::testing::AssertionResult ShowsAt(int row, int column, const std::string& expected) const {
    // Screen columns count from 1 and string positions from 0, so column 24 starts at position 23.
    // Text running past the right edge is cut short and does not match.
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

  // Members are built in the order declared: console needs terminal and clock, and context needs
  // data, console and the devices, so context stays last.
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
  TvdContext context{data, console, ProgramDevices{files, printers, programs},
                     ErrorHandlerVariant::SIBLING_MAIN};
};

}  // namespace talvora::test_support

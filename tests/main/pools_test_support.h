// What the tests of the pool operations share: TVR's context on files and printers in memory, a
// terminal that remembers each screen a key was waited for on, and small pool files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../console/console_test_support.h"
#include "main/tvr_context.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "shared/printer_settings.h"

namespace talvora::test_support {

inline const KeyScript F7 = Pressed(scan::F1 + 6);
inline const KeyScript F8 = Pressed(scan::F1 + 7);
inline const KeyScript F10_KEY = Pressed(scan::F10);
inline const KeyScript UP_KEY = Pressed(scan::UP);
inline const KeyScript DOWN_KEY = Pressed(scan::DOWN);
inline const KeyScript ANY_KEY = Typed(" ");

inline const std::string DATA_DIRECTORY = "/pools/";

// A scripted terminal that keeps the screen as it stood each time a key was waited for, so that
// a test can see messages that are gone again once the key was read.
class ScreenRecordingTerminal : public HeadlessTerminal {
 public:
  void Present(const ScreenGrid& grid) override {
    HeadlessTerminal::Present(grid);
    shown_ = grid;
  }
  // Keys waiting while a program polls between lines are read and dropped; a test whose keys are
  // all for waits turns polling off, so that none of them is taken early.
  std::optional<KeyPress> PollKeyPress() override {
    if (!pollingSeesKeys) return std::nullopt;
    return HeadlessTerminal::PollKeyPress();
  }
  KeyPress WaitForKeyPress() override {
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        text += static_cast<char>(shown_.At(row, column).character);
      }
      text += '\n';
    }
    screensAtKeyWaits.push_back(std::move(text));
    return HeadlessTerminal::WaitForKeyPress();
  }

  // Whether any screen that waited for a key showed the text.
  bool Showed(std::string_view text) const {
    for (const std::string& screen : screensAtKeyWaits) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> screensAtKeyWaits;
  bool pollingSeesKeys = true;

 private:
  ScreenGrid shown_;
};

// A pool that loads without the printer setup: Epson on LPT1:, two players with figures and
// entries, two weeks of three games, four teams.
inline PoolDataBase SmallPool(int poolNumber, const std::string& title) {
  PoolDataBase pool;
  auto& parameters = pool.PoolParameters;
  parameters[parameter::fileVersion] = 130;
  parameters[parameter::currentWeek] = 5;
  parameters[parameter::toneDuration] = 4;  // the warning tone is on
  parameters[parameter::playerSlots] = 3;
  parameters[parameter::weeksInSchedule] = 2;
  parameters[parameter::maxGamesPerWeek] = 3;
  parameters[parameter::regularEntryFee] = 500;
  parameters[parameter::potOfGoldBalance] = 12345;
  parameters[parameter::limitedOnLoad] = 18;
  parameters[parameter::poolNumber] = poolNumber;
  parameters[parameter::optionIsMondayNight] = -1;
  parameters[parameter::teamCount] = 4;
  parameters[parameter::seasonReminderMark] = 7;
  parameters[parameter::foregroundColour] = 14;
  parameters[parameter::backgroundColour] = 1;
  parameters[parameter::printerType] = PRINTER_EPSON;
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = title;
  pool.PoolTexts[poolText::reportStreamFlags] = "X0XX";
  for (int game = 1; game <= 4; ++game)
    pool.WeekGameResults[game] = static_cast<std::int16_t>(game);
  for (int week = 1; week <= 2; ++week) {
    for (int game = 1; game <= 3; ++game)
      pool.Schedule[week][game] = {0, game, game % 4 + 1, 1091424 + week};
  }
  pool.TeamNames[1] = "Bears";
  pool.TeamNames[2] = "Lions, Detroit";
  pool.TeamNames[3] = "Packers";
  pool.TeamNames[4] = "Vikings";
  for (int player : {1, 3}) {
    PlayerRecord& record = pool.Players[player];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth("Lee" + std::to_string(player), PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName = FitToWidth("Nguyen", PlayerRecord::LAST_NAME_WIDTH);
    record.deptCode = FitToWidth("SHIP", PlayerRecord::DEPT_CODE_WIDTH);
    record.yearsPlayed = 4;
    record.printIndividual = 0;
    record.ytdRight = static_cast<std::int16_t>(20 + player);
    record.ytdRegular1stAmount = -1250;
    record.ytdWeeksPlayed = 4;
    pool.PlayerEntryTexts[player] = {"", "27", "Y", "N"};
    for (int game = 1; game <= 3; ++game) pool.PlayerPicks[player][game] = {0, 1, 2};
  }
  return pool;
}

inline PoolDataBase PoolOfBytes(const std::string& bytes) {
  auto pool = std::make_unique<PoolDataBase>();
  EXPECT_EQ(LoadPoolFile(bytes, *pool), PoolFileOutcome::OK);
  return *pool;
}

// TVR's context on a scripted terminal, with files and printers in memory; the data files are
// in DATA_DIRECTORY.
class PoolsTest : public ::testing::Test {
 protected:
  PoolsTest() {
    data.handOff.dataPath = DATA_DIRECTORY;
    data.handOff.programPath = "/programs/";
    data.handOff.initialised = true;
    data.pool.PoolParameters[parameter::toneDuration] = 4;  // the pool's warning tone is on
  }

  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  void PutFile(const std::string& name, const std::string& bytes) {
    files.files[DATA_DIRECTORY + name] = bytes;
  }
  void PutPool(const std::string& name, const PoolDataBase& pool) {
    PutFile(name, WritePoolFile(pool));
  }
  bool HasFile(const std::string& name) const {
    return files.files.count(DATA_DIRECTORY + name) != 0;
  }
  const std::string& FileBytes(const std::string& name) {
    return files.files[DATA_DIRECTORY + name];
  }
  PoolDataBase PoolInFile(const std::string& name) { return PoolOfBytes(FileBytes(name)); }

  // The pool in memory as it was loaded from the file, with the control strings derived.
  void LoadIntoMemory(const PoolDataBase& pool, const std::string& poolFile) {
    data.pool = pool;
    const std::string digit = poolFile.substr(5, 1);
    data.handOff.currentPoolFile = poolFile;
    data.handOff.priorWeekFile = "WKPR0" + digit + ".DAT";
    data.handOff.resultsFile = "WKRS0" + digit + ".DAT";
    DeriveControlStrings(data.printer, data.pool);
  }

  std::string Row(int row) const { return console.RowText(row); }
  // The row without the blanks at its end.
  std::string RowTrimmed(int row) const {
    std::string text = console.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // Every key of the script was read.
  void ExpectAllKeysRead() const { EXPECT_FALSE(terminal.HasKeysLeft()) << "keys are left over"; }

  ScreenRecordingTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
  TvrContext context{data, console, ProgramDevices{files, printers, programs},
                     ErrorHandlerVariant::MAIN_PROGRAM};
};

}  // namespace talvora::test_support

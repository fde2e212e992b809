// What the tests of TVR share: a headless TVR on files in memory, small pool files and the ways a
// run can stop (the program ended, another program started, or the keys ran out).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../console/console_test_support.h"
#include "console/program_main.h"
#include "main/tvr_context.h"
#include "main/tvr_start_up.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/hand_off_codec.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "shared/printer_settings.h"

namespace talvora::test_support {

inline const std::string PROGRAM_PATH = "/opt/talvora/";
inline const std::string DATA_PATH = "/home/pool/";
inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript DOWN = Pressed(scan::DOWN);
inline const KeyScript UP = Pressed(scan::UP);

// A small pool that loads without the printer setup: Epson on LPT1:, yellow on blue.
inline PoolDataBase SmallPool(int poolNumber = 1) {
  PoolDataBase pool;
  pool.PoolParameters[parameter::fileVersion] = 130;
  pool.PoolParameters[parameter::currentWeek] = 5;
  pool.PoolParameters[parameter::playerSlots] = 3;
  pool.PoolParameters[parameter::weeksInSchedule] = 2;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 3;
  pool.PoolParameters[parameter::limitedOnLoad] = 18;
  pool.PoolParameters[parameter::toneFrequency] = 800;
  pool.PoolParameters[parameter::toneDuration] = 3;
  pool.PoolParameters[parameter::poolNumber] = poolNumber;
  pool.PoolParameters[parameter::teamCount] = 4;
  pool.PoolParameters[parameter::foregroundColour] = 14;
  pool.PoolParameters[parameter::backgroundColour] = 1;
  pool.PoolParameters[parameter::printerType] = PRINTER_EPSON;
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = "Shipping, Receiving";
  pool.PoolTexts[poolText::reportStreamFlags] = "X0XX";
  for (int week = 1; week <= 2; ++week) {
    for (int game = 1; game <= 3; ++game) {
      pool.Schedule[week][game] = {0, game, game % 4 + 1, 1091424 + week};
    }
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
    record.ytdRegular1stAmount = -1250;
  }
  pool.PlayerEntryTexts[3] = {"", "27", "Y", "N"};
  for (int game = 1; game <= 3; ++game) pool.PlayerPicks[3][game] = {0, 1, 2};
  return pool;
}

inline PoolDataBase PoolLoadedFrom(const std::string& bytes) {
  PoolDataBase pool;
  EXPECT_EQ(LoadPoolFile(bytes, pool), PoolFileOutcome::OK);
  return pool;
}

// How a run of TVR, or of any program, came to a stop.
struct RunStop {
  enum class Kind { ENDED, PROGRAM_STARTED, WAITING_FOR_A_KEY };
  Kind kind = Kind::WAITING_FOR_A_KEY;
  EndProgram ending;
  ProgramStarted started;
};

inline const char* NameOf(RunStop::Kind kind) {
  switch (kind) {
    case RunStop::Kind::ENDED:
      return "ENDED";
    case RunStop::Kind::PROGRAM_STARTED:
      return "PROGRAM_STARTED";
    case RunStop::Kind::WAITING_FOR_A_KEY:
      return "WAITING_FOR_A_KEY";
  }
  return "?";
}

template <typename Operation>
RunStop StopOf(Operation&& operation) {
  RunStop stop;
  try {
    operation();
    ADD_FAILURE() << "the run returned";
  } catch (const EndProgram& ending) {
    stop.kind = RunStop::Kind::ENDED;
    stop.ending = ending;
  } catch (const ProgramStarted& started) {
    stop.kind = RunStop::Kind::PROGRAM_STARTED;
    stop.started = started;
  } catch (const KeyScriptExhausted&) {
    stop.kind = RunStop::Kind::WAITING_FOR_A_KEY;
  }
  return stop;
}

// TVR without a terminal: keys from a script, files and printers in memory, programs recorded.
class HeadlessTvr {
 public:
  HeadlessTvr() = default;
  // TVR entered again, with the data another program of the suite handed back.
  explicit HeadlessTvr(const SharedData& handedOver)
      : data_(std::make_unique<SharedData>(handedOver)) {}

  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }
  void AddFile(const std::string& name, const std::string& bytes) {
    files.files[DATA_PATH + name] = bytes;
  }
  void AddPool(const std::string& name, const PoolDataBase& pool) {
    AddFile(name, WritePoolFile(pool));
  }
  std::optional<std::string> FileBytes(const std::string& name) const {
    auto found = files.files.find(DATA_PATH + name);
    if (found == files.files.end()) return std::nullopt;
    return found->second;
  }

  RunStop Run(const KeyScript& keys, const CommandLine& commandLine = {}) {
    Keys(keys);
    const StartingDirectories directories{[] { return PROGRAM_PATH; }, [] { return DATA_PATH; }};
    return StopOf([&] { RunTvr(context, commandLine, directories); });
  }

  std::string Row(int row) const { return console.RowText(row); }
  // The text of a row from a column on, as long as the expected text.
  std::string TextAt(int row, int column, std::size_t length) const {
    return console.RowText(row).substr(static_cast<std::size_t>(column - 1), length);
  }
  SharedData& data() { return *data_; }

  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;

 private:
  std::unique_ptr<SharedData> data_ = std::make_unique<SharedData>();

 public:
  TvrContext context{*data_, console, ProgramDevices{files, printers, programs},
                     ErrorHandlerVariant::MAIN_PROGRAM};
};

// The shared data as the started program finds them.
inline SharedData HandedOver(const RunStop& stop) {
  SharedData data;
  EXPECT_TRUE(DecodeHandOff(stop.started.handOffBytes, data));
  return data;
}

// Shared data as TVR leaves them on a first start from pool 1's file.
inline SharedData ReturningToTvr(std::int16_t returnMenu) {
  SharedData data;
  data.handOff.initialised = true;
  data.handOff.returnMenu = returnMenu;
  data.handOff.programPath = PROGRAM_PATH;
  data.handOff.dataPath = DATA_PATH;
  data.handOff.currentPoolFile = "WKCU01.DAT";
  data.handOff.priorWeekFile = "WKPR01.DAT";
  data.handOff.resultsFile = "WKRS01.DAT";
  data.pool = SmallPool();
  DeriveControlStrings(data.printer, data.pool);
  data.normalForeground = 14;
  data.normalBackground = 1;
  return data;
}

}  // namespace talvora::test_support

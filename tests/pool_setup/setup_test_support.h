// What the tests of TVE share: a pool to set up, TVE's context on a scripted terminal, and the
// keys that walk its fields.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/program_context.h"
#include "platform/headless_terminal.h"
#include "shared/pool_data_base.h"
#include "shared/printer_settings.h"
#include "support/scripted_program.h"

namespace talvora::test_support {

inline const KeyScript F7 = Pressed(scan::F1 + 6);
inline const KeyScript F9 = Pressed(scan::F1 + 8);
inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript DOWN = Pressed(scan::DOWN);
inline const KeyScript UP = Pressed(scan::UP);
inline const KeyScript PAGE_DOWN = Pressed(scan::PAGE_DOWN);
inline const KeyScript PAGE_UP = Pressed(scan::PAGE_UP);

// Empties the field from its first cell, types the text and moves on with Enter.
inline KeyScript Retyped(const std::string& text) { return CTRL_END + Typed(text) + ENTER; }

inline const std::string REPORTS_DIRECTORY = "/home/pool/reports/";

// A pool in its third week: six named teams, three weeks of up to three games (week 2 has two),
// a player with picks, a tie-breaker figure after the last game, and its own settings.
inline PoolDataBase PoolToSetUp() {
  PoolDataBase pool;
  std::array<std::int32_t, LAST_POOL_PARAMETER + 1>& parameters = pool.PoolParameters;
  parameters[parameter::fileVersion] = 130;
  parameters[parameter::currentWeek] = 3;
  parameters[parameter::playerSlots] = 2;
  parameters[parameter::weeksInSchedule] = 3;
  parameters[parameter::maxGamesPerWeek] = 3;
  parameters[parameter::regularEntryFee] = 200;
  parameters[parameter::processingExpensePercent] = 5;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::potOfGoldFirstPercent] = 50;
  parameters[parameter::potOfGoldSecondPercent] = 30;
  parameters[parameter::potOfGoldThirdPercent] = 20;
  parameters[parameter::potOfGoldBalance] = 12345;
  parameters[parameter::rightOptionEntryFee] = 100;
  parameters[parameter::potOfGoldDeductionPercent] = 10;
  parameters[parameter::mondayTieOptionEntryFee] = 50;
  parameters[parameter::regularSecondPlacePercent] = 30;
  parameters[parameter::toneFrequency] = 800;
  parameters[parameter::toneDuration] = 4;
  parameters[parameter::poolNumber] = 2;
  parameters[parameter::optionIsMondayNight] = -1;
  parameters[parameter::teamCount] = 6;
  parameters[parameter::foregroundColour] = 14;
  parameters[parameter::backgroundColour] = 1;
  parameters[parameter::printerType] = PRINTER_OTHER;
  parameters[60] = 77;  // one of the values that belong to other programs
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = "Shipping, Receiving";
  pool.PoolTexts[poolText::reportStreamFlags] = "0XXX";
  pool.PoolTexts[poolText::reportPath] = REPORTS_DIRECTORY;
  pool.PoolTexts[20] = "carried";
  const char* names[] = {"", "Bears", "Lions", "Packers", "Vikings", "Eagles", "Giants"};
  for (int team = 1; team <= 6; ++team) pool.TeamNames[team] = names[team];
  pool.Schedule[1][1] = {0, 1, 2, 7091227};
  pool.Schedule[1][2] = {0, 3, 4, 7091227};
  pool.Schedule[1][3] = {0, 5, 6, 1091327};
  pool.Schedule[2][1] = {0, 2, 3, 4091627};
  pool.Schedule[2][2] = {0, 4, 1, 7091927};
  pool.Schedule[3][1] = {0, 6, 1, 7092627};
  pool.Schedule[3][2] = {0, 2, 5, 7092627};
  pool.Schedule[3][3] = {0, 3, 4, 1092727};
  pool.WeekGameResults[4] = 41;
  pool.Players[1].status = PLAYER_IN_USE;
  pool.Players[1].lastName = FitToWidth("Nguyen", PlayerRecord::LAST_NAME_WIDTH);
  pool.PlayerPicks[1][1] = {0, 3, 1};
  pool.PlayerPicks[1][3] = {0, 2, 2};
  pool.PlayerEntryTexts[1] = {"", "41", "Y", "N"};
  return pool;
}

// TVE's context on a scripted terminal, started by TVR on the pool above.
class SetupProgramTest : public ScriptedProgram {
 protected:
  SetupProgramTest() {
    data.handOff.initialised = true;
    data.handOff.returnMenu = 2;
    data.handOff.programPath = "/opt/talvora/";
    data.handOff.dataPath = "/home/pool/";
    data.pool = PoolToSetUp();
    data.normalForeground = 14;
    data.normalBackground = 1;
    DeriveControlStrings(data.printer, data.pool);
    files.writableDirectories = {REPORTS_DIRECTORY, "/tmp/"};
    context.UseColours(14, 1);
  }

  // Runs a screen until it returns, or until the keys run out while it waits for one.
  template <typename Screen>
  bool RunsToTheEnd(Screen&& screen) {
    try {
      screen(context);
    } catch (const KeyScriptExhausted&) {
      return false;
    }
    EXPECT_FALSE(terminal.HasKeysLeft()) << "the screen returned before its keys were used";
    return true;
  }

  std::string TextAt(int row, int column, std::size_t length) const {
    return Row(row).substr(static_cast<std::size_t>(column - 1), length);
  }

  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

}  // namespace talvora::test_support

// What TVD's tests share: a TVD started by TVR, operations that record their calls, and checks
// of the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player_screen_keys.h"
#include "players/player_operations.h"
#include "players/tvd_context.h"
#include "support/scripted_program.h"

namespace talvora::test_support {

inline const KeyScript F7 = Pressed(static_cast<std::uint8_t>(scan::F1 + 6));

// Pool 1 in week 5 on an Epson printer, handed over by TVR from its main menu.
class TvdFixture : public ScriptedProgram {
 protected:
  TvdFixture() {
    HandOffState& handOff = data.handOff;
    handOff.initialised = true;
    data.pool.PoolParameters[parameter::toneDuration] = 4;  // the pool's warning tone is on
    handOff.returnMenu = 1;
    handOff.playerProgramMode = 1;
    handOff.programPath = "/suite/";
    handOff.dataPath = "/pool/";
    handOff.currentPoolFile = "WKCU01.DAT";
    handOff.priorWeekFile = "WKPR01.DAT";
    handOff.resultsFile = "WKRS01.DAT";
    PoolDataBase& pool = data.pool;
    pool.PoolParameters[parameter::poolNumber] = 1;
    pool.PoolParameters[parameter::currentWeek] = 5;
    pool.PoolParameters[parameter::printerType] = 1;
    pool.PoolParameters[parameter::pickSheetLayout] = 1;
    pool.PoolParameters[parameter::paperSize] = 1;
    pool.PoolParameters[parameter::headingMethod] = 1;
    pool.PoolParameters[parameter::playerReportPaperSize] = 1;
    pool.PoolParameters[parameter::playerReportHeadingMethod] = 1;
    pool.PoolTexts[poolText::poolTitle] = "OFFICE POOL";
    context.UseColours(7, 1);
  }

  // Operations that write their name into `ran` and otherwise leave the screen as it is; a
  // test may replace any of them.
  PlayerOperations RecordingOperations() {
    PlayerOperations operations;
    operations.maintainPlayerRecords = [this](TvdContext&) { ran.push_back("records"); };
    operations.printPlayerList = [this](TvdContext&) { ran.push_back("list"); };
    operations.printPlayerLabels = [this](TvdContext&) { ran.push_back("labels"); };
    operations.printBalanceList = [this](TvdContext&) { ran.push_back("balances"); };
    operations.printPickSheets = [this](TvdContext&, PickSheetChoice choice) {
      ran.push_back("sheets " + std::to_string(static_cast<int>(choice)));
    };
    return operations;
  }

  // Each cell of the columns in the attribute.
  ::testing::AssertionResult InAttribute(int row, int firstColumn, int lastColumn,
                                         std::uint8_t attribute) const {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (console.AttributeAt(row, column) != attribute) {
        return ::testing::AssertionFailure()
               << "row " << row << " column " << column << " has attribute "
               << static_cast<int>(console.AttributeAt(row, column));
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::int32_t& Parameter(int index) { return data.pool.PoolParameters[index]; }

  std::vector<std::string> ran;
  TvdContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

}  // namespace talvora::test_support

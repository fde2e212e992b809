// What TVA's tests share: a TVA started by TVR on a pool in week 5 with four players, and the
// keys and checks of its screens.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "picks/week_entry.h"
#include "support/scripted_program.h"

namespace talvora::test_support {

inline const KeyScript F2 = Pressed(static_cast<std::uint8_t>(scan::F1 + 1));
inline const KeyScript F8 = Pressed(static_cast<std::uint8_t>(scan::F1 + 7));
inline const KeyScript F9 = Pressed(static_cast<std::uint8_t>(scan::F1 + 8));
inline const KeyScript F10 = Pressed(scan::F10);
inline const KeyScript UP = Pressed(scan::UP);
inline const KeyScript DOWN = Pressed(scan::DOWN);

// Pool 2 in week 5 of 18 with the games right option and the Monday night option; week 5 has
// four games, the last with a team number the team names do not hold. Players 1, 4, 7 and 12
// are active; player 4 has picked every game of the week.
class PickEntryFixture : public ScriptedProgram {
 protected:
  PickEntryFixture() {
    HandOffState& handOff = data.handOff;
    handOff.initialised = true;
    handOff.returnMenu = 1;
    handOff.programPath = "/suite/";
    handOff.dataPath = "/pool/";
    handOff.currentPoolFile = "WKCU02.DAT";
    PoolDataBase& pool = data.pool;
    Parameter(parameter::poolNumber) = 2;
    Parameter(parameter::currentWeek) = 5;
    Parameter(parameter::weeksInSchedule) = 18;
    Parameter(parameter::maxGamesPerWeek) = 14;
    Parameter(parameter::playerSlots) = 12;
    Parameter(parameter::teamCount) = 6;
    Parameter(parameter::rightOptionInUse) = -1;
    Parameter(parameter::mondayTieOptionInUse) = -1;
    Parameter(parameter::optionIsMondayNight) = -1;
    Parameter(parameter::toneFrequency) = 800;
    Parameter(parameter::toneDuration) = 2;
    const char* teams[] = {"", "Bears", "Lions", "Packers", "Vikings", "Giants", "Eagles"};
    for (int team = 1; team <= 6; ++team) pool.TeamNames[team] = teams[team];
    SetGames(5, {{1, 2, 4091227}, {3, 4, 7091227}, {5, 6, 1091527}, {6, 41, 1091527}});
    // The games of the next week, which nothing here may touch.
    SetGames(6, {{2, 1, 4091927}, {4, 3, 7092227}});
    AddPlayer(1, "Ann", "Archer");
    AddPlayer(4, "Bob", "Baker", "J");
    AddPlayer(7, "Cy", "Cole");
    AddPlayer(12, "Di", "Dunn");
    pool.PlayerEntryTexts[4] = {"", "45", "Y", "N"};
    pool.PlayerPicks[4][1] = {0, 0, 1};
    pool.PlayerPicks[4][2] = {0, 0, 2};
    pool.PlayerPicks[4][3] = {0, 0, 2};
    pool.PlayerPicks[4][4] = {0, 0, 1};
    context.UseColours(7, 1);
  }

  void SetGames(int week, std::initializer_list<std::array<std::int32_t, 3>> games) {
    int game = 0;
    for (const auto& teams : games) {
      ++game;
      data.pool.Schedule[week][game] = {0, teams[0], teams[1], teams[2]};
    }
  }

  PlayerRecord& AddPlayer(int number, const std::string& first, const std::string& last,
                          const std::string& initial = " ") {
    PlayerRecord& record = data.pool.Players[number];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    record.middleInitial = FitToWidth(initial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
    return record;
  }

  // Point values in use, with the week's games as given.
  void UsePointValues() { Parameter(parameter::pointValuesInUse) = -1; }

  std::int32_t& Parameter(int index) { return data.pool.PoolParameters[index]; }

  EntryWeek Week() const { return EntryWeekOf(data.pool); }

  ::testing::AssertionResult CursorAt(int row, int column) const {
    const CursorState& cursor = console.cursor();
    if (cursor.row == row && cursor.column == column) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the cursor is at row " << cursor.row << " column " << cursor.column;
  }

  // Row 25 without its outer blanks.
  std::string BottomLine() const {
    std::string text = Row(25);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }

  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

}  // namespace talvora::test_support

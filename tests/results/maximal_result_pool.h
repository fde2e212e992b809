// The largest pool the result reports meet: every table full, every option in use. Shared by the
// report tests and the report benchmark, so it needs no test framework.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "shared/pool_data_base.h"
#include "shared/printer_settings.h"
#include "shared/shared_data.h"
#include "shared/week_results.h"

namespace talvora::test_support {

inline constexpr int MAXIMAL_GAMES = 14;
inline constexpr int MAXIMAL_PLAYERS_WHO_PLAYED = 90;

// Every result a game can have, so that the matrix marks losers, ties and games not played; picks
// with two-digit point values whose sum still fits its three columns; tie breaker guesses far from
// the total; both options taken by some players and not by others.
inline void FillMaximalRegularGame(WeekResults& results, int games = MAXIMAL_GAMES) {
  for (int game = 1; game <= games; ++game) {
    results.gameResult[game] = static_cast<std::int16_t>(game % 4);
  }
  results.gameResult[games + 1] = 999;
  for (int player = 1; player <= MAXIMAL_PLAYERS_WHO_PLAYED; ++player) {
    PickEntry& entry = results.PickEntries[player];
    for (int game = 1; game <= games; ++game) {
      entry.picks[game] = {.points = static_cast<std::int16_t>(57 + game),
                           .team = static_cast<std::int16_t>(1 + (player + game) % 2)};
    }
    entry.tieBreakerGuess = player % 2 == 0 ? "0" : "1998";
    entry.inRightOption = player % 3 == 0 ? "N" : "Y";
    entry.inMondayTieOption = player % 4 == 0 ? "N" : "Y";
    // Points, right, 999 minus the difference, player number, place and the amount received.
    char line[40];
    std::snprintf(line, sizeof line, "%3d%2d%3d%2d%2d%s", 999, games, 0, player, player,
                  "  99999.99");
    results.RegularResultLine[player] = line;
  }
  results.regularLineCount = MAXIMAL_PLAYERS_WHO_PLAYED;
}

// 99 players with the longest names and the largest figures that fit their columns, 14 games (or
// as many as asked, up to 18), the season's last week, every option and both deductions. Players 1
// to 90 played the week, every tenth of them deleted since; 91 to 99 did not play.
inline void FillMaximalPool(SharedData& data, int games = MAXIMAL_GAMES) {
  PoolDataBase& pool = data.pool;
  pool.PoolParameters[parameter::currentWeek] = 18;
  pool.PoolParameters[parameter::playerSlots] = 99;
  pool.PoolParameters[parameter::weeksInSchedule] = 18;
  pool.PoolParameters[parameter::maxGamesPerWeek] = games;
  pool.PoolParameters[parameter::poolNumber] = 9;
  pool.PoolTexts[poolText::poolTitle] = "Accounting, Finance & Payroll Department Pool";
  for (int week = 1; week <= 18; ++week) {
    for (int game = 1; game <= games; ++game) {
      pool.Schedule[week][game] = {0, game * 2 - 1, game * 2, 1091527 + week};
    }
  }
  for (int team = 1; team <= 2 * games; ++team)
    pool.TeamNames[team] = "TEAMNAME" + std::to_string(1000 + team);

  WeekResults& results = data.weekResults;
  auto& copy = results.parameterCopy;
  copy[parameter::maxGamesPerWeek] = games;
  copy[parameter::regularEntryFee] = 9999;
  copy[parameter::processingExpensePercent] = 100;
  copy[parameter::pointValuesInUse] = -1;
  copy[parameter::ytdStandingsInUse] = -1;
  copy[parameter::potOfGoldFirstPercent] = 100;
  copy[parameter::potOfGoldSecondPercent] = 100;
  copy[parameter::potOfGoldThirdPercent] = 100;
  copy[parameter::rightOptionInUse] = -1;
  copy[parameter::rightOptionEntryFee] = 9999;
  copy[parameter::potOfGoldDeductionPercent] = 100;
  copy[parameter::mondayTieOptionInUse] = -1;
  copy[parameter::mondayTieOptionEntryFee] = 9999;
  copy[parameter::regularSecondPlacePercent] = 100;
  copy[parameter::optionIsMondayNight] = -1;
  constexpr std::int32_t LARGEST_AMOUNT = 9999999;  // 99999.99 fills "#####.##"
  results.resultsWeek = 18;
  results.regularCountIn = 99;
  results.regularCountOut = 99;
  results.rightCountIn = 99;
  results.rightCountOut = 99;
  results.mondayTieCountIn = 99;
  results.mondayTieCountOut = 99;
  for (std::int32_t* amount :
       {&results.regularTotal, &results.processingExpenseAmount, &results.potOfGoldDeduction,
        &results.regularFirstPrize, &results.regularSecondPrize, &results.rightTotal,
        &results.mondayTieTotal, &results.priorYtdPotOfGold, &results.currentYtdPotOfGold,
        &results.potOfGoldFirstPrize, &results.potOfGoldSecondPrize,
        &results.potOfGoldThirdPrize}) {
    *amount = LARGEST_AMOUNT;
  }
  // The recap's subtotals are worked out from these; they stay within the picture.
  results.processingExpenseAmount = LARGEST_AMOUNT / 2;
  results.potOfGoldDeduction = LARGEST_AMOUNT / 2;

  for (int player = 1; player <= 99; ++player) {
    PlayerRecord& record = pool.Players[player];
    record.status = player % 10 == 0 ? " " : "A";
    record.lastName = "WASHINGTONSMYTH";
    record.firstName = "CHRISTOPHE";
    record.middleInitial = "Z";
    record.ytdRegular1stCount = 18;
    record.ytdRegular1stAmount = 3000000;
    record.ytdRegular2ndCount = 18;
    record.ytdRegular2ndAmount = 2000000;
    record.ytdRegular3rdCount = 18;
    record.ytdRightOptionWeeksPlayed = 18;
    record.ytdRightOptionWon = 18;
    record.ytdRightOptionWinnings = 1500000;
    record.ytdMondayOptionWeeksPlayed = 18;
    record.ytdMondayOptionWon = 18;
    record.ytdMondayOptionWinnings = 1500000;
    record.ytdPotOfGoldWinnings = 1999999;  // the total won is 99999.99
    record.yearsPlayed = 99;
    const std::string number = std::to_string(player);
    const std::string place = player < 10 ? " " + number : number;
    results.YtdStandingLine[player] = "9999999" + place + "99918" + place + "     $19999.99";
  }
  results.ytdLineCount = 99;
  FillMaximalRegularGame(results, games);
}

}  // namespace talvora::test_support

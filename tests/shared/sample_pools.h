// Pools and shared data for the tests and benchmarks: a full season's pool, and every cell filled.
#pragma once

#include <string>

#include "shared/pool_data_base.h"
#include "shared/printer_settings.h"
#include "shared/shared_data.h"

namespace talvora::sample {

// A player in use with every field set; negative amounts and commas included.
inline PlayerRecord PlayerNumbered(int player) {
  // The number runs through the name, the address and several figures, so a record stored under
  // the wrong player shows: player 7 is Pat7 with 107 right, 57 wrong and 907 points.
  PlayerRecord record;
  record.status = std::string(PLAYER_IN_USE);
  record.firstName = FitToWidth("Pat" + std::to_string(player), PlayerRecord::FIRST_NAME_WIDTH);
  record.middleInitial = std::string("Q");
  record.lastName = FitToWidth("O'Hara, Jr", PlayerRecord::LAST_NAME_WIDTH);
  record.addressLine1 =
      FitToWidth(std::to_string(player) + " Main Street", PlayerRecord::ADDRESS_LINE_WIDTH);
  record.addressLine2 = FitToWidth("Suite 4, Floor 2", PlayerRecord::ADDRESS_LINE_WIDTH);
  record.addressLine3 = FitToWidth("Springfield, IL 62701", PlayerRecord::ADDRESS_LINE_WIDTH);
  record.homePhone = FitToWidth("(217) 555-0100", PlayerRecord::PHONE_WIDTH);
  record.workPhone = FitToWidth("(217) 555-0199", PlayerRecord::PHONE_WIDTH);
  record.notes = FitToWidth("pays, late", PlayerRecord::NOTES_WIDTH);
  record.printIndividual = -1;
  record.ytdRight = static_cast<std::int16_t>(100 + player);
  record.ytdWrong = static_cast<std::int16_t>(50 + player);
  record.ytdTotalPoints = static_cast<std::int16_t>(900 + player);
  record.ytdRegular1stCount = 2;
  record.ytdRegular1stAmount = 123456 + player;
  record.ytdRegular2ndCount = 1;
  record.ytdRegular2ndAmount = -2500;
  record.ytdRegular3rdCount = 3;
  record.ytdRightOptionWeeksPlayed = 9;
  record.ytdRightOptionWon = 1;
  record.ytdRightOptionWinnings = 4000;
  record.ytdMondayOptionWeeksPlayed = 8;
  record.ytdMondayOptionWon = 2;
  record.ytdMondayOptionWinnings = 3000;
  // The largest 32-bit value; together with the reserved fields below it takes the record to the
  // ends of its number ranges.
  record.ytdPotOfGoldWinnings = 2147483647;
  record.ytdWeeksPlayed = 12;
  record.lastWeekPlayed = 12;
  record.weekPrepaidThru = 14;
  record.deptCode = "ACCTG";
  record.yearsPlayed = 7;
  record.reservedInt1 = -32768;
  record.reservedInt2 = 32767;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minus sign would
  // be applied to a literal of a wider type.
  record.reservedAmount1 = -2147483647 - 1;
  record.reservedAmount2 = 77;
  record.reservedText = FitToWidth("kept", PlayerRecord::RESERVED_TEXT_WIDTH);
  return record;
}

// A full season's pool: 99 players in use, 18 weeks of 14 games, 400 team names, every player's
// picks.
inline PoolDataBase MaximalPool() {
  PoolDataBase pool;
  // Multiples of three give the parameters different values, so two that change places are
  // noticed. The named parameters must be set after this loop, which would otherwise overwrite
  // them.
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) pool.PoolParameters[index] = index * 3;
  pool.PoolParameters[parameter::fileVersion] = 130;
  pool.PoolParameters[parameter::currentWeek] = 7;
  // The counts here have to match the loops below: 99 players, 18 weeks, 14 games and 400 teams. A
  // change to one needs the same change to the other.
  pool.PoolParameters[parameter::playerSlots] = 99;
  pool.PoolParameters[parameter::weeksInSchedule] = 18;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
  pool.PoolParameters[parameter::regularEntryFee] = -500;
  pool.PoolParameters[parameter::limitedOnLoad] = 18;
  pool.PoolParameters[parameter::poolNumber] = 3;
  pool.PoolParameters[parameter::teamCount] = 400;
  pool.PoolParameters[parameter::printerType] = PRINTER_LASERJET;
  for (int index = 1; index <= LAST_POOL_TEXT; ++index)
    pool.PoolTexts[index] = "text " + std::to_string(index);
  // Set after the loop that numbers the texts. Among these are a title with a comma and an empty
  // path, two contents that a line-based file could easily lose or split.
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  pool.PoolTexts[poolText::poolTitle] = "Accounting, Finance & Payroll Pool";
  pool.PoolTexts[poolText::reportStreamFlags] = "X0XXXX0XXX0";
  pool.PoolTexts[poolText::reportPath] = "";
  for (int game = 1; game <= 15; ++game)
    pool.WeekGameResults[game] = static_cast<std::int16_t>(game % 4);
  // The slot after the 14 games holds the tie-breaker total, so this replaces the code 3 that the
  // loop has just put there.
  pool.WeekGameResults[15] = 47;
  for (int week = 1; week <= 18; ++week) {
    for (int game = 1; game <= 14; ++game) {
      // The added 1 keeps team numbers from starting at 0, and the offset of 7 keeps a team from
      // meeting itself. Week 1, game 1 pairs teams 16 and 23; the highest number reached is 274,
      // in week 18, game 14.
      pool.Schedule[week][game][1] = (week * 14 + game) % 400 + 1;
      pool.Schedule[week][game][2] = (week * 14 + game + 7) % 400 + 1;
      pool.Schedule[week][game][3] = 1090826 + week;
    }
  }
  for (int team = 1; team <= 400; ++team) pool.TeamNames[team] = "Team " + std::to_string(team);
  // Follows the loop so that one team name carries a comma.
  pool.TeamNames[5] = "St. Louis, MO";
  for (int player = 1; player <= 99; ++player) {
    pool.Players[player] = PlayerNumbered(player);
    // Guesses run from 30 to 49. The two answers follow divisibility by 2 and by 3, so all four
    // combinations occur: player 6 is in both options, player 7 in neither, player 2 in the first
    // only and player 3 in the second only.
    pool.PlayerEntryTexts[player][1] = std::to_string(30 + player % 20);
    pool.PlayerEntryTexts[player][2] = std::string(player % 2 == 0 ? "Y" : "N");
    pool.PlayerEntryTexts[player][3] = std::string(player % 3 == 0 ? "Y" : "N");
    for (int game = 1; game <= 14; ++game) {
      // The point values run from 14 in game 1 down to 1 in game 14, so a player uses each value
      // once. The picked team alternates between 1 and 2 from game to game and from player to
      // player.
      pool.PlayerPicks[player][game][1] = static_cast<std::int16_t>(15 - game);
      pool.PlayerPicks[player][game][2] = static_cast<std::int16_t>(1 + (player + game) % 2);
    }
  }
  return pool;
}

// Shared data with every cell of every table set, also those that no file holds: index 0 of every
// dimension, players beyond playerSlots, picks of players without entries, commas and control
// characters in texts.
// A pool data base file with one parameter's line replaced, as an editor outside the suite would
// leave it: the suite's own writer never writes a value beyond the file's limits.
inline std::string WithParameterLine(std::string bytes, int index, std::int32_t value) {
  // Parameter n stands on line n, counted from 1, so index 3 steps over two line ends and index 1
  // over none. The bytes must hold at least that many lines ended by carriage return and line
  // feed, because the searches are not checked.
  std::size_t start = 0;
  for (int line = 1; line < index; ++line) start = bytes.find("\r\n", start) + 2;
  const std::size_t end = bytes.find("\r\n", start);
  // The range replaced stops before the line end, which therefore stays, and so do all the other
  // lines. A blank goes before the number, giving " 130" or " -5".
  return bytes.replace(start, end - start, " " + std::to_string(value));
}

// Starts from MaximalPool and then overwrites or extends it, so the later assignments depend on
// the earlier ones. Cells get values computed from their indexes, which makes a cell that lands in
// the wrong place differ from what is expected there.
inline SharedData EveryCellFilled() {
  SharedData data;
  data.handOff.initialised = true;
  data.handOff.returnMenu = 2;
  data.handOff.playerProgramMode = 1;
  data.handOff.setupProgramMode = 2;
  data.handOff.demoMode = true;
  data.handOff.demoNumber = 2;
  data.handOff.programPath = "/opt/talvora/bin/";
  // The comma and the blank in the path test that a text is carried whole and not cut as an item
  // would be.
  data.handOff.dataPath = "/home/pat/pools, 2024/";
  data.handOff.currentPoolFile = "WKCU03.DAT";
  data.handOff.priorWeekFile = "WKPR03.DAT";
  data.handOff.resultsFile = "WKRS03.DAT";
  data.handOff.resultsLoaded = true;
  data.handOff.missingFileExpected = true;

  PoolDataBase& pool = data.pool;
  pool = MaximalPool();
  // A parameter that MaximalPool left at three times its index becomes 1003 times its index, well
  // beyond 16 bits for the higher ones. Index 0 gains nothing.
  for (int index = 0; index <= LAST_POOL_PARAMETER; ++index)
    pool.PoolParameters[index] += 1000 * index;
  // The counts a hand-off is taken with are those a pool file may hold.
  pool.PoolParameters[parameter::fileVersion] = 130;
  pool.PoolParameters[parameter::currentWeek] = 17;
  // Fewer slots than players filled below, so the players above 40 hold data that the count does
  // not cover.
  pool.PoolParameters[parameter::playerSlots] = 40;
  pool.PoolParameters[parameter::weeksInSchedule] = 18;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
  pool.PoolParameters[parameter::limitedOnLoad] = -19000;
  pool.PoolParameters[parameter::poolNumber] = 3;
  pool.PoolParameters[parameter::teamCount] = 400;
  // Holds a comma, a line end and the byte that marks the end of the entries in a results file,
  // all of which would break a text that was written without protection.
  pool.PoolTexts[0] = "zero, \r\n\x19";
  for (int week = 0; week <= LAST_SCHEDULE_WEEK; ++week) {
    for (int game = 0; game <= LAST_GAME; ++game) {
      for (int field = 0; field <= LAST_SCHEDULE_FIELD; ++field) {
        // The cell can be read back from its value: week 3, game 5, field 2 holds -3052. Only the
        // cell with all indexes 0 holds 0.
        pool.Schedule[week][game][field] = -(week * 1000 + game * 10 + field);
      }
    }
  }
  for (int game = 0; game <= LAST_WEEK_GAME_RESULT; ++game)
    pool.WeekGameResults[game] = static_cast<std::int16_t>(-game);
  pool.TeamNames[0] = "unused, but carried";
  for (int player = 0; player <= LAST_PLAYER; ++player) {
    pool.Players[player] = PlayerNumbered(player);
    pool.Players[player].status = player % 5 == 0 ? " " : "A";
    for (int game = 0; game <= LAST_GAME; ++game) {
      for (int value = 0; value <= LAST_PICK_VALUE; ++value) {
        // Player 7, game 5 holds 715, 716 and 717 for values 0 to 2, so neither a shifted game nor
        // a shifted player goes unnoticed.
        pool.PlayerPicks[player][game][value] =
            static_cast<std::int16_t>(player * 100 + game * 3 + value);
      }
    }
    // Must follow the loop above, which fills this cell too. The team picked in game 1 tells
    // whether a player has an entry, so players 0, 7, 14 and so on are without one although their
    // other picks are filled.
    pool.PlayerPicks[player][1][2] = static_cast<std::int16_t>(player % 7 == 0 ? 0 : 1);
    for (int item = 0; item <= LAST_ENTRY_TEXT; ++item) {
      // The text begins with a blank and contains a comma, as in " 7, item 2", so neither trimming
      // nor splitting at commas would leave it intact.
      pool.PlayerEntryTexts[player][item] = std::string(" ")
                                                .append(std::to_string(player))
                                                .append(", item ")
                                                .append(std::to_string(item));
    }
  }
  // Assigned without FitToWidth, so this name keeps its full length, unlike the names
  // PlayerNumbered gives.
  pool.Players[60].firstName = "too long for its field";

  WeekResults& results = data.weekResults;
  for (int index = 0; index <= LAST_POOL_PARAMETER; ++index) results.parameterCopy[index] = -index;
  // The two counts replace the negative values of the loop and agree with those of the pool above.
  results.parameterCopy[parameter::maxGamesPerWeek] = 14;
  results.parameterCopy[parameter::playerSlots] = 40;
  // The figures fit together as a real week's would: 155000 less 7750 expense and 15500 deduction
  // leaves 131750, which is 79050 plus 52700. The pot grows by the deduction from 80000 to 95500,
  // and its three prizes add up to that. In each game the players in and out make 35.
  results.resultsWeek = 6;
  results.regularCountIn = 31;
  results.regularCountOut = 4;
  results.regularTotal = 155000;
  results.processingExpenseAmount = 7750;
  results.potOfGoldDeduction = 15500;
  results.regularFirstPrize = 79050;
  results.regularSecondPrize = 52700;
  results.rightCountIn = 12;
  results.rightCountOut = 23;
  results.rightTotal = 12000;
  results.mondayTieCountIn = 9;
  results.mondayTieCountOut = 26;
  // Negative, so the sign of an amount is exercised as well.
  results.mondayTieTotal = -9000;
  results.priorYtdPotOfGold = 80000;
  results.currentYtdPotOfGold = 95500;
  results.potOfGoldFirstPrize = 47750;
  results.potOfGoldSecondPrize = 28650;
  results.potOfGoldThirdPrize = 19100;
  results.furtherAmounts = {1, -2, 3, -4, 2147483647};
  for (int player = 0; player <= LAST_PLAYER; ++player) {
    PickEntry& entry = results.PickEntries[player];
    // The guess contains a comma, for example "7,5" for player 7.
    entry.tieBreakerGuess = std::to_string(player) + ",5";
    entry.inRightOption = player % 2 == 0 ? "Y" : "N";
    entry.inMondayTieOption = player % 3 == 0 ? "Y" : "N";
    for (int game = 0; game <= LAST_GAME; ++game) {
      entry.picks[game] = {static_cast<std::int16_t>(game + player),
                           static_cast<std::int16_t>(game % 3)};
    }
  }
  for (int game = 0; game <= LAST_GAME_RESULT; ++game)
    results.gameResult[game] = static_cast<std::int16_t>(game % 4);
  for (int line = 0; line <= LAST_RESULT_LINE; ++line) {
    // The line number is worked into the text of all four lists, so lines that change order or
    // list are noticed. Some begin with a blank, which has to survive.
    results.RegularResultLine[line] = " 42 9958" + std::to_string(line) + " 1  $790.50";
    results.RightResultLine[line] = "12 42958" + std::to_string(line);
    results.MondayTieResultLine[line] = "958 4212" + std::to_string(line);
    results.YtdStandingLine[line] = " 901101" + std::to_string(line) + "  $1,234.00";
  }
  results.regularLineCount = 31;
  results.rightLineCount = 12;
  results.mondayTieLineCount = 9;
  results.ytdLineCount = 99;

  // The type is given directly, because the loop over the parameters has raised the pool's own
  // printerType and it no longer equals PRINTER_LASERJET.
  DeriveControlStrings(data.printer, PRINTER_LASERJET, "LPT2:");
  data.normalForeground = 14;
  data.normalBackground = 1;
  data.savedForeground = 23;
  data.savedBackground = 0;
  return data;
}

}  // namespace talvora::sample

// The processed week as the results file gives it: the figures, entries and ranked lists the
// result reports print from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shared/pool_data_base.h"

namespace talvora {

inline constexpr int LAST_GAME_RESULT = 19;
inline constexpr int LAST_RESULT_LINE = 99;
inline constexpr int FURTHER_AMOUNT_COUNT = 5;

// One player's entries of the processed week.
struct PickEntry {
  struct GamePick {
    // The point value the player put on the game.
    std::int16_t points = 0;
    // The side picked: 1 the game's first team, 2 its second. 0 for game 1: not played this week.
    std::int16_t team = 0;

    bool operator==(const GamePick&) const = default;
  };

  // The guess of the tie breaker game's total points, a number in text form.
  std::string tieBreakerGuess;
  // "Y" when the player is in the games right option this week, "N" otherwise.
  std::string inRightOption;
  // "Y" when the player is in the Monday night / tie breaker option, "N" otherwise.
  std::string inMondayTieOption;
  // Games 1 to 18 of the week; game 0 is not used.
  std::array<GamePick, LAST_GAME + 1> picks{};

  bool operator==(const PickEntry&) const = default;
};

struct WeekResults {
  // The pool parameters as they stood when the week was processed, indices 1 to 70.
  std::array<std::int32_t, LAST_POOL_PARAMETER + 1> parameterCopy{};

  // Counts of players; money in cents.
  std::int16_t resultsWeek = 0;
  std::int16_t regularCountIn = 0;
  std::int16_t regularCountOut = 0;
  std::int32_t regularTotal = 0;
  std::int32_t processingExpenseAmount = 0;
  std::int32_t potOfGoldDeduction = 0;
  std::int32_t regularFirstPrize = 0;
  std::int32_t regularSecondPrize = 0;
  std::int16_t rightCountIn = 0;
  std::int16_t rightCountOut = 0;
  std::int32_t rightTotal = 0;
  std::int16_t mondayTieCountIn = 0;
  std::int16_t mondayTieCountOut = 0;
  std::int32_t mondayTieTotal = 0;
  std::int32_t priorYtdPotOfGold = 0;
  std::int32_t currentYtdPotOfGold = 0;
  std::int32_t potOfGoldFirstPrize = 0;
  std::int32_t potOfGoldSecondPrize = 0;
  std::int32_t potOfGoldThirdPrize = 0;
  // In the file after the figures above; the results program does not use them.
  std::array<std::int32_t, FURTHER_AMOUNT_COUNT> furtherAmounts{};

  // By player number 1 to 99.
  std::array<PickEntry, LAST_PLAYER + 1> PickEntries{};

  // Games 1 to maxGamesPerWeek: 1 the first team won, 2 the second, 3 no loser, 0 no play; then
  // the actual total points of the tie breaker game.
  std::array<std::int16_t, LAST_GAME_RESULT + 1> gameResult{};

  // The four ranked lists, best first, lines 1 to their count; each line a fixed-column text.
  std::array<std::string, LAST_RESULT_LINE + 1> RegularResultLine{};
  std::int16_t regularLineCount = 0;
  std::array<std::string, LAST_RESULT_LINE + 1> RightResultLine{};
  std::int16_t rightLineCount = 0;
  std::array<std::string, LAST_RESULT_LINE + 1> MondayTieResultLine{};
  std::int16_t mondayTieLineCount = 0;
  std::array<std::string, LAST_RESULT_LINE + 1> YtdStandingLine{};
  std::int16_t ytdLineCount = 0;

  bool operator==(const WeekResults&) const = default;
};

}  // namespace talvora

// The fixed-column lines of the four ranked lists, as the results file holds them.
#pragma once

#include <cstdint>
#include <string>

#include "week_processing/week_money.h"
#include "week_processing/week_ranking.h"

namespace talvora {

// Dollars with two decimals, right-aligned in 8 ("   12.50"); nothing for nothing received.
std::string AmountReceivedText(Cents amount);

std::string RegularResultLineOf(const WeekScore& score, int player, int place, Cents amount);
std::string RightResultLineOf(const WeekScore& score, int player, int place, Cents amount);
std::string MondayTieResultLineOf(const WeekScore& score, int player, int place, Cents amount);

enum class PotOfGoldColumn { WITHOUT, WITH };
// Columns 17 to 30 carry what the pot of gold would pay the player now, right-aligned, when the
// pool has a pot of gold and the player would receive something.
std::string YtdStandingLineOf(const PlayerRecord& record, int player, int place, Cents potOfGold,
                              PotOfGoldColumn column);

}  // namespace talvora

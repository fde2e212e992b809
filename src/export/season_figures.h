// The season as the export shows it: each player's figures of each week, the standings after
// every week, the pot of gold's balance and the week winners, all read from the weeks' results.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// Whether the pot of gold was paid out with this week: the season's last week of a pool with a pot.
bool PotOfGoldPaidWith(const WeekResults& results);

// A player paid from the pot of gold at the season's end, best first.
struct PotOfGoldWinner {
  std::int64_t playerNumber = 0;
  std::string placeText;
  std::int64_t amount = 0;
};
// The winners named by the week's standings when the week paid the pot of gold; none otherwise.
std::vector<PotOfGoldWinner> PotOfGoldWinnersOf(const WeekResults& results);

// An amount the results file keeps as text ("   12.50") in cents; 0 when it is blank.
std::int64_t CentsOfStoredAmount(std::string_view text);

// One player's week: the regular game line's figures and what the week paid him.
struct PlayerWeek {
  bool played = false;
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t difference = 0;
  std::int64_t place = 0;
  std::string placeText;
  // The regular game's amount, as its line holds it.
  std::int64_t regularReceived = 0;
  // The regular game, both options and, at the season's end, the pot of gold.
  std::int64_t totalReceived = 0;
};

// A player's place in the standings after a week.
struct PlayerStanding {
  bool listed = false;
  std::int64_t place = 0;
  std::int64_t points = 0;
  int weeksWon = 0;
  std::int64_t moneyWon = 0;
};

// One week's winners: the regular game's 1st place (and 2nd when it pays one), and each option's.
struct WeekWinner {
  std::string game;
  std::int64_t playerNumber = 0;
  std::string placeText;
  std::int64_t amount = 0;
};

struct SeasonWeekFigures {
  int week = 0;
  // By player number 1 to 99.
  std::array<PlayerWeek, LAST_PLAYER + 1> players{};
  std::array<PlayerStanding, LAST_PLAYER + 1> standings{};
  // The players of the standings, best first.
  std::vector<int> standingOrder;
  // The pot of gold after the week's deduction, before anything was paid out of it.
  std::int64_t potOfGold = 0;
  std::int64_t potOfGoldDeduction = 0;
  std::vector<WeekWinner> winners;
};

struct SeasonFigures {
  // In the order of the weeks.
  std::vector<SeasonWeekFigures> weeks;
  // Every player who played a week of the season, in the order of the last standings.
  std::vector<int> players;
  bool pointValuesInUse = false;
  bool potOfGoldKept = false;
};

// The figures of the weeks given (in the order of their weeks). The standings after a week are
// that week's year-to-date standings when the pool keeps them, as its reports print them;
// otherwise the season's points so far, ranked by points and then right picks.
SeasonFigures SeasonFiguresOf(const std::vector<const WeekResults*>& weeks);

}  // namespace talvora

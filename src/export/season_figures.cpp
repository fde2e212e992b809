// The season's figures, week by week.
#include "export/season_figures.h"

#include <algorithm>
#include <charconv>

#include "export/export_text.h"
#include "export/ranked_list_figures.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// What one player has gathered up to and including the week being worked on. SeasonFiguresOf
// carries it from week to week and copies the results into each week's standings.
struct RunningTotals {
  std::int64_t points = 0;
  std::int64_t right = 0;
  int weeksWon = 0;
  std::int64_t moneyWon = 0;
  bool played = false;
};

constexpr int FIRST_PLACE = 1;

// Stored player numbers are checked with this before they index an array; the arrays have
// LAST_PLAYER + 1 entries so that the number itself is the index.
bool ValidPlayer(std::int64_t number) { return number >= 1 && number <= LAST_PLAYER; }

// The number a stored field holds, blanks around it; 0 when it holds none.
std::int64_t WholeNumberOf(std::string_view field) {
  const std::string text = ExportText(field);
  std::int64_t value = 0;
  // Reading stops at the first character that is not a digit, and a field without a number leaves
  // the 0 in place.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The only source of a player's points, right picks and place, and of the mark that he played. It
// also starts the week's list of winners.
void TakeRegularGame(const WeekResults& results, SeasonWeekFigures& figures) {
  const int count = LineCountOf(results, WeekList::REGULAR_GAME);
  const auto& lines = LinesOf(results, WeekList::REGULAR_GAME);
  for (int index = 1; index <= count; ++index) {
    const RankedLineFigures line = RankedLineFiguresOf(WeekList::REGULAR_GAME, lines[static_cast<std::size_t>(index)]);
    if (!ValidPlayer(line.playerNumber)) continue;
    PlayerWeek& player = figures.players[static_cast<std::size_t>(line.playerNumber)];
    player.played = true;
    player.points = line.points;
    player.right = line.right;
    player.difference = line.Difference();
    player.place = line.place;
    player.placeText = ExportText(line.placeText);
    player.regularReceived = CentsOfStoredAmount(line.amountReceived);
    // Added and not assigned, because the options and the pot of gold add to the same total.
    player.totalReceived += player.regularReceived;
    if (player.regularReceived > 0) {
      figures.winners.push_back({"Regular game", line.playerNumber, player.placeText, player.regularReceived});
    }
  }
}

// Takes only money from an option. A player who has a line here but none in the regular game gets
// his amount and still does not count as having played.
void TakeOption(const WeekResults& results, WeekList list, SeasonWeekFigures& figures) {
  if (!WeekListInUse(results, list)) return;
  const int count = LineCountOf(results, list);
  const auto& lines = LinesOf(results, list);
  for (int index = 1; index <= count; ++index) {
    const RankedLineFigures line = RankedLineFiguresOf(list, lines[static_cast<std::size_t>(index)]);
    if (!ValidPlayer(line.playerNumber)) continue;
    const std::int64_t amount = CentsOfStoredAmount(line.amountReceived);
    figures.players[static_cast<std::size_t>(line.playerNumber)].totalReceived += amount;
    if (amount > 0) {
      figures.winners.push_back({std::string(WeekListTitle(results, list)), line.playerNumber,
                                 ExportText(line.placeText), amount});
    }
  }
}

// Runs after the regular game and the options, so the pot's winners come last in the week's list.
// The list is empty for a week that did not pay the pot out.
void TakePotOfGold(const WeekResults& results, SeasonWeekFigures& figures) {
  for (const PotOfGoldWinner& winner : PotOfGoldWinnersOf(results)) {
    if (!ValidPlayer(winner.playerNumber)) continue;
    figures.players[static_cast<std::size_t>(winner.playerNumber)].totalReceived += winner.amount;
    figures.winners.push_back({"Pot of gold", winner.playerNumber, winner.placeText, winner.amount});
  }
}

// The week's year-to-date standings as stored.
void TakeStoredStandings(const WeekResults& results, SeasonWeekFigures& figures) {
  // The count comes from the stored results, so it is held within the lines the array has.
  const int count = std::clamp<int>(results.ytdLineCount, 0, LAST_RESULT_LINE);
  for (int index = 1; index <= count; ++index) {
    const YtdStandingFigures line(results.YtdStandingLine[static_cast<std::size_t>(index)]);
    if (!ValidPlayer(line.playerNumber)) continue;
    PlayerStanding& standing = figures.standings[static_cast<std::size_t>(line.playerNumber)];
    // A player's first line counts; a second one would put him into the order twice.
    if (standing.listed) continue;
    standing.listed = true;
    standing.place = WholeNumberOf(line.placeText);
    standing.points = line.points;
    figures.standingOrder.push_back(static_cast<int>(line.playerNumber));
  }
}

// Without stored standings: the points so far, then the right picks, higher first; equal figures
// share a place, as the standings are ranked.
void RankRunningTotals(const std::array<RunningTotals, LAST_PLAYER + 1>& totals, SeasonWeekFigures& figures) {
  std::vector<int> players;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    if (totals[static_cast<std::size_t>(player)].played) players.push_back(player);
  }
  // Pairs compare by points first and look at the right picks only when the points are equal.
  const auto key = [&totals](int player) {
    const RunningTotals& total = totals[static_cast<std::size_t>(player)];
    return std::pair{total.points, total.right};
  };
  // The players were gathered by number, and a stable sort leaves those with equal figures in that
  // order.
  std::stable_sort(players.begin(), players.end(), [&](int one, int other) { return key(one) > key(other); });
  for (std::size_t position = 0; position < players.size(); ++position) {
    PlayerStanding& standing = figures.standings[static_cast<std::size_t>(players[position])];
    standing.listed = true;
    standing.points = key(players[position]).first;
    // A tie copies the place just given to the player before, so the places must be filled from
    // the top down. Points of 50, 48, 48 and 45, with the same right picks for the middle two,
    // give places 1, 2, 2 and 4.
    standing.place = position > 0 && key(players[position]) == key(players[position - 1])
                         ? figures.standings[static_cast<std::size_t>(players[position - 1])].place
                         : static_cast<std::int64_t>(position) + 1;
  }
  figures.standingOrder = players;
}

}  // namespace

bool PotOfGoldPaidWith(const WeekResults& results) {
  // Both figures come from the week's own copy of the parameters, not from the current pool.
  return results.parameterCopy[parameter::potOfGoldDeductionPercent] > 0 &&
         results.resultsWeek == results.parameterCopy[parameter::weeksInSchedule];
}

std::vector<PotOfGoldWinner> PotOfGoldWinnersOf(const WeekResults& results) {
  std::vector<PotOfGoldWinner> winners;
  if (!PotOfGoldPaidWith(results)) return winners;
  const int count = std::clamp<int>(results.ytdLineCount, 0, LAST_RESULT_LINE);
  for (int index = 1; index <= count; ++index) {
    const YtdStandingFigures line(results.YtdStandingLine[static_cast<std::size_t>(index)]);
    const std::int64_t amount = CentsOfStoredAmount(line.potOfGoldText);
    // The player number is passed on unchecked; TakePotOfGold tests it before using it as an
    // index.
    if (amount > 0) winners.push_back({line.playerNumber, ExportText(line.placeText), amount});
  }
  return winners;
}

// Reads the dollars and the cents as separate whole numbers, so no rounding of fractions comes in.
// "12.5" gives 12 and "50", so 1250; "12" gives 1200. Digits after the second decimal are dropped.
std::int64_t CentsOfStoredAmount(std::string_view text) {
  const std::string amount = ExportText(text);
  if (amount.empty()) return 0;
  // The sign is taken off first and put back at the end; otherwise "-0.50" would lose it, as its
  // dollars are 0.
  const bool negative = amount.front() == '-';
  const std::string_view digits = std::string_view(amount).substr(negative ? 1 : 0);
  const std::size_t point = digits.find('.');
  std::int64_t whole = 0;
  std::int64_t cents = 0;
  // Without a point, find gives npos, and the smaller of the two is then the whole length.
  std::from_chars(digits.data(), digits.data() + std::min(point, digits.size()), whole);
  if (point != std::string_view::npos) {
    std::string hundredths(digits.substr(point + 1, 2));
    // Fills up on the right, so that one decimal counts as tens of cents: "5" becomes "50".
    hundredths.resize(2, '0');
    std::from_chars(hundredths.data(), hundredths.data() + 2, cents);
  }
  const std::int64_t value = whole * 100 + cents;
  return negative ? -value : value;
}

// The weeks must come in order, since the totals run on from one to the next and the last one
// decides the order of the players. Within a week, the lists are read first, then the totals grow,
// and only then are the standings made.
SeasonFigures SeasonFiguresOf(const std::vector<const WeekResults*>& weeks) {
  SeasonFigures season;
  std::array<RunningTotals, LAST_PLAYER + 1> totals{};
  for (const WeekResults* results : weeks) {
    SeasonWeekFigures figures;
    figures.week = results->resultsWeek;
    TakeRegularGame(*results, figures);
    TakeOption(*results, WeekList::RIGHT_OPTION, figures);
    TakeOption(*results, WeekList::MONDAY_TIE_OPTION, figures);
    TakePotOfGold(*results, figures);
    figures.potOfGold = results->currentYtdPotOfGold;
    figures.potOfGoldDeduction = results->potOfGoldDeduction;
    // Must come before the standings are made, because RankRunningTotals has to see this week's
    // points too.
    for (int player = 1; player <= LAST_PLAYER; ++player) {
      const PlayerWeek& week = figures.players[static_cast<std::size_t>(player)];
      RunningTotals& total = totals[static_cast<std::size_t>(player)];
      if (week.played) {
        total.played = true;
        total.points += week.points;
        total.right += week.right;
        // The place is the regular game's, so players who share 1st place each have a week won.
        if (week.place == FIRST_PLACE) ++total.weeksWon;
      }
      // Stands outside the test for having played, because an option or the pot of gold can pay a
      // player without a regular game line.
      total.moneyWon += week.totalReceived;
    }
    if (results->parameterCopy[parameter::ytdStandingsInUse] != 0) {
      TakeStoredStandings(*results, figures);
    } else {
      RankRunningTotals(totals, figures);
    }
    // Weeks won and money come from the running totals whichever way the standings were made.
    for (int player = 1; player <= LAST_PLAYER; ++player) {
      PlayerStanding& standing = figures.standings[static_cast<std::size_t>(player)];
      standing.weeksWon = totals[static_cast<std::size_t>(player)].weeksWon;
      standing.moneyWon = totals[static_cast<std::size_t>(player)].moneyWon;
    }
    // The last week decides whether point values are in use, whereas a single week with a
    // deduction is enough for the pot to count as kept.
    season.pointValuesInUse = results->parameterCopy[parameter::pointValuesInUse] != 0;
    season.potOfGoldKept = season.potOfGoldKept || results->parameterCopy[parameter::potOfGoldDeductionPercent] > 0;
    season.weeks.push_back(std::move(figures));
  }
  if (!season.weeks.empty()) {
    season.players = season.weeks.back().standingOrder;
    // Players who played earlier but are not in the last standings (deleted since) come last.
    for (int player = 1; player <= LAST_PLAYER; ++player) {
      if (totals[static_cast<std::size_t>(player)].played &&
          std::find(season.players.begin(), season.players.end(), player) == season.players.end()) {
        season.players.push_back(player);
      }
    }
  }
  return season;
}

}  // namespace talvora

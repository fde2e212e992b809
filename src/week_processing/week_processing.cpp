// Processing a week: scores, the ranked lists, the money and the pot of gold, the players'
// year-to-date figures, and the results file's WeekResults.
#include "week_processing/week_processing.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "shared/week_entries.h"
#include "shared/week_games.h"
#include "week_processing/result_list_lines.h"
#include "week_processing/week_money.h"
#include "week_processing/week_ranking.h"

namespace talvora {
namespace {

// Works one week through from an unchanged input pool to a copy that takes the changes, and to the
// figures for the results file. Run fixes the order: players are scored, three lists are ranked
// and paid, and the copy's year-to-date figures are raised; the season standings are ranked from
// those raised figures. The copy's entries and week number move on after that, and the results are
// filled last because they take parameters, game results and standings from the finished copy.
// Steps share scores, lists and money through members, so one run early would find zeros or empty
// lists.
constexpr char IN_OPTION[] = "Y";

// A year-to-date figure grows without wrapping round, whatever a damaged pool holds.
template <typename Field>
void AddTo(Field& field, std::int64_t amount) {
  // The sum is formed in 64 bits and then held to the field's range: a 16-bit figure of 32760 that
  // gains 10 stops at 32767.
  const std::int64_t sum = std::int64_t{field} + amount;
  field = static_cast<Field>(std::clamp<std::int64_t>(sum, std::numeric_limits<Field>::min(),
                                                      std::numeric_limits<Field>::max()));
}

// Narrows a value by stopping at the nearer end of the field's range, so 40000 put into 16 bits
// becomes 32767 and not a negative number.
template <typename Field>
Field Fitted(std::int64_t value) {
  return static_cast<Field>(std::clamp<std::int64_t>(value, std::numeric_limits<Field>::min(),
                                                     std::numeric_limits<Field>::max()));
}

bool IsActive(const PoolDataBase& pool, int player) { return pool.Players[player].InUse(); }

// A deleted player's picks left in the tables do not play.
bool ActivePlayerPlays(const PoolDataBase& pool, int player) {
  return IsActive(pool, player) && PlaysThisWeek(pool, player);
}

// One ranked list with what each of its players receives.
struct PaidList {
  std::vector<RankedPlayer> ranked;
  // Runs parallel to ranked: amounts[i] is what ranked[i] receives, so neither may be reordered
  // alone.
  std::vector<Cents> amounts;

  Cents Total() const {
    Cents sum = 0;
    for (Cents amount : amounts) sum += amount;
    return sum;
  }
};

// Ranking comes first because SharePrizes finds tied groups by the places that RankPlayers sets.
// The prizes are read during this call and not kept, so a span over a local array will do.
PaidList PaidListOf(std::vector<RankedPlayer> players, std::span<const Cents> prizes) {
  PaidList list;
  list.ranked = RankPlayers(std::move(players));
  list.amounts = SharePrizes(list.ranked, prizes);
  return list;
}

// What the week is made of before any figure of the pool changes.
class WeekProcessing {
 public:
  // Keeps references, so the pool, the results and the output must outlive this object. The
  // output's pool must not be the input pool, or before_ would change while later steps still read
  // it.
  WeekProcessing(const PoolDataBase& pool, const EnteredResults& entered, ProcessedWeek& out)
      : before_(pool),
        entered_(entered),
        out_(out),
        week_(pool.PoolParameters[parameter::currentWeek]) {}

  void Run() {
    // The copy is made before anything else; from here on before_ gives the figures as the week
    // began and out_.pool gathers the changes.
    out_.pool = before_;
    gameCount_ = WeekGameCount(before_, week_);
    ScoreThePlayers();
    RankTheWeek();
    UpdateThePlayers();
    RankTheYearAndPayThePotOfGold();
    MoveThePoolOn();
    FillWeekResults();
  }

 private:
  void ScoreThePlayers() {
    const auto& parameters = before_.PoolParameters;
    const int slots = PlayerSlotsInTable(before_);
    for (int player = 1; player <= slots; ++player) {
      // Counted before the playing test, so that active players who sit the week out are included.
      // With 50 active and 42 playing, the results show 8 out.
      if (IsActive(before_, player)) ++activeCount_;
      if (!ActivePlayerPlays(before_, player)) continue;
      players_.push_back(player);
      // Scores are stored by player number and not by list position, so all the lists and the
      // result lines can look them up after sorting.
      scores_[player] =
          ScorePlayer(before_, player, entered_.gameResult, gameCount_, entered_.tieBreakerTotal);
      const auto& texts = before_.PlayerEntryTexts[player];
      // The test above has already dropped players who are not in the regular game, so an option
      // never holds anyone else. With the option switched off, a "Y" left in the entry is ignored
      // and the list stays empty.
      if (parameters[parameter::rightOptionInUse] != 0 && texts[ENTRY_RIGHT_OPTION] == IN_OPTION)
        rightPlayers_.push_back(player);
      if (parameters[parameter::mondayTieOptionInUse] != 0 &&
          texts[ENTRY_MONDAY_TIE_OPTION] == IN_OPTION) {
        mondayTiePlayers_.push_back(player);
      }
    }
  }

  // Place 0 is a filler until RankPlayers sets the real one. The key is made by a plain function
  // pointer, so the lambdas passed in cannot capture anything.
  std::vector<RankedPlayer> Keyed(const std::vector<int>& players,
                                  RankingKey (*key)(const WeekScore&)) const {
    std::vector<RankedPlayer> keyed;
    for (int player : players) keyed.push_back({player, 0, key(scores_[player])});
    return keyed;
  }

  void RankTheWeek() {
    const auto& parameters = before_.PoolParameters;
    money_ = RegularGameMoneyOf(before_, static_cast<int>(players_.size()));
    const std::array<Cents, 2> regularPrizes{money_.firstPrize, money_.secondPrize};
    regular_ =
        PaidListOf(Keyed(players_,
                         [](const WeekScore& score) {
                           // Points decide, then right picks, then closeness. The difference is
                           // turned round because higher keys rank first: 80 points, 10 right and
                           // a difference of 5 give {80, 10, 994}.
                           return RankingKey{score.points, score.right, score.DifferenceKey()};
                         }),
                   regularPrizes);
    // An option's fees are paid out whole, with no deduction: 12 players at a fee of 100 make 1200
    // cents. The count is widened first so that the product is formed in 64 bits.
    rightTotal_ = Cents{static_cast<std::int64_t>(rightPlayers_.size())} *
                  parameters[parameter::rightOptionEntryFee];
    right_ = PaidListOf(Keyed(rightPlayers_,
                              [](const WeekScore& score) {
                                return RankingKey{score.right, score.points, score.DifferenceKey()};
                              }),
                        std::span<const Cents>(&rightTotal_, 1));
    // The total is also the single prize of this list, so players tied for first divide it and
    // everyone placed lower gets nothing.
    mondayTieTotal_ = Cents{static_cast<std::int64_t>(mondayTiePlayers_.size())} *
                      parameters[parameter::mondayTieOptionEntryFee];
    mondayTie_ =
        PaidListOf(Keyed(mondayTiePlayers_,
                         [](const WeekScore& score) {
                           // Here closeness to the tie breaker total leads, and points and right
                           // picks separate equal differences.
                           return RankingKey{score.DifferenceKey(), score.points, score.right};
                         }),
                   std::span<const Cents>(&mondayTieTotal_, 1));
  }

  // Changes only players found in a list, so one who sat out keeps the old figures and
  // lastWeekPlayed.
  void UpdateThePlayers() {
    for (std::size_t position = 0; position < regular_.ranked.size(); ++position) {
      const RankedPlayer& ranked = regular_.ranked[position];
      PlayerRecord& record = out_.pool.Players[ranked.player];
      const WeekScore& score = scores_[ranked.player];
      AddTo(record.ytdRight, score.right);
      AddTo(record.ytdWrong, score.wrong);
      AddTo(record.ytdTotalPoints, score.points);
      AddTo(record.ytdWeeksPlayed, 1);
      record.lastWeekPlayed = Fitted<std::int16_t>(week_);
      const Cents amount = regular_.amounts[position];
      // The place is tested and not the list position. If two tie for first with prizes of 6000
      // and 4000, both count a first, each books 5000 as first-place money, and nobody counts a
      // second.
      if (ranked.place == 1) {
        AddTo(record.ytdRegular1stCount, 1);
        AddTo(record.ytdRegular1stAmount, amount);
      } else if (ranked.place == 2) {
        AddTo(record.ytdRegular2ndCount, 1);
        AddTo(record.ytdRegular2ndAmount, amount);
      } else if (ranked.place == 3) {
        // Third place has a count but no amount, since the regular game has two prizes and a group
        // starting at the third position gets 0.
        AddTo(record.ytdRegular3rdCount, 1);
      }
    }
    for (std::size_t position = 0; position < right_.ranked.size(); ++position) {
      PlayerRecord& record = out_.pool.Players[right_.ranked[position].player];
      // Counted for everyone in the option, before the winners are picked out below.
      AddTo(record.ytdRightOptionWeeksPlayed, 1);
      if (right_.ranked[position].place != 1) continue;
      AddTo(record.ytdRightOptionWon, 1);
      AddTo(record.ytdRightOptionWinnings, right_.amounts[position]);
    }
    for (std::size_t position = 0; position < mondayTie_.ranked.size(); ++position) {
      PlayerRecord& record = out_.pool.Players[mondayTie_.ranked[position].player];
      AddTo(record.ytdMondayOptionWeeksPlayed, 1);
      if (mondayTie_.ranked[position].place != 1) continue;
      AddTo(record.ytdMondayOptionWon, 1);
      AddTo(record.ytdMondayOptionWinnings, mondayTie_.amounts[position]);
    }
  }

  // The standings hold every active player who has played a week, after this week's figures.
  void RankTheYearAndPayThePotOfGold() {
    priorPot_ = before_.PoolParameters[parameter::potOfGoldBalance];
    // This week's deduction joins the pot before the prizes are worked out, so in the last week it
    // is paid out too.
    currentPot_ = priorPot_ + money_.potOfGoldDeduction;
    potPrizes_ = PotOfGoldPrizes(before_, currentPot_);
    std::vector<RankedPlayer> standing;
    const int slots = PlayerSlotsInTable(before_);
    for (int player = 1; player <= slots; ++player) {
      const PlayerRecord& record = out_.pool.Players[player];
      // Read from the updated copy, so a player whose first week was this one is included, as is
      // one with earlier weeks who sat this one out.
      if (!record.InUse() || record.ytdWeeksPlayed <= 0) continue;
      // The third part is the same for everyone, so players equal on points and right picks share
      // a place.
      standing.push_back({player, 0, RankingKey{record.ytdTotalPoints, record.ytdRight, 0}});
    }
    ytd_ = PaidListOf(std::move(standing), potPrizes_);
    // Before the last week the amounts stay in ytd_ as what the pot would pay; no player is
    // credited and potPaidOut_ remains 0.
    if (!IsLastWeek(before_)) return;
    for (std::size_t position = 0; position < ytd_.ranked.size(); ++position) {
      AddTo(out_.pool.Players[ytd_.ranked[position].player].ytdPotOfGoldWinnings,
            ytd_.amounts[position]);
    }
    potPaidOut_ = ytd_.Total();
  }

  void MoveThePoolOn() {
    PoolDataBase& pool = out_.pool;
    const int games = GamesPerWeekInTable(pool);
    for (int game = 1; game <= games; ++game) {
      // Slots past the week's own games are set to 0, so results of an earlier, longer week do not
      // linger.
      pool.WeekGameResults[game] = game <= gameCount_ ? entered_.gameResult[game] : std::int16_t{0};
    }
    // The slot after the table's last game holds the tie breaker total: with 16 games in the table
    // it is slot 17.
    pool.WeekGameResults[games + 1] = Fitted<std::int16_t>(entered_.tieBreakerTotal);
    pool.Clear(ClearPart::WEEK_ENTRIES);
    // After the last week this goes one past the schedule, say 19 of 18, which is what
    // SeasonIsOver looks for.
    pool.PoolParameters[parameter::currentWeek] = Fitted<std::int32_t>(std::int64_t{week_} + 1);
    // Whatever the pot did not pay is carried forward; that is the whole pot in any week but the
    // last.
    pool.PoolParameters[parameter::potOfGoldBalance] =
        Fitted<std::int32_t>(currentPot_ - potPaidOut_);
  }

  void FillWeekResults() {
    WeekResults& results = out_.results;
    results = WeekResults{};
    // Taken after MoveThePoolOn, so the copy shows the next week and the new pot balance, while
    // resultsWeek names the week processed.
    results.parameterCopy = out_.pool.PoolParameters;
    results.parameterCopy[0] = 0;
    FillFigures(results);
    const int games = GamesPerWeekInTable(before_);
    // Entries are read from before_, because the copy's were cleared when the pool moved on.
    for (int player : players_) CopyEntry(player, games, results.PickEntries[player]);
    for (int game = 1; game <= games + 1; ++game)
      results.gameResult[game] = out_.pool.WeekGameResults[game];
    FillLists(results);
  }

  void FillFigures(WeekResults& results) const {
    const auto& parameters = before_.PoolParameters;
    const auto countIn = static_cast<int>(players_.size());
    const auto rightIn = static_cast<int>(rightPlayers_.size());
    const auto mondayTieIn = static_cast<int>(mondayTiePlayers_.size());
    results.resultsWeek = Fitted<std::int16_t>(week_);
    results.regularCountIn = Fitted<std::int16_t>(countIn);
    results.regularCountOut = Fitted<std::int16_t>(activeCount_ - countIn);
    results.regularTotal = Fitted<std::int32_t>(money_.total);
    results.processingExpenseAmount = Fitted<std::int32_t>(money_.processingExpense);
    results.potOfGoldDeduction = Fitted<std::int32_t>(money_.potOfGoldDeduction);
    results.regularFirstPrize = Fitted<std::int32_t>(money_.firstPrize);
    results.regularSecondPrize = Fitted<std::int32_t>(money_.secondPrize);
    results.rightCountIn = Fitted<std::int16_t>(rightIn);
    // With the option off the count out is 0; otherwise every active player would be shown as
    // having stayed out.
    results.rightCountOut = Fitted<std::int16_t>(
        parameters[parameter::rightOptionInUse] != 0 ? activeCount_ - rightIn : 0);
    results.rightTotal = Fitted<std::int32_t>(rightTotal_);
    results.mondayTieCountIn = Fitted<std::int16_t>(mondayTieIn);
    results.mondayTieCountOut = Fitted<std::int16_t>(
        parameters[parameter::mondayTieOptionInUse] != 0 ? activeCount_ - mondayTieIn : 0);
    results.mondayTieTotal = Fitted<std::int32_t>(mondayTieTotal_);
    results.priorYtdPotOfGold = Fitted<std::int32_t>(priorPot_);
    results.currentYtdPotOfGold = Fitted<std::int32_t>(currentPot_);
    results.potOfGoldFirstPrize = Fitted<std::int32_t>(potPrizes_[0]);
    results.potOfGoldSecondPrize = Fitted<std::int32_t>(potPrizes_[1]);
    results.potOfGoldThirdPrize = Fitted<std::int32_t>(potPrizes_[2]);
    // The amount to distribute, then what was paid out in the regular game, the two options and
    // from the pot of gold.
    results.furtherAmounts = {
        Fitted<std::int32_t>(money_.toDistribute), Fitted<std::int32_t>(regular_.Total()),
        Fitted<std::int32_t>(right_.Total()), Fitted<std::int32_t>(mondayTie_.Total()),
        Fitted<std::int32_t>(potPaidOut_)};
  }

  void CopyEntry(int player, int games, PickEntry& entry) const {
    const auto& texts = before_.PlayerEntryTexts[player];
    entry.tieBreakerGuess = texts[ENTRY_GUESS];
    entry.inRightOption = texts[ENTRY_RIGHT_OPTION];
    entry.inMondayTieOption = texts[ENTRY_MONDAY_TIE_OPTION];
    for (int game = 1; game <= games; ++game) {
      entry.picks[game].points = before_.PlayerPicks[player][game][PICK_POINTS];
      entry.picks[game].team = before_.PlayerPicks[player][game][PICK_TEAM];
    }
  }

  // Fills lines from index 1, so the count is also the last line's index. Players past
  // LAST_RESULT_LINE get no line but have already been credited.
  template <typename LineOf>
  void FillList(const PaidList& list, LineOf lineOf,
                std::array<std::string, LAST_RESULT_LINE + 1>& lines, std::int16_t& count) const {
    count = 0;
    for (std::size_t position = 0; position < list.ranked.size() && count < LAST_RESULT_LINE;
         ++position) {
      const RankedPlayer& ranked = list.ranked[position];
      lines[++count] =
          lineOf(scores_[ranked.player], ranked.player, ranked.place, list.amounts[position]);
    }
  }

  void FillLists(WeekResults& results) const {
    FillList(regular_, RegularResultLineOf, results.RegularResultLine, results.regularLineCount);
    FillList(right_, RightResultLineOf, results.RightResultLine, results.rightLineCount);
    FillList(mondayTie_, MondayTieResultLineOf, results.MondayTieResultLine,
             results.mondayTieLineCount);
    if (before_.PoolParameters[parameter::ytdStandingsInUse] == 0) return;
    const PotOfGoldColumn column = before_.PoolParameters[parameter::potOfGoldDeductionPercent] > 0
                                       ? PotOfGoldColumn::WITH
                                       : PotOfGoldColumn::WITHOUT;
    results.ytdLineCount = 0;
    for (std::size_t position = 0;
         position < ytd_.ranked.size() && results.ytdLineCount < LAST_RESULT_LINE; ++position) {
      const RankedPlayer& ranked = ytd_.ranked[position];
      // The standings need the raised year-to-date record and not the week's score, so they are
      // filled here and not through FillList.
      results.YtdStandingLine[++results.ytdLineCount] =
          YtdStandingLineOf(out_.pool.Players[ranked.player], ranked.player, ranked.place,
                            ytd_.amounts[position], column);
    }
  }

  const PoolDataBase& before_;
  const EnteredResults& entered_;
  ProcessedWeek& out_;
  const int week_;
  int gameCount_ = 0;
  int activeCount_ = 0;
  std::vector<int> players_;
  std::vector<int> rightPlayers_;
  std::vector<int> mondayTiePlayers_;
  // Indexed by player number, with slot 0 unused; a player who did not play keeps zero points and
  // the longest difference.
  std::array<WeekScore, LAST_PLAYER + 1> scores_{};
  RegularGameMoney money_;
  Cents rightTotal_ = 0;
  Cents mondayTieTotal_ = 0;
  PaidList regular_;
  PaidList right_;
  PaidList mondayTie_;
  PaidList ytd_;
  Cents priorPot_ = 0;
  Cents currentPot_ = 0;
  std::array<Cents, 3> potPrizes_{};
  Cents potPaidOut_ = 0;
};

}  // namespace

bool SeasonIsOver(const PoolDataBase& pool) {
  return pool.PoolParameters[parameter::currentWeek] >
         pool.PoolParameters[parameter::weeksInSchedule];
}

bool IsLastWeek(const PoolDataBase& pool) {
  return pool.PoolParameters[parameter::currentWeek] ==
         pool.PoolParameters[parameter::weeksInSchedule];
}

// The worker lives only for this statement, within the life of everything it refers to.
ProcessedWeek ProcessWeek(const PoolDataBase& pool, const EnteredResults& entered) {
  ProcessedWeek processed;
  WeekProcessing(pool, entered, processed).Run();
  return processed;
}

}  // namespace talvora

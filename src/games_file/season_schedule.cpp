// Turning one regular season of the games file into weeks of games for the pool's schedule.
#include "games_file/season_schedule.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

#include "games_file/league_teams.h"

namespace talvora {
namespace {

// Picks the rows of one regular season and passes over them twice, then hands back either a
// schedule or the first refusal, never both. BuildSeasonSchedule runs the passes on one
// SeasonBuilder: Count checks the week number and week size of every row, and Add turns each row
// into a SeasonGame in its week. Finish then refuses gaps, sorts each week and collects the team
// names. The order matters, because Add reads the week without checking it again and Finish moves
// the schedule out of the builder, which is spent afterwards.
char LowerCase(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

// Changes A to Z alone, whatever the locale; other bytes pass through as they are.
std::string LowerCaseOf(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) character = LowerCase(character);
  return lower;
}

// 2024 and 2000 are leap years, 1900 is not: a century counts when 400 divides it.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked; MonthDayYearOfGameday tests it
// before calling. February 2024 gives 28 + 1 = 29.
int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return DAYS[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// What is known of a season while its rows are read: the games of each week so far and the teams
// playing in each.
class SeasonBuilder {
 public:
  explicit SeasonBuilder(int season) { schedule_.season = season; }

  // The weeks and their sizes come first: a week of too many games is refused as such, before the
  // teams that would then have to play twice.
  std::optional<GamesFileRefusal> Count(const GameRow& row) {
    const std::optional<int> week = WholeNumberField(row.week);
    if (!week || *week < 1)
      return Refusal(row, "the week " + Quoted(row.week) + " is no week number");
    // The bound must hold before the week is used as an index: gamesOfWeek_ ends at
    // MOST_SEASON_WEEKS.
    if (*week > MOST_SEASON_WEEKS) {
      return Refusal(row,
                     "the season has more than " + std::to_string(MOST_SEASON_WEEKS) + " weeks");
    }
    int& games = gamesOfWeek_[static_cast<std::size_t>(*week)];
    // Counts first and compares after, so the 18th game of a week passes and the 19th is refused
    // with its own line.
    if (++games > MOST_WEEK_GAMES) {
      return Refusal(row, "week " + std::to_string(*week) + " has more than " +
                              std::to_string(MOST_WEEK_GAMES) + " games");
    }
    return std::nullopt;
  }

  // A row of a week that Count let through.
  std::optional<GamesFileRefusal> Add(const GameRow& row) {
    const std::optional<int> week = WholeNumberField(row.week);
    SeasonGame game;
    game.line = row.line;
    const std::optional<std::string_view> away = LeagueTeamNameOf(row.awayTeam);
    if (!away) return Refusal(row, "unknown team code " + Quoted(row.awayTeam));
    const std::optional<std::string_view> home = LeagueTeamNameOf(row.homeTeam);
    if (!home) return Refusal(row, "unknown team code " + Quoted(row.homeTeam));
    // SeasonGame keeps views of the names, not copies, so the text LeagueTeamNameOf gives must
    // outlive the schedule.
    game.awayName = *away;
    game.homeName = *home;
    const std::optional<std::int32_t> date = MonthDayYearOfGameday(row.gameday);
    if (!date)
      return Refusal(row, "the date " + Quoted(row.gameday) + " does not parse as YYYY-MM-DD");
    game.monthDayYear = *date;
    const std::optional<int> day = DayCodeOfWeekday(row.weekday);
    if (!day) return Refusal(row, "the weekday " + Quoted(row.weekday) + " is no day of the week");
    game.dayCode = *day;
    game.gameday = row.gameday;
    game.gametime = row.gametime;

    // Rows may come in any order of weeks. A first row of week 3 makes three weeks, the first two
    // empty until their own rows arrive. Both vectors grow together because one index serves both,
    // and the references below are taken after the growth, which can move the elements.
    if (static_cast<int>(schedule_.weeks.size()) < *week) {
      schedule_.weeks.resize(static_cast<std::size_t>(*week));
      playing_.resize(static_cast<std::size_t>(*week));
    }
    auto& games = schedule_.weeks[static_cast<std::size_t>(*week - 1)];
    auto& playing = playing_[static_cast<std::size_t>(*week - 1)];
    // The set holds names while the message shows the code as the file writes it, so different
    // codes for one name still count as one team. A row with the same team on both sides is
    // refused too, at the second insert.
    for (const auto& [name, code] :
         {std::pair{game.awayName, &row.awayTeam}, std::pair{game.homeName, &row.homeTeam}}) {
      if (!playing.insert(name).second) {
        return Refusal(row, *code + " plays twice in week " + std::to_string(*week));
      }
    }
    games.push_back(game);
    return std::nullopt;
  }

  SeasonScheduleBuild Finish() {
    if (schedule_.weeks.empty()) {
      return {std::nullopt,
              GamesFileRefusal{0, "the file has no game of the " +
                                      std::to_string(schedule_.season) + " regular season"}};
    }
    for (std::size_t week = 0; week < schedule_.weeks.size(); ++week) {
      auto& games = schedule_.weeks[week];
      // The weeks reach only as far as the highest week added, so an empty one is always a gap
      // before the last. With games in weeks 1, 2 and 4, index 2 is empty and week 3 is refused at
      // the first line of week 4.
      if (games.empty()) {
        return {std::nullopt,
                GamesFileRefusal{FirstLineAfterWeek(week), "week " + std::to_string(week + 1) +
                                                               " of the season has no game"}};
      }
      // Kickoff order; games of one time keep the order of the file.
      std::stable_sort(
          games.begin(), games.end(), [](const SeasonGame& left, const SeasonGame& right) {
            // Compared as text: with the year first and fixed widths, text order is calendar
            // order. The time relies on the same, a two-digit hour putting "09:30" before "13:00".
            return std::tie(left.gameday, left.gametime) < std::tie(right.gameday, right.gametime);
          });
    }
    // The set drops repeats and sorts, which fixes the team numbers: 272 games insert 544 names,
    // and each team keeps one place.
    std::set<std::string_view> teams;
    for (const auto& games : schedule_.weeks) {
      for (const SeasonGame& game : games) {
        teams.insert(game.awayName);
        teams.insert(game.homeName);
      }
    }
    schedule_.teamNames.assign(teams.begin(), teams.end());
    return {std::move(schedule_), std::nullopt};
  }

 private:
  static std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

  static GamesFileRefusal Refusal(const GameRow& row, std::string reason) {
    return {row.line, std::move(reason)};
  }

  // The first game of a later week: the line where the file goes past the week without a game.
  int FirstLineAfterWeek(std::size_t week) const {
    for (std::size_t later = week + 1; later < schedule_.weeks.size(); ++later) {
      if (!schedule_.weeks[later].empty()) {
        int line = schedule_.weeks[later].front().line;
        // Takes the smallest line, so the answer does not depend on the order of the games within
        // the week.
        for (const SeasonGame& game : schedule_.weeks[later]) line = std::min(line, game.line);
        return line;
      }
    }
    return 0;
  }

  SeasonSchedule schedule_;
  // The teams already placed in each week, by the same index as schedule_.weeks: week 1 is at 0.
  std::vector<std::set<std::string_view>> playing_;
  // Indexed by the week number itself, so element 0 stays unused. The counts must start at zero
  // for Count to add to them.
  std::array<int, MOST_SEASON_WEEKS + 1> gamesOfWeek_{};
};

}  // namespace

int SeasonSchedule::GameCount() const {
  int count = 0;
  for (const auto& games : weeks) count += static_cast<int>(games.size());
  return count;
}

int SeasonSchedule::MostGamesOfAnyWeek() const {
  std::size_t most = 0;
  for (const auto& games : weeks) most = std::max(most, games.size());
  return static_cast<int>(most);
}

std::optional<int> DayCodeOfWeekday(std::string_view weekday) {
  static constexpr std::array<std::string_view, 7> DAYS = {
      "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  // Takes the full name or exactly its first three letters, which differ for all seven days: "SUN"
  // becomes "sun", matches index 6 and gives 7, while "Tues" gives nothing.
  const std::string lower = LowerCaseOf(weekday);
  for (std::size_t day = 0; day < DAYS.size(); ++day) {
    if (lower == DAYS[day] || (lower.size() == 3 && DAYS[day].starts_with(lower))) {
      return static_cast<int>(day) + 1;
    }
  }
  return std::nullopt;
}

std::optional<std::int32_t> MonthDayYearOfGameday(std::string_view gameday) {
  // The length is tested first, as the two indexes and the substrings below count on ten
  // characters.
  if (gameday.size() != 10 || gameday[4] != '-' || gameday[7] != '-') return std::nullopt;
  const std::optional<int> year = WholeNumberField(gameday.substr(0, 4));
  const std::optional<int> month = WholeNumberField(gameday.substr(5, 2));
  const std::optional<int> day = WholeNumberField(gameday.substr(8, 2));
  // The tests run left to right: each number is known to be there before it is read, and the month
  // is in range before DaysInMonth uses it. 2023-02-29 fails here, 29 being more than 28.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  // 2024-09-05 gives 90000 + 500 + 24 = 90524. The century is dropped, and a month below 10 has no
  // leading zero.
  return *month * 10000 + *day * 100 + *year % 100;
}

SeasonScheduleBuild BuildSeasonSchedule(const std::vector<GameRow>& games,
                                        std::optional<int> season) {
  if (!season) season = LatestSeasonOf(games);
  if (!season)
    return {std::nullopt, GamesFileRefusal{0, "the file has no game of a regular season"}};
  SeasonBuilder builder(*season);
  // Pointers into the caller's rows, chosen once so that both passes see the same rows in the same
  // order.
  std::vector<const GameRow*> rows;
  for (const GameRow& row : games) {
    // A season field that is no number gives nothing, which never equals the season set above.
    if (row.gameType == REGULAR_SEASON && WholeNumberField(row.season) == season)
      rows.push_back(&row);
  }
  for (const GameRow* row : rows) {
    if (std::optional<GamesFileRefusal> refusal = builder.Count(*row))
      return {std::nullopt, std::move(refusal)};
  }
  for (const GameRow* row : rows) {
    if (std::optional<GamesFileRefusal> refusal = builder.Add(*row))
      return {std::nullopt, std::move(refusal)};
  }
  return builder.Finish();
}

std::string SeasonSummary(const SeasonSchedule& schedule) {
  return std::to_string(schedule.season) +
         " regular season: " + std::to_string(schedule.weeks.size()) + " weeks, " +
         std::to_string(schedule.GameCount()) + " games, " +
         std::to_string(schedule.teamNames.size()) + " teams";
}

}  // namespace talvora

// The table of the league's team codes and names.
#include "games_file/league_teams.h"

#include <algorithm>
#include <array>

namespace talvora {
namespace {

// The other spellings are those of the league's own and the broadcasters' files: ARZ, BLT, CLV and
// HST of the league's game statistics, JAC of its earlier seasons, LAR and WSH of the scoreboards.
constexpr std::array TEAMS = {
    LeagueTeam{"ARI", "ARIZONA", "ARZ"},      LeagueTeam{"ATL", "ATLANTA", ""},
    LeagueTeam{"BAL", "BALTIMORE", "BLT"},    LeagueTeam{"BUF", "BUFFALO", ""},
    LeagueTeam{"CAR", "CAROLINA", ""},        LeagueTeam{"CHI", "CHICAGO", ""},
    LeagueTeam{"CIN", "CINCINNATI", ""},      LeagueTeam{"CLE", "CLEVELAND", "CLV"},
    LeagueTeam{"DAL", "DALLAS", ""},          LeagueTeam{"DEN", "DENVER", ""},
    LeagueTeam{"DET", "DETROIT", ""},         LeagueTeam{"GB", "GREEN BAY", "GNB"},
    LeagueTeam{"HOU", "HOUSTON", "HST"},      LeagueTeam{"IND", "INDIANAPOLIS", ""},
    LeagueTeam{"JAX", "JACKSONVILLE", "JAC"}, LeagueTeam{"KC", "KANSAS CITY", "KAN"},
    LeagueTeam{"LA", "LA RAMS", "LAR"},       LeagueTeam{"LAC", "LA CHARGERS", ""},
    LeagueTeam{"LV", "LAS VEGAS", "LVR"},     LeagueTeam{"MIA", "MIAMI", ""},
    LeagueTeam{"MIN", "MINNESOTA", ""},       LeagueTeam{"NE", "NEW ENGLAND", "NWE"},
    LeagueTeam{"NO", "NEW ORLEANS", "NOR"},   LeagueTeam{"NYG", "NY GIANTS", ""},
    LeagueTeam{"NYJ", "NY JETS", ""},         LeagueTeam{"OAK", "OAKLAND", ""},
    LeagueTeam{"PHI", "PHILADELPHIA", ""},    LeagueTeam{"PIT", "PITTSBURGH", ""},
    LeagueTeam{"SD", "SAN DIEGO", "SDG"},     LeagueTeam{"SEA", "SEATTLE", ""},
    LeagueTeam{"SF", "SF 49ERS", "SFO"},      LeagueTeam{"STL", "ST. LOUIS", ""},
    LeagueTeam{"TB", "TAMPA BAY", "TAM"},     LeagueTeam{"TEN", "TENNESSEE", ""},
    LeagueTeam{"WAS", "WASHINGTON", "WSH"},
};

// Changes only the letters a to z and does not depend on the locale; other characters come back as
// they are.
char UpperCase(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

// The sizes are compared first because std::equal reads as many characters from the right text as
// the left one has.
bool SameLetters(std::string_view left, std::string_view right) {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](char a, char b) { return UpperCase(a) == UpperCase(b); });
}

// Removes spaces only; tabs and line ends stay. The result is a view into the caller's text, so it
// lasts no longer than that text. For " GB " the first letter is at 1 and the last at 2, which
// gives a length of 2.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces has no first letter, and substr would throw on that position.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it
// and the names in it.
std::span<const LeagueTeam> LeagueTeams() { return TEAMS; }

std::optional<std::string_view> LeagueTeamNameOf(std::string_view code) {
  code = Trimmed(code);
  if (code.empty()) return std::nullopt;
  // The first match wins, so no code may appear twice in the table, in either spelling. Whole
  // codes are compared, not beginnings: "la" gives LA RAMS and "LAC" gives LA CHARGERS, while
  // "wsh" finds WASHINGTON by its other code.
  for (const LeagueTeam& team : TEAMS) {
    if (SameLetters(team.code, code) ||
        (!team.otherCode.empty() && SameLetters(team.otherCode, code))) {
      return team.name;
    }
  }
  return std::nullopt;
}

// Gives the main code even where another file uses the second spelling: " green bay " gives GB,
// not GNB. An empty name matches no team and ends in nothing.
std::optional<std::string_view> LeagueTeamCodeOf(std::string_view name) {
  name = Trimmed(name);
  for (const LeagueTeam& team : TEAMS) {
    if (SameLetters(team.name, name)) return team.code;
  }
  return std::nullopt;
}

}  // namespace talvora

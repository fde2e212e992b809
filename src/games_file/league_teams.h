// The league's teams: the codes the published games files and players' files name them by, and the
// names a pick sheet prints.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace talvora {

// One team as the league's files name it. `code` is the code the games file of today uses; a team
// that other files (or earlier seasons' habits) write differently has that code as `otherCode`.
// A team that moved keeps a team of its own for its old city, because the seasons played there
// name it by the old code (SD, STL, OAK). Names are at most 12 characters, upper case like the
// pool's other team names, and no two are alike.
struct LeagueTeam {
  std::string_view code;
  std::string_view name;
  std::string_view otherCode;
};

// Every team, in the order of their codes.
std::span<const LeagueTeam> LeagueTeams();

// The name of the team with this code (either spelling, upper or lower case), or nothing.
std::optional<std::string_view> LeagueTeamNameOf(std::string_view code);

// The code of the team with this name (blanks around it and upper or lower case do not matter), or
// nothing: the code the games file of today uses.
std::optional<std::string_view> LeagueTeamCodeOf(std::string_view name);

}  // namespace talvora

// The season's schedule and teams loaded from the league's games file, from the schedule screen.
#pragma once

#include <optional>
#include <string>

#include "console/program_context.h"

namespace talvora {

// Asks for the games file ("games.csv" of the data directory, or the file the pool's season came
// from) and the season (the latest of the file when left empty), checks the season against the
// pool as `talvora import schedule` does, shows a refusal with the file's line and its reason, and
// asks before the schedule is replaced ("N" proposed). When the season was loaded (the pool's
// schedule, counts and team names are the season's, and the pool remembers the file), what was
// loaded: "2024 REGULAR SEASON: 18 WEEKS, 272 GAMES, 32 TEAMS".
std::optional<std::string> GamesFileLoadScreen(ProgramContext& context);

}  // namespace talvora

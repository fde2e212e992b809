// "season.html": the season so far on one page: the standings after every week, a chart of each
// player's points week by week, a chart of the pot of gold, and the week winners.
#pragma once

#include <string>

#include "export/exported_season.h"
#include "export/exported_week.h"
#include "export/season_figures.h"

namespace talvora {

inline constexpr char SEASON_PAGE_NAME[] = "season.html";

// One self-contained page like the week page (its style inline, no script, nothing fetched). The
// charts are inline SVG with text labels; each chart's figures stand in a table beside it, for a
// screen reader and for anyone who wants the numbers. `latest` gives the pool (names, title).
std::string SeasonPage(const ExportedWeek& latest, const ExportedSeason& season);
// The same with the season's figures already worked out (SeasonFiguresOf its weeks), for an
// export that writes season.csv from them too.
std::string SeasonPage(const ExportedWeek& latest, const ExportedSeason& season,
                       const SeasonFigures& figures);

}  // namespace talvora

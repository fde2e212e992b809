// Which figures each ranked list shows, in the order it ranks by: the CSV files and the page
// share them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "week_figures/week_figures.h"

namespace talvora {

enum class RankedFigure { POINTS, RIGHT, DIFFERENCE };

// The regular game: points (with point values), right, difference; the games right option:
// right, points, difference, points always shown; the Monday night / tie breaker option:
// difference, points (with point values), right. The result reports show the same.
std::vector<RankedFigure> RankedFiguresShown(const WeekResults& results, WeekList list);

std::string_view RankedFigureHeading(RankedFigure figure);
std::int64_t RankedFigureValue(const RankedLineFigures& line, RankedFigure figure);

// "Regular game", "Games right option", "Monday night option" or "Tie breaker option".
std::string_view WeekListTitle(const WeekResults& results, WeekList list);

}  // namespace talvora

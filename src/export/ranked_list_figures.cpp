// Which figures each ranked list shows, in the order it ranks by: the CSV files and the page
// share them.
#include "export/ranked_list_figures.h"

namespace talvora {

// Decides which figures a ranked list shows and supplies their headings, values and the list's
// title. A caller takes the figures from RankedFiguresShown and passes each one to
// RankedFigureHeading and RankedFigureValue, so one order governs both. The order is the ranking
// order: with point values the regular game leads with points, without them with games right.
std::vector<RankedFigure> RankedFiguresShown(const WeekResults& results, WeekList list) {
  const bool pointValues = results.parameterCopy[parameter::pointValuesInUse] != 0;
  switch (list) {
    case WeekList::REGULAR_GAME:
      if (pointValues) return {RankedFigure::POINTS, RankedFigure::RIGHT, RankedFigure::DIFFERENCE};
      return {RankedFigure::RIGHT, RankedFigure::DIFFERENCE};
    case WeekList::RIGHT_OPTION:
      return {RankedFigure::RIGHT, RankedFigure::POINTS, RankedFigure::DIFFERENCE};
    case WeekList::MONDAY_TIE_OPTION:
      if (pointValues) return {RankedFigure::DIFFERENCE, RankedFigure::POINTS, RankedFigure::RIGHT};
      return {RankedFigure::DIFFERENCE, RankedFigure::RIGHT};
  }
  // Reached only by a value outside the cases above; the list then has no figure columns.
  return {};
}

// The headings are string literals, so the returned view stays valid for as long as the program
// runs.
std::string_view RankedFigureHeading(RankedFigure figure) {
  switch (figure) {
    case RankedFigure::POINTS:
      return "Points";
    case RankedFigure::RIGHT:
      return "Right";
    case RankedFigure::DIFFERENCE:
      return "Difference";
  }
  return {};
}

std::int64_t RankedFigureValue(const RankedLineFigures& line, RankedFigure figure) {
  switch (figure) {
    case RankedFigure::POINTS:
      return line.points;
    case RankedFigure::RIGHT:
      return line.right;
    case RankedFigure::DIFFERENCE:
      // The difference is worked out by the line itself, while points and right are read from its
      // fields.
      return line.Difference();
  }
  return 0;
}

std::string_view WeekListTitle(const WeekResults& results, WeekList list) {
  switch (list) {
    case WeekList::REGULAR_GAME:
      return "Regular game";
    case WeekList::RIGHT_OPTION:
      return "Games right option";
    case WeekList::MONDAY_TIE_OPTION:
      // RankedListCsvName tests the same parameter for "monday" or "tiebreaker", so a change here
      // must be made there too, or title and file name disagree.
      return results.parameterCopy[parameter::optionIsMondayNight] != 0 ? "Monday night option"
                                                                        : "Tie breaker option";
  }
  return {};
}

}  // namespace talvora

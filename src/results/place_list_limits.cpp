// How many lines of each ranked list the results recap and the individual results print.
#include "results/place_list_limits.h"

namespace talvora {
namespace {

struct PlaceListRow {
  bool rightOption;
  bool mondayTieOption;
  bool ytdStandings;
  PlaceListLimits limits;
};

// The rows are tested in this order; each combination of the three options has one.
constexpr std::array<PlaceListRow, 8> PLACE_LIST_ROWS{{
    {false, false, false, {{{{47, 0, 0, 0}, {60, 0, 0, 0}, {42, 0, 0, 0}, {62, 0, 0, 0}}}}},
    {false, false, true, {{{{21, 0, 0, 21}, {31, 0, 0, 31}, {17, 0, 0, 18}, {27, 0, 0, 28}}}}},
    {true, false, false, {{{{32, 10, 0, 0}, {52, 10, 0, 0}, {25, 10, 0, 0}, {45, 10, 0, 0}}}}},
    {true, false, true, {{{{14, 10, 0, 13}, {25, 10, 0, 25}, {10, 8, 0, 10}, {18, 10, 0, 18}}}}},
    {true, true, false, {{{{17, 10, 10, 0}, {37, 10, 10, 0}, {12, 8, 8, 0}, {28, 10, 10, 0}}}}},
    {true, true, true, {{{{10, 6, 6, 10}, {17, 10, 10, 17}, {6, 4, 4, 7}, {13, 6, 6, 16}}}}},
    {false, true, false, {{{{32, 0, 10, 0}, {52, 0, 10, 0}, {25, 0, 10, 0}, {45, 0, 10, 0}}}}},
    {false, true, true, {{{{14, 0, 10, 13}, {25, 0, 10, 25}, {10, 0, 8, 10}, {19, 0, 10, 19}}}}},
}};

}  // namespace

const PlaceLimits& PlaceListLimits::For(PlaceListReport report, PaperLayout layout) const {
  const bool legal = layout == PaperLayout::LEGAL;
  if (report == PlaceListReport::RESULTS_RECAP) {
    return (*this)[legal ? PlaceListGroup::RECAP_LEGAL : PlaceListGroup::RECAP_LETTER];
  }
  return (*this)[legal ? PlaceListGroup::INDIVIDUAL_LEGAL : PlaceListGroup::INDIVIDUAL_LETTER];
}

PlaceListLimits SelectPlaceListLimits(const WeekResults& results) {
  // A flag is true when it is not 0, so that no stored value leaves the limits unchosen.
  const bool rightOption = results.parameterCopy[parameter::rightOptionInUse] != 0;
  const bool mondayTieOption = results.parameterCopy[parameter::mondayTieOptionInUse] != 0;
  const bool ytdStandings = results.parameterCopy[parameter::ytdStandingsInUse] != 0;
  for (const PlaceListRow& row : PLACE_LIST_ROWS) {
    if (row.rightOption == rightOption && row.mondayTieOption == mondayTieOption &&
        row.ytdStandings == ytdStandings) {
      return row.limits;
    }
  }
  return {};
}

}  // namespace talvora

// How many lines of each ranked list the results recap and the individual results print.
#pragma once

#include <array>
#include <cstdint>

#include "report/report_page.h"
#include "shared/week_results.h"

namespace talvora {

// The most lines a report lists from the regular game, games right option, Monday night / tie
// breaker option and YTD standings lists.
struct PlaceLimits {
  std::int16_t regular = 0;
  std::int16_t right = 0;
  std::int16_t mondayTie = 0;
  std::int16_t ytd = 0;

  bool operator==(const PlaceLimits&) const = default;
};

// The four groups of limits, by report and paper.
enum class PlaceListGroup {
  RECAP_LETTER = 1,
  RECAP_LEGAL = 2,
  INDIVIDUAL_LETTER = 3,
  INDIVIDUAL_LEGAL = 4
};

// The reports that fit their lists on a page.
enum class PlaceListReport { RESULTS_RECAP, INDIVIDUAL_RESULTS };

struct PlaceListLimits {
  std::array<PlaceLimits, 4> groups{};

  const PlaceLimits& operator[](PlaceListGroup group) const {
    return groups[static_cast<int>(group) - 1];
  }
  const PlaceLimits& For(PlaceListReport report, PaperLayout layout) const;

  bool operator==(const PlaceListLimits&) const = default;
};

// The limits that fit the options in use in the week's parameter copy: the games right option,
// the Monday night / tie breaker option and the YTD standings (each in use when its flag is not 0).
PlaceListLimits SelectPlaceListLimits(const WeekResults& results);

}  // namespace talvora

// The fixed numbers of the results program's reports, and which of them a processed week offers.
#pragma once

#include <cstdint>

#include "shared/week_results.h"

namespace talvora {

enum class ReportId : std::int16_t {
  REPORT_MATRIX_EPSON_HP = 1,
  REPORT_MATRIX_ALL = 2,
  REPORT_RECAP = 3,
  REPORT_REGULAR = 4,
  REPORT_RIGHT_OPTION = 5,
  REPORT_MONDAY_TIE = 6,
  REPORT_YTD = 7,
  REPORT_MONETARY = 8,
  REPORT_INPUT_CONTROL = 9,
  REPORT_INDIVIDUAL = 10,
  REPORT_STREAM = 11,
};

// The reports that print something, 1 to 10; the stream is the eleventh choice of the menu.
inline constexpr int FIRST_REPORT = 1;
inline constexpr int LAST_REPORT = 10;

constexpr int NumberOf(ReportId report) { return static_cast<int>(report); }
constexpr ReportId ReportWithNumber(int number) { return static_cast<ReportId>(number); }

// Whether the week's results hold the report: the option reports and the standings exist only
// when the pool ran them that week, as the copy of its settings in the results says.
bool ReportOffered(const WeekResults& results, ReportId report);

}  // namespace talvora

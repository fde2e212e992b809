// The report menu: which line runs which report, its screen, and the loop the program lives in.
#pragma once

#include <array>
#include <cstdint>

#include "results/report_id.h"
#include "shared/week_results.h"

namespace talvora {

class TvcContext;

inline constexpr int MOST_MENU_LINES = 11;

// Rebuilt each time the menu is drawn, from the week's results.
struct ReportMenu {
  // The report of each line 1 to menuLineCount; lines are numbered without gaps, so a line
  // number and a ReportId differ as soon as one report is not offered.
  std::array<ReportId, MOST_MENU_LINES + 1> menuReportId{};
  // 8 to 11; the last line is always the stream.
  std::int16_t menuLineCount = 0;
  // The screen row of the "Option" prompt.
  int optionRow = 0;

  // The line that runs the report, or 0 when the report has no line.
  int LineOf(ReportId report) const;
  // The row on which a line is drawn.
  static int RowOfLine(int line) { return line + 5; }
};

ReportMenu BuildReportMenu(const WeekResults& results);

// Row 1 of the menu, which the missing-results screen keeps too.
void DrawReportMenuHeading(TvcContext& context);
// Rebuilds the lines from the results and draws the whole menu but its key line.
void DrawReportMenu(TvcContext& context);
// Row 25 of the menu.
void DrawReportMenuKeyLine(TvcContext& context);

// Draws the menu and reads choices until Esc hands back to TVR, which does not return.
[[noreturn]] void RunReportMenu(TvcContext& context);

}  // namespace talvora

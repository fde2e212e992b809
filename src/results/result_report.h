// What the report menu hands to each result report, and what a report tells it back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/program_context.h"
#include "report/report_framework.h"

namespace talvora {

// The reports of the results program, in the order the menu and the report stream take them.
enum class ReportId : int {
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

struct ResultReportRequest {
  ProgramContext& context;
  ReportId reportId;
  // The line of the report menu that runs this report: the number the operator sees.
  int menuLineNumber = 0;
  int linesPerPage = 60;
  // The week's date text of the headings.
  std::string reportDateText;
  // For the individual player results: the players to print, and the four lines of the message
  // printed with them (each up to 60 characters, empty when none was entered).
  std::int16_t individualFirstPlayer = 1;
  std::int16_t individualLastPlayer = 99;
  std::array<std::string, 4> individualMessage{};
};

enum class ReportOutcome { PRINTED, CANCELLED };

// The state a report's run starts from: the menu's page length and date text, nothing cancelled.
ReportState ReportStateOf(const ResultReportRequest& request);

// What a report tells the menu once its run is closed: cancelled when the operator pressed Esc
// or the output could not be written.
ReportOutcome OutcomeOf(const ReportState& state, const ReportRun& run);

// The whole run of a report that needs nothing around its printing: opens its output under the
// file name with the menu's line number, prints it, closes it with the ending and tells the menu
// how it went.
ReportOutcome RunResultReport(ResultReportRequest& request, std::string_view fileName,
                              const std::function<void(ReportRun& run)>& print,
                              ReportEnding ending = ReportEnding::PAGE_END_AND_REPORT_END);

}  // namespace talvora

// What TVC's screens and reports work on: the program context and the results program's state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/print_options.h"
#include "console/program_context.h"
#include "report/report_framework.h"
#include "results/report_id.h"
#include "results/report_menu.h"
#include "results/report_table.h"

namespace talvora {

inline constexpr int INDIVIDUAL_MESSAGE_LINES = 4;
inline constexpr int INDIVIDUAL_MESSAGE_WIDTH = 60;

class TvcContext : public ProgramContext {
 public:
  TvcContext(SharedData& data, Console& console, ProgramDevices devices,
             ReportTable reportTable = ResultsReportTable());

  ReportMenu menu;
  // True only while the report stream is printed.
  bool streamRunning = false;
  // The page length, the cancel of the report that printed last, and the week's date text of
  // the headings, as every report of the program uses them.
  ReportState reportState;

  // The menu line typed last, and the report it runs.
  int chosenOption = 0;
  ReportId chosenReport = ReportId::REPORT_STREAM;

  // The players the individual results are printed for, and the message printed with them. The
  // range starts as all players, so that a stream printed without the options screen (in the
  // demonstration) prints every player.
  std::int16_t individualFirstPlayer = 1;
  std::int16_t individualLastPlayer = 99;
  std::array<std::string, INDIVIDUAL_MESSAGE_LINES> individualMessage{};

  ReportTable reports;

  std::int32_t printerType() const { return Parameter(parameter::printerType); }
  std::string& reportStream() { return pool().PoolTexts[poolText::reportStreamFlags]; }
  // The results program's own pair of print options.
  PrintOptionChoices printOptions() {
    return PrintOptionChoices{pool().PoolParameters[parameter::paperSize],
                              pool().PoolParameters[parameter::headingMethod]};
  }
};

}  // namespace talvora

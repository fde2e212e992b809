// Printing the chosen report, or the reports of the stream one after the other.
#pragma once

#include "results/report_id.h"

namespace talvora {

class TvcContext;

// Takes the reports in ReportId order: a single report by itself, whatever its stream mark;
// REPORT_STREAM every report from 1 to 10 that is marked and that the week offers, until one is
// cancelled. streamRunning is true while the stream prints.
void RunChosenReports(TvcContext& context, ReportId chosen);

}  // namespace talvora

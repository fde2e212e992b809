// The results program's context.
#include "results/tvc_context.h"

namespace talvora {

// Builds the results program's context with the sibling main error handler variant and moves the
// report table into it.
TvcContext::TvcContext(SharedData& sharedData, Console& programConsole, ProgramDevices devices,
                       ReportTable reportTable)
    : ProgramContext(sharedData, programConsole, devices, ErrorHandlerVariant::SIBLING_MAIN),
      reports(std::move(reportTable)) {}

}  // namespace talvora

// The next week's input control document ("INCTL.RPT"): a form for the coming week's entries.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints every active player in name order, two lines each, with spaces to fill in by hand for
// the entries and the money, then the player count. It shows the pool as it stands now: the week
// and the option columns come from the pool data base, not from the processed week's copy. Esc
// after any player cancels it, and a cancelled document has no player count.
ReportOutcome PrintInputControl(ResultReportRequest& request);

}  // namespace talvora

// The individual player results ("INDIV.RPT"): a page of the week's results for each player.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints a page for each player in use of the chosen range (players 1 to 3 in demonstration
// mode) who played the regular game or is marked to get a page anyway: the name and address, the
// top of each ranked list with the player's own placement, and the operator's message. Esc is
// looked for after each page.
ReportOutcome PrintIndividualResults(ResultReportRequest& request);

}  // namespace talvora

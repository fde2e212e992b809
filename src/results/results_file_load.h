// Reading the pool's results file (or the demonstration's) into the week's results.
#pragma once

namespace talvora {

class TvcContext;

enum class ResultsFileOutcome { LOADED, MISSING, OF_ANOTHER_WEEK };

// Reads the file and keeps its results, setting resultsLoaded; a missing file is MISSING and
// changes nothing. A file whose week is not the one the pool was moved on from is OF_ANOTHER_WEEK:
// resultsLoaded stays false, so that nothing is printed from it and the next start of TVC reads
// the file again. A damaged file is reported on the corrupt-file screen and hands back to TVR's
// main menu with resultsLoaded false and the results in memory as they were: it does not return.
ResultsFileOutcome LoadResultsFileOfPool(TvcContext& context);

}  // namespace talvora

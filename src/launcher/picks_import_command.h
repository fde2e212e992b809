// talvora import picks: the players' own picks of the week, from a spreadsheet's or a web form's
// CSV file, into a pool of the current directory through the checks of a typed sheet.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace talvora {

std::string PicksImportUsage();

// The arguments after "picks": FILE [--pool N] [--help]. Stores every sheet of FILE for the pool's
// current week and says in one line what it stored, status 0; when any row fails, lists every
// problem on `errors`, stores nothing and returns 1, as it does for a file that is not of the week,
// a pool that cannot be read, or a data directory that another session holds (2 for a command line
// that is not understood).
int RunPicksImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                          std::ostream& errors, const std::string& dataDirectory);

}  // namespace talvora

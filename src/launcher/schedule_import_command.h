// talvora import schedule: a season of the public games file put into a pool of the current
// directory.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace talvora {

std::string ScheduleImportUsage();

// `talvora import schedule FILE [--season YEAR] [--pool N]`: says in one line what it put into the
// pool and returns 0; a refusal names the file's line and the reason, writes nothing and returns 1
// (2 for a command line that is not understood).
int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors);
int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors, const std::string& dataDirectory);

}  // namespace talvora

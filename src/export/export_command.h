// `talvora export`: the week's results of a pool as a page and spreadsheet files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace talvora {

// The arguments after "export": [--pool N] [--week W] [--out DIR] [--format html|csv|all]
// [--help]. Reads the pool's data base, results file and week history from the current directory
// and writes week-W.html, standings.csv, week-W-regular.csv (one more per option in use),
// players.csv, money.csv, season.html and season.csv into DIR (default: the directory's export/),
// each file put in place only when complete. --week W takes week W of the history in place of the
// results file's week (players.csv and money.csv, the pool as it is now, are then left out). A
// damaged history is one line on `errors` and the season shows what could be read; the status stays
// 0. Prints the files written on `output`. A refused argument or pool file is one line on `errors`
// and status 1, and nothing is written; a file that cannot be written stops the export the same
// way, and the files before it stay whole. Status 0 when every file was written.
int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors);

// The same on the pool files of `dataDirectory` (a directory with its trailing "/"); a relative
// --out is taken inside it.
int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& output,
                     std::ostream& errors, const std::string& dataDirectory);

// The usage text that --help prints.
std::string ExportUsage();

}  // namespace talvora

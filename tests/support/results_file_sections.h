// A results file as lines in its sections, for the tests of its reader and of the results
// program's load, and a small valid file of one player with one game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shared/pool_data_base.h"

namespace talvora::test_support {

inline const std::string ENTRIES_END = "\x19";
inline const std::string BLOCK_END = "\x18";

// A results file as lines, in the order the file holds its sections, so that a test changes one
// section and the rest stays a valid file.
struct ResultsFileSections {
  std::vector<std::string> parameters = std::vector<std::string>(LAST_POOL_PARAMETER, " 0");
  std::vector<std::string> weekFigures = std::vector<std::string>(24, " 0");
  std::vector<std::string> entries;
  std::vector<std::string> gameResults;
  std::array<std::vector<std::string>, 4> lists;

  std::string& Parameter(int index) { return parameters[static_cast<std::size_t>(index - 1)]; }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = parameters;
    lines.insert(lines.end(), weekFigures.begin(), weekFigures.end());
    lines.push_back(BLOCK_END);  // in the place of the first block's mark; not examined
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.insert(lines.end(), gameResults.begin(), gameResults.end());
    lines.push_back("GAME RESULTS END");  // not examined
    for (const std::vector<std::string>& list : lists) {
      lines.insert(lines.end(), list.begin(), list.end());
      lines.push_back(BLOCK_END);
    }
    lines.push_back("END OF FILE");  // not examined
    return lines;
  }

  std::string Bytes() const { return Joined(Lines()); }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  }
};

// One player, number 7, with one game; one game in the week; a line in each list.
inline ResultsFileSections OnePlayerOneGame() {
  ResultsFileSections file;
  file.Parameter(parameter::maxGamesPerWeek) = " 1";
  file.Parameter(parameter::playerSlots) = " 12";
  file.Parameter(parameter::rightOptionInUse) = "-1";
  file.Parameter(LAST_POOL_PARAMETER) = " 123456";
  file.weekFigures[0] = " 6";      // resultsWeek
  file.weekFigures[1] = " 1";      // regularCountIn
  file.weekFigures[3] = " 500";    // regularTotal
  file.weekFigures[18] = " 2500";  // potOfGoldThirdPrize
  file.weekFigures[23] = "-17";    // the last further amount
  file.entries = {" 7", "41", "Y", "N", " 3", " 2", ENTRIES_END};
  file.gameResults = {" 2", " 44"};
  file.lists[0] = {"*  3 1998 7 1  5.00"};
  file.lists[1] = {"* 1  3998 7 1"};
  file.lists[2] = {"*998  3 1 7 1"};
  file.lists[3] = {"*   3  1 7  0 1 1   POT TEXT"};
  return file;
}

}  // namespace talvora::test_support

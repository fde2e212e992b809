// What the pick-sheet tests share: a small pool with a week of games, sheet lines built column by
// column, and the shipped demonstration pools.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/pool_file_reader.h"
#include "support/report_lines.h"
#include "support/shipped_file.h"

namespace talvora::test_support {

inline std::string EmptyLines(int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += "\r\n";
  return text;
}

// The lines of a text, split at the line ends; what follows the last line end is the last item.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

inline std::int32_t PackedDate(int dayCode, int month, int day, int year) {
  return dayCode * 1'000'000 + month * 10'000 + day * 100 + year;
}

// Pool 3 in week 2 of a four-week schedule; week 2 has three games (Thursday, Sunday, Monday),
// weeks 1, 3 and 4 one game each. Point values and both options in use, Monday night pool.
inline void FillSmallPool(PoolDataBase& pool) {
  auto& parameters = pool.PoolParameters;
  parameters[parameter::currentWeek] = 2;
  parameters[parameter::toneDuration] = 4;  // the warning tone is on
  parameters[parameter::weeksInSchedule] = 4;
  parameters[parameter::maxGamesPerWeek] = 14;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::optionIsMondayNight] = -1;
  parameters[parameter::sendEarlyNotice] = -1;
  parameters[parameter::poolNumber] = 3;
  parameters[parameter::teamCount] = 6;
  const char* teams[] = {"", "LIONS", "BEARS", "HAWKS", "COLTS", "RAMS", "JETS"};
  for (int team = 1; team <= 6; ++team) pool.TeamNames[team] = teams[team];
  auto game = [&](int week, int number, int away, int home, std::int32_t date) {
    pool.Schedule[week][number] = {0, away, home, date};
  };
  game(2, 1, 1, 2, PackedDate(4, 9, 17, 26));
  game(2, 2, 3, 4, PackedDate(7, 9, 20, 26));
  game(2, 3, 5, 6, PackedDate(1, 9, 21, 26));
  game(1, 1, 2, 1, PackedDate(7, 9, 13, 26));
  game(3, 1, 4, 3, PackedDate(7, 9, 27, 26));
  game(4, 1, 6, 5, PackedDate(7, 10, 4, 26));
  PlayerRecord& player = pool.Players[7];
  player.status = "A";
  player.firstName = FitToWidth("Ann", PlayerRecord::FIRST_NAME_WIDTH);
  player.middleInitial = "b";
  player.lastName = FitToWidth("Lee", PlayerRecord::LAST_NAME_WIDTH);
}

inline void LoadDemonstrationPool(PoolDataBase& pool, int number) {
  ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO" + std::to_string(number) + "A.DAT"), pool),
            PoolFileOutcome::OK);
}

}  // namespace talvora::test_support

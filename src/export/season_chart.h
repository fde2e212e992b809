// The season page's two charts as inline SVG: every player's year-to-date points week by week,
// and the pot of gold's balance by week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvora {

// One player's line: the points after each week (nothing for a week before he first played).
struct ChartLine {
  std::string id;
  // Escaped, as the page shows it.
  std::string name;
  std::vector<std::optional<std::int64_t>> points;
  // 1 to 3 for the leaders, whose lines are coloured and labelled; 0 for everyone else.
  int leaderRank = 0;
};

// The lines over weeks `weeks` (their numbers, in order). Each line is a group with the player's
// name as its title and the id given, so that a link to "#id" picks it out; the leaders' names
// stand at the end of their lines.
std::string PointsChart(const std::vector<int>& weeks, const std::vector<ChartLine>& lines);

// One bar a week with its amount over it.
std::string PotOfGoldChart(const std::vector<int>& weeks, const std::vector<std::int64_t>& balances);

// The charts' style, for the page's head.
extern const char SEASON_CHART_STYLE[];

}  // namespace talvora

// The season page's charts.
#include "export/season_chart.h"

#include <algorithm>
#include <cstdio>

#include "export/export_text.h"

namespace talvora {
namespace {

// The charts are drawn in these units and scale to the width they get; the text stays readable
// on a phone because the drawing is small.
constexpr int POINTS_WIDTH = 420;
constexpr int POINTS_HEIGHT = 280;
constexpr int POINTS_LEFT = 40;
// The leaders' names stand to the right of the lines' ends.
constexpr int POINTS_RIGHT = POINTS_WIDTH - 150;
constexpr int POINTS_TOP = 12;
constexpr int POINTS_BOTTOM = POINTS_HEIGHT - 36;
// Leaders' labels keep at least this far apart, one above the other.
constexpr double LABEL_GAP = 15.0;
// With more weeks than this, the points chart numbers every other week and the pot chart writes an
// amount over every other bar.
constexpr int MOST_WEEK_LABELS = 10;

constexpr int POT_WIDTH = 420;
constexpr int POT_HEIGHT = 220;
constexpr int POT_LEFT = 12;
constexpr int POT_RIGHT = POT_WIDTH - 12;
// The amount stands 5 units above its bar, so the tallest possible bar still leaves its text at
// 17, inside the drawing.
constexpr int POT_TOP = 22;
constexpr int POT_BOTTOM = POT_HEIGHT - 28;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string number = text;
  if (number.ends_with(".0")) number.resize(number.size() - 2);
  return number;
}

// A scale's top and step: 1, 2 or 5 times a power of ten, with at most five steps.
struct Scale {
  std::int64_t top = 1;
  std::int64_t step = 1;
};
// Tries the steps 1, 2, 5, 10, 20, 50 and so on until five of them reach the largest figure, then
// rounds that figure up to a whole step. For 137 a step of 20 reaches only 100, so the step is 50
// and the top 150. Zero or less keeps the default top of 1, so dividing by the top never divides
// by zero.
Scale ScaleUpTo(std::int64_t largest) {
  if (largest <= 0) return {};
  std::int64_t power = 1;
  for (;;) {
    for (const std::int64_t factor : {1, 2, 5}) {
      const std::int64_t step = factor * power;
      if (largest <= step * 5) return {((largest + step - 1) / step) * step, step};
    }
    power *= 10;
  }
}

// Turns week indexes and points into places in the drawing. The axes and the lines both go through
// X and Y, so they cannot drift apart. The weeks are held by reference and must outlive the plot.
class PointsPlot {
 public:
  PointsPlot(const std::vector<int>& weeks, std::int64_t largest)
      : weeks_(weeks), scale_(ScaleUpTo(largest)) {}

  double X(std::size_t index) const {
    // A single week has no span to divide by; it stands in the middle, at 155.
    if (weeks_.size() <= 1) return (POINTS_LEFT + POINTS_RIGHT) / 2.0;
    return POINTS_LEFT + static_cast<double>(index) * (POINTS_RIGHT - POINTS_LEFT) /
                             static_cast<double>(weeks_.size() - 1);
  }
  // SVG counts downwards, so points are taken off the bottom edge. With a top of 150, 75 points
  // are half of the 232 units and land at 244 - 116 = 128.
  double Y(std::int64_t points) const {
    return POINTS_BOTTOM - static_cast<double>(points) * (POINTS_BOTTOM - POINTS_TOP) /
                               static_cast<double>(scale_.top);
  }

  std::string Axes() const {
    std::string svg;
    // The top is a whole number of steps, so the last grid line falls exactly on it.
    for (std::int64_t tick = 0; tick <= scale_.top; tick += scale_.step) {
      const std::string y = Number(Y(tick));
      svg += "<line class=\"grid\" x1=\"" + std::to_string(POINTS_LEFT) + "\" x2=\"" + std::to_string(POINTS_RIGHT) +
             "\" y1=\"" + y + "\" y2=\"" + y + "\"/>";
      // Text is placed by its baseline; 4 units lower brings the number level with its grid line.
      svg += "<text class=\"axis\" x=\"" + std::to_string(POINTS_LEFT - 6) + "\" y=\"" + Number(Y(tick) + 4) +
             "\" text-anchor=\"end\">" + std::to_string(tick) + "</text>\n";
    }
    // A long season labels every other week back from the last, so that the numbers keep apart.
    const std::size_t every = weeks_.size() > MOST_WEEK_LABELS ? 2 : 1;
    for (std::size_t index = 0; index < weeks_.size(); ++index) {
      // Counted from the end, the last week is labelled whatever the length: twelve weeks numbered
      // from 1 show 2, 4 and so on to 12.
      if ((weeks_.size() - 1 - index) % every != 0) continue;
      svg += "<text class=\"axis\" x=\"" + Number(X(index)) + "\" y=\"" + std::to_string(POINTS_BOTTOM + 18) +
             "\" text-anchor=\"middle\">" + std::to_string(weeks_[index]) + "</text>";
    }
    svg += "\n<text class=\"axis\" x=\"" + std::to_string((POINTS_LEFT + POINTS_RIGHT) / 2) + "\" y=\"" +
           std::to_string(POINTS_HEIGHT - 4) + "\" text-anchor=\"middle\">Week</text>\n";
    return svg;
  }

  // The line's points, and where it ends.
  struct Drawn {
    std::string points;
    double endX = 0;
    double endY = 0;
    std::int64_t last = 0;
    bool any = false;
  };
  // Weeks without points are left out, so the line runs straight between the weeks on either side.
  // The end is the player's last week with points, which need not be the chart's last. With no
  // points at all, any stays false and the end stays at 0, 0.
  Drawn Draw(const ChartLine& line) const {
    Drawn drawn;
    for (std::size_t index = 0; index < weeks_.size() && index < line.points.size(); ++index) {
      if (!line.points[index]) continue;
      if (drawn.any) drawn.points += ' ';
      drawn.endX = X(index);
      drawn.endY = Y(*line.points[index]);
      drawn.points += Number(drawn.endX) + "," + Number(drawn.endY);
      drawn.last = *line.points[index];
      drawn.any = true;
    }
    return drawn;
  }

 private:
  const std::vector<int>& weeks_;
  Scale scale_;
};

// Where each leader's label stands: at its line's end, moved apart where two would overlap.
std::vector<double> LabelPositions(std::vector<double> ends) {
  std::vector<std::size_t> order(ends.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  // Sorts indexes and not the positions themselves, so that the result keeps the order of the
  // caller's leaders.
  std::sort(order.begin(), order.end(), [&](std::size_t one, std::size_t other) { return ends[one] < ends[other]; });
  // Goes from the top of the drawing down, and each label is measured against the one above after
  // that one has moved. Ends at 100, 104 and 108 become 100, 115 and 130. Labels only ever move
  // down.
  for (std::size_t position = 1; position < order.size(); ++position) {
    double& here = ends[order[position]];
    here = std::max(here, ends[order[position - 1]] + LABEL_GAP);
  }
  return ends;
}

std::string WholeDollars(std::int64_t cents) {
  // Integer division cuts towards zero, so half a dollar is added away from zero first: 1250 cents
  // give $13, and 1249 give $12.
  const std::int64_t dollars = (cents + (cents >= 0 ? 50 : -50)) / 100;
  return "$" + std::to_string(dollars);
}

}  // namespace

// The order of the rules matters. Those for .leader and .lead1 to .lead3 weigh the same as the
// .line rules that grey a line and hide its label, and win only by coming later. The :target rules
// weigh more and recolour even a leader's line when a link picks it out.
const char SEASON_CHART_STYLE[] = R"(
.chart{display:block;width:100%;max-width:40rem;height:auto;margin:.4rem 0;overflow:visible}
.chart text{font-size:13px;fill:#4a5563}
.chart .grid{stroke:#e3e7ec;stroke-width:1}
.chart .line polyline{fill:none;stroke:#c3cad3;stroke-width:1.5;stroke-linejoin:round}
.chart .line circle{fill:#c3cad3}
.chart .line .label{display:none;font-weight:600}
.chart .leader .label{display:inline}
.chart .lead1 polyline{stroke:#1f3a5f;stroke-width:3}.chart .lead1 circle{fill:#1f3a5f}.chart .lead1 .label{fill:#1f3a5f}
.chart .lead2 polyline{stroke:#b3261e;stroke-width:3}.chart .lead2 circle{fill:#b3261e}.chart .lead2 .label{fill:#b3261e}
.chart .lead3 polyline{stroke:#2e7d32;stroke-width:3}.chart .lead3 circle{fill:#2e7d32}.chart .lead3 .label{fill:#2e7d32}
.chart g.line:target polyline{stroke:#d35400;stroke-width:4}.chart g.line:target circle{fill:#d35400}
.chart g.line:target .label{display:inline;fill:#d35400}
.chart .bar{fill:#c99a06}
.chart .amount{font-size:12px;fill:#5c4400}
)";

std::string PointsChart(const std::vector<int>& weeks, const std::vector<ChartLine>& lines) {
  // Starting from 0 gives a chart without any points the default scale.
  std::int64_t largest = 0;
  for (const ChartLine& line : lines) {
    for (const auto& points : line.points) {
      if (points) largest = std::max(largest, *points);
    }
  }
  const PointsPlot plot(weeks, largest);
  std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(POINTS_WIDTH) + " " +
                    std::to_string(POINTS_HEIGHT) +
                    "\" role=\"img\" aria-labelledby=\"points-title\">\n<title id=\"points-title\">"
                    "Each player's points so far, week by week; the figures are in the table below</title>\n";
  svg += plot.Axes();
  // The leaders are drawn last, over the other lines.
  std::vector<const ChartLine*> order;
  for (const ChartLine& line : lines) {
    if (line.leaderRank == 0) order.push_back(&line);
  }
  std::vector<const ChartLine*> leaders;
  for (const ChartLine& line : lines) {
    if (line.leaderRank != 0) leaders.push_back(&line);
  }
  // Highest rank number first, so the first leader is drawn last and lies over the others.
  std::sort(leaders.begin(), leaders.end(),
            [](const ChartLine* one, const ChartLine* other) { return one->leaderRank > other->leaderRank; });
  order.insert(order.end(), leaders.begin(), leaders.end());

  std::vector<double> leaderEnds;
  // Every leader adds an entry, even one without points, so that the labels match the leaders
  // index by index.
  for (const ChartLine* leader : leaders) leaderEnds.push_back(plot.Draw(*leader).endY + 4);
  const std::vector<double> leaderLabels = LabelPositions(leaderEnds);

  for (const ChartLine* line : order) {
    const PointsPlot::Drawn drawn = plot.Draw(*line);
    // A line without points gets no group, as it has no end to put a circle or label at.
    if (!drawn.any) continue;
    std::string classes = "line";
    // Gives "line leader lead1" for the first leader; the style has rules for lead1 to lead3 only.
    if (line->leaderRank != 0) classes += " leader lead" + std::to_string(line->leaderRank);
    double labelY = drawn.endY + 4;
    for (std::size_t index = 0; index < leaders.size(); ++index) {
      if (leaders[index] == line) labelY = leaderLabels[index];
    }
    // The id and the name go in as they are, so the caller must have made them fit for HTML.
    svg += "<g class=\"" + classes + "\" id=\"" + line->id + "\"><title>" + line->name + ": " +
           std::to_string(drawn.last) + " points</title>";
    svg += "<polyline points=\"" + drawn.points + "\"/>";
    // The circle also makes a player with a single week visible, since a polyline of one point
    // draws nothing.
    svg += "<circle cx=\"" + Number(drawn.endX) + "\" cy=\"" + Number(drawn.endY) + "\" r=\"3\"/>";
    svg += "<text class=\"label\" x=\"" + Number(drawn.endX + 7) + "\" y=\"" + Number(labelY) + "\">" + line->name +
           "</text></g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// Balances are in cents and matched to the weeks by index. The scale only sets the bars' heights:
// a largest balance of 4500 gives a top of 5000, and its bar is 4500 * 170 / 5000 = 153 units
// high.
std::string PotOfGoldChart(const std::vector<int>& weeks, const std::vector<std::int64_t>& balances) {
  const std::int64_t largest = balances.empty() ? 0 : *std::max_element(balances.begin(), balances.end());
  const Scale scale = ScaleUpTo(std::max<std::int64_t>(largest, 1));
  // Each week gets an equal band, of which the bar takes the middle 70 percent. Twelve weeks share
  // 396 units, so a band is 33 wide and its bar 23.1.
  const double band = weeks.empty() ? 0 : static_cast<double>(POT_RIGHT - POT_LEFT) / static_cast<double>(weeks.size());
  std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(POT_WIDTH) + " " +
                    std::to_string(POT_HEIGHT) +
                    "\" role=\"img\" aria-labelledby=\"pot-title\">\n<title id=\"pot-title\">"
                    "The pot of gold after each week; the figures are in the table below</title>\n";
  svg += "<line class=\"grid\" x1=\"" + std::to_string(POT_LEFT) + "\" x2=\"" + std::to_string(POT_RIGHT) +
         "\" y1=\"" + std::to_string(POT_BOTTOM) + "\" y2=\"" + std::to_string(POT_BOTTOM) + "\"/>\n";
  // Many weeks leave room for whole dollars only over each bar, and a long season for an amount
  // over every other bar back from the last.
  const bool wholeDollars = weeks.size() > 6;
  const std::size_t every = weeks.size() > MOST_WEEK_LABELS ? 2 : 1;
  for (std::size_t index = 0; index < weeks.size() && index < balances.size(); ++index) {
    // SVG allows no negative height, so a balance below zero gets a flat bar; its amount is still
    // written from the balance itself.
    const std::int64_t balance = std::max<std::int64_t>(balances[index], 0);
    const double height = static_cast<double>(balance) * (POT_BOTTOM - POT_TOP) / static_cast<double>(scale.top);
    const double x = POT_LEFT + band * static_cast<double>(index);
    const double middle = x + band / 2;
    svg += "<rect class=\"bar\" x=\"" + Number(x + band * 0.15) + "\" y=\"" + Number(POT_BOTTOM - height) +
           "\" width=\"" + Number(band * 0.7) + "\" height=\"" + Number(height) + "\"/>";
    const std::string amount = wholeDollars ? WholeDollars(balances[index]) : "$" + Dollars(balances[index]);
    // Only the amounts are thinned out; the week's number stands under every bar.
    if ((weeks.size() - 1 - index) % every == 0) {
      svg += "<text class=\"amount\" x=\"" + Number(middle) + "\" y=\"" + Number(POT_BOTTOM - height - 5) +
             "\" text-anchor=\"middle\">" + amount + "</text>";
    }
    svg += "<text class=\"axis\" x=\"" + Number(middle) + "\" y=\"" + std::to_string(POT_BOTTOM + 17) +
           "\" text-anchor=\"middle\">" + std::to_string(weeks[index]) + "</text>\n";
  }
  svg += "<text class=\"axis\" x=\"" + std::to_string(POT_WIDTH / 2) + "\" y=\"" + std::to_string(POT_HEIGHT - 2) +
         "\" text-anchor=\"middle\">Week</text>\n</svg>\n";
  return svg;
}

}  // namespace talvora

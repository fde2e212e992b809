// Building the ranked lists' lines in their fixed columns.
#include "week_processing/result_list_lines.h"

#include <algorithm>

#include "shared/number_text.h"

namespace talvora {
namespace {

constexpr int AMOUNT_WIDTH = 8;
constexpr int POT_OF_GOLD_WIDTH = 14;

std::string RightAligned(std::string text, int width) {
  const auto size = static_cast<int>(text.size());
  return size >= width ? text : std::string(static_cast<std::size_t>(width - size), ' ') + text;
}

// A figure in its columns. A figure that would not fit (only a damaged pool gives one) is held at
// the nearest value that does, so that the columns after it stay where the reports read them.
std::string Column(long value, int width) {
  long largest = 9;
  for (int digit = 1; digit < width; ++digit) largest = largest * 10 + 9;
  const long smallest = -(largest / 10);
  return RightAligned(std::to_string(std::clamp(value, smallest, largest)), width);
}

std::string Listed(std::string columns, int player, int place, Cents amount) {
  return columns + Column(player, 2) + Column(place, 2) + AmountReceivedText(amount);
}

}  // namespace

std::string AmountReceivedText(Cents amount) {
  if (amount == 0) return {};
  return RightAligned(CentsText(amount), AMOUNT_WIDTH);
}

std::string RegularResultLineOf(const WeekScore& score, int player, int place, Cents amount) {
  return Listed(Column(score.points, 3) + Column(score.right, 2) + Column(score.DifferenceKey(), 3),
                player, place, amount);
}

std::string RightResultLineOf(const WeekScore& score, int player, int place, Cents amount) {
  return Listed(Column(score.right, 2) + Column(score.points, 3) + Column(score.DifferenceKey(), 3),
                player, place, amount);
}

std::string MondayTieResultLineOf(const WeekScore& score, int player, int place, Cents amount) {
  return Listed(Column(score.DifferenceKey(), 3) + Column(score.points, 3) + Column(score.right, 2),
                player, place, amount);
}

std::string YtdStandingLineOf(const PlayerRecord& record, int player, int place, Cents potOfGold,
                              PotOfGoldColumn column) {
  std::string line = Column(record.ytdTotalPoints, 4) + Column(record.ytdRight, 3) +
                     Column(player, 2) + Column(record.ytdWrong, 3) +
                     Column(record.ytdWeeksPlayed, 2) + Column(place, 2);
  if (column == PotOfGoldColumn::WITH && potOfGold != 0) {
    line += RightAligned(AmountReceivedText(potOfGold), POT_OF_GOLD_WIDTH);
  }
  return line;
}

}  // namespace talvora

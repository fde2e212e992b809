// The summary of the week shown before it is processed.
#include "results_entry/results_summary.h"

#include "shared/number_text.h"

namespace talvora {
namespace {

// Pads on the right only; a text already at or over the width comes back uncut, so a large amount
// pushes the next column along instead of losing digits.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string OptionName(const WeekResults& results) {
  return results.parameterCopy[parameter::optionIsMondayNight] != 0 ? "MONDAY NIGHT"
                                                                    : "TIE BREAKER";
}

}  // namespace

// The sign goes before the dollar mark: substr(1) drops the minus that leads the text of a
// negative amount, so -1250 gives "-$12.50".
std::string DollarText(long cents) {
  const std::string text = CentsText(cents);
  return cents < 0 ? "-$" + text.substr(1) : "$" + text;
}

std::vector<std::string> ResultsSummaryLines(const WeekResults& results, bool lastWeek) {
  const auto& parameters = results.parameterCopy;
  const bool right = parameters[parameter::rightOptionInUse] != 0;
  const bool mondayTie = parameters[parameter::mondayTieOptionInUse] != 0;
  // Both lines are built from the same 26-wide cells, so each count stands above its money. Three
  // cells make the 78 columns; with the games right option off, the last cell moves up to column
  // 27 in both.
  std::string players =
      Padded("PLAYERS IN THIS WEEK " + std::to_string(results.regularCountIn), 26);
  std::string collected = Padded("COLLECTED " + DollarText(results.regularTotal), 26);
  if (right) {
    players += Padded("GAMES RIGHT " + std::to_string(results.rightCountIn), 26);
    collected += Padded("GAMES RIGHT " + DollarText(results.rightTotal), 26);
  }
  if (mondayTie) {
    players += OptionName(results) + " " + std::to_string(results.mondayTieCountIn);
    collected += OptionName(results) + " " + DollarText(results.mondayTieTotal);
  }
  std::string prizes = "1ST " + DollarText(results.regularFirstPrize);
  if (results.regularSecondPrize != 0) prizes += "   2ND " + DollarText(results.regularSecondPrize);
  prizes += "   EXPENSES " + DollarText(results.processingExpenseAmount);
  // Tests the percentage, not the amount, so a deduction that came to zero is still shown while
  // the option is in use.
  if (parameters[parameter::potOfGoldDeductionPercent] > 0) {
    prizes += "   TO POT OF GOLD " + DollarText(results.potOfGoldDeduction);
  }
  std::vector<std::string> lines{players, collected, prizes};
  // An empty pot in the last week falls to the branch below, which shows a plain balance if a
  // deduction is set and otherwise adds no fourth line.
  if (lastWeek && results.currentYtdPotOfGold != 0) {
    lines.push_back("POT OF GOLD " + DollarText(results.currentYtdPotOfGold) + " PAYS 1ST " +
                    DollarText(results.potOfGoldFirstPrize) + "   2ND " +
                    DollarText(results.potOfGoldSecondPrize) + "   3RD " +
                    DollarText(results.potOfGoldThirdPrize));
  } else if (parameters[parameter::potOfGoldDeductionPercent] > 0 ||
             results.currentYtdPotOfGold != 0) {
    lines.push_back("POT OF GOLD " + DollarText(results.currentYtdPotOfGold));
  }
  return lines;
}

}  // namespace talvora

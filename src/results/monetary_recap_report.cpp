// The monetary distribution recap ("MRECAP.RPT"): how the week's money is split.
#include "results/monetary_recap_report.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_fields.h"
#include "report/report_framework.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

constexpr int RECAP_WIDTH = 80;
constexpr int SECTION_TITLE_COLUMN = 8;
// A money line: its label, the sign at 47-48, the amount at 49-56, the percentage at 57-63 and
// " Rounded" at 64-71.
constexpr int LABEL_COLUMN = 20;
constexpr int ENTRY_FEE_COLUMN = 39;
constexpr int SIGN_COLUMN = 47;
constexpr int AMOUNT_COLUMN = 49;
// A place line: its label at 37-48, the amount at 49-56, the percentage at 57-63.
constexpr int PLACE_COLUMN = 37;

constexpr std::string_view AMOUNT = "#####.##";
constexpr std::string_view ENTRY_FEE = "##.##";
constexpr std::string_view PERCENT = "  ### %";
constexpr std::string_view UNDERLINE = "--------";
constexpr int WHOLE_PERCENT = 100;

class MonetaryRecap {
 public:
  MonetaryRecap(ProgramContext& context, ReportRun& run, const std::string& reportDateText)
      : pool_(context.pool()),
        results_(context.data.weekResults),
        run_(run),
        writer_(run.writer()),
        reportDateText_(reportDateText) {}

  void Print();

 private:
  std::int32_t Copy(int index) const { return results_.parameterCopy[index]; }

  void PrintHeading();
  void PrintRegularGame();
  void PrintGamesRightOption();
  void PrintMondayTieOption();
  void PrintPotOfGold();

  void PrintSectionTitle(std::string_view title);
  void PrintCountLines(std::int64_t countIn, std::int64_t entryFee, std::int64_t total,
                       std::int64_t countOut);
  void PrintMoneyLine(std::string_view label, std::string_view sign, std::int64_t cents);
  void PrintDeductionLine(std::string_view label, std::int64_t cents, std::int64_t percent);
  void PrintUnderline();
  void PrintPlaceLine(std::string_view label, std::int64_t cents, std::int64_t percent);
  void PrintBlankLines(int count);

  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportRun& run_;
  ReportWriter& writer_;
  const std::string& reportDateText_;
};

void MonetaryRecap::Print() {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  writer_.EndLine();
  PrintHeading();
  PrintRegularGame();
  if (Copy(parameter::rightOptionInUse) != 0) PrintGamesRightOption();
  if (Copy(parameter::mondayTieOptionInUse) != 0) PrintMondayTieOption();
  if (Copy(parameter::potOfGoldDeductionPercent) > 0) PrintPotOfGold();
}

void MonetaryRecap::PrintHeading() {
  PrintPoolTitle(writer_, pool_.PoolTexts[poolText::poolTitle], RECAP_WIDTH);
  PrintPoolLine(writer_, NARROW_POOL_LINE, pool_.PoolParameters[parameter::poolNumber],
                "MONETARY DISTRIBUTION RECAP", results_.resultsWeek);
  writer_.PrintAt(NARROW_POOL_LINE.weekColumn, reportDateText_);
  writer_.EndLine();
  PrintBlankLines(2);
}

void MonetaryRecap::PrintRegularGame() {
  PrintSectionTitle("*  REGULAR GAME  *");
  PrintCountLines(results_.regularCountIn, Copy(parameter::regularEntryFee), results_.regularTotal,
                  results_.regularCountOut);

  // What is left to distribute once the expenses and the pot of gold have had their share.
  const RegularGameSharing money = RegularGameSharingOf(results_);
  if (money.expensesTaken) {
    PrintDeductionLine("Pool Processing Expenses", results_.processingExpenseAmount,
                       Copy(parameter::processingExpensePercent));
    PrintMoneyLine(std::string(26, ' '), "= ", money.afterExpenses);
  }
  if (money.potOfGoldTaken) {
    PrintDeductionLine("Current Week POG Deduction", results_.potOfGoldDeduction,
                       Copy(parameter::potOfGoldDeductionPercent));
    PrintMoneyLine("Amount to Distribute      ", "= ", money.amountToDistribute);
  }

  const std::int32_t secondPercent = Copy(parameter::regularSecondPlacePercent);
  PrintBlankLines(2);
  PrintPlaceLine("1st PLACE   ", results_.regularFirstPrize, money.firstPlacePercent);
  if (secondPercent > 0) {
    PrintBlankLines(1);
    PrintPlaceLine("2nd PLACE   ", results_.regularSecondPrize, secondPercent);
  }
  PrintBlankLines(2);
}

// The side options keep nothing back: the whole total goes to 1st place.
void MonetaryRecap::PrintGamesRightOption() {
  PrintSectionTitle("*  GAMES RIGHT OPTION  *");
  PrintCountLines(results_.rightCountIn, Copy(parameter::rightOptionEntryFee), results_.rightTotal,
                  results_.rightCountOut);
  PrintBlankLines(2);
  PrintPlaceLine("1st PLACE   ", results_.rightTotal, WHOLE_PERCENT);
  PrintBlankLines(2);
}

void MonetaryRecap::PrintMondayTieOption() {
  PrintSectionTitle("*  " + MondayTieOptionName(Copy(parameter::optionIsMondayNight)) + "  *");
  PrintCountLines(results_.mondayTieCountIn, Copy(parameter::mondayTieOptionEntryFee),
                  results_.mondayTieTotal, results_.mondayTieCountOut);
  PrintBlankLines(2);
  PrintPlaceLine("1st PLACE   ", results_.mondayTieTotal, WHOLE_PERCENT);
  PrintBlankLines(2);
}

void MonetaryRecap::PrintPotOfGold() {
  PrintSectionTitle("*  POT OF GOLD  *");
  // The label's blanks bring the amount to its column without a sign.
  writer_.PrintAt(LABEL_COLUMN, "Prior YTD Pot of Gold        ");
  writer_.PrintMoney(AMOUNT, results_.priorYtdPotOfGold);
  writer_.EndLine();
  PrintMoneyLine("Current Week POG Deduction ", "+ ", results_.potOfGoldDeduction);
  PrintUnderline();
  // The balance is printed as stored, not worked out again from the two lines above.
  PrintMoneyLine("Current YTD Pot of Gold", "= ", results_.currentYtdPotOfGold);

  PrintBlankLines(2);
  PrintPlaceLine("1st PLACE   ", results_.potOfGoldFirstPrize,
                 Copy(parameter::potOfGoldFirstPercent));
  if (Copy(parameter::potOfGoldSecondPercent) > 0) {
    PrintBlankLines(1);
    PrintPlaceLine("2nd PLACE   ", results_.potOfGoldSecondPrize,
                   Copy(parameter::potOfGoldSecondPercent));
  }
  // A 3rd place share is printed whether or not there is a 2nd.
  if (Copy(parameter::potOfGoldThirdPercent) > 0) {
    PrintBlankLines(1);
    PrintPlaceLine("3rd PLACE   ", results_.potOfGoldThirdPrize,
                   Copy(parameter::potOfGoldThirdPercent));
  }
}

void MonetaryRecap::PrintSectionTitle(std::string_view title) {
  writer_.PrintAt(SECTION_TITLE_COLUMN, title);
  writer_.EndLine();
  PrintBlankLines(1);
}

void MonetaryRecap::PrintCountLines(std::int64_t countIn, std::int64_t entryFee, std::int64_t total,
                                    std::int64_t countOut) {
  writer_.PrintAt(LABEL_COLUMN, "Player Count IN");
  writer_.PrintListNumber(countIn);
  writer_.PrintAt(ENTRY_FEE_COLUMN, "X ");
  // An entry amount of 100 dollars or more overflows its picture, and the tab that follows then
  // goes on to the next line, as the print conventions have it.
  writer_.PrintMoney(ENTRY_FEE, entryFee);
  writer_.PrintAt(SIGN_COLUMN, "= ");
  writer_.PrintMoney(AMOUNT, total);
  writer_.EndLine();
  // Twelve blanks put OUT under IN.
  writer_.PrintAt(LABEL_COLUMN, "            OUT");
  writer_.PrintListNumber(countOut);
  writer_.EndLine();
}

void MonetaryRecap::PrintMoneyLine(std::string_view label, std::string_view sign,
                                   std::int64_t cents) {
  writer_.PrintAt(LABEL_COLUMN, label);
  writer_.PrintAt(SIGN_COLUMN, sign);
  writer_.PrintMoney(AMOUNT, cents);
  writer_.EndLine();
}

// A deduction from the regular game's money, with the percentage that produced it, then the line
// under it; the subtotal line follows.
void MonetaryRecap::PrintDeductionLine(std::string_view label, std::int64_t cents,
                                       std::int64_t percent) {
  writer_.PrintAt(LABEL_COLUMN, label);
  writer_.PrintAt(SIGN_COLUMN, "- ");
  writer_.PrintMoney(AMOUNT, cents);
  writer_.PrintPicture(PERCENT, percent);
  writer_.Print(" Rounded");
  writer_.EndLine();
  PrintUnderline();
}

void MonetaryRecap::PrintUnderline() {
  writer_.PrintAt(AMOUNT_COLUMN, UNDERLINE);
  writer_.EndLine();
}

void MonetaryRecap::PrintPlaceLine(std::string_view label, std::int64_t cents,
                                   std::int64_t percent) {
  writer_.PrintAt(PLACE_COLUMN, label);
  writer_.PrintMoney(AMOUNT, cents);
  writer_.PrintPicture(PERCENT, percent);
  writer_.EndLine();
}

void MonetaryRecap::PrintBlankLines(int count) {
  for (int line = 0; line < count; ++line) writer_.EndLine();
}

}  // namespace

ReportOutcome PrintMonetaryRecap(ResultReportRequest& request) {
  // One page in one pass: the recap has no page breaks and does not look for Esc.
  return RunResultReport(request, "MRECAP.RPT", [&](ReportRun& run) {
    MonetaryRecap(request.context, run, request.reportDateText).Print();
  });
}

}  // namespace talvora

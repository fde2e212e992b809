// What the reports of the week's ranked lists share: the regular game, the games right option and
// the Monday night / tie breaker option results.
#include "results/ranked_list_report.h"

#include <vector>

#include "report/report_fields.h"
#include "report/report_framework.h"
#include "report/report_name.h"

namespace talvora {
namespace {

constexpr int REPORT_WIDTH = 80;
constexpr int PAGE_COLUMN = 71;
constexpr int PLACE_HEADING_COLUMN = 12;
constexpr int PLACE_COLUMN = 13;
constexpr int OUT_NAME_COLUMN = 18;
constexpr int COUNT_COLUMN = 14;
// The blank line, the "POOL" line, the date, the "PAGE" line, the column headings and the blank
// line under them; the pool title adds its own two.
constexpr int HEADING_LINES = 6;

// The name and its dots take 19 characters; a short name gets no more than 16 dots.
constexpr ReportNameLayout RANKED_NAME{19, PlayerRecord::LAST_NAME_WIDTH, 16,
                                       DeletedPlayerForm::STARRED_PLAYER, NameEnding::ARROW};
constexpr ReportNameLayout OUT_NAME{19, PlayerRecord::LAST_NAME_WIDTH, 16,
                                    DeletedPlayerForm::STARRED_PLAYER, NameEnding::NONE};

class RankedList {
 public:
  RankedList(ProgramContext& context, ReportRun& run, const RankedListReport& report,
             const std::string& reportDateText)
      : pool_(context.pool()),
        results_(context.data.weekResults),
        run_(run),
        writer_(run.writer()),
        report_(report),
        reportDateText_(reportDateText) {}

  void Print();

 private:
  int LineCount() const { return LineCountOf(results_, report_.list); }

  int PrintPageHeading();
  void PrintRankedLine(const RankedLineFigures& line);
  int PrintPlayersOut();
  void PrintCounts(int playersOut);

  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportRun& run_;
  ReportWriter& writer_;
  const RankedListReport& report_;
  const std::string& reportDateText_;
  int pageNumber_ = 0;
};

void RankedList::Print() {
  run_.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  run_.BeginPages([this] { return PrintPageHeading(); }, report_.pageBreakMargin);
  for (int index = 1; index <= LineCount(); ++index) {
    run_.BreakPageIfFull();
    if (run_.PollForCancel()) return;
    PrintRankedLine(RankedLineFiguresOf(
        report_.list, LinesOf(results_, report_.list)[static_cast<std::size_t>(index)]));
  }
  const int playersOut = PrintPlayersOut();
  if (report_.printSummary) report_.printSummary(writer_);
  writer_.EndLine();
  PrintCounts(playersOut);
}

int RankedList::PrintPageHeading() {
  // The first blank line also ends the line of the control strings, or the page-end string.
  writer_.EndLine();
  const int titleLines =
      PrintPoolTitle(writer_, pool_.PoolTexts[poolText::poolTitle], REPORT_WIDTH);
  ++pageNumber_;
  PrintPoolLine(writer_, NARROW_POOL_LINE, pool_.PoolParameters[parameter::poolNumber],
                report_.title, results_.resultsWeek);
  writer_.PrintAt(PAGE_COLUMN, reportDateText_);
  writer_.EndLine();
  if (report_.tieBreakersColumn != NO_TIE_BREAKERS_HEADING) {
    writer_.PrintAt(report_.tieBreakersColumn, "TIE BREAKERS");
  }
  writer_.PrintAt(PAGE_COLUMN, "PAGE");
  writer_.PrintListNumber(pageNumber_);
  writer_.EndLine();
  writer_.PrintAt(PLACE_HEADING_COLUMN, "PLACE");
  writer_.PrintAt(report_.figureHeadingsColumn, report_.figureHeadings);
  writer_.EndLine();
  writer_.EndLine();
  return HEADING_LINES + titleLines;
}

void RankedList::PrintRankedLine(const RankedLineFigures& line) {
  writer_.PrintAt(PLACE_COLUMN, line.placeText + "   ");
  writer_.Print(FixedWidthName(ListedPlayer(pool_, line.playerNumber),
                               static_cast<int>(line.playerNumber), RANKED_NAME));
  writer_.Print(report_.figures(line));
  writer_.Print(line.amountReceived);
  writer_.EndLine();
  run_.CountLines();
}

// The active players out of the list's game follow the ranked lines without a heading of their
// own. A deleted player is never listed as out.
int RankedList::PrintPlayersOut() {
  const std::vector<int> playersOut = PlayersOut(pool_, results_, report_.list);
  for (const int number : playersOut) {
    run_.BreakPageIfFull();
    writer_.PrintAt(OUT_NAME_COLUMN, FixedWidthName(pool_.Players[static_cast<std::size_t>(number)],
                                                    number, OUT_NAME));
    writer_.EndLine();
    run_.CountLines();
  }
  return static_cast<int>(playersOut.size());
}

// The count line is not ended: the page end follows it at the close.
void RankedList::PrintCounts(int playersOut) {
  writer_.PrintAt(COUNT_COLUMN, "PLAYER COUNT  IN");
  writer_.PrintListNumber(LineCount());
  writer_.Print(" OUT");
  writer_.PrintListNumber(playersOut);
}

}  // namespace

PointValues PointValuesOf(const WeekResults& results) {
  return results.parameterCopy[parameter::pointValuesInUse] != 0 ? PointValues::IN_USE
                                                                 : PointValues::NOT_IN_USE;
}

ReportOutcome PrintRankedList(ResultReportRequest& request, const RankedListReport& report) {
  return RunResultReport(request, report.fileName, [&](ReportRun& run) {
    RankedList(request.context, run, report, request.reportDateText).Print();
  });
}

}  // namespace talvora

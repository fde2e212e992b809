// The page loop and the page top of the player program's lists of players.
#include "players/player_report_pages.h"

#include <cstdint>

#include "players/player_list_report.h"
#include "report/report_fields.h"

namespace talvora {
namespace {

// The lists are centred over the whole 80 columns, with the week, the date and the page at
// column 71.
constexpr int LIST_WIDTH = 80;
constexpr PoolLineLayout LIST_POOL_LINE{LIST_WIDTH, 71};
constexpr int RIGHT_COLUMN = 71;
// A player starts a new page once the page holds this many lines fewer than its length.
constexpr int PAGE_BREAK_MARGIN = 5;
// With headings only on the first page the page length is raised so far that a list never
// breaks, however many players it has.
constexpr int ONE_HEADING_ALLOWANCE = 2000;
constexpr std::int32_t HEADINGS_ON_FIRST_PAGE_ONLY = 2;

// The margin against linesPerPage that gives the lists' own line limit.
int PageBreakMargin(const TvdContext& context) {
  const bool oneHeading =
      context.Parameter(parameter::playerReportHeadingMethod) == HEADINGS_ON_FIRST_PAGE_ONLY;
  return PAGE_BREAK_MARGIN - (oneHeading ? ONE_HEADING_ALLOWANCE : 0);
}

}  // namespace

void PrintPlayerPages(TvdContext& context, std::string_view fileName,
                      const std::vector<int>& players, const PlayerPagesContent& content) {
  context.reports.printCancelled = false;
  ReportRun run(context, context.reports);
  OpenPlayerReport(run, fileName);
  run.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
  int page = 0;
  run.BeginPages([&] { return content.heading(run.writer(), ++page); }, PageBreakMargin(context));
  for (int number : players) {
    run.BreakPageIfFull();
    run.CountLines(content.player(run.writer(), number));
    if (run.PollForCancel()) break;
  }
  if (!run.cancelled()) content.end(run);
  run.Close();
}

int PrintPlayerPageTop(ReportWriter& writer, TvdContext& context, std::string_view title,
                       const CalendarDate& today) {
  writer.EndLine();
  const int lines = 1 + PrintPoolTitle(writer, context.Text(poolText::poolTitle), LIST_WIDTH);
  PrintPoolLine(writer, LIST_POOL_LINE, context.Parameter(parameter::poolNumber), title,
                context.Parameter(parameter::currentWeek));
  writer.PrintAt(RIGHT_COLUMN, ListDateText(today));
  writer.EndLine();
  return lines + 2;
}

void PrintPageNumber(ReportWriter& writer, int page) {
  writer.PrintAt(RIGHT_COLUMN, "PAGE");
  writer.PrintListNumber(page);
  writer.EndLine();
}

void PrintPlayerCount(ReportWriter& writer, int column, std::size_t count) {
  writer.PrintAt(column, "PLAYER COUNT");
  writer.PrintListNumber(static_cast<std::int64_t>(count));
  writer.EndLine();
}

}  // namespace talvora

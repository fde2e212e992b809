// The balance list: one line a player, ordered by what he owes, and the pool's account.
#include "players/balance_list_report.h"

#include <algorithm>
#include <string>

#include "console/bottom_line_message.h"
#include "console/screen_helpers.h"
#include "ledger/pool_money.h"
#include "platform/clock.h"
#include "players/player_list_report.h"
#include "players/player_report_pages.h"
#include "report/report_fields.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Turns the pool's money into a printed list in one pass. PrintBalanceList loads the money, shows
// its notice if there is one, and lets BalanceListPrintout do the printing between saving and
// restoring the bottom line. The printout orders the players and gives PrintPlayerPages three
// callbacks: the page heading, a player's line and the closing totals. Player lines and the totals
// line share PrintAmounts, so their columns agree. The closing lines look after the page
// themselves, breaking before a line and counting after it.
constexpr char LIST_FILE_NAME[] = "PLYRBAL.RPT";
constexpr std::string_view LIST_TITLE = "P L A Y E R   B A L A N C E S";
constexpr int NUMBER_COLUMN = 2;
constexpr int NAME_COLUMN = 7;
// Names fill columns 7 to 33, which leaves column 34 blank before the first amount.
constexpr int NAME_WIDTH = 27;
// Five amounts of nine columns each, the first from column 35.
constexpr int FIRST_AMOUNT_COLUMN = 35;
constexpr int AMOUNT_WIDTH = 9;
constexpr int ACCOUNT_LABEL_COLUMN = 7;
constexpr int ACCOUNT_AMOUNT_COLUMN = 35;

class BalanceListPrintout {
 public:
  // The date is read once here, so pages printed on either side of midnight carry the same one.
  BalanceListPrintout(TvdContext& context, const PoolMoney& money)
      : context_(context), money_(money), today_(context.console.Today()) {}

  void Print() {
    const std::vector<int> players = PlayersByWhatTheyOwe(context_.pool(), money_.accounts);
    // The callbacks hold this object and the local players by reference, so they must not be kept
    // beyond this call.
    PrintPlayerPages(
        context_, LIST_FILE_NAME, players,
        {.heading = [this](ReportWriter& writer, int page) { return PrintHeading(writer, page); },
         .player =
             [this](ReportWriter& writer, int number) {
               PrintPlayer(writer, number);
               return 1;
             },
         .end = [this, &players](ReportRun& run) { PrintTotals(run, players.size()); }});
  }

 private:
  int PrintHeading(ReportWriter& writer, int page) {
    const int lines = PrintPlayerPageTop(writer, context_, LIST_TITLE, today_);
    PrintPageNumber(writer, page);
    writer.PrintAt(3, "#");
    writer.PrintAt(NAME_COLUMN, "NAME");
    // Same order as the amounts in PrintAmounts; the two arrays are matched by position alone.
    const char* headings[] = {"FEES DUE", "RECEIVED", "PRIZES", "PAID OUT", "OWES"};
    int column = FIRST_AMOUNT_COLUMN;
    for (const char* heading : headings) {
      writer.PrintAt(column, RightAligned(heading, AMOUNT_WIDTH));
      column += AMOUNT_WIDTH;
    }
    writer.EndLine();
    writer.EndLine();
    // The page top's own lines plus those of this heading; change the 3 together with the lines
    // printed here, or the count no longer matches the page.
    return lines + 3;
  }

  void PrintAmounts(ReportWriter& writer, const PlayerAccount& account) {
    // OWES is worked out on the spot from the account and the pool's settlement, for a player as
    // well as for the totals. The five fields start at columns 35, 44, 53, 62 and 71.
    const LedgerCents amounts[] = {account.feesDue, account.received, account.prizesWon,
                                   account.paidOut, account.Owes(money_.accounts.settlement)};
    int column = FIRST_AMOUNT_COLUMN;
    for (LedgerCents amount : amounts) {
      writer.PrintAt(column, RightAligned(CentsText(amount), AMOUNT_WIDTH));
      column += AMOUNT_WIDTH;
    }
    writer.EndLine();
  }

  void PrintPlayer(ReportWriter& writer, int number) {
    const PlayerRecord& player = context_.pool().Players[static_cast<std::size_t>(number)];
    writer.PrintAt(NUMBER_COLUMN, TwoCharacterNumber(number));
    writer.PrintAt(NAME_COLUMN, FitToWidth(ListedName(player), NAME_WIDTH));
    PrintAmounts(writer, money_.accounts.players[static_cast<std::size_t>(number)]);
  }

  void PrintAccountLine(ReportRun& run, std::string_view label, LedgerCents amount) {
    // The break comes before the first print, so a new page's heading cannot land in the middle of
    // a line.
    run.BreakPageIfFull();
    ReportWriter& writer = run.writer();
    writer.PrintAt(ACCOUNT_LABEL_COLUMN, label);
    writer.PrintAt(ACCOUNT_AMOUNT_COLUMN, RightAligned(CentsText(amount), AMOUNT_WIDTH));
    writer.EndLine();
    run.CountLines();
  }

  void PrintTextLine(ReportRun& run, std::string_view text) {
    run.BreakPageIfFull();
    if (!text.empty()) run.writer().PrintAt(ACCOUNT_LABEL_COLUMN, text);
    run.writer().EndLine();
    run.CountLines();
  }

  void PrintTotals(ReportRun& run, std::size_t playerCount) {
    PlayerAccount sum;
    // Adds up the whole accounts array, not the listed players, so an amount held under an
    // unlisted number would still count in the totals.
    for (const PlayerAccount& account : money_.accounts.players) {
      sum.feesDue += account.feesDue;
      sum.received += account.received;
      sum.prizesWon += account.prizesWon;
      sum.paidOut += account.paidOut;
    }
    // PrintAmounts ends the line but knows nothing of the page, so the break and the count are
    // done around it.
    run.BreakPageIfFull();
    run.writer().PrintAt(NAME_COLUMN, "TOTALS");
    PrintAmounts(run.writer(), sum);
    run.CountLines();
    PrintTextLine(run, "");
    const PoolAccount& pool = money_.accounts.pool;
    PrintTextLine(run, "POOL ACCOUNT");
    PrintAccountLine(run, "Fees charged...............", pool.feesCharged);
    PrintAccountLine(run, "Pot of gold brought in.....", pool.potOfGoldBroughtIn);
    PrintAccountLine(run, "Prizes won.................", pool.prizesWon);
    // Both labels are 27 characters, like the others, so the dots stop at column 33 either way.
    PrintAccountLine(run,
                     money_.source == WeeksSource::WEEK_BY_WEEK ? "Processing expenses........"
                                                                : "Expenses and earlier pot...",
                     pool.expenses);
    PrintAccountLine(run, "Pot of gold held...........", pool.potOfGoldHeld);
    PrintAccountLine(run, "Money received.............", pool.received);
    PrintAccountLine(run, "Prizes paid out............", pool.paidOut);
    PrintAccountLine(run, "Cash in hand...............", pool.CashInHand());
    PrintTextLine(run, "");
    PrintTextLine(run, money_.accounts.settlement == Settlement::NET
                           ? "Prizes count against what a player owes."
                           : "Prizes are paid apart: OWES is the fees not yet paid.");
    if (money_.source == WeeksSource::YEAR_TO_DATE) {
      PrintTextLine(run, "Fees from the weeks played at the fees as they stand now.");
    }
    PrintTextLine(run, "");
    run.BreakPageIfFull();
    PrintPlayerCount(run.writer(), NAME_COLUMN, playerCount);
  }

  TvdContext& context_;
  const PoolMoney& money_;
  CalendarDate today_;
};

}  // namespace

void PrintBalanceList(TvdContext& context) {
  const PoolMoney money = LoadPoolMoney(context);
  if (!money.notice.empty())
    ShowBottomLineMessageUntilKey(context.console, context.bottomLine, money.notice);
  // The printout's messages take row 25; the menu's legends come back after it.
  SaveBottomLine(context.console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
  BalanceListPrintout(context, money).Print();
  RestoreBottomLine(context.console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
}

}  // namespace talvora

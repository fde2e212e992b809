// The export's money: money.csv with every player's balance as the ledger stands, and the week
// page's "Who owes" after the week, only for a pool that keeps a ledger.
#include "export/money_csv.h"

#include <gtest/gtest.h>

#include "export/export_text.h"
#include "export/week_page.h"
#include "export_test_support.h"
#include "ledger/ledger.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

using namespace test_support;

// The first demonstration as pool 1, its week 8 processed; its weeks are not kept one by one, so
// the fees come from the players' weeks played at the pool's fees.
class MoneyExportTest : public ::testing::Test {
 protected:
  MoneyExportTest() {
    files.files["/data/WKCU01.DAT"] = ShippedFile("DEMO1A.DAT");
    files.files["/data/WKRS01.DAT"] = ShippedFile("DEMO1B.DAT");
  }

  ExportedWeek Load() {
    ExportedWeekLoad load = LoadExportedWeek(files, "/data/", *ExportedPoolFilesOf("1"));
    EXPECT_TRUE(load) << load.Refusal();
    return load ? std::move(**load) : ExportedWeek{};
  }

  // What the player's record says he owes, before any payment, prizes paid apart.
  static std::int64_t FeesOf(const PoolDataBase& pool, int player) {
    const PlayerRecord& record = pool.Players[player];
    const auto& parameters = pool.PoolParameters;
    return std::int64_t{record.ytdWeeksPlayed} * parameters[parameter::regularEntryFee] +
           std::int64_t{record.ytdRightOptionWeeksPlayed} *
               parameters[parameter::rightOptionEntryFee] +
           std::int64_t{record.ytdMondayOptionWeeksPlayed} *
               parameters[parameter::mondayTieOptionEntryFee];
  }

  void Pay(int week, int player, std::int64_t cents) {
    auto& ledger = files.files["/data/WKLG01.DAT"];
    ledger = LedgerWithLineAdded(
        ledger, {LedgerKind::RECEIVED, {2027, 10, 1}, week, player, cents, "cash"});
  }

  MemoryFileSystem files;
};

TEST_F(MoneyExportTest, MoneyCsvListsEveryBalanceThoseWhoOweMostFirstAndTheTotals) {
  Pay(3, 1, 1000);
  const ExportedWeek week = Load();
  const std::vector<std::vector<std::string>> rows = ParsedCsv(MoneyCsv(week));
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Player", "First Name", "Middle Initial",
                                               "Last Name", "Fees Due", "Received", "Prizes Won",
                                               "Paid Out", "Owes", "Prize Due"}));
  std::int64_t fees = 0;
  double previousOwes = 1e12;
  for (std::size_t row = 1; row + 1 < rows.size(); ++row) {
    const int player = std::stoi(rows[row][0]);
    const std::int64_t paid = player == 1 ? 1000 : 0;
    EXPECT_EQ(rows[row][4], Dollars(FeesOf(week.pool, player))) << "player " << player;
    EXPECT_EQ(rows[row][5], Dollars(paid));
    EXPECT_EQ(rows[row][8], Dollars(FeesOf(week.pool, player) - paid));
    EXPECT_EQ(rows[row][6], Dollars(TotalWonThisYear(week.pool.Players[player])));
    const double owes = std::stod(rows[row][8]);
    EXPECT_LE(owes, previousOwes);
    previousOwes = owes;
    fees += FeesOf(week.pool, player);
  }
  EXPECT_EQ(rows.back()[3], "Total");
  EXPECT_EQ(rows.back()[4], Dollars(fees));
  EXPECT_EQ(rows.back()[8], Dollars(fees - 1000));
}

// A payment recorded once week 8 was processed (the pool at week 9) comes after the week: the
// page leaves it out, money.csv takes it.
TEST_F(MoneyExportTest, TheWeekPageShowsWhatEachOwedAfterTheWeek) {
  EXPECT_EQ(WeekPage(Load()).find("Who owes"), std::string::npos);
  Pay(8, 2, 500);
  Pay(9, 2, 700);
  const ExportedWeek week = Load();
  const std::string page = WeekPage(week);
  const std::size_t section = page.find("<section id=\"owed\">");
  ASSERT_NE(section, std::string::npos);
  EXPECT_NE(page.find("<a href=\"#owed\">Who owes</a>"), std::string::npos);
  const std::string name = PlayerDisplayName(week.pool, 2);
  const std::int64_t afterTheWeek = FeesOf(week.pool, 2) - 500;
  const std::string row =
      "<td class=\"name\">" + HtmlEscaped(name) + "</td><td class=\"n\">" +
      (afterTheWeek < 0 ? "&minus;$" + Dollars(-afterTheWeek) : "$" + Dollars(afterTheWeek));
  EXPECT_NE(page.find(row, section), std::string::npos) << row;
  EXPECT_NE(page.find("After week 8, with the payments recorded before it was processed", section),
            std::string::npos);
  EXPECT_NE(MoneyCsv(week).find(Dollars(FeesOf(week.pool, 2) - 1200)), std::string::npos);
}

}  // namespace
}  // namespace talvora

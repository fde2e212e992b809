// The week's date text: the current week's first game, or the season's year at its end.
#include "report/report_date_text.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

// Checks how ReportDateText picks a date number from the schedule and turns it into text. With the
// results at the schedule's last week it gives the season's year, otherwise the date of the
// current week's first game. The last six digits hold month, day and year and the digit before
// them is dropped, so 1102091 becomes 10-20-91.
struct DateTextFixture : ::testing::Test {
  PoolDataBase pool;
  WeekResults results;

  DateTextFixture() {
    pool.PoolParameters[parameter::weeksInSchedule] = 17;
    pool.PoolParameters[parameter::currentWeek] = 7;
    pool.Schedule[1][1][3] = 1090891;
    pool.Schedule[6][1][3] = 3101391;
    pool.Schedule[7][1][3] = 1102091;
    // A second game on another date, so that reading the wrong game would show.
    pool.Schedule[7][2][3] = 2102191;
    results.resultsWeek = 6;
  }
};

TEST_F(DateTextFixture, IsTheDateOfTheCurrentWeeksFirstGame) {
  EXPECT_EQ(ReportDateText(results, pool), "10-20-91");
  pool.Schedule[7][1][3] = 1010205;
  EXPECT_EQ(ReportDateText(results, pool), "01-02-05");
}

TEST_F(DateTextFixture, AtTheEndOfTheSeasonIsTheYearOfItsFirstGame) {
  results.resultsWeek = 17;
  // Two-digit years up to 50 fall in the 2000s and 51 falls in 1951.
  const struct {
    std::int32_t firstGameDate;
    const char* text;
  } cases[] = {
      {1090891, "EOY-1991"}, {1090805, "EOY-2005"}, {1090850, "EOY-2050"}, {1090851, "EOY-1951"}};
  for (const auto& season : cases) {
    pool.Schedule[1][1][3] = season.firstGameDate;
    EXPECT_EQ(ReportDateText(results, pool), season.text) << season.firstGameDate;
  }
}

TEST_F(DateTextFixture, AWeekOutsideTheScheduleHasNoDate) {
  // These weeks have to be caught before the schedule is indexed with them; the last schedule
  // week, tested below, is still valid.
  for (std::int32_t week : {0, -1, LAST_SCHEDULE_WEEK + 1, 30000}) {
    pool.PoolParameters[parameter::currentWeek] = week;
    EXPECT_EQ(ReportDateText(results, pool), "00-00-00") << week;
  }
  pool.PoolParameters[parameter::currentWeek] = LAST_SCHEDULE_WEEK;
  pool.Schedule[LAST_SCHEDULE_WEEK][1][3] = 1123199;
  EXPECT_EQ(ReportDateText(results, pool), "12-31-99");
}

TEST_F(DateTextFixture, ADamagedDateStillGivesTwoDigitsEach) {
  // The sign is ignored, and digits that form no real date are split all the same: 2147483647 ends
  // in 483647, hence 48-36-47.
  pool.Schedule[7][1][3] = -1102091;
  EXPECT_EQ(ReportDateText(results, pool), "10-20-91");
  pool.Schedule[7][1][3] = 2147483647;
  EXPECT_EQ(ReportDateText(results, pool), "48-36-47");
}

}  // namespace
}  // namespace talvora

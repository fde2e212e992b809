// The limits of the ranked lists on the one-page recap and on each player's page.
#include "results/place_list_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/printer_settings.h"

namespace talvora {
namespace {

// A flag in use is stored as -1 and one not in use as 0; the last test shows that other values
// than 0 count as in use too.
constexpr std::int32_t YES = -1;
constexpr std::int32_t NO = 0;

// Sets just the three flags the choice of limits depends on and leaves the rest of the results as
// a new WeekResults has it.
WeekResults WithOptions(std::int32_t rightOption, std::int32_t mondayTieOption,
                        std::int32_t ytdStandings) {
  WeekResults results;
  results.parameterCopy[parameter::rightOptionInUse] = rightOption;
  results.parameterCopy[parameter::mondayTieOptionInUse] = mondayTieOption;
  results.parameterCopy[parameter::ytdStandingsInUse] = ytdStandings;
  return results;
}

// The limits hold four groups in the order recap on letter, recap on legal, player's page on
// letter, player's page on legal. In a group the second number belongs to the right option, the
// third to the Monday tie option and the fourth to the YTD standings, and each is 0 when its
// option is off.
struct LimitsRow {
  std::string name;
  std::int32_t rightOption, mondayTieOption, ytdStandings;
  PlaceListLimits limits;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// LimitsRow; a failure then shows the row's name instead of its raw bytes.
void PrintTo(const LimitsRow& row, std::ostream* out) { *out << row.name; }

class PlaceListLimitsRow : public ::testing::TestWithParam<LimitsRow> {};

TEST_P(PlaceListLimitsRow, GivesTheFourGroupsOfItsOptions) {
  const LimitsRow& row = GetParam();
  EXPECT_EQ(
      SelectPlaceListLimits(WithOptions(row.rightOption, row.mondayTieOption, row.ytdStandings)),
      row.limits);
}

// The eight rows are all combinations of the three flags. The row name becomes part of the test
// name, so it must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceListLimitsRow,
    ::testing::Values(
        LimitsRow{"NoOptions",
                  NO,
                  NO,
                  NO,
                  {{{{47, 0, 0, 0}, {60, 0, 0, 0}, {42, 0, 0, 0}, {62, 0, 0, 0}}}}},
        LimitsRow{"Ytd",
                  NO,
                  NO,
                  YES,
                  {{{{21, 0, 0, 21}, {31, 0, 0, 31}, {17, 0, 0, 18}, {27, 0, 0, 28}}}}},
        LimitsRow{"Right",
                  YES,
                  NO,
                  NO,
                  {{{{32, 10, 0, 0}, {52, 10, 0, 0}, {25, 10, 0, 0}, {45, 10, 0, 0}}}}},
        LimitsRow{"RightYtd",
                  YES,
                  NO,
                  YES,
                  {{{{14, 10, 0, 13}, {25, 10, 0, 25}, {10, 8, 0, 10}, {18, 10, 0, 18}}}}},
        LimitsRow{"RightMonday",
                  YES,
                  YES,
                  NO,
                  {{{{17, 10, 10, 0}, {37, 10, 10, 0}, {12, 8, 8, 0}, {28, 10, 10, 0}}}}},
        LimitsRow{"All",
                  YES,
                  YES,
                  YES,
                  {{{{10, 6, 6, 10}, {17, 10, 10, 17}, {6, 4, 4, 7}, {13, 6, 6, 16}}}}},
        LimitsRow{"Monday",
                  NO,
                  YES,
                  NO,
                  {{{{32, 0, 10, 0}, {52, 0, 10, 0}, {25, 0, 10, 0}, {45, 0, 10, 0}}}}},
        LimitsRow{"MondayYtd",
                  NO,
                  YES,
                  YES,
                  {{{{14, 0, 10, 13}, {25, 0, 10, 25}, {10, 0, 8, 10}, {19, 0, 10, 19}}}}}),
    [](const ::testing::TestParamInfo<LimitsRow>& parameter) { return parameter.param.name; });

// These are the options of the row MondayYtd, so the four lookups must give its groups in their
// stored order.
TEST(PlaceListLimits, EachReportTakesTheGroupOfItsPaper) {
  const PlaceListLimits limits = SelectPlaceListLimits(WithOptions(NO, YES, YES));
  EXPECT_EQ(limits.For(PlaceListReport::RESULTS_RECAP, PaperLayout::LETTER),
            (PlaceLimits{14, 0, 10, 13}));
  EXPECT_EQ(limits.For(PlaceListReport::RESULTS_RECAP, PaperLayout::LEGAL),
            (PlaceLimits{25, 0, 10, 25}));
  EXPECT_EQ(limits.For(PlaceListReport::INDIVIDUAL_RESULTS, PaperLayout::LETTER),
            (PlaceLimits{10, 0, 8, 10}));
  EXPECT_EQ(limits.For(PlaceListReport::INDIVIDUAL_RESULTS, PaperLayout::LEGAL),
            (PlaceLimits{19, 0, 10, 19}));
  // A page length worked out from printer settings must lead to the legal group as well, here the
  // same 25, 0, 10, 25 as above.
  EXPECT_EQ(limits.For(PlaceListReport::RESULTS_RECAP,
                       PaperLayoutOf(LinesPerPage(PRINTER_LASERJET, 2, 2))),
            (PlaceLimits{25, 0, 10, 25}));
}

// A comparison with -1 instead of with 0 would take 1 and 7 as not in use and fail here.
TEST(PlaceListLimits, AFlagThatIsNotZeroCountsAsInUse) {
  EXPECT_EQ(SelectPlaceListLimits(WithOptions(1, 7, NO)),
            SelectPlaceListLimits(WithOptions(YES, YES, NO)));
}

}  // namespace
}  // namespace talvora

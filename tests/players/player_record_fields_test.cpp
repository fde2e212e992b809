// Storing what the record screen's fields return: texts at their width, the flag, rounded figures.
#include "players/player_record_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../console/console_test_support.h"

namespace talvora {
namespace {

// Checks the way of a value between a record and the text of its screen field. FieldOf finds a
// field's description, StoreEditedValue writes typed text through it into the record, and
// ShownValue and StartingValue turn the record back into the text displayed and the text offered
// for editing. The figure cases start from a known record and read the member itself afterwards,
// so a description tied to the wrong member shows up.
struct StoredFigureCase {
  std::string name;
  RecordField field;
  std::string typed;
  long expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then name the case instead of dumping its bytes.
void PrintTo(const StoredFigureCase& test, std::ostream* out) { *out << test.name; }

long FigureOf(const PlayerRecord& record, RecordField field) {
  switch (field) {
    case RecordField::YTD_REGULAR_1ST_COUNT:
      return record.ytdRegular1stCount;
    case RecordField::YTD_REGULAR_1ST_AMOUNT:
      return record.ytdRegular1stAmount;
    case RecordField::YTD_TOTAL_POINTS:
      return record.ytdTotalPoints;
    default:
      break;
  }
  // A new case for another field needs its own branch above. ADD_FAILURE marks the test failed but
  // carries on, which suits a function that must return a value; FAIL() works only in functions
  // returning void.
  ADD_FAILURE() << "no figure for this field in the test";
  return 0;
}

class StoredFigureTest : public ::testing::TestWithParam<StoredFigureCase> {};

TEST_P(StoredFigureTest, IsTheTypedNumberRoundedAndKeptInRange) {
  const StoredFigureCase& test = GetParam();
  PlayerRecord record;
  // No case expects 99, so a figure left untouched cannot pass for a stored one, not even where 0
  // is expected.
  record.ytdRegular1stCount = 99;
  record.ytdRegular1stAmount = 99;
  record.ytdTotalPoints = 99;
  StoreEditedValue(FieldOf(test.field), record, test.typed);
  EXPECT_EQ(FigureOf(record, test.field), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, StoredFigureTest,
    ::testing::Values(
        StoredFigureCase{"HalfDownToEven", RecordField::YTD_REGULAR_1ST_COUNT, "12.5", 12},
        StoredFigureCase{"HalfUpToEven", RecordField::YTD_REGULAR_1ST_COUNT, "13.5", 14},
        StoredFigureCase{"LoneHalf", RecordField::YTD_REGULAR_1ST_COUNT, ".5", 0},
        StoredFigureCase{"Negative", RecordField::YTD_REGULAR_1ST_COUNT, "-5", -5},
        StoredFigureCase{"Emptied", RecordField::YTD_REGULAR_1ST_COUNT, "", 0},
        StoredFigureCase{"NotANumber", RecordField::YTD_REGULAR_1ST_COUNT, "-.", 0},
        StoredFigureCase{"AmountInCents", RecordField::YTD_REGULAR_1ST_AMOUNT, "1234567", 1234567},
        StoredFigureCase{"NegativeAmount", RecordField::YTD_REGULAR_1ST_AMOUNT, "-999999", -999999},
        StoredFigureCase{"LeadingZerosKept", RecordField::YTD_TOTAL_POINTS, "0042", 42}),
    test_support::CaseName<StoredFigureCase>);

TEST(StoredFigureTest, ComingBackAsOfferedKeepsAFigureTooLongForItsField) {
  PlayerRecord record;
  record.ytdTotalPoints = 12345;
  record.ytdRegular1stAmount = -2000000000;
  // The four-character field offers "1234" of 12345; Enter on it must not store 1234.
  StoreEditedValue(FieldOf(RecordField::YTD_TOTAL_POINTS), record, "1234");
  // The minus sign takes one of the seven places, so -2000000000 is offered as "-200000". Getting
  // that text back means the figure was not edited.
  StoreEditedValue(FieldOf(RecordField::YTD_REGULAR_1ST_AMOUNT), record, "-200000");
  EXPECT_EQ(record.ytdTotalPoints, 12345);
  EXPECT_EQ(record.ytdRegular1stAmount, -2000000000);
  // Anything else typed there is stored.
  StoreEditedValue(FieldOf(RecordField::YTD_TOTAL_POINTS), record, "1235");
  EXPECT_EQ(record.ytdTotalPoints, 1235);
}

TEST(StoredTextTest, TextsArePaddedToTheirWidthAndTheFlagIsYesOnlyForY) {
  PlayerRecord record;
  StoreEditedValue(FieldOf(RecordField::FIRST_NAME), record, "ANN");
  StoreEditedValue(FieldOf(RecordField::DEPT_CODE), record, "");
  EXPECT_EQ(record.firstName, "ANN       ");
  EXPECT_EQ(record.deptCode, "     ");
  const PlayerRecordField& flag = FieldOf(RecordField::PRINT_INDIVIDUAL);
  // Yes is stored as -1. Setting it first makes the 0 after the empty text a real change.
  StoreEditedValue(flag, record, "Y");
  EXPECT_EQ(record.printIndividual, -1);
  StoreEditedValue(flag, record, "");
  EXPECT_EQ(record.printIndividual, 0);
  EXPECT_EQ(StartingValue(flag, record), "N");
  // Only the displayed text carries the (Y/N) hint; the text offered for editing is the bare
  // letter.
  EXPECT_EQ(ShownValue(flag, record), "N (Y/N)");
}

TEST(ShownFigureTest, StartsWithABlankOrItsMinusSignAndIsOfferedWithout) {
  PlayerRecord record;
  record.ytdRight = -5;
  record.ytdWrong = 12;
  const PlayerRecordField& right = FieldOf(RecordField::YTD_RIGHT);
  const PlayerRecordField& wrong = FieldOf(RecordField::YTD_WRONG);
  const PlayerRecordField& points = FieldOf(RecordField::YTD_TOTAL_POINTS);
  // The sign stands where a positive figure has its blank, so the digits of "-5" and " 12" begin
  // in the same column.
  EXPECT_EQ(ShownValue(right, record), "-5");
  EXPECT_EQ(StartingValue(right, record), "-5");
  EXPECT_EQ(ShownValue(wrong, record), " 12");
  EXPECT_EQ(StartingValue(wrong, record), "12");
  // A figure of zero is offered as "0", not as an empty field.
  EXPECT_EQ(StartingValue(points, record), "0");
}

}  // namespace
}  // namespace talvora

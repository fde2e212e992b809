// The fields of the player record screen: where each stands, how it is edited, shown and stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "console/field_editor.h"
#include "shared/pool_data_base.h"

namespace talvora {

// The fields in the order Enter and Down walk through them; Up walks back, and both wrap.
enum class RecordField : int {
  FIRST_NAME,
  MIDDLE_INITIAL,
  LAST_NAME,
  ADDRESS_LINE_1,
  ADDRESS_LINE_2,
  ADDRESS_LINE_3,
  HOME_PHONE,
  WORK_PHONE,
  DEPT_CODE,
  NOTES,
  PRINT_INDIVIDUAL,
  WEEK_PREPAID_THRU,
  YTD_RIGHT,
  YTD_WRONG,
  YTD_TOTAL_POINTS,
  YTD_REGULAR_1ST_COUNT,
  YTD_REGULAR_1ST_AMOUNT,
  YTD_REGULAR_2ND_COUNT,
  YTD_REGULAR_2ND_AMOUNT,
  YTD_REGULAR_3RD_COUNT,
  YTD_RIGHT_OPTION_WEEKS_PLAYED,
  YTD_RIGHT_OPTION_WON,
  YTD_RIGHT_OPTION_WINNINGS,
  YTD_MONDAY_OPTION_WEEKS_PLAYED,
  YTD_MONDAY_OPTION_WON,
  YTD_MONDAY_OPTION_WINNINGS,
  YTD_WEEKS_PLAYED,
  LAST_WEEK_PLAYED,
  YEARS_PLAYED,
};

inline constexpr int RECORD_FIELD_COUNT = static_cast<int>(RecordField::YEARS_PLAYED) + 1;

RecordField NextField(RecordField field);
RecordField PreviousField(RecordField field);

// The record's one set of option figures belongs to the pool's second option.
enum class SecondOption { MONDAY_NIGHT, TIE_BREAKER };
SecondOption SecondOptionOf(const PoolDataBase& pool);

// Where the field's value lives in the record: a fixed-width text, the yes/no print flag, or a
// 16-bit or 32-bit number.
using RecordText = std::string PlayerRecord::*;
struct RecordFlag {
  std::int16_t PlayerRecord::*member;
};
using RecordShortNumber = std::int16_t PlayerRecord::*;
using RecordLongNumber = std::int32_t PlayerRecord::*;
using RecordValue = std::variant<RecordText, RecordFlag, RecordShortNumber, RecordLongNumber>;

struct PlayerRecordField {
  RecordField field;
  // The tie breaker label is empty for every field but the second option's three.
  std::string_view mondayNightLabel;
  std::string_view tieBreakerLabel;
  int row;
  // The label's column; the value is shown right after the label.
  int labelColumn;
  // Where the value is edited, which for numbers is one column right of where they are shown.
  int editColumn;
  FieldKind kind;
  int length;
  RecordValue value;
};

const PlayerRecordField& FieldOf(RecordField field);

// Whether the field holds one of the record's figures (as opposed to a text or the print flag).
bool IsNumberField(const PlayerRecordField& field);

std::string_view LabelOf(const PlayerRecordField& field, SecondOption option);

// The column where the value is shown: just after the label.
int ValueColumnOf(const PlayerRecordField& field, SecondOption option);

// The value as the screen shows it after the label: texts as stored, the flag as "Y" or "N", a
// number with a blank (or its minus sign) in front.
std::string ShownValue(const PlayerRecordField& field, const PlayerRecord& record);

// The text an edit of the field starts from: texts as stored, "Y" or "N", a number in decimal
// without a leading blank.
std::string StartingValue(const PlayerRecordField& field, const PlayerRecord& record);

// Stores what the edit returned. A number is rounded to a whole one, a half to the even neighbour,
// and kept within its field's range.
void StoreEditedValue(const PlayerRecordField& field, PlayerRecord& record, std::string_view value);

}  // namespace talvora

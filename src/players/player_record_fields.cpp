// The table of the player record screen's fields and the showing and storing of their values.
#include "players/player_record_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "shared/number_text.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr int NAME_LABEL_COLUMN = 1;
// The left labels are 15 characters long, so a label from column 1 ends at 15 and its value is
// shown at 16, the column where it is also edited.
constexpr int NAME_VALUE_COLUMN = 16;
constexpr int FIGURE_LABEL_COLUMN = 43;
// A number is shown with its blank or minus sign at column 72, so its digits start here.
constexpr int FIGURE_EDIT_COLUMN = 73;

constexpr FieldKind TEXT = FieldKind::FIELD_TEXT;
constexpr FieldKind UPPER = FieldKind::FIELD_UPPER;
constexpr FieldKind YES_NO = FieldKind::FIELD_YES_NO;
// FigureField puts this kind in for each number, so an entry of the right-hand column does not
// name its kind.
constexpr FieldKind FIGURE = FieldKind::FIELD_DECIMAL_ZEROS;

// Builds an entry of the left-hand column. The empty braces stand for the tie breaker label, which
// makes LabelOf give the same label for either second option.
constexpr PlayerRecordField NameField(RecordField field, std::string_view label, int row,
                                      FieldKind kind, int length, RecordValue value) {
  return {field, label, {}, row, NAME_LABEL_COLUMN, NAME_VALUE_COLUMN, kind, length, value};
}

// Builds an entry of the right-hand column. The length limits what is offered and typed on the
// screen, not what the record's member can hold; StoreEditedValue deals with the difference.
constexpr PlayerRecordField FigureField(RecordField field, std::string_view label, int row,
                                        int length, RecordValue value,
                                        std::string_view tieBreakerLabel = {}) {
  return {field,  label, tieBreakerLabel, row, FIGURE_LABEL_COLUMN, FIGURE_EDIT_COLUMN, FIGURE,
          length, value};
}

using Field = RecordField;
using Record = PlayerRecord;

// FieldOf uses a field's enum value as its index here, so a new field needs its enumerator and its
// entry at the same place. YEARS_PLAYED has to stay the last enumerator, because the size of the
// table, 29 entries, is worked out from it.
constexpr std::array<PlayerRecordField, RECORD_FIELD_COUNT> FIELDS = {
    NameField(Field::FIRST_NAME, " First Name... ", 3, TEXT, Record::FIRST_NAME_WIDTH,
              &Record::firstName),
    NameField(Field::MIDDLE_INITIAL, " Middle Init.. ", 4, UPPER, Record::MIDDLE_INITIAL_WIDTH,
              &Record::middleInitial),
    NameField(Field::LAST_NAME, " Last Name.... ", 5, TEXT, Record::LAST_NAME_WIDTH,
              &Record::lastName),
    NameField(Field::ADDRESS_LINE_1, " Addr Line 1.. ", 6, TEXT, Record::ADDRESS_LINE_WIDTH,
              &Record::addressLine1),
    NameField(Field::ADDRESS_LINE_2, " Addr Line 2.. ", 7, TEXT, Record::ADDRESS_LINE_WIDTH,
              &Record::addressLine2),
    NameField(Field::ADDRESS_LINE_3, " Addr Line 3.. ", 8, TEXT, Record::ADDRESS_LINE_WIDTH,
              &Record::addressLine3),
    NameField(Field::HOME_PHONE, " Home Phone... ", 9, TEXT, Record::PHONE_WIDTH,
              &Record::homePhone),
    NameField(Field::WORK_PHONE, " Work Phone... ", 10, TEXT, Record::PHONE_WIDTH,
              &Record::workPhone),
    NameField(Field::DEPT_CODE, " Dept Code.... ", 11, UPPER, Record::DEPT_CODE_WIDTH,
              &Record::deptCode),
    NameField(Field::NOTES, " Notes........ ", 12, TEXT, Record::NOTES_WIDTH, &Record::notes),
    NameField(Field::PRINT_INDIVIDUAL, " Print Indivl. ", 13, YES_NO, 1,
              RecordFlag{&Record::printIndividual}),
    FigureField(Field::WEEK_PREPAID_THRU, "Week Prepaid Thru............", 3, 2,
                &Record::weekPrepaidThru),
    FigureField(Field::YTD_RIGHT, "YTD Right....................", 4, 3, &Record::ytdRight),
    FigureField(Field::YTD_WRONG, "YTD Wrong....................", 5, 3, &Record::ytdWrong),
    FigureField(Field::YTD_TOTAL_POINTS, "YTD Total Points.............", 6, 4,
                &Record::ytdTotalPoints),
    FigureField(Field::YTD_REGULAR_1ST_COUNT, "YTD Reg 1st Count............", 7, 2,
                &Record::ytdRegular1stCount),
    FigureField(Field::YTD_REGULAR_1ST_AMOUNT, "YTD Reg 1st Amount...........", 8, 7,
                &Record::ytdRegular1stAmount),
    FigureField(Field::YTD_REGULAR_2ND_COUNT, "YTD Reg 2nd Count............", 9, 2,
                &Record::ytdRegular2ndCount),
    FigureField(Field::YTD_REGULAR_2ND_AMOUNT, "YTD Reg 2nd Amount...........", 10, 7,
                &Record::ytdRegular2ndAmount),
    FigureField(Field::YTD_REGULAR_3RD_COUNT, "YTD Reg 3rd Count............", 11, 2,
                &Record::ytdRegular3rdCount),
    FigureField(Field::YTD_RIGHT_OPTION_WEEKS_PLAYED, "YTD Right Optn Weeks Played..", 12, 2,
                &Record::ytdRightOptionWeeksPlayed),
    FigureField(Field::YTD_RIGHT_OPTION_WON, "YTD Won Right Option.........", 13, 2,
                &Record::ytdRightOptionWon),
    FigureField(Field::YTD_RIGHT_OPTION_WINNINGS, "YTD Winnings Right Option....", 14, 7,
                &Record::ytdRightOptionWinnings),
    FigureField(Field::YTD_MONDAY_OPTION_WEEKS_PLAYED, "YTD Monday Optn Weeks Played.", 15, 2,
                &Record::ytdMondayOptionWeeksPlayed, "YTD Tie Brkr Optn Wks Played."),
    FigureField(Field::YTD_MONDAY_OPTION_WON, "YTD Won Monday Option........", 16, 2,
                &Record::ytdMondayOptionWon, "YTD Won Tie Breaker Option..."),
    FigureField(Field::YTD_MONDAY_OPTION_WINNINGS, "YTD Winnings Monday Option...", 17, 7,
                &Record::ytdMondayOptionWinnings, "YTD Winnings Tie Brkr Optn..."),
    FigureField(Field::YTD_WEEKS_PLAYED, "YTD Weeks Played.............", 18, 2,
                &Record::ytdWeeksPlayed),
    FigureField(Field::LAST_WEEK_PLAYED, "Last Week # Played...........", 19, 2,
                &Record::lastWeekPlayed),
    FigureField(Field::YEARS_PLAYED, "Years Played.................", 20, 2, &Record::yearsPlayed),
};

// Compares each entry's own field with its index. If DEPT_CODE (8) and NOTES (9) changed places,
// index 8 would hold 9 and the result would be false. A missing entry is caught too: the empty one
// left at the end would count as FIRST_NAME.
constexpr bool FieldsInScreenOrder() {
  for (int index = 0; index < RECORD_FIELD_COUNT; ++index) {
    if (static_cast<int>(FIELDS[static_cast<std::size_t>(index)].field) != index) return false;
  }
  return true;
}
static_assert(FieldsInScreenOrder(), "the table is looked up by the field's place");

int IndexOf(RecordField field) { return static_cast<int>(field); }

// Overloads for std::visit over the kinds of value.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Clang 14 does not yet deduce an aggregate's template arguments from its initialisers.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Turns typed text into the member's own integer type and stops at the limits of that type: with a
// 16-bit Number, 40000 becomes 32767 and -40000 becomes -32768.
template <typename Number>
Number WholeNumberWithinRange(std::string_view typed) {
  const double rounded = RoundToWhole(DecimalValue(typed));
  // A number too large for the field (or not a number at all) must not wrap round on storing.
  if (std::isnan(rounded)) return 0;
  // The limits of the 16-bit and 32-bit types have exact values as double, so the clamped number
  // fits the cast below. Converting a double outside the target's range is undefined in C++.
  constexpr double lowest = std::numeric_limits<Number>::min();
  constexpr double highest = std::numeric_limits<Number>::max();
  return static_cast<Number>(std::clamp(rounded, lowest, highest));
}

}  // namespace

// The remainder closes the ring: from YEARS_PLAYED, (28 + 1) % 29 gives 0, which is FIRST_NAME.
RecordField NextField(RecordField field) {
  return static_cast<RecordField>((IndexOf(field) + 1) % RECORD_FIELD_COUNT);
}

// The count is added before the remainder is taken because -1 % 29 is -1 in C++, which is no place
// in the table. From FIRST_NAME, (0 + 29 - 1) % 29 gives 28, YEARS_PLAYED.
RecordField PreviousField(RecordField field) {
  return static_cast<RecordField>((IndexOf(field) + RECORD_FIELD_COUNT - 1) % RECORD_FIELD_COUNT);
}

SecondOption SecondOptionOf(const PoolDataBase& pool) {
  return pool.PoolParameters[parameter::optionIsMondayNight] != 0 ? SecondOption::MONDAY_NIGHT
                                                                  : SecondOption::TIE_BREAKER;
}

// The index is not checked, so the field must be one of the enumerators. The reference points into
// the constant table and stays valid for the whole run.
const PlayerRecordField& FieldOf(RecordField field) {
  return FIELDS[static_cast<std::size_t>(IndexOf(field))];
}

// The kind of value decides, not the kind of editor. The print flag is a 16-bit member as well,
// and only its RecordFlag wrapper keeps it from counting as a number here.
bool IsNumberField(const PlayerRecordField& field) {
  return std::holds_alternative<RecordShortNumber>(field.value) ||
         std::holds_alternative<RecordLongNumber>(field.value);
}

std::string_view LabelOf(const PlayerRecordField& field, SecondOption option) {
  if (option == SecondOption::TIE_BREAKER && !field.tieBreakerLabel.empty()) {
    return field.tieBreakerLabel;
  }
  return field.mondayNightLabel;
}

// The figure labels, tie breaker ones included, are 29 characters long, so 43 + 29 gives column
// 72. A label of another length would move the shown value but not the fixed edit column.
int ValueColumnOf(const PlayerRecordField& field, SecondOption option) {
  return field.labelColumn + static_cast<int>(LabelOf(field, option).size());
}

// The flag's " (Y/N)" is a hint for the screen only and is not part of the text that is edited.
// The handler with auto takes both number widths; texts and the flag match their own handlers
// first.
std::string ShownValue(const PlayerRecordField& field, const PlayerRecord& record) {
  return std::visit(Overloaded{
                        [&](RecordText text) { return record.*text; },
                        [&](RecordFlag) { return StartingValue(field, record) + " (Y/N)"; },
                        [&](auto number) { return NumberText(record.*number); },
                    },
                    field.value);
}

// StoreEditedValue compares the edited text with this one to recognise an untouched number, so the
// form of the numbers here must stay the one the editor is given.
std::string StartingValue(const PlayerRecordField& field, const PlayerRecord& record) {
  return std::visit(
      Overloaded{
          [&](RecordText text) { return record.*text; },
          [&](RecordFlag flag) { return std::string(record.*flag.member != 0 ? "Y" : "N"); },
          [&](auto number) { return std::to_string(record.*number); },
      },
      field.value);
}

// With 12345 stored in a field of length 4, the edit starts from "1234". If "1234" comes back,
// even typed anew, the record keeps 12345; if "1235" comes back, 1235 is stored.
void StoreEditedValue(const PlayerRecordField& field, PlayerRecord& record,
                      std::string_view value) {
  // A number that comes back as it was offered keeps what the record holds: a stored figure too
  // long for its field is offered cut short, and walking past it must not store the cut figure.
  if (IsNumberField(field) && value == StartingValue(field, record).substr(0, field.length)) return;
  // A text is fitted to the table's length, which for texts is the record's own width constant.
  // For the flag only an exact "Y" is yes, stored as -1; anything else stores 0.
  std::visit(Overloaded{
                 [&](RecordText text) { record.*text = FitToWidth(value, field.length); },
                 [&](RecordFlag flag) { record.*flag.member = value == "Y" ? -1 : 0; },
                 [&](auto number) {
                   using Number = std::remove_reference_t<decltype(record.*number)>;
                   // Number is the type of the member itself, so the limits applied follow the
                   // record when a member changes between 16 and 32 bits.
                   record.*number = WholeNumberWithinRange<Number>(value);
                 },
             },
             field.value);
}

}  // namespace talvora

// The fields of a player record in the order the pool data base file holds them.
#pragma once

#include <type_traits>

#include "shared/pool_data_base.h"

namespace talvora {

// The number of fields a player has in the pool data base file (every field but `status`).
inline constexpr int PLAYER_FILE_FIELD_COUNT = 35;

// Calls visit(text, width) for each text field and visit(number) for each number field, from
// `firstName` to `reservedText`, so that the file's writer and reader and the hand-off all follow
// one list. Works on a const record as well.
template <typename Record, typename Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PlayerRecord>
void VisitPlayerFileFields(Record& record, Visitor&& visit) {
  visit(record.firstName, PlayerRecord::FIRST_NAME_WIDTH);
  visit(record.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  visit(record.lastName, PlayerRecord::LAST_NAME_WIDTH);
  visit(record.addressLine1, PlayerRecord::ADDRESS_LINE_WIDTH);
  visit(record.addressLine2, PlayerRecord::ADDRESS_LINE_WIDTH);
  visit(record.addressLine3, PlayerRecord::ADDRESS_LINE_WIDTH);
  visit(record.homePhone, PlayerRecord::PHONE_WIDTH);
  visit(record.workPhone, PlayerRecord::PHONE_WIDTH);
  visit(record.notes, PlayerRecord::NOTES_WIDTH);
  visit(record.printIndividual);
  visit(record.ytdRight);
  visit(record.ytdWrong);
  visit(record.ytdTotalPoints);
  visit(record.ytdRegular1stCount);
  visit(record.ytdRegular1stAmount);
  visit(record.ytdRegular2ndCount);
  visit(record.ytdRegular2ndAmount);
  visit(record.ytdRegular3rdCount);
  visit(record.ytdRightOptionWeeksPlayed);
  visit(record.ytdRightOptionWon);
  visit(record.ytdRightOptionWinnings);
  visit(record.ytdMondayOptionWeeksPlayed);
  visit(record.ytdMondayOptionWon);
  visit(record.ytdMondayOptionWinnings);
  visit(record.ytdPotOfGoldWinnings);
  visit(record.ytdWeeksPlayed);
  visit(record.lastWeekPlayed);
  visit(record.weekPrepaidThru);
  visit(record.deptCode, PlayerRecord::DEPT_CODE_WIDTH);
  visit(record.yearsPlayed);
  visit(record.reservedInt1);
  visit(record.reservedInt2);
  visit(record.reservedAmount1);
  visit(record.reservedAmount2);
  visit(record.reservedText, PlayerRecord::RESERVED_TEXT_WIDTH);
}

}  // namespace talvora

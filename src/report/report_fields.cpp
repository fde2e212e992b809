// Pieces of report lines that several result reports print alike.
#include "report/report_fields.h"

#include <cmath>

#include "report/picture_text.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Ranked lines store 999 minus the difference, so a stored 986 stands for 13 and a stored 0 for
// 999.
constexpr std::int64_t LARGEST_DIFFERENCE = 999;

char FirstCharacterOrBlank(std::string_view text) { return text.empty() ? ' ' : text.front(); }

}  // namespace

std::string RightAligned(std::string_view text, int width) {
  std::string aligned(text);
  // The size is compared as an int so that a negative width leaves the text whole instead of
  // turning into a huge unsigned number.
  if (static_cast<int>(aligned.size()) < width) aligned.insert(0, width - aligned.size(), ' ');
  return aligned;
}

std::string RightAlignedNumber(std::int64_t number, int width) {
  return RightAligned(std::to_string(number), width);
}

std::string CountOrBlanks(std::int64_t count) {
  // Zero is caught here because the two-character number would print it as " 0".
  return count > 0 ? TwoCharacterNumber(static_cast<long>(count)) : std::string(2, ' ');
}

std::string MoneyOrBlanks(std::string_view picture, std::int64_t cents) {
  return cents > 0 ? MoneyText(picture, cents) : std::string(picture.size(), ' ');
}

std::string RightPercentText(std::int64_t right, std::int64_t wrong, PercentForm form) {
  const std::int64_t picks = right + wrong;
  // Not-a-number fails PercentText's range test and so prints as blanks. With 23 right and 12
  // wrong the fraction is 0.65714..., printed as 65.7%.
  const double fraction =
      picks == 0 ? std::nan("") : static_cast<double>(right) / static_cast<double>(picks);
  return PercentText(fraction, form);
}

std::int64_t DifferenceOfStoredKey(std::int64_t storedKey) {
  return LARGEST_DIFFERENCE - storedKey;
}

std::string DifferenceText(std::int64_t storedKey, LargestDifference largest) {
  const std::int64_t difference = DifferenceOfStoredKey(storedKey);
  if (difference == LARGEST_DIFFERENCE && largest == LargestDifference::BLANK) {
    return std::string(3, ' ');
  }
  return RightAlignedNumber(difference, 3);
}

const PlayerRecord& ListedPlayer(const PoolDataBase& pool, std::int64_t playerNumber) {
  // Static, because the caller gets a reference that must outlive this call; every number outside
  // the table shares this one record.
  static const PlayerRecord NO_PLAYER;
  if (playerNumber < 1 || playerNumber > LAST_PLAYER) return NO_PLAYER;
  return pool.Players[static_cast<std::size_t>(playerNumber)];
}

std::string MondayTieOptionName(std::int32_t optionIsMondayNight) {
  return optionIsMondayNight != 0 ? "MONDAY NIGHT OPTION" : "TIE BREAKER OPTION";
}

// The result lets a page heading add these lines to the count it returns.
int PrintPoolTitle(ReportWriter& writer, std::string_view poolTitle, int width) {
  if (poolTitle.empty()) return 0;
  writer.PrintCentred(poolTitle, width);
  writer.EndLine();
  writer.EndLine();
  return 2;
}

// Nothing is returned here, so the caller counts this one line itself.
void PrintPoolLine(ReportWriter& writer, PoolLineLayout layout, std::int64_t poolNumber,
                   std::string_view reportTitle, std::int64_t week) {
  writer.Print("POOL");
  writer.PrintListNumber(poolNumber);
  writer.PrintCentred(reportTitle, layout.titleWidth);
  writer.PrintAt(layout.weekColumn, "WEEK");
  writer.PrintListNumber(week);
  writer.EndLine();
}

std::string PlayerSortKey(const PlayerRecord& player, int playerNumber) {
  // The fixed width keeps the initials and number at the same positions in every key. Player 7
  // ends in " 7" and sorts before "12", as a blank precedes digits.
  return UpperCaseLetters(FitToWidth(player.lastName, PlayerRecord::LAST_NAME_WIDTH)) +
         UpperCaseLetter(FirstCharacterOrBlank(player.firstName)) +
         UpperCaseLetter(FirstCharacterOrBlank(player.middleInitial)) +
         TwoCharacterNumber(playerNumber);
}

}  // namespace talvora

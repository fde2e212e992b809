// The texts and amounts of the export: the suite's fixed-width texts in UTF-8, players' names and
// amounts as decimal dollars.
#include "export/export_text.h"

#include <cstdlib>

#include "platform/code_page_437.h"
#include "report/report_fields.h"
#include "report/report_name.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {}  // namespace

// Turns the suite's stored texts and cent amounts into the strings that the pages and CSV files
// print. ExportText trims the blanks before it converts to UTF-8, and StoredAmount and
// PlaceOrdinal build on it, so their tests for an empty text also catch one that held blanks
// alone.
std::string ExportText(std::string_view stored) {
  return Utf8OfCodePage437Text(WithoutBlanksAround(stored));
}

std::string PlayerDisplayName(const PoolDataBase& pool, std::int64_t playerNumber) {
  const PlayerRecord& player = ListedPlayer(pool, playerNumber);
  if (!player.InUse()) {
    return DeletedPlayerText(static_cast<int>(playerNumber), DeletedPlayerForm::PLAIN_PLAYER);
  }
  return ExportText(PlayerFullName(player));
}

std::string Dollars(std::int64_t cents) { return CentsText(cents); }

std::string StoredAmount(std::string_view text) {
  const std::string amount = ExportText(text);
  return amount.empty() ? Dollars(0) : amount;
}

std::string PlaceOrdinal(std::string_view placeText) {
  const std::string place = ExportText(placeText);
  // A text with anything but digits in it goes back trimmed but without a suffix, which also keeps
  // atoi to plain digits.
  if (place.empty() || place.find_first_not_of("0123456789") != std::string::npos) return place;
  const int number = std::atoi(place.c_str());
  const int lastTwo = number % 100;
  const int last = number % 10;
  const char* suffix = "th";
  // The last two digits decide first: 112 ends in 12 and stays "112th" although its last digit is
  // 2, while 22 becomes "22nd".
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return place + suffix;
}

std::string PercentNumber(std::string_view percentText) {
  std::string_view text = WithoutBlanksAround(percentText);
  // The blanks are gone by now, so "65.7% " loses its sign too. The test for an empty text must
  // come first, since back() needs a character.
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace talvora

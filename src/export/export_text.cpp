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
namespace {

}  // namespace

std::string ExportText(std::string_view stored) {
  return Utf8OfCodePage437Text(WithoutBlanksAround(stored));
}

std::string PlayerDisplayName(const PoolDataBase& pool, std::int64_t playerNumber) {
  const PlayerRecord& player = ListedPlayer(pool, playerNumber);
  if (!player.InUse()) {
    return DeletedPlayerText(static_cast<int>(playerNumber), DeletedPlayerForm::PLAIN_PLAYER);
  }
  std::string name;
  for (const std::string_view part : {std::string_view(player.firstName),
                                      std::string_view(player.middleInitial),
                                      std::string_view(player.lastName)}) {
    const std::string text = ExportText(part);
    if (text.empty()) continue;
    if (!name.empty()) name += ' ';
    name += text;
  }
  return name;
}

std::string Dollars(std::int64_t cents) { return CentsText(cents); }

std::string StoredAmount(std::string_view text) {
  const std::string amount = ExportText(text);
  return amount.empty() ? Dollars(0) : amount;
}

std::string PercentNumber(std::string_view percentText) {
  std::string_view text = WithoutBlanksAround(percentText);
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace talvora

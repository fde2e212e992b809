// How the reports name a player: the short name, its dotted fixed-width form and the deleted form.
#include "report/report_name.h"

#include <algorithm>

#include "shared/number_text.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Builds the name texts that fill a report's name column. FixedWidthName ties the pieces together:
// it takes ReportName for a player in use or DeletedPlayerText for one who is not, pads the result
// through PadWithDots and adds the arrow last. The functions share no state and return new
// strings.
char FirstCharacterOr(std::string_view text, char otherwise) {
  return text.empty() ? otherwise : text.front();
}

}  // namespace

std::string ReportName(const PlayerRecord& player, int lastNameLimit) {
  // Cut first, so that a last name cut at a blank does not leave that blank before the initials.
  std::string_view lastName = WithoutTrailingBlanks(player.lastName);
  // A negative limit counts as 0, since the cast would turn it into a huge length that cuts
  // nothing. With a limit of 4, "VAN DYKE" is cut to "VAN " and trimmed to "VAN".
  lastName = WithoutTrailingBlanks(
      lastName.substr(0, static_cast<std::size_t>(std::max(lastNameLimit, 0))));
  std::string name(lastName);
  name += ' ';
  // An empty first name still takes its column as a blank, so a middle initial stays in its usual
  // place.
  name += FirstCharacterOr(player.firstName, ' ');
  const char middleInitial = FirstCharacterOr(player.middleInitial, ' ');
  if (middleInitial != ' ') name += middleInitial;
  return name;
}

std::string DeletedPlayerText(int playerNumber, DeletedPlayerForm form) {
  const std::string number = TwoCharacterNumber(playerNumber);
  switch (form) {
    case DeletedPlayerForm::STARRED_PLAYER:
      return "*PLAYER #" + number + " DELETED";
    case DeletedPlayerForm::STARRED_PLYR:
      return "*PLYR #" + number + "DELETED";
    case DeletedPlayerForm::PLAIN_PLAYER:
      return "PLAYER #" + number + " DELETED";
    case DeletedPlayerForm::BLANK:
      break;
  }
  return {};
}

std::string PadWithDots(std::string_view text, int width, int maximumDots) {
  std::string padded(text);
  int dots = width - static_cast<int>(text.size());
  // NO_DOT_LIMIT is -1 and must not reach std::min, where it would win and suppress the dots. With
  // width 19, a 12-character name lacks 7 dots; a limit of 3 leaves the result at 15 characters.
  if (maximumDots != NO_DOT_LIMIT) dots = std::min(dots, maximumDots);
  if (dots > 0) padded.append(static_cast<std::size_t>(dots), '.');
  return padded;
}

std::string FixedWidthName(const PlayerRecord& player, int playerNumber,
                           const ReportNameLayout& layout) {
  const bool arrow = layout.ending == NameEnding::ARROW;
  if (!player.InUse() && layout.deletedForm == DeletedPlayerForm::BLANK) {
    // The blank form returns before the padding, which would fill its empty text with dots. Width
    // 19 with an arrow gives 20 blanks.
    return std::string(static_cast<std::size_t>(std::max(layout.width, 0) + (arrow ? 1 : 0)), ' ');
  }
  const std::string name = player.InUse() ? ReportName(player, layout.lastNameLimit)
                                          : DeletedPlayerText(playerNumber, layout.deletedForm);
  return PadWithDots(name, layout.width, layout.maximumDots) + (arrow ? ">" : "");
}

}  // namespace talvora

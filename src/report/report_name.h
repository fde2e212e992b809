// How the reports name a player: the short name, its dotted fixed-width form and the deleted form.
#pragma once

#include <string>
#include <string_view>

#include "shared/pool_data_base.h"

namespace talvora {

// The last name without its trailing blanks (cut to lastNameLimit characters first), one blank,
// the first letter of the first name, then the middle initial unless it is a blank.
std::string ReportName(const PlayerRecord& player,
                       int lastNameLimit = PlayerRecord::LAST_NAME_WIDTH);

// The text a report prints in place of the name of a player whose number is no longer in use;
// nn is the two-character player number.
enum class DeletedPlayerForm {
  STARRED_PLAYER,  // "*PLAYER #nn DELETED", 19 characters
  STARRED_PLYR,    // "*PLYR #nnDELETED", 16 characters, for the narrowest columns
  PLAIN_PLAYER,    // "PLAYER #nn DELETED", 18 characters
  BLANK,           // blanks over the whole name, the arrow included
};
std::string DeletedPlayerText(int playerNumber, DeletedPlayerForm form);

inline constexpr int NO_DOT_LIMIT = -1;

// The text followed by dots up to `width` characters, with at most maximumDots dots when a limit
// is given. A text of `width` characters or more is returned as it stands.
std::string PadWithDots(std::string_view text, int width, int maximumDots = NO_DOT_LIMIT);

// Whether the name is followed by ">".
enum class NameEnding { NONE, ARROW };

// A report's fixed-width name column.
struct ReportNameLayout {
  // The name and its dots, the arrow not counted.
  int width = 19;
  int lastNameLimit = PlayerRecord::LAST_NAME_WIDTH;
  int maximumDots = NO_DOT_LIMIT;
  DeletedPlayerForm deletedForm = DeletedPlayerForm::STARRED_PLAYER;
  NameEnding ending = NameEnding::NONE;
};

// The name column of a player in a report: the ReportName of a player in use, or the deleted
// form, padded with dots to the width and followed by the ending.
std::string FixedWidthName(const PlayerRecord& player, int playerNumber,
                           const ReportNameLayout& layout);

}  // namespace talvora

// Player names in the reports: the short name, the dotted column and the deleted player.
#include "report/report_name.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

// Builds an in-use player record whose name fields are padded to their stored widths, so the tests
// show that the name functions drop the padding themselves. Each test hands such a record, a
// player number or a plain text to one function. The last test joins them: a layout decides how
// far the last name is cut, how it is dotted, what a deleted player shows and whether an arrow
// follows.
PlayerRecord Player(const std::string& lastName, const std::string& firstName,
                    const std::string& middleInitial) {
  PlayerRecord player;
  player.status = PLAYER_IN_USE;
  player.lastName = FitToWidth(lastName, PlayerRecord::LAST_NAME_WIDTH);
  player.firstName = FitToWidth(firstName, PlayerRecord::FIRST_NAME_WIDTH);
  player.middleInitial = FitToWidth(middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  return player;
}

// Only the status is blanked. The name stays in the record, so a column that still printed it
// would show "GONE L" and fail.
PlayerRecord Deleted() {
  PlayerRecord player = Player("GONE", "LONG", "");
  player.status = " ";
  return player;
}

TEST(ReportName, IsLastNameFirstInitialAndMiddleInitialUnlessBlank) {
  EXPECT_EQ(ReportName(Player("Smith", "John", "Q")), "Smith JQ");
  EXPECT_EQ(ReportName(Player("Smith", "John", "")), "Smith J");
  EXPECT_EQ(ReportName(Player("Van Der Berg", "Ann", "")), "Van Der Berg A");
  EXPECT_EQ(ReportName(Player("MACKENZIE-SMYTH", "Al", "B")), "MACKENZIE-SMYTH AB");
  // A blank first initial is kept while a blank middle initial is dropped: no last name, the
  // separating blank and the blank initial give two blanks.
  EXPECT_EQ(ReportName(Player("", "", "")), "  ");
}

TEST(ReportName, ShortensTheLastNameWithoutLeavingABlankAtTheCut) {
  EXPECT_EQ(ReportName(Player("MACKENZIE-SMYTH", "Al", "B"), 13), "MACKENZIE-SMY AB");
  // Eight characters of the name are "VAN DER " with a blank at the cut. That blank goes before "
  // A" is added, otherwise two blanks would stand there.
  EXPECT_EQ(ReportName(Player("VAN DER BERG", "Ann", ""), 8), "VAN DER A");
  EXPECT_EQ(ReportName(Player("LEE", "Kim", ""), 13), "LEE K");
}

TEST(DeletedPlayerText, HasTheTwoCharacterNumberInEachForm) {
  EXPECT_EQ(DeletedPlayerText(5, DeletedPlayerForm::STARRED_PLAYER), "*PLAYER # 5 DELETED");
  EXPECT_EQ(DeletedPlayerText(42, DeletedPlayerForm::STARRED_PLAYER).size(), 19u);
  // This form has no blank after the number, which makes it 16 characters, the width of the narrow
  // column below.
  EXPECT_EQ(DeletedPlayerText(42, DeletedPlayerForm::STARRED_PLYR), "*PLYR #42DELETED");
  EXPECT_EQ(DeletedPlayerText(7, DeletedPlayerForm::PLAIN_PLAYER), "PLAYER # 7 DELETED");
}

TEST(PadWithDots, FillsToTheWidthWithinTheDotLimit) {
  EXPECT_EQ(PadWithDots("SMITH J", 19), "SMITH J............");
  // The dot limit wins over the width: 2 blanks and 16 dots make 18 characters, not 19.
  EXPECT_EQ(PadWithDots("  ", 19, 16), "  ................");
  EXPECT_EQ(PadWithDots("EXACTLY NINETEEN CH", 19), "EXACTLY NINETEEN CH");
  // The text has 20 characters and comes back uncut, so padding never shortens a name.
  EXPECT_EQ(PadWithDots("LONGER THAN NINETEEN", 19), "LONGER THAN NINETEEN");
}

TEST(FixedWidthName, LaysOutEachReportsNameColumn) {
  const PlayerRecord smith = Player("SMITH", "JOHN", "Q");
  const PlayerRecord longName = Player("MACKENZIE-SMYTH", "AL", "B");

  // The width does not count the arrow: 8 characters of name and 11 dots fill the 19, and the
  // arrow is the 20th.
  const ReportNameLayout resultList{19, PlayerRecord::LAST_NAME_WIDTH, 16,
                                    DeletedPlayerForm::STARRED_PLAYER, NameEnding::ARROW};
  EXPECT_EQ(FixedWidthName(smith, 3, resultList), "SMITH JQ...........>");
  EXPECT_EQ(FixedWidthName(Deleted(), 3, resultList), "*PLAYER # 3 DELETED>");

  const ReportNameLayout narrowMatrix{16, 13, NO_DOT_LIMIT, DeletedPlayerForm::STARRED_PLYR,
                                      NameEnding::NONE};
  // Thirteen characters of last name, a blank and two initials fill the 16 exactly, so no dot is
  // added.
  EXPECT_EQ(FixedWidthName(longName, 12, narrowMatrix), "MACKENZIE-SMY AB");
  EXPECT_EQ(FixedWidthName(smith, 12, narrowMatrix), "SMITH JQ........");
  EXPECT_EQ(FixedWidthName(Deleted(), 12, narrowMatrix), "*PLYR #12DELETED");

  const ReportNameLayout standings{18, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                   DeletedPlayerForm::PLAIN_PLAYER, NameEnding::ARROW};
  EXPECT_EQ(FixedWidthName(longName, 1, standings), "MACKENZIE-SMYTH AB>");
  EXPECT_EQ(FixedWidthName(Deleted(), 9, standings), "PLAYER # 9 DELETED>");

  const ReportNameLayout playerPage{19, PlayerRecord::LAST_NAME_WIDTH, NO_DOT_LIMIT,
                                    DeletedPlayerForm::BLANK, NameEnding::ARROW};
  // The blank form also replaces the arrow, so 19 blanks become 20.
  EXPECT_EQ(FixedWidthName(Deleted(), 9, playerPage), std::string(20, ' '));
  EXPECT_EQ(FixedWidthName(smith, 9, playerPage), "SMITH JQ...........>");
}

}  // namespace
}  // namespace talvora

// TVD's start: alone, the menu of each mode, and the page length of its printouts.
#include "players/player_program.h"

#include <gtest/gtest.h>

#include "tvd_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs the whole player program against a scripted terminal and checks what it leaves behind. Run
// queues the keys before it starts the program, since nothing can be typed once the call is under
// way, and returns the program start that ends the run. The operations passed in only note their
// names in ran, so a test can tell which menu entry was reached. The two parameterised suites
// build on Run: one varies the mode received, the other the print options.
class PlayerProgramTest : public TvdFixture {
 protected:
  ProgramStarted Run(const KeyScript& keys) {
    Keys(keys);
    return RunUntilHandOver([&] { RunPlayerProgram(context, RecordingOperations()); });
  }
};

TEST_F(PlayerProgramTest, NotStartedByTvrItEndsAtOnceWithNothingShown) {
  data.handOff = HandOffState{};
  data.handOff.playerProgramMode = 2;
  // Copied after the mode is set, so the comparison below covers the hand-off as well as the pool.
  const SharedData before = data;
  // The cursor is made visible first; otherwise finding it hidden afterwards would prove nothing.
  console.ShowCursor(CursorShape::UNDERLINE);
  // Keys that a menu would use up: 1 is a choice and Esc leaves. Some must still be waiting after
  // the call.
  Keys(Typed("1") + ESC);
  RunPlayerProgram(context, RecordingOperations());
  EXPECT_TRUE(terminal.HasKeysLeft());
  EXPECT_EQ(data, before);
  EXPECT_FALSE(console.cursor().visible);
  for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_TRUE(RowIsBlank(row));
  EXPECT_TRUE(ran.empty());
}

struct ModeCase {
  std::string name;
  std::int16_t playerProgramMode;
  int titleColumn;
  std::string title;
  // What ran holds after option 2, which both menus offer: "list" from the records and lists,
  // "sheets 2" from the pick sheets. The same key therefore shows which menu read it.
  std::string choiceRan;
};

class PlayerProgramModeTest : public PlayerProgramTest,
                              public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlayerProgramModeTest, TheModeChoosesTheMenu) {
  const ModeCase& test = GetParam();
  data.handOff.playerProgramMode = test.playerProgramMode;
  console.ShowCursor(CursorShape::UNDERLINE);
  const SharedData received = HandedOver(Run(Typed("2") + ESC));
  EXPECT_TRUE(ShowsAt(1, test.titleColumn, test.title));
  EXPECT_EQ(ran, std::vector<std::string>{test.choiceRan});
  EXPECT_EQ(received.handOff.playerProgramMode, test.playerProgramMode);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerProgram, PlayerProgramModeTest,
    ::testing::Values(ModeCase{"RecordsAndLists", 1, 24, "MAINTAIN PLAYER RECORDS & LISTS", "list"},
                      ModeCase{"PickSheets", 2, 28, "PRINT PLAYER PICK SHEETS", "sheets 2"},
                      // Any mode but the pick sheets is the records and lists.
                      ModeCase{"NotSet", 0, 24, "MAINTAIN PLAYER RECORDS & LISTS", "list"}),
    CaseName<ModeCase>);

struct PageLengthCase {
  std::string name;
  std::int32_t printerType;
  std::int32_t playerReportPaperSize;
  std::int32_t playerReportHeadingMethod;
  int linesPerPage;
};

class PlayerPageLengthTest : public PlayerProgramTest,
                             public ::testing::WithParamInterface<PageLengthCase> {};

// The results program's own pair stands the other way round, so that only the player program's
// pair can give these lengths.
TEST_P(PlayerPageLengthTest, ThePageLengthComesFromThePlayerProgramsPrintOptions) {
  const PageLengthCase& test = GetParam();
  Parameter(parameter::printerType) = test.printerType;
  Parameter(parameter::playerReportPaperSize) = test.playerReportPaperSize;
  Parameter(parameter::playerReportHeadingMethod) = test.playerReportHeadingMethod;
  // 3 - n swaps the options 1 and 2. For EpsonLegal the player program has paper 2 and heading 1,
  // the results program paper 1 and heading 2; reading the wrong pair would give 260, as in
  // EpsonFirstPageOnly, and not 60.
  Parameter(parameter::paperSize) = 3 - test.playerReportPaperSize;
  Parameter(parameter::headingMethod) = 3 - test.playerReportHeadingMethod;
  // Esc alone, with no printout and no F7, so the page length has to be set without any choice
  // being made.
  Run(ESC);
  EXPECT_EQ(context.reports.linesPerPage, test.linesPerPage);
}

// Paper size counts for printer type 2 only: 62 lines for letter, 81 for legal, while Epson stays
// at 60 even with legal. Heading method 2 adds 200 to the length, so 62 becomes 262 and 81 becomes
// 281.
INSTANTIATE_TEST_SUITE_P(
    PlayerProgram, PlayerPageLengthTest,
    ::testing::Values(PageLengthCase{"EpsonLegal", 1, 2, 1, 60},
                      PageLengthCase{"EpsonFirstPageOnly", 1, 1, 2, 260},
                      PageLengthCase{"LaserJetLetter", 2, 1, 1, 62},
                      PageLengthCase{"LaserJetLegal", 2, 2, 1, 81},
                      PageLengthCase{"LaserJetLetterFirstPageOnly", 2, 1, 2, 262},
                      PageLengthCase{"LaserJetLegalFirstPageOnly", 2, 2, 2, 281},
                      PageLengthCase{"OtherFirstPageOnly", 3, 2, 2, 260}),
    CaseName<PageLengthCase>);

}  // namespace
}  // namespace talvora

// The records and lists menu: its rows and key line, the choices, F7 and Esc.
#include "players/records_and_lists_menu.h"

#include <gtest/gtest.h>

#include "tvd_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// What an operation that works below the menu leaves there.
constexpr int SCRIBBLE_ROW = 16;
const std::string SCRIBBLE = "LEFT BELOW THE MENU";

class RecordsAndListsMenuTest : public TvdFixture {
 protected:
  ProgramStarted RunMenu(const KeyScript& keys) {
    Keys(keys);
    return RunUntilHandOver([&] { RunRecordsAndListsMenu(context, operations); });
  }

  // Makes the operation write on the menu's screen as well as record its call.
  void Scribbles(PlayerOperation PlayerOperations::*member) {
    PlayerOperation recording = operations.*member;
    operations.*member = [recording](TvdContext& tvd) {
      recording(tvd);
      tvd.console.Print(SCRIBBLE_ROW, 17, SCRIBBLE);
      tvd.console.Print(4, 21, SCRIBBLE);
    };
  }

  PlayerOperations operations = RecordingOperations();
};

TEST_F(RecordsAndListsMenuTest, TheMenuRowsAllInTheNormalColours) {
  const ProgramStarted started = RunMenu(ESC);
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(started.programPath, "/suite/");
  EXPECT_EQ(Row(1), " POOL 1 " + std::string(15, ' ') + "MAINTAIN PLAYER RECORDS & LISTS" +
                        std::string(17, ' ') + "WEEK 5 " + std::string(2, ' '));
  EXPECT_EQ(Row(4), std::string(20, ' ') + " 1 - Maintain Player Records" + std::string(32, ' '));
  EXPECT_EQ(Row(6), std::string(20, ' ') + " 2 - Print Player List" + std::string(38, ' '));
  EXPECT_EQ(Row(8), std::string(20, ' ') + " 3 - Print Player Labels" + std::string(36, ' '));
  EXPECT_EQ(Row(10), std::string(20, ' ') + " 4 - Print Balance List" + std::string(37, ' '));
  EXPECT_EQ(Row(12), std::string(13, ' ') + "Option" + std::string(61, ' '));
  for (int row : {2, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
    EXPECT_TRUE(RowIsBlank(row));
  }
  EXPECT_EQ(Row(25), " F7=Set Print Options" + std::string(49, ' ') + "ESC=EXIT  ");
  for (int row : {1, 4, 6, 8, 10, 12, 25}) EXPECT_TRUE(InAttribute(row, 1, SCREEN_COLUMNS, NORMAL));
  EXPECT_TRUE(ran.empty());
}

struct KeyLineCase {
  std::string name;
  std::int32_t printerType;
  std::int32_t playerReportPaperSize;
  std::string printOptions;
};

class RecordsAndListsKeyLineTest : public RecordsAndListsMenuTest,
                                   public ::testing::WithParamInterface<KeyLineCase> {};

// The results program's paper size, set the other way, has no say in the player program.
TEST_P(RecordsAndListsKeyLineTest, TheKeyLineNamesThePaperOfTheLaserJetOnly) {
  const KeyLineCase& test = GetParam();
  Parameter(parameter::printerType) = test.printerType;
  Parameter(parameter::playerReportPaperSize) = test.playerReportPaperSize;
  Parameter(parameter::paperSize) = 3 - test.playerReportPaperSize;
  RunMenu(ESC);
  EXPECT_EQ(Row(25), " " + test.printOptions + std::string(70 - 1 - test.printOptions.size(), ' ') +
                         "ESC=EXIT  ");
}

INSTANTIATE_TEST_SUITE_P(
    RecordsAndListsMenu, RecordsAndListsKeyLineTest,
    ::testing::Values(KeyLineCase{"Epson", 1, 2, "F7=Set Print Options"},
                      KeyLineCase{"LaserJetLetter", 2, 1, "F7=Set Print Options(LETTER)"},
                      KeyLineCase{"LaserJetLegal", 2, 2, "F7=Set Print Options(LEGAL)"},
                      KeyLineCase{"LaserJetNotChosen", 2, 0, "F7=Set Print Options(LETTER)"},
                      KeyLineCase{"Other", 3, 2, "F7=Set Print Options"}),
    CaseName<KeyLineCase>);

TEST_F(RecordsAndListsMenuTest, EnterAndTheDigitsWithoutAnEntryAskAgain) {
  RunMenu(ENTER + Typed("056789") + ENTER + ESC);
  EXPECT_TRUE(ran.empty());
  // Each request starts with an empty field.
  EXPECT_TRUE(ShowsAt(12, 22, " "));
}

struct ChoiceCase {
  std::string name;
  std::string option;
  PlayerOperation PlayerOperations::*operation;
  std::string ran;
  bool menuDrawnAgain;
};

class RecordsAndListsChoiceTest : public RecordsAndListsMenuTest,
                                  public ::testing::WithParamInterface<ChoiceCase> {};

// The player records take the whole screen, so the menu is drawn anew after them; the list and
// the labels ask below the menu, which stays as they leave it.
TEST_P(RecordsAndListsChoiceTest, EachChoiceRunsItsOperation) {
  const ChoiceCase& test = GetParam();
  Scribbles(test.operation);
  // A second choice after the first shows that the option is asked again either way.
  RunMenu(Typed(test.option) + Typed(test.option) + ESC);
  EXPECT_EQ(ran, (std::vector<std::string>{test.ran, test.ran}));
  if (test.menuDrawnAgain) {
    EXPECT_TRUE(RowIsBlank(SCRIBBLE_ROW));
    EXPECT_TRUE(ShowsAt(4, 21, " 1 - Maintain Player Records"));
  } else {
    EXPECT_TRUE(ShowsAt(SCRIBBLE_ROW, 17, SCRIBBLE));
    EXPECT_TRUE(ShowsAt(4, 21, SCRIBBLE));
  }
  EXPECT_TRUE(ShowsAt(25, 2, "F7=Set Print Options"));
}

INSTANTIATE_TEST_SUITE_P(
    RecordsAndListsMenu, RecordsAndListsChoiceTest,
    ::testing::Values(
        ChoiceCase{"PlayerRecords", "1", &PlayerOperations::maintainPlayerRecords, "records", true},
        ChoiceCase{"PlayerList", "2", &PlayerOperations::printPlayerList, "list", false},
        ChoiceCase{"PlayerLabels", "3", &PlayerOperations::printPlayerLabels, "labels", false},
        ChoiceCase{"BalanceList", "4", &PlayerOperations::printBalanceList, "balances", false}),
    CaseName<ChoiceCase>);

TEST_F(RecordsAndListsMenuTest, AChoiceNotBuiltYetShowsTheMenuAgain) {
  operations = PlayerOperations{};
  context.console.Print(SCRIBBLE_ROW, 17, SCRIBBLE);
  RunMenu(Typed("2") + ESC);
  EXPECT_TRUE(RowIsBlank(SCRIBBLE_ROW));
}

TEST_F(RecordsAndListsMenuTest, AnAbandonedPrintoutDrawsTheWholeMenuAgain) {
  operations.printPlayerList = [this](TvdContext& tvd) {
    ran.push_back("list");
    tvd.console.Print(SCRIBBLE_ROW, 17, SCRIBBLE);
    throw ReturnToMenu{MenuChoice::OWN_MENU};
  };
  RunMenu(Typed("2") + Typed("3") + ESC);
  EXPECT_EQ(ran, (std::vector<std::string>{"list", "labels"}));
  EXPECT_TRUE(RowIsBlank(SCRIBBLE_ROW));
  EXPECT_TRUE(ShowsAt(6, 21, " 2 - Print Player List"));
}

// Every printout starts as not cancelled, whatever the one before it left.
TEST_F(RecordsAndListsMenuTest, APrintoutStartsNotCancelled) {
  std::vector<bool> cancelledAtStart;
  operations.printPlayerList = [&](TvdContext& tvd) {
    cancelledAtStart.push_back(tvd.reports.printCancelled);
    tvd.reports.printCancelled = true;
  };
  RunMenu(Typed("2") + Typed("2") + ESC);
  EXPECT_EQ(cancelledAtStart, (std::vector<bool>{false, false}));
}

TEST_F(RecordsAndListsMenuTest, F7ChangesThePlayerProgramsPrintOptionsOnly) {
  Parameter(parameter::printerType) = 2;
  context.reports.linesPerPage = 62;
  // Legal paper, then headings on the first page only; F10 leaves from the heading field.
  RunMenu(F7 + Typed("2") + Typed("2") + F10 + ESC);
  EXPECT_EQ(Parameter(parameter::playerReportPaperSize), 2);
  EXPECT_EQ(Parameter(parameter::playerReportHeadingMethod), 2);
  EXPECT_EQ(Parameter(parameter::paperSize), 1);
  EXPECT_EQ(Parameter(parameter::headingMethod), 1);
  EXPECT_EQ(context.reports.linesPerPage, 281);
  // The whole menu is drawn again, with the paper now chosen.
  EXPECT_TRUE(ShowsAt(1, 24, "MAINTAIN PLAYER RECORDS & LISTS"));
  EXPECT_TRUE(ShowsAt(8, 21, " 3 - Print Player Labels"));
  EXPECT_TRUE(ShowsAt(12, 14, "Option"));
  EXPECT_TRUE(RowIsBlank(13));
  EXPECT_EQ(Row(25), " F7=Set Print Options(LEGAL)" + std::string(42, ' ') + "ESC=EXIT  ");
}

TEST_F(RecordsAndListsMenuTest, EscHandsTheSharedDataBackToTvr) {
  operations.maintainPlayerRecords = [](TvdContext& tvd) {
    tvd.pool().Players[7].lastName = "CHANGED";
  };
  const SharedData received = HandedOver(RunMenu(Typed("1") + ESC));
  EXPECT_EQ(received.pool.Players[7].lastName, "CHANGED");
  EXPECT_EQ(received.handOff, data.handOff);
  EXPECT_EQ(received.handOff.returnMenu, 1);
}

TEST_F(RecordsAndListsMenuTest, ATvrThatCannotBeStartedLeavesTheMenuToChooseFrom) {
  programs.missing = {"TVR"};
  // Esc, then the key the error handler's message waits for, then a choice on the menu drawn
  // again.
  Keys(ESC + Typed("x") + Typed("2"));
  EXPECT_THROW(RunRecordsAndListsMenu(context, operations), KeyScriptExhausted);
  EXPECT_EQ(ran, std::vector<std::string>{"list"});
  EXPECT_TRUE(ShowsAt(1, 24, "MAINTAIN PLAYER RECORDS & LISTS"));
  EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
}

}  // namespace
}  // namespace talvora

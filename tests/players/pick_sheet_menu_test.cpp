// The pick-sheet menu: its rows, the mark of the last layout, the five choices and Esc.
#include "players/pick_sheet_menu.h"

#include <gtest/gtest.h>

#include "tvd_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

constexpr int LAYOUT_ROWS[] = {4, 6, 8, 10};

class PickSheetMenuTest : public TvdFixture {
 protected:
  PickSheetMenuTest() { data.handOff.playerProgramMode = 2; }

  // The script has to bring the menu to its hand-over, so the scripts in this file end with ESC.
  // The operations are captured by reference, which lets a test exchange one of them beforehand.
  ProgramStarted RunMenu(const KeyScript& keys) {
    Keys(keys);
    return RunUntilHandOver([&] { RunPickSheetMenu(context, operations); });
  }

  // The rows of the four layouts that carry the check mark; every other one is blank there.
  std::vector<int> MarkedRows() const {
    std::vector<int> marked;
    for (int row : LAYOUT_ROWS) {
      // A cell that holds neither the mark nor a blank fails the test but does not stop it, so the
      // remaining rows are still looked at.
      const std::uint8_t character = console.CharacterAt(row, CHECK_MARK_COLUMN);
      if (character == CHECK_MARK)
        marked.push_back(row);
      else
        EXPECT_EQ(character, ' ') << "row " << row;
    }
    return marked;
  }

  PlayerOperations operations = RecordingOperations();
};

TEST_F(PickSheetMenuTest, TheMenuRowsOnAnEpsonPrinter) {
  const ProgramStarted started = RunMenu(ESC);
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(Row(1), " POOL 1 " + std::string(19, ' ') + "PRINT PLAYER PICK SHEETS" +
                        std::string(20, ' ') + "WEEK 5 " + std::string(2, ' '));
  // Nineteen blanks put the mark in column 20. The unmarked rows have a blank there instead, so
  // the texts of all five options start in column 21.
  const std::string mark(1, static_cast<char>(CHECK_MARK));
  EXPECT_EQ(Row(4),
            std::string(19, ' ') + mark + " 1 - Half Page With Stub" + std::string(36, ' '));
  EXPECT_EQ(Row(6), std::string(20, ' ') + " 2 - Half Page Without Stub" + std::string(33, ' '));
  EXPECT_EQ(Row(8), std::string(20, ' ') + " 3 - Full Page With Stub" + std::string(36, ' '));
  EXPECT_EQ(Row(10), std::string(20, ' ') + " 4 - Full Page Without Stub" + std::string(33, ' '));
  EXPECT_EQ(Row(12), std::string(20, ' ') + " 5 - Print Game Result Sheets" + std::string(31, ' '));
  EXPECT_EQ(Row(14), std::string(13, ' ') + "Option" + std::string(61, ' '));
  EXPECT_EQ(Row(20), std::string(9, ' ') +
                         "All Pick Sheets are printed on Letter size Paper (8 1/2 x 11)." +
                         std::string(9, ' '));
  // Together with the rows compared above and row 25 below, this list accounts for all 25 rows, so
  // stray text anywhere on the screen fails the test.
  for (int row : {2, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 21, 22, 23, 24}) {
    EXPECT_TRUE(RowIsBlank(row));
  }
  EXPECT_EQ(Row(25), std::string(70, ' ') + "ESC=EXIT  ");
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    // Row 14 holds the option prompt and is exempt from the check for one uniform attribute.
    if (row != 14) {
      EXPECT_TRUE(InAttribute(row, 1, SCREEN_COLUMNS, NORMAL));
    }
  }
  EXPECT_TRUE(ran.empty());
}

struct PrinterTypeCase {
  std::string name;
  std::int32_t printerType;
  bool remindsOfPageLength;
};

class PickSheetPrinterTypeTest : public PickSheetMenuTest,
                                 public ::testing::WithParamInterface<PrinterTypeCase> {};

TEST_P(PickSheetPrinterTypeTest, OnlyOtherPrintersAreToldOfTheSixtySixLines) {
  Parameter(parameter::printerType) = GetParam().printerType;
  RunMenu(ESC);
  // For these printer types a blank row 22 is the whole expectation; the checks below apply to the
  // reminder's text.
  if (!GetParam().remindsOfPageLength) {
    EXPECT_TRUE(RowIsBlank(22));
    return;
  }
  EXPECT_EQ(Row(22), std::string(14, ' ') + " Printer should be set to print 66 lines per page." +
                         std::string(16, ' '));
  EXPECT_TRUE(InAttribute(22, 1, 46, NORMAL));
  // Only the number stands out: the text starts in column 15 with a blank, which puts "66" in
  // columns 47 and 48.
  EXPECT_TRUE(InAttribute(22, 47, 48, HIGHLIGHT));
  EXPECT_TRUE(InAttribute(22, 49, SCREEN_COLUMNS, NORMAL));
}

INSTANTIATE_TEST_SUITE_P(PickSheetMenu, PickSheetPrinterTypeTest,
                         ::testing::Values(PrinterTypeCase{"Epson", 1, false},
                                           PrinterTypeCase{"LaserJet", 2, false},
                                           PrinterTypeCase{"Other", 3, true}),
                         CaseName<PrinterTypeCase>);

struct CheckMarkCase {
  std::string name;
  std::int32_t pickSheetLayout;
  // Layout n stands on row 2n + 2, so layout 3 expects row 8. An empty list expects blanks on all
  // four layout rows.
  std::vector<int> markedRows;
};

class PickSheetCheckMarkTest : public PickSheetMenuTest,
                               public ::testing::WithParamInterface<CheckMarkCase> {};

TEST_P(PickSheetCheckMarkTest, TheLastLayoutIsMarked) {
  Parameter(parameter::pickSheetLayout) = GetParam().pickSheetLayout;
  RunMenu(ESC);
  EXPECT_EQ(MarkedRows(), GetParam().markedRows);
}

INSTANTIATE_TEST_SUITE_P(
    PickSheetMenu, PickSheetCheckMarkTest,
    ::testing::Values(CheckMarkCase{"HalfPageWithStub", 1, {4}},
                      CheckMarkCase{"FullPageWithStub", 3, {8}},
                      CheckMarkCase{"FullPageWithoutStub", 4, {10}},
                      // A layout never chosen, or out of range in a damaged pool, marks none.
                      CheckMarkCase{"NeverChosen", 0, {}},
                      CheckMarkCase{"TheGameResultSheets", 5, {}},
                      CheckMarkCase{"Negative", -3, {}}),
    CaseName<CheckMarkCase>);

TEST_F(PickSheetMenuTest, ALayoutIsRememberedAndPrintedWithItsChoice) {
  Parameter(parameter::pickSheetLayout) = 3;
  // Collects the marks seen during each print call. Layout 3 is stored at first, so the print for
  // choice 1 still sees row 8; the redrawn menu then marks row 4, which the print for choice 4
  // sees, and row 10 is marked only after that.
  std::vector<std::vector<int>> marksWhilePrinting;
  operations.printPickSheets = [&](TvdContext&, PickSheetChoice choice) {
    ran.push_back("sheets " + std::to_string(static_cast<int>(choice)));
    marksWhilePrinting.push_back(MarkedRows());
  };
  const SharedData received = HandedOver(RunMenu(Typed("1") + Typed("4") + ESC));
  EXPECT_EQ(ran, (std::vector<std::string>{"sheets 1", "sheets 4"}));
  // The layout is set before the sheets print; the screen is the printout's until it is done.
  EXPECT_EQ(marksWhilePrinting, (std::vector<std::vector<int>>{{8}, {4}}));
  EXPECT_EQ(MarkedRows(), std::vector<int>{10});
  // Read from the data handed to the next program, so the new layout has to survive the hand-over
  // as well.
  EXPECT_EQ(received.pool.PoolParameters[parameter::pickSheetLayout], 4);
}

TEST_F(PickSheetMenuTest, TheGameResultSheetsLeaveTheLayoutAsItWas) {
  Parameter(parameter::pickSheetLayout) = 3;
  RunMenu(Typed("5") + ESC);
  EXPECT_EQ(ran, std::vector<std::string>{"sheets 5"});
  EXPECT_EQ(Parameter(parameter::pickSheetLayout), 3);
  EXPECT_EQ(MarkedRows(), std::vector<int>{8});
}

TEST_F(PickSheetMenuTest, EnterAndDigitsWithoutAChoiceAskAgain) {
  Parameter(parameter::pickSheetLayout) = 2;
  // None of these keys may print, change the stored layout or leave the menu; the ESC at the end
  // must still find it waiting.
  RunMenu(ENTER + Typed("06789") + F10 + ESC);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(Parameter(parameter::pickSheetLayout), 2);
  EXPECT_EQ(MarkedRows(), std::vector<int>{6});
}

// Each choice draws the whole menu anew, whether the printout ended or was abandoned.
TEST_F(PickSheetMenuTest, AfterEveryPrintoutTheWholeMenuIsDrawnAgain) {
  operations.printPickSheets = [this](TvdContext& tvd, PickSheetChoice choice) {
    ran.push_back("sheets " + std::to_string(static_cast<int>(choice)));
    tvd.console.Clear();
    tvd.console.Print(16, 1, "SHEETS PRINTING");
    if (choice == PickSheetChoice::GAME_RESULT_SHEETS) throw ReturnToMenu{MenuChoice::OWN_MENU};
  };
  // The digit serves both as the key typed and as the number expected in the record. `ran` is
  // emptied first because both rounds share one fixture.
  for (const std::string option : {"2", "5"}) {
    ran.clear();
    RunMenu(Typed(option) + ESC);
    EXPECT_EQ(ran, std::vector<std::string>{"sheets " + option});
    EXPECT_TRUE(RowIsBlank(16));
    EXPECT_TRUE(ShowsAt(12, 21, " 5 - Print Game Result Sheets"));
    EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
  }
}

TEST_F(PickSheetMenuTest, AChoiceNotBuiltYetStillRemembersTheLayout) {
  // Replaces the recording operations with default ones, so storing and marking the layout must
  // not depend on a print operation being supplied.
  operations = PlayerOperations{};
  RunMenu(Typed("3") + ESC);
  EXPECT_EQ(Parameter(parameter::pickSheetLayout), 3);
  EXPECT_EQ(MarkedRows(), std::vector<int>{8});
}

}  // namespace
}  // namespace talvora

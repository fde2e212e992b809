// The screen helpers: frames, centring, the header row, row 25 saved and restored, Y/N questions.
// question.
#include "console/screen_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "console_test_support.h"
#include "platform/headless_terminal.h"

namespace talvora::screen_helpers_test {
namespace {

using namespace test_support;

// Exercises the helpers that draw frames, centred text, headers and bottom-line questions, on a
// console backed by a headless terminal and a fixed clock. The fixture sets the normal colours,
// the tests draw, and then they read characters, attributes and the cursor back from the console.
// Row 25 is compared cell by cell, so that its colours count as well as its text. Keys are queued
// on the terminal before a helper that reads them is called.
constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);

class ScreenHelpersFixture : public ::testing::Test {
 protected:
  ScreenHelpersFixture() {
    console.colours() = ScreenColours{7, 1};
    console.UseNormalColours();
  }

  // Covers the whole screen with one character, so that cells a helper leaves alone can be told
  // from cells it blanks.
  void FillScreen(char character) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      console.PrintRepeated(row, 1, static_cast<std::uint8_t>(character), SCREEN_COLUMNS);
    }
  }

  // Returns a copy of the cells with their attributes, which stays as it was when the screen
  // changes later. Column 1 lands at index 0.
  std::array<Cell, SCREEN_COLUMNS> BottomRow() const {
    std::array<Cell, SCREEN_COLUMNS> cells;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      cells[static_cast<std::size_t>(column - 1)] = console.grid().At(BOTTOM_LINE_ROW, column);
    }
    return cells;
  }

  // A row 25 in three colour pairs, one of them blinking.
  void DrawLegendRow() {
    console.UseNormalColours();
    console.Print(25, 2, "F10=CONTINUE");
    console.UseHighlightColours();
    console.Print(25, 30, " MESSAGE ");
    // Adding 16 to the foreground asks for blinking, so this is colour 14, blinking, on 4.
    console.SetColours(14 + 16, 4);
    console.Print(25, 71, "ESC=EXIT");
    console.UseNormalColours();
  }

  void Script(const KeyScript& keys) {
    // Keys are queued in order, and all that a helper needs must be there beforehand: a read past
    // the last one throws KeyScriptExhausted.
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  HeadlessTerminal terminal;
  FixedClock clock;
  // Members are built in the order of declaration, so the terminal and the clock must stand above
  // the console that is built from them.
  Console console{terminal, clock};
  BottomLineSave save;
  FieldEditor editor;
};

TEST_F(ScreenHelpersFixture, SoundAlertRingsTheBellOnce) {
  SoundAlert(console);
  EXPECT_EQ(terminal.bellCount(), 1);
}

TEST_F(ScreenHelpersFixture, DoubleFrameDrawsOnlyTheBoxInTheCurrentColours) {
  FillScreen('.');
  console.SetColours(14, 1);
  DrawDoubleFrame(console, 5, 3, 18, 78);
  // Columns 3 to 78 are 76 cells, and the two corners leave 74 for the horizontal line.
  const std::string horizontals(74, static_cast<char>(205));
  EXPECT_EQ(console.RowText(5), ".." + std::string("\xC9") + horizontals + "\xBB..");
  EXPECT_EQ(console.RowText(18), ".." + std::string("\xC8") + horizontals + "\xBC..");
  for (int row = 6; row <= 17; ++row) {
    EXPECT_EQ(console.RowText(row), ".." + std::string("\xBA") + std::string(74, '.') + "\xBA..")
        << "row " << row;
  }
  EXPECT_EQ(console.RowText(4), std::string(80, '.'));
  EXPECT_EQ(console.RowText(19), std::string(80, '.'));
  EXPECT_EQ(console.AttributeAt(5, 3), MakeAttribute(14, 1));
  EXPECT_EQ(console.AttributeAt(18, 78), MakeAttribute(14, 1));
  EXPECT_EQ(console.AttributeAt(10, 78), MakeAttribute(14, 1));
  // A cell inside the box keeps the colours of the earlier fill, which shows that the frame does
  // not paint its interior.
  EXPECT_EQ(console.AttributeAt(10, 40), NORMAL);
}

TEST_F(ScreenHelpersFixture, FrameAroundTheWholeScreenReachesTheLastCell) {
  DrawDoubleFrame(console, 1, 1, 25, 80);
  EXPECT_EQ(console.CharacterAt(1, 1), 201);
  EXPECT_EQ(console.CharacterAt(1, 80), 187);
  EXPECT_EQ(console.CharacterAt(25, 1), 200);
  EXPECT_EQ(console.CharacterAt(25, 80), 188);
  EXPECT_EQ(console.CharacterAt(24, 80), 186);
}

struct CentringCase {
  int length;
  int width;
  int column;
};

TEST(CentredColumn, StartsTextByTheOneRuleWithHalvesToTheEvenNeighbour) {
  // The expected columns follow half of the free width, with halves going to the even number and 1
  // as the least. Length 53 leaves 27, so 13.5 becomes 14; length 27 leaves 53, so 26.5 becomes
  // 26; length 79 gives 0.5, then 0, and is raised to 1.
  const CentringCase cases[] = {{53, 80, 14}, {24, 80, 28}, {27, 80, 26},  {26, 80, 27},
                                {0, 80, 40},  {1, 80, 40},  {78, 80, 1},   {79, 80, 1},
                                {80, 80, 1},  {200, 80, 1}, {20, 132, 56}, {21, 132, 56},
                                {23, 132, 54}};
  for (const CentringCase& entry : cases) {
    EXPECT_EQ(CentredColumn(entry.length, entry.width), entry.column)
        << entry.length << " characters over " << entry.width;
    // For rows 80 wide, the call without a width must agree, which tests the default.
    if (entry.width == 80) {
      EXPECT_EQ(CentredColumn(entry.length), entry.column);
    }
  }
}

TEST_F(ScreenHelpersFixture, PrintCentredUsesTheRuleAndTheCurrentColours) {
  console.UseHighlightColours();
  PrintCentred(console, 3, " PRINT PLAYER PICK SHEETS ");
  // The title has 26 characters, so it starts at (80 - 26) / 2 = 27, with 26 blanks before it and
  // 28 after.
  EXPECT_EQ(console.RowText(3),
            std::string(26, ' ') + " PRINT PLAYER PICK SHEETS " + std::string(28, ' '));
  EXPECT_EQ(console.AttributeAt(3, 27), HIGHLIGHT);
  // The cell just before the title still has the attribute of an untouched cell, so only the text
  // itself is coloured.
  EXPECT_EQ(console.AttributeAt(3, 26), Cell{}.attribute);
}

TEST_F(ScreenHelpersFixture, EntryScreenHeaderCentresItsTitleInTheHighlightColours) {
  FillScreen('#');
  PrintEntryScreenHeader(console, 1, 5, " MAINTAIN PLAYER RECORD ");
  // The parts add up to the full row: 8 + 19 + 24 + 20 + 7 + 2 = 80. The title therefore starts at
  // column 28 and the week at 72, and none of the '#' filling may remain.
  const std::string expected = " POOL 1 " + std::string(19, ' ') + " MAINTAIN PLAYER RECORD " +
                               std::string(20, ' ') + "WEEK 5 " + std::string(2, ' ');
  EXPECT_EQ(console.RowText(1), expected);
  EXPECT_EQ(console.AttributeAt(1, 27), NORMAL);
  EXPECT_EQ(console.AttributeAt(1, 28), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(1, 51), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(1, 72), NORMAL);
  EXPECT_EQ(console.currentAttribute(), NORMAL);
  EXPECT_EQ(console.RowText(2), std::string(80, '#'));
}

TEST_F(ScreenHelpersFixture, MenuHeaderPrintsItsTitleAtItsColumnInTheNormalColours) {
  PrintMenuHeader(console, 9, 17, "TALVORA", 29);
  EXPECT_EQ(console.RowText(1).substr(0, 8), " POOL 9 ");
  // Positions in the row text count from 0, so 28 is screen column 29.
  EXPECT_EQ(console.RowText(1).substr(28, 7), "TALVORA");
  EXPECT_EQ(console.RowText(1).substr(71), "WEEK 17  ");
  EXPECT_EQ(console.AttributeAt(1, 29), NORMAL);
}

TEST_F(ScreenHelpersFixture, ClearBottomLineBlanksRow25AndHidesTheCursorAtItsStart) {
  DrawLegendRow();
  console.PlaceCursor(10, 10);
  console.ShowCursor(CursorShape::BLOCK);
  // A pair other than the normal one shows that the blanks take the current colours.
  console.SetColours(2, 0);
  ClearBottomLine(console);
  EXPECT_EQ(console.RowText(25), std::string(80, ' '));
  EXPECT_EQ(console.AttributeAt(25, 75), MakeAttribute(2, 0));
  EXPECT_FALSE(console.cursor().visible);
  EXPECT_EQ(console.cursor().row, 25);
  EXPECT_EQ(console.cursor().column, 1);
}

TEST_F(ScreenHelpersFixture, BottomLineComesBackExactlyAcrossBothSlots) {
  DrawLegendRow();
  const auto original = BottomRow();
  // Makes sure that the row does contain a blinking cell; otherwise the later comparisons would
  // not prove that blinking survives.
  ASSERT_TRUE(IsBlinking(console.AttributeAt(25, 71)));

  SaveBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  EXPECT_EQ(console.RowText(25), std::string(80, ' '));
  EXPECT_FALSE(console.cursor().visible);

  console.UseHighlightColours();
  console.Print(25, 20, "ARE YOU SURE");
  const auto question = BottomRow();
  // The second save happens while the first is still pending, as when an error interrupts a
  // question. Each slot must keep its own row: the question here, the legend in the other.
  SaveBottomLine(console, save, BottomLineSlot::SLOT_ERRORS);
  console.Print(25, 5, "DISK FULL");
  RestoreBottomLine(console, save, BottomLineSlot::SLOT_ERRORS);
  EXPECT_EQ(BottomRow(), question);

  // An unrelated pair is set before restoring, so the test shows both that the cells return in
  // their saved colours and that the console ends in the normal ones.
  console.SetColours(3, 3);
  RestoreBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  EXPECT_EQ(BottomRow(), original);
  EXPECT_EQ(console.currentAttribute(), NORMAL);
  EXPECT_FALSE(console.cursor().visible);

  console.ClearRow(25);
  // Restoring a second time from the same slot must work, so a restore may not empty it.
  RestoreBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  EXPECT_EQ(BottomRow(), original);
}

TEST_F(ScreenHelpersFixture, WaitForKeyTakesExactlyOneKey) {
  Script(Pressed(scan::F1) + Typed("a"));
  WaitForKey(console);
  EXPECT_EQ(console.ReadKey(), KeyPress::Character('a'));
}

const std::string DELETE_QUESTION = " Are you SURE you want to DELETE this Player N (Y/N) ";
// The question has 53 characters and starts at column 14. Its N is the 46th character, which gives
// 14 + 45 = 59; changing the text means working this out again.
constexpr int DELETE_ANSWER_COLUMN = 59;

TEST_F(ScreenHelpersFixture, QuestionShowsCentredWithTheAnswerFieldOnItsLetter) {
  DrawLegendRow();
  // No key is queued, so the first read throws and leaves the screen as it looks while the
  // question waits for its answer.
  EXPECT_THROW(AskBottomLineQuestion(console, editor, save, DELETE_QUESTION, DELETE_ANSWER_COLUMN,
                                     YesNoAnswer::NO),
               KeyScriptExhausted);
  EXPECT_EQ(terminal.bellCount(), 1);
  EXPECT_EQ(console.RowText(25), std::string(13, ' ') + DELETE_QUESTION + std::string(14, ' '));
  EXPECT_EQ(console.AttributeAt(25, 14), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(25, 13), NORMAL);
  EXPECT_EQ(console.CharacterAt(25, DELETE_ANSWER_COLUMN), 'N');
  EXPECT_EQ(console.cursor(),
            (CursorState{25, DELETE_ANSWER_COLUMN, true, CursorShape::UNDERLINE}));
}

struct QuestionCase {
  const char* name;
  YesNoAnswer proposed;
  KeyScript keys;
  YesNoAnswer answer;
  friend void PrintTo(const QuestionCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class BottomLineQuestion : public ScreenHelpersFixture,
                           public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(BottomLineQuestion, RestoresRow25OnlyWhenTheProposedAnswerStands) {
  DrawLegendRow();
  const auto original = BottomRow();
  Script(GetParam().keys);
  const YesNoAnswer answer = AskBottomLineQuestion(console, editor, save, DELETE_QUESTION,
                                                   DELETE_ANSWER_COLUMN, GetParam().proposed);
  EXPECT_EQ(answer, GetParam().answer);
  // No key may be left over and none may be missing: a typed letter ends the question without
  // Enter.
  EXPECT_FALSE(terminal.HasKeysLeft());
  EXPECT_EQ(console.currentAttribute(), NORMAL);
  // Row 25 returns only if the answer equals the proposal. Otherwise the question stays on the
  // screen with the new letter in its field, and the caller has to deal with the row.
  if (answer == GetParam().proposed) {
    EXPECT_EQ(BottomRow(), original);
  } else {
    EXPECT_EQ(console.RowText(25).substr(13, 10), " Are you S");
    EXPECT_EQ(console.CharacterAt(25, DELETE_ANSWER_COLUMN),
              answer == YesNoAnswer::YES ? 'Y' : 'N');
  }
}

// In "xy" the x is refused and the y is taken as YES. Ctrl-End empties the field, and Enter on an
// empty field gives the proposal.
INSTANTIATE_TEST_SUITE_P(
    Answers, BottomLineQuestion,
    ::testing::Values(
        QuestionCase{"EnterKeepsNo", YesNoAnswer::NO, ENTER, YesNoAnswer::NO},
        QuestionCase{"TypedNoEndsAtOnce", YesNoAnswer::NO, Typed("n"), YesNoAnswer::NO},
        QuestionCase{"TypedYesIsTaken", YesNoAnswer::NO, Typed("xy"), YesNoAnswer::YES},
        QuestionCase{"EscIsNotAnAnswer", YesNoAnswer::NO, ESC + Typed("Y"), YesNoAnswer::YES},
        QuestionCase{"EmptiedFieldKeepsTheProposal", YesNoAnswer::NO, CTRL_END + ENTER,
                     YesNoAnswer::NO},
        QuestionCase{"EnterKeepsYes", YesNoAnswer::YES, ENTER, YesNoAnswer::YES},
        QuestionCase{"TypedNoAgainstYes", YesNoAnswer::YES, Typed("N"), YesNoAnswer::NO}),
    CaseName<QuestionCase>);

}  // namespace
}  // namespace talvora::screen_helpers_test

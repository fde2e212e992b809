// The field editor: typing filters, clean-up, editing keys, exit keys and what the screen shows.
#include "console/field_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "console_test_support.h"
#include "platform/headless_terminal.h"

namespace talvora::field_editor_test {
namespace {

using namespace test_support;

// Normal white on blue, so that the highlight (blue on white) and untouched cells all differ.
constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);
// Comes from a default Cell, the attribute of a cell nothing has been printed on. A neighbour of
// the field that still has it was not drawn over.
constexpr std::uint8_t UNTOUCHED = Cell{}.attribute;

class FieldEditorFixture : public ::testing::Test {
 protected:
  FieldEditorFixture() {
    // 7 and 1 are the pair NORMAL is built from. The checks against NORMAL and HIGHLIGHT hold only
    // while the two places agree.
    console.colours() = ScreenColours{7, 1};
    console.UseNormalColours();
  }

  // Describes the field in the order every screen does, with only Enter enabled.
  void Prepare(FieldKind kind, int length, std::string value, int row = 5, int column = 10) {
    // ResetFieldKeys empties the enabled keys and clears the options, so Enter is enabled after
    // it. For the same reason a test must set autoExit, keepHighlight or typeOverNumbers after
    // calling Prepare; set earlier, they would be lost.
    editor.length = length;
    editor.row = row;
    editor.column = column;
    editor.kind = kind;
    ResetFieldKeys(editor);
    editor.enabledKeys.Enable(ExitKey::KEY_ENTER);
    editor.value = std::move(value);
  }

  // The whole script is queued before the edit starts, so it has to contain a key that ends the
  // edit. Otherwise the terminal throws KeyScriptExhausted and the test fails. Keys after the
  // ending one stay queued and would be read by the next edit in the same test.
  void Run(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
    EditField(editor, console);
  }

  // Runs the keys and stops in the middle of the edit, where the script runs out.
  void RunUntilScriptEnds(const KeyScript& keys) {
    // The exception leaves the screen and cursor as they were while the editor waited for its next
    // key, which is the state the callers examine. The expected throw is also a check in itself:
    // it fails if one of the keys ended the edit.
    for (const KeyPress& key : keys) terminal.Press(key);
    EXPECT_THROW(EditField(editor, console), KeyScriptExhausted);
  }

  // Screen columns count from 1 and string positions from 0, so column 10 starts at index 9. The
  // result has the full field length with its trailing blanks: "AB" in a field of 5 gives "AB   ".
  std::string FieldText() const {
    return console.RowText(editor.row)
        .substr(static_cast<std::size_t>(editor.column - 1),
                static_cast<std::size_t>(editor.length));
  }

  // One differing cell is enough for false. With column 10 and length 5 it looks at columns 10 to
  // 14 and leaves the neighbours to the caller.
  bool FieldShownIn(std::uint8_t attribute) const {
    for (int column = editor.column; column < editor.column + editor.length; ++column) {
      if (console.AttributeAt(editor.row, column) != attribute) return false;
    }
    return true;
  }

  // The cursor's place inside the field, counted from 1.
  int CursorPosition() const { return console.cursor().column - editor.column + 1; }

  // Members are built in the order they are declared, and console takes terminal and clock, so
  // both must stay above it.
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  FieldEditor editor;
};

// Each kind's filter, over one typed sequence with letters, signs, digits and keys no kind takes.
struct TypingCase {
  const char* name;
  FieldKind kind;
  std::string expected;
  // GoogleTest finds PrintTo by argument-dependent lookup and uses it in its messages. A failing
  // case then shows its name instead of a dump of the struct's bytes.
  friend void PrintTo(const TypingCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class TypingFilter : public FieldEditorFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingFilter, KeepsOnlyTheCharactersTheKindAdmits) {
  Prepare(GetParam().kind, 15, "");
  // Ten of the 13 characters can be kept by a text field, so a length of 15 leaves room and a lost
  // character is due to the filter, not to a full field. The tab, \xE9 and \x01 are refused by
  // each kind.
  Run(Typed("a-0.7Yn+~9\t\xE9\x01") + ENTER);
  EXPECT_EQ(editor.value, GetParam().expected);
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
  // Refused characters are dropped silently. The tone is kept for an exit that is turned down, as
  // in the tests of a number with a gap.
  EXPECT_EQ(terminal.bellCount(), 0);
}

// The results include the clean-up on exit. Digits takes 0, 7 and 9, then loses the leading zero,
// giving "79". Integer keeps "-079" because the minus stands before the zero. UnsignedDecimal
// takes "0.79" and ends as ".79". YesNo refuses the a, takes Y, and turns the n into N.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TypingFilter,
    ::testing::Values(TypingCase{"Text", FieldKind::FIELD_TEXT, "a-0.7Yn+~9"},
                      TypingCase{"Upper", FieldKind::FIELD_UPPER, "A-0.7YN+~9"},
                      TypingCase{"Digits", FieldKind::FIELD_DIGITS, "79"},
                      TypingCase{"Integer", FieldKind::FIELD_INTEGER, "-079"},
                      TypingCase{"UnsignedDecimal", FieldKind::FIELD_UNSIGNED_DECIMAL, ".79"},
                      TypingCase{"Decimal", FieldKind::FIELD_DECIMAL, "-0.79"},
                      TypingCase{"DecimalZeros", FieldKind::FIELD_DECIMAL_ZEROS, "-0.79"},
                      TypingCase{"NoTyping", FieldKind::FIELD_NO_TYPING, ""},
                      TypingCase{"YesNo", FieldKind::FIELD_YES_NO, "YN"}),
    CaseName<TypingCase>);

// The clean-up on exit, from a starting text and Enter at once.
struct CleanUpCase {
  const char* name;
  FieldKind kind;
  std::string start;
  std::string expected;
  friend void PrintTo(const CleanUpCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class CleanUp : public FieldEditorFixture, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(CleanUp, ShapesTheValueOnExit) {
  // A length of 6 holds the longest starting text, "  AB  ", whole, so the cut to the field length
  // cannot influence a result.
  Prepare(GetParam().kind, 6, GetParam().start);
  Run(ENTER);
  EXPECT_EQ(editor.value, GetParam().expected);
  EXPECT_EQ(terminal.bellCount(), 0);
}

// For numbers the outer blanks go first and the leading zeros after them: "  0" becomes "0" and
// then empty in a digits field. DECIMAL_ZEROS skips the second step and keeps "0". Text and
// NO_TYPING lose only trailing blanks, so "  AB  " keeps its two leading ones.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CleanUp,
    ::testing::Values(
        CleanUpCase{"DigitsDropLeadingZeros", FieldKind::FIELD_DIGITS, "007", "7"},
        CleanUpCase{"DecimalZerosKeepThem", FieldKind::FIELD_DECIMAL_ZEROS, "007", "007"},
        CleanUpCase{"UnsignedDecimalDropsTheZeroBeforeThePoint", FieldKind::FIELD_UNSIGNED_DECIMAL,
                    "0.50", ".50"},
        CleanUpCase{"DecimalDropsTheZeroBeforeThePoint", FieldKind::FIELD_DECIMAL, "0.50", ".50"},
        CleanUpCase{"DecimalZerosKeepTheZeroBeforeThePoint", FieldKind::FIELD_DECIMAL_ZEROS, "0.50",
                    "0.50"},
        CleanUpCase{"LoneZeroOfDigitsIsEmpty", FieldKind::FIELD_DIGITS, "  0", ""},
        CleanUpCase{"LoneZeroOfDecimalZerosStays", FieldKind::FIELD_DECIMAL_ZEROS, "  0", "0"},
        CleanUpCase{"AllZerosOfIntegerAreEmpty", FieldKind::FIELD_INTEGER, "000", ""},
        CleanUpCase{"MinusBeforeTheZeroKeepsIt", FieldKind::FIELD_DECIMAL, "-0.5", "-0.5"},
        CleanUpCase{"OuterBlanksGo", FieldKind::FIELD_INTEGER, " 12 ", "12"},
        CleanUpCase{"BlankNumberIsEmpty", FieldKind::FIELD_DIGITS, "   ", ""},
        CleanUpCase{"TextKeepsLeadingBlanks", FieldKind::FIELD_TEXT, "  AB  ", "  AB"},
        CleanUpCase{"NoTypingDropsTrailingBlanks", FieldKind::FIELD_NO_TYPING, "A B ", "A B"}),
    CaseName<CleanUpCase>);

TEST_F(FieldEditorFixture, CleanedNumberIsWhatTheFieldShowsAfterwards) {
  Prepare(FieldKind::FIELD_DIGITS, 5, "");
  Run(Typed(" 007") + ENTER);
  EXPECT_EQ(editor.value, "7");
  // The field is drawn again after the clean-up. Without that the typed zeros would still be on
  // the screen while the value is already "7".
  EXPECT_EQ(FieldText(), "7    ");
  EXPECT_TRUE(FieldShownIn(NORMAL));
}

// The editing keys on a text field; each case ends with Enter.
struct EditingCase {
  const char* name;
  int length;
  std::string start;
  KeyScript keys;
  std::string expected;
  friend void PrintTo(const EditingCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class EditingKeys : public FieldEditorFixture, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(EditingKeys, GiveTheExpectedText) {
  // The cursor starts on the first cell. Most scripts finish by typing X, so the place of the X in
  // the result tells where the keys before it left the cursor.
  Prepare(FieldKind::FIELD_TEXT, GetParam().length, GetParam().start);
  Run(GetParam().keys + ENTER);
  EXPECT_EQ(editor.value, GetParam().expected);
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
}

// The words start at cells 1, 5 and 9, with blanks at 4 and 8. The text ends at cell 13, so a
// field of 20 leaves free cells behind it.
const std::string WORDS = "ONE TWO THREE";

// Home ends insert mode but Right does not: INSERT, three RIGHTs and X on "AB" give "AXB", an
// insertion at cell 2. In overwrite mode Right may reach the free cell behind the text. Ctrl-Right
// first passes the next blank and stops on the word after it, so from the blank at cell 4 of WORDS
// it lands on cell 9 and skips TWO. Ctrl-Left stops at cell 1 even when that cell is blank, hence
// "XAB" from " AB".
INSTANTIATE_TEST_SUITE_P(
    Text, EditingKeys,
    ::testing::Values(
        EditingCase{"OverwriteReplacesTheCellUnderTheCursor", 10, "ABC", Typed("X"), "XBC"},
        EditingCase{"TypingAfterTheTextExtendsIt", 10, "ABC", END + Typed("D"), "ABCD"},
        EditingCase{"TypedBlankMovesTheEndOfTheText", 10, "AB",
                    END + Typed(" ") + HOME + END + Typed("C"), "AB C"},
        EditingCase{"InsertPushesTheRestRight", 10, "ABC", RIGHT + INSERT + Typed("X"), "AXBC"},
        EditingCase{"InsertIntoAFullFieldIsIgnored", 3, "ABC", INSERT + Typed("X"), "ABC"},
        EditingCase{"InsertStopsWhenTheFieldFills", 3, "AB", RIGHT + INSERT + Typed("XY"), "AXB"},
        EditingCase{"InsertIsRefusedAfterTheText", 10, "AB", END + INSERT + Typed("X"), "ABX"},
        EditingCase{"InsertTwiceIsOverwriteAgain", 10, "ABC", INSERT + INSERT + Typed("X"), "XBC"},
        EditingCase{"OtherExtendedKeysEndInsertMode", 10, "ABC", RIGHT + INSERT + HOME + Typed("X"),
                    "XBC"},
        EditingCase{"RightStopsOneCellPastTheText", 5, "AB", RIGHT * 4 + Typed("X"), "ABX"},
        EditingCase{"RightStopsAtTheLastCellOfAFullField", 3, "ABC", RIGHT * 4 + Typed("X"), "ABX"},
        EditingCase{"InInsertModeRightStopsAtTheLastCharacter", 5, "AB",
                    INSERT + RIGHT * 3 + Typed("X"), "AXB"},
        EditingCase{"LeftStopsAtTheFirstCell", 10, "ABC", LEFT + Typed("X"), "XBC"},
        EditingCase{"LeftMovesBack", 10, "ABC", END + LEFT + Typed("X"), "ABX"},
        EditingCase{"OverwriteAtTheLastCellStaysThere", 3, "", Typed("ABCD"), "ABD"},
        EditingCase{"DeleteRemovesTheCharacterUnderTheCursor", 10, "ABCD", RIGHT + DELETE, "ACD"},
        EditingCase{"DeleteAfterTheTextDoesNothing", 10, "AB", END + DELETE + Typed("X"), "ABX"},
        EditingCase{"BackspaceRemovesTheCharacterBeforeTheCursor", 10, "ABC", RIGHT + BACKSPACE,
                    "BC"},
        EditingCase{"BackspaceAfterTheText", 10, "ABC", END + BACKSPACE + Typed("X"), "ABX"},
        EditingCase{"BackspaceAtTheFirstCellDoesNothing", 10, "ABC", BACKSPACE + Typed("X"), "XBC"},
        EditingCase{"HomeGoesToTheFirstCell", 10, "ABC", END + HOME + Typed("X"), "XBC"},
        EditingCase{"EndOfAFullFieldIsItsLastCell", 3, "ABC", END + Typed("X"), "ABX"},
        EditingCase{"CtrlEndClearsFromTheCursor", 10, "ABCDE", RIGHT * 2 + CTRL_END + Typed("X"),
                    "ABX"},
        EditingCase{"CtrlRightGoesToTheNextWord", 20, WORDS, CTRL_RIGHT + Typed("X"),
                    "ONE XWO THREE"},
        EditingCase{"CtrlRightTwice", 20, WORDS, CTRL_RIGHT * 2 + Typed("X"), "ONE TWO XHREE"},
        EditingCase{"CtrlRightStaysOnTheLastWord", 20, WORDS, CTRL_RIGHT * 3 + Typed("X"),
                    "ONE TWO XHREE"},
        EditingCase{"CtrlRightFromABlankSkipsTheNextWord", 20, WORDS,
                    RIGHT * 3 + CTRL_RIGHT + Typed("X"), "ONE TWO XHREE"},
        EditingCase{"CtrlRightOnTheBlankBeforeTheLastWordStays", 20, WORDS,
                    RIGHT * 7 + CTRL_RIGHT + Typed("X"), "ONE TWOXTHREE"},
        EditingCase{"CtrlRightAfterTheTextStays", 20, WORDS, END + CTRL_RIGHT + Typed("X"),
                    "ONE TWO THREEX"},
        EditingCase{"CtrlLeftGoesToTheStartOfTheWord", 20, WORDS, END + CTRL_LEFT + Typed("X"),
                    "ONE TWO XHREE"},
        EditingCase{"CtrlLeftFromInsideAWord", 20, WORDS, RIGHT * 10 + CTRL_LEFT + Typed("X"),
                    "ONE TWO XHREE"},
        EditingCase{"CtrlLeftFromTheStartOfAWord", 20, WORDS, RIGHT * 8 + CTRL_LEFT + Typed("X"),
                    "ONE XWO THREE"},
        EditingCase{"CtrlLeftReachesTheFirstCell", 20, WORDS, END + CTRL_LEFT * 3 + Typed("X"),
                    "XNE TWO THREE"},
        EditingCase{"CtrlLeftAtTheFirstCellStays", 20, WORDS, CTRL_LEFT + Typed("X"),
                    "XNE TWO THREE"},
        EditingCase{"CtrlLeftStopsAtTheFirstCellBeforeALeadingBlank", 10, " AB",
                    END + CTRL_LEFT + Typed("X"), "XAB"},
        EditingCase{"CtrlLeftOverSeveralBlanks", 10, "AB   CD", END + CTRL_LEFT + Typed("X"),
                    "AB   XD"}),
    CaseName<EditingCase>);

TEST_F(FieldEditorFixture, StartsWithTheFieldHighlightedAndAnUnderlineCursorOnItsFirstCell) {
  Prepare(FieldKind::FIELD_TEXT, 5, "AB");
  // With no keys queued, the first read throws, so the checks see the field exactly as it is drawn
  // before the first key. Columns 9 and 15 lie directly beside the field's 10 to 14.
  RunUntilScriptEnds(NO_KEYS);
  EXPECT_EQ(FieldText(), "AB   ");
  EXPECT_TRUE(FieldShownIn(HIGHLIGHT));
  EXPECT_EQ(console.AttributeAt(5, 9), UNTOUCHED);
  EXPECT_EQ(console.AttributeAt(5, 15), UNTOUCHED);
  EXPECT_EQ(console.cursor(), (CursorState{5, 10, true, CursorShape::UNDERLINE}));
}

TEST_F(FieldEditorFixture, EmptyStartShowsHighlightedBlanksAndEnterGivesEmpty) {
  Prepare(FieldKind::FIELD_TEXT, 4, "");
  // The cells are filled beforehand so that the blanks found later must come from the editor
  // drawing an empty field.
  console.Print(5, 10, "XXXX");
  RunUntilScriptEnds(NO_KEYS);
  EXPECT_EQ(FieldText(), "    ");
  EXPECT_TRUE(FieldShownIn(HIGHLIGHT));
  // The interrupted edit leaves the editor usable. A new call starts over with the same
  // description.
  Run(ENTER);
  EXPECT_EQ(editor.value, "");
}

TEST_F(FieldEditorFixture, LongerStartIsCutToTheLength) {
  Prepare(FieldKind::FIELD_TEXT, 4, "ABCDEFG");
  // The star stands in column 14, right behind the four cells of the field. Drawing the uncut text
  // would put the E there.
  console.Print(5, 14, "*");
  Run(ENTER);
  EXPECT_EQ(editor.value, "ABCD");
  EXPECT_EQ(console.CharacterAt(5, 14), '*');
}

TEST_F(FieldEditorFixture, LengthBelowOneBecomesOne) {
  Prepare(FieldKind::FIELD_TEXT, 0, "AB");
  Run(ENTER);
  // The corrected length is written back to the editor, so code that reads editor.length after the
  // edit sees 1 instead of the 0 it set.
  EXPECT_EQ(editor.length, 1);
  EXPECT_EQ(editor.value, "A");
}

TEST_F(FieldEditorFixture, InsertShowsABlockCursorAndOverwriteAnUnderline) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  RunUntilScriptEnds(INSERT);
  EXPECT_EQ(console.cursor().shape, CursorShape::BLOCK);
  // The first edit stopped in insert mode. Two more INSERT presses end in overwrite only if the
  // new edit starts in overwrite; a mode carried over would finish with the block cursor.
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  RunUntilScriptEnds(INSERT + INSERT);
  EXPECT_EQ(console.cursor().shape, CursorShape::UNDERLINE);
}

TEST_F(FieldEditorFixture, CursorFollowsThePositionInTheField) {
  Prepare(FieldKind::FIELD_TEXT, 5, "AB");
  // With "AB" in five cells, Right stops at cell 3, the free one behind the text. In insert mode
  // it stops at cell 2, on the last character. In the third run End goes to cell 4, and Backspace
  // removes the C and steps back to 3.
  RunUntilScriptEnds(RIGHT * 4);
  EXPECT_EQ(CursorPosition(), 3);
  Prepare(FieldKind::FIELD_TEXT, 5, "AB");
  RunUntilScriptEnds(INSERT + RIGHT * 4);
  EXPECT_EQ(CursorPosition(), 2);
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  RunUntilScriptEnds(END + BACKSPACE);
  EXPECT_EQ(CursorPosition(), 3);
  EXPECT_EQ(FieldText(), "AB   ");
}

TEST_F(FieldEditorFixture, ExitHidesTheCursorAndShowsTheFieldInTheNormalColours) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  // Enter arrives while insert mode is still on, so the underline shape checked below shows that
  // the exit also undoes the block cursor.
  Run(RIGHT + INSERT + Typed("X") + ENTER);
  EXPECT_EQ(editor.value, "AXBC");
  EXPECT_TRUE(FieldShownIn(NORMAL));
  EXPECT_EQ(console.currentAttribute(), NORMAL);
  EXPECT_FALSE(console.cursor().visible);
  EXPECT_EQ(console.cursor().shape, CursorShape::UNDERLINE);
}

TEST_F(FieldEditorFixture, KeepHighlightLeavesTheFieldHighlightedButTheColoursNormal) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  // Only the field's cells stay highlighted. The console's current attribute goes back to normal,
  // so what is printed next does not take over the highlight.
  editor.keepHighlight = true;
  Run(ENTER);
  EXPECT_TRUE(FieldShownIn(HIGHLIGHT));
  EXPECT_EQ(console.currentAttribute(), NORMAL);
}

TEST_F(FieldEditorFixture, EscKeepsTheEditedText) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  editor.enabledKeys.Enable(ExitKey::KEY_ESC);
  Run(Typed("X") + ESC);
  // Esc does not bring back the starting text. A caller that wants to cancel has to look at
  // exitKey and drop the value itself.
  EXPECT_EQ(editor.value, "XBC");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ESC);
}

struct ExitKeyCase {
  const char* name;
  std::uint8_t scanCode;
  ExitKey key;
  friend void PrintTo(const ExitKeyCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class ExtendedExitKeys : public FieldEditorFixture,
                         public ::testing::WithParamInterface<ExitKeyCase> {};

TEST_P(ExtendedExitKeys, EndTheEditWhenEnabled) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  // This second reset takes away the Enter that Prepare enabled, leaving the tested key as the one
  // exit key. The "\r" in the script must therefore be ignored, and the X still lands on the first
  // cell.
  ResetFieldKeys(editor);
  editor.enabledKeys.Enable(GetParam().key);
  Run(Typed("\rX") + Pressed(GetParam().scanCode));
  EXPECT_EQ(editor.exitKey, GetParam().key);
  EXPECT_EQ(editor.value, "XBC");
}

TEST_P(ExtendedExitKeys, AreIgnoredWhenNotEnabled) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  // The X has to replace the A. A disabled key that moved the cursor or changed the text would
  // show in the value.
  Run(Pressed(GetParam().scanCode) + Typed("X") + ENTER);
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
  EXPECT_EQ(editor.value, "XBC");
}

// Home has two roles: as an enabled exit key it ends the edit, and otherwise it moves the cursor
// to the first cell. Both tests run for each entry, so an added key must satisfy the ignored case
// too.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExtendedExitKeys,
    ::testing::Values(
        ExitKeyCase{"Down", scan::DOWN, ExitKey::KEY_DOWN},
        ExitKeyCase{"Up", scan::UP, ExitKey::KEY_UP},
        ExitKeyCase{"PageUp", scan::PAGE_UP, ExitKey::KEY_PGUP},
        ExitKeyCase{"PageDown", scan::PAGE_DOWN, ExitKey::KEY_PGDN},
        ExitKeyCase{"Home", scan::HOME, ExitKey::KEY_HOME},
        ExitKeyCase{"F1", scan::F1, ExitKey::KEY_F1}, ExitKeyCase{"F2", 60, ExitKey::KEY_F2},
        ExitKeyCase{"F3", 61, ExitKey::KEY_F3}, ExitKeyCase{"F4", 62, ExitKey::KEY_F4},
        ExitKeyCase{"F5", 63, ExitKey::KEY_F5}, ExitKeyCase{"F6", 64, ExitKey::KEY_F6},
        ExitKeyCase{"F7", 65, ExitKey::KEY_F7}, ExitKeyCase{"F8", 66, ExitKey::KEY_F8},
        ExitKeyCase{"F9", 67, ExitKey::KEY_F9}, ExitKeyCase{"F10", scan::F10, ExitKey::KEY_F10}),
    CaseName<ExitKeyCase>);

TEST_F(FieldEditorFixture, EndEndsTheEditWhenEnabledAndGoesAfterTheTextOtherwise) {
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  Run(END + Typed("X") + ENTER);
  EXPECT_EQ(editor.value, "ABCX");
  Prepare(FieldKind::FIELD_TEXT, 5, "ABC");
  ResetFieldKeys(editor);
  // Once End is an exit key it no longer moves the cursor. The edit stops with "XBC" as typed.
  editor.enabledKeys.Enable(ExitKey::KEY_END);
  Run(Typed("X") + END);
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_END);
  EXPECT_EQ(editor.value, "XBC");
}

TEST_F(FieldEditorFixture, UnknownExtendedKeysAndDisabledCharacterKeysAreIgnored) {
  Prepare(FieldKind::FIELD_DIGITS, 5, "12");
  ResetFieldKeys(editor);
  editor.enabledKeys.Enable(ExitKey::KEY_F10);
  // Enter and Esc count as exit keys only when enabled, so here both pass without effect, as do
  // the plus and scan code 84. F10 has to be last, because it is the one key that can end this
  // edit.
  Run(ESC + ENTER + Typed("+") + Pressed(84) + Pressed(scan::F10));
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_F10);
  EXPECT_EQ(editor.value, "12");
  EXPECT_EQ(terminal.bellCount(), 0);
}

TEST_F(FieldEditorFixture, MenuDigitEndsTheEditAsSoonAsItIsTyped) {
  Prepare(FieldKind::FIELD_DIGITS, 1, "");
  editor.autoExit = true;
  // The script has no Enter: the accepted digit itself must end the edit, or Run would throw. The
  // refused a neither fills the cell nor ends anything. KEY_NONE tells the caller that no exit key
  // was pressed.
  Run(Typed("a3"));
  EXPECT_EQ(editor.value, "3");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_NONE);

  Prepare(FieldKind::FIELD_DIGITS, 1, "");
  editor.autoExit = true;
  // The clean-up also runs on an automatic exit and drops the leading zero. A menu that offers 0
  // as a choice therefore receives an empty value.
  Run(Typed("0"));
  EXPECT_EQ(editor.value, "");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_NONE);
}

TEST_F(FieldEditorFixture, MenuDigitIgnoresALetter) {
  Prepare(FieldKind::FIELD_DIGITS, 1, "");
  editor.autoExit = true;
  // Running out of keys shows that the editor was still waiting after the refused letter.
  RunUntilScriptEnds(Typed("a"));
  EXPECT_EQ(FieldText(), " ");
}

TEST_F(FieldEditorFixture, AutoExitWaitsForAnExitKeyInALongerField) {
  Prepare(FieldKind::FIELD_DIGITS, 2, "");
  editor.autoExit = true;
  // Both cells are full after "12", and still the edit waits. Had it ended by itself, exitKey
  // would be KEY_NONE and the Enter would be left in the queue.
  Run(Typed("12") + ENTER);
  EXPECT_EQ(editor.value, "12");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
}

TEST_F(FieldEditorFixture, PlusIsIgnoredInADigitsFieldUnlessEnabled) {
  Prepare(FieldKind::FIELD_DIGITS, 5, "");
  Run(Typed("1+2") + ENTER);
  EXPECT_EQ(editor.value, "12");

  Prepare(FieldKind::FIELD_DIGITS, 5, "");
  // An enabled plus ends the edit but is reported as KEY_ENTER, so a caller cannot tell the two
  // apart by exitKey. The 2 behind it is never read, which is what HasKeysLeft confirms.
  editor.enabledKeys.Enable(ExitKey::KEY_PLUS);
  Run(Typed("1+2"));
  EXPECT_EQ(editor.value, "1");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
  EXPECT_TRUE(terminal.HasKeysLeft());
}

TEST_F(FieldEditorFixture, EnabledPlusCannotBeTypedIntoAText) {
  Prepare(FieldKind::FIELD_TEXT, 5, "");
  // Plus is the sole enabled key here, and the exit is nevertheless reported as KEY_ENTER. Unless
  // it is enabled, a text field takes plus as an ordinary character.
  ResetFieldKeys(editor);
  editor.enabledKeys.Enable(ExitKey::KEY_PLUS);
  Run(Typed("A+"));
  EXPECT_EQ(editor.value, "A");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
}

TEST_F(FieldEditorFixture, NumberWithAGapIsRefusedWithTheToneAndEditingGoesOn) {
  Prepare(FieldKind::FIELD_DIGITS, 5, "12 34");
  // The clean-up removes outer blanks but cannot join "12" and "34", so Enter is turned down. The
  // text and the cursor on cell 2 stay as they were, while insert mode is switched off again, as
  // the underline cursor shows.
  RunUntilScriptEnds(RIGHT + INSERT + ENTER);
  EXPECT_EQ(terminal.bellCount(), 1);
  EXPECT_EQ(FieldText(), "12 34");
  EXPECT_TRUE(FieldShownIn(HIGHLIGHT));
  EXPECT_EQ(CursorPosition(), 2);
  EXPECT_EQ(console.cursor().visible, true);
  EXPECT_EQ(console.cursor().shape, CursorShape::UNDERLINE);
}

TEST_F(FieldEditorFixture, NumberWithAGapIsTakenOnceTheBlankIsDeleted) {
  Prepare(FieldKind::FIELD_DIGITS, 5, "12 34");
  editor.enabledKeys.Enable(ExitKey::KEY_F10);
  // Enter and F10 are both turned down, which makes two tones. Two RIGHTs then go from cell 1 to
  // the blank at cell 3, DELETE closes the gap, and the last Enter is accepted.
  Run(ENTER + Pressed(scan::F10) + RIGHT * 2 + DELETE + ENTER);
  EXPECT_EQ(terminal.bellCount(), 2);
  EXPECT_EQ(editor.value, "1234");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
}

TEST_F(FieldEditorFixture, YesNoStoresUpperCaseAndIgnoresDelete) {
  Prepare(FieldKind::FIELD_YES_NO, 1, "");
  // The edit is stopped before any exit, so the capital Y must come from the typing itself and not
  // from the clean-up.
  RunUntilScriptEnds(Typed("y"));
  EXPECT_EQ(FieldText(), "Y");

  Prepare(FieldKind::FIELD_YES_NO, 1, "N");
  // On a text field the same Delete would remove the character under the cursor. This kind ignores
  // it and the N stays.
  Run(DELETE + ENTER);
  EXPECT_EQ(editor.value, "N");
}

TEST_F(FieldEditorFixture, YesNoBackspaceWorks) {
  // Three cells give End a free cell behind "YN". Backspace pressed there removes the N.
  Prepare(FieldKind::FIELD_YES_NO, 3, "YN");
  Run(END + BACKSPACE + ENTER);
  EXPECT_EQ(editor.value, "Y");
}

TEST_F(FieldEditorFixture, KeyWaitReportsTheFirstEnabledKeyAndTouchesNothing) {
  // The text covers columns 1 to 14 of row 5 and so lies under the field at columns 10 and 11.
  // Drawing the field would change it.
  console.Print(5, 1, "SCREEN CONTENT");
  console.SetColours(14, 4);
  console.PlaceCursor(9, 9);
  const std::string screenBefore = ScreenText(console);
  const CursorState cursorBefore = console.cursor();
  // "KEEP" is longer than the field's two cells. This kind leaves the value alone, while the
  // others would cut it to the length.
  Prepare(FieldKind::FIELD_KEY_WAIT, 2, "KEEP");
  ResetFieldKeys(editor);
  editor.enabledKeys.Enable(ExitKey::KEY_PGUP);
  editor.enabledKeys.Enable(ExitKey::KEY_PGDN);
  editor.enabledKeys.Enable(ExitKey::KEY_ESC);
  Run(ENTER + Typed("ab+3") + BACKSPACE + DELETE + HOME + INSERT + CTRL_END + Pressed(scan::F1) +
      Pressed(scan::PAGE_DOWN));
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_PGDN);
  EXPECT_EQ(editor.value, "KEEP");
  EXPECT_EQ(ScreenText(console), screenBefore);
  EXPECT_EQ(console.cursor(), cursorBefore);
  EXPECT_EQ(console.currentAttribute(), MakeAttribute(14, 4));
}

TEST_F(FieldEditorFixture, FieldOnTheBottomRowNeverScrollsTheScreen) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) console.Print(row, 1, "ROW " + std::to_string(row));
  const std::string screenBefore = ScreenText(console);
  // Columns 71 to 80 of row 25 include the last cell of the screen, where writing a character can
  // make a terminal scroll. The numbered rows would reveal a shift.
  Prepare(FieldKind::FIELD_TEXT, 10, "ABCDEFGHIJ", 25, 71);
  // END and "XY" overwrite the last cell twice. DELETE then removes the B at cell 2, CTRL_END
  // leaves just the A, the Z goes in and out again by BACKSPACE, and Q gives "AQ".
  Run(END + Typed("XY") + HOME + RIGHT + INSERT + DELETE + INSERT + CTRL_END + Typed("Z") +
      BACKSPACE + Typed("Q") + ENTER);
  EXPECT_EQ(editor.value, "AQ");
  const std::string screenAfter = ScreenText(console);
  // 81 characters are counted for each of the first 24 rows, one more than the 80 cells of a row.
  EXPECT_EQ(screenAfter.substr(0, 24 * 81), screenBefore.substr(0, 24 * 81));
  EXPECT_EQ(console.RowText(25), "ROW 25" + std::string(64, ' ') + "AQ" + std::string(8, ' '));

  Prepare(FieldKind::FIELD_UPPER, 1, "", 25, 80);
  editor.autoExit = true;
  Run(Typed("q"));
  EXPECT_EQ(console.CharacterAt(25, 80), 'Q');
  EXPECT_EQ(ScreenText(console).substr(0, 24 * 81), screenBefore.substr(0, 24 * 81));
}

// Whatever the field before left in the editor, a field edited at a place ends, types and keeps
// its highlight as its own call says.
TEST_F(FieldEditorFixture, EditFieldAtTakesEveryWayFromItsCall) {
  const struct {
    const char* name;
    int length;
    // Ways that a case does not name keep their defaults: edit in place, end on an exit key,
    // normal colours afterwards.
    FieldWays ways;
    KeyScript keys;
    ExitKey exitKey;
    const char* value;
    bool highlighted;
  } cases[] = {
      {"edited in place", 3, {}, Typed("9") + ENTER, ExitKey::KEY_ENTER, "923", false},
      {"ends on an exit key", 1, {}, Typed("9") + ENTER, ExitKey::KEY_ENTER, "9", false},
      {"typed over",
       3,
       {.typing = NumberTyping::TYPED_OVER},
       Typed("9") + ENTER,
       ExitKey::KEY_ENTER,
       "9",
       false},
      {"ends when typed",
       1,
       {.end = FieldEnd::WHEN_FULL},
       Typed("9"),
       ExitKey::KEY_NONE,
       "9",
       false},
      {"highlight kept",
       3,
       {.highlight = FieldHighlight::KEPT},
       Pressed(scan::F10),
       ExitKey::KEY_F10,
       "123",
       true},
  };
  for (const auto& one : cases) {
    // Each option is set the opposite way to the defaults, and F1 is enabled as a leftover key. A
    // leftover typeOverNumbers would turn "923" of the first case into "9", and a leftover
    // autoExit would end the second with KEY_NONE.
    editor.autoExit = true;
    editor.keepHighlight = true;
    editor.typeOverNumbers = true;
    editor.enabledKeys.Enable(ExitKey::KEY_F1);
    for (const KeyPress& key : one.keys) terminal.Press(key);
    const ExitKey exitKey =
        EditFieldAt(editor, console, {5, 10, FieldKind::FIELD_DIGITS, one.length}, "123",
                    {ExitKey::KEY_ENTER, ExitKey::KEY_F10}, one.ways);
    EXPECT_EQ(exitKey, one.exitKey) << one.name;
    EXPECT_EQ(editor.value, one.value) << one.name;
    // FieldShownIn reads row, column and length from the editor. Prepare is not called in this
    // test, so these come from the place given to EditFieldAt.
    EXPECT_EQ(FieldShownIn(HIGHLIGHT), one.highlighted) << one.name;
    // A key left over here would be the first one read by the next case.
    EXPECT_FALSE(terminal.HasKeysLeft()) << one.name;
    EXPECT_FALSE(editor.enabledKeys.Contains(ExitKey::KEY_F1)) << one.name;
  }
}

TEST_F(FieldEditorFixture, ResetFieldKeysClearsOnlyTheOptions) {
  // Row 7 and column 20 differ from Prepare's usual 5 and 10, and exitKey is set to KEY_F3 below,
  // so both what is kept and what is cleared can be seen.
  Prepare(FieldKind::FIELD_DIGITS, 3, "12", 7, 20);
  editor.autoExit = true;
  editor.keepHighlight = true;
  editor.typeOverNumbers = true;
  editor.exitKey = ExitKey::KEY_F3;
  ResetFieldKeys(editor);
  EXPECT_TRUE(editor.enabledKeys.Empty());
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_NONE);
  EXPECT_FALSE(editor.autoExit);
  EXPECT_FALSE(editor.keepHighlight);
  EXPECT_FALSE(editor.typeOverNumbers);
  EXPECT_EQ(editor.row, 7);
  EXPECT_EQ(editor.column, 20);
  EXPECT_EQ(editor.kind, FieldKind::FIELD_DIGITS);
  EXPECT_EQ(editor.length, 3);
  EXPECT_EQ(editor.value, "12");
}

TEST_F(FieldEditorFixture, OptionsStayForTheNextFieldUntilReset) {
  Prepare(FieldKind::FIELD_DIGITS, 1, "");
  editor.autoExit = true;
  Run(Typed("4"));
  // Only the value is changed between the edits. The 5 ends the second one without an exit key
  // because EditField itself does not reset autoExit.
  editor.value = "";
  Run(Typed("5"));
  EXPECT_EQ(editor.value, "5");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_NONE);
  EXPECT_TRUE(editor.enabledKeys.Contains(ExitKey::KEY_ENTER));
}

// Typing over a number: the first key decides. A character the field takes replaces the number
// shown; a cursor or editing key first edits inside it as always, and text kinds are never typed
// over.
struct TypeOverCase {
  const char* name;
  FieldKind kind;
  int length;
  std::string before;
  KeyScript keys;
  std::string after;
  friend void PrintTo(const TypeOverCase& entry, std::ostream* stream) { *stream << entry.name; }
};

class TypeOverNumbers : public FieldEditorFixture,
                        public ::testing::WithParamInterface<TypeOverCase> {};

TEST_P(TypeOverNumbers, TheFirstKeyDecides) {
  const TypeOverCase& test = GetParam();
  Prepare(test.kind, test.length, test.before);
  // Has to follow Prepare, whose reset clears the option.
  editor.typeOverNumbers = true;
  Run(test.keys + ENTER);
  EXPECT_EQ(editor.value, test.after);
  // The cells behind the new number must be blank: "10" over "5.00" in seven cells has to show
  // "10" and five blanks. The subtraction is unsigned, so a case's after must not be longer than
  // its length.
  EXPECT_EQ(
      FieldText(),
      test.after + std::string(static_cast<std::size_t>(test.length) - test.after.size(), ' '));
}

// A refused key does not count as the first key: after x, the 5 still replaces "30". Left cannot
// move from the first cell, yet it switches to editing in place, so the 5 gives "50". Once a
// character has replaced the number, later ones edit normally: 4, LEFT and 7 leave "7".
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeOverNumbers,
    ::testing::Values(
        TypeOverCase{"MoneyTypedOver", FieldKind::FIELD_UNSIGNED_DECIMAL, 7, "5.00", Typed("10"),
                     "10"},
        TypeOverCase{"PercentTypedOver", FieldKind::FIELD_DIGITS, 3, "30", Typed("5"), "5"},
        TypeOverCase{"ZerosKept", FieldKind::FIELD_DECIMAL_ZEROS, 6, "090726", Typed("0914"),
                     "0914"},
        TypeOverCase{"SignedNumber", FieldKind::FIELD_DECIMAL, 5, "-2.5", Typed("3"), "3"},
        TypeOverCase{"RefusedKeyFirstChangesNothing", FieldKind::FIELD_DIGITS, 3, "30", Typed("x5"),
                     "5"},
        TypeOverCase{"EnterAtOnceKeepsTheNumber", FieldKind::FIELD_DIGITS, 3, "30", {}, "30"},
        TypeOverCase{"RightThenTyping", FieldKind::FIELD_DIGITS, 3, "30", RIGHT + Typed("5"), "35"},
        TypeOverCase{"LeftThenTyping", FieldKind::FIELD_DIGITS, 3, "30", LEFT + Typed("5"), "50"},
        TypeOverCase{"HomeThenTyping", FieldKind::FIELD_UNSIGNED_DECIMAL, 7, "5.00",
                     HOME + Typed("1"), "1.00"},
        TypeOverCase{"EndThenTyping", FieldKind::FIELD_DIGITS, 3, "30", END + Typed("5"), "305"},
        TypeOverCase{"InsertThenTyping", FieldKind::FIELD_DIGITS, 3, "30", INSERT + Typed("5"),
                     "530"},
        TypeOverCase{"DeleteThenTyping", FieldKind::FIELD_DIGITS, 3, "30", DELETE + Typed("5"),
                     "5"},
        TypeOverCase{"BackspaceThenTyping", FieldKind::FIELD_DIGITS, 3, "30",
                     BACKSPACE + Typed("5"), "50"},
        TypeOverCase{"OnlyTheFirstCharacterClears", FieldKind::FIELD_DIGITS, 3, "30",
                     Typed("4") + LEFT + Typed("7"), "7"},
        TypeOverCase{"TextIsNotTypedOver", FieldKind::FIELD_TEXT, 5, "ABC", Typed("X"), "XBC"},
        TypeOverCase{"YesNoIsNotTypedOver", FieldKind::FIELD_YES_NO, 1, "N", Typed("y"), "Y"}),
    CaseName<TypeOverCase>);

// The screens of the suite's own menus and records keep editing in place: "10" typed over "5.00"
// overwrites two cells.
TEST_F(FieldEditorFixture, WithoutTypeOverANumberIsEditedInPlace) {
  Prepare(FieldKind::FIELD_UNSIGNED_DECIMAL, 7, "5.00");
  Run(Typed("10") + ENTER);
  // The 1 replaces the 5 and the 0 replaces the point, while the two old zeros stay. The caller
  // receives "1000", not "10".
  EXPECT_EQ(editor.value, "1000");
}

}  // namespace
}  // namespace talvora::field_editor_test

"""The field editor on the real terminal: typing with the arrows, Insert, Ctrl+Right, Ctrl+End,
F10 and Esc, read back from the screen with its colours and the cursor."""

import harness
from harness import check, check_equal

NORMAL = (14, 1)     # yellow on blue
HIGHLIGHT = (1, 6)   # the pair swapped; a background has only the eight dark colours
NAME_ROW, AMOUNT_ROW, FIELD_COLUMN = 5, 7, 20
BLOCK_CURSOR = b"\x1b[2 q"
UNDERLINE_CURSOR = b"\x1b[4 q"


def colours_of(screen, row, first, last):
    rows = screen.styled_rows()
    return {(style.pc_foreground(), style.pc_background())
            for _, style in (screen.cell(row, column, rows) for column in range(first, last + 1))}


def expect_field(screen, row, text, cursor_column):
    screen.wait_until(lambda: screen.row(row)[FIELD_COLUMN - 1:].startswith(text),
                      f"row {row} to show {text!r}")
    screen.wait_until(lambda: screen.cursor() == (row, cursor_column, True),
                      f"the cursor at row {row} column {cursor_column}, not {screen.cursor()}")


def test_editing_fields_and_reading_them_back(context):
    with context.screen("field_demo", record_terminal_modes=True) as screen:
        # The first screen reaches the terminal in more than one write: read it once the field's
        # cursor, placed last, has arrived.
        screen.wait_until(lambda: screen.cursor() == (NAME_ROW, FIELD_COLUMN, True), "the cursor in the first field")
        lines = screen.wait_for("FIELD DEMO")
        check(lines[0].startswith(" POOL 1 ") and lines[0].endswith("WEEK 5"), lines[0])
        check_equal(lines[24], " F10=CONTINUE" + " " * 57 + "ESC=EXIT", "row 25")
        check_equal(lines[2][2] + lines[2][77], "\u2554\u2557", "frame corners")
        check_equal(lines[NAME_ROW - 1][FIELD_COLUMN - 3], "\u25ba", "arrow before the field")
        check_equal(screen.cursor(), (NAME_ROW, FIELD_COLUMN, True), "cursor on entry")
        check_equal(colours_of(screen, NAME_ROW, 20, 39), {HIGHLIGHT}, "field being edited")
        check_equal(colours_of(screen, NAME_ROW, 6, 9), {NORMAL}, "label")

        screen.type("smith john")
        expect_field(screen, NAME_ROW, "SMITH JOHN", 30)
        screen.send("Home")
        expect_field(screen, NAME_ROW, "SMITH JOHN", 20)
        screen.send("C-Right")
        expect_field(screen, NAME_ROW, "SMITH JOHN", 26)

        screen.record_output()
        screen.send("IC")
        screen.wait_for_output(BLOCK_CURSOR)
        screen.type("A ")
        expect_field(screen, NAME_ROW, "SMITH A JOHN", 28)
        screen.send("C-End")
        expect_field(screen, NAME_ROW, "SMITH A     ", 28)
        screen.wait_for_output(UNDERLINE_CURSOR)
        screen.send("Left", "Left")
        expect_field(screen, NAME_ROW, "SMITH A", 26)

        # Overwriting one character sends that cell and the cursor, not the screen.
        screen.record_output()
        screen.type("B")
        expect_field(screen, NAME_ROW, "SMITH B", 27)
        sent = screen.output()
        check(len(sent) < 200, f"typing one character sent {len(sent)} bytes: {sent!r}")

        screen.send("Down")
        expect_field(screen, AMOUNT_ROW, "        ", FIELD_COLUMN)
        check_equal(colours_of(screen, NAME_ROW, 20, 26), {NORMAL}, "a finished field")
        check_equal(colours_of(screen, AMOUNT_ROW, 20, 27), {HIGHLIGHT}, "the next field")
        lines = screen.lines()
        check_equal(lines[NAME_ROW - 1][59], "\u221a", "check mark of a filled field")
        check_equal(lines[AMOUNT_ROW - 1][FIELD_COLUMN - 3], "\u25ba", "arrow at the next field")

        screen.type("0012.50")
        screen.send("F10")
        screen.wait_for("LAST EXIT KEY: F10")
        screen.wait_for("NAME = [SMITH B]")
        screen.wait_for("AMOUNT = [0012.50]")
        screen.wait_for("PAID (Y/N) = [N]")

        screen.send("Up")
        screen.wait_for("LAST EXIT KEY: UP")
        expect_field(screen, NAME_ROW, "SMITH B", FIELD_COLUMN)
        check_equal(colours_of(screen, NAME_ROW, 20, 39), {HIGHLIGHT}, "the field edited again")

        screen.send("Escape")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
        check(not screen.alternate_screen_on(), "the shell's screen is back")


harness.main([test_editing_fields_and_reading_them_back])

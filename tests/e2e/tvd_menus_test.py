"""TVD started from TVR's main menu: choice 4 shows the records and lists menu and choice 5 the
pick-sheet menu with the last layout marked; Esc on either goes back to TVR's main menu. And TVD
started by itself, which ends at once."""

import harness
import tvr_support
from harness import check, check_equal

RECORDS_AND_LISTS = "MAINTAIN PLAYER RECORDS & LISTS"
PICK_SHEETS = "PRINT PLAYER PICK SHEETS"
# Character 251 of the PC's character set, as the terminal shows it.
CHECK_MARK = "\u221a"


def back_to_main_menu(screen, main):
    screen.send("Escape")
    back = screen.wait_for("MAIN MENU")
    check_equal(back[0], main[0], "the main menu's heading after TVD")
    check(not screen.program_ended(), "the suite goes on")


def test_records_and_lists_menu_and_back(context):
    data = tvr_support.made_data_directory(context, "records-and-lists")
    before = tvr_support.digests(data)
    with context.screen("TVR", "DEMO1", directory=data) as screen:
        main = tvr_support.main_menu_of(screen)
        screen.send("4")
        lines = screen.wait_for(RECORDS_AND_LISTS)
        check_equal(lines[0][:6], main[0][:6], "the pool of the menu heading")
        check_equal(lines[0][23:54], RECORDS_AND_LISTS, "the title at column 24")
        check_equal(lines[0][71:], main[0][71:], "the week of the menu heading")
        check_equal(lines[3][20:], " 1 - Maintain Player Records", "row 4")
        check_equal(lines[5][20:], " 2 - Print Player List", "row 6")
        check_equal(lines[7][20:], " 3 - Print Player Labels", "row 8")
        check_equal(lines[9][20:], " 4 - Print Balance List", "row 10")
        check_equal(lines[11].rstrip(), " " * 13 + "Option", "row 12")
        check(lines[24].startswith(" F7=Set Print Options"), f"the key line: {lines[24]!r}")
        check_equal(lines[24][70:78], "ESC=EXIT", "the key line's Esc")

        # Keys the menu has no use for pass; F7 after them opens the print options, and F10
        # leaves them with the whole menu drawn again.
        screen.send("Enter", "9", "0", "F7")
        screen.wait_for("SET PRINT OPTIONS")
        screen.send("F10")
        again = screen.wait_for(RECORDS_AND_LISTS)
        check_equal(again[3:12], lines[3:12], "the menu after the print options")
        check_equal(again[24], lines[24], "the key line after the print options")

        back_to_main_menu(screen, main)
        screen.send("X")
        screen.wait_for_end()
    check_equal(tvr_support.digests(data), before, "the data directory")


def test_pick_sheet_menu_marks_the_last_layout_and_back(context):
    data = tvr_support.made_data_directory(context, "pick-sheets")
    with context.screen("TVR", "DEMO1", directory=data) as screen:
        main = tvr_support.main_menu_of(screen)
        screen.send("5")
        lines = screen.wait_for(PICK_SHEETS)
        check_equal(lines[0][27:51], PICK_SHEETS, "the title at column 28")
        check_equal(lines[3][19:], CHECK_MARK + " 1 - Half Page With Stub",
                    "row 4 with the demonstration's layout marked")
        for row, text in ((6, " 2 - Half Page Without Stub"), (8, " 3 - Full Page With Stub"),
                          (10, " 4 - Full Page Without Stub"),
                          (12, " 5 - Print Game Result Sheets")):
            check_equal(lines[row - 1][19:], " " + text, f"row {row}")
        check_equal(lines[13].rstrip(), " " * 13 + "Option", "row 14")
        check_equal(lines[19][9:], "All Pick Sheets are printed on Letter size Paper (8 1/2 x 11).",
                    "row 20")
        check_equal(lines[24].strip(), "ESC=EXIT", "row 25")
        # The demonstration pool prints on all other printers, which are told of the 66 lines.
        check_equal(lines[21][14:], " Printer should be set to print 66 lines per page.", "row 22")
        rows = screen.styled_rows()
        sixty_six, before_it = screen.cell(22, 47, rows)[1], screen.cell(22, 46, rows)[1]
        check_equal((sixty_six.pc_foreground(), sixty_six.pc_background()),
                    (before_it.pc_background(), before_it.pc_foreground() & 7),
                    "the 66 in the highlight colours")

        # Numbers without a choice pass, and Esc after them still leads back.
        screen.send("Enter", "0", "7")
        back_to_main_menu(screen, main)
        screen.send("X")
        screen.wait_for_end()


def test_tvd_started_without_tvr_ends_at_once(context):
    data = tvr_support.made_data_directory(context, "alone")
    with context.screen("TVD", directory=data, record_terminal_modes=True) as screen:
        screen.wait_for_end()
        check_equal(screen.exit_status(), 1, "exit status")
        check(screen.text().strip().startswith("TVD is started from TVR"),
              f"what TVD left on the screen: {screen.text().strip()!r}")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


harness.main([
    test_tvd_started_without_tvr_ends_at_once,
    test_records_and_lists_menu_and_back,
    test_pick_sheet_menu_marks_the_last_layout_and_back,
])

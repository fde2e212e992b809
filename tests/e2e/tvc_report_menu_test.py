"""TVC started from TVR's main menu: the report menu of the demonstration pool with its stream
marks and print options, a pool that has no results to print, and a damaged results file that
leads back to the main menu; and TVC started by itself, which ends at once."""

import os

import harness
import tvr_support
from harness import check, check_equal

MISSING_RESULTS = " There isn't any Results to Load & Print "


def report_line(lines, number):
    """The menu line with the number, as (mark, text), from the report rows 6 on."""
    for line in lines[5:18]:
        if line[19:21] == f"{number:2d}":
            return line[13:16], line[19:].rstrip()
    raise harness.CheckFailed(f"no menu line {number} in:\n" + "\n".join(lines))


def test_demonstration_report_menu_marks_options_and_back(context):
    data = tvr_support.made_data_directory(context, "demonstration")
    before = tvr_support.digests(data)
    with context.screen("TVR", "DEMO1", directory=data) as screen:
        main = tvr_support.main_menu_of(screen)
        screen.send("3")
        # The heading shows first, the lines once the results are loaded.
        lines = screen.wait_for("Print Report Stream")
        check_equal(lines[0][:6], main[0][:6], "the pool of the menu heading")
        check("RESULTS FOR WEEK" in lines[2], f"row 3 names the results' week: {lines[2]!r}")
        check_equal(lines[3][12:18], "STREAM", "row 4")
        check_equal(report_line(lines, 3), ("(X)", " 3 - Results Recap"), "line 3")
        check(lines[24].startswith(" F7=Set Print Options"), f"the key line: {lines[24]!r}")
        check_equal(lines[24][33:56], "F9=Change REPORT STREAM", "the key line's F9")
        check_equal(lines[24][70:78], "ESC=EXIT", "the key line's Esc")

        # F9: the Space bar toggles line 3's mark in place; F10 leaves with the key line back.
        screen.send("F9")
        screen.wait_for("Press Space Bar to Toggle ON/OFF")
        screen.send("Down", "Down", "Space")
        screen.wait_until(lambda: report_line(screen.lines(), 3)[0] == "( )", "line 3 unmarked")
        screen.send("F10")
        screen.wait_until(lambda: "F9=Change REPORT STREAM" in screen.row(25), "the key line")
        check_equal(report_line(screen.lines(), 3)[0], "( )", "line 3 after F10")
        check_equal(report_line(screen.lines(), 4)[0], "(X)", "line 4 after F10")

        # F7: the heading method 2 stays chosen when the screen is opened again.
        screen.send("F7")
        screen.wait_for("SET PRINT OPTIONS")
        if "Select Paper Size" in screen.text():
            screen.send("Enter")
        screen.send("2", "F10")
        screen.wait_for("Print Report Stream")
        screen.send("F7")
        options = screen.wait_for("Select Heading Method 2")
        check(any(line.startswith(" F10=CONTINUE") for line in options[24:]), "F10 on row 25")
        screen.send("F10")
        lines = screen.wait_for("Print Report Stream")
        check_equal(report_line(lines, 3)[0], "( )", "the mark after the print options")

        screen.send("Escape")
        back = screen.wait_for("MAIN MENU")
        check_equal(back[0], main[0], "the main menu's heading after TVC")
        screen.send("X")
        screen.wait_for_end()
    check_equal(tvr_support.digests(data), before, "the data directory")


def test_a_report_chosen_on_the_menu_is_written_to_its_file(context):
    data = tvr_support.made_data_directory(context, "demonstration-report")
    recap = os.path.join(data, "MRECAP.RPT")
    with context.screen("TVR", "DEMO1", directory=data) as screen:
        tvr_support.main_menu_of(screen)
        screen.send("3")
        lines = screen.wait_for("Print Report Stream")
        # The demonstration pool writes its reports to files in the data directory.
        line = next(number for number in range(1, 12)
                    if report_line(lines, number)[1].endswith("Monetary Distribution Recap"))
        screen.type(f"{line:d}")
        # With ten lines or more the option takes two digits and Enter.
        if any(row[19:21] == "10" for row in lines[5:18]):
            screen.send("Enter")
        screen.wait_until(lambda: os.path.exists(recap) and "ESC=EXIT" in screen.row(25),
                          "the recap written and the menu's key line back")
        with open(recap, "rb") as report:
            written = report.read()
        check(b"\r\n" in written, "the recap has lines")
        check(written.endswith(b"\x0c"), "the recap ends with the page end of all other printers")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        screen.send("X")
        screen.wait_for_end()


def test_a_pool_without_results_has_nothing_to_print(context):
    data = tvr_support.made_data_directory(context, "no-results")
    check(not os.path.exists(os.path.join(data, "WKRS01.DAT")), "pool 1 has no results file")
    with context.screen("TVR", directory=data) as screen:
        tvr_support.main_menu_of(screen)
        screen.send("3")
        lines = screen.wait_for(MISSING_RESULTS.strip())
        check_equal(lines[22][19:60], MISSING_RESULTS.rstrip(), "row 23 from column 20")
        check("PRINT POOL RESULTS" in lines[0], f"the menu heading stays: {lines[0]!r}")
        check_equal(lines[24].strip(), "ESC=EXIT", "row 25")
        rows = screen.styled_rows()
        message, before_message = screen.cell(23, 20, rows)[1], screen.cell(23, 19, rows)[1]
        # The highlight swaps the normal pair; a background takes no bright colours.
        check_equal((message.pc_foreground(), message.pc_background()),
                    (before_message.pc_background(), before_message.pc_foreground() & 7),
                    "the message in the highlight colours")

        # Every key but Esc is passed over.
        screen.send("1", "Enter", "F9")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        screen.send("X")
        screen.wait_for_end()


def test_a_damaged_results_file_leads_back_to_the_main_menu(context):
    data = tvr_support.made_data_directory(context, "damaged-results")
    results = os.path.join(data, "WKRS01.DAT")
    with open(os.path.join(data, "DEMO1B.DAT"), "rb") as demonstration:
        lines = demonstration.read().split(b"\r\n")
    # The file one line short: its last line and the line end after it are gone.
    with open(results, "wb") as damaged:
        damaged.write(b"\r\n".join(lines[:-2]) + b"\r\n")
    with context.screen("TVR", directory=data) as screen:
        main = tvr_support.main_menu_of(screen)
        # The printer chosen at the first start is stored at once; from here nothing is written.
        before = tvr_support.digests(data)
        screen.send("3")
        screen.wait_for("POOL DATA BASE FILE IS CORRUPT")
        screen.wait_for("FILE WKRS01.DAT IS TO SHORT")
        screen.wait_for("PRESS ANY KEY TO END")
        screen.send("Space")
        back = screen.wait_for("MAIN MENU")
        check_equal(back[0], main[0], "the main menu of the same pool")
        check(not screen.program_ended(), "the suite goes on")
        # The results are still to be loaded, so TVC reads the file again.
        screen.send("3")
        screen.wait_for("FILE WKRS01.DAT IS TO SHORT")
        screen.send("Space")
        screen.wait_for("MAIN MENU")
        # Read while the suite still runs: the end of the session saves the pool, and a reading
        # taken as it ends could catch that save under way.
        check_equal(tvr_support.digests(data), before, "the data directory")


def test_tvc_started_without_tvr_ends_at_once(context):
    data = tvr_support.made_data_directory(context, "alone")
    with context.screen("TVC", directory=data, record_terminal_modes=True) as screen:
        screen.wait_for_end()
        check_equal(screen.exit_status(), 1, "exit status")
        check(screen.text().strip().startswith("TVC is started from TVR"),
              f"what TVC left on the screen: {screen.text().strip()!r}")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


harness.main([
    test_tvc_started_without_tvr_ends_at_once,
    test_demonstration_report_menu_marks_options_and_back,
    test_a_report_chosen_on_the_menu_is_written_to_its_file,
    test_a_pool_without_results_has_nothing_to_print,
    test_a_damaged_results_file_leads_back_to_the_main_menu,
])

"""TVR on a data directory of the user's own: the main menu of pool 1, and the save on exit."""

import os
import shutil

import harness
import tvr_support
from harness import check, check_equal

# The lines of the pool file that the printer setup writes: printerType, printerPort and the
# report stream flags (parameter 69, texts 1 and 10).
PRINTER_LINES = {68, 70, 79}


def test_pool_one_shows_its_pool_and_week_and_is_saved_on_exit(context):
    data = tvr_support.empty_directory(context, "pool")
    pool_file = os.path.join(data, "WKCU01.DAT")
    original = os.path.join(context.scratch, "original.DAT")
    tvr_support.probe(context, "--write-pool", pool_file, "6")
    shutil.copyfile(pool_file, original)
    inode_before = os.stat(pool_file).st_ino
    with context.screen("TVR", directory=data, record_terminal_modes=True) as screen:
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(" POOL 1 "), f"row 1 names pool 1: {lines[0]!r}")
        check_equal(lines[0][71:].rstrip(), "WEEK 6", "row 1's week")
        check("DEMO MODE" not in screen.text(), "no demonstration frame")
        screen.send("x")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
    check_equal(sorted(os.listdir(data)), ["WKCU01.DAT"], "the files of the data directory")
    check(os.stat(pool_file).st_ino != inode_before, "the pool file was replaced by the save")
    check_equal(tvr_support.probe(context, "--compare-pools", pool_file, original), "EQUAL",
                "the saved pool loaded back")


def test_a_new_data_directory_keeps_the_printer_chosen_at_the_first_start(context):
    data = tvr_support.made_data_directory(context, "new")
    defaults = tvr_support.pool_file_lines(os.path.join(data, "DEFAULT.DAT"))
    # The title is read: its pause stays.
    with context.screen("TVR", directory=data, environment={"TALVORA_TEST_SKIP_PAUSES": "0"}) as screen:
        screen.wait_for("This program should be used for amusement purposes only")
        screen.wait_until(lambda: "P R I N T E R" in screen.text() or "MAIN MENU" in screen.text(),
                          "the printer setup or the main menu")
        asked = "P R I N T E R" in screen.text()
        if asked:
            screen.send("2")
            screen.send("2")
            screen.send("F10")
        screen.wait_for("MAIN MENU")
        screen.send("X")
        screen.wait_for_end()
    saved = tvr_support.pool_file_lines(os.path.join(data, "WKCU01.DAT"))
    check_equal(len(saved), len(defaults), "lines in the saved pool")
    changed = {index for index, (new, old) in enumerate(zip(saved, defaults)) if new != old}
    check(changed <= PRINTER_LINES, f"only the printer lines changed, not {sorted(changed - PRINTER_LINES)}")
    if asked:
        check_equal((saved[68], saved[70], saved[79][:2]), (" 2", "LPT2:", "X0"), "the printer chosen")


def test_a_damaged_pool_file_ends_with_its_screen_and_is_left_as_it_was(context):
    data = tvr_support.empty_directory(context, "damaged")
    pool_file = os.path.join(data, "WKCU01.DAT")
    tvr_support.probe(context, "--write-pool", pool_file, "3")
    with open(pool_file, "rb+") as file:
        file.truncate(os.path.getsize(pool_file) - 10)
    before = tvr_support.digests(data)
    with context.screen("TVR", directory=data, record_terminal_modes=True) as screen:
        screen.wait_for("POOL DATA BASE FILE IS CORRUPT")
        screen.wait_for("FILE WKCU01.DAT IS TO SHORT")
        screen.wait_for("PRESS ANY KEY TO END")
        screen.send("Space")
        screen.wait_for_end()
        check(screen.exit_status() != 0, "a program ended by a failure says so in its status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
        check(not screen.alternate_screen_on(), "the shell's screen is back")
    check_equal(tvr_support.digests(data), before, "the data directory")


harness.main([
    test_pool_one_shows_its_pool_and_week_and_is_saved_on_exit,
    test_a_new_data_directory_keeps_the_printer_chosen_at_the_first_start,
    test_a_damaged_pool_file_ends_with_its_screen_and_is_left_as_it_was,
])

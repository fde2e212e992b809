"""The pool selection of TVR: a pool added as a copy of pool 1, selected, listed with its title
and deleted again, with "MULTI.DAT" and the pool files on disk."""

import os

import harness
import pools_support
from harness import check, check_equal


def test_a_copy_of_pool_1_is_added_selected_and_deleted(context):
    data = pools_support.pool_data_directory(context, "pools", title="Main office")
    with pools_support.start_at_main_menu(context, data) as screen:
        screen.send("8")
        screen.wait_for(" SELECT POOL ")
        lines = screen.wait_for("1  Main office")
        check_equal(lines[4][19:].rstrip(), "1  Main office", "row 5 of the list")
        screen.send("F7")
        screen.wait_for("ADDING POOL # 2")
        screen.type("1")
        screen.type("Night shift")
        screen.send("F10")
        screen.wait_for("2  Night shift")
        check_equal(open(os.path.join(data, "MULTI.DAT"), "rb").read(), b"2\r\n", "MULTI.DAT")

        screen.type("2")
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(" POOL 2 "), f"row 1 names pool 2: {lines[0]!r}")

        screen.send("8")
        screen.wait_for("2  Night shift")
        screen.send("F8")
        screen.wait_for("ENTER POOL # TO DELETE")
        screen.type("2")
        screen.send("F10")
        screen.wait_for("ARE YOU SURE ?")
        screen.type("Y")
        screen.wait_until(lambda: "2  Night shift" not in screen.text() and "F7=ADD POOL" in screen.text(),
                          "the list without pool 2")
        screen.type("1")
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(" POOL 1 "), f"row 1 names pool 1: {lines[0]!r}")
        pools_support.leave_and_check(screen)
    names = os.listdir(data)
    check("MULTI.DAT" not in names, "the directory went with the last pool besides pool 1")
    check("WKCU02.DAT" not in names, "the deleted pool's data base went")
    check_equal(pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))[pools_support.POOL_TITLE],
                "Main office", "pool 1's title")


harness.main([test_a_copy_of_pool_1_is_added_selected_and_deleted])

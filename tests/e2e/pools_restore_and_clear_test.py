"""Restoring pool 1 to its prior-week copy and clearing it for a new season, through TVR's menus,
with the prior-week and results files on disk."""

import os
import shutil

import harness
import pools_support
from harness import check, check_equal


def pool_with_processed_week(context, name):
    """Pool 1 at week 6, its prior-week copy at week 5 and a results file."""
    data = pools_support.pool_data_directory(context, name)
    pool_file = os.path.join(data, "WKCU01.DAT")
    prior_week = os.path.join(data, "WKPR01.DAT")
    shutil.copyfile(pool_file, prior_week)
    pools_support.change_lines(prior_week, {pools_support.CURRENT_WEEK: " 5", pools_support.POOL_TITLE: "Week 5 copy"})
    pools_support.change_lines(pool_file, {pools_support.CURRENT_WEEK: " 6"})
    with open(os.path.join(data, "WKRS01.DAT"), "wb") as results:
        results.write(b"results of week 5\r\n")
    return data


def test_the_prior_week_copy_is_restored(context):
    data = pool_with_processed_week(context, "restore")
    with pools_support.start_at_main_menu(context, data) as screen:
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 6", "row 1's week before")
        screen.send("6")
        screen.wait_for("RESTORE POOL TO PRIOR WEEK")
        screen.wait_for(" RESTORE TO WEEK # 5")
        screen.type("Y")
        lines = screen.wait_for("MAIN MENU")
        check_equal(lines[0][71:].rstrip(), "WEEK 5", "row 1's week after the restore")
        pools_support.leave_and_check(screen)
    names = os.listdir(data)
    check("WKRS01.DAT" not in names, "the results file went")
    check("WKPR01.DAT" in names, "the prior-week copy stays")
    saved = pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))
    check_equal((saved[pools_support.CURRENT_WEEK], saved[pools_support.POOL_TITLE]), (" 5", "Week 5 copy"),
                "the saved pool is the copy")


def test_without_a_prior_week_file_there_is_nothing_to_restore(context):
    data = pools_support.pool_data_directory(context, "nothing")
    with pools_support.start_at_main_menu(context, data) as screen:
        screen.send("6")
        screen.wait_for(" THERE IS NOT A PRIOR WEEK TO RESTORE")
        screen.send("Space")
        pools_support.leave_and_check(screen)


def test_clear_and_reset_with_the_proposed_answers_starts_a_new_season(context):
    data = pool_with_processed_week(context, "clear")
    with pools_support.start_at_main_menu(context, data) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("3")
        screen.wait_for("CLEAR & RESET POOL DATA")
        lines = screen.wait_for("Clear all Year to Date Player Data")
        check_equal(lines[17][15:22], "(Y/N) Y", "the first answer proposed")
        screen.send("F10")
        # Clearing the year-to-date figures asks once more, "N" proposed.
        screen.wait_for(" ARE YOU SURE ? (Y/N) N")
        screen.type("Y")
        screen.wait_for("SETUP MENU")
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 1", "row 1's week after the reset")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    names = os.listdir(data)
    check("WKPR01.DAT" not in names and "WKRS01.DAT" not in names, "the processed week's files went")
    saved = pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))
    check_equal((saved[pools_support.CURRENT_WEEK], saved[pools_support.WEEKS_IN_SCHEDULE]), (" 1", " 1"),
                "week 1 and a cleared schedule")


harness.main([
    test_the_prior_week_copy_is_restored,
    test_without_a_prior_week_file_there_is_nothing_to_restore,
    test_clear_and_reset_with_the_proposed_answers_starts_a_new_season,
])

"""Loading a schedule from the sample distribution disk in a drive directory, and a drive that
is not ready."""

import os

import harness
import pools_support
from harness import check, check_equal


def test_the_sample_schedule_is_loaded_from_drive_a(context):
    data = pools_support.pool_data_directory(context, "schedule")
    disk = os.path.join(data, "DISK")
    schedule = pools_support.read_lines(os.path.join(disk, "BYEWKS27.SCH"))
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_DRIVE_A": disk}) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("4")
        screen.wait_for("INSERT INSTALL DISK 1 IN DRIVE A OR B")
        screen.type("a")
        lines = screen.wait_for(" LOAD    (Enter Schedule # to Load)")
        check(lines[3].startswith("       1 - 2027 SEASON - 18 WEEKS"), f"row 4 of the list: {lines[3]!r}")
        check(lines[4].startswith("       2 - 2027 SEASON - 17 WEEKS"), f"row 5 of the list: {lines[4]!r}")
        screen.type("2")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    saved = pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))
    for index in (3, 4, 31, 32, 33, 34):
        check_equal(saved[index], schedule[index], f"parameter {index + 1} taken from the schedule")
    games = int(schedule[4])
    start = 110 + games + 1
    end = start + int(schedule[3]) * games * 3
    check_equal(saved[start:end], schedule[start:end], "the schedule")


def test_a_drive_that_is_not_ready_goes_back_to_the_setup_menu(context):
    data = pools_support.pool_data_directory(context, "no-disk")
    missing = os.path.join(context.scratch, "no-such-drive")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_DRIVE_B": missing}) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("4")
        screen.wait_for("SELECT DRIVE")
        screen.type("B")
        screen.wait_for(" DISK DRIVE B: NOT READY - RETRY")
        screen.type("N")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)


harness.main([
    test_the_sample_schedule_is_loaded_from_drive_a,
    test_a_drive_that_is_not_ready_goes_back_to_the_setup_menu,
])

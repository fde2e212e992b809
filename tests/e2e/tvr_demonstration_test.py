"""TVR in demonstration mode: the title, the printer setup that demonstration mode always shows,
the main menu with its frame, the choices that are not valid there, a trip to TVC and back, and
the exit that writes nothing."""

import os

import harness
import tvr_support
from harness import check, check_equal

WARNING = "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY"
VERSION_ROW = " " * 68 + "VER 1.3"


def test_demonstration_run_from_title_to_exit(context):
    data = tvr_support.made_data_directory(context, "demonstration")
    before = tvr_support.digests(data)
    pool, week = tvr_support.pool_and_week(os.path.join(data, "DEMO1A.DAT"))
    # The title is read: its pause stays.
    with context.screen("TVR", "DEMO1", directory=data, record_terminal_modes=True,
                        environment={"TALVORA_TEST_SKIP_PAUSES": "0"}) as screen:
        screen.wait_for("This program should be used for amusement purposes only")
        lines = screen.wait_for("P R I N T E R    S E T U P")
        screen.wait_for("Printer setup is always required when in DEMO Mode")
        check("Printer setup is always required when in DEMO Mode" in screen.row(21),
              "the demonstration line is on row 21")

        screen.send("F10")
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(f" POOL {pool} "), f"row 1 names pool {pool}: {lines[0]!r}")
        check(f"WEEK {week} " in lines[0] + " ", f"row 1 names week {week}: {lines[0]!r}")
        check_equal(lines[17][61:70], "DEMO MODE", "the demonstration frame's text")
        check_equal(lines[16][59], "╔", "the demonstration frame's corner")

        for choice in "68":
            screen.send(choice)
            screen.wait_for(WARNING)
            screen.send("Space")
            screen.wait_for_row(25, VERSION_ROW)
            check_equal(screen.lines()[0], lines[0], f"row 1 after choice {choice}")

        screen.send("3")
        screen.wait_for("Print Report Stream")
        check("PRINT POOL RESULTS" in screen.row(1), "TVC shows its report menu")
        screen.send("Escape")
        back = screen.wait_for("MAIN MENU")
        check_equal(back[0], lines[0], "the main menu after TVC")

        screen.send("X")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
    check_equal(tvr_support.digests(data), before, "the data directory")


def test_demonstration_two_in_lower_case_loads_the_second_pool(context):
    data = tvr_support.made_data_directory(context, "demonstration-two")
    pool, week = tvr_support.pool_and_week(os.path.join(data, "DEMO2A.DAT"))
    with context.screen("TVR", "demo1", "demo2", directory=data) as screen:
        screen.wait_for("Printer setup is always required when in DEMO Mode")
        screen.send("F10")
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(f" POOL {pool} ") and f"WEEK {week} " in lines[0] + " ",
              f"row 1 names the second demonstration pool: {lines[0]!r}")
        screen.send("x")
        screen.wait_for_end()


harness.main([
    test_demonstration_run_from_title_to_exit,
    test_demonstration_two_in_lower_case_loads_the_second_pool,
])

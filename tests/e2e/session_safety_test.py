"""A pool is never lost: one session at a time on a data directory, and a closed window, a
shutdown or a window too small to work in end the suite as "X" does, saving the pool."""

import os
import shutil
import signal
import time

import harness
import pools_support
from harness import check, check_equal

IN_USE = "is in use by another session"


def pool_at_week(context, name, week):
    data = pools_support.pool_data_directory(context, name)
    pools_support.change_lines(os.path.join(data, "WKCU01.DAT"), {pools_support.CURRENT_WEEK: f" {week}"})
    return data


def changed_in_memory(context, name):
    """Pool 1 at week 6 with a prior-week copy at week 5, started and restored to week 5. The
    restore is stored at once; the file is then put back at week 6 behind the session's back, so
    that only the save on the way out makes it week 5 again."""
    data = pool_at_week(context, name, 6)
    shutil.copyfile(os.path.join(data, "WKCU01.DAT"), os.path.join(data, "WKPR01.DAT"))
    pools_support.change_lines(os.path.join(data, "WKPR01.DAT"), {pools_support.CURRENT_WEEK: " 5"})
    screen = pools_support.start_at_main_menu(context, data)
    screen.send("6")
    screen.wait_for(" RESTORE TO WEEK # 5")
    screen.type("Y")
    screen.wait_for("MAIN MENU")
    check_equal(saved_week(data), " 5", "the restore stored at once")
    pools_support.change_lines(os.path.join(data, "WKCU01.DAT"), {pools_support.CURRENT_WEEK: " 6"})
    return data, screen


def saved_week(data):
    return pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))[pools_support.CURRENT_WEEK]


def test_a_second_session_on_the_same_directory_is_refused(context):
    data = pool_at_week(context, "two-sessions", 3)
    names_before = sorted(os.listdir(data))
    with pools_support.start_at_main_menu(context, data) as first:
        first_pid = harness._children_of(first.program_pid())[0]
        with context.screen("TVR", directory=data, record_terminal_modes=True) as second:
            second.wait_for_end()
            check_equal(second.exit_status(), 1, "exit status of the second start")
            # The message runs over more than one row, which may break it at any blank.
            expected = f"{IN_USE} (process {first_pid}).".replace(" ", "")
            second.wait_until(lambda: expected in "".join(second.lines()).replace(" ", ""), repr(expected))
            check_equal(second.terminal_modes_after(), second.terminal_modes_before(), "line modes")
        # The lock goes with the session from TVR to TVD and back.
        first.send("4")
        first.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        with context.screen("TVR", "demo1", directory=data, record_terminal_modes=True) as third:
            third.wait_for_end()
            check_equal(third.exit_status(), 1, "exit status of a start while TVD runs")
            third.wait_for(IN_USE)
        first.send("Escape")
        pools_support.leave_and_check(first)
    check_equal(sorted(os.listdir(data)), names_before, "the files of the data directory")
    # The lock died with the session: the next start works.
    with pools_support.start_at_main_menu(context, data) as again:
        pools_support.leave_and_check(again)


def test_closing_the_window_saves_the_pool_as_x_does(context):
    data, screen = changed_in_memory(context, "hang-up")
    with screen:
        screen.signal_program(signal.SIGHUP)
        screen.wait_for_end()
        check_equal(screen.exit_status(), 128 + signal.SIGHUP, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
    check_equal(saved_week(data), " 5", "the saved week")


def test_termination_while_tvd_runs_saves_the_pool_tvd_has(context):
    data, screen = changed_in_memory(context, "termination")
    with screen:
        screen.send("4")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.signal_program(signal.SIGTERM)
        screen.wait_for_end()
        check_equal(screen.exit_status(), 128 + signal.SIGTERM, "exit status")
        check(not screen.alternate_screen_on(), "the shell's screen is back")
    check_equal(saved_week(data), " 5", "the saved week")


def test_a_lost_terminal_saves_the_pool(context):
    data, screen = changed_in_memory(context, "lost-terminal")
    pid = screen.program_pid()
    with screen:
        # The program under the recording shell; the shell ignores the hang-up, the program
        # then sees its terminal go.
        program = harness._children_of(pid)[0]
        screen.close()
        screen.wait_until(lambda: not os.path.exists(f"/proc/{program}") or _is_zombie(program),
                          "the program to end")
    check_equal(saved_week(data), " 5", "the saved week")


def _is_zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def test_a_demonstration_is_never_saved_on_a_hang_up(context):
    data = pools_support.pool_data_directory(context, "demonstration")
    before = {name: open(os.path.join(data, name), "rb").read()
              for name in os.listdir(data) if os.path.isfile(os.path.join(data, name))}
    with context.screen("TVR", "DEMO2", directory=data, record_terminal_modes=True) as screen:
        screen.wait_until(lambda: "P R I N T E R" in screen.text() or "MAIN MENU" in screen.text(),
                          "the printer setup or the main menu")
        screen.signal_program(signal.SIGHUP)
        screen.wait_for_end()
        check_equal(screen.exit_status(), 128 + signal.SIGHUP, "exit status")
    after = {name: open(os.path.join(data, name), "rb").read()
             for name in os.listdir(data) if os.path.isfile(os.path.join(data, name))}
    check(after == before, "the data directory is as it was")


def test_a_window_of_80_by_24_says_how_to_leave_and_esc_leaves_as_x_does(context):
    data, screen = changed_in_memory(context, "small-window")
    with screen:
        screen.resize(80, 24)
        screen.wait_for("Please enlarge the window to 80 x 25.")
        screen.wait_for("It is now 80 x 24.")
        screen.wait_for('Esc or Ctrl+C leaves, saving the pool as "X" does.')
        # Keys other than those two do nothing while the screen cannot be seen.
        screen.send("X")
        screen.send("Escape")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
    check_equal(saved_week(data), " 5", "the saved week")


def test_ctrl_c_leaves_a_window_too_small_from_the_start(context):
    data = pool_at_week(context, "small-from-the-start", 4)
    with context.screen("TVR", directory=data, height=24, record_terminal_modes=True) as screen:
        screen.wait_for("Please enlarge the window to 80 x 25.")
        screen.send("C-c")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
    check_equal(saved_week(data), " 4", "the saved week")


def test_signal_keys_typed_during_a_program_switch_never_end_the_suite(context):
    """Ctrl+C and Ctrl+\\ typed while one program hands the terminal to the next reach the next
    program as keys: the terminal stays in program mode across the switch."""
    data = pool_at_week(context, "signal-keys", 3)
    with pools_support.start_at_main_menu(context, data) as screen:
        for switch in range(3):
            screen.send("1")
            for _ in range(15):
                screen.send("C-c", "C-\\")
                time.sleep(0.004)
            screen.wait_for("ENTER PLAYER PICKS")
            check(not screen.program_ended(), f"the suite ended during switch {switch + 1}")
            screen.send("Escape")
            screen.wait_for("MAIN MENU")
            check(not screen.program_ended(), f"the suite ended on the way back, switch {switch + 1}")
        pools_support.leave_and_check(screen)
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


harness.main([
    test_a_second_session_on_the_same_directory_is_refused,
    test_closing_the_window_saves_the_pool_as_x_does,
    test_termination_while_tvd_runs_saves_the_pool_tvd_has,
    test_a_lost_terminal_saves_the_pool,
    test_a_demonstration_is_never_saved_on_a_hang_up,
    test_a_window_of_80_by_24_says_how_to_leave_and_esc_leaves_as_x_does,
    test_ctrl_c_leaves_a_window_too_small_from_the_start,
    test_signal_keys_typed_during_a_program_switch_never_end_the_suite,
])

"""The terminal is put back as the shell had it on every way a program ends: its line modes,
the normal screen instead of the program's, and the cursor."""

import os
import signal
import subprocess

import harness
from harness import check, check_equal


def expect_restored(context, end, expected_status, shows=None):
    with context.screen("terminal_probe", record_terminal_modes=True) as screen:
        screen.wait_for("KEY 0: NONE")
        check(screen.alternate_screen_on(), "the program draws on the alternate screen")
        screen.send("h")
        screen.wait_until(lambda: not screen.cursor()[2], "the cursor to be hidden")
        end(screen)
        screen.wait_for_end()
        check_equal(screen.exit_status(), expected_status, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
        check(not screen.alternate_screen_on(), "the shell's screen is back")
        check(screen.cursor()[2], "the cursor is visible")
        if shows:
            screen.wait_for(shows)


def test_normal_end(context):
    expect_restored(context, lambda screen: screen.send("C-x"), 0)


def test_exit_from_inside(context):
    expect_restored(context, lambda screen: screen.send("C-e"), 3)


def test_uncaught_exception_shows_its_message_on_the_restored_screen(context):
    expect_restored(context, lambda screen: screen.send("C-t"), 128 + signal.SIGABRT,
                    shows="the probe was told to fail")


def test_interrupt(context):
    expect_restored(context, lambda screen: screen.signal_program(signal.SIGINT), 128 + signal.SIGINT)


def test_termination(context):
    expect_restored(context, lambda screen: screen.signal_program(signal.SIGTERM), 128 + signal.SIGTERM)


def test_hang_up(context):
    expect_restored(context, lambda screen: screen.signal_program(signal.SIGHUP), 128 + signal.SIGHUP)


def test_a_program_that_loses_its_terminal_ends(context):
    # Even with hang-ups ignored, a program whose terminal has gone must end, not spin on reads.
    probe = os.path.join(context.bin, "terminal_probe")
    with context.screen("/bin/sh", "-c", "trap '' HUP; exec \"$0\"", probe) as screen:
        screen.wait_for("KEY 0: NONE")
        pid = screen.program_pid()
        screen.close()
        screen.wait_until(lambda: not os.path.exists(f"/proc/{pid}") or _is_zombie(pid),
                          "the program to end")


def _is_zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def test_unknown_terminal_type_is_reported_and_leaves_the_terminal_alone(context):
    with context.screen("terminal_probe", term="no-such-terminal",
                        record_terminal_modes=True) as screen:
        screen.wait_for_end()
        check_equal(screen.exit_status(), 1, "exit status")
        screen.wait_for('TALVORA cannot use the terminal type "no-such-terminal"')
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


def test_a_program_started_without_a_terminal_says_so(context):
    result = subprocess.run([os.path.join(context.bin, "terminal_probe")], stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=harness.DEFAULT_TIMEOUT,
                            env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    check_equal(result.returncode, 1, "exit status")
    check("runs in a terminal" in result.stderr, result.stderr)
    check_equal(result.stdout, "", "nothing written to the output")


harness.main([
    test_normal_end,
    test_exit_from_inside,
    test_uncaught_exception_shows_its_message_on_the_restored_screen,
    test_interrupt,
    test_termination,
    test_hang_up,
    test_a_program_that_loses_its_terminal_ends,
    test_unknown_terminal_type_is_reported_and_leaves_the_terminal_alone,
    test_a_program_started_without_a_terminal_says_so,
])

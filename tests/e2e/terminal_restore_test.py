"""The terminal is put back as the shell had it on every way a program ends: its line modes,
the normal screen instead of the program's, and the cursor."""

import signal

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


harness.main([
    test_normal_end,
    test_exit_from_inside,
    test_uncaught_exception_shows_its_message_on_the_restored_screen,
    test_interrupt,
    test_termination,
    test_hang_up,
])

"""Handing the terminal to the next program of the suite: it stays in program mode across the
exec, the next program draws and reads keys at once, and a start that fails leaves this program
whole and working."""

import harness
from harness import check, check_equal


def test_next_program_takes_over_without_the_shell_screen_showing(context):
    with context.screen("terminal_probe", record_terminal_modes=True) as screen:
        screen.wait_for("GENERATION 1")
        screen.send("C-n")

        def next_program_shown():
            # Until the next program draws, the alternate screen must never go away.
            check(screen.alternate_screen_on(), "the shell's screen showed during the hand-over")
            return "GENERATION 2" in screen.text()
        screen.wait_until(next_program_shown, "the next program's screen")
        screen.send("C-Right")
        screen.wait_for("KEY 1: EXTENDED 116 ")
        screen.send("C-x")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
        check(not screen.alternate_screen_on(), "the shell's screen is back")


def test_failed_start_takes_the_terminal_back(context):
    with context.screen("terminal_probe") as screen:
        before = screen.wait_for("KEY 0: NONE")
        screen.send("C-b")
        after = screen.wait_for("PROGRAM START FAILED")
        check_equal(after[0], before[0], "the top of the screen")
        check_equal(after[24], before[24], "the bottom of the screen")
        # Keys are read one by one again, without echo: the terminal is back in program mode.
        screen.send("C-End")
        lines = screen.wait_for("KEY 2: EXTENDED 117 ")
        check("^[" not in screen.text(), "no key shows as typed text")
        check_equal(lines[0], before[0], "the top of the screen after a key")


harness.main([
    test_next_program_takes_over_without_the_shell_screen_showing,
    test_failed_start_takes_the_terminal_back,
])

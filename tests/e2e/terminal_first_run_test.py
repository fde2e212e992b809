"""The terminals a new user may have: one that cannot place the cursor, a TERM that does not
match the terminal's keys, NO_COLOR, and the cursor shape the terminal gets back."""

import fcntl
import os
import select
import signal
import struct
import subprocess
import termios
import time

import harness
from harness import check, check_equal

NAME_ROW, FIELD_COLUMN = 5, 20
BLOCK_CURSOR = b"\x1b[2 q"
DEFAULT_CURSOR = b"\x1b[0 q"
BELL = b"\x07"


def test_a_terminal_that_cannot_place_the_cursor_is_refused(context):
    with context.screen("TVR", "DEMO1", term="dumb", record_terminal_modes=True) as screen:
        screen.wait_for_end()
        check_equal(screen.exit_status(), 1, "exit status")
        screen.wait_for('TVR: TALVORA cannot use the terminal type "dumb": it cannot place the cursor')
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


def test_an_unknown_sequence_in_a_field_is_dropped_whole_with_the_tone(context):
    # tmux sends F5 and Delete as xterm does; the vt100 description knows neither sequence.
    with context.screen("field_demo", term="vt100") as screen:
        screen.wait_for("FIELD DEMO")
        screen.type("ab")
        screen.wait_until(lambda: screen.row(NAME_ROW)[FIELD_COLUMN - 1:].startswith("AB"), "AB typed")
        screen.record_output()
        screen.send("F5")
        screen.wait_for_output(BELL)
        screen.send("DC")
        screen.type("c")
        screen.wait_until(lambda: screen.row(NAME_ROW)[FIELD_COLUMN - 1:].startswith("ABC "),
                          f"ABC alone in the field, not {screen.row(NAME_ROW)!r}")
        check_equal(screen.cursor(), (NAME_ROW, FIELD_COLUMN + 3, True), "the cursor still in the field")
        check(screen.output().count(BELL) >= 2, "a tone for each dropped sequence")
        check("LAST EXIT KEY" not in screen.text(), "no sequence was taken as Esc")


def test_the_cursor_gets_the_terminals_own_shape_back(context):
    with context.screen("field_demo", record_terminal_modes=True) as screen:
        screen.wait_for("FIELD DEMO")
        screen.type("ab")
        screen.wait_until(lambda: screen.row(NAME_ROW)[FIELD_COLUMN - 1:].startswith("AB"), "AB typed")
        screen.record_output()
        screen.send("Left")
        screen.send("IC")
        screen.wait_for_output(BLOCK_CURSOR)
        screen.send("Escape")
        screen.wait_for_end()
        sent = screen.output()
        check(sent.rfind(DEFAULT_CURSOR) > sent.rfind(BLOCK_CURSOR), f"the shape given back last: {sent[-80:]!r}")


def test_the_cursor_shape_is_given_back_after_a_signal_too(context):
    with context.screen("terminal_probe", record_terminal_modes=True) as screen:
        screen.wait_for("KEY 0: NONE")
        screen.record_output()
        screen.signal_program(signal.SIGINT)
        screen.wait_for_end()
        screen.wait_for_output(DEFAULT_CURSOR)


def test_no_color_keeps_the_layout_and_the_highlight(context):
    with context.screen("terminal_probe") as coloured:
        coloured.wait_for("KEY 0: NONE")
        expected = coloured.lines()
    with context.screen("terminal_probe", environment={"NO_COLOR": "1"}) as screen:
        screen.wait_for("KEY 0: NONE")
        check_equal(screen.lines(), expected, "the layout")
        rows = screen.styled_rows()
        styles = [style for row in rows for _, style in row]
        check(all(style.foreground is None and style.background is None for style in styles),
              "no colour anywhere")
        title = screen.cell(2, 35, rows)[1]
        label = screen.cell(3, 3, rows)[1]
        check(title.reverse and not label.reverse, f"the title highlighted: {title}, {label}")


def test_a_window_of_80_by_24_is_asked_once_to_become_80_by_25(context):
    # A terminal of its own, 80 x 24, that grows on no request: what the program writes is read raw.
    controller, terminal = os.openpty()
    fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    program = subprocess.Popen([os.path.join(context.bin, "terminal_probe")], stdin=terminal, stdout=terminal,
                               stderr=terminal, env=dict(os.environ, TERM="xterm-256color",
                                                         ASAN_OPTIONS="detect_leaks=0"))
    os.close(terminal)
    written = b""
    try:
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while b"Please enlarge" not in written and time.monotonic() < deadline:
            if select.select([controller], [], [], 0.1)[0]:
                written += os.read(controller, 65536)
    finally:
        program.send_signal(signal.SIGTERM)
        program.wait(timeout=harness.DEFAULT_TIMEOUT)
        os.close(controller)
    check(b"Please enlarge" in written, f"the notice: {written[-200:]!r}")
    check_equal(written.count(b"\x1b[8;25;80t"), 1, "requests to become 80 x 25")


harness.main([
    test_a_terminal_that_cannot_place_the_cursor_is_refused,
    test_an_unknown_sequence_in_a_field_is_dropped_whole_with_the_tone,
    test_the_cursor_gets_the_terminals_own_shape_back,
    test_the_cursor_shape_is_given_back_after_a_signal_too,
    test_no_color_keeps_the_layout_and_the_highlight,
    test_a_window_of_80_by_24_is_asked_once_to_become_80_by_25,
])

"""The screen grid as the terminal shows it: code page 437 glyphs, the PC colours on 16-colour,
8-colour and monochrome terminals, the cursor, and a window too small for the screen."""

import subprocess

import harness
from harness import check, check_equal

PROBE_TITLE = "TERMINAL PROBE"


def test_glyphs_and_the_frame_down_to_the_last_cell(context):
    with context.screen("terminal_probe") as screen:
        lines = screen.wait_for(PROBE_TITLE)
        check_equal(lines[0], "\u2554" + "\u2550" * 78 + "\u2557", "top of the frame")
        check_equal(lines[24], "\u255a" + "\u2550" * 78 + "\u255d", "bottom of the frame")
        check_equal(lines[1][0] + lines[1][79], "\u2551\u2551", "sides of the frame")
        check(lines[3].startswith("\u2551 GLYPHS: \u2593 \u221a \u25ba \u25c4 "), lines[3])
        # The whole code page, 64 bytes a row from column 9, each glyph in one cell.
        check_equal(lines[8][8:10], " \u263a", "bytes 0 and 1")
        check_equal(lines[9][8:12], "@ABC", "bytes 64 to 67")
        check_equal(lines[10][8:11], "\u00c7\u00fc\u00e9", "bytes 128 to 130")
        check_equal(lines[11][8 + 63 - 1:8 + 64], "\u25a0\u00a0", "bytes 254 and 255")
        check_equal(lines[11][79], "\u2551", "the frame after the code page")


def test_sixteen_colours(context):
    with context.screen("terminal_probe", term="tmux-256color") as screen:
        screen.wait_for(PROBE_TITLE)
        rows = screen.styled_rows()
        for foreground in range(16):
            character, style = screen.cell(6, 12 + foreground, rows)
            check_equal(character, "0123456789ABCDEF"[foreground], "colour sample")
            check_equal(style.pc_foreground(), foreground, f"foreground of sample {foreground}")
            check_equal(style.pc_background(), 0 if foreground == 1 else 1, f"background of sample {foreground}")
            check(not style.bold and not style.blinking, f"sample {foreground} is plain: {style}")
        _, blink = screen.cell(6, 30, rows)
        check((blink.pc_foreground(), blink.pc_background(), blink.blinking) == (14, 4, True), repr(blink))
        _, grey = screen.cell(6, 40, rows)
        check((grey.pc_foreground(), grey.pc_background()) == (7, 0), repr(grey))
        _, title = screen.cell(2, 34, rows)
        check((title.pc_foreground(), title.pc_background()) == (1, 7), f"highlight: {title}")


def test_eight_colours_show_bright_ones_bold(context):
    with context.screen("terminal_probe", term="screen") as screen:
        screen.wait_for(PROBE_TITLE)
        rows = screen.styled_rows()
        for foreground in range(16):
            _, style = screen.cell(6, 12 + foreground, rows)
            check_equal(style.pc_foreground(), foreground & 7, f"foreground of sample {foreground}")
            check_equal(style.bold, foreground >= 8, f"bold of sample {foreground}")
        _, blink = screen.cell(6, 30, rows)
        check((blink.pc_foreground(), blink.bold, blink.blinking) == (6, True, True), repr(blink))
        # Light grey on black is pair 0, which curses draws as white on black.
        _, grey = screen.cell(6, 40, rows)
        check((grey.pc_foreground(), grey.pc_background(), grey.bold) == (7, 0, False), repr(grey))


def test_monochrome_shows_the_highlight_reversed(context):
    with context.screen("terminal_probe", term="vt100") as screen:
        screen.wait_for(PROBE_TITLE)
        rows = screen.styled_rows()
        _, title = screen.cell(2, 34, rows)
        check(title.reverse, f"highlight: {title}")
        _, normal = screen.cell(3, 3, rows)
        check(not normal.reverse and normal.bold, f"bright white on blue: {normal}")


def test_cursor_stands_where_the_screen_put_it(context):
    with context.screen("terminal_probe") as screen:
        screen.wait_for(PROBE_TITLE)
        check_equal(screen.cursor(), (18, 40, True), "cursor")
        screen.send("IC")
        screen.wait_for("KEY 1: EXTENDED 82 ")
        check_equal(screen.cursor(), (18, 40, True), "cursor after Insert")


def test_cursor_shapes_by_the_shape_string_or_by_visibility(context):
    # tmux-256color has the cursor style string Ss; screen has only the very visible cursor.
    shapes = {"tmux-256color": (b"\x1b[2 q", b"\x1b[4 q"),
              "screen": (_terminfo("screen", "cvvis"), _terminfo("screen", "cnorm"))}
    for term, (block, underline) in shapes.items():
        with context.screen("terminal_probe", term=term) as screen:
            screen.wait_for("KEY 0: NONE")
            screen.record_output()
            screen.send("IC")
            screen.wait_for("KEY 1: EXTENDED 82 ")
            screen.wait_for_output(block)
            screen.record_output()
            screen.send("IC")
            screen.wait_for("KEY 2: EXTENDED 82 ")
            screen.wait_for_output(underline)


def _terminfo(term, capability):
    return subprocess.run(["tput", "-T", term, capability], capture_output=True, check=True).stdout


def test_bell_reaches_the_terminal(context):
    with context.screen("terminal_probe") as screen:
        screen.wait_for("KEY 0: NONE")
        screen.record_output()
        screen.send("C-g")
        screen.wait_for("KEY 1: CHARACTER 7 ")
        screen.wait_for_output(b"\x07")


def test_too_small_a_window_asks_to_be_enlarged_then_carries_on(context):
    with context.screen("terminal_probe", width=60, height=20) as screen:
        screen.wait_for("Please enlarge the window to 80 x 25.")
        screen.wait_for("It is now 60 x 20.")
        # Keys typed at a screen the operator cannot see are not acted on.
        screen.send("x")
        screen.resize(80, 25)
        full = screen.wait_for(PROBE_TITLE)
        check("KEY 0: NONE" in full[17], full[17])
        screen.send("y")
        full = screen.wait_for("KEY 1: CHARACTER 121 ")
        screen.resize(79, 25)
        screen.wait_for("It is now 79 x 25.")
        screen.resize(12, 1)
        screen.wait_until(lambda: screen.row(1) == "Please enlar", "the notice cut to a tiny window")
        screen.resize(100, 30)
        screen.wait_for(PROBE_TITLE)
        check_equal(screen.lines()[:25], full, "the screen drawn again in full after the resize")


harness.main([
    test_glyphs_and_the_frame_down_to_the_last_cell,
    test_sixteen_colours,
    test_eight_colours_show_bright_ones_bold,
    test_monochrome_shows_the_highlight_reversed,
    test_cursor_stands_where_the_screen_put_it,
    test_cursor_shapes_by_the_shape_string_or_by_visibility,
    test_bell_reaches_the_terminal,
    test_too_small_a_window_asks_to_be_enlarged_then_carries_on,
])

"""Every key the field editor knows arrives as the PC keyboard delivers it, from tmux under the
terminal types tmux-256color and screen, and under xterm-256color."""

import harness

EXTENDED_KEYS = [
    ("F1", 59), ("F2", 60), ("F3", 61), ("F4", 62), ("F5", 63), ("F6", 64), ("F7", 65),
    ("F8", 66), ("F9", 67), ("F10", 68), ("Home", 71), ("Up", 72), ("PPage", 73), ("Left", 75),
    ("Right", 77), ("End", 79), ("Down", 80), ("NPage", 81), ("IC", 82), ("DC", 83),
    ("C-Left", 115), ("C-Right", 116), ("C-End", 117),
]

CHARACTER_KEYS = [
    ("Enter", 13),
    ("Escape", 27),
    ("BSpace", 8),  # tmux sends 127 for it
    ("C-h", 8),     # and 8 for this
    ("a", 97),
    ("+", 43),
    ("C-c", 3),     # a character like any other: it does not end the program
]


def expect_every_key(context, term):
    with context.screen("terminal_probe", term=term) as screen:
        screen.wait_for("KEY 0: NONE")
        count = 0
        for name, code in EXTENDED_KEYS:
            count += 1
            screen.send(name)
            screen.wait_for(f"KEY {count}: EXTENDED {code} ")
        for name, code in CHARACTER_KEYS:
            count += 1
            screen.send(name)
            screen.wait_for(f"KEY {count}: CHARACTER {code} ")


def test_keys_under_tmux_256color(context):
    expect_every_key(context, "tmux-256color")


def test_keys_under_screen_whose_entry_lacks_the_control_keys(context):
    expect_every_key(context, "screen")


def test_keys_under_xterm_256color(context):
    expect_every_key(context, "xterm-256color")


def test_escape_acts_alone_and_at_once(context):
    # Esc followed by a letter soon after is two keys, not one Alt+letter.
    with context.screen("terminal_probe") as screen:
        screen.wait_for("KEY 0: NONE")
        screen.send("Escape")
        screen.wait_for("KEY 1: CHARACTER 27 ", timeout=2.0)
        screen.send("x")
        screen.wait_for("KEY 2: CHARACTER 120 ")


def test_a_polled_key_arrives(context):
    with context.screen("terminal_probe") as screen:
        screen.wait_for("KEY 0: NONE")
        screen.send("C-p")
        screen.wait_for("POLLING")
        screen.send("C-Right")
        screen.wait_for("POLLED EXTENDED 116")


harness.main([
    test_keys_under_tmux_256color,
    test_keys_under_screen_whose_entry_lacks_the_control_keys,
    test_keys_under_xterm_256color,
    test_escape_acts_alone_and_at_once,
    test_a_polled_key_arrives,
])

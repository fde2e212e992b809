"""TVA from TVR's main menu 1, in a data directory of the user's own with four players made in
TVD: two players' picks typed, the entry status list, one player cleared with F8, the pool saved
with "X", and the picks kept when TVR starts again. And TVA started by itself, which ends at
once."""

import os

import harness
import pools_support
from harness import check, check_equal

PLAYERS = (("Ann", "Archer"), ("Bob", "Baker"), ("Cy", "Cole"), ("Di", "Dunn"))
# The default pool's week 1 has fourteen games, no point values and neither option.
PICKS = "21122112211221"
GUESS = "37"
CHECK_MARK = "\u221a"
PICKS_START_MARK = "\x18"
RECORD_END_MARK = "\x19"


def add_players_in_tvd(screen):
    screen.send("4")
    screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
    screen.send("1")
    for first, last in PLAYERS:
        screen.wait_for("Enter PLAYER #")
        # Enter on the blank number takes the lowest free one.
        screen.send("Enter")
        screen.wait_for("<REQUIRED")
        screen.type(first)
        screen.send("Enter", "Enter")
        screen.type(last)
        screen.send("F10")
    screen.wait_for("Enter PLAYER #")
    screen.send("Escape")
    screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def to_pick_entry(screen):
    screen.send("1")
    return screen.wait_for("Enter PLAYER #")


def type_sheet(screen, player):
    screen.type(f"{player}")
    screen.send("Enter")
    screen.wait_for(f"PLAYER # {player}   ")
    screen.type(PICKS + GUESS)
    screen.send("Enter", "F10")
    return screen.wait_for(f"PICKS STORED FOR PLAYER # {player}")


def picks_blocks(path):
    """The player numbers and lines of each picks block of a pool data base file."""
    lines = pools_support.read_lines(path)
    blocks = {}
    for index, line in enumerate(lines):
        if line == PICKS_START_MARK:
            blocks[int(lines[index + 1])] = lines[index + 2:index + 5 + 2 * 14]
    return blocks


def test_picks_typed_listed_cleared_and_kept(context):
    data = pools_support.pool_data_directory(context, "pick-entry")
    pool_file = os.path.join(data, "WKCU01.DAT")
    with pools_support.start_at_main_menu(context, data) as screen:
        add_players_in_tvd(screen)
        lines = to_pick_entry(screen)
        check_equal(lines[0][29:49], " ENTER PLAYER PICKS ", "the title")
        check("Picks entered for 0 of 4 active players" in "\n".join(lines), "the counts at first")

        type_sheet(screen, 2)
        lines = type_sheet(screen, 4)
        check("Picks entered for 2 of 4 active players" in "\n".join(lines), "the counts after two")

        screen.send("F2")
        lines = screen.wait_for("PICK ENTRY STATUS")
        check_equal(lines[1].strip(), "WITHOUT PICKS 2     WITH PICKS 2", "the counts of the list")
        check_equal([line.rstrip() for line in lines[3:8]],
                    ["    1   Archer, Ann", "    3   Cole, Cy",
                     f" {CHECK_MARK}  2   Baker, Bob", f" {CHECK_MARK}  4   Dunn, Di", ""],
                    "those without picks first, those with marked")
        screen.send("Escape")
        screen.wait_for("Enter PLAYER #")

        # A player who is not in the pool is refused on row 25.
        screen.type("9")
        screen.send("Enter")
        screen.wait_for("PLAYER # 9 IS NOT AN ACTIVE PLAYER")

        screen.type("2")
        screen.send("Enter")
        lines = screen.wait_for("PLAYER # 2   Bob Baker")
        check_equal(lines[5][46], PICKS[0], "the first pick as stored")
        screen.send("F8")
        screen.wait_for("CLEAR THIS PLAYER'S PICKS ? (Y/N) N")
        screen.send("Y")
        lines = screen.wait_for("PICKS CLEARED FOR PLAYER # 2")
        check("Picks entered for 1 of 4 active players" in "\n".join(lines), "the counts after F8")

        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        pools_support.leave_and_check(screen)

    blocks = picks_blocks(pool_file)
    check_equal(sorted(blocks), [4], "the players with picks in the saved pool")
    expected = [GUESS, "N", "N"]
    for pick in PICKS:
        expected += [" 0", f" {pick}"]
    check_equal(blocks[4], expected, "player 4's picks block")

    with pools_support.start_at_main_menu(context, data) as screen:
        lines = to_pick_entry(screen)
        check("Picks entered for 1 of 4 active players" in "\n".join(lines), "the counts after a new start")
        screen.type("4")
        screen.send("Enter")
        lines = screen.wait_for("PLAYER # 4   Di Dunn")
        check_equal("".join(line[46] for line in lines[5:19]), PICKS, "the picks kept")
        check_equal(lines[20][46:48], GUESS, "the guess kept")
        screen.send("Escape")
        screen.wait_for("Enter PLAYER #")
        screen.send("Escape")
        pools_support.leave_and_check(screen)


def test_tva_started_without_tvr_ends_at_once(context):
    data = pools_support.pool_data_directory(context, "alone")
    with context.screen("TVA", directory=data, record_terminal_modes=True) as screen:
        screen.wait_for_end()
        check_equal(screen.exit_status(), 1, "exit status")
        screen.wait_for("TVA is started from TVR")
        check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


harness.main([
    test_tva_started_without_tvr_ends_at_once,
    test_picks_typed_listed_cleared_and_kept,
])

"""What a screen stores is on disk at once: a player stored in TVD, a sheet of picks stored in TVA
and team names stored in TVE, each followed by kill -9 of the program on screen. The talvora
command, which waits while the suite runs, puts the terminal back as it found it and says that
the suite was ended and by which signal; the next start has the change."""

import os
import shutil
import signal

import harness
import pools_support
import setup_support
from harness import check, check_equal

PICKS_START_MARK = "\x18"


def talvora_command(context):
    """The command laid out as an install lays it out: bin/talvora beside lib/talvora/, which here
    is the build's own directory of the programs."""
    prefix = os.path.join(context.scratch, "prefix")
    command = os.path.join(prefix, "bin", "talvora")
    if not os.path.exists(command):
        os.makedirs(os.path.join(prefix, "bin"), exist_ok=True)
        os.makedirs(os.path.join(prefix, "lib"), exist_ok=True)
        shutil.copy2(os.path.join(os.path.dirname(context.bin), "launcher", "talvora"), command)
        os.symlink(context.bin, os.path.join(prefix, "lib", "talvora"))
    return command


def start_suite(context, data):
    screen = context.screen(talvora_command(context), directory=data, record_terminal_modes=True)
    screen.wait_for("MAIN MENU")
    return screen


def kill_the_program_on_screen(screen):
    """SIGKILL, which no program can catch, to the program of the suite that runs now."""
    talvora = harness._children_of(screen.program_pid())[0]
    programs = harness._children_of(talvora)
    check_equal(len(programs), 1, "talvora waits for one program of the suite")
    os.kill(programs[0], signal.SIGKILL)
    screen.wait_for_end()
    check_equal(screen.exit_status(), 128 + signal.SIGKILL, "exit status of talvora")
    check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")
    check(not screen.alternate_screen_on(), "the shell's screen is back")
    screen.wait_for("the suite was ended by signal 9")


def start_again_and_leave(context, data):
    with start_suite(context, data) as again:
        pools_support.leave_and_check(again)


def pool_lines(data):
    return pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))


def add_player(screen, first, last):
    screen.wait_for("Enter PLAYER #")
    screen.send("Enter")
    screen.wait_for("<REQUIRED")
    screen.type(first)
    screen.send("Enter", "Enter")
    screen.type(last)
    screen.send("F10")
    screen.wait_for("Enter PLAYER #")


def test_a_player_stored_in_tvd_outlives_kill_nine(context):
    data = pools_support.pool_data_directory(context, "tvd-kill")
    with start_suite(context, data) as screen:
        screen.send("4")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.send("1")
        add_player(screen, "Zed", "Zulu")
        kill_the_program_on_screen(screen)
    check("Zulu".ljust(15) in pool_lines(data), "the player stored is in the pool's file")
    start_again_and_leave(context, data)
    check("Zulu".ljust(15) in pool_lines(data), "and stays after the next start")


def test_a_sheet_stored_in_tva_outlives_kill_nine(context):
    data = pools_support.pool_data_directory(context, "tva-kill")
    with start_suite(context, data) as screen:
        screen.send("4")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.send("1")
        add_player(screen, "Ann", "Archer")
        screen.send("Escape")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        screen.send("1")
        screen.wait_for("Enter PLAYER #")
        screen.type("1")
        screen.send("Enter")
        screen.wait_for("PLAYER # 1   ")
        # The default pool's week 1: fourteen games, no point values, neither option.
        screen.type("21122112211221" + "37")
        screen.send("Enter", "F10")
        screen.wait_for("PICKS STORED FOR PLAYER # 1")
        kill_the_program_on_screen(screen)
    lines = pool_lines(data)
    check(PICKS_START_MARK in lines, "the sheet is in the pool's file")
    check_equal(lines[lines.index(PICKS_START_MARK) + 1:lines.index(PICKS_START_MARK) + 3], [" 1", "37"],
                "player 1's sheet with the guess")
    start_again_and_leave(context, data)


def test_team_names_stored_in_tve_outlive_kill_nine(context):
    data = pools_support.pool_data_directory(context, "tve-kill")
    with start_suite(context, data) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("2")
        screen.wait_for(" SCHEDULE & TEAMS ")
        screen.send("Enter", "Enter")
        screen.type("1")
        screen.wait_for(" TEAM NAMES ")
        setup_support.retype(screen, "Killed Nine")
        screen.send("F10")
        screen.wait_for("2 - Weeks and Games")
        kill_the_program_on_screen(screen)
    check("Killed Nine" in pool_lines(data), "the team name stored is in the pool's file")
    start_again_and_leave(context, data)


harness.main([
    test_a_player_stored_in_tvd_outlives_kill_nine,
    test_a_sheet_stored_in_tva_outlives_kill_nine,
    test_team_names_stored_in_tve_outlive_kill_nine,
])

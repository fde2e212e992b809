"""A season from the league's games file: talvora import schedule into pool 1, refused while a session
holds the data directory; TVE's F7 on the schedule screen loading another season; TVB's F7 filling
the week's results from the file's scores before F10 and Y process the week."""

import os
import shutil
import subprocess

import harness
import pools_support
from harness import check, check_equal

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAMES_FILE = os.path.join(SOURCE, "tests", "games_file", "data", "games-2023-2024.csv")


def talvora(context, data, *arguments):
    command = os.path.join(context.bin, "..", "launcher", "talvora")
    return subprocess.run([command, *arguments], cwd=data, capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))


def data_with_games_file(context, name):
    data = pools_support.pool_data_directory(context, name)
    shutil.copyfile(GAMES_FILE, os.path.join(data, "games.csv"))
    return data


def test_import_then_tvb_fills_and_processes_the_week(context):
    data = data_with_games_file(context, "import")
    run = talvora(context, data, "import", "schedule", "games.csv")
    check_equal(run.returncode, 0, "the import's exit status: " + run.stderr)
    check_equal(run.stdout, "Pool 1 (WKCU01.DAT) holds the 2024 regular season: 18 weeks, 272 games, "
                "32 teams from games.csv.\n", "what the import says")
    with open(os.path.join(data, "WKGM01.DAT"), "rb") as remembered:
        check_equal(remembered.read(), b"games.csv\r\n2024\r\n", "the file the pool remembers")

    with pools_support.start_at_main_menu(context, data) as screen:
        # The session holds the directory: a second import is refused and writes nothing.
        with open(os.path.join(data, "WKCU01.DAT"), "rb") as pool:
            before = pool.read()
        refused = talvora(context, data, "import", "schedule", "games.csv", "--season", "2023")
        check_equal(refused.returncode, 1, "the import while TVR runs")
        check("is in use by another session" in refused.stderr, refused.stderr)
        with open(os.path.join(data, "WKCU01.DAT"), "rb") as pool:
            check(pool.read() == before, "the pool file is as it was")

        screen.send("2")
        lines = screen.wait_for(" ENTER & PROCESS RESULTS ")
        check_equal(lines[3][2:48].rstrip(), " 1    THURSDAY   BALTIMORE      KANSAS CITY", "game 1")
        check_equal(lines[18][2:48].rstrip(), "16    MONDAY     NY JETS        SF 49ERS", "the Monday night game last")
        check("F7=RESULTS FROM GAMES FILE" in lines[24], lines[24])
        screen.send("F7")
        lines = screen.wait_for(" 16 OF 16 GAMES FROM games.csv")
        check_equal(lines[3][51], "2", "Kansas City beat Baltimore")
        check_equal(lines[18][51], "2", "San Francisco beat the Jets")
        screen.send("F10")
        screen.wait_for(" PROCESS RESULTS FOR WEEK 1 ? (Y/N)")
        screen.type("Y")
        screen.wait_for("MAIN MENU")
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 2", "the week processed")
        pools_support.leave_and_check(screen)


def test_tve_loads_a_season_with_f7(context):
    data = data_with_games_file(context, "tve")
    with pools_support.start_at_main_menu(context, data) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("2")
        lines = screen.wait_for(" SCHEDULE & TEAMS ")
        check("F7=LOAD GAMES FILE" in lines[24], lines[24])
        screen.send("F7")
        screen.wait_for(" LOAD SEASON FROM GAMES FILE ")
        screen.send("Enter")
        screen.type("2023")
        screen.send("Enter")
        screen.wait_for("2023 REGULAR SEASON: 18 WEEKS, 272 GAMES, 32 TEAMS: REPLACE SCHEDULE? N (Y/N)")
        screen.type("Y")
        lines = screen.wait_for("LOADED: 2023 REGULAR SEASON")
        check_equal(lines[5][51:53], "18", "the weeks in schedule")
        check_equal(lines[7][51:53], "16", "the game slots a week")
        screen.send("Escape")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    with open(os.path.join(data, "WKGM01.DAT"), "rb") as remembered:
        check_equal(remembered.read(), b"games.csv\r\n2023\r\n", "the file the pool remembers")


harness.main([
    test_import_then_tvb_fills_and_processes_the_week,
    test_tve_loads_a_season_with_f7,
])

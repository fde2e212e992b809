"""The players' picks from a file: talvora export --format picks writes the week's pick file, three
of four players fill it, TVA's F5 imports it, F2 shows the one still missing, TVB processes the week
and the result matrix prints the imported picks. talvora import picks is refused while the session
holds the data directory."""

import csv
import io
import os
import subprocess
import sys

import harness
import pools_support
import tvr_support
from harness import check, check_equal

sys.path.insert(0, tvr_support.SCRIPTS)
from shipped_data.pool_data_base import PLAYER_SLOTS, REPORTS_TO_FILE, parse_pool_data_base  # noqa: E402
from shipped_data.text_lines import decode_lines  # noqa: E402
from shipped_data.week_engine import WRITER_NAME, PoolFileWriter  # noqa: E402

GAMES = 14
PLAYERS = ((1, "Ann", "Archer"), (2, "Bob", "Brandt"), (3, "Cora", "Cole"), (4, "Dan", "Dorsey"))


def talvora(context, data, *arguments):
    command = os.path.join(context.bin, "..", "launcher", "talvora")
    return subprocess.run([command, *arguments], cwd=data, capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))


def pool_with_players(context, name):
    """Pool 1 made from DEFAULT.DAT (week 1 of 14 games, no point values, no options) with four
    players and no picks; reports go to files in the data directory."""
    data = pools_support.pool_data_directory(context, name)
    path = os.path.join(data, "WKCU01.DAT")
    with open(path, "rb") as file:
        pool = parse_pool_data_base("WKCU01.DAT", decode_lines(path, file.read()))[0]
    pool.parameters[REPORTS_TO_FILE] = -1
    pool.parameters[PLAYER_SLOTS] = len(PLAYERS)
    for number, first, last in PLAYERS:
        pool.players[number].update(status="A", firstName=first.ljust(10), lastName=last.ljust(15))
    # Written with the suite's own writer, the tool beside the programs' build.
    tools = os.path.join(os.path.dirname(os.path.abspath(context.bin)), "tools")
    PoolFileWriter(os.path.join(tools, WRITER_NAME, WRITER_NAME)).write(pool, path)
    return data


def filled_pick_file(exported):
    """Ann picks every first team by number, Bob every second team by its name, Cora by name
    "COLE, CORA" the first team of the odd games; Dan leaves his row empty."""
    rows = list(csv.reader(io.StringIO(exported, newline="")))
    header = rows[0]
    check_equal(header[:3], ["player", "name", header[2]], "the header's first cells")
    check_equal(len(header), 2 + GAMES + 1, "player, name, a column per game and the guess")
    home_teams = [cell.split(" AT ", 1)[1] for cell in header[2:2 + GAMES]]
    filled = {1: ["1", "Ann Archer"] + ["1"] * GAMES + ["40"],
              2: ["", "Bob Brandt"] + home_teams + ["45"],
              3: ["", "COLE, CORA"] + ["1" if game % 2 else "2" for game in range(1, GAMES + 1)] + ["38"]}
    out = io.StringIO(newline="")
    writer = csv.writer(out, lineterminator="\r\n")
    writer.writerow(header)
    for row in rows[1:]:
        writer.writerow(filled.get(int(row[0]), row))
    return out.getvalue()


def process_week(screen):
    screen.send("2")
    screen.wait_for(" ENTER & PROCESS RESULTS ")
    for _ in range(GAMES):
        screen.type("1")
        screen.send("Enter")
    screen.type("40")
    screen.send("Enter", "F10")
    screen.wait_for(" PROCESS RESULTS FOR WEEK 1 ? (Y/N)")
    screen.type("Y")
    screen.wait_for("MAIN MENU")


def print_result_matrix(screen, data):
    path = os.path.join(data, "RGMTX2.RPT")
    screen.send("3")
    lines = screen.wait_for("Print Report Stream")
    number = next(int(line[19:21]) for line in lines[5:18]
                  if line[19:21].strip().isdigit() and line.rstrip().endswith("(Printers EPSON & HP SII & OTHERS)"))
    screen.type(str(number))
    screen.send("Enter")
    screen.wait_until(lambda: os.path.exists(path) and "F9=Change REPORT STREAM" in screen.row(25),
                      "the result matrix", timeout=60)
    screen.send("Escape")
    screen.wait_for("MAIN MENU")
    with open(path, "rb") as report:
        return report.read().decode("latin-1").split("\r\n")


def test_picks_exported_filled_imported_processed_and_printed(context):
    data = pool_with_players(context, "picks-file")
    run = talvora(context, data, "export", "--format", "picks")
    check_equal(run.returncode, 0, "the export's exit status: " + run.stderr)
    exported_path = os.path.join(data, "export", "week-1-picks.csv")
    check_equal(run.stdout.strip(), exported_path, "the one file written")
    with open(exported_path, newline="", encoding="utf-8") as file:
        exported = file.read()
    with open(os.path.join(data, "week-1-picks.csv"), "w", newline="", encoding="utf-8") as file:
        file.write(filled_pick_file(exported))

    with pools_support.start_at_main_menu(context, data) as screen:
        refused = talvora(context, data, "import", "picks", "week-1-picks.csv")
        check_equal(refused.returncode, 1, "the command line import while TVR runs")
        check("is in use by another session" in refused.stderr, refused.stderr)

        screen.send("1")
        lines = screen.wait_for("F5=IMPORT PICKS")
        check("Picks entered for 0 of 4 active players" in "\n".join(lines), "no picks at first")
        screen.send("F5")
        lines = screen.wait_for("PICKS IMPORTED FROM week-1-picks.csv")
        check("3 sheets stored; still without picks: Dan Dorsey." in "\n".join(lines), "\n".join(lines))
        screen.send("Enter")
        lines = screen.wait_for("Picks entered for 3 of 4 active players")
        screen.send("F2")
        lines = screen.wait_for("PICK ENTRY STATUS")
        check_equal(lines[1].strip(), "WITHOUT PICKS 1     WITH PICKS 3", "the counts of the list")
        check_equal(lines[3].strip(), "4   Dorsey, Dan", "the player still missing first")
        screen.send("Escape")
        screen.wait_for("Enter PLAYER #")
        # Bob's sheet as imported: his teams' names beside his picks.
        screen.type("2")
        screen.send("Enter")
        lines = screen.wait_for("PLAYER # 2   Bob Brandt")
        check_equal(lines[5][46], "2", "the first pick imported")
        check_equal(lines[5][56:68].rstrip(), lines[5][31:43].rstrip(), "the home team named beside the pick")
        screen.send("Escape")
        screen.wait_for("Enter PLAYER #")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")

        process_week(screen)
        report = print_result_matrix(screen, data)
        rows = {line[:19].rstrip("."): line[20:] for line in report if len(line) > 20 and line[19] == ">"}
        check_equal(rows.get("Archer A"), " 1 " * GAMES + "14  0", "Ann's imported picks, all right")
        check_equal(rows.get("Brandt B"), "*2 " * GAMES + " 0  5", "Bob's imported picks, all wrong")
        check_equal(rows.get("Cole C"), "".join(" 1 " if game % 2 else "*2 " for game in range(1, GAMES + 1))
                    + " 7  2", "Cora's imported picks")
        check(any(line.startswith("Dorsey D") for line in report), "Dan among those who did not play")
        pools_support.leave_and_check(screen)


harness.main([test_picks_exported_filled_imported_processed_and_printed])

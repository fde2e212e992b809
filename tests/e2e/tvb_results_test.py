"""TVB started from TVR's main menu 2 on a pool with players and picks: the week's results typed, the
summary checked and the week processed; the regular game report of that week printed by TVC; the
week put back by main menu 6 and processed again to the same files; and the season's last week, which
pays the pot of gold, after which main menu 2 says the season is over."""

import os
import sys

import harness
import pools_support
import tvr_support
from harness import check, check_equal

sys.path.insert(0, tvr_support.SCRIPTS)
from shipped_data.pool_data_base import (  # noqa: E402
    CURRENT_WEEK, MAX_GAMES_PER_WEEK, PLAYER_SLOTS, POT_OF_GOLD_BALANCE, POT_OF_GOLD_DEDUCTION_PERCENT, REPORTS_TO_FILE,
    parse_pool_data_base)
from shipped_data.text_lines import decode_lines  # noqa: E402
from shipped_data.week_engine import WRITER_NAME, PoolFileWriter  # noqa: E402

GAMES = 14
# Player number, first and last name, the teams picked in the 14 games, the guess of the total.
PLAYERS = (
    (1, "Ann", "Archer", "1" * 14, "40"),
    (2, "Bob", "Brandt", "1" * 14, "45"),
    (3, "Cora", "Cole", "2" * 14, "40"),
    (4, "Dan", "Dorsey", "1" * 7 + "2" * 7, "40"),
)
FILES = ("WKCU01.DAT", "WKPR01.DAT", "WKRS01.DAT")


def read_pool(path):
    with open(path, "rb") as file:
        return parse_pool_data_base(os.path.basename(path), decode_lines(path, file.read()))[0]


def write_pool(context, path, pool):
    """Writes the pool with the suite's own writer, the tool beside the programs' build."""
    tools = os.path.join(os.path.dirname(os.path.abspath(context.bin)), "tools")
    PoolFileWriter(os.path.join(tools, WRITER_NAME, WRITER_NAME)).write(pool, path)


def pool_with_picks(context, name, week=1, year_to_date=None):
    """Pool 1 made from DEFAULT.DAT ($2.00 a player, 30 percent to 2nd place, standings), with a pot
    of gold of 10 percent, the four players and their sheets of the week; reports go to files."""
    data = pools_support.pool_data_directory(context, name)
    path = os.path.join(data, "WKCU01.DAT")
    pool = read_pool(path)
    # Reports to files with an empty report path: into the data directory.
    pool.parameters[REPORTS_TO_FILE] = -1
    pool.parameters[CURRENT_WEEK] = week
    pool.parameters[PLAYER_SLOTS] = len(PLAYERS)
    pool.parameters[POT_OF_GOLD_DEDUCTION_PERCENT] = 10
    check_equal(pool.parameters[MAX_GAMES_PER_WEEK], GAMES, "the default pool's games a week")
    for number, first, last, teams, guess in PLAYERS:
        record = pool.players[number]
        record.update(status="A", firstName=first.ljust(10), lastName=last.ljust(15))
        if year_to_date:
            record.update(year_to_date[number])
        for game, team in enumerate(teams, start=1):
            pool.player_picks[number][game][2] = int(team)
        pool.entry_texts[number] = ["", guess, "N", "N"]
    write_pool(context, path, pool)
    return data


def contents(data):
    found = {}
    for name in FILES:
        with open(os.path.join(data, name), "rb") as file:
            found[name] = file.read()
    return found


def process_week(screen, week, typed_results=True):
    """Main menu 2, the results typed (all first teams, total 40), F10, the summary and "Y"."""
    screen.send("2")
    screen.wait_for(" ENTER & PROCESS RESULTS ")
    check_equal(screen.row(1)[71:].rstrip(), f"WEEK {week}", "the week of the results screen")
    if typed_results:
        for _ in range(GAMES):
            screen.type("1")
            screen.send("Enter")
        screen.type("40")
        screen.send("Enter")
    screen.send("F10")
    lines = screen.wait_for(f" PROCESS RESULTS FOR WEEK {week} ? (Y/N)")
    screen.type("Y")
    screen.wait_for("MAIN MENU")
    return lines


def report_lines(data, name):
    with open(os.path.join(data, name), "rb") as report:
        return report.read().decode("latin-1").split("\r\n")


def test_a_week_processed_printed_restored_and_processed_again(context):
    data = pool_with_picks(context, "week")
    with pools_support.start_at_main_menu(context, data) as screen:
        lines = process_week(screen, 1)
        check_equal(lines[19][2:24].rstrip(), "PLAYERS IN THIS WEEK 4", "row 20")
        check_equal(lines[20][2:].rstrip(), "COLLECTED $8.00", "row 21")
        # $8.00, 10 percent of it ($0.80) to the pot rounded to $1.00, $7.00 shared 70/30.
        check_equal(lines[21][2:].rstrip(), "1ST $4.90   2ND $2.10   EXPENSES $0.00   TO POT OF GOLD $1.00",
                    "row 22")
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 2", "the main menu after processing")
        first = contents(data)

        screen.send("3")
        menu = screen.wait_for("Print Report Stream")
        regular = next(line[19:21].strip() for line in menu[5:18] if line.rstrip().endswith("Regular Game Results"))
        screen.type(regular)
        screen.wait_until(lambda: os.path.exists(os.path.join(data, "RG.RPT")) and "ESC=EXIT" in screen.row(25),
                          "the regular game report written")
        report = report_lines(data, "RG.RPT")
        for name, place, amount in (("Archer A.", "1", "4.90"), ("Brandt B.", "2", "2.10"),
                                    ("Dorsey D.", "3", None), ("Cole C.", "4", None)):
            line = next((line for line in report if name in line), None)
            check(line is not None, f"{name} in the report:\n" + "\n".join(report))
            # The place before the name; right, difference and the amount received after it.
            before_name, _, after_name = line.partition(">")
            check_equal(before_name.split()[0], place, f"{name}'s place")
            check_equal(after_name.split()[2:], [amount] if amount else [], f"what {name} receives")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")

        screen.send("6")
        screen.wait_for(" RESTORE TO WEEK # 1")
        screen.type("Y")
        screen.wait_for("MAIN MENU")
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 1", "the week put back")
        check(not os.path.exists(os.path.join(data, "WKRS01.DAT")), "the restore removed the results file")

        # The results of the week put back are offered again: F10 and "Y" process it once more.
        process_week(screen, 1, typed_results=False)
        check(contents(data) == first, "processing the week again writes the same three files")
        pools_support.leave_and_check(screen)


def test_the_last_week_pays_the_pot_of_gold_and_ends_the_season(context):
    before = {number: {"ytdRight": 100 + 10 * number, "ytdWrong": 138 - 10 * number,
                       "ytdTotalPoints": 100 + 10 * number, "ytdWeeksPlayed": 17, "lastWeekPlayed": 17}
              for number in range(1, 5)}
    data = pool_with_picks(context, "last-week", week=18, year_to_date=before)
    path = os.path.join(data, "WKCU01.DAT")
    pool = read_pool(path)
    pool.parameters[POT_OF_GOLD_BALANCE] = 10000
    write_pool(context, path, pool)
    with pools_support.start_at_main_menu(context, data) as screen:
        lines = process_week(screen, 18)
        check_equal(lines[22][2:].rstrip(), "POT OF GOLD $101.00 PAYS 1ST $50.50   2ND $30.30   3RD $20.20",
                    "row 23")
        check_equal(screen.row(1)[71:].rstrip(), "WEEK 19", "the main menu after the last week")
        screen.send("2")
        screen.wait_for("THE SEASON IS OVER: ALL 18 WEEKS HAVE BEEN PROCESSED")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        pools_support.leave_and_check(screen)
    after = read_pool(path)
    # Year to date after the week: player 4 147 points, 2 134, 3 130, 1 124; the pot of $101.00 is
    # paid 50/30/20 to the first three.
    won = {number: after.players[number]["ytdPotOfGoldWinnings"] for number in range(1, 5)}
    check_equal(won, {1: 0, 2: 3030, 3: 2020, 4: 5050}, "the pot of gold winnings")
    check_equal(after.parameters[POT_OF_GOLD_BALANCE], 0, "the pot after the season")


def test_links_at_the_weeks_files_are_replaced_and_never_written_through(context):
    """Links planted at the prior-week copy and the results file, naming files outside the data
    directory, are replaced by the files TVB writes, and the files they named stay as they were.
    The pool's own data base may be a link its owner made: it is written through and stays a link."""
    data = pool_with_picks(context, "links")
    outside = os.path.join(context.scratch, "outside-the-data-directory")
    os.makedirs(outside)
    own_file = b"the user's own file\r\n"
    for name in ("WKPR01.DAT", "WKRS01.DAT"):
        with open(os.path.join(outside, name.lower()), "wb") as file:
            file.write(own_file)
        os.symlink(os.path.join(outside, name.lower()), os.path.join(data, name))
    pool_behind_link = os.path.join(outside, "pool-one.dat")
    os.rename(os.path.join(data, "WKCU01.DAT"), pool_behind_link)
    os.symlink(pool_behind_link, os.path.join(data, "WKCU01.DAT"))
    with pools_support.start_at_main_menu(context, data) as screen:
        process_week(screen, 1)
        pools_support.leave_and_check(screen)
    for name in ("WKPR01.DAT", "WKRS01.DAT"):
        check(not os.path.islink(os.path.join(data, name)), f"{name} is a file of its own")
        with open(os.path.join(outside, name.lower()), "rb") as file:
            check_equal(file.read(), own_file, f"the file the link at {name} named")
    check(os.path.islink(os.path.join(data, "WKCU01.DAT")), "the pool's data base is still its owner's link")
    check_equal(read_pool(pool_behind_link).parameters[CURRENT_WEEK], 2, "the pool behind the link moved on")


harness.main([
    test_a_week_processed_printed_restored_and_processed_again,
    test_the_last_week_pays_the_pot_of_gold_and_ends_the_season,
    test_links_at_the_weeks_files_are_replaced_and_never_written_through,
])

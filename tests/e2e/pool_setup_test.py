"""The first week of a new pool: a data directory made from DEFAULT.DAT, its rules set on the pool
setup screen of TVE, its old season cleared, eight teams and two weeks of four games entered on the
schedule screens, saved with X; TVR started again shows the setup kept, and TVD's pick sheets print
the new schedule to their report file."""

import os

import harness
import pools_support
import setup_support
from harness import check, check_equal

TEAMS = ["Bears", "Lions", "Packers", "Vikings", "Eagles", "Giants", "Jets", "Rams"]
# Per week: (first team, second team, day code, date as MMDDYY) of each of the four games.
WEEKS = [
    [(1, 2, 4, "091027"), (3, 4, 7, "091327"), (5, 6, 7, "091327"), (7, 8, 1, "091427")],
    [(2, 3, 7, "092027"), (4, 5, 7, "092027"), (6, 7, 7, "092027"), (8, 1, 1, "092127")],
]
TITLE = "Shipping Dock Pool"
# The day names the sheets print; a Sunday game has none.
DAY_NAMES = {1: "MONDAY", 4: "THURSDAY"}


def check_the_setup_kept(screen):
    pools_support.to_setup_menu(screen)
    screen.send("1")
    lines = screen.wait_for(TITLE)
    check_equal(lines[2][16:16 + len(TITLE)], TITLE, "the title")
    check_equal(lines[4][30:37].rstrip(), "5.00", "the regular entry fee")
    check_equal(lines[10][30:37].rstrip(), "2.50", "the games right option fee")
    check_equal(lines[12][30], "T", "the tie breaker option")
    check_equal([lines[row][70:73].rstrip() for row in (4, 5, 6, 7)], ["20", "50", "30", "20"],
                "the pot of gold")
    screen.send("Escape")
    screen.wait_for("SETUP MENU")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def test_a_new_pool_set_up_and_its_first_week_printed(context):
    data = pools_support.pool_data_directory(context, "new-pool")
    # The report path is typed as a user would, relative to the data directory.
    reports = "REPORTS"
    os.makedirs(os.path.join(data, reports), exist_ok=True)
    with pools_support.start_at_main_menu(context, data) as screen:
        changes = setup_support.set_up_the_pool(
            screen, (TITLE, "5", "10", "30", "N", "Y", "Y", "2.50", "Y", "T", "1", "20", "50", "30", "20", "N",
                     "Y", "14", "1", "Y", "Y", "N", reports))
        check(changes is not None, "F10 shows the money and percentages that change")
        check(any("Regular Entry Fee...........     2.00       5.00" in line for line in changes),
              "the entry fee, old and new:\n" + "\n".join(changes))
        setup_support.clear_the_default_season(screen)
        setup_support.enter_the_schedule(screen, TEAMS, WEEKS)
        screen.send("Escape")
        pools_support.leave_and_check(screen)

    saved = pools_support.read_lines(os.path.join(data, "WKCU01.DAT"))
    parameters = [int(line) for line in saved[0:70]]
    expected = {2: 1, 4: 2, 5: 4, 6: 500, 7: 10, 8: 0, 9: -1, 10: 50, 11: 30, 12: 20, 14: -1,
                15: 250, 16: 20, 17: -1, 18: 100, 21: 30, 28: 0, 32: 0, 33: -1, 34: 8, 38: 14,
                39: 1, 44: -1}
    check_equal({index: parameters[index - 1] for index in expected}, expected, "the parameters stored")
    check_equal(saved[pools_support.POOL_TITLE], TITLE, "the title stored")
    check_equal(saved[pools_support.REPORT_PATH], reports + "/", "the report path stored")
    schedule_start = 110 + 4 + 1
    schedule = [int(line) for line in saved[schedule_start:schedule_start + 2 * 4 * 3]]
    expected_schedule = [value for games in WEEKS for away, home, day, date in games
                         for value in (away, home, day * 1000000 + int(date))]
    check_equal(schedule, expected_schedule, "the schedule stored")
    names_start = schedule_start + 2 * 4 * 3
    check_equal(saved[names_start:names_start + 9], TEAMS + ["\x19"], "the team names stored")

    with pools_support.start_at_main_menu(context, data) as screen:
        check_the_setup_kept(screen)
        pools_support.print_generic_pick_sheets(screen, os.path.join(data, reports, "PKSHT4.RPT"))
        screen.send("X")
        screen.wait_for_end()

    with open(os.path.join(data, reports, "PKSHT4.RPT"), "rb") as file:
        sheets = file.read().decode("latin-1")
    lines = sheets.split("\r\n")
    for week, games in enumerate(WEEKS, start=1):
        first_date = games[0][3]
        heading = f"    {first_date[0:2]}-{first_date[2:4]}-{first_date[4:6]}  WEEK {week} "
        check(any(line.startswith(heading) for line in lines), f"week {week}'s sheet heading {heading!r}")
        for game, (away, home, day, _) in enumerate(games, start=1):
            line = (" " * 13 + f"{game:2d}" + "    __   " + TEAMS[away - 1].ljust(12) + "  AT  "
                    + TEAMS[home - 1].ljust(12) + "  " + DAY_NAMES.get(day, ""))
            check(line in lines, f"week {week} prints {line!r}")

harness.main([test_a_new_pool_set_up_and_its_first_week_printed])

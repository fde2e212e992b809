# Typing on TVE's screens for the end-to-end tests: a field typed anew, the default season cleared,
# the pool setup and a schedule of teams and weeks entered.

import pools_support
from harness import check_equal


def retype(screen, text):
    """Empties the field from its first cell and types the text."""
    screen.send("C-End")
    screen.type(text)
    screen.send("Enter")


STORE_CHANGES_QUESTION = " STORE THESE AMOUNTS AND PERCENTAGES? N (Y/N) "


def set_up_the_pool(screen, values):
    """Setup menu 1: the pool setup's fields typed in screen order, then F10, and "Y" when the money
    and percentages that change are shown. Returns the screen that showed them (None when nothing
    of the kind changed)."""
    pools_support.to_setup_menu(screen)
    screen.send("1")
    screen.wait_for(" POOL SETUP ")
    for value in values:
        retype(screen, value)
    screen.send("F10")
    screen.wait_until(lambda: "SETUP MENU" in screen.text() or STORE_CHANGES_QUESTION.strip() in screen.text(),
                      "the changes shown, or the setup menu")
    changes = None
    if STORE_CHANGES_QUESTION.strip() in screen.text():
        changes = screen.wait_for(STORE_CHANGES_QUESTION.strip())
        screen.type("Y")
    screen.wait_for("SETUP MENU")
    return changes


def clear_the_default_season(screen, answers="YNYYYN"):
    """Setup menu 3: the default pool comes with a season of its own, whose schedule and team names
    go; by default the year to date, not the players, the schedule, the team names, the new season,
    not the defaults."""
    screen.send("3")
    screen.wait_for("Clear all Team Names")
    screen.type(answers)
    screen.send("F10")
    # Answers that clear players or their figures (the first, second and last) ask once more.
    if "Y" in answers[0] + answers[1] + answers[5:6]:
        screen.wait_for(" ARE YOU SURE ? (Y/N) N")
        screen.type("Y")
    screen.wait_for("SETUP MENU")


def enter_the_schedule(screen, teams, weeks):
    """Setup menu 2: the counts, the team names, then each week's games as (away, home, day, MMDDYY);
    back at the setup menu. Each week's first team is checked to show its name as typed."""
    screen.send("2")
    screen.wait_for(" SCHEDULE & TEAMS ")
    retype(screen, str(len(weeks)))
    retype(screen, str(max(len(games) for games in weeks)))
    screen.type("1")
    screen.wait_for(" TEAM NAMES ")
    for name in teams:
        retype(screen, name)
    screen.send("F10")
    screen.wait_for("2 - Weeks and Games")
    screen.type("2")
    screen.wait_for(" SCHEDULE WEEK ")
    for week, games in enumerate(weeks, start=1):
        retype(screen, str(week))
        screen.wait_for("F10=STORE WEEK")
        for away, home, day, date in games:
            for value in (str(away), str(home), str(day), date):
                retype(screen, value)
        lines = screen.wait_for(teams[games[-1][1] - 1])
        check_equal(lines[5][11:23], teams[games[0][0] - 1].ljust(12), f"week {week}: the first team's name")
        screen.send("F10")
        screen.wait_for("PGUP/PGDN=WEEK")
    screen.send("Escape")
    screen.wait_for("2 - Weeks and Games")
    screen.send("Escape")
    screen.wait_for("SETUP MENU")

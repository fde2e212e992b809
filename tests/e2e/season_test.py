"""A whole season, as the manual's walk-through runs it: a data directory made from DEFAULT.DAT,
the pool set up (TVE), its players entered (TVD), then three weeks of pick sheets (TVD), picks (TVA),
results processed (TVB) and every report printed to files (TVC); the last week pays the pot of gold;
the last week is restored and processed again to the same bytes; and the pool is reset for the next
season with its players kept.

Every week's reports are read back and checked against the figures season_oracle works out from the
entries typed, and the pool file saved after each week against the year-to-date figures and the pot
of gold. The test prints nothing when the season comes out right, and on a failure the week, the
report and the first line that is wrong."""

import os
import sys

import harness
import pools_support
import setup_support
import season_oracle as oracle
import season_reports as reports
import tvr_support
from harness import CheckFailed, check, check_equal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from shipped_data import walk_through as walk  # noqa: E402
from shipped_data.pool_data_base import parse_pool_data_base  # noqa: E402
from shipped_data.text_lines import decode_lines  # noqa: E402

REPORT_FOLDER = walk.REPORT_FOLDER
PLAYERS = walk.PLAYERS
TEAMS = walk.TEAMS
SCHEDULE = walk.SCHEDULE


def settings_of(pool_setup):
    """The rules the pool setup's fields give, in cents and whole percent."""
    typed = dict(pool_setup)

    def cents(label):
        dollars, _, hundredths = typed[label].partition(".")
        return int(dollars or "0") * 100 + int((hundredths + "00")[:2])

    def yes(label):
        return typed[label] == "Y"

    return oracle.Settings(
        regular_fee=cents("Regular Entry Fee"), expense_percent=int(typed["Processing Expense %"]),
        second_place_percent=int(typed["2nd Place % of Regular"]),
        point_values=yes("Point Values (Y/N)"), ytd_standings=yes("YTD Standings (Y/N)"),
        right_option=yes("Games Right Option (Y/N)"), right_fee=cents("Games Right Option Fee"),
        monday_tie_option=yes("Monday/Tie Option (Y/N)"),
        monday_night=typed["Monday or Tie Breaker (M/T)"] == "M",
        monday_tie_fee=cents("Monday/Tie Option Fee"),
        pot_percent=int(typed["Pot of Gold Deduction %"]),
        pot_shares=tuple(int(typed[f"Pot of Gold {place} Place %"]) for place in ("1st", "2nd", "3rd")),
        weeks_in_schedule=len(walk.SCHEDULE))


SETTINGS = settings_of(walk.POOL_SETUP)


def week_of(number, sheets, results):
    entries = {player: oracle.Entry(list(zip(teams, points)), guess, right == "Y", monday == "Y")
               for player, (teams, points, guess, right, monday) in sheets.items()}
    codes, total = results
    return oracle.Week(number, list(codes), total, entries)


WEEKS = [week_of(number, sheets, results)
         for number, (sheets, results) in enumerate(zip(walk.SHEETS, walk.RESULTS), start=1)]

REPORT_FILES = ("RG.RPT", "RS.RPT", "MS.RPT", "PG1.RPT", "MRECAP.RPT")


def report_name(player):
    first, middle, last = PLAYERS[player - 1]
    return f"{last} {first[0]}{middle}"


# -- typing on the screens ----------------------------------------------------------------------

def start_tvr(context, data):
    return pools_support.start_at_main_menu(context, data)


def to_player_records(screen):
    screen.send("4")
    screen.wait_for("MAINTAIN PLAYER RECORDS")
    screen.send("1")
    screen.wait_for("Enter PLAYER #")


def back_from_player_records(screen):
    screen.send("Escape")
    screen.wait_for("MAINTAIN PLAYER RECORDS")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def enter_the_players(screen):
    to_player_records(screen)
    for number, (first, middle, last) in enumerate(PLAYERS, start=1):
        # Enter on the empty number gives the new player the lowest free number.
        screen.send("Enter")
        screen.wait_for(f"PLAYER # {number}")
        screen.type(first)
        screen.send("Enter")
        screen.type(middle)
        screen.send("Enter")
        screen.type(last)
        screen.send("F10")
        screen.wait_for("Enter PLAYER #")
    back_from_player_records(screen)


def delete_player(screen, number):
    to_player_records(screen)
    screen.type(str(number))
    screen.send("Enter")
    screen.wait_for(PLAYERS[number - 1][2])
    screen.send("Escape")
    screen.wait_for("DELETE this Player")
    screen.type("Y")
    screen.wait_for("Enter PLAYER #")
    back_from_player_records(screen)


def print_the_pick_sheets(screen, data, week):
    sheets = os.path.join(data, REPORT_FOLDER, "PKSHT4.RPT")
    pools_support.print_generic_pick_sheets(screen, sheets)
    with open(sheets, "rb") as file:
        text = file.read().decode("latin-1")
    if f"  WEEK {week} " not in text:
        raise CheckFailed(f"week {week}, PKSHT4.RPT: the sheets are not those of week {week}")
    for away, home, _, _ in SCHEDULE[week - 1]:
        if f"{TEAMS[away - 1]:12}  AT  {TEAMS[home - 1]}" not in text:
            raise CheckFailed(f"week {week}, PKSHT4.RPT: no line for {TEAMS[away - 1]} at "
                              f"{TEAMS[home - 1]}")


def enter_the_picks(screen, week):
    screen.send("1")
    screen.wait_for("Enter PLAYER #")
    for number, entry in sorted(week.entries.items()):
        screen.type(str(number))
        screen.send("Enter")
        screen.wait_for(f"PLAYER # {number}   {PLAYERS[number - 1][0]}")
        for team, points in entry.picks:
            screen.type(f"{team}{points}" if SETTINGS.point_values else f"{team}")
        setup_support.retype(screen, entry.guess)
        screen.type("Y" if entry.right_option else "N")
        screen.type("Y" if entry.monday_tie_option else "N")
        screen.send("F10")
        screen.wait_for(f"PICKS STORED FOR PLAYER # {number}")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def enter_and_process_the_results(screen, week, outcome):
    screen.send("2")
    screen.wait_for(" ENTER & PROCESS RESULTS ")
    for result in week.results:
        setup_support.retype(screen, str(result))
    setup_support.retype(screen, str(week.total_points))
    screen.send("F10")
    lines = screen.wait_for(f"PROCESS RESULTS FOR WEEK {week.number} ? (Y/N)")
    summary = "\n".join(lines)
    money = outcome.money
    for expected in (f"PLAYERS IN THIS WEEK {money['regularCountIn']}",
                     f"COLLECTED {dollars(money['regularTotal'])}",
                     f"1ST {dollars(money['regularFirstPrize'])}"):
        if expected not in summary:
            raise CheckFailed(f"week {week.number}, the results summary: no {expected!r} in\n{summary}")
    screen.type("Y")
    screen.wait_for("MAIN MENU")
    screen.wait_until(lambda: screen.row(1).rstrip().endswith(f"WEEK {week.number + 1}"),
                      f"the pool moved on to week {week.number + 1}")


def dollars(cents):
    return "$%d.%02d" % divmod(cents, 100)


def report_menu_line(lines, ending):
    for line in lines[5:18]:
        if line[19:21].strip().isdigit() and line[19:].rstrip().endswith(ending):
            return int(line[19:21])
    raise CheckFailed("no report menu line " + repr(ending) + " in:\n" + "\n".join(lines))


def print_the_report_stream(screen, data):
    folder = os.path.join(data, REPORT_FOLDER)
    for name in os.listdir(folder):
        if name != "PKSHT4.RPT":
            os.remove(os.path.join(folder, name))
    screen.send("3")
    lines = screen.wait_for("Print Report Stream")
    number = report_menu_line(lines, "Print Report Stream")
    check_equal(number, walk.REPORT_STREAM_LINE, "the report menu's line of the report stream")
    screen.type(str(number))
    if number >= 10:
        screen.send("Enter")
    # The individual player results ask which players first; all of them, no message.
    screen.wait_until(lambda: "ENTER PLAYER #'S TO PRINT" in screen.text()
                      or os.path.exists(os.path.join(folder, "MRECAP.RPT")),
                      "the individual results' choices or the reports", timeout=60)
    if "ENTER PLAYER #'S TO PRINT" in screen.text():
        screen.send("F10")
    screen.wait_until(lambda: all(os.path.exists(os.path.join(folder, name)) for name in REPORT_FILES)
                      and "F9=Change REPORT STREAM" in screen.row(25), "the report stream", timeout=60)
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def print_the_result_matrix(screen, data):
    """The result matrix for all printers, printed on its own from the report menu."""
    path = os.path.join(data, REPORT_FOLDER, "RGMTX2.RPT")
    if os.path.exists(path):
        os.remove(path)
    screen.send("3")
    lines = screen.wait_for("Print Report Stream")
    screen.type(str(report_menu_line(lines, "(Printers EPSON & HP SII & OTHERS)")))
    screen.send("Enter")
    screen.wait_until(lambda: os.path.exists(path) and "F9=Change REPORT STREAM" in screen.row(25),
                      "the result matrix", timeout=60)
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def leave(screen):
    pools_support.leave_and_check(screen)


# -- checks against the oracle ------------------------------------------------------------------

def first_difference(week, report, expected, found):
    """Raises the first line that is not what was expected."""
    for index, wanted in enumerate(expected):
        if index >= len(found):
            raise CheckFailed(f"week {week}, {report}: the line for {wanted!r} is missing")
        shown = found[index].values
        if shown != wanted:
            raise CheckFailed(f"week {week}, {report}: {found[index].text.rstrip()!r} should show "
                              f"{differing(wanted, shown)}")
    if len(found) > len(expected):
        raise CheckFailed(f"week {week}, {report}: one line too many: {found[len(expected)].text!r}")


def differing(wanted, shown):
    """What a line should show and what it shows, only the fields that differ for a long line."""
    wanted_fields = {index: value for index, value in enumerate(wanted) if not isinstance(value, dict)}
    for value in wanted:
        if isinstance(value, dict):
            wanted_fields.update(value)
    shown_fields = {index: value for index, value in enumerate(shown) if not isinstance(value, dict)}
    for value in shown:
        if isinstance(value, dict):
            shown_fields.update(value)
    if len(wanted_fields) <= 6:
        return f"{wanted!r}, shows {shown!r}"
    names = [name for name in wanted_fields if wanted_fields[name] != shown_fields.get(name)]
    return ", ".join(f"{name} {wanted_fields[name]!r} (shows {shown_fields.get(name)!r})"
                     for name in names)


def read_report(data, name):
    with open(os.path.join(data, REPORT_FOLDER, name), "rb") as file:
        return file.read()


def check_ranked_report(data, week, name, kind, lines, active, in_list):
    found = reports.read_ranked_report(read_report(data, name), kind, SETTINGS.point_values)
    shows_points = SETTINGS.point_values or kind == "right"
    expected = [(line.place, report_name(line.player), line.points if shows_points else None,
                 line.right, line.difference, line.amount) for line in lines]
    first_difference(week, name, expected, found.ranked)
    out = [(report_name(player),) for player in active if player not in in_list]
    first_difference(week, name, out, found.out)
    first_difference(week, name, [(len(lines), len(out))], [found.counts] if found.counts else [])


def percent_text(right, wrong):
    """The percentage right as the standings print it (without its blanks)."""
    if right + wrong == 0:
        return ""
    fraction = right / (right + wrong)
    if fraction > 1 or fraction < 0.01:
        return ""
    tenths = round(fraction * 1000)
    return "100%" if tenths == 1000 else "%d.%d%%" % divmod(tenths, 10)


def check_standings(data, week, outcome):
    columns = reports.StandingsColumns(SETTINGS.point_values, SETTINGS.second_place_percent > 0,
                                       SETTINGS.right_option, SETTINGS.monday_tie_option,
                                       week.number == SETTINGS.weeks_in_schedule)
    found = reports.read_wide_standings(read_report(data, "PG1.RPT"), columns)
    expected = []
    for standing in outcome.standings:
        year = outcome.years[standing.player]
        values = {
            "points": year["ytdTotalPoints"], "right": year["ytdRight"], "wrong": year["ytdWrong"],
            "percent": percent_text(year["ytdRight"], year["ytdWrong"]),
            "weeks": year["ytdWeeksPlayed"],
            "firsts": year["ytdRegular1stCount"], "firstAmount": year["ytdRegular1stAmount"],
            "seconds": year["ytdRegular2ndCount"], "secondAmount": year["ytdRegular2ndAmount"],
            "thirds": year["ytdRegular3rdCount"],
            "rightWeeks": year["ytdRightOptionWeeksPlayed"], "rightWon": year["ytdRightOptionWon"],
            "rightAmount": year["ytdRightOptionWinnings"],
            "mondayWeeks": year["ytdMondayOptionWeeksPlayed"],
            "mondayWon": year["ytdMondayOptionWon"], "mondayAmount": year["ytdMondayOptionWinnings"],
            "total": sum(year[name] for name in ("ytdRegular1stAmount", "ytdRegular2ndAmount",
                                                  "ytdRightOptionWinnings", "ytdMondayOptionWinnings",
                                                  "ytdPotOfGoldWinnings")),
            "years": 0,
        }
        if columns.end_of_year:
            values["potOfGold"] = year["ytdPotOfGoldWinnings"]
        shown = {name for name, _ in reports.wide_standing_fields(columns)}
        values = {name: value for name, value in values.items() if name in shown}
        expected.append((standing.place, report_name(standing.player), values))
    first_difference(week.number, "PG1.RPT", expected, found.players)
    first_difference(week.number, "PG1.RPT", [(len(expected),)], [found.count] if found.count else [])
    money = outcome.money
    # The footer shows the places that have a share, and the whole pot when it is shared.
    shares = SETTINGS.pot_shares
    pot = tuple(amount for amount, share in zip((money["potOfGoldFirstPrize"],
                                                 money["potOfGoldSecondPrize"],
                                                 money["potOfGoldThirdPrize"]), shares) if share > 0)
    if shares[1] or shares[2]:
        pot += (money["currentYtdPotOfGold"],)
    first_difference(week.number, "PG1.RPT", [pot], [found.pot_of_gold] if found.pot_of_gold else [])


def check_monetary_recap(data, week, outcome):
    money, s = outcome.money, SETTINGS
    found = reports.read_monetary_recap(read_report(data, "MRECAP.RPT"))
    expected = {
        "regular": {
            "count": (money["regularCountIn"], s.regular_fee, money["regularTotal"]),
            "out": (money["regularCountOut"],),
            "expense": (money["processingExpenseAmount"], s.expense_percent),
            "deduction": (money["potOfGoldDeduction"], s.pot_percent),
            "toDistribute": (money["amountToDistribute"],),
            "1st": (money["regularFirstPrize"], 100 - s.second_place_percent),
            "2nd": (money["regularSecondPrize"], s.second_place_percent),
        },
        "right": {
            "count": (money["rightCountIn"], s.right_fee, money["rightTotal"]),
            "out": (money["rightCountOut"],),
            "1st": (money["rightTotal"], 100),
        },
        "mondayTie": {
            "count": (money["mondayTieCountIn"], s.monday_tie_fee, money["mondayTieTotal"]),
            "out": (money["mondayTieCountOut"],),
            "1st": (money["mondayTieTotal"], 100),
        },
        "potOfGold": {
            "prior": (money["priorYtdPotOfGold"],),
            "added": (money["potOfGoldDeduction"],),
            "current": (money["currentYtdPotOfGold"],),
            "1st": (money["potOfGoldFirstPrize"], s.pot_shares[0]),
            "2nd": (money["potOfGoldSecondPrize"], s.pot_shares[1]),
            "3rd": (money["potOfGoldThirdPrize"], s.pot_shares[2]),
        },
    }
    # Only the places with a share of the money have a line.
    if s.second_place_percent == 0:
        del expected["regular"]["2nd"]
    for place, share in zip(("1st", "2nd", "3rd"), s.pot_shares):
        if share == 0:
            del expected["potOfGold"][place]
    for section, figures in expected.items():
        shown = found.get(section, {})
        for figure, values in figures.items():
            if figure not in shown:
                raise CheckFailed(f"week {week.number}, MRECAP.RPT: the {section} section has no "
                                  f"{figure} line")
            if shown[figure].values != values:
                raise CheckFailed(f"week {week.number}, MRECAP.RPT: {shown[figure].text.rstrip()!r} "
                                  f"should show {values!r}, shows {shown[figure].values!r}")


def check_results_file(data, week, outcome):
    """The figures the reports do not print: the amounts paid out, and what the pot of gold would
    pay each place of the standings if the season ended this week."""
    with open(os.path.join(data, "WKRS01.DAT"), "rb") as file:
        written = file.read()
    lines = written.decode("latin-1").split("\r\n")
    money = outcome.money
    further = [int(line) for line in lines[70 + 19:70 + 24]]
    wanted = [money["amountToDistribute"], money["regularPaid"], money["rightPaid"],
              money["mondayTiePaid"], money["potOfGoldPaid"]]
    if further != wanted:
        raise CheckFailed(f"week {week.number}, WKRS01.DAT: the amounts paid out are {further}, "
                          f"not {wanted}")
    standings = reports.results_file_lists(written)["ytd"]
    for line, standing in zip(standings, outcome.standings):
        amount = reports.cents_of(line[16:30])
        if int(line[7:9]) != standing.player or amount != standing.pot_of_gold:
            raise CheckFailed(f"week {week.number}, WKRS01.DAT: standings line {line!r} should be "
                              f"player {standing.player} with {standing.pot_of_gold} cents of pot "
                              "of gold")
    check_equal(len(standings), len(outcome.standings), f"week {week.number}, WKRS01.DAT standings")


def check_money_adds_up(data, week):
    """The program's own figures: what the regular game's players receive, the expense and the
    deduction make up what was collected, to the cent; each option pays out all it collected."""
    recap = reports.read_monetary_recap(read_report(data, "MRECAP.RPT"))
    for name, kind, section in (("RG.RPT", "regular", "regular"), ("RS.RPT", "right", "right"),
                                ("MS.RPT", "mondayTie", "mondayTie")):
        found = reports.read_ranked_report(read_report(data, name), kind, SETTINGS.point_values)
        received = sum(line.values[5] for line in found.ranked)
        collected = recap[section]["count"].values[2]
        kept = 0
        if section == "regular":
            kept = recap[section]["expense"].values[0] + recap[section]["deduction"].values[0]
        if found.ranked and received + kept != collected:
            raise CheckFailed(f"week {week}, {name}: {received} cents received and {kept} kept back "
                              f"of {collected} collected")


def matrix_order(player):
    """The matrix lists the players by last name, then first and middle initial."""
    first, middle, last = PLAYERS[player - 1]
    return (last.upper(), first[:1].upper(), middle[:1].upper() or " ", player)


def check_result_matrix(data, week, outcome, active):
    """Every player who played shows the picks typed for him, his wrong picks starred, with the
    points, the right count and the difference of his week; those who did not play follow."""
    name = "RGMTX2.RPT"
    games = len(SCHEDULE[week.number - 1])
    found = reports.read_result_matrix(read_report(data, name), games, SETTINGS.point_values)
    played = [line.player for line in outcome.regular]
    expected = []
    for player in sorted(played, key=matrix_order):
        entry = week.entries[player]
        cells = tuple((points if SETTINGS.point_values else team % 10,
                       not oracle.pick_is_right(team, result))
                      for (team, points), result in zip(entry.picks, week.results))
        scored = oracle.score(entry, week, SETTINGS.point_values)
        expected.append((report_name(player), cells,
                         scored.points if SETTINGS.point_values else None, scored.right,
                         scored.difference))
    first_difference(week.number, name, expected, found.players)
    first_difference(week.number, name,
                     [(report_name(player),) for player in active if player not in played],
                     found.out)
    money = outcome.money
    counts = (len(played), money["rightCountIn"] if SETTINGS.right_option else None,
              money["mondayTieCountIn"] if SETTINGS.monday_tie_option else None)
    first_difference(week.number, name, [counts], [found.counts] if found.counts else [])


def check_week_reports(data, week, outcome, active):
    check_money_adds_up(data, week.number)
    check_ranked_report(data, week.number, "RG.RPT", "regular", outcome.regular, active,
                        [line.player for line in outcome.regular])
    check_ranked_report(data, week.number, "RS.RPT", "right", outcome.right, active,
                        [line.player for line in outcome.right])
    check_ranked_report(data, week.number, "MS.RPT", "mondayTie", outcome.monday_tie, active,
                        [line.player for line in outcome.monday_tie])
    check_standings(data, week, outcome)
    check_monetary_recap(data, week, outcome)
    check_results_file(data, week, outcome)
    check_result_matrix(data, week, outcome, active)


def saved_pool(data):
    with open(os.path.join(data, "WKCU01.DAT"), "rb") as file:
        return parse_pool_data_base("WKCU01.DAT", decode_lines("WKCU01.DAT", file.read()))[0]


def check_saved_pool(data, week_number, season):
    """After X: each player's year to date is the sum of his weeks, the pot of gold's balance is
    carried, and the pool stands at the next week."""
    pool = saved_pool(data)
    where = f"week {week_number}, WKCU01.DAT"
    check_equal(pool.parameters[2], week_number + 1, f"{where}: the current week")
    check_equal(pool.parameters[13], season.balance, f"{where}: the pot of gold balance")
    check_equal(pool.active_player_numbers(), sorted(season.years), f"{where}: the players")
    for number, year in season.years.items():
        stored = {name: pool.players[number][name] for name in oracle.YTD_FIELDS}
        if stored != year:
            wrong = next(name for name in oracle.YTD_FIELDS if stored[name] != year[name])
            raise CheckFailed(f"{where}: player {number}'s {wrong} is {stored[wrong]}, "
                              f"not {year[wrong]}")
    check_equal(pool.players_with_entries(), [], f"{where}: entries left after processing")


def check_the_manuals_figures(outcomes):
    """What the manual's walk-through says the first and the last week pay."""
    first, money = walk.FIRST_WEEK_MONEY, outcomes[0].money
    stated = {"players": money["regularCountIn"], "collected": money["regularTotal"],
              "expense": money["processingExpenseAmount"], "deduction": money["potOfGoldDeduction"],
              "to distribute": money["amountToDistribute"],
              "tied first": tuple(line.player for line in outcomes[0].regular if line.place == 1),
              "each": outcomes[0].regular[0].amount}
    check_equal(stated, first, "the manual's first week")
    last = outcomes[-1]
    standings = last.standings
    stated = {"pot": last.money["currentYtdPotOfGold"],
              "tied first": tuple(line.player for line in standings if line.place == 1),
              "each": standings[0].pot_of_gold,
              "third": (standings[2].player, standings[2].pot_of_gold)}
    check_equal(stated, walk.LAST_WEEK_POT_OF_GOLD, "the manual's pot of gold")
    check_equal(standings[2].place, 3, "the third place of the final standings")
    check(last.money["potOfGoldPaid"] == last.money["currentYtdPotOfGold"],
          "the whole pot of gold is paid")


# -- the season ---------------------------------------------------------------------------------

def play_a_week(context, data, season, week):
    """One week as the walk-through runs it, in a session of its own, saved with X."""
    with start_tvr(context, data) as screen:
        print_the_pick_sheets(screen, data, week.number)
        enter_the_picks(screen, week)
        if week.number == walk.DELETED_IN_WEEK:
            delete_player(screen, walk.DELETED_PLAYER)
            season.delete(walk.DELETED_PLAYER)
        outcome = season.process(week)
        enter_and_process_the_results(screen, week, outcome)
        print_the_report_stream(screen, data)
        print_the_result_matrix(screen, data)
        check_week_reports(data, week, outcome, sorted(season.years))
        leave(screen)
    check_saved_pool(data, week.number, season)
    return outcome


def processed_files(data):
    folder = os.path.join(data, REPORT_FOLDER)
    files = {name: read_report(data, name) for name in sorted(os.listdir(folder))}
    for name in ("WKRS01.DAT", "WKPR01.DAT"):
        with open(os.path.join(data, name), "rb") as file:
            files[name] = file.read()
    return files


def no_results_to_print(screen):
    """The results of the session's last printed week are gone with their file."""
    screen.send("3")
    screen.wait_for("There isn't any Results to Load & Print")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")


def restore_and_process_again(context, data, week):
    before = processed_files(data)
    with start_tvr(context, data) as screen:
        for choice in ("1", "2"):
            screen.send(choice)
            screen.wait_for("THE SEASON IS OVER")
            screen.send("Escape")
            screen.wait_for("MAIN MENU")
        # The week's results are read again, so that they are in memory when the week is restored.
        print_the_report_stream(screen, data)
        screen.send("6")
        screen.wait_for(f"RESTORE TO WEEK # {week.number} ")
        screen.type("Y")
        screen.wait_until(lambda: screen.row(1).rstrip().endswith(f"WEEK {week.number}")
                          and "MAIN MENU" in screen.text(), f"the pool back at week {week.number}")
        check(not os.path.exists(os.path.join(data, "WKRS01.DAT")), "the results file is deleted")
        no_results_to_print(screen)
        screen.send("2")
        screen.wait_for(" ENTER & PROCESS RESULTS ")
        for result in week.results:
            setup_support.retype(screen, str(result))
        setup_support.retype(screen, str(week.total_points))
        screen.send("F10")
        screen.wait_for(f"PROCESS RESULTS FOR WEEK {week.number} ? (Y/N)")
        screen.type("Y")
        screen.wait_until(lambda: screen.row(1).rstrip().endswith(f"WEEK {week.number + 1}"),
                          "the week processed again")
        print_the_report_stream(screen, data)
        print_the_result_matrix(screen, data)
        leave(screen)
    after = processed_files(data)
    check_equal(sorted(after), sorted(before), "the files of the week processed again")
    for name in before:
        if after[name] != before[name]:
            first = next(index for index, (a, b) in enumerate(zip(after[name].split(b"\r\n"),
                                                                  before[name].split(b"\r\n")))
                         if a != b)
            raise CheckFailed(f"week {week.number} processed again, {name}: line {first + 1} differs")


def start_the_next_season(context, data, season):
    with start_tvr(context, data) as screen:
        pools_support.to_setup_menu(screen)
        screen.send("3")
        screen.wait_for("Clear all Team Names")
        # The answers proposed for the end of a season: the year to date, the schedule and the week
        # go; the players and the team names stay.
        screen.type(walk.CLEAR_FOR_THE_NEXT_SEASON)
        screen.send("F10")
        screen.wait_for(" ARE YOU SURE ? (Y/N) N")
        screen.type("Y")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        screen.wait_until(lambda: "MAIN MENU" in screen.text()
                          and screen.row(1).rstrip().endswith("WEEK 1"), "the pool at week 1")
        no_results_to_print(screen)
        leave(screen)
    season.new_season()
    pool = saved_pool(data)
    check_equal(pool.parameters[2], 1, "the new season's current week")
    check_equal(pool.parameters[13], 0, "the new season's pot of gold")
    check_equal(pool.active_player_numbers(), sorted(season.years), "the players kept")
    for number in season.years:
        check_equal([pool.players[number][name] for name in oracle.YTD_FIELDS],
                    [0] * len(oracle.YTD_FIELDS), f"player {number}'s year to date")
        check_equal(pool.players[number]["lastName"].rstrip(), PLAYERS[number - 1][2],
                    f"player {number}'s name")
    for name in ("WKRS01.DAT", "WKPR01.DAT"):
        check(not os.path.exists(os.path.join(data, name)), f"{name} is deleted")
    with start_tvr(context, data) as screen:
        check(screen.row(1).rstrip().endswith("WEEK 1"), f"TVR loads the new season: {screen.row(1)!r}")
        # Until the new schedule is entered, week 1 has no games: there is nothing to pick and
        # nothing to process, and the pool stays at week 1.
        for choice in ("1", "2"):
            screen.send(choice)
            screen.wait_for("WEEK 1 HAS NO GAMES")
            screen.send("Escape")
            screen.wait_for("MAIN MENU")
        leave(screen)
    check_equal(saved_pool(data).parameters[2], 1, "the new season's current week, saved again")
    check(not os.path.exists(os.path.join(data, "WKPR01.DAT")), "no week processed in the new season")


def test_a_season_from_an_empty_directory_to_the_next_season(context):
    data = tvr_support.made_data_directory(context, "season")
    os.makedirs(os.path.join(data, REPORT_FOLDER))
    with context.screen("TVR", directory=data, record_terminal_modes=True) as screen:
        # A pool without a printer asks for one at its first load: an Epson on LPT1.
        screen.wait_for("P R I N T E R")
        screen.send(*walk.PRINTER_KEYS, "F10")
        lines = screen.wait_for("MAIN MENU")
        check(lines[0].startswith(" POOL 1") and lines[0].rstrip().endswith("WEEK 1"),
              f"the main menu of pool 1 at week 1: {lines[0]!r}")
        setup_support.set_up_the_pool(screen, [value for _, value in walk.POOL_SETUP])
        setup_support.clear_the_default_season(screen, walk.CLEAR_THE_DEFAULT_SEASON)
        setup_support.enter_the_schedule(screen, TEAMS, SCHEDULE)
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        enter_the_players(screen)
        leave(screen)
    season = oracle.Season(SETTINGS, range(1, len(PLAYERS) + 1))
    outcomes = [play_a_week(context, data, season, week) for week in WEEKS]
    check_the_manuals_figures(outcomes)
    restore_and_process_again(context, data, WEEKS[-1])
    start_the_next_season(context, data, season)


harness.main([test_a_season_from_an_empty_directory_to_the_next_season], quiet=True)

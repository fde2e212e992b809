"""The self-check of the shipped files: reads every file back by its format and checks its form, its
limits and, for the demonstration pools, that the results files agree with the picks and results of
their data bases. It works from the bytes alone and scores the week again on its own, without the
generator's processing, so that a fault in either shows up as a disagreement."""

import datetime
import re
from decimal import ROUND_HALF_UP, Decimal

from .pool_data_base import *  # noqa: F401,F403 - the parameter and text indices and limits
from .pool_data_base import NUMBER_BOUNDS, parse_pool_data_base
from .results_file import FIGURE_NAMES, parse_results_file
from .season import unpack_date
from .text_lines import CheckFailure, decode_lines

POOL_FILES = ("DEFAULT.DAT", "DEMO1A.DAT", "DEMO2A.DAT")
DEMONSTRATIONS = (("DEMO1A.DAT", "DEMO1B.DAT"), ("DEMO2A.DAT", "DEMO2B.DAT"))
DOCUMENTS = ("COMMENT.DOC", "SCHEDULE.DOC", "MANUAL.DOC", "SIGNUP.DOC")
FORMS_WITH_POOL_DATA = ("COMMENT.DOC", "SCHEDULE.DOC")
SCHEDULE_LIST = "DISK/SCHLIST.SCH"
PAGE_LINES = 66
MONEY_TEXT = re.compile(r"^ *[0-9]+\.[0-9][0-9]$")
SHORT_FILE_NAME = re.compile(r"^[A-Z0-9]{1,8}\.[A-Z0-9]{1,3}$")
MANUAL_TOPICS = ("GETTING STARTED", "POOLS", "THE PRINTER", "PLAYERS", "A WEEK IN THE POOL", "Enter the picks",
                 "process the results", "THE RESULT REPORTS", "monetary distribution recap",
                 "RESTORING THE PRIOR WEEK", "THE END OF THE SEASON", "LOADING A SCHEDULE", "TALVORA_LPT1",
                 "TALVORA_LPT2", "TALVORA_DRIVE_A", "TALVORA_DRIVE_B", "REPORTS TO FILES", "DEMONSTRATION MODE")


def require(condition, message, *arguments):
    if not condition:
        raise CheckFailure(message % arguments if arguments else message)


def check_shipped_files(files):
    """Checks the shipped files, given as {path below data/: bytes}. Returns a list of findings for the
    report; raises CheckFailure on the first fault."""
    lines = {name: decode_lines(name, data) for name, data in files.items()}
    findings = []
    pools = {}
    for name in POOL_FILES:
        pools[name] = parse_pool_data_base(name, lines[name])[0]
        check_pool_settings(name, pools[name])
        check_schedule(name, pools[name])
        check_players(name, pools[name])
    check_default_pool(pools["DEFAULT.DAT"])
    processed_codes = set()
    for pool_name, results_name in DEMONSTRATIONS:
        results = parse_results_file(results_name, lines[results_name])
        summary = check_demonstration(pool_name, pools[pool_name], results_name, results)
        processed_codes |= summary.pop("codes")
        findings.append((pool_name, summary))
    require({0, 3} <= processed_codes, "the processed weeks show no game without loser or without play")
    check_demonstration_options(pools["DEMO1A.DAT"], pools["DEMO2A.DAT"])
    check_distribution_disk(files, lines)
    for name in DOCUMENTS:
        check_document(name, lines[name])
    return findings


def check_pool_settings(name, pool):
    p = pool.parameters
    require(p[FILE_VERSION] == HIGHEST_FILE_VERSION, "%s: fileVersion %d", name, p[FILE_VERSION])
    require(1 <= p[WEEKS_IN_SCHEDULE] <= MOST_WEEKS, "%s: weeksInSchedule %d", name, p[WEEKS_IN_SCHEDULE])
    require(p[MAX_GAMES_PER_WEEK] == MOST_GAMES, "%s: maxGamesPerWeek %d", name, p[MAX_GAMES_PER_WEEK])
    require(0 <= p[WEEKS_LIMIT_TESTED_ON_LOAD] <= MOST_WEEKS, "%s: parameter 19 is %d", name, p[19])
    for index in FLAG_PARAMETERS:
        require(p[index] in (-1, 0), "%s: flag parameter %d is %d", name, index, p[index])
    ranges = {PLAYER_LIST_SEQUENCE: (1, 3), LABEL_SEQUENCE: (1, 3), LINES_PER_LABEL: (4, 14),
              PICK_SHEET_LAYOUT: (1, 4), PAPER_SIZE: (1, 2), HEADING_METHOD: (1, 2),
              PLAYER_REPORT_PAPER_SIZE: (1, 2), PLAYER_REPORT_HEADING_METHOD: (1, 2), POOL_NUMBER: (1, 9),
              PRINTER_TYPE: (0, 3), FOREGROUND_COLOUR: (0, 15), BACKGROUND_COLOUR: (0, 7),
              REGULAR_SECOND_PLACE_PERCENT: (0, 100), PROCESSING_EXPENSE_PERCENT: (0, 100),
              POT_OF_GOLD_DEDUCTION_PERCENT: (0, 100), TONE_FREQUENCY: (37, 32767), TONE_DURATION: (1, 18),
              CURRENT_WEEK: (1, p[WEEKS_IN_SCHEDULE]), PLAYER_SLOTS: (1, MOST_PLAYERS)}
    for index, (low, high) in ranges.items():
        require(low <= p[index] <= high, "%s: parameter %d is %d, outside %d to %d", name, index, p[index], low, high)
    require(p[FOREGROUND_COLOUR] != p[BACKGROUND_COLOUR], "%s: foreground and background colours are equal", name)
    require(sum(p[POT_OF_GOLD_FIRST_PERCENT:POT_OF_GOLD_THIRD_PERCENT + 1]) in (0, 100),
            "%s: the pot of gold shares do not make 100 percent", name)
    for index in (REGULAR_ENTRY_FEE, RIGHT_OPTION_ENTRY_FEE, MONDAY_TIE_OPTION_ENTRY_FEE, POT_OF_GOLD_BALANCE):
        require(p[index] >= 0, "%s: negative amount in parameter %d", name, index)
    require((p[PRINTER_TYPE] == 0) == (pool.texts[PRINTER_PORT] == ""), "%s: printer type and port disagree", name)
    require(pool.texts[PRINTER_PORT] in ("", "LPT1:", "LPT2:"), "%s: printer port %r", name, pool.texts[PRINTER_PORT])
    require(re.fullmatch(r"[X0]{10}", pool.texts[REPORT_STREAM]) is not None, "%s: report stream %r", name,
            pool.texts[REPORT_STREAM])
    require(0 < len(pool.texts[POOL_TITLE]) <= 45, "%s: pool title %r", name, pool.texts[POOL_TITLE])
    for index in range(1, TEXT_COUNT + 1):
        require("\x18" not in pool.texts[index] and "\x19" not in pool.texts[index], "%s: mark in text %d", name, index)


def check_schedule(name, pool, every_team_every_week=True):
    """Team names, and a schedule whose games are real dates on the days their codes say, the Monday
    night game last in every week, no team twice in a week and no pairing twice in the season."""
    p = pool.parameters
    names = [pool.team_names[team] for team in range(1, p[TEAM_COUNT] + 1)]
    require(p[TEAM_COUNT] == 28, "%s: %d teams", name, p[TEAM_COUNT])
    require(len(set(names)) == len(names), "%s: a team name twice", name)
    for team_name in names:
        require(0 < len(team_name) <= LONGEST_TEAM_NAME and team_name == team_name.strip() and "," not in team_name,
                "%s: team name %r", name, team_name)
    pairings = set()
    games_of_team = {team: 0 for team in range(1, p[TEAM_COUNT] + 1)}
    previous_monday = None
    for week in range(1, p[WEEKS_IN_SCHEDULE] + 1):
        count = pool.games_in_week(week)
        require(count >= 1, "%s: week %d has no games", name, week)
        for game in range(count + 1, p[MAX_GAMES_PER_WEEK] + 1):
            require(pool.schedule[week][game][1:4] == [0, 0, 0], "%s: week %d has a game after an empty slot",
                    name, week)
        teams_this_week = set()
        dates = []
        for game in range(1, count + 1):
            first, second, packed = pool.schedule[week][game][1:4]
            require(1 <= first <= p[TEAM_COUNT] and 1 <= second <= p[TEAM_COUNT] and first != second,
                    "%s: week %d game %d teams %d and %d", name, week, game, first, second)
            require(not ({first, second} & teams_this_week), "%s: a team twice in week %d", name, week)
            teams_this_week |= {first, second}
            pairing = frozenset((first, second))
            require(pairing not in pairings, "%s: %s meet twice", name, sorted(pairing))
            pairings.add(pairing)
            games_of_team[first] += 1
            games_of_team[second] += 1
            require(1000000 <= packed <= 9999999, "%s: week %d game %d date %d is not seven digits",
                    name, week, game, packed)
            try:
                day_code, day = unpack_date(packed)
            except ValueError:
                raise CheckFailure("%s: week %d game %d date %d does not exist" % (name, week, game, packed))
            require(day_code == day.isoweekday(), "%s: week %d game %d day code %d on a %s", name, week, game,
                    day_code, day.strftime("%A"))
            dates.append(day)
        require(dates == sorted(dates), "%s: week %d games are not in date order", name, week)
        require(dates[-1].isoweekday() == 1, "%s: week %d does not end with a Monday night game", name, week)
        require(previous_monday is None or dates[-1] - previous_monday == datetime.timedelta(days=7),
                "%s: week %d is not a week after the one before", name, week)
        require(dates[-1] - dates[0] <= datetime.timedelta(days=4), "%s: week %d spans more than a week", name, week)
        previous_monday = dates[-1]
        if every_team_every_week:
            require(count == 14, "%s: week %d has %d games", name, week, count)
    if not every_team_every_week:
        require(len(set(games_of_team.values())) == 1, "%s: teams play different numbers of games", name)


def check_players(name, pool):
    active = pool.active_player_numbers()
    require(all(pool.players[n]["status"] != "A" for n in range(pool.parameters[PLAYER_SLOTS] + 1, MOST_PLAYERS + 1)),
            "%s: an active player above playerSlots", name)
    for number in active:
        record = pool.players[number]
        for field in ("firstName", "lastName"):
            require(record[field].strip() != "" and record[field][0] != " ", "%s: player %d %s", name, number, field)
        require(record["middleInitial"] == " " or record["middleInitial"].isupper(), "%s: player %d initial",
                name, number)
        require(record["deptCode"] == record["deptCode"].upper(), "%s: player %d department", name, number)
        require(record["printIndividual"] in (-1, 0), "%s: player %d printIndividual", name, number)
        for field, kind in PLAYER_FIELDS:
            if not isinstance(kind, int) and field != "printIndividual":
                require(0 <= record[field] <= NUMBER_BOUNDS[kind][1], "%s: player %d %s is %d", name, number,
                        field, record[field])
    if active:
        require(pool.parameters[PLAYER_SLOTS] == max(active), "%s: playerSlots is not the highest player", name)


def check_default_pool(pool):
    p = pool.parameters
    require(p[CURRENT_WEEK] == 1 and p[PLAYER_SLOTS] == 1, "DEFAULT.DAT: not a pool at week 1 with one player slot")
    require(not pool.active_player_numbers() and not pool.players_with_entries(), "DEFAULT.DAT: holds players")
    require(p[PRINTER_TYPE] == 0 and pool.texts[PRINTER_PORT] == "", "DEFAULT.DAT: a printer is set up")
    require(p[POOL_NUMBER] == 1 and p[REPORTS_TO_FILE] == 0 and p[POT_OF_GOLD_BALANCE] == 0, "DEFAULT.DAT: settings")
    require(p[LINES_PER_LABEL] == 6 and p[PICK_SHEET_LAYOUT] == 1, "DEFAULT.DAT: label or sheet settings")
    require(p[WEEKS_IN_SCHEDULE] == 18, "DEFAULT.DAT: not a whole season")
    require(not any(pool.week_game_results), "DEFAULT.DAT: has game results")


class _Score:
    def __init__(self, right, points, difference, wrong):
        self.right, self.points, self.difference, self.wrong = right, points, difference, wrong


def _score_again(pool, results, number, game_count):
    """One player's week, counted from the results file's own entries and game results."""
    texts, picks = results.entries[number]
    games = results.parameters[MAX_GAMES_PER_WEEK]
    right = points = 0
    for game in range(game_count):
        result = results.game_results[game + 1]
        points_put, team = picks[game]
        if result == 3 or (result != 0 and team == result):
            right += 1
            points += points_put
    if not results.parameters[POINT_VALUES_IN_USE]:
        points = right
    return _Score(right, points, abs(results.game_results[games + 1] - int(texts[0])), game_count - right)


def _cents(amount_text):
    if amount_text == "":
        return 0
    require(MONEY_TEXT.match(amount_text) is not None and len(amount_text) == 8, "amount text %r", amount_text)
    return int(Decimal(amount_text.strip()) * 100)


def _rounded(amount, percent, unit):
    """The percentage of an amount in cents, rounded half up to a multiple of `unit` cents."""
    value = Decimal(amount) * Decimal(percent) / Decimal(100) / Decimal(unit)
    return int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP)) * unit


def _check_ranked_list(name, list_name, entries, prizes):
    """entries: [(key tuple, player number, place, amount in cents)] in stored order. Checks the order,
    the shared places, and that each place's players share the prizes of the places they fill."""
    for position, (key, number, place, amount) in enumerate(entries):
        if position == 0:
            require(place == 1, "%s %s list: first place is %d", name, list_name, place)
            continue
        previous_key, previous_number, previous_place, _ = entries[position - 1]
        require(key <= previous_key, "%s %s list: line %d ranks above the line before it",
                name, list_name, position + 1)
        if key == previous_key:
            require(place == previous_place and number > previous_number, "%s %s list: tie at line %d", name,
                    list_name, position + 1)
        else:
            require(place == position + 1, "%s %s list: line %d has place %d", name, list_name, position + 1, place)
    start = 0
    while start < len(entries):
        end = start
        while end < len(entries) and entries[end][2] == entries[start][2]:
            end += 1
        amounts = [entry[3] for entry in entries[start:end]]
        require(sum(amounts) == sum(prizes[start:end]), "%s %s list: place %d receives %d, not %d", name, list_name,
                entries[start][2], sum(amounts), sum(prizes[start:end]))
        require(max(amounts) - min(amounts) <= 1 and amounts == sorted(amounts, reverse=True),
                "%s %s list: place %d is not shared evenly", name, list_name, entries[start][2])
        start = end


def check_demonstration(pool_name, pool, results_name, results):
    """The data base and the results file of a demonstration pool describe the same processed week."""
    name = results_name
    p = pool.parameters
    figures = results.figures
    week = figures["resultsWeek"]
    active = pool.active_player_numbers()
    require(20 <= len(active) <= 40, "%s: %d players", pool_name, len(active))
    require(results.parameters == p, "%s: the parameter copy differs from %s", name, pool_name)
    require(p[CURRENT_WEEK] == week + 1 and week < p[WEEKS_IN_SCHEDULE],
            "%s: current week %d after processing week %d", pool_name, p[CURRENT_WEEK], week)
    require(pool.schedule[p[CURRENT_WEEK]][1][3] != 0, "%s: no date for the heading of the current week", pool_name)
    games = p[MAX_GAMES_PER_WEEK]
    game_count = pool.games_in_week(week)
    require(game_count == games, "%s: the processed week has %d games", pool_name, game_count)
    require(results.game_results[1:games + 2] == pool.week_game_results[1:games + 2],
            "%s: game results differ from %s", name, pool_name)
    require(all(code in (0, 1, 2, 3) for code in results.game_results[1:games + 1]), "%s: a result code", name)
    require(results.game_results[games + 1] > 0, "%s: no tie breaker total", name)

    # The processing cleared the week's entries: they live on in the results file only.
    require(not pool.players_with_entries(), "%s: the processed week's entries are still in the pool", pool_name)
    players = sorted(results.entries)
    require(set(players) <= set(active) and len(players) < len(active), "%s: entries of players who are not active "
            "or every player played", name)
    for number in players:
        texts, picks = results.entries[number]
        require(texts[0].isdigit() and texts[1] in "YN" and texts[2] in "YN" and len(texts[1]) == len(texts[2]) == 1,
                "%s: entry texts %r of player %d", name, texts, number)
        require(texts[1] == "N" or p[RIGHT_OPTION_IN_USE], "%s: player %d in an option not offered", name, number)
        require(texts[2] == "N" or p[MONDAY_TIE_OPTION_IN_USE], "%s: player %d in an option not offered", name, number)
        require(all(team in (1, 2) for _, team in picks), "%s: player %d picks a team that is not 1 or 2", name, number)
        points_put = sorted(points for points, _ in picks)
        require(points_put == (list(range(1, games + 1)) if p[POINT_VALUES_IN_USE] else [0] * games),
                "%s: player %d point values %s", name, number, points_put)
    scores = {number: _score_again(pool, results, number, game_count) for number in players}

    fee = p[REGULAR_ENTRY_FEE]
    require(figures["regularCountIn"] == len(players) and figures["regularCountOut"] == len(active) - len(players),
            "%s: regular game counts", name)
    require(figures["regularTotal"] == len(players) * fee, "%s: regular money collected", name)
    expense = _rounded(figures["regularTotal"], p[PROCESSING_EXPENSE_PERCENT], 100)
    deduction = _rounded(figures["regularTotal"] - expense, p[POT_OF_GOLD_DEDUCTION_PERCENT], 100)
    require(figures["processingExpenseAmount"] == expense, "%s: processing expense", name)
    require(figures["potOfGoldDeduction"] == deduction, "%s: pot of gold deduction", name)
    to_distribute = figures["regularTotal"] - expense - deduction
    require(figures["amountToDistribute"] == to_distribute, "%s: amount to distribute", name)
    second_percent = p[REGULAR_SECOND_PLACE_PERCENT]
    first = _rounded(to_distribute, 100 - second_percent, 1) if second_percent else to_distribute
    require(figures["regularFirstPrize"] == first and figures["regularSecondPrize"] == to_distribute - first,
            "%s: regular game prizes", name)

    regular = []
    for line in results.lists["regular"]:
        number = int(line[8:10])
        require(number in scores, "%s: regular line of player %d who did not play", name, number)
        score = scores[number]
        require((int(line[0:3]), int(line[3:5]), int(line[5:8])) == (score.points, score.right, 999 - score.difference),
                "%s: regular line %r does not agree with the picks", name, line)
        regular.append(((score.points, score.right, 999 - score.difference), number, int(line[10:12]),
                        _cents(line[12:])))
    require(sorted(entry[1] for entry in regular) == players, "%s: the regular list misses players", name)
    _check_ranked_list(name, "regular", regular, [first, to_distribute - first] if second_percent else [first])
    require(sum(entry[3] for entry in regular) == to_distribute == figures["regularPaidOut"],
            "%s: regular payout", name)

    for list_name, in_use, item, fee_index, count, total, paid, columns in (
            ("right", RIGHT_OPTION_IN_USE, 1, RIGHT_OPTION_ENTRY_FEE, "rightCountIn", "rightTotal", "rightPaidOut",
             ((0, 2, "right"), (2, 5, "points"), (5, 8, "key"))),
            ("mondayTie", MONDAY_TIE_OPTION_IN_USE, 2, MONDAY_TIE_OPTION_ENTRY_FEE, "mondayTieCountIn",
             "mondayTieTotal", "mondayTiePaidOut", ((0, 3, "key"), (3, 6, "points"), (6, 8, "right")))):
        taking_part = [n for n in players if results.entries[n][0][item] == "Y"]
        entries = []
        for line in results.lists[list_name]:
            number = int(line[8:10])
            require(number in taking_part, "%s: %s line of player %d who is not in the option", name, list_name, number)
            score = scores[number]
            values = {"right": score.right, "points": score.points, "key": 999 - score.difference}
            key = tuple(values[column] for _, _, column in columns)
            require(tuple(int(line[start:end]) for start, end, _ in columns) == key,
                    "%s: %s line %r does not agree with the picks", name, list_name, line)
            entries.append((key, number, int(line[10:12]), _cents(line[12:])))
        require(sorted(entry[1] for entry in entries) == taking_part, "%s: the %s list misses players", name, list_name)
        require(figures[count] == len(taking_part) and figures[total] == len(taking_part) * p[fee_index],
                "%s: %s counts or money", name, list_name)
        require(figures[count.replace("In", "Out")] == (len(active) - len(taking_part) if p[in_use] else 0),
                "%s: %s players out", name, list_name)
        _check_ranked_list(name, list_name, entries, [figures[total]])
        require(sum(entry[3] for entry in entries) == figures[total] == figures[paid], "%s: %s payout", name, list_name)

    pot = check_pot_of_gold(pool_name, pool, name, results, deduction)
    check_year_to_date(pool_name, pool, name, results, scores, pot, regular)
    require(any(regular[i][2] == regular[i - 1][2] for i in range(1, len(regular))),
            "%s: no shared place in the regular game", name)
    return {"week": week, "players": len(active), "players in": len(players),
            "codes": set(results.game_results[1:games + 1]),
            "figures": dict((figure, figures[figure]) for figure in FIGURE_NAMES)}


def _pot_prizes(balance, percents):
    prizes = [_rounded(balance, percent, 1) for percent in percents]
    if sum(percents) == 100:
        prizes[2] = balance - prizes[0] - prizes[1]
    return prizes


def check_pot_of_gold(pool_name, pool, name, results, deduction):
    p = pool.parameters
    figures = results.figures
    require(figures["currentYtdPotOfGold"] == figures["priorYtdPotOfGold"] + deduction == p[POT_OF_GOLD_BALANCE],
            "%s: pot of gold before, after and in %s disagree", name, pool_name)
    prizes = _pot_prizes(figures["currentYtdPotOfGold"], p[POT_OF_GOLD_FIRST_PERCENT:POT_OF_GOLD_THIRD_PERCENT + 1])
    require([figures["potOfGoldFirstPrize"], figures["potOfGoldSecondPrize"], figures["potOfGoldThirdPrize"]] == prizes,
            "%s: pot of gold place amounts", name)
    require(figures["potOfGoldPaidOut"] == 0, "%s: pot of gold paid out before the end of the season", name)
    if not p[POT_OF_GOLD_DEDUCTION_PERCENT]:
        require(figures["currentYtdPotOfGold"] == 0, "%s: a pot of gold in a pool without one", name)
    return prizes


def check_year_to_date(pool_name, pool, name, results, scores, pot_prizes, regular):
    """The standings list against the players' records, and the records against the weeks played."""
    p = pool.parameters
    week = results.figures["resultsWeek"]
    games = p[MAX_GAMES_PER_WEEK]
    active = pool.active_player_numbers()
    regular_place = {number: (place, amount) for _, number, place, amount in regular}
    for number in active:
        r = pool.players[number]
        weeks = r["ytdWeeksPlayed"]
        require(r["ytdRight"] + r["ytdWrong"] == games * weeks, "%s: player %d right and wrong do not make %d weeks",
                pool_name, number, weeks)
        require(weeks <= week and (weeks == 0) == (r["lastWeekPlayed"] == 0), "%s: player %d weeks played",
                pool_name, number)
        require((r["lastWeekPlayed"] == week) == (number in scores), "%s: player %d last week played",
                pool_name, number)
        if not p[POINT_VALUES_IN_USE]:
            require(r["ytdTotalPoints"] == r["ytdRight"], "%s: player %d points are not the right picks",
                    pool_name, number)
        require(r["ytdRegular1stCount"] + r["ytdRegular2ndCount"] + r["ytdRegular3rdCount"] <= weeks,
                "%s: player %d places", pool_name, number)
        require((r["ytdRegular1stCount"] > 0) == (r["ytdRegular1stAmount"] > 0), "%s: player %d 1st places",
                pool_name, number)
        for played, won, winnings in (("ytdRightOptionWeeksPlayed", "ytdRightOptionWon", "ytdRightOptionWinnings"),
                                      ("ytdMondayOptionWeeksPlayed", "ytdMondayOptionWon", "ytdMondayOptionWinnings")):
            require(r[won] <= r[played] <= weeks and (r[won] > 0) == (r[winnings] > 0), "%s: player %d %s",
                    pool_name, number, played)
        require(r["ytdPotOfGoldWinnings"] == 0, "%s: player %d has pot of gold winnings mid-season", pool_name, number)
        if number in regular_place:
            place, amount = regular_place[number]
            field = {1: "ytdRegular1stAmount", 2: "ytdRegular2ndAmount"}.get(place)
            require(field is None or r[field] >= amount, "%s: player %d winnings below this week's", pool_name, number)
    if not p[YTD_STANDINGS_IN_USE]:
        require(not results.lists["ytd"], "%s: standings in a pool without them", name)
        return
    standing = []
    for line in results.lists["ytd"]:
        number = int(line[7:9])
        require(number in active, "%s: standings line of player %d who is not active", name, number)
        r = pool.players[number]
        require((int(line[0:4]), int(line[4:7]), int(line[9:12]), int(line[12:14])) ==
                (r["ytdTotalPoints"], r["ytdRight"], r["ytdWrong"], r["ytdWeeksPlayed"]),
                "%s: standings line %r does not agree with player %d", name, line, number)
        # The pot of gold text, when there is one, is an amount right-aligned in columns 17 to 30.
        pot_text = line[16:]
        require(pot_text == "" or (len(line) == 30 and pot_text[:6] == " " * 6), "%s: pot of gold text %r", name, line)
        standing.append(((r["ytdTotalPoints"], r["ytdRight"]), number, int(line[14:16]), _cents(pot_text[6:])))
    require(sorted(entry[1] for entry in standing) == [n for n in active if pool.players[n]["ytdWeeksPlayed"] > 0],
            "%s: the standings miss players", name)
    if p[POT_OF_GOLD_DEDUCTION_PERCENT]:
        _check_ranked_list(name, "ytd", standing, pot_prizes)
    else:
        require(all(entry[3] == 0 for entry in standing), "%s: pot of gold texts without a pot of gold", name)
        _check_ranked_list(name, "ytd", standing, [])


def check_demonstration_options(first, second):
    p, q = first.parameters, second.parameters
    require(p[POINT_VALUES_IN_USE] and p[RIGHT_OPTION_IN_USE] and p[MONDAY_TIE_OPTION_IN_USE] and
            p[OPTION_IS_MONDAY_NIGHT] == -1 and p[YTD_STANDINGS_IN_USE] and p[POT_OF_GOLD_DEDUCTION_PERCENT] > 0 and
            min(p[POT_OF_GOLD_FIRST_PERCENT:POT_OF_GOLD_THIRD_PERCENT + 1]) > 0,
            "DEMO1A.DAT: not the pool with point values, both options, standings and a pot of gold")
    require(not q[POINT_VALUES_IN_USE] and q[MONDAY_TIE_OPTION_IN_USE] and q[OPTION_IS_MONDAY_NIGHT] == 0,
            "DEMO2A.DAT: not the pool without point values and with the tie breaker option")


def check_distribution_disk(files, lines):
    listed = lines[SCHEDULE_LIST]
    require(len(listed) % 2 == 0 and 2 <= len(listed) // 2 <= 20, "%s: %d lines", SCHEDULE_LIST, len(listed))
    whole_seasons = 0
    names = []
    for pair in range(0, len(listed), 2):
        description, file_name = listed[pair], listed[pair + 1]
        require(0 < len(description) <= 64 and "," not in description and '"' not in description,
                "%s: description %r", SCHEDULE_LIST, description)
        require(SHORT_FILE_NAME.match(file_name) is not None, "%s: file name %r", SCHEDULE_LIST, file_name)
        path = "DISK/" + file_name
        require(path in lines, "%s names %s, which is not on the disk", SCHEDULE_LIST, file_name)
        names.append(path)
        schedule, _ = parse_pool_data_base(path, lines[path], header_through_teams_only=True)
        full, _ = parse_pool_data_base(path, lines[path])
        check_pool_settings(path, full)
        weeks = range(1, schedule.parameters[WEEKS_IN_SCHEDULE] + 1)
        every_week = all(schedule.games_in_week(week) == MOST_GAMES for week in weeks)
        check_schedule(path, schedule, every_team_every_week=every_week)
        if every_week and schedule.parameters[WEEKS_IN_SCHEDULE] == MOST_WEEKS:
            whole_seasons += 1
        require(not full.active_player_numbers(), "%s: a schedule file with players", path)
    require(whole_seasons >= 1, "the disk has no whole season of 14-game weeks")
    on_disk = sorted(name for name in files if name.startswith("DISK/") and name != SCHEDULE_LIST)
    require(on_disk == sorted(names), "the disk holds files that %s does not name", SCHEDULE_LIST)


def check_document(name, lines):
    for number, line in enumerate(lines, start=1):
        require(len(line) <= 80 and all(32 <= ord(character) <= 126 for character in line),
                "%s line %d is longer than 80 characters or holds a control character", name, number)
    if name in FORMS_WITH_POOL_DATA:
        ends = [number for number, line in enumerate(lines, start=1) if number > 51 and line.startswith("@")]
        require(ends and ends[0] <= 51 + 8, "%s: no placeholder line starting with @ soon after line 51", name)
        require(len(lines) - ends[0] <= PAGE_LINES, "%s: the page after the pool data block is too long", name)
        require("TALVORA team" in "\n".join(lines), "%s does not name the TALVORA team", name)
    if name == "MANUAL.DOC":
        for page in range(0, len(lines), PAGE_LINES):
            number = page // PAGE_LINES + 1
            require(len(lines) > page + 61 and lines[page + 61].strip() == "- %d -" % number,
                    "%s: page %d has no page number on its line 62", name, number)
        text = "\n".join(lines)
        for topic in MANUAL_TOPICS:
            require(topic in text, "%s does not cover %r", name, topic)
    if name == "SIGNUP.DOC":
        require(len(lines) <= 2 * PAGE_LINES and lines[32].startswith("-" * 30), "%s: the forms' layout", name)

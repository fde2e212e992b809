"""The league of the shipped files: 28 invented teams and the 2027 season's calendar and schedules."""

import datetime

from .pool_data_base import TEAM_COUNT as TEAM_COUNT_PARAMETER
from .random_source import RandomSource

# Invented places; none of them is meant to be a real team. Sorted, so team numbers follow the alphabet.
TEAM_NAMES = (
    "ALDERTON", "ASHBURY", "BAYPORT", "BRIARWOOD", "CALDER CITY", "CRESTHAVEN", "DELMORE",
    "EASTON BAY", "FAIRHOLM", "GLENRIDGE", "HARLOW", "HAVERLY", "KESTREL BAY", "LAKEMONT",
    "MARLOW FALLS", "NORTHGATE", "OAKHURST", "PINE HARBOR", "QUARRY HILL", "REDCLIFF", "SALTMARSH",
    "STONEBRIDGE", "THORNBURY", "VALEMONT", "WESTBROOK", "WILLOWDALE", "WINTERPORT", "YARROW POINT",
)
TEAM_COUNT = len(TEAM_NAMES)

SEASON_YEAR = 2027
THANKSGIVING_WEEK = 12           # three Thursday games
SATURDAY_WEEKS = (15, 16, 18)    # two Saturday games
WEEK_WITHOUT_THURSDAY = 18

# Day codes of the schedule's date field: the ISO weekday, Monday 1 to Sunday 7. Codes 1 to 6 have a letter
# and a name on the pick sheets; a Sunday game (7) has neither, which is how the sheets show the usual day.
THURSDAY_OFFSET, SATURDAY_OFFSET, SUNDAY_OFFSET, MONDAY_OFFSET = 0, 2, 3, 4


def season_thursday(week):
    """The Thursday that opens a week: week 1 is the Thursday after Labor Day (first Monday of September)."""
    labor_day = datetime.date(SEASON_YEAR, 9, 1)
    while labor_day.isoweekday() != 1:
        labor_day += datetime.timedelta(days=1)
    return labor_day + datetime.timedelta(days=3 + 7 * (week - 1))


def packed_date(day):
    """The schedule's third field: the day code, then the date as MMDDYY."""
    return day.isoweekday() * 1000000 + day.month * 10000 + day.day * 100 + day.year % 100


def unpack_date(value):
    """The day code and the date of a packed date; raises ValueError for a date that does not exist."""
    day_code, rest = divmod(value, 1000000)
    month, rest = divmod(rest, 10000)
    day, year = divmod(rest, 100)
    return day_code, datetime.date(2000 + year, month, day)


def week_day_offsets(week, game_count):
    """The day of each game slot of a week: Thursday night, Saturdays late in the season, Sundays, and the
    Monday night game always last, so that it is the week's tie breaker game."""
    thursdays = 3 if week == THANKSGIVING_WEEK else (0 if week == WEEK_WITHOUT_THURSDAY else 1)
    saturdays = 2 if week in SATURDAY_WEEKS else 0
    sundays = game_count - thursdays - saturdays - 1
    return ([THURSDAY_OFFSET] * thursdays + [SATURDAY_OFFSET] * saturdays + [SUNDAY_OFFSET] * sundays
            + [MONDAY_OFFSET])


def round_robin_rounds():
    """The 27 rounds of a single round robin of the 28 teams (circle method), each a list of
    (away, home) team numbers; home and away alternate so no team is at home every week."""
    fixed = TEAM_COUNT
    rotating = list(range(1, TEAM_COUNT))
    rounds = []
    for round_number in range(TEAM_COUNT - 1):
        order = rotating[round_number:] + rotating[:round_number]
        games = [(order[0], fixed) if round_number % 2 == 0 else (fixed, order[0])]
        for index in range(1, TEAM_COUNT // 2):
            first, second = order[index], order[TEAM_COUNT - 1 - index]
            games.append((first, second) if (index + round_number) % 2 == 0 else (second, first))
        rounds.append(games)
    return rounds


def full_season(seed=2027, weeks=18):
    """A season of `weeks` weeks of 14 games: every team plays every week, never the same opponent twice.
    Returns {week: [(away, home, packed date), ...]}."""
    source = RandomSource(seed)
    rounds = source.shuffle(round_robin_rounds())[:weeks]
    return {week: _dated_games(source, week, games) for week, games in enumerate(rounds, start=1)}


def season_with_bye_weeks(seed=1727, weeks=17, first_bye_week=5, teams_off_each_bye_week=4):
    """A season of 17 weeks in which every team has one week off: weeks 5 to 11 have 12 games and two
    empty game slots. Returns {week: [(away, home, packed date), ...]}."""
    bye_weeks = list(range(first_bye_week, first_bye_week + TEAM_COUNT // teams_off_each_bye_week))
    # Not every order of the rounds lets each team rest exactly once; the first seed from `seed` on whose
    # order does is taken, which keeps the schedule the same on every run.
    chosen = None
    while chosen is None:
        source = RandomSource(seed)
        rounds = source.shuffle(round_robin_rounds())[:weeks]
        chosen = _choose_byes([rounds[week - 1] for week in bye_weeks], teams_off_each_bye_week // 2)
        seed += 1
    season = {}
    for week, games in enumerate(rounds, start=1):
        if week in bye_weeks:
            resting = chosen[bye_weeks.index(week)]
            games = [game for game in games if game not in resting]
        season[week] = _dated_games(source, week, games)
    return season


SEARCH_STEP_LIMIT = 500


def _choose_byes(rounds, games_off):
    """Picks `games_off` games to drop from each round so that every team rests exactly once: an exact
    cover, searched team by team, always the team with the fewest rounds left in which it can rest. A search
    that has not found one within a fixed number of steps gives up, so that the caller tries other rounds."""
    needed = [games_off] * len(rounds)
    resting = [[] for _ in rounds]
    rested = set()
    steps = [0]

    def candidates(team):
        found = []
        for index, games in enumerate(rounds):
            if needed[index]:
                for game in games:
                    if team in game and not (set(game) & rested):
                        found.append((index, game))
        return found

    def search():
        steps[0] += 1
        if steps[0] > SEARCH_STEP_LIMIT:
            return False
        open_teams = [team for team in range(1, TEAM_COUNT + 1) if team not in rested]
        if not open_teams:
            return True
        options = min((candidates(team) for team in open_teams), key=len)
        for index, game in options:
            needed[index] -= 1
            resting[index].append(game)
            rested.update(game)
            if search():
                return True
            rested.difference_update(game)
            resting[index].pop()
            needed[index] += 1
        return False

    return resting if search() else None


def _dated_games(source, week, games):
    games = source.shuffle(list(games))
    thursday = season_thursday(week)
    offsets = week_day_offsets(week, len(games))
    return [(away, home, packed_date(thursday + datetime.timedelta(days=offset)))
            for (away, home), offset in zip(games, offsets)]


def put_season_into(pool, season):
    """Fills a pool's schedule, team names and team count from a season; the weeks are set by the caller."""
    for week, games in season.items():
        for slot, (away, home, date) in enumerate(games, start=1):
            pool.schedule[week][slot][1:4] = [away, home, date]
    for number, name in enumerate(TEAM_NAMES, start=1):
        pool.team_names[number] = name
    pool.parameters[TEAM_COUNT_PARAMETER] = TEAM_COUNT

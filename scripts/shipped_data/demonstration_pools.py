"""The two demonstration pools: their players, and a season played week by week up to the week that
has just been processed, so that every year-to-date figure comes from weeks that were really scored.
Each week is processed by the suite's own engine (week_engine.py)."""

from . import season
from .default_pool import pool_with_settings
from .pool_data_base import *  # noqa: F401,F403 - the parameter and text indices
from .random_source import RandomSource
import copy

# A player: number, first name, middle initial, last name, department, years played, week prepaid
# through, notes, print the individual results, first week played (a week after the processed week:
# joined for the coming week), and whether the player sat out the processed week.
DEMO1_PLAYERS = (
    (1, "Linda", "M", "Kowalski", "ACCTG", 9, 18, "POOL TREASURER", -1, 1, False),
    (2, "Robert", "J", "Delgado", "SALES", 6, 0, "", -1, 1, False),
    (3, "Patricia", "A", "Nguyen", "ENGR", 4, 12, "", -1, 1, False),
    (4, "Michael", "T", "O'Brien", "SHIP", 11, 0, "PAYS FRIDAYS", -1, 1, False),
    (5, "Susan", "K", "Whitfield", "HR", 3, 8, "", 0, 1, False),
    (6, "James", " ", "Pettersen", "MAINT", 7, 0, "", -1, 1, False),
    (7, "Karen", "L", "Abernathy", "ACCTG", 12, 18, "", -1, 1, False),
    (8, "David", "R", "Castellano", "ENGR", 2, 0, "", -1, 1, False),
    (9, "Barbara", " ", "Okafor", "IT", 5, 10, "", 0, 1, False),
    (10, "Thomas", "E", "Lindqvist", "SALES", 8, 0, "NIGHT SHIFT", -1, 1, False),
    (11, "Nancy", "J", "Brennan", "CUST", 10, 18, "", -1, 1, False),
    (12, "Richard", "A", "Haddad", "SHIP", 6, 0, "ON VACATION", -1, 1, True),
    (13, "Donna", "M", "Fairbanks", "ADMIN", 4, 9, "", -1, 1, False),
    (14, "Charles", "W", "Ruiz", "MAINT", 13, 0, "", 0, 1, False),
    (15, "Sandra", "L", "Markovic", "QA", 2, 12, "", -1, 1, False),
    (16, "Kevin", "P", "Sorensen", "ENGR", 5, 0, "", -1, 1, False),
    (18, "Angela", "D", "Tran", "SALES", 3, 0, "", -1, 1, False),
    (19, "Gary", "M", "Whitaker", "SHIP", 9, 18, "", 0, 1, False),
    (20, "Deborah", " ", "Ellison", "ACCTG", 7, 0, "", -1, 1, False),
    (21, "Brian", "K", "Mazur", "IT", 1, 8, "NEW THIS YEAR", -1, 1, False),
    (22, "Cynthia", "R", "Holloway", "ADMIN", 6, 0, "", -1, 1, False),
    (23, "Steven", "J", "Yamamoto", "ENGR", 4, 18, "", -1, 1, False),
    (24, "Teresa", "A", "Gallagher", "CUST", 8, 0, "", 0, 1, False),
    (25, "Paul", "F", "Novak", "MAINT", 10, 10, "", -1, 1, False),
    (26, "Denise", "L", "Carrington", "HR", 2, 0, "OUT SICK", -1, 1, True),
    (27, "Mark", "A", "Rosenthal", "SALES", 5, 0, "", -1, 1, False),
    (28, "Gloria", " ", "Espinoza", "QA", 3, 12, "", -1, 1, False),
    (29, "Dennis", "R", "Kaminski", "SHIP", 12, 0, "", 0, 1, False),
    (30, "Helen", "M", "Bjornstad", "ACCTG", 1, 9, "NEW THIS YEAR", -1, 3, False),
    (31, "Frank", "T", "DiNapoli", "MAINT", 1, 0, "NEW THIS YEAR", -1, 5, False),
    (32, "Ruth", "E", "Pulaski", "ADMIN", 2, 0, "", -1, 4, False),
    (33, "Carlos", "J", "Medina", "ENGR", 1, 12, "STARTS WEEK 9", -1, 9, True),
)

DEMO2_PLAYERS = (
    (1, "Walter", "H", "Grabowski", "PRESS", 14, 0, "", -1, 1, False),
    (2, "Shirley", "A", "Dunlap", "ADMIN", 8, 18, "POOL KEEPER", -1, 1, False),
    (3, "Raymond", "L", "Fontaine", "TOOL", 6, 0, "", -1, 1, False),
    (4, "Joyce", "M", "Harrigan", "QC", 9, 14, "", 0, 1, False),
    (5, "Eugene", " ", "Szabo", "PRESS", 11, 0, "2ND SHIFT", -1, 1, False),
    (6, "Beverly", "J", "Tillman", "ADMIN", 4, 0, "", -1, 1, False),
    (7, "Harold", "K", "Lindgren", "MAINT", 12, 18, "", -1, 1, False),
    (8, "Marilyn", "R", "Costa", "SHIP", 3, 0, "", 0, 1, False),
    (10, "Leonard", " ", "Wozniak", "TOOL", 7, 11, "", -1, 1, False),
    (11, "Phyllis", "A", "Garrity", "QC", 5, 0, "", -1, 1, False),
    (12, "Roy", "D", "Sandoval", "PRESS", 2, 0, "3RD SHIFT", -1, 1, False),
    (13, "Lorraine", " ", "Kettering", "SHIP", 10, 12, "", -1, 1, False),
    (14, "Ernest", "M", "Vukovich", "MAINT", 13, 0, "ON LAYOFF", 0, 1, True),
    (15, "Judy", "L", "Nakamura", "ADMIN", 6, 0, "", -1, 1, False),
    (16, "Arthur", "B", "Pennington", "TOOL", 9, 18, "", -1, 1, False),
    (17, "Darlene", "S", "McCaffrey", "SHIP", 4, 0, "", -1, 1, False),
    (18, "Howard", "F", "Albrecht", "PRESS", 8, 0, "", 0, 1, False),
    (19, "Norma", "J", "Okonkwo", "QC", 2, 13, "", -1, 1, False),
    (20, "Stanley", " ", "Rutkowski", "MAINT", 15, 0, "", -1, 1, False),
    (21, "Gail", "M", "Fitzgerald", "ADMIN", 5, 0, "", -1, 1, False),
    (22, "Ralph", "E", "Castillo", "PRESS", 3, 11, "", -1, 1, False),
    (23, "Vivian", "L", "Marchetti", "SHIP", 1, 0, "NEW THIS YEAR", -1, 4, False),
    (24, "Curtis", "W", "Langley", "TOOL", 1, 0, "NEW THIS YEAR", -1, 6, False),
    (25, "Bonnie", "A", "Hruska", "QC", 1, 14, "STARTS WEEK 12", -1, 12, True),
)

STREETS = ("Maple Ave", "Elm St", "Lakeview Dr", "Birch Ln", "Orchard Rd", "Harbor St", "Willow Ct",
           "Chestnut St", "Meadow Ln", "Pine Ridge Rd", "Quarry Rd", "Mill Race Rd", "Cedar St", "Park Pl",
           "Hilltop Dr", "Foundry St", "Kettle Creek Rd", "Spring Hollow Ln")


class DemonstrationPool:
    """What sets one demonstration pool apart: its settings, players, the week processed and the
    results of that week chosen to show the reports' special cases."""

    def __init__(self, file_stem, seed, parameters, texts, players, towns, area_code, work_phone,
                 processed_week, final_results, final_total, tie):
        self.file_stem = file_stem
        self.seed = seed
        self.parameters = parameters
        self.texts = texts
        self.players = players
        self.towns = towns
        self.area_code = area_code
        self.work_phone = work_phone
        self.processed_week = processed_week
        self.final_results = final_results
        self.final_total = final_total
        # (player, place): in the processed week this player handed in the same sheet as the player at
        # that place, with a guess as far on the other side of the total, so the two share the place.
        self.tie = tie


DEMONSTRATION_POOLS = (
    DemonstrationPool(
        file_stem="DEMO1", seed=1001,
        parameters={PLAYER_SLOTS: 33, REGULAR_ENTRY_FEE: 500, PROCESSING_EXPENSE_PERCENT: 5, POINT_VALUES_IN_USE: -1,
         YTD_STANDINGS_IN_USE: -1, POT_OF_GOLD_FIRST_PERCENT: 50, POT_OF_GOLD_SECOND_PERCENT: 30,
         POT_OF_GOLD_THIRD_PERCENT: 20, RIGHT_OPTION_IN_USE: -1, RIGHT_OPTION_ENTRY_FEE: 200,
         POT_OF_GOLD_DEDUCTION_PERCENT: 10, MONDAY_TIE_OPTION_IN_USE: -1, MONDAY_TIE_OPTION_ENTRY_FEE: 200,
         REGULAR_SECOND_PLACE_PERCENT: 30, POOL_NUMBER: 1, OPTION_IS_MONDAY_NIGHT: -1, SEND_EARLY_NOTICE: -1,
         REPORTS_TO_FILE: -1, PRINTER_TYPE: 3},
        texts={PRINTER_PORT: "LPT1:", POOL_TITLE: "DEMO 1 - LAKESIDE OFFICE POOL", REPORT_STREAM: "0XXXXXXXXX"},
        players=DEMO1_PLAYERS,
        towns=(("Lakeside, OH", "44190"), ("North Bend, OH", "44192"), ("Cedar Grove, OH", "44195")),
        area_code="440", work_phone="555-0100 x",
        processed_week=8, final_results={6: 3, 10: 0}, final_total=47, tie=(8, 2)),
    DemonstrationPool(
        file_stem="DEMO2", seed=2002,
        parameters={PLAYER_SLOTS: 25, REGULAR_ENTRY_FEE: 300, PROCESSING_EXPENSE_PERCENT: 0, POINT_VALUES_IN_USE: 0,
         YTD_STANDINGS_IN_USE: -1, POT_OF_GOLD_FIRST_PERCENT: 0, POT_OF_GOLD_SECOND_PERCENT: 0,
         POT_OF_GOLD_THIRD_PERCENT: 0, RIGHT_OPTION_IN_USE: 0, RIGHT_OPTION_ENTRY_FEE: 0,
         POT_OF_GOLD_DEDUCTION_PERCENT: 0, MONDAY_TIE_OPTION_IN_USE: -1, MONDAY_TIE_OPTION_ENTRY_FEE: 100,
         REGULAR_SECOND_PLACE_PERCENT: 0, SHORT_SHEET_LABELS: -1, PLAYER_LIST_SEQUENCE: 2, POOL_NUMBER: 2,
         OPTION_IS_MONDAY_NIGHT: 0, SEND_EARLY_NOTICE: 0, FOREGROUND_COLOUR: 14, BACKGROUND_COLOUR: 1,
         LABEL_SEQUENCE: 3, LINES_PER_LABEL: 8, PICK_SHEET_LAYOUT: 3, REPORTS_TO_FILE: -1, PRINTER_TYPE: 3},
        texts={PRINTER_PORT: "LPT1:", POOL_TITLE: "DEMO 2 - MILL ROAD PLANT POOL", REPORT_STREAM: "0XXXXXXXXX"},
        players=DEMO2_PLAYERS, towns=(("Millbrook, PA", "17902"), ("Ashton Falls, PA", "17905")),
        area_code="570", work_phone="555-0160 x",
        processed_week=11, final_results={4: 3}, final_total=38, tie=(21, 1)),
)


def demonstration_pool(definition, engine):
    """Plays the pool's season up to its processed week, each week's sheets and results put into the pool
    and the week processed by the engine. Returns the engine's last ProcessedWeek: the pool as the
    processing left it and that week's results."""
    source = RandomSource(definition.seed)
    pool = pool_with_settings(definition.parameters, definition.texts)
    season.put_season_into(pool, season.full_season())
    tendencies = {}
    for row in definition.players:
        number = row[0]
        _enrol_player(pool, definition, source, row)
        tendencies[number] = {
            "skill": source.between(530, 680), "absence": source.between(30, 150),
            "right": source.between(250, 900), "mondayTie": source.between(300, 900),
            "first week": row[9], "sits out": row[10]}
    processed = None
    for week in range(1, definition.processed_week + 1):
        final = week == definition.processed_week
        _clear_week(pool)
        _play_games(pool, source, week, definition if final else None)
        for number, tendency in tendencies.items():
            if tendency["first week"] > week:
                continue
            absent = tendency["sits out"] if final else source.chance(tendency["absence"])
            if not absent:
                _fill_in_sheet(pool, source, number, tendency)
        if final:
            _hand_in_same_sheet(pool, engine, *definition.tie)
        processed = engine.process(pool)
        pool = processed.pool
    return processed


def _enrol_player(pool, definition, source, row):
    number, first, middle, last, dept, years, prepaid, notes, print_individual = row[:9]
    record = pool.players[number]
    town, zip_code = definition.towns[source.below(len(definition.towns))]
    street = "%d %s" % (source.between(12, 9870), STREETS[source.below(len(STREETS))])
    lines = [street, "Apt %d%s" % (source.between(1, 24), "ABCD"[source.below(4)]), town + " " + zip_code] \
        if source.chance(200) else [street, town + " " + zip_code, ""]
    home = "" if source.chance(80) else "(%s) 555-01%02d" % (definition.area_code, number)
    record.update(
        status="A", firstName=first.ljust(10), middleInitial=middle, lastName=last.ljust(15),
        addressLine1=lines[0].ljust(25), addressLine2=lines[1].ljust(25), addressLine3=lines[2].ljust(25),
        homePhone=home.ljust(16), workPhone=("%s%d" % (definition.work_phone, 200 + 3 * number)).ljust(16),
        notes=notes.ljust(15), printIndividual=print_individual, weekPrepaidThru=prepaid,
        deptCode=dept.ljust(5), yearsPlayed=years)


def _clear_week(pool):
    for number in range(1, MOST_PLAYERS + 1):
        pool.player_picks[number] = [[0, 0, 0] for _ in range(PICK_GAME_SLOTS + 1)]
        pool.entry_texts[number] = ["", "", "", ""]
    pool.week_game_results = [0] * len(pool.week_game_results)


def _play_games(pool, source, week, final):
    """The week's results: mostly wins, the home team a little more often, now and then a tie (3); the
    processed week gets the codes chosen for it."""
    games = pool.parameters[MAX_GAMES_PER_WEEK]
    for game in range(1, pool.games_in_week(week) + 1):
        if final and game in final.final_results:
            code = final.final_results[game]
        elif source.chance(15):
            code = 3
        else:
            code = 2 if source.chance(570) else 1
        pool.week_game_results[game] = code
    pool.week_game_results[games + 1] = final.final_total if final else source.between(17, 64)


def _fill_in_sheet(pool, source, number, tendency):
    """A player's sheet: picks that are right about as often as the player's skill says, point values
    1 to the number of games put on the picks the player trusts most, a guess, and the options."""
    parameters = pool.parameters
    game_count = pool.games_in_week(parameters[CURRENT_WEEK])
    trust = []
    for game in range(1, game_count + 1):
        result = pool.week_game_results[game]
        if result in (1, 2):
            team = result if source.chance(tendency["skill"]) else 3 - result
        else:
            team = 2 if source.chance(560) else 1
        pool.player_picks[number][game][2] = team
        trust.append((source.below(1000) + (350 if team == result else 0), game))
    if parameters[POINT_VALUES_IN_USE]:
        for points, (_, game) in zip(range(game_count, 0, -1), sorted(trust, reverse=True)):
            pool.player_picks[number][game][1] = points
    pool.entry_texts[number] = [
        "", str(source.between(27, 55)),
        "Y" if parameters[RIGHT_OPTION_IN_USE] and source.chance(tendency["right"]) else "N",
        "Y" if parameters[MONDAY_TIE_OPTION_IN_USE] and source.chance(tendency["mondayTie"]) else "N"]


def _hand_in_same_sheet(pool, engine, copier, place):
    """The copier hands in the sheet of the player at `place` among the others, with the mirrored guess;
    the others' places are those the engine gives them."""
    others = copy.deepcopy(pool)
    others.player_picks[copier] = [[0, 0, 0] for _ in range(PICK_GAME_SLOTS + 1)]
    others.entry_texts[copier] = ["", "", "", ""]
    regular = engine.process(others).results.lists["regular"]
    original = int(regular[place - 1][8:10])
    game_count = pool.games_in_week(pool.parameters[CURRENT_WEEK])
    for game in range(1, game_count + 1):
        pool.player_picks[copier][game] = list(pool.player_picks[original][game])
    actual = pool.week_game_results[pool.parameters[MAX_GAMES_PER_WEEK] + 1]
    guess = int(pool.entry_texts[original][1])
    mirrored = 2 * actual - guess
    pool.entry_texts[copier][1] = str(mirrored if mirrored >= 0 else guess)

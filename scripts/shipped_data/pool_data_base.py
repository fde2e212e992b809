"""The pool data base in memory, its description for the suite's writer (tools/write_pool_file) and a
strict reader of its file form (also of the schedule files), for the self-check."""

from .text_lines import RECORD_END_MARK, PICKS_START_MARK, CheckFailure, LineReader, parse_number_text

# Indices of the pool parameters that the shipped files set.
FILE_VERSION = 1
CURRENT_WEEK = 2
PLAYER_SLOTS = 3
WEEKS_IN_SCHEDULE = 4
MAX_GAMES_PER_WEEK = 5
REGULAR_ENTRY_FEE = 6
PROCESSING_EXPENSE_PERCENT = 7
POINT_VALUES_IN_USE = 8
YTD_STANDINGS_IN_USE = 9
POT_OF_GOLD_FIRST_PERCENT = 10
POT_OF_GOLD_SECOND_PERCENT = 11
POT_OF_GOLD_THIRD_PERCENT = 12
POT_OF_GOLD_BALANCE = 13
RIGHT_OPTION_IN_USE = 14
RIGHT_OPTION_ENTRY_FEE = 15
POT_OF_GOLD_DEDUCTION_PERCENT = 16
MONDAY_TIE_OPTION_IN_USE = 17
MONDAY_TIE_OPTION_ENTRY_FEE = 18
WEEKS_LIMIT_TESTED_ON_LOAD = 19
REGULAR_SECOND_PLACE_PERCENT = 21
TONE_FREQUENCY = 25
TONE_DURATION = 26
SHORT_SHEET_LABELS = 28
PLAYER_LIST_SEQUENCE = 30
POOL_NUMBER = 31
OPTION_IS_MONDAY_NIGHT = 32
SEND_EARLY_NOTICE = 33
TEAM_COUNT = 34
SCHEDULE_EXTRA = 35
SEASON_REMINDER_MARK = 37
FOREGROUND_COLOUR = 38
BACKGROUND_COLOUR = 39
LABEL_SEQUENCE = 40
LINES_PER_LABEL = 41
PICK_SHEET_LAYOUT = 42
REPORTS_TO_FILE = 44
PAPER_SIZE = 64
HEADING_METHOD = 65
PLAYER_REPORT_PAPER_SIZE = 66
PLAYER_REPORT_HEADING_METHOD = 67
PRINTER_TYPE = 69

FLAG_PARAMETERS = (POINT_VALUES_IN_USE, YTD_STANDINGS_IN_USE, RIGHT_OPTION_IN_USE, MONDAY_TIE_OPTION_IN_USE,
                   SHORT_SHEET_LABELS, OPTION_IS_MONDAY_NIGHT, SEND_EARLY_NOTICE, REPORTS_TO_FILE)

# The parameters a schedule file hands to the pool that loads it.
SCHEDULE_FILE_PARAMETERS = (WEEKS_IN_SCHEDULE, MAX_GAMES_PER_WEEK, OPTION_IS_MONDAY_NIGHT, SEND_EARLY_NOTICE,
                            TEAM_COUNT, SCHEDULE_EXTRA)

# Indices of the pool texts.
PRINTER_PORT = 1
POOL_TITLE = 2
REPORT_STREAM = 10
REPORT_PATH = 15

PARAMETER_COUNT = 70
TEXT_COUNT = 40
HIGHEST_FILE_VERSION = 130
MOST_WEEKS = 18
MOST_GAMES = 14
MOST_TEAMS = 400
MOST_PLAYERS = 99
LONGEST_TEAM_NAME = 12
SCHEDULE_WEEK_SLOTS = 21
SCHEDULE_GAME_SLOTS = 18
PICK_GAME_SLOTS = 18

INT16 = "int16"
INT32 = "int32"
NUMBER_BOUNDS = {INT16: (-32768, 32767), INT32: (-2147483648, 2147483647)}

# The player record as the file holds it: the fields after `status`, in file order, with the width of
# each text or the size of each number.
PLAYER_FIELDS = (
    ("firstName", 10), ("middleInitial", 1), ("lastName", 15),
    ("addressLine1", 25), ("addressLine2", 25), ("addressLine3", 25),
    ("homePhone", 16), ("workPhone", 16), ("notes", 15),
    ("printIndividual", INT16), ("ytdRight", INT16), ("ytdWrong", INT16), ("ytdTotalPoints", INT16),
    ("ytdRegular1stCount", INT16), ("ytdRegular1stAmount", INT32),
    ("ytdRegular2ndCount", INT16), ("ytdRegular2ndAmount", INT32), ("ytdRegular3rdCount", INT16),
    ("ytdRightOptionWeeksPlayed", INT16), ("ytdRightOptionWon", INT16), ("ytdRightOptionWinnings", INT32),
    ("ytdMondayOptionWeeksPlayed", INT16), ("ytdMondayOptionWon", INT16), ("ytdMondayOptionWinnings", INT32),
    ("ytdPotOfGoldWinnings", INT32), ("ytdWeeksPlayed", INT16), ("lastWeekPlayed", INT16),
    ("weekPrepaidThru", INT16), ("deptCode", 5), ("yearsPlayed", INT16),
    ("reservedInt1", INT16), ("reservedInt2", INT16), ("reservedAmount1", INT32), ("reservedAmount2", INT32),
    ("reservedText", 10),
)
TEXT_FIELD_WIDTHS = {name: kind for name, kind in PLAYER_FIELDS if isinstance(kind, int)}


def empty_player_record():
    record = {"status": " "}
    for name, kind in PLAYER_FIELDS:
        record[name] = " " * kind if isinstance(kind, int) else 0
    record["printIndividual"] = -1
    return record


class PoolDataBase:
    """One pool: the tables with the bounds the suite gives them; index 0 is never used."""

    def __init__(self):
        self.parameters = [0] * (PARAMETER_COUNT + 1)
        self.texts = [""] * (TEXT_COUNT + 1)
        self.week_game_results = [0] * (MOST_GAMES + 6)
        self.schedule = [[[0] * 4 for _ in range(SCHEDULE_GAME_SLOTS + 1)] for _ in range(SCHEDULE_WEEK_SLOTS + 1)]
        self.team_names = [""] * (MOST_TEAMS + 1)
        self.players = [empty_player_record() for _ in range(MOST_PLAYERS + 1)]
        self.player_picks = [[[0, 0, 0] for _ in range(PICK_GAME_SLOTS + 1)] for _ in range(MOST_PLAYERS + 1)]
        self.entry_texts = [["", "", "", ""] for _ in range(MOST_PLAYERS + 1)]

    def active_player_numbers(self):
        return [number for number in range(1, self.parameters[PLAYER_SLOTS] + 1)
                if self.players[number]["status"] == "A"]

    def players_with_entries(self):
        return [number for number in range(1, self.parameters[PLAYER_SLOTS] + 1)
                if self.player_picks[number][1][2] != 0]

    def games_in_week(self, week):
        """The game slots of a week up to the first slot without a first team."""
        count = 0
        while count < self.parameters[MAX_GAMES_PER_WEEK] and self.schedule[week][count + 1][1] != 0:
            count += 1
        return count


def pool_description_lines(pool):
    """The pool's tables as the suite's tool write_pool_file takes them: one value a line, every value
    that is not what a new pool holds. The form of the file is the suite's alone."""
    lines = ["parameter %d %d" % (index, pool.parameters[index])
             for index in range(1, PARAMETER_COUNT + 1) if pool.parameters[index] != 0]
    lines += ["text %d %s" % (index, pool.texts[index]) for index in range(1, TEXT_COUNT + 1) if pool.texts[index]]
    lines += ["result %d %d" % (game, value) for game, value in enumerate(pool.week_game_results) if game and value]
    for week in range(1, SCHEDULE_WEEK_SLOTS + 1):
        for game in range(1, SCHEDULE_GAME_SLOTS + 1):
            lines += ["schedule %d %d %d %d" % (week, game, field, pool.schedule[week][game][field])
                      for field in (1, 2, 3) if pool.schedule[week][game][field] != 0]
    lines += ["team %d %s" % (team, name) for team, name in enumerate(pool.team_names) if team and name]
    for number in range(1, MOST_PLAYERS + 1):
        record = pool.players[number]
        if record["status"] != "A":
            continue
        lines.append("status %d A" % number)
        for field, (name, kind) in enumerate(PLAYER_FIELDS, start=1):
            if isinstance(kind, int) and len(record[name]) > kind:
                raise ValueError("%r is longer than %d characters" % (record[name], kind))
            lines.append("player %d %d %s" % (number, field, record[name]))
        for game in range(1, PICK_GAME_SLOTS + 1):
            lines += ["pick %d %d %d %d" % (number, game, value, pool.player_picks[number][game][value])
                      for value in (1, 2) if pool.player_picks[number][game][value] != 0]
        lines += ["entry %d %d %s" % (number, item, pool.entry_texts[number][item])
                  for item in (1, 2, 3) if pool.entry_texts[number][item]]
    return lines


def _parse_printed_number(reader, kind):
    line = reader.next_line()
    if not line.endswith(" "):
        reader.fail("a player record number must end with one blank: %r" % line)
    low, high = NUMBER_BOUNDS[kind]
    return parse_number_text(reader.name, reader.position, line[:-1], low, high)


def parse_pool_data_base(name, lines, header_through_teams_only=False):
    """Reads a pool data base file as the suite's loader does, but refusing every deviation from the
    form the suite writes; a schedule file is read only up to its team names."""
    reader = LineReader(name, lines)
    pool = PoolDataBase()
    for index in range(1, PARAMETER_COUNT + 1):
        pool.parameters[index] = reader.next_number(-2147483648, 2147483647)
    parameters = pool.parameters
    if parameters[FILE_VERSION] > HIGHEST_FILE_VERSION:
        raise CheckFailure("%s: fileVersion %d is newer than %d (A NEWER VERSION)"
                           % (name, parameters[FILE_VERSION], HIGHEST_FILE_VERSION))
    for index, limit in ((WEEKS_LIMIT_TESTED_ON_LOAD, MOST_WEEKS), (WEEKS_IN_SCHEDULE, MOST_WEEKS),
                         (MAX_GAMES_PER_WEEK, MOST_GAMES)):
        if parameters[index] > limit or parameters[index] < 0:
            raise CheckFailure("%s: parameter %d is %d, outside 0 to %d (WAS MODIFIED)"
                               % (name, index, parameters[index], limit))
    if not 0 <= parameters[TEAM_COUNT] <= MOST_TEAMS or not 0 <= parameters[PLAYER_SLOTS] <= MOST_PLAYERS:
        raise CheckFailure("%s: teamCount or playerSlots outside the tables" % name)
    for index in range(1, TEXT_COUNT + 1):
        pool.texts[index] = reader.next_line()
    games = parameters[MAX_GAMES_PER_WEEK]
    for game in range(1, games + 2):
        pool.week_game_results[game] = reader.next_number(-32768, 32767)
    for week in range(1, parameters[WEEKS_IN_SCHEDULE] + 1):
        for game in range(1, games + 1):
            for field in (1, 2, 3):
                pool.schedule[week][game][field] = reader.next_number(-2147483648, 2147483647)
    team = 0
    while True:
        line = reader.next_line()
        if line == RECORD_END_MARK:
            break
        team += 1
        if team > MOST_TEAMS:
            reader.fail("more than %d team names" % MOST_TEAMS)
        pool.team_names[team] = line
    if team != parameters[TEAM_COUNT]:
        raise CheckFailure("%s: %d team names but teamCount is %d" % (name, team, parameters[TEAM_COUNT]))
    if header_through_teams_only:
        return pool, reader
    _parse_players(reader, pool)
    _parse_picks(reader, pool)
    reader.expect_end()
    return pool, reader


def _parse_players(reader, pool):
    previous = 0
    while True:
        line = reader.next_line()
        if line == RECORD_END_MARK:
            return
        number = parse_number_text(reader.name, reader.position, line, 1, MOST_PLAYERS)
        if number <= previous or number > pool.parameters[PLAYER_SLOTS]:
            reader.fail("player %d out of order or above playerSlots" % number)
        previous = number
        record = pool.players[number]
        record["status"] = "A"
        for name, kind in PLAYER_FIELDS:
            if isinstance(kind, int):
                text = reader.next_line()
                if len(text) != kind:
                    reader.fail("player %d %s is %d characters, not %d" % (number, name, len(text), kind))
                record[name] = text
            else:
                record[name] = _parse_printed_number(reader, kind)


def _parse_picks(reader, pool):
    games = pool.parameters[MAX_GAMES_PER_WEEK]
    previous = 0
    line = reader.next_line()
    while line != RECORD_END_MARK:
        if line != PICKS_START_MARK:
            reader.fail("a picks block must start with the character 24")
        number = reader.next_number(1, MOST_PLAYERS)
        if number <= previous or number > pool.parameters[PLAYER_SLOTS]:
            reader.fail("picks of player %d out of order or above playerSlots" % number)
        previous = number
        for item in (1, 2, 3):
            text = reader.next_line()
            if text != text.lstrip(" ") or "," in text or '"' in text:
                reader.fail("entry text %r would not read back unchanged" % text)
            pool.entry_texts[number][item] = text
        for game in range(1, games + 1):
            pool.player_picks[number][game][1] = reader.next_number(-32768, 32767)
            pool.player_picks[number][game][2] = reader.next_number(-32768, 32767)
        if pool.player_picks[number][1][2] == 0:
            reader.fail("player %d has a picks block but no pick for game 1" % number)
        line = reader.next_line()

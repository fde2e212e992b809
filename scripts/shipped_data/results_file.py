"""The results file of a processed week: its model and a strict reader of what the suite writes."""

from .pool_data_base import MAX_GAMES_PER_WEEK, MOST_PLAYERS, PARAMETER_COUNT, PICK_GAME_SLOTS
from .text_lines import RECORD_END_MARK, PICKS_START_MARK, CheckFailure, LineReader

FIGURE_NAMES = (
    "resultsWeek", "regularCountIn", "regularCountOut", "regularTotal", "processingExpenseAmount",
    "potOfGoldDeduction", "regularFirstPrize", "regularSecondPrize", "rightCountIn", "rightCountOut",
    "rightTotal", "mondayTieCountIn", "mondayTieCountOut", "mondayTieTotal", "priorYtdPotOfGold",
    "currentYtdPotOfGold", "potOfGoldFirstPrize", "potOfGoldSecondPrize", "potOfGoldThirdPrize",
    # The five further amounts, which the results program does not read: what was left to share out
    # after the expenses and the pot of gold, and what was paid out to the regular game, the games right
    # option, the Monday night / tie breaker option and from the pot of gold (only at the season's end).
    "amountToDistribute", "regularPaidOut", "rightPaidOut", "mondayTiePaidOut", "potOfGoldPaidOut",
)
LIST_NAMES = ("regular", "right", "mondayTie", "ytd")
MOST_LIST_LINES = 99

# The first character of every list line in the file is dropped by the reader. It is a mark that is
# neither a blank nor a quote, so that a reader that skips leading blanks or takes quotes off a value
# still drops exactly this character, and a line whose text starts with blanks keeps them.
LIST_LINE_LEAD = "*"

# The three lines that the reader does not examine: the first stands where the picks section of the
# pool data base has the mark that opens a player's block; the other two close the game results and
# the whole file as a record end would.
UNEXAMINED_BEFORE_PICKS = PICKS_START_MARK
UNEXAMINED_AFTER_GAME_RESULTS = RECORD_END_MARK
UNEXAMINED_AT_END = RECORD_END_MARK


class WeekResults:
    """What the processing of one week leaves for the reports."""

    def __init__(self):
        self.parameters = [0] * (PARAMETER_COUNT + 1)
        self.figures = {name: 0 for name in FIGURE_NAMES}
        # Player number -> ([guess, in games right option, in Monday / tie breaker option], [(points, team)]).
        self.entries = {}
        self.game_results = [0] * (PICK_GAME_SLOTS + 2)
        self.lists = {name: [] for name in LIST_NAMES}


def parse_results_file(name, lines):
    """Reads a results file in the order the results program reads it, refusing any deviation from the
    form written above."""
    reader = LineReader(name, lines)
    results = WeekResults()
    for index in range(1, PARAMETER_COUNT + 1):
        results.parameters[index] = reader.next_number()
    games = results.parameters[MAX_GAMES_PER_WEEK]
    if not 0 <= games <= PICK_GAME_SLOTS:
        reader.fail("maxGamesPerWeek %d does not fit the tables" % games)
    for figure in FIGURE_NAMES:
        results.figures[figure] = reader.next_number()
    reader.expect(UNEXAMINED_BEFORE_PICKS, "the line before the pick entries")
    while True:
        number = reader.next_number(1, MOST_PLAYERS)
        if number in results.entries or (results.entries and number < max(results.entries)):
            reader.fail("pick entry of player %d twice or out of order" % number)
        texts = [reader.next_line() for _ in range(3)]
        picks = [(reader.next_number(), reader.next_number())]
        while True:
            deciding = reader.next_line()
            if deciding in (RECORD_END_MARK, PICKS_START_MARK):
                break
            reader.position -= 1
            picks.append((reader.next_number(), reader.next_number()))
        if len(picks) != games:
            reader.fail("player %d has %d games, not %d" % (number, len(picks), games))
        results.entries[number] = (texts, picks)
        if deciding == RECORD_END_MARK:
            break
    for game in range(1, games + 2):
        results.game_results[game] = reader.next_number()
    reader.expect(UNEXAMINED_AFTER_GAME_RESULTS, "the line after the game results")
    for list_name in LIST_NAMES:
        while True:
            line = reader.next_line()
            if line == PICKS_START_MARK:
                break
            if not line.startswith(LIST_LINE_LEAD) or "," in line or '"' in line:
                reader.fail("list line %r must start with %r and hold no comma or quote" % (line, LIST_LINE_LEAD))
            results.lists[list_name].append(line[1:])
        if len(results.lists[list_name]) > MOST_LIST_LINES:
            raise CheckFailure("%s: more than %d lines in the %s list" % (name, MOST_LIST_LINES, list_name))
    reader.expect(UNEXAMINED_AT_END, "the final line")
    reader.expect_end()
    return results

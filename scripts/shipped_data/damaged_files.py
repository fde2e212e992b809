"""Damaged copies of the shipped files that the self-check must refuse: each case spoils one thing,
and the self-check passes only when it finds every one of them."""

from .text_lines import CheckFailure, LINE_END

DATA_BASE_SCHEDULE_START = 70 + 40 + 15         # after the parameters, texts and 14 + 1 game results
RESULTS_FIRST_ENTRY = 70 + 24 + 1               # after the parameters, week figures and the unexamined line


def _lines(data):
    return data.decode("ascii").split(LINE_END)[:-1]


def _bytes(lines):
    return "".join(line + LINE_END for line in lines).encode("ascii")


def _edit(name, change):
    """A case that applies `change` to the lines of one file."""
    def damage(files):
        lines = _lines(files[name])
        change(lines)
        return {**files, name: _bytes(lines)}
    return damage


def _replace_line(index, text):
    def change(lines):
        lines[index] = text
    return change


def _list_line(lines, list_number, position):
    """The index of a line of a results file's list (list 0 regular ... 3 year-to-date)."""
    game_results_end = next(i for i in range(RESULTS_FIRST_ENTRY, len(lines)) if lines[i] == "\x19") + 16
    index = game_results_end + 1
    for _ in range(list_number):
        index = lines.index("\x18", index) + 1
    return index + position


def _change_list_line(list_number, position, change):
    def apply(lines):
        index = _list_line(lines, list_number, position)
        lines[index] = change(lines[index])
    return apply


def _swap_list_lines(list_number, first, second):
    def apply(lines):
        a, b = _list_line(lines, list_number, first), _list_line(lines, list_number, second)
        lines[a], lines[b] = lines[b], lines[a]
    return apply


def _entries_left_in_data_base(lines):
    """A picks block in the data base, as though the processing had not cleared the week's entries."""
    lines[-1:-1] = ["\x18", " 1", "40", "N", "N"] + [" 0", " 1"] * 14


def _player_line(lines, field_offset):
    teams_end = lines.index("\x19", DATA_BASE_SCHEDULE_START)
    return teams_end + 1 + 1 + field_offset


CASES = (
    ("an amount received changed", _edit("DEMO1B.DAT", _change_list_line(0, 0, lambda line: line[:-1] + "9"))),
    ("two regular lines out of order", _edit("DEMO1B.DAT", _swap_list_lines(0, 3, 4))),
    ("a tie no longer sharing its place",
     _edit("DEMO2B.DAT", _change_list_line(0, 1, lambda line: line[:11] + "2" + line[12:]))),
    ("a pick that differs between the two files", _edit("DEMO1B.DAT", lambda lines: lines.__setitem__(
        RESULTS_FIRST_ENTRY + 5, " 1" if lines[RESULTS_FIRST_ENTRY + 5] == " 2" else " 2"))),
    ("the processed week's entries left in the data base", _edit("DEMO1A.DAT", _entries_left_in_data_base)),
    ("the tie breaker total changed in the results", _edit("DEMO2B.DAT", lambda lines: lines.__setitem__(
        lines.index("\x19", RESULTS_FIRST_ENTRY) + 15, " 39"))),
    ("a year-to-date figure of a player", _edit("DEMO1A.DAT", lambda lines: lines.__setitem__(
        _player_line(lines, 10), " %d " % (int(lines[_player_line(lines, 10)]) + 1)))),
    ("the pot of gold after the week", _edit("DEMO1B.DAT", _replace_line(70 + 15, " 10600"))),
    ("a standings line moved", _edit("DEMO1B.DAT", _swap_list_lines(3, 0, 1))),
    ("the current week of the pool", _edit("DEMO1A.DAT", _replace_line(1, " 8"))),
    ("maxGamesPerWeek above 14", _edit("DEMO2A.DAT", _replace_line(4, " 15"))),
    ("a line ended by a line feed alone", lambda files: {**files, "DEFAULT.DAT": files["DEFAULT.DAT"].replace(
        b" 130\r\n", b" 130\n", 1)}),
    ("a day code that is not the date's weekday", _edit("DEFAULT.DAT", lambda lines: lines.__setitem__(
        DATA_BASE_SCHEDULE_START + 2, " 5" + lines[DATA_BASE_SCHEDULE_START + 2][2:]))),
    ("a team twice in one week", _edit("DEFAULT.DAT", lambda lines: lines.__setitem__(
        DATA_BASE_SCHEDULE_START + 3, lines[DATA_BASE_SCHEDULE_START]))),
    ("a team name longer than 12 characters", _edit("DEMO1A.DAT", lambda lines: lines.__setitem__(
        lines.index("ALDERTON"), "ALDERTON CITY"))),
    ("a results file one line too long", _edit("DEMO1B.DAT", lambda lines: lines.append("\x19"))),
    ("a results file one line short", _edit("DEMO2B.DAT", lambda lines: lines.pop())),
    ("a list line without its first character", _edit("DEMO1B.DAT", _change_list_line(1, 0, lambda line: line[1:]))),
    ("a player text field one character short", _edit("DEMO2A.DAT", lambda lines: lines.__setitem__(
        _player_line(lines, 0), lines[_player_line(lines, 0)][:-1]))),
    ("a manual line of 81 characters", _edit("MANUAL.DOC", lambda lines: lines.__setitem__(10, "x" * 81))),
    ("the comments form without its placeholder end", _edit("COMMENT.DOC", lambda lines: lines.__setitem__(
        next(i for i, line in enumerate(lines) if line.startswith("@")), "(end)"))),
    ("the schedule list naming a file not on the disk", _edit("DISK/SCHLIST.SCH", _replace_line(1, "MISSING.SCH"))),
    ("a schedule file with a week after an empty game slot", _edit("DISK/BYEWKS27.SCH", lambda lines: lines.__setitem__(
        DATA_BASE_SCHEDULE_START + (4 * 14 + 12) * 3, " 1"))),
)


def check_that_faults_are_found(files, check):
    """Runs the self-check on every damaged copy; returns the cases that it let through."""
    missed = []
    for description, damage in CASES:
        try:
            check(damage(files))
        except CheckFailure:
            continue
        missed.append(description)
    return missed

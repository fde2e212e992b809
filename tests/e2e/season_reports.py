"""Reading back the report files the results program writes: the regular game and option results,
the wide year-to-date standings, the monetary recap and the result matrix, and the ranked lists of
the results file.
Each reader gives the figures of a report as plain values, with the line of the file each came
from, so that a test can compare them with its own reckoning and name the first line that differs."""

import re
from dataclasses import dataclass

_CONTROL = re.compile(r"\x1b.|[\x00-\x1f]")


def report_lines(data):
    """The lines of a report file, its printer control codes and page ends taken out."""
    return [_CONTROL.sub("", line) for line in data.decode("latin-1").split("\r\n")]


def cents_of(text):
    """An amount printed as dollars and cents, in cents; a blank field is no money."""
    text = text.strip()
    if not text:
        return 0
    if not re.fullmatch(r"-?\d+\.\d\d", text):
        raise ValueError(f"not an amount: {text!r}")
    negative = text.startswith("-")
    dollars, cents = text.lstrip("-").split(".")
    value = int(dollars) * 100 + int(cents)
    return -value if negative else value


def number_of(text):
    text = text.strip()
    return int(text) if text else 0


@dataclass
class ReportLine:
    """Figures read from one line, and the line as it stands in the file."""
    values: tuple
    text: str


# A ranked line: the place at column 13, the name padded with dots to column 37 and ">".
_RANKED = re.compile(r"^ {12}([ \d]\d)   (.{19})>(.*)$")
# A player who is out: the name alone at column 18.
_OUT = re.compile(r"^ {17}(\S.{0,18})$")
_COUNTS = re.compile(r"^ {13}PLAYER COUNT  IN (\d+)  OUT (\d+) ?$")

# The figures of a ranked line in the order each list prints them, before the amount received.
RANKED_COLUMNS = {
    "regular": ("points", "right", "difference"),
    "right": ("right", "points", "difference"),
    "mondayTie": ("difference", "points", "right"),
}


def name_of(padded):
    """A report name without the dots that pad it."""
    return padded.rstrip(".").rstrip()


@dataclass
class RankedReport:
    ranked: list        # ReportLine of (place, name, points, right, difference, amount)
    out: list           # ReportLine of (name,)
    counts: ReportLine  # (in, out)


def read_ranked_report(data, kind, point_values):
    """The regular game ("RG.RPT"), games right ("RS.RPT") or second option ("MS.RPT") results."""
    order = [column for column in RANKED_COLUMNS[kind]
             if point_values or column != "points" or kind == "right"]
    ranked, out, counts = [], [], None
    for line in report_lines(data):
        match = _RANKED.match(line)
        if match:
            fields = match.group(3).split()
            amount = cents_of(fields[len(order)]) if len(fields) > len(order) else 0
            figures = dict(zip(order, (number_of(text) for text in fields[:len(order)])))
            ranked.append(ReportLine((number_of(match.group(1)), name_of(match.group(2)),
                                      figures.get("points"), figures["right"],
                                      figures["difference"], amount), line))
            continue
        match = _COUNTS.match(line)
        if match:
            counts = ReportLine((int(match.group(1)), int(match.group(2))), line)
            continue
        match = _OUT.match(line)
        if match and "AVERAGES" not in line:
            out.append(ReportLine((name_of(match.group(1)),), line))
    return RankedReport(ranked, out, counts)


@dataclass
class StandingsColumns:
    """What the pool runs, which decides the columns of the wide standings."""
    point_values: bool
    second_prize: bool
    right_option: bool
    monday_tie_option: bool
    end_of_year: bool


def wide_standing_fields(columns):
    """The fields of a wide standings line from column 23 on, with their widths."""
    fields = [("points", 7)] if columns.point_values else []
    fields += [("right", 5), ("wrong", 6), ("percent", 8), ("weeks", 3)]
    if columns.second_prize:
        fields += [("firsts", 2), ("firstAmount", 9), ("seconds", 2), ("secondAmount", 9),
                   ("thirds", 4)]
    else:
        fields += [("firsts", 2), ("firstAmount", 9), ("seconds", 5), ("thirds", 6)]
    if columns.right_option:
        fields += [("rightWeeks", 4), ("rightWon", 2), ("rightAmount", 9)]
    if columns.monday_tie_option:
        fields += [("mondayWeeks", 4), ("mondayWon", 2), ("mondayAmount", 8)]
    if columns.end_of_year:
        fields += [("potOfGold", 9)]
    fields += [("total", 9), ("years", 6)]
    return fields


_STANDING = re.compile(r"^([ \d]\d) (.{18})>(.*)$")
_PLAYER_COUNT = re.compile(r"^ {3}PLAYER COUNT (\d+) ")
_POT_LINE = re.compile(r"^ {28}POT OF GOLD(.*)$")


@dataclass
class StandingsReport:
    players: list       # ReportLine of (place, name, {field: value})
    count: ReportLine
    pot_of_gold: ReportLine  # the amounts of the footer, as cents


def read_wide_standings(data, columns):
    """The wide year-to-date standings ("PG1.RPT")."""
    fields = wide_standing_fields(columns)
    players, count, pot = [], None, None
    for line in report_lines(data):
        match = _STANDING.match(line)
        if match:
            rest = match.group(3).ljust(sum(width for _, width in fields))
            values, position = {}, 0
            for name, width in fields:
                text = rest[position:position + width]
                position += width
                if name == "percent":
                    values[name] = text.strip()
                elif "Amount" in name or name in ("potOfGold", "total"):
                    values[name] = cents_of(text)
                else:
                    values[name] = number_of(text)
            players.append(ReportLine((number_of(match.group(1)), name_of(match.group(2)), values),
                                      line))
            continue
        match = _PLAYER_COUNT.match(line + " ")
        if match:
            count = ReportLine((int(match.group(1)),), line)
            continue
        match = _POT_LINE.match(line)
        if match:
            pot = ReportLine(tuple(cents_of(text) for text in match.group(1).split()), line)
    return StandingsReport(players, count, pot)


_RECAP_SECTIONS = {
    "*  REGULAR GAME  *": "regular",
    "*  GAMES RIGHT OPTION  *": "right",
    "*  MONDAY NIGHT OPTION  *": "mondayTie",
    "*  TIE BREAKER OPTION  *": "mondayTie",
    "*  POT OF GOLD  *": "potOfGold",
}
_AMOUNT = r"(-?\d+\.\d\d)"
_RECAP_FIGURES = [
    ("count", re.compile(r"Player Count IN (\d+) +X +" + _AMOUNT + r" += +" + _AMOUNT)),
    ("out", re.compile(r"^ {19} {12}OUT (\d+)")),
    ("expense", re.compile(r"Pool Processing Expenses +- +" + _AMOUNT + r" +(\d+) % Rounded")),
    ("deduction", re.compile(r"Current Week POG Deduction +- +" + _AMOUNT + r" +(\d+) % Rounded")),
    ("toDistribute", re.compile(r"Amount to Distribute +" + r"= +" + _AMOUNT)),
    ("1st", re.compile(r"1st PLACE +" + _AMOUNT + r" +(\d+) %")),
    ("2nd", re.compile(r"2nd PLACE +" + _AMOUNT + r" +(\d+) %")),
    ("3rd", re.compile(r"3rd PLACE +" + _AMOUNT + r" +(\d+) %")),
    ("prior", re.compile(r"Prior YTD Pot of Gold +" + _AMOUNT)),
    ("added", re.compile(r"Current Week POG Deduction +\+ +" + _AMOUNT)),
    ("current", re.compile(r"Current YTD Pot of Gold += +" + _AMOUNT)),
]


def _recap_value(text):
    return cents_of(text) if "." in text else int(text)


def read_monetary_recap(data):
    """The monetary distribution recap ("MRECAP.RPT"): for each section its figures, each a
    ReportLine of the values the line shows (amounts in cents)."""
    sections, section = {}, None
    for line in report_lines(data):
        stripped = line.strip()
        if stripped in _RECAP_SECTIONS:
            section = sections.setdefault(_RECAP_SECTIONS[stripped], {})
            continue
        if section is None:
            continue
        for name, pattern in _RECAP_FIGURES:
            match = pattern.search(line)
            if match:
                section[name] = ReportLine(tuple(_recap_value(text) for text in match.groups()),
                                           line)
                break
    return sections


def results_file_lists(data):
    """The four ranked lists of a results file (regular, games right, second option, standings),
    each line without the character the file puts before it; read in the order of the file."""
    lines = data.decode("latin-1").split("\r\n")
    games = int(lines[4])  # maxGamesPerWeek of the parameter copy
    position = 70 + 24 + 1
    while True:
        position += 1 + 3 + 2  # the player number, the three texts, game 1
        while lines[position] not in ("\x18", "\x19"):
            position += 2
        position += 1
        if lines[position - 1] == "\x19":
            break
    position += games + 1 + 1
    lists = []
    for _ in range(4):
        found = []
        while lines[position] != "\x18":
            found.append(lines[position][1:])
            position += 1
        position += 1
        lists.append(found)
    return dict(zip(("regular", "right", "mondayTie", "ytd"), lists))


# The result matrix of the default layout: the name padded with dots to column 19, the line's mark
# at column 20 and the games from column 21, three columns each.
_MATRIX_NAME_WIDTH = 19
_MATRIX_MARKS = re.compile(r"^ {%d}/(.*)$" % _MATRIX_NAME_WIDTH)
_MATRIX_PLAYER = re.compile(r"^(\S.{%d})([>\\])(.*)$" % (_MATRIX_NAME_WIDTH - 1))
_MATRIX_DID_NOT_PLAY = re.compile(r"^(\S.{%d})\.$" % (_MATRIX_NAME_WIDTH - 1))
_MATRIX_COUNTS = re.compile(r"^REGULAR GAME COUNT (\d+)(?: +RIGHT OPTION COUNT (\d+))?"
                            r"(?: +(?:MONDAY|TIE BREAKER) OPTION COUNT (\d+))? ?$")


@dataclass
class MatrixReport:
    players: list       # ReportLine of (name, ((shown, wrong) per game), points, right, difference)
    out: list           # ReportLine of (name,)
    counts: ReportLine  # (regular, games right option, second option); None for an option not run


def _matrix_cells(text, games):
    return [text[3 * game:3 * game + 3].ljust(3) for game in range(games)]


def read_result_matrix(data, games, point_values):
    """The result matrix for all printers ("RGMTX2.RPT"), whose wrong picks are starred. Each cell
    gives what the player put on the game, his points with point values and else the last digit of
    the team he picked, and whether it is starred; the points are None without point values."""
    players, out, counts, marks, marks_line = [], [], None, None, ""
    for line in report_lines(data):
        match = _MATRIX_MARKS.match(line)
        if match and point_values:
            marks = [cell[1] == "*" for cell in _matrix_cells(match.group(1), games)]
            marks_line = line
            continue
        match = _MATRIX_PLAYER.match(line)
        if match:
            cells = _matrix_cells(match.group(3), games)
            totals = match.group(3)[3 * games:]
            if point_values:
                shown = [(number_of(cell), wrong) for cell, wrong in zip(cells, marks or [])]
                points, rest, text = number_of(totals[:3]), totals[4:], marks_line + "\n" + line
            else:
                shown = [(number_of(cell[1]), cell[0] == "*") for cell in cells]
                points, rest, text = None, totals, line
            players.append(ReportLine((name_of(match.group(1)), tuple(shown), points,
                                       number_of(rest[:2]), number_of(rest[2:5])), text))
            marks = None
            continue
        match = _MATRIX_DID_NOT_PLAY.match(line)
        if match:
            out.append(ReportLine((name_of(match.group(1)),), line))
            continue
        match = _MATRIX_COUNTS.match(line)
        if match:
            counts = ReportLine(tuple(None if text is None else int(text) for text in match.groups()),
                                line)
    return MatrixReport(players, out, counts)

"""The season of the manual's walk-through: a pool set up from the default pool, six players and three
weeks of sheets and results. The manual prints these steps and the end-to-end season test types them,
so that what the manual tells a new operator to type is what the programs take."""

TITLE = "Riverside Season Pool"
REPORT_FOLDER = "REPORTS"

# The printer setup at the first start: the printer type, then the port.
PRINTER_KEYS = ("1", "1")

# The pool setup screen's fields, in the order Enter walks through them, with what is typed.
POOL_SETUP = (
    ("Pool Title", TITLE),
    ("Regular Entry Fee", "5.00"),
    ("Processing Expense %", "10"),
    ("2nd Place % of Regular", "30"),
    ("Point Values (Y/N)", "Y"),
    ("YTD Standings (Y/N)", "Y"),
    ("Games Right Option (Y/N)", "Y"),
    ("Games Right Option Fee", "2.00"),
    ("Monday/Tie Option (Y/N)", "Y"),
    ("Monday or Tie Breaker (M/T)", "M"),
    ("Monday/Tie Option Fee", "1.50"),
    ("Pot of Gold Deduction %", "20"),
    ("Pot of Gold 1st Place %", "50"),
    ("Pot of Gold 2nd Place %", "30"),
    ("Pot of Gold 3rd Place %", "20"),
    ("Short Sheet Labels (Y/N)", "N"),
    ("Early Notice (Y/N)", "N"),
    ("Foreground Colour (0-15)", "15"),
    ("Background Colour (0-7)", "1"),
    ("Warning Tone (Y/N)", "N"),
    ("Reports to Files (Y/N)", "Y"),
    ("Prizes Settled Net (Y/N)", "N"),
    ("Report Path", REPORT_FOLDER),
)

# The six answers of "CLEAR & RESET POOL DATA": the default pool's season goes (its year to date,
# schedule and team names, the week back to 1), before the pool's own schedule is entered ...
CLEAR_THE_DEFAULT_SEASON = "YNYYYN"
# ... and at the end of the season the answers proposed: the players and the team names stay.
CLEAR_FOR_THE_NEXT_SEASON = "YNYNYN"

TEAMS = ("Ashford", "Brambles", "Cobalt", "Dunmore", "Elmstead", "Fairview", "Granton", "Hollins")

# Per week: (first team, second team, day code, date as MMDDYY) of each game. Teams 7 and 8 have
# week 2 off. Day 7 is Sunday, 1 Monday: each week ends with the Monday night game.
SCHEDULE = (
    ((1, 2, 7, "090527"), (3, 4, 7, "090527"), (5, 6, 7, "090527"), (7, 8, 1, "090627")),
    ((2, 3, 7, "091227"), (4, 5, 7, "091227"), (6, 1, 1, "091327")),
    ((8, 1, 7, "091927"), (2, 5, 7, "091927"), (3, 6, 7, "091927"), (4, 7, 1, "092027")),
)

# Players 1 to 6: first name, middle initial, last name.
PLAYERS = (("Alice", "", "Adams"), ("Brian", "J", "Baker"), ("Carla", "", "Chen"),
           ("Daniel", "", "Diaz"), ("Erin", "", "Evans"), ("Frank", "", "Fox"))

# Each week's pick sheets: player -> (team picked in each game, points put on each game, guess of
# the Monday night game's total points, games right option, Monday night option). Every week one
# player sits out and one takes neither option.
SHEETS = (
    {1: ((1, 2, 1, 1), (4, 3, 2, 1), "40", "Y", "Y"),
     2: ((1, 2, 1, 1), (4, 3, 2, 1), "50", "Y", "N"),
     3: ((2, 2, 1, 2), (1, 2, 3, 4), "60", "N", "Y"),
     4: ((1, 1, 2, 2), (1, 2, 3, 4), "45", "Y", "Y"),
     5: ((2, 1, 2, 1), (4, 3, 2, 1), "998", "N", "N")},
    {2: ((1, 1, 1), (3, 2, 1), "31", "Y", "Y"),
     3: ((2, 1, 2), (1, 2, 3), "20", "Y", "N"),
     4: ((1, 2, 2), (2, 3, 1), "30", "N", "Y"),
     5: ((2, 2, 2), (1, 3, 2), "30", "Y", "Y"),
     6: ((1, 1, 2), (1, 2, 3), "25", "N", "N")},
    {1: ((1, 1, 2, 2), (1, 2, 3, 4), "50", "Y", "Y"),
     2: ((1, 2, 2, 1), (4, 2, 3, 1), "55", "Y", "N"),
     3: ((2, 1, 2, 1), (2, 1, 4, 3), "52", "N", "N"),
     4: ((1, 1, 2, 1), (1, 2, 3, 4), "52", "Y", "Y"),
     5: ((1, 2, 1, 1), (3, 4, 1, 2), "49", "Y", "Y")},
)

# The number of "Print Report Stream" on the report menu of a pool with every option.
REPORT_STREAM_LINE = 11

# Player 4 leaves the pool in week 3 after his sheet is typed: deleting him takes his picks too.
DELETED_PLAYER = 4
DELETED_IN_WEEK = 3

# Each week's results: the result of each game (1 first team won, 2 second team won, 3 no loser,
# 0 not played) and the Monday night game's total points.
RESULTS = (
    ((1, 2, 1, 2), 45),
    ((3, 1, 2), 30),
    ((1, 0, 2, 1), 52),
)

# What the manual says the first week and the last pay, in cents; the season test checks them
# against its own reckoning.
FIRST_WEEK_MONEY = {"players": 5, "collected": 2500, "expense": 300, "deduction": 400,
                    "to distribute": 1800, "tied first": (1, 2), "each": 900}
LAST_WEEK_POT_OF_GOLD = {"pot": 1200, "tied first": (2, 3), "each": 480, "third": (1, 240)}

"""The forms among the shipped documents: the comments form, the schedule order form and the signup
forms. Pages are laid out for 66 lines a page; a page that ends early ends with the page-end string that
the suite writes after the pool data block and at the end of a document."""

from .text_lines import LONGEST_DOCUMENT_LINE

PAGE_LINES = 66
# In the comments form and the schedule order form the pool data block is printed after this line,
# in place of the placeholder lines that follow it, up to and including one starting with "@".
LINES_BEFORE_POOL_DATA_BLOCK = 51
RULE = "=" * 76
WRITE_LINE = "  " + "_" * 76


def centred(text, width=80):
    return " " * ((width - len(text)) // 2) + text


def _answer_lines(count):
    """Lines to write on, each followed by an empty line."""
    lines = []
    for _ in range(count):
        lines += [WRITE_LINE, ""]
    return lines


def _placeholder(lines_printed_in_its_place):
    """The lines that stand where the pool data block is printed: a block line, then about four lines of
    settings wrapped at 80 columns. The last placeholder line starts with the at sign."""
    text = ["(The pool data block is printed here: one heading line and the pool's settings,",
            " its parameters and texts separated by commas. These lines are not printed.)"]
    text += [""] * (lines_printed_in_its_place - len(text) - 1)
    return text + ["@ End of the place of the pool data block."]


def _form_with_pool_data_block(first_page, second_page):
    if len(first_page) != LINES_BEFORE_POOL_DATA_BLOCK:
        raise ValueError("the first page must have %d lines, not %d" % (LINES_BEFORE_POOL_DATA_BLOCK, len(first_page)))
    lines = first_page + _placeholder(5) + second_page
    _check_width(lines)
    return lines


def _check_width(lines):
    for line in lines:
        if len(line) > LONGEST_DOCUMENT_LINE:
            raise ValueError("a document line is longer than %d characters: %r" % (LONGEST_DOCUMENT_LINE, line))


def comment_form():
    first_page = [
        "",
        "",
        centred("T A L V O R A"),
        centred("YOUR COMMENTS TO THE TALVORA TEAM"),
        "  " + RULE,
        "",
        "  Thank you for keeping your pool with TALVORA. Tell us what works for you,",
        "  what does not, and what you would like the next version to do. The TALVORA",
        "  team reads every form that comes back.",
        "",
        "  Name _________________________________________   Date ___________________",
        "",
        "  Organisation ____________________________________________________________",
        "",
        "  Address _________________________________________________________________",
        "",
        "          _________________________________________________________________",
        "",
        "  Phone ____________________________   E-mail _____________________________",
        "",
        "  Years you have used TALVORA ______   Pools you keep ______   Players ____",
        "",
        "  Printer you use _________________________________________________________",
        "",
        "  How do you rate TALVORA?   ( ) Excellent   ( ) Good   ( ) Fair   ( ) Poor",
        "",
        "  What do you like best?",
    ] + _answer_lines(3) + [
        "  What should be changed or added?",
    ] + _answer_lines(3) + [
        "  Did something go wrong? What did you do, what did you see, which message?",
    ] + _answer_lines(3) + [
        "  May we contact you about your comments?    ( ) Yes    ( ) No",
        "  Your pool's settings are printed below; they help us answer precisely.",
        "  Strike out anything that you would rather not send.",
        "",
    ]
    second_page = [
        "",
        "",
        centred("YOUR COMMENTS (CONTINUED)"),
        "  " + RULE,
        "",
    ] + _answer_lines(18) + [
        "  " + RULE,
        "  Hand or send this form to the TALVORA team at the address that came with",
        "  your copy of TALVORA. Please send a sample report with it when a report",
        "  is what your comment is about.",
        "",
        centred("This program should be used for amusement purposes only."),
    ]
    return _form_with_pool_data_block(first_page, second_page)


def schedule_order_form():
    first_page = [
        "",
        "",
        centred("T A L V O R A"),
        centred("FOOTBALL POOL SCHEDULE ORDER FORM"),
        "  " + RULE,
        "",
        "  A schedule disk holds a whole season: the weeks, the games of each week",
        "  with their dates and days, and the team names. Load it with option 4 of",
        "  the Setup Menu, \"Load Schedule from Distribution Install Disk\", and the",
        "  season is ready without typing a single game.",
        "",
        "  SHIP TO",
        "",
        "  Name ____________________________________________________________________",
        "",
        "  Organisation ____________________________________________________________",
        "",
        "  Address _________________________________________________________________",
        "",
        "          _________________________________________________________________",
        "",
        "  Phone ____________________________   E-mail _____________________________",
        "",
        "  QTY   SCHEDULE",
        "",
        "  ___   Full season: every week, up to 14 games a week, Monday night game",
        "        last in each week (for pools with the Monday night option)",
        "",
        "  ___   Full season with bye weeks (for pools with the tie breaker option)",
        "",
        "  ___   Both schedules on one disk",
        "",
        "  Season wanted ____________     Weeks in your pool ____   (at most 18)",
        "",
        "  Send it on    ( ) 3 1/2 inch diskette    ( ) 5 1/4 inch diskette",
        "                ( ) as files, to copy into a folder of your own",
        "",
        "  Team names    ( ) as the league writes them",
        "                ( ) as my pool has them now (see the pool data below)",
        "",
        "  Prices are those of the price list that came with your copy of TALVORA.",
        "",
        "  Payment enclosed  $ ____________     ( ) Check     ( ) Money order",
        "",
        "  Signature ______________________________________   Date _______________",
        "",
        "  Your pool's settings are printed below. With them the TALVORA team can",
        "  check that the schedule fits your pool: the number of weeks and game",
        "  slots, the option the pool runs and the teams it knows.",
        "",
        "",
    ]
    second_page = [
        "",
        "",
        centred("ABOUT SCHEDULE DISKS"),
        "  " + RULE,
        "",
        "  WHAT IS ON THE DISK",
        "",
        "  The disk holds a list file, SCHLIST.SCH, and one file for each schedule.",
        "  SCHLIST.SCH names the schedules in pairs of lines: a description, then",
        "  the name of the schedule's file. A schedule file has the form of a pool",
        "  data base file of TALVORA up to and including the team names, so any",
        "  pool file of yours (WKCU01.DAT, for instance) can serve as a schedule",
        "  file on a disk of your own.",
        "",
        "  LOADING A SCHEDULE",
        "",
        "  1. Print your result reports first if the pool has a processed week.",
        "  2. On the Setup Menu choose 4 and answer A or B for the drive.",
        "  3. Type the number of the schedule in the list.",
        "",
        "  The pool then takes from the schedule file its weeks, its games, its",
        "  team names, the number of game slots a week, whether the option is the",
        "  Monday night option or the tie breaker option, and the \"send early\"",
        "  notice of the pick sheets. The pool's players and their year-to-date",
        "  figures stay; the week's entries and game results are cleared. Nothing",
        "  is written to disk until you leave with X on the Main Menu.",
        "",
        "  DRIVES ON THIS COMPUTER",
        "",
        "  Drives A and B are folders: set TALVORA_DRIVE_A (or TALVORA_DRIVE_B) to",
        "  the folder that holds SCHLIST.SCH before you start TVR, for instance",
        "",
        "      TALVORA_DRIVE_A=$HOME/pool/DISK TVR",
        "",
        "  A drive whose setting is missing, or whose folder does not exist, is",
        "  reported as not ready; answer N to go back to the Setup Menu.",
        "",
        centred("This program should be used for amusement purposes only."),
    ]
    return _form_with_pool_data_block(first_page, second_page)


def _signup_form():
    """One signup form of 32 lines, to be followed by a cutting line: two to a page."""
    return [
        "",
        centred("FOOTBALL POOL SIGNUP FORM"),
        centred("Pool ______________________________   Season __________"),
        "",
        "  Name: First ______________  Initial ___  Last ______________________",
        "",
        "  Address _________________________________________________________",
        "",
        "          _________________________________________________________",
        "",
        "  Home phone ___________________   Work phone ___________________",
        "",
        "  Department __________   Player # (given by the pool) ______",
        "",
        "  Regular game, every week I play ..................  $ ________ a week",
        "  Games right option ............... ( ) Yes  ( ) No  $ ________ a week",
        "  Monday night / tie breaker option  ( ) Yes  ( ) No  $ ________ a week",
        "",
        "  I pay   ( ) each week   ( ) in advance through week ____",
        "  Amount paid today  $ ________",
        "",
        "  Send me my results each week  ( ) Yes   ( ) Only when I play",
        "",
        "  I know the rules of the pool; picks are due before the first game",
        "  of the week, and a sheet that comes in late does not play.",
        "",
        "  Signature ______________________________   Date ______________",
        "",
        "  For the pool:  entered ____   paid through week ____   by ____",
        "",
        "",
        "",
    ]


def signup_forms():
    cutting_line = "-" * 30 + " cut along this line " + "-" * 29
    roster = [
        "",
        "",
        centred("FOOTBALL POOL SIGNUP SHEET"),
        centred("Pool ______________________________   Season __________"),
        "",
        "  # NAME                      DEPT   PHONE           REG RGHT OPTN  PAID",
        "  -- ------------------------ ------ --------------- --- ---- ---- -----",
    ]
    for number in range(1, 26):
        roster += ["  __ ________________________ ______ _______________ ___ ____ ____ _____", ""]
    roster += [
        "  REG: regular game. RGHT: games right option. OPTN: Monday night or tie",
        "  breaker option. PAID: the week the player has paid through.",
        "",
        centred("This program should be used for amusement purposes only."),
    ]
    # Two forms and the cutting line between them fill the first page; the sheet is the second page.
    lines = _signup_form() + [cutting_line] + _signup_form() + [""] + roster
    if len(lines) - len(roster) != PAGE_LINES:
        raise ValueError("the two signup forms must fill one page")
    _check_width(lines)
    return lines

"""MANUAL.DOC: the manual of the suite, laid out in pages of 66 lines with a contents page."""

import textwrap

from . import walk_through as walk
from .documents import PAGE_LINES, centred
from .text_lines import LONGEST_DOCUMENT_LINE

MARGIN = "    "
LINES_INDENT = "  "          # tables and examples stand a little in from the text
TEXT_WIDTH = 72
BODY_FIRST_LINE = 5         # lines 1 to 4: blank, running head, rule, blank
BODY_LINES = 56             # lines 5 to 60
FOOTER_LINE = 62            # "- n -", then blank lines to the end of the page


class Paragraph:
    def __init__(self, text):
        self.text = text


class Item:
    """A paragraph with a lead ("-", "1.") that hangs in front of its lines."""

    def __init__(self, lead, text):
        self.lead = lead
        self.text = text


class Lines:
    """Lines kept as they are (tables, examples), indented by the margin, never split over pages."""

    def __init__(self, *lines):
        self.lines = list(lines)


class Heading:
    def __init__(self, text):
        self.text = text


def _money(cents):
    return "$%d.%02d" % divmod(cents, 100)


def _sections(demonstration):
    """The manual's chapters: (title, blocks). `demonstration` holds the figures of the two shipped
    demonstration pools, so that the examples agree with the files they describe."""
    one, two = demonstration
    return [
        ("WHAT TALVORA DOES", [
            Paragraph("TALVORA keeps a weekly office football pool. Each week every player picks "
                      "the winners of the week's games; the regular game pays the best players of "
                      "the week. A pool may also run two side options, the games right option and "
                      "either a Monday night option or a tie breaker option, and a pot of gold that "
                      "grows from a weekly deduction and is paid out at the end of the season."),
            Paragraph("With TALVORA you keep up to nine pools side by side; enrol and maintain the "
                      "players; print pick sheets, game result sheets, player lists and labels; "
                      "enter the players' picks and the week's results; print the result reports, "
                      "the year-to-date standings and how the week's money is shared out; put a "
                      "pool back to the week before its last processing; clear a pool for a new "
                      "season; and take a season's schedule from a schedule disk."),
            Paragraph("TALVORA is six programs that take turns; one runs at a time and each hands "
                      "the pool's data to the next. You always start TVR, the main program; its "
                      "menus start the others, and they come back to it."),
            Lines("TVR  main program: menus, pools, restore, clear and reset, schedule",
                  "     disks, printer setup, documents",
                  "TVA  enter player picks                        (Main Menu 1)",
                  "TVB  enter and process the week's results      (Main Menu 2)",
                  "TVC  print the pool's result reports           (Main Menu 3)",
                  "TVD  players, lists, labels and pick sheets    (Main Menu 4, 5)",
                  "TVE  pool setup, schedule and teams            (Setup Menu 1, 2)"),
            Paragraph("The pool's data travel with the programs in memory. They are written to "
                      "the pool's file only when you leave with X on the Main Menu, when you "
                      "select another pool and when you add a pool. Leave with X at the end of "
                      "every session."),
            Paragraph("This program should be used for amusement purposes only."),
        ]),
        ("GETTING STARTED", [
            Heading("Building the programs"),
            Paragraph("In the folder of the TALVORA sources, scripts/setup-machine installs what "
                      "the build needs and scripts/build puts the six programs into build/bin. "
                      "The programs find one another there, so keep them together. To install "
                      "them for yourself, with the talvora command and its manual page:"),
            Lines("cmake --install build --prefix $HOME/.local",
                  "talvora init $HOME/pool",
                  "cd $HOME/pool",
                  "talvora"),
            Paragraph("talvora init makes the data directory described below; talvora starts TVR "
                      "in the current directory."),
            Heading("Your data directory"),
            Paragraph("A pool's files live in the directory that is current when you start TVR: "
                      "the data directory. Make one with"),
            Lines("scripts/make-data-directory $HOME/pool"),
            Paragraph("It copies the files that come with TALVORA into the directory (the default "
                      "pool DEFAULT.DAT, the demonstration pools, the four documents and a sample "
                      "schedule disk in the folder DISK) and makes pool 1, WKCU01.DAT, from the "
                      "default pool. Files that are already there are left alone, so running it "
                      "again after an update never replaces your pools. Then start TALVORA from "
                      "the data directory:"),
            Lines("cd $HOME/pool",
                  "/path/to/talvora/build/bin/TVR"),
            Heading("The first start"),
            Paragraph("TVR shows its title screen and loads pool 1. When you keep more than one "
                      "pool it shows the pool list instead (see POOLS). A pool that has no printer "
                      "yet brings up the printer setup screen (see THE PRINTER). Then the Main "
                      "Menu appears, with the pool number at the top left and the pool's current "
                      "week at the top right."),
            Paragraph("The default pool is a new, empty pool for the 2027 season: 18 weeks of 14 "
                      "games, 28 teams, no players. Set it up (Setup Menu 1), enter your players "
                      "(Main Menu 4) and you are ready for week 1."),
            Heading("The files of a pool"),
            Lines("WKCU01.DAT    pool 1's data base (WKCU02.DAT for pool 2, and so on)",
                  "WKPR01.DAT    pool 1 as it was before its last week was processed",
                  "WKRS01.DAT    the results of pool 1's last processed week",
                  "WKHS01.DAT    the week history: every processed week of the season",
                  "WKHS01-2027.DAT  a finished season's history, kept under its year",
                  "WKLG01.DAT    the ledger: the money received and the prizes paid out",
                  "WKLG01-2027.DAT  a finished season's ledger, kept under its year",
                  "MULTI.DAT     the list of pools 2 to 9, when you keep more than one",
                  "DEFAULT.DAT   the default pool, used to add a pool and to reset one",
                  "DEMO1A.DAT    the demonstration pools and their results",
                  "DEMO1B.DAT",
                  "DEMO2A.DAT",
                  "DEMO2B.DAT",
                  "*.DOC         the documents of the Setup Menu",
                  "*.RPT         reports written to files (see REPORTS TO FILES)"),
            Paragraph("Keep a copy of the WKCU files: they are your pools. File names are in "
                      "capital letters and must stay so."),
            Heading("Leaving, and one session at a time"),
            Paragraph("Every change you store is saved at once: a player stored, a sheet of picks "
                      "stored, a setup or schedule screen left with F10, the printer setup, a "
                      "schedule loaded or imported, a restore or a reset are in the pool's file "
                      "before the next screen shows, so that a power cut or a crash loses none of "
                      "them. A processed week goes in as one: its results file, its prior-week "
                      "copy and the pool moved on are all written, or, if the computer stops half "
                      "way, none of them; the next start finishes or undoes the week by itself, "
                      "and the Main Menu shows which week the pool is at."),
            Paragraph("Leave with X on the Main Menu: it saves the pool once more. Should the "
                      "window be closed or the computer shut down while TALVORA runs, the pool is "
                      "saved the same way before the program ends (a demonstration is never "
                      "saved). Should TALVORA be ended outright (kill -9, or the system running "
                      "out of memory), the talvora command, which waits while the suite runs, "
                      "puts the terminal back and says so; the pool is as it was last stored. "
                      "Only one TALVORA may work on a data directory at a time: a second start "
                      "says that the pool is in use by another session, and which process that "
                      "is."),
        ]),
        ("SETTINGS OF THIS COMPUTER", [
            Paragraph("Four settings of the environment tell TALVORA where its printers and its "
                      "diskette drives are. Set them before you start TVR, for instance in your "
                      "shell's start-up file."),
            Heading("TALVORA_LPT1 and TALVORA_LPT2"),
            Paragraph("The printer ports LPT1: and LPT2: of the printer setup. Each names either a "
                      "file or device to write to, or, after a bar, a command that receives each "
                      "print job on its input:"),
            Lines("export TALVORA_LPT1='|lp -d office -o raw'",
                  "export TALVORA_LPT2=/dev/usb/lp0"),
            Paragraph("When a setting is not there, the jobs go to the computer's default print "
                      "queue through lp, unchanged (raw) for the Epson and Hewlett Packard "
                      "printer types, whose control codes the printer itself must receive. The "
                      "port chosen in the printer setup only picks one of the two settings."),
            Paragraph("A printer that cannot be reached is reported on the bottom line, \"PRINTER "
                      "NEEDS ATTENTION\" or \"PRINTER IS NOT ON\". Put it right and press a key: "
                      "the same output is tried again and the report goes on. Press Esc instead "
                      "to give the printing up and go back to the menu, for instance to change "
                      "a printer setting that is wrong."),
            Paragraph("A print command that cannot be started or that fails (lp missing, a queue "
                      "that refuses the job) is named on the bottom line with how it ended and "
                      "the setting to put right, for instance \"PRINT COMMAND lp -s NOT FOUND - SEE "
                      "TALVORA_LPT1 - ESC GIVES UP\"."),
            Paragraph("The printer gets a report only once it is complete. A report cancelled "
                      "with Esc is not printed at all, also while a slow print command is still "
                      "taking it, and what you type meanwhile is not passed on to the menu. A "
                      "report file cancelled with Esc holds the report as far as it went; one "
                      "that cannot be written leaves the earlier report of that name as it was."),
            Heading("TALVORA_DRIVE_A and TALVORA_DRIVE_B"),
            Paragraph("Drives A: and B:, from which a schedule disk is loaded, are folders. Set "
                      "TALVORA_DRIVE_A to the folder that holds the disk's files, for instance "
                      "the sample disk that came with TALVORA:"),
            Lines("export TALVORA_DRIVE_A=$HOME/pool/DISK"),
            Paragraph("A drive whose setting is missing, or whose folder does not exist, is not "
                      "ready: TALVORA asks \"DISK DRIVE A: NOT READY - RETRY (Y/N)\"; answer Y "
                      "after you have set it right, N to go back to the menu."),
            Heading("The screen"),
            Paragraph("TALVORA needs a terminal of at least 80 columns and 25 lines. Most "
                      "terminals open with 24 lines: TALVORA asks the window to grow by one, and "
                      "where it cannot, a notice asks you to enlarge it; Esc or Ctrl+C there "
                      "leaves as X does. The colours are the pool's own and are set in the pool "
                      "setup; with the setting NO_COLOR the screens show without colour."),
        ]),
        ("THE KEYS", [
            Paragraph("Everything you type goes into a field, shown in the highlight colours. The "
                      "bottom line of the screen names the keys that the screen takes:"),
            Lines("Enter      accept the field and go to the next one",
                  "Up, Down   go to the field above or below",
                  "F10        CONTINUE: accept the whole screen",
                  "Esc        EXIT: leave the screen without doing anything",
                  "           (asked first where changes are not stored yet)",
                  "F7         set the print options (report and player menus)",
                  "F9         look up a player's number by name (player fields),",
                  "           or change the report stream (report menu)",
                  "Left, Right, Home, End, Backspace, Delete, Insert: edit the field"),
            Paragraph("Menu choices and yes/no answers take one character and go on by themselves "
                      "as soon as you type it. Questions that could lose data propose N, so "
                      "Enter alone never deletes anything. A value that is not accepted sounds "
                      "the warning tone and the field is asked again."),
            Paragraph("In the number fields of the pool setup, the schedule and the pick entry, "
                      "what you type first takes the place of the number shown: 10 typed where "
                      "5.00 stands is 10.00, and 5 typed where 30 stands is 5. To change a number "
                      "in place, move into it first with Right or End, or use Delete or "
                      "Backspace."),
            Paragraph("Esc on the pool setup, the schedule screens and the results entry, when "
                      "something was typed that is not stored yet, asks \"DROP THE CHANGES? N "
                      "(Y/N)\" (on the results entry \"DROP THE RESULTS TYPED? N (Y/N)\"): Y "
                      "leaves without them, N or Enter goes on where you were, with what you "
                      "typed. Without changes Esc leaves at once."),
        ]),
        ("THE MENUS", [
            Heading("Main Menu"),
            Lines(" 1 - Enter Player Picks                  TVA",
                  " 2 - Enter and Process Results           TVB",
                  " 3 - Print Pool Results                  TVC: the result reports",
                  " 4 - Maintain Player Records and Lists   TVD: players, lists, labels",
                  " 5 - Print Player Pick Sheets            TVD: pick and result sheets",
                  " 6 - Restore Pool to Prior Week",
                  " 7 - Setup Menu (Print Documents)",
                  " 8 - Select Pool",
                  " X - Save POOL DATA & Exit to DOS"),
            Paragraph("X saves the pool to its file and ends TALVORA (in the demonstration it "
                      "saves nothing)."),
            Heading("Setup Menu"),
            Lines(" 1 - Pool Setup                          TVE: rules, money, options",
                  " 2 - Maintain Schedule & Teams           TVE",
                  " 3 - Clear & Reset Pool Data",
                  " 4 - Load Schedule from Distribution Install Disk",
                  " 5 - Print Your Comments to the Author Form",
                  " 6 - Print Football Pool Schedule Order Form",
                  " 7 - Print TALVORA Manual",
                  " 8 - Print Sample Football Pool Signup Forms"),
            Paragraph("Esc on the Setup Menu goes back to the Main Menu."),
        ]),
        ("THE PRINTER", [
            Paragraph("The printer setup screen, \"P R I N T E R   S E T U P\", asks for the "
                      "printer type and the port:"),
            Lines("1 - Epson Printers and Compatibles",
                  "2 - Hewlett Packard Laserjet Series II and Compatibles",
                  "3 - All other Printers",
                  "",
                  "1 - LPT1        2 - LPT2"),
            Paragraph("Type the digit of each and press F10. The screen comes up when a pool that "
                      "has no printer type yet is loaded (a new pool made from the default pool "
                      "takes the printer of pool 1), and every time a demonstration pool is "
                      "loaded. The printer type and the port are part of the pool's settings."),
            Paragraph("The printer type decides the control codes around every report: bold and "
                      "compressed print and the paper size for Epson and Hewlett Packard "
                      "printers, none at all for all other printers, which only get a form feed "
                      "at the end of each page. It also decides two reports: the result matrix "
                      "report marked \"EPSON & HP SII ONLY\" marks losers and wrong picks in bold "
                      "print and needs such a printer, and the YTD standings are printed 126 "
                      "columns wide in compressed print on types 1 and 2 and 80 columns wide on "
                      "type 3."),
            Heading("Print options"),
            Paragraph("F7 on the report menu and on the player menu opens \"SET PRINT OPTIONS\": "
                      "for the Hewlett Packard printer the paper size (1 letter, 2 legal), and "
                      "for every printer the heading method: 1 prints the page headings on every "
                      "page, 2 only on the first page, for paper that runs on without page "
                      "breaks. The report program and the player program keep their own choices. "
                      "Set the printer to 66 lines a page (84 on legal paper); pick sheets and "
                      "the documents always use letter paper."),
        ]),
        ("POOLS", [
            Paragraph("TALVORA keeps up to nine pools in one data directory, each with its own "
                      "rules, players and schedule. Pool 1 always exists. Main Menu 8, \"Select "
                      "Pool\", saves the pool you are in and lists the pools by number and title:"),
            Item("-", "type the pool's number to select it;"),
            Item("-", "F7 adds a pool, under the lowest free number: type the number of the pool "
                      "to copy, or D for the default pool, and a title (it may be left empty), "
                      "then F10. The new pool is a copy with its own number and title; it has no "
                      "processed week yet;"),
            Item("-", "F8 deletes a pool: type its number, F10, and answer Y to \"ARE YOU SURE "
                      "?\". Its data base, prior week and results files are deleted, and its week "
                      "histories with them. Pool 1 cannot be deleted."),
            Paragraph("The list of pools 2 to 9 is kept in MULTI.DAT; while it exists TVR shows "
                      "the pool list at every start. The screen cannot be left without selecting "
                      "a pool. A MULTI.DAT too large to be a list of pools is named on a notice "
                      "(\"FILE MULTI.DAT IS TO LONG\"), and TALVORA goes on with the pool it has, "
                      "pool 1 at the start, leaving the file as it is."),
        ]),
        ("SETTING UP A POOL", [
            Heading("Pool setup"),
            Paragraph("Setup Menu 1 starts the pool setup, TVE: one screen with a field for each of "
                      "the pool's rules. Enter or Down goes to the next field, Up to the one "
                      "before; F10 checks all of them and keeps them, Esc leaves the pool as it "
                      "was (asking first when something was changed). When a fee or a "
                      "percentage changes, F10 first shows in a window each one that changes, "
                      "the old value and the new, and asks \"STORE THESE AMOUNTS AND "
                      "PERCENTAGES? N (Y/N)\": Y keeps the screen, N or Enter goes back to the "
                      "first of them. Back on the Setup Menu the new rules are in use and already "
                      "saved in the pool's file."),
            Lines("Pool Title                 up to 45 characters, on the reports",
                  "Regular Entry Fee          the regular game's entry, as 12.50 or 5",
                  "Processing Expense %       kept back from the regular game's money",
                  "2nd Place % of Regular     of the money to distribute, paid to 2nd",
                  "Point Values (Y/N)         the games carry point values",
                  "YTD Standings (Y/N)        year-to-date standings are kept",
                  "Games Right Option (Y/N)   and its fee",
                  "Monday/Tie Option (Y/N)    and its fee; M the Monday night option,",
                  "                           T the tie breaker option",
                  "Pot of Gold Deduction %    put into the pot of gold each week; 0 for none",
                  "Pot of Gold 1st/2nd/3rd %  the shares of the pot of gold's three places",
                  "Short Sheet Labels (Y/N)   P and PL on the pick sheets",
                  "Early Notice (Y/N)         SEND EARLY notice on the pick sheets",
                  "Foreground Colour (0-15)   the screens' colours, shown as they are typed",
                  "Background Colour (0-7)",
                  "Warning Tone (Y/N)         the bell on refusals and questions; N: silent",
                  "Reports to Files (Y/N)     reports to files under the report path",
                  "Prizes Settled Net (Y/N)   a prize counts against what a player owes",
                  "                           (see COLLECTING THE MONEY); N by default",
                  "Report Path                the folder of the report files"),
            Paragraph("Fees are typed as dollars and cents, from 0 to 9999.99. F10 refuses, with "
                      "the tone, a message on the bottom line and the cursor on the field: a "
                      "percentage above 100; expense and pot of gold deduction that leave nothing "
                      "to distribute; pot of gold shares that add up to more than 100; a fee "
                      "with more than two decimals or above 9999.99; a report path that is not a "
                      "folder you may write in (the path is kept with its \"/\" at the end); "
                      "reports to files without a report path; a foreground the same as the "
                      "background. Shares that add up to less than 100 are asked about: answer Y "
                      "and the rest of each week's pot of gold stays in the pot."),
            Paragraph("F7 shows the printer setup (see THE PRINTER), so that another printer can "
                      "be chosen at once; the choice is kept even if you then leave with Esc."),
            Heading("Schedule and teams"),
            Paragraph("Setup Menu 2 maintains the season's schedule and the team names. Its first "
                      "screen holds the weeks in the schedule (1 to 18) and the game slots a "
                      "week (1 to 18), then \"1 - Team Names\" and \"2 - Weeks and Games\". "
                      "The two counts are checked and kept when 1 or 2 is chosen. There cannot "
                      "be fewer slots than a week of the schedule has games, and fewer weeks "
                      "that would take away weeks already processed are asked about first. Esc "
                      "goes back to the Setup Menu, asking first when counts were typed and not "
                      "yet kept. To enter a new season, first clear the old "
                      "schedule and team names with Setup Menu 3. F7 loads a whole season from "
                      "the league's games file instead (see THE SEASON FROM A GAMES FILE)."),
            Paragraph("Team Names shows 80 names a page, five pages for the 400 a pool can hold; "
                      "Page Up and Page Down turn the pages. A name has up to 12 characters. A "
                      "team that plays in the schedule cannot be blanked: the bottom line names "
                      "the weeks in which it plays. F10 keeps the names, Esc leaves them as they "
                      "were (after the question, when a name was changed)."),
            Paragraph("Weeks and Games asks for a week (Page Up and Page Down show the next "
                      "week); Enter goes to its games, one row for each game slot: the number of "
                      "the first (away) team, the number of the second (home) team, the day "
                      "code and the date as MMDDYY (091227 for September 12, 2027). The team "
                      "names and the day are shown beside them as they are typed; F9 on a team "
                      "lists the teams by name, and typing a number there picks one. An empty "
                      "first team ends the week's games and clears the slots after it. F10 "
                      "keeps the week if every team number names a team, no team plays itself "
                      "or twice in the week, every day code is 1 to 9 and every date is a day "
                      "of the calendar; Esc leaves the week as it was (after the question, when "
                      "something was changed). A week before the "
                      "current week has been processed already: it is changed only if you "
                      "answer Y to the question, and its printed results then no longer match "
                      "the schedule."),
            Paragraph("The day of a game is a code from 1 for Monday to 7 for Sunday (4 is Thursday, "
                      "6 Saturday). The pick sheets print the day's letter "
                      "beside each game (Sunday, the usual day, has none) and, when the pool asks "
                      "for it, a notice \"SEND EARLY - FIRST GAME IS ON ...\" naming the first day "
                      "of play before the weekend. The Monday night option and the tie breaker "
                      "option are decided by the week's last game, which in the schedules that "
                      "come with TALVORA is always the Monday night game."),
            Heading("Loading a schedule from a disk"),
            Paragraph("Setup Menu 4 takes a whole season from a schedule disk. Answer A or B for "
                      "the drive (see SETTINGS OF THIS COMPUTER), then type the number of the "
                      "schedule in the list. The pool takes the schedule's weeks, games, team "
                      "names, game slots a week, the kind of option (Monday night or tie "
                      "breaker) and the \"send early\" notice. Players and their year-to-date "
                      "figures stay; the week's entries and game results are cleared. The sample "
                      "disk in the folder DISK holds two schedules of the 2027 season:"),
            Lines("1 - 18 weeks of 14 games, Monday night game last (Monday night pools)",
                  "2 - 17 weeks, weeks 5 to 11 with four teams off (tie breaker pools)"),
            Paragraph("Any pool file of TALVORA can serve as a schedule file: copy it to a folder, "
                      "write a SCHLIST.SCH beside it with a description line and the file's name, "
                      "and load it into your other pools. The order form of Setup Menu 6 orders "
                      "schedule disks from the TALVORA team."),
            Heading("The season from a games file"),
            Paragraph("The league's schedule and its scores are published, and kept up to date "
                      "through the season, as a games file: a table of comma-separated values "
                      "with one line per game, whose first line names the columns. TALVORA reads "
                      "the columns season, game_type (REG for the regular season), week, gameday "
                      "(YYYY-MM-DD), weekday, gametime, away_team, home_team, away_score and "
                      "home_score, by their names, wherever they stand; other columns are "
                      "ignored, and older and newer files with columns added or missing read "
                      "the same. Keep the file as games.csv in the data directory and copy the "
                      "newer one over it each week."),
            Paragraph("To load a season in the shell, in the data directory:"),
            Lines("    talvora import schedule games.csv [--season YEAR] [--pool N]"),
            Paragraph("or press F7 on the first screen of Setup Menu 2: the file (games.csv "
                      "proposed) and the season (empty for the latest in the file), Enter, and "
                      "Y to the question that names the weeks, games and teams. Each week of the "
                      "regular season becomes a week of the schedule, its games in the order of "
                      "kickoff, so that the Monday night game is last; the away team is the first "
                      "team and the home team the second; the day code and the date come from "
                      "the file. The weeks in schedule are the season's weeks, the game slots the "
                      "most games of any week (16 in a full week), and the teams are named from "
                      "the league's codes, the codes of earlier seasons included (SD is SAN "
                      "DIEGO, STL ST. LOUIS, OAK OAKLAND; JAC and JAX are both JACKSONVILLE, LA "
                      "and LAR both LA RAMS, WAS and WSH both WASHINGTON), in alphabetical order. "
                      "The pool remembers the file in WKGMnn.DAT beside its pool file, and TVB's "
                      "F7 fills the week's results from it."),
            Paragraph("Nothing is loaded, and the line of the file and the reason are named, for "
                      "an unknown team code, a team that plays twice in one week, a week of more "
                      "than 18 games, a season of more than 18 weeks, a date or weekday that "
                      "cannot be read, a missing column, or no game of the season asked for. "
                      "talvora import schedule also waits until no session works on the data "
                      "directory. Once weeks have been processed, only the weeks from the "
                      "current week on may change, and the current week's games only while no "
                      "picks are entered for it: a game moved late in the season can be loaded "
                      "again mid-season."),
        ]),
        ("PLAYERS", [
            Paragraph("Main Menu 4 leads to \"MAINTAIN PLAYER RECORDS & LISTS\"."),
            Heading("1 - Maintain Player Records"),
            Paragraph("Players are numbered 1 to 99. Type a number and Enter to add or change "
                      "that player; Enter on the empty field gives a new player the lowest free "
                      "number; F9 shows all players by name with their numbers. The record "
                      "screen holds the name (first and last name are required), three address "
                      "lines, two phones, the department code, notes, \"Print Indivl.\" (Y: the "
                      "individual results sheet is printed also in weeks the player does not "
                      "play), and on the right the week the player has paid through and the "
                      "year-to-date figures. Processing keeps the year-to-date figures; change "
                      "them only to correct them (amounts in cents). F10 finishes the record. Esc "
                      "on the record asks whether to delete the player; only Y deletes. Esc on "
                      "the number field goes back to the menu."),
            Paragraph("F5 on the record shows the player's ledger: what he owes and the payments "
                      "recorded for him (see COLLECTING THE MONEY); Esc there comes back to the "
                      "record."),
            Heading("2 - Print Player List and 3 - Print Player Labels"),
            Paragraph("The player list shows every player with department, paid-through week, "
                      "individual results flag, notes, addresses and phones, in the order of "
                      "name, of department and name, or of player number. The labels print one "
                      "address label per player in the same orders; give the lines from the top "
                      "of one label to the top of the next, 4 to 14."),
            Heading("4 - Print Balance List"),
            Paragraph("The balance list prints every player's fees, payments, prizes and what he "
                      "owes, those who owe most first, and the pool's own account (see "
                      "COLLECTING THE MONEY)."),
        ]),
        ("ENTERING THE PICKS", [
            Paragraph("Main Menu 1 starts TVA, \"ENTER PLAYER PICKS\", for the pool's current "
                      "week. Type the player's number from the pick sheet and Enter; F9 looks a "
                      "number up by name. Only active players are taken: any other number gives "
                      "\"PLAYER # ... IS NOT AN ACTIVE PLAYER\". The screen counts the active "
                      "players that have picks this week and, after each sheet, says whether its "
                      "picks were stored."),
            Heading("The pick entry screen"),
            Paragraph("The player's number and name stand at the top, then the week's games in "
                      "the order of the pick sheet: game number, day, first (away) team, second "
                      "(home) team, the TEAM field and, when the pool uses point values, the "
                      "POINTS field, then the name of the team picked, so that a sheet is checked "
                      "against the paper at a glance. Below them come the guess of the total points of the Monday "
                      "night or tie breaker game (0 to 998, required) and Y or N for the games "
                      "right option and the Monday night or tie breaker option, each when the "
                      "pool runs it. The fields start with what the player entered already; a "
                      "player without picks starts with blank fields and N for the options. A "
                      "week of more than 14 games (up to 18) takes every row: the player from "
                      "row 2, the games from row 4 and the guess and the options on rows 22 to "
                      "24."),
            Lines("1 or 2      the team picked; the cursor moves on by itself",
                  "points      one digit moves on by itself in weeks of up to 9",
                  "            games; in longer weeks type the points and Enter",
                  "Y or N      an option; the cursor moves on by itself",
                  "Enter, Down the next field         Up  the field before",
                  "Home, End   the first and the last field",
                  "F10         check the sheet and store it",
                  "F8          take the player out of the week (Y to confirm)",
                  "Esc         leave the sheet without storing it"),
            Paragraph("In the fields that move on by themselves any other key sounds the tone "
                      "and the cursor stays, so a wrong key never moves you on; points and a guess "
                      "out of range are refused the same way when you leave the field. Points and "
                      "the guess typed over a stored sheet take the place of what stood there. A sheet of "
                      "14 games without point values is 14 digits, the guess, Enter, the options "
                      "and F10."),
            Paragraph("F10 checks the whole sheet before it stores it: every game picked, each "
                      "points value from 1 to the number of games used exactly once (\"POINTS 7 "
                      "USED TWICE\", \"POINTS 3 NOT USED\"), and the guess. The message stands "
                      "on the bottom line with the tone, and the cursor on the field to correct. "
                      "Once the sheet is stored the player number is asked again for the next "
                      "sheet. A value that no sheet can hold, from an old or damaged file (a team "
                      "7, points 40, a guess that is no number), shows blank and must be typed "
                      "again."),
            Heading("Picks from a spreadsheet or a form"),
            Paragraph("Players can send their picks as a file instead of a paper sheet. "
                      "\"talvora export --format picks\" (in the data directory) writes "
                      "export/week-W-picks.csv for the current week W: a header row, then one row "
                      "per active player with his number and name. Its columns are player, name, "
                      "\"game 1: AWAY AT HOME\" and so on for each game, points 1 to points n "
                      "when the pool uses point values, guess, and right and monday (or tie "
                      "breaker) for the options the pool runs. A player who has already entered "
                      "picks has them filled in. Share the file as a spreadsheet, or title the "
                      "questions of a web form so; a form's other columns (its time stamp, an "
                      "e-mail address) are left alone, and the columns may come in any order."),
            Paragraph("In each row a pick is 1 or 2, the name of one of the game's teams or the "
                      "league's code of it (CHI, GB); the points each value from 1 to n once; the "
                      "guess 0 to 998; an option Y or N. A row without the player's number is "
                      "found by his name (\"Bob J Baker\", \"Bob Baker\" or \"BAKER, BOB\"), "
                      "which must name one active player. A row without any pick is a player "
                      "without picks and is left out; when a player sent several rows, the last "
                      "counts."),
            Paragraph("F5 on the player number imports week-W-picks.csv of the data directory. "
                      "Every row is checked as a typed sheet is. When all pass, the sheets are "
                      "stored as typed sheets are, and a window says how many were stored, how "
                      "many of them replaced earlier picks, and who is still without picks. When "
                      "any row fails, nothing is stored and the window lists each problem with "
                      "its line, player and column, in the words of the pick entry screen "
                      "(\"POINTS 4 USED TWICE\", \"GAME 2 IS NOT PICKED\"). Correct the file "
                      "and press F5 again. The same is done outside TVA by:"),
            Lines("talvora import picks export/week-W-picks.csv [--pool N]"),
            Paragraph("which prints the summary line, or every problem and \"nothing was "
                      "stored\" with exit status 1. It is refused while a session of TALVORA "
                      "works on the data directory: leave it with X first."),
            Heading("Who is still missing"),
            Paragraph("F2 on the player number lists the active players by name, those without "
                      "picks first, those with picks marked with a check, and the count of "
                      "each; PgDn and PgUp turn the pages and Esc goes back. When the pool keeps "
                      "a ledger, a $ before the number marks a player who owes money from the "
                      "weeks processed, and the list counts them; the number screen says how "
                      "many owe, and after a sheet of one of them, what he owes. His picks are "
                      "stored all the same."),
            Paragraph("Esc on the player number goes back to the Main Menu. Each sheet is saved "
                      "in the pool's file as soon as it says PICKS STORED; in the demonstration "
                      "the picks last until TALVORA ends. When the current week is past the last week of the schedule, "
                      "the screen says that the season is over; when the week has no games yet "
                      "(a new season before its schedule is entered), it says so. Esc goes "
                      "back."),
        ]),
        ("A WEEK IN THE POOL", [
            Paragraph("Every week of the season runs the same way."),
            Item("1.", "Print the pick sheets: Main Menu 5. Choose the layout: half a page with "
                       "or without a tear-off stub, a full page with or without stub, or 5 for "
                       "game result sheets. Then choose generic sheets (no names, to hand out) or "
                       "a range of players, the copies per week and the range of weeks, and F10. "
                       "On continuous forms a test line helps to align the paper."),
            Item("2.", "Hand out the sheets and collect them with the entry money. Next week's "
                       "input control document (report 9 of the results) lists every player with "
                       "spaces to note the entries and money received."),
            Item("3.", "Enter the picks: Main Menu 1. For every player who plays, enter the team "
                       "picked in each game (1 the first or away team, 2 the second or home "
                       "team), the points put on each game when the pool uses point values, the "
                       "guess of the total points of the Monday night or tie breaker game, and Y "
                       "or N for each side option the pool runs. A player without picks does not "
                       "play this week."),
            Item("4.", "When the games are over, process the results: Main Menu 2, \"ENTER & "
                       "PROCESS RESULTS\". The screen lists the week's games, each with its "
                       "number, its day, the first and the second team and a result field; type "
                       "each game's result:"),
            Lines("   1  the first (away) team won",
                  "   2  the second (home) team won",
                  "   3  no loser (a tie): every pick of the game counts as right",
                  "   0  no play (not played): no pick of the game counts as right"),
            Item("", "Then type the actual total points of the Monday night or tie breaker game "
                     "(0 to 998). Up, Down and Enter move between the fields; a value out of "
                     "range sounds the tone and the field keeps what it had; a value typed over "
                     "the one shown takes its place (7 typed over 45 is 7). F10 shows below the "
                     "games (in a week of more than 14 games, in a window over them) the players "
                     "in this week, the money collected in the regular game "
                     "and in each option, the prizes, the expenses and the pot of gold, and asks "
                     "\"PROCESS RESULTS FOR WEEK n ? (Y/N)\" with N proposed: N goes back to "
                     "the fields, Y processes the week. F10 with a field still empty names it. "
                     "Esc goes back to the main menu with nothing changed; results typed and not "
                     "processed are dropped only when \"DROP THE RESULTS TYPED? N (Y/N)\" is "
                     "answered Y. After a restore (Main "
                     "Menu 6) in the same session the results entered for that week are shown "
                     "again. Once the last week of the season is processed the screen says that "
                     "the season is over, and a week without games says that there is nothing "
                     "to enter; "
                     "in demonstration mode F10 shows the demonstration warning."),
            Item("", "F7 fills the fields from the league's games file instead (see THE SEASON "
                     "FROM A GAMES FILE): the file the season was loaded from, or games.csv of "
                     "the data directory. A game the file has both scores for gets 1 when the "
                     "away team scored more, 2 when the home team did and 3 for a tie; the total "
                     "points of the week's last game become the tie breaker total. A game whose "
                     "scores are still empty stays as it was. The bottom line says how many "
                     "games came from the file, and names a game of the file between other "
                     "teams than the pool's game in that slot (\"GAME 3 THERE IS BAL AT KC\"), "
                     "which stays empty. Check the results shown; nothing is processed until "
                     "F10 and Y, as always."),
            Item("", "Processing first keeps a copy of the pool as it is (the prior week), then "
                     "scores and ranks the players, works out the prizes, adds the week to the "
                     "year-to-date figures and the pot of gold, writes the results file, clears "
                     "the week's entries and moves the pool on to the next week: the copy, the "
                     "results file and the pool are saved together, at once. A week in which nobody played is processed too: nothing is paid and "
                     "the pot of gold is carried."),
            Item("5.", "Print the results: Main Menu 3 (see THE RESULT REPORTS), pay the winners, "
                       "and leave with X to save."),
        ]),
        ("HOW A WEEK IS SCORED AND PAID", [
            Heading("Scores"),
            Paragraph("A pick is right when it names the game's winner, or when the game had no "
                      "loser (result 3); a game that was not played (result 0) makes no pick "
                      "right. The points of a player are the point values of the right picks "
                      "added up when the pool uses point values; otherwise they are the number of "
                      "right picks. The tie breaker difference is how far the guess is from the "
                      "game's total points, over or under alike, at most 999; a guess that is not "
                      "a whole number from 0 to 998 counts as 999."),
            Paragraph("Every player in use whose picks are entered plays the regular game. A side "
                      "option counts a player who plays this week and answered Y for it, and only "
                      "when the pool runs the option."),
            Heading("Rankings"),
            Lines("Regular game       points, then right picks, then the difference",
                  "Games right option right picks, then points, then the difference",
                  "Monday night or    the difference, then points, then right picks",
                  "tie breaker option",
                  "YTD standings      year-to-date points, then right picks"),
            Paragraph("A smaller difference ranks higher. Players who are equal on every key share "
                      "a place, and the places they fill are skipped: two players tied for 1st "
                      "are both 1st and the next player is 3rd."),
            Heading("Money"),
            Paragraph("The regular game collects the entry amount of every player who plays. The "
                      "processing expense is its percentage of that money, rounded to whole "
                      "dollars; the pot of gold deduction is its percentage of what is left, "
                      "rounded the same way; the rest is the amount to distribute. 1st place "
                      "receives 100 percent less the 2nd place percentage of it, 2nd place the "
                      "rest. Each side option pays all its money to its 1st place. Players who "
                      "share a place share the money of all the places they fill: two players "
                      "tied for 1st share 1st and 2nd place, and no 2nd place is paid. Cents that "
                      "do not divide evenly go one each to the first players listed. The money of "
                      "a place that nobody reaches goes to the last players paid: a player who "
                      "plays alone receives both the 1st and the 2nd place money. So whenever "
                      "anyone plays, everything collected for prizes is paid out to the cent. "
                      "Every rounding takes a half up."),
            Paragraph("For example, in week %d of the first demonstration pool %d players paid "
                      "%s each: %s. The expense of %d percent, %s, rounded to %s, leaves %s; "
                      "the pot of gold takes %d percent of that, %s rounded to %s. Of the %s to "
                      "distribute 1st place receives %s and 2nd place %s."
                      % (one["week"], one["players in"], _money(one["fee"]), _money(one["total"]),
                         one["expense percent"], _money(one["exact expense"]), _money(one["expense"]),
                         _money(one["total"] - one["expense"]), one["pot percent"],
                         _money(one["exact deduction"]), _money(one["deduction"]),
                         _money(one["to distribute"]), _money(one["first"]), _money(one["second"]))),
            Heading("The pot of gold"),
            Paragraph("The pot of gold keeps its weekly deductions until the last week of the "
                      "season, when it is paid to the first three places of the year-to-date "
                      "standings by the pool's three shares, also in a pool that does not print "
                      "the standings. Each share is its percentage of the pot rounded to the "
                      "cent; when the three shares make 100 percent, the last place with a share "
                      "takes what the others leave, so that the whole pot is paid. Tied players "
                      "share the places they fill as in the regular game, and the places nobody "
                      "reaches go to the last players paid. Shares that make less than 100 "
                      "percent leave the rest in the pot. During the season the standings show "
                      "what each of the three places would receive if the season ended that "
                      "week."),
        ]),
        ("THE RESULT REPORTS", [
            Paragraph("Main Menu 3 starts TVC, which reads the results of the last processed week "
                      "and shows the report menu. Type a report's number to print it. Reports "
                      "for options the pool does not run are not on the menu, so the numbers "
                      "vary from pool to pool; the menu below is that of a pool with every "
                      "option:"),
            Lines(" 1 - Result Matrix (Printers EPSON & HP SII ONLY)      RGMTX1.RPT",
                  " 2 - Result Matrix (Printers EPSON & HP SII & OTHERS)  RGMTX2.RPT",
                  " 3 - Results Recap                                     ARECAP.RPT",
                  " 4 - Regular Game Results                              RG.RPT",
                  " 5 - Games Right Option Results                        RS.RPT",
                  " 6 - Monday Night (or Tie Breaker) Option Results      MS.RPT",
                  " 7 - YTD Standings                           PG1.RPT or PG2.RPT",
                  " 8 - Monetary Distribution Recap                       MRECAP.RPT",
                  " 9 - Next Week's Input Control Document                INCTL.RPT",
                  "10 - Individual Player Results                         INDIV.RPT",
                  "11 - Print Report Stream"),
            Item("-", "The result matrix shows every player's pick in every game, the losing "
                      "teams and wrong picks marked, with the points, right picks and tie "
                      "breaker difference; the players who did not play follow."),
            Item("-", "The results recap is one page with the top of every list."),
            Item("-", "The regular game, games right and Monday night or tie breaker results list "
                      "the players in order of finish with place, figures and the amount "
                      "received, then the players who are out, and the counts."),
            Item("-", "The YTD standings show every player's season: points, right and wrong "
                      "picks, the percentage right, weeks played, 1st, 2nd and 3rd places and "
                      "winnings, the options, the pot of gold and the total won."),
            Item("-", "The monetary distribution recap shows where the week's money went: the "
                      "players in and out and the money collected in each game, the expense and "
                      "the pot of gold deduction with their percentages, what each place "
                      "receives, and the pot of gold before and after the week with what its "
                      "places would pay."),
            Item("-", "Next week's input control document lists every player in name order with "
                      "spaces for next week's entries, the amount received and the change owed, "
                      "and the week paid through, weeks played and last week played."),
            Item("-", "The individual player results print a page for each player with the "
                      "address for mailing, the top finishers and the player's own place. Before "
                      "they print you choose the players (all, or a range of numbers) and may "
                      "type up to four lines of message for the bottom of every page."),
            Paragraph("The report stream prints the reports marked X, one after the other. F9 "
                      "changes the marks: move to a report and press the Space bar to mark it or "
                      "take the mark away, then F10. Esc while a report prints cancels it and "
                      "stops the stream. Each heading shows the pool, the week of the results "
                      "and a date: that of the first game of the pool's current week, or, for the "
                      "last week of the season, EOY and the season's year."),
            Paragraph("When no week has been processed yet the menu says \"There isn't any Results "
                      "to Load & Print\"; Esc goes back to the Main Menu."),
        ]),
        ("RESTORING THE PRIOR WEEK", [
            Paragraph("If a week was processed with a wrong result or a missing sheet, Main Menu 6 "
                      "puts the pool back to the moment before that processing. The screen names "
                      "the week it restores; answer Y. The results of the week are deleted, the "
                      "picks entered for it are back, and you can correct them or the results and "
                      "process the week again. Only one week can be undone, and any change made "
                      "to the pool since the processing is lost. The week also leaves the pool's "
                      "week history (WKHS01.DAT for pool 1), so that the week processed again is "
                      "kept there once. With no week to restore you see "
                      "\"THERE IS NOT A PRIOR WEEK TO RESTORE\"."),
        ]),
        ("THE END OF THE SEASON", [
            Paragraph("When the last week is processed, print the YTD standings and the monetary "
                      "recap: they show the pot of gold paid out. Then prepare the new season with "
                      "Setup Menu 3, \"CLEAR & RESET POOL DATA\". It offers six choices, each "
                      "answered Y or N; F10 carries them out and Esc leaves without doing "
                      "anything:"),
            Lines("Y  Clear all Year to Date Player Data",
                  "N  Clear all Player Data (Delete all!)",
                  "Y  Clear all Weekly Schedule Data",
                  "N  Clear all Team Names",
                  "Y  Reset Pool for New Season (Current Week = 1,POG = 0)",
                  "N  Reset Pool to Default Pool File (Careful!)"),
            Paragraph("When a Y clears players or their figures (the first, second and last "
                      "choices), F10 asks once more, \"ARE YOU SURE ? (Y/N)\", with N proposed: N "
                      "goes back to the choices."),
            Paragraph("The proposed answers, shown above, are those of the end of a season: the "
                      "players stay with their names and addresses, their year-to-date figures, "
                      "the week's entries and the schedule are cleared, the pool goes back to "
                      "week 1 with an empty pot of gold, and the prior week and results files "
                      "are deleted. The season's week history is kept under the season's year "
                      "(WKHS01-2027.DAT for pool 1's 2027 season; a second season of the same "
                      "year gets -2) and the new season starts a history of its own; the fifth "
                      "and the last choice do this. The pool's ledger is kept beside it in the "
                      "same way (WKLG01-2027.DAT), also when all players are cleared, and the new "
                      "season's ledger starts empty, with only the setting for prizes settled "
                      "net. Putting back the prior week leaves the ledger alone: a payment is not "
                      "undone with a week. The last choice replaces the whole pool by the default pool, "
                      "keeping only its number and printer. Then load the new schedule (Setup "
                      "Menu 4) or enter it (Setup Menu 2), check the pool setup and print the new "
                      "season's pick sheets. The signup forms of Setup Menu 8 help to enrol the "
                      "players."),
        ]),
        ("COLLECTING THE MONEY", [
            Paragraph("Each pool can keep a ledger of the money: every payment received from a "
                      "player and every prize handed to one, a line each, with its date, in the "
                      "file WKLG01.DAT beside the pool (WKLG02.DAT for pool 2). Nothing else "
                      "writes to it, and each line reaches the disk as soon as it is recorded: "
                      "the file is put in place whole, so a power cut never leaves half a line. "
                      "The pool keeps a ledger from its first payment on."),
            Heading("What a player owes"),
            Paragraph("Every week processed charges each player who played the regular entry "
                      "fee, and each option's fee for the options he was in; it pays him what he "
                      "won in the regular game and the options, and at the season's end his share "
                      "of the pot of gold. What he owes is his fees less what he has paid. A pool "
                      "that pays its prizes apart (the default) holds his prizes for him until "
                      "they are handed over; a pool whose setup says Y to \"Prizes Settled Net\" "
                      "counts a prize against what he owes, so a winner may owe nothing or have "
                      "money in hand."),
            Paragraph("The fees and prizes come from the week history, week by week, at the fees "
                      "each week was played for. When the history does not hold every week of "
                      "the season (a pool that processed weeks before it kept one), they come "
                      "from the players' year-to-date figures at the fees as they stand now, and "
                      "the balance list says so."),
            Heading("Recording a payment"),
            Paragraph("Main Menu 4, 1 - Maintain Player Records: type the player's number, and on "
                      "his record press F5. The ledger screen shows his fees due, prizes won, "
                      "money received, prizes paid out and what he owes (or what the pool holds "
                      "for him), his week prepaid through and his latest lines. Type the amount "
                      "in dollars and cents (25 or 25.00), Enter, a short note if you like "
                      "(\"cash\", a cheque number), then F10: the payment is recorded with "
                      "today's date and the screen shows it. A minus sign records a prize handed "
                      "to the player (-12.50). An amount that is not dollars and cents, such as "
                      "12.345, is refused with the tone. Esc goes back to the record."),
            Paragraph("A payment moves \"Week Prepaid Thru\" on: once the player owes nothing, "
                      "the weeks processed are paid for, and each whole regular entry fee left "
                      "in hand pays one more week, up to the season's last. It never moves back, "
                      "and it can still be typed on the record as before."),
            Heading("Who owes, and the pool's account"),
            Paragraph("Main Menu 4, 4 - Print Balance List prints, like the player list, a line "
                      "for every player: fees due, received, prizes, paid out and what he owes, "
                      "those who owe most first; then the totals and the pool's account: the "
                      "fees charged and the pot of gold brought in, which add up to the prizes "
                      "won, the processing expenses and the pot of gold held, to the cent; and "
                      "the money received less the prizes paid out, the cash in hand. With "
                      "reports to files it is PLYRBAL.RPT."),
            Paragraph("In TVA, F2 on the player number marks with a $ every player who owes "
                      "money from the weeks processed; a player who owes is never refused a "
                      "sheet. The export writes money.csv with every player's balance, and the "
                      "week's page shows who owed what once the week was processed."),
            Paragraph("A damaged line of the ledger is named on the bottom line (\"LEDGER "
                      "WKLG01.DAT LINE 7 IS DAMAGED: LEFT OUT\") and left out; the other lines "
                      "count as before, and the damaged line stays in the file as it was. "
                      "Deleting a player closes his lines: whoever takes the number next starts "
                      "with nothing paid and nothing owed. A demonstration records no payments."),
        ]),
        _first_season_chapter(),
        ("DOCUMENTS", [
            Paragraph("Setup Menu 5 to 8 print the documents that come with TALVORA: the comments "
                      "form to the TALVORA team (COMMENT.DOC), the schedule order form "
                      "(SCHEDULE.DOC), this manual (MANUAL.DOC) and sample signup forms "
                      "(SIGNUP.DOC). A screen first reminds you of the paper to use; press a key "
                      "to print. The two forms get the pool's settings printed into them, so "
                      "that the TALVORA team can answer about your pool. Esc stops the "
                      "printing. The documents are laid out for 66 lines a page."),
        ]),
        ("REPORTS TO FILES", [
            Paragraph("A pool can send its reports to files instead of the printer; the choice is "
                      "in the pool setup, with the report path, a text that is put in front of "
                      "each report's file name as it stands. An empty path writes the files into "
                      "the data directory; a path such as reports/ (with the closing slash) "
                      "writes them into that folder, which must exist. Each report replaces its "
                      "file of the last time. Besides the result reports listed above there are "
                      "PLYRLST.RPT (player list), PLYRLBS.RPT (labels), PKSHT1.RPT to PKSHT5.RPT "
                      "(pick and result sheets of layouts 1 to 5), PLYRBAL.RPT (balance list) "
                      "and, for the documents, COMMENT.RPT, SCHEDULE.RPT, MANUAL.RPT and SIGNUP.RPT."),
            Paragraph("The files hold the control codes of the pool's printer type; choose "
                      "printer type 3, all other printers, for files that are plain text with a "
                      "form feed at the end of each page."),
        ]),
        ("THE WEEK BY E-MAIL", [
            Paragraph("Once a week is processed, the talvora command (build/bin/talvora) writes "
                      "its results, and the season so far, as pages to mail to the office or to "
                      "put on an intranet, and as spreadsheet files for the organiser's accounts. "
                      "Run it in the data directory:"),
            Lines("cd $HOME/pool",
                  "talvora export"),
            Paragraph("It reads pool 1, WKCU01.DAT with its results file WKRS01.DAT, as TVC "
                      "would, and its week history WKHS01.DAT, and writes these files into the "
                      "folder export of the data directory (W is the week's number):"),
            Lines("week-W.html            the week's results on one page",
                  "season.html            the season so far on one page",
                  "season.csv             every player's figures of every week played",
                  "week-W-regular.csv     the regular game in finishing order",
                  "week-W-right.csv       the games right option, when the pool runs it",
                  "week-W-monday.csv      the Monday night option, or",
                  "week-W-tiebreaker.csv  the tie breaker option, when the pool runs it",
                  "standings.csv          the year-to-date standings, when kept",
                  "players.csv            the players, their phones and their year's figures",
                  "money.csv              every player's fees, payments, prizes and balance",
                  "week-W-picks.csv       the pick file of the week to come, for the players",
                  "                       to fill (see ENTERING THE PICKS)"),
            Heading("The week's page"),
            Paragraph("The week's page gives the pool's title, the week and its date. At the "
                      "season's last week its headline names the pot of gold's winners and what "
                      "each is paid. Then come the week's games: both teams of each game, its day "
                      "and date, the winner marked and how it ended (\"Tie\" for a game with no "
                      "loser, \"Not played\"), and the Monday night or tie breaker game's total "
                      "points. Under them, who picked what, as the result matrix prints it: a row "
                      "for each player of the week in the matrix's order, a column for each game "
                      "with the team picked (and the points put on it when the pool uses point "
                      "values), a wrong pick struck out in red, and the player's points, right "
                      "picks and tie breaker difference; the players who did not play are named "
                      "under it. Then the regular game and each option in finishing order with "
                      "places, figures and what each player receives, and who did not play; how "
                      "the week's money is shared (collected, expenses, the pot of gold "
                      "deduction, the prizes); the pot of gold; and the year-to-date standings. "
                      "Winners' rows are shaded."),
            Heading("The season's page"),
            Paragraph("The season's page shows every week processed so far. First the standings "
                      "after the last week: place, points, the weeks won (1st place in the "
                      "regular game) and the money won (the regular game, the options and, at the "
                      "end, the pot of gold); the standings after each earlier week open under "
                      "it. Then a chart of each player's points so far, week by week, with the "
                      "three leaders named at the end of their lines: a player's name in the "
                      "standings or under the chart picks out his line in orange. Then a chart of "
                      "the pot of gold week by week, and the week winners: for each week, who "
                      "won what in the regular game and each option. Each chart's figures are in "
                      "a table under it (\"The chart's figures\"), which a screen reader reads "
                      "too."),
            Paragraph("Both pages hold their own layout and pictures and need no other file, "
                      "program or connection, so they can travel as attachments; they read on a "
                      "phone as well as on a desk."),
            Heading("The week history"),
            Paragraph("TVB keeps every week it processes in the pool's week history, WKHS01.DAT "
                      "for pool 1, exactly as the week's results file was written; the season's "
                      "page comes from it. A week history that is damaged never stops a week: "
                      "TVB keeps the weeks it can read, keeps the damaged file as WKHS01.BAD and "
                      "says so on the bottom line (\"WKHS01.DAT IS DAMAGED: KEPT AS WKHS01.BAD\"); "
                      "the export names the damage in a line of its own and on the season's page, "
                      "and shows the weeks it could read."),
            Paragraph("The spreadsheet files are comma-separated text in UTF-8 with a row of "
                      "column names first; amounts are in dollars with two decimals (86.80). Any "
                      "spreadsheet program opens them. The places, figures and amounts are the "
                      "ones the result reports print."),
            Heading("Choices"),
            Lines("--pool N          pool N, 1 to 9, or DEMO1 or DEMO2 (demonstration)",
                  "--week W          week W of the season, from the week history, in place",
                  "                  of the last week (players.csv and money.csv are then",
                  "                  left out)",
                  "--out DIR         write into DIR instead of export",
                  "--format html     only the pages",
                  "--format csv      only the spreadsheet files",
                  "--format picks    only the pick file of the week to come (this needs",
                  "                  no processed week)",
                  "--format all      all of them (the default)",
                  "--help            these choices"),
            Heading("Mailing the page"),
            Paragraph("With a mail program of the command line: mail of the s-nail or bsd-mailx "
                      "package attaches a file with -a (GNU Mailutils' mail takes -A), mutt with "
                      "-a, followed by -- before the addresses. For DEMO1's week %d:"
                      % demonstration[0]["week"]),
            Lines("talvora export --pool DEMO1 --format html",
                  "echo \"This week's results are attached.\" |",
                  "  mail -s \"Pool week %d\" -a export/week-%d.html office@example.com"
                  % (demonstration[0]["week"], demonstration[0]["week"]),
                  "mutt -s \"Pool week %d\" -a export/week-%d.html -- office@example.com \\"
                  % (demonstration[0]["week"], demonstration[0]["week"]),
                  "  < note.txt"),
            Paragraph("Each file is put in place only when it is complete, so a mail never goes "
                      "out with half a page; running export again replaces the files. A missing "
                      "or damaged pool or results file is refused in one line, in the words TVR "
                      "and TVC use (see MESSAGES), and then no file is written."),
        ]),
        ("DEMONSTRATION MODE", [
            Paragraph("Two demonstration pools show TALVORA at work without touching your pools:"),
            Lines("TVR DEMO1     or     TVR DEMO2"),
            Paragraph("started in the data directory (scripts/demo builds TALVORA and starts the "
                      "first one in a scratch directory). The printer setup comes up every time; "
                      "the demonstration pools send their reports to files in the data "
                      "directory. Nothing of a demonstration is ever saved, and Main Menu 6 and 8 "
                      "and Setup Menu 4 are not offered: \"THIS OPTION IS NOT VALID IN DEMO "
                      "MODE\". The individual player results print players 1 to 3, and the pick "
                      "sheets propose players 1 to 2 and weeks 1 to 2."),
            Paragraph("DEMO1, \"%s\", has %d players and has just processed week %d (it stands at "
                      "week %d). It uses point values, the games right option, the Monday night "
                      "option, year-to-date standings and a pot of gold of %s (%d percent a week, "
                      "shares %d, %d and %d percent). Its week %d had a game with no loser and a "
                      "game that was not played, and two players tied for 2nd place."
                      % (one["title"], one["players"], one["week"], one["week"] + 1, _money(one["pot"]),
                         one["pot percent"], one["shares"][0], one["shares"][1], one["shares"][2],
                         one["week"])),
            Paragraph("DEMO2, \"%s\", has %d players and has just processed week %d. It has no "
                      "point values, so right picks decide; it runs the tie breaker option and "
                      "year-to-date standings, no pot of gold and no expenses, and pays the whole "
                      "regular game to 1st place: in week %d two players tied for 1st and shared "
                      "it." % (two["title"], two["players"], two["week"], two["week"])),
        ]),
        ("MESSAGES", [
            Paragraph("The messages you may meet, and what to do:"),
            Lines("POOL DATA BASE FILE ... IS NOT PRESENT IN PATH",
                  "    The pool's file is not in the data directory: start TVR in the",
                  "    right directory, or make one with scripts/make-data-directory.",
                  "POOL DATA BASE FILE IS CORRUPT - FILE ... IS TO SHORT / IS TO LONG",
                  "    The file was damaged or changed by hand: put back your copy.",
                  "POOL DATA BASE FILE IS CORRUPT - FILE ... WAS MODIFIED",
                  "    A setting in the file is out of range (more than 18 weeks or",
                  "    18 games a week): put back your copy.",
                  "... IS A NEWER VERSION THAN THE PROGRAM VERSION",
                  "    A newer TALVORA wrote the file: use that version.",
                  "POOL PROGRAM ... IS NOT PRESENT IN PATH",
                  "    One of the six programs is missing beside TVR: build again.",
                  "PRINTER NEEDS ATTENTION / PRINTER IS NOT ON",
                  "    Check the printer and its setting, then press a key (Esc gives up).",
                  "PRINT COMMAND ... FAILED, STATUS n / NOT FOUND",
                  "    The print command of TALVORA_LPT1 (or 2) failed: correct the setting.",
                  "DISK DRIVE A: NOT READY - RETRY (Y/N)",
                  "    Set TALVORA_DRIVE_A to the schedule disk's folder.",
                  "DISK FULL ON DRIVE ... - RETRY (Y/N)",
                  "    Make room and answer Y: the pool is saved again and TALVORA ends.",
                  "TRYING TO WRITE ON PROTECTED DISK ON DRIVE ... - RETRY (Y/N)",
                  "    The data directory may not be written: allow it and answer Y.",
                  "PATH NOT FOUND",
                  "    The data directory has gone: start TVR again in an existing one.",
                  "THERE IS NOT A PRIOR WEEK TO RESTORE",
                  "    No week has been processed since the pool was made or reset.",
                  "THIS OPTION IS NOT VALID IN DEMO MODE",
                  "    The choice is not offered in the demonstration."),
            Paragraph("When TALVORA ends because of an error, what you had stored is in the "
                      "pool's file; only a change not yet stored (a screen left half typed) is "
                      "lost."),
            Lines("RESULTS FILE WKRS01.DAT IS OF WEEK n, THE POOL IS AT WEEK m",
                  "    The results file is not of the week the pool was moved on from",
                  "    (a file copied in by hand): nothing is printed or exported from",
                  "    the two. Process the week again, or restore the prior week."),
        ]),
    ]


def _sheet_lines(week):
    """A week's pick sheets of the walk-through as they are typed: the team and the points of each
    game, the guess, the two options."""
    games = len(walk.SCHEDULE[week - 1])
    lines = ["Player      " + "".join("Game %d  " % game for game in range(1, games + 1))
             + "Guess  Right  Monday"]
    for player, (teams, points, guess, right, monday) in sorted(walk.SHEETS[week - 1].items()):
        picks = "".join("%d %d     " % pick for pick in zip(teams, points))
        lines.append("%d %-9s %s%-7s%-7s%s" % (player, walk.PLAYERS[player - 1][2], picks, guess,
                                                right, monday))
    return lines


def _results_line(week):
    codes, total = walk.RESULTS[week - 1]
    return "Results of week %d: %s, total points %d" % (
        week, ", ".join(str(code) for code in codes), total)


def _first_season_chapter():
    """The walk-through: the steps of the end-to-end season test, screen by screen."""
    first, pot = walk.FIRST_WEEK_MONEY, walk.LAST_WEEK_POT_OF_GOLD
    tied = [walk.PLAYERS[player - 1][2] for player in first["tied first"]]
    level = [walk.PLAYERS[player - 1][2] for player in pot["tied first"]]
    third = walk.PLAYERS[pot["third"][0] - 1][2]
    weeks = len(walk.SCHEDULE)
    deleted = walk.PLAYERS[walk.DELETED_PLAYER - 1]
    return ("A FIRST SEASON, STEP BY STEP", [
        Paragraph("This chapter takes a new pool through a short season of %d weeks, from an "
                  "empty data directory to the start of the next season: each screen in turn "
                  "and what to type on it. Your own pool's names and figures will differ, the "
                  "steps will not. \"Type 5.00 Enter\" means the characters, then the Enter "
                  "key. A field that holds something already is emptied with Ctrl+End before "
                  "you type." % weeks),
        Heading("The data directory and the printer"),
        Item("1.", "Make a data directory with a folder for the report files, and start TVR in "
                   "it:"),
        Lines("scripts/make-data-directory $HOME/riverside",
              "mkdir $HOME/riverside/%s" % walk.REPORT_FOLDER,
              "cd $HOME/riverside",
              "/path/to/talvora/build/bin/TVR"),
        Item("2.", "The new pool has no printer yet: on \"P R I N T E R   S E T U P\" type %s "
                   "(Epson) and %s (LPT1), then F10. The Main Menu shows POOL 1 and WEEK 1."
                   % walk.PRINTER_KEYS),
        Heading("Setting the pool up"),
        Item("3.", "Main Menu 7, then Setup Menu 1, the pool setup. Enter goes from field to "
                   "field in this order; type each value and Enter, then F10 to store the setup:"),
        Lines(*["%s %s" % ((label + " ").ljust(30, "."), value) for label, value in walk.POOL_SETUP]),
        Item("4.", "The default pool brings a season of its own. Setup Menu 3, \"CLEAR & RESET "
                   "POOL DATA\": answer %s (the year-to-date data, not the players, the "
                   "schedule, the team names, the new season, not the default pool), then F10, "
                   "and Y to \"ARE YOU SURE ? (Y/N)\"."
                   % " ".join(walk.CLEAR_THE_DEFAULT_SEASON)),
        Item("5.", "Setup Menu 2, schedule and teams: Weeks in Schedule %d Enter, Game Slots per "
                   "Week %d Enter, then 1 for the team names: each name and Enter, then F10. Then "
                   "2 for the weeks and games: the week's number and Enter, then for each game the "
                   "first (away) team's number, the second (home) team's number, the day code (7 "
                   "Sunday, 1 Monday) and the date, each followed by Enter; F10 stores the week. "
                   "Week 2 has a bye for %s and %s: after its third game press F10. Esc three "
                   "times leads back to the Main Menu."
                   % (weeks, max(len(games) for games in walk.SCHEDULE), walk.TEAMS[6], walk.TEAMS[7])),
        Lines(*["%d %s" % (number, name) for number, name in enumerate(walk.TEAMS, start=1)]),
        Lines(*["Week %d   %s" % (week, "   ".join("%d-%d %d %s" % game for game in games))
                for week, games in enumerate(walk.SCHEDULE, start=1)]),
        Heading("The players"),
        Item("6.", "Main Menu 4, then 1, \"Maintain Player Records\". For each player Enter on "
                   "the empty number (the player gets the lowest free number), the first name, "
                   "Enter, the middle initial or nothing, Enter, the last name and F10:"),
        Lines(*["%d %s %s%s" % (number, first, middle + " " if middle else "", last)
                for number, (first, middle, last) in enumerate(walk.PLAYERS, start=1)]),
        Item("", "Esc twice goes back to the Main Menu. Leave with X: the pool is saved."),
        Heading("Each week"),
        Item("7.", "Start TVR again. Main Menu 5, the pick sheets: 4 (full page without stub), "
                   "Y for generic sheets, Enter, F10, and N for the test line: the week's sheets "
                   "are written to %s/PKSHT4.RPT. Esc twice." % walk.REPORT_FOLDER),
        Item("8.", "Main Menu 1, the picks. For each sheet the player's number and Enter, then "
                   "for each game the team picked and the points put on it (one digit each: the "
                   "cursor moves on by itself), the guess and Enter, Y or N for the games right "
                   "option and for the Monday night option, and F10 to store the sheet. Esc goes "
                   "back to the Main Menu. Week 1's sheets, as typed:"),
        Lines(*_sheet_lines(1)),
        Item("", "%s sits week 1 out and has no sheet; %s takes neither option."
                 % (walk.PLAYERS[5][2], walk.PLAYERS[4][2])),
        Item("9.", "Main Menu 2, the results: each game's result and Enter, then the Monday "
                   "night game's total points and Enter. F10 shows the players in, the money "
                   "collected and the prizes, and asks \"PROCESS RESULTS FOR WEEK 1 ? (Y/N)\": "
                   "Y processes the week and the pool moves on to week 2."),
        Lines(_results_line(1)),
        Item("", "%d players paid %s: %s. The expense, %d percent rounded to whole dollars, is "
                 "%s; the pot of gold takes %s; %s is left to distribute. %s and %s tie for 1st: "
                 "they share the 1st and the 2nd place money, %s each."
                 % (first["players"], _money(_setup_cents("Regular Entry Fee")),
                    _money(first["collected"]), _setup_percent("Processing Expense %"),
                    _money(first["expense"]),
                    _money(first["deduction"]), _money(first["to distribute"]), tied[0], tied[1],
                    _money(first["each"]))),
        Item("10.", "Main Menu 3, the reports: %d for \"Print Report Stream\" and Enter. The "
                    "reports marked X are written to the %s folder: RG.RPT the regular game, "
                    "RS.RPT and MS.RPT the two options, PG1.RPT the YTD standings, MRECAP.RPT "
                    "the money, and the others. Esc goes back to the Main Menu, and X saves the "
                    "pool and ends." % (walk.REPORT_STREAM_LINE, walk.REPORT_FOLDER)),
        Heading("Weeks 2 and 3"),
        Paragraph("Weeks 2 and 3 run the same way, steps 7 to 10. Week 2 has a game with no "
                  "loser (result 3): every pick of it is right."),
        Lines(*_sheet_lines(2)),
        Lines(_results_line(2)),
        Paragraph("In week 3 %s %s leaves the pool after his sheet is typed: Main Menu 4, 1, %d "
                  "and Enter, Esc on his record and Y to \"Are you SURE you want to DELETE this "
                  "Player\". His picks go with him and the week is processed without him. Game "
                  "2 of week 3 was not played (result 0): no pick of it is right."
                  % (deleted[0], deleted[2], walk.DELETED_PLAYER)),
        Lines(*_sheet_lines(3)),
        Lines(_results_line(3)),
        Heading("The end of the season"),
        Paragraph("Week %d is the last: processing it pays the pot of gold, %s, to the first "
                  "three places of the year-to-date standings. %s and %s are level and share the "
                  "1st and 2nd place shares, %s each; %s, 3rd, receives %s, and nothing is left "
                  "in the pot. The YTD standings show it in their POT OF GOLD column. Main Menu "
                  "1 and 2 now say that the season is over."
                  % (weeks, _money(pot["pot"]), level[0], level[1], _money(pot["each"]), third,
                     _money(pot["third"][1]))),
        Item("11.", "A week processed with a wrong result is put right with Main Menu 6: it names "
                    "the week it restores, and Y puts the pool back to before that processing, "
                    "picks and all. Main Menu 2 then processes the week again; with the same "
                    "results it gives the same files to the byte."),
        Item("12.", "For the next season: Main Menu 7, Setup Menu 3, the answers proposed, %s, "
                    "F10, and Y to \"ARE YOU SURE ? (Y/N)\". The players stay with their names, every year-to-date figure is 0, "
                    "the schedule is cleared and the pool is at week 1 with an empty pot of gold. "
                    "Esc, then X. TVR started again loads the pool at week 1; until its new "
                    "schedule is entered (step 5), Main Menu 1 and 2 say that week 1 has no "
                    "games. Then the season starts again at step 7."
                    % " ".join(walk.CLEAR_FOR_THE_NEXT_SEASON)),
    ])


def _setup_percent(label):
    return int(dict(walk.POOL_SETUP)[label])


def _setup_cents(label):
    dollars, _, cents = dict(walk.POOL_SETUP)[label].partition(".")
    return int(dollars) * 100 + int((cents + "00")[:2])


def _wrap(block):
    if isinstance(block, Paragraph):
        return textwrap.wrap(block.text, TEXT_WIDTH, break_on_hyphens=False)
    if isinstance(block, Item):
        indent = " " * (len(block.lead) + 1) if block.lead else "   "
        lead = block.lead + " " if block.lead else "   "
        return textwrap.wrap(block.text, TEXT_WIDTH, initial_indent=lead, subsequent_indent=indent,
                             break_on_hyphens=False)
    if isinstance(block, Lines):
        return [LINES_INDENT + line if line else line for line in block.lines]
    if isinstance(block, Heading):
        return [block.text.upper()]
    raise TypeError(block)


class _Pages:
    """Fills pages of body lines; a block that does not fit moves to the next page when it should
    be kept together (a table, a heading with what follows it, a paragraph's first lines)."""

    def __init__(self):
        self.pages = [[]]

    def room(self):
        return BODY_LINES - len(self.pages[-1])

    def new_page(self):
        self.pages.append([])

    def add(self, lines, keep_together, keep_with_next=0):
        if self.pages[-1] and self.room() < 2:
            self.new_page()
        elif self.pages[-1]:
            self.pages[-1].append("")
        needed = (len(lines) if keep_together else min(len(lines), 2)) + keep_with_next
        if self.room() < needed and self.pages[-1]:
            if self.pages[-1][-1] == "":
                self.pages[-1].pop()
            self.new_page()
        lines = list(lines)
        while lines:
            take = min(self.room(), len(lines))
            if len(lines) - take == 1 and take > 2:
                take -= 1       # never one line of a paragraph alone at the top of a page
            self.pages[-1] += lines[:take]
            lines = lines[take:]
            if lines:
                self.new_page()


def _layout(sections, contents_lines):
    pages = _Pages()
    pages.pages[0] = list(contents_lines)
    chapter_pages = []
    for number, (title, blocks) in enumerate(sections, start=1):
        pages.new_page() if number == 1 else None
        chapter_title = "%d. %s" % (number, title)
        pages.add([chapter_title, "=" * len(chapter_title)], keep_together=True, keep_with_next=3)
        chapter_pages.append(len(pages.pages))
        for index, block in enumerate(blocks):
            lines = _wrap(block)
            if isinstance(block, Heading):
                pages.add(lines, keep_together=True, keep_with_next=3)
            else:
                pages.add(lines, keep_together=isinstance(block, Lines))
    return pages.pages, chapter_pages


def _title_and_contents(sections, chapter_pages):
    lines = ["", "", "", centred("T A L V O R A", TEXT_WIDTH), "",
             centred("WEEKLY OFFICE FOOTBALL POOLS", TEXT_WIDTH), "",
             centred("MANUAL   -   VERSION 1.3", TEXT_WIDTH), "", "", "",
             "CONTENTS", "========", ""]
    for number, (title, _) in enumerate(sections, start=1):
        entry = "%2d. %s " % (number, title)
        page = " %d" % chapter_pages[number - 1]
        lines.append(entry + "." * (TEXT_WIDTH - len(entry) - len(page)) + page)
    lines += ["", "", "", centred("This program should be used for amusement purposes only.", TEXT_WIDTH)]
    return lines


def manual(demonstration):
    """The lines of MANUAL.DOC."""
    sections = _sections(demonstration)
    chapter_pages = [0] * len(sections)
    for _ in range(3):      # the contents name the pages; laying out again settles them
        pages, found = _layout(sections, _title_and_contents(sections, chapter_pages))
        if found == chapter_pages:
            break
        chapter_pages = found
    lines = []
    for number, body in enumerate(pages, start=1):
        page = ["", MARGIN + "TALVORA MANUAL" + ("VERSION 1.3").rjust(TEXT_WIDTH - len("TALVORA MANUAL")),
                MARGIN + "-" * TEXT_WIDTH, ""] if number > 1 else ["", "", "", ""]
        page += [(MARGIN + line).rstrip() for line in body]
        page += [""] * (FOOTER_LINE - 1 - len(page))
        page.append(centred("- %d -" % number).rstrip())
        if number < len(pages):
            page += [""] * (PAGE_LINES - len(page))
        lines += page
    for line in lines:
        if len(line) > LONGEST_DOCUMENT_LINE:
            raise ValueError("a manual line is longer than %d characters: %r" % (LONGEST_DOCUMENT_LINE, line))
    return lines

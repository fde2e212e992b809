"""What the end-to-end scripts of the pool operations share: a data directory of the user's own
whose pool 1 has its printer set up, reading and changing lines of a pool data base file, and
printing the manual."""

import os

import tvr_support
from harness import check

# Where a parameter or a text stands in a pool data base file, counted from 0.
def parameter_line(index):
    return index - 1


def text_line(index):
    return 70 + index - 1


PRINTER_TYPE = parameter_line(69)
REPORTS_TO_FILE = parameter_line(44)
CURRENT_WEEK = parameter_line(2)
POOL_NUMBER = parameter_line(31)
WEEKS_IN_SCHEDULE = parameter_line(4)
GAMES_PER_WEEK = parameter_line(5)
PRINTER_PORT = text_line(1)
POOL_TITLE = text_line(2)
REPORT_PATH = text_line(15)


def read_lines(path):
    with open(path, "rb") as file:
        return file.read().decode("latin-1").split("\r\n")


def write_lines(path, lines):
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("latin-1"))


def change_lines(path, changes):
    lines = read_lines(path)
    for index, value in changes.items():
        lines[index] = value
    write_lines(path, lines)


def pool_data_directory(context, name, printer_type=3, report_path=None, title="Main office"):
    """A data directory made as a user makes it, pool 1 with its printer on LPT1: and its title;
    with a report path, documents go to report files there."""
    data = tvr_support.made_data_directory(context, name)
    change_lines(os.path.join(data, "WKCU01.DAT"), {
        PRINTER_TYPE: f" {printer_type}",
        PRINTER_PORT: "LPT1:",
        POOL_TITLE: title,
        REPORTS_TO_FILE: " -1" if report_path is not None else " 0",
        REPORT_PATH: report_path or "",
    })
    return data


def start_at_main_menu(context, data, environment=None):
    screen = context.screen("TVR", directory=data, environment=environment, record_terminal_modes=True)
    screen.wait_for("MAIN MENU")
    return screen


def leave_and_check(screen):
    """X on the main menu: the pool is saved and TVR ends cleanly."""
    screen.wait_for("MAIN MENU")
    screen.send("X")
    screen.wait_for_end()
    check(screen.exit_status() == 0, f"TVR ended with status {screen.exit_status()}")


def to_setup_menu(screen):
    screen.wait_for("MAIN MENU")
    screen.send("7")
    screen.wait_for("SETUP MENU")


FORM_FEED = b"\x0c"


def manual_as_printed(data):
    """The manual as a printer of type 3 gets it: its lines, the first never empty, and a form feed."""
    with open(os.path.join(data, "MANUAL.DOC"), "rb") as document:
        lines = document.read().split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if lines[0] == b"":
        lines[0] = b" "
    return b"".join(line + b"\r\n" for line in lines) + FORM_FEED


def print_manual(screen):
    """From the main menu to the manual's printing, on a printer of type 3."""
    to_setup_menu(screen)
    screen.send("7")
    screen.wait_for("DOCUMENT PRINT SETUP")
    screen.wait_for("Printer type 3 above is the printer type you selected on Pool Setup.")
    screen.send("Space")


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def print_generic_pick_sheets(screen, sheets):
    """Main menu 5, the generic full-page sheets of every player (layout 4) printed to the report
    file `sheets`, which is removed first; back at the main menu once the file is written."""
    if os.path.exists(sheets):
        os.remove(sheets)
    screen.send("5")
    screen.wait_for("Full Page Without Stub")
    screen.type("4")
    screen.wait_for("Generic Pick Sheets")
    screen.type("Y")
    screen.send("Enter")
    screen.send("F10")
    screen.wait_for("Print TEST LINE for Paper alignment")
    screen.type("N")
    screen.wait_until(lambda: os.path.exists(sheets) and "F10=CONTINUE" in screen.text(),
                      "the pick sheets printed")
    screen.send("Escape")
    screen.wait_for("Full Page Without Stub")
    screen.send("Escape")
    screen.wait_for("MAIN MENU")

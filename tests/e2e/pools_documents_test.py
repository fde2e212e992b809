"""Printing the manual to a report file and to a printer that is a file, and a printer command
that fails until the operator has seen to it."""

import os

import harness
import pools_support
from harness import check, check_equal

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
    pools_support.to_setup_menu(screen)
    screen.send("7")
    screen.wait_for("DOCUMENT PRINT SETUP")
    screen.wait_for("Printer type 3 above is the printer type you selected on Pool Setup.")
    screen.send("Space")


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def test_the_manual_goes_to_its_report_file(context):
    reports = os.path.join(context.scratch, "reports")
    os.makedirs(reports)
    data = pools_support.pool_data_directory(context, "to-file", report_path=reports + "/")
    printer = os.path.join(context.scratch, "unused-printer")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": printer}) as screen:
        print_manual(screen)
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(read_bytes(os.path.join(reports, "MANUAL.RPT")), manual_as_printed(data), "MANUAL.RPT")
    check(not os.path.exists(printer), "nothing went to the printer")


def test_the_manual_goes_to_a_printer_that_is_a_file(context):
    data = pools_support.pool_data_directory(context, "to-printer")
    printer = os.path.join(context.scratch, "printer.out")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": printer}) as screen:
        print_manual(screen)
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(read_bytes(printer), manual_as_printed(data), "what the printer got")


def test_a_printer_that_fails_shows_the_message_and_prints_once_when_fixed(context):
    data = pools_support.pool_data_directory(context, "fixed-printer")
    switched_on = os.path.join(context.scratch, "switched-on")
    printed = os.path.join(context.scratch, "printed.out")
    command = f"|test -e {switched_on} || exit 3; cat >> {printed}"
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": command}) as screen:
        print_manual(screen)
        screen.wait_for(" PRINTER IS NOT ON - ")
        screen.send("Space")
        screen.wait_for(" PRINTER IS NOT ON - ")
        open(switched_on, "w").close()
        screen.send("Space")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(read_bytes(printed), manual_as_printed(data), "the manual, printed once")


def test_a_printer_command_that_exits_3_shows_the_printer_message_until_given_up(context):
    data = pools_support.pool_data_directory(context, "failing-printer")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": "|exit 3"}) as screen:
        print_manual(screen)
        lines = screen.wait_for(" PRINTER IS NOT ON - ")
        check(any("PRESS ANY KEY TO CONTINUE" in line for line in lines), "the message asks for a key")
        # A printer that stays broken is given up with Esc, back on the menu it was chosen from.
        screen.send("Escape")
        screen.wait_for("SETUP MENU")


harness.main([
    test_the_manual_goes_to_its_report_file,
    test_the_manual_goes_to_a_printer_that_is_a_file,
    test_a_printer_that_fails_shows_the_message_and_prints_once_when_fixed,
    test_a_printer_command_that_exits_3_shows_the_printer_message_until_given_up,
])

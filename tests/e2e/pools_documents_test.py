"""Printing the manual to a report file and to a printer that is a file, and a printer command
that fails until the operator has seen to it."""

import os

import harness
import pools_support
from harness import check, check_equal

def test_the_manual_goes_to_its_report_file(context):
    reports = os.path.join(context.scratch, "reports")
    os.makedirs(reports)
    data = pools_support.pool_data_directory(context, "to-file", report_path=reports + "/")
    printer = os.path.join(context.scratch, "unused-printer")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": printer}) as screen:
        pools_support.print_manual(screen)
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(pools_support.read_bytes(os.path.join(reports, "MANUAL.RPT")), pools_support.manual_as_printed(data), "MANUAL.RPT")
    check(not os.path.exists(printer), "nothing went to the printer")


def test_the_manual_goes_to_a_printer_that_is_a_file(context):
    data = pools_support.pool_data_directory(context, "to-printer")
    printer = os.path.join(context.scratch, "printer.out")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": printer}) as screen:
        pools_support.print_manual(screen)
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(pools_support.read_bytes(printer), pools_support.manual_as_printed(data), "what the printer got")


def test_a_printer_that_fails_shows_the_message_and_prints_once_when_fixed(context):
    data = pools_support.pool_data_directory(context, "fixed-printer")
    switched_on = os.path.join(context.scratch, "switched-on")
    printed = os.path.join(context.scratch, "printed.out")
    command = f"|test -e {switched_on} || exit 3; cat >> {printed}"
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": command}) as screen:
        pools_support.print_manual(screen)
        screen.wait_for(" FAILED, STATUS 3 - SEE TALVORA_LPT1 - ESC GIVES UP")
        screen.send("Space")
        screen.wait_for(" FAILED, STATUS 3 - SEE TALVORA_LPT1 - ESC GIVES UP")
        open(switched_on, "w").close()
        screen.send("Space")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(pools_support.read_bytes(printed), pools_support.manual_as_printed(data), "the manual, printed once")


def test_a_printer_command_that_exits_3_shows_its_message_until_given_up(context):
    data = pools_support.pool_data_directory(context, "failing-printer")
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": "|exit 3"}) as screen:
        pools_support.print_manual(screen)
        lines = screen.wait_for(" PRINT COMMAND exit 3 FAILED, STATUS 3 - SEE TALVORA_LPT1 - ESC GIVES UP")
        check(not any("PRINTER IS NOT ON" in line for line in lines), "a command is not a printer that is off")
        # A printer that stays broken is given up with Esc, back on the menu it was chosen from.
        screen.send("Escape")
        screen.wait_for("SETUP MENU")


harness.main([
    test_the_manual_goes_to_its_report_file,
    test_the_manual_goes_to_a_printer_that_is_a_file,
    test_a_printer_that_fails_shows_the_message_and_prints_once_when_fixed,
    test_a_printer_command_that_exits_3_shows_its_message_until_given_up,
])

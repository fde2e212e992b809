"""Printers that are commands, with TVR's manual and TVC's results recap as the jobs: a command that
cannot be found is named as such while a device that is not there is a printer that is not on, and
a command that takes its time can be given up with Esc, with nothing printed and no key passed on."""

import os
import shutil

import harness
import pools_support
from harness import check, check_equal


def test_a_missing_print_command_is_named_with_its_setting(context):
    data = pools_support.pool_data_directory(context, "missing-command")
    environment = {"TALVORA_LPT1": "|no-such-lp"}
    with pools_support.start_at_main_menu(context, data, environment=environment) as screen:
        pools_support.print_manual(screen)
        lines = screen.wait_for(" PRINT COMMAND no-such-lp NOT FOUND"
                                " - SEE TALVORA_LPT1 - ESC GIVES UP")
        check(not any("PRINTER IS NOT ON" in line for line in lines), "a command is not a printer that is off")
        screen.send("Escape")
        screen.wait_for("SETUP MENU")
        screen.send("Escape")
        pools_support.leave_and_check(screen)


def test_a_printer_device_that_is_not_there_is_not_on(context):
    data = pools_support.pool_data_directory(context, "missing-device")
    environment = {"TALVORA_LPT1": "/dev/no-such-printer"}
    with pools_support.start_at_main_menu(context, data, environment=environment) as screen:
        pools_support.print_manual(screen)
        screen.wait_for(" PRINTER IS NOT ON - LPT1: - PRESS ANY KEY TO CONTINUE ")
        screen.send("Escape")
        screen.wait_for("SETUP MENU")


def test_esc_while_a_sleeping_print_command_takes_the_job_prints_nothing(context):
    data = pools_support.pool_data_directory(context, "sleeping-command")
    started = os.path.join(context.scratch, "started")
    printed = os.path.join(context.scratch, "printed.out")
    command = f"|touch {started}; sleep 30; cat > {printed}"
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": command}) as screen:
        pools_support.print_manual(screen)
        screen.wait_until(lambda: os.path.exists(started), "the print command to start")
        # Esc gives the job up; the 7 typed behind it is not passed on to the setup menu.
        screen.send("Escape", "7")
        screen.wait_for("SETUP MENU", timeout=5)
        # Had either key been passed on, 7 would not open the manual's print screen now.
        screen.send("7")
        screen.wait_for("DOCUMENT PRINT SETUP")
        os.remove(started)
        screen.send("Space")
        screen.wait_until(lambda: os.path.exists(started), "the print command to start again")
        screen.send("Escape")
        screen.wait_for("SETUP MENU", timeout=5)
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check(not os.path.exists(printed), "nothing was printed")


def test_keys_typed_while_the_job_is_handed_over_are_dropped(context):
    data = pools_support.pool_data_directory(context, "slow-command")
    started = os.path.join(context.scratch, "slow-started")
    printed = os.path.join(context.scratch, "slow-printed.out")
    command = f"|touch {started}; sleep 1; cat > {printed}"
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": command}) as screen:
        pools_support.print_manual(screen)
        screen.wait_until(lambda: os.path.exists(started), "the print command to start")
        screen.send("7")
        screen.wait_for("SETUP MENU")
        # The 7 did not reach the setup menu: Esc there goes straight back to the main menu.
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check_equal(pools_support.read_bytes(printed), pools_support.manual_as_printed(data), "the manual, printed whole")


def test_esc_while_a_result_report_goes_to_a_sleeping_print_command_keeps_the_report_menu(context):
    # Pool 1 is the demonstration's processed week, its reports set to go to the printer.
    data = pools_support.pool_data_directory(context, "report-to-sleeping-command")
    shutil.copy(os.path.join(data, "DEMO1A.DAT"), os.path.join(data, "WKCU01.DAT"))
    shutil.copy(os.path.join(data, "DEMO1B.DAT"), os.path.join(data, "WKRS01.DAT"))
    pools_support.change_lines(os.path.join(data, "WKCU01.DAT"), {
        pools_support.PRINTER_TYPE: " 3",
        pools_support.PRINTER_PORT: "LPT1:",
        pools_support.REPORTS_TO_FILE: " 0",
    })
    started = os.path.join(context.scratch, "report-started")
    printed = os.path.join(context.scratch, "report-printed.out")
    command = f"|touch {started}; sleep 30; cat > {printed}"
    with pools_support.start_at_main_menu(context, data, environment={"TALVORA_LPT1": command}) as screen:
        screen.send("3")
        screen.wait_for("Print Report Stream")
        screen.wait_for(" 3 - Results Recap")
        screen.send("3", "Enter")
        screen.wait_until(lambda: os.path.exists(started), "the print command to start")
        screen.send("Escape")
        screen.wait_until(lambda: " Printing Report #" not in screen.text(), "the printing to end", timeout=5)
        # The Esc gave up the job only: the report menu is still there, and its own Esc leaves it.
        screen.wait_for("Print Report Stream")
        screen.send("Escape")
        pools_support.leave_and_check(screen)
    check(not os.path.exists(printed), "nothing was printed")


harness.main([
    test_a_missing_print_command_is_named_with_its_setting,
    test_a_printer_device_that_is_not_there_is_not_on,
    test_esc_while_a_sleeping_print_command_takes_the_job_prints_nothing,
    test_keys_typed_while_the_job_is_handed_over_are_dropped,
    test_esc_while_a_result_report_goes_to_a_sleeping_print_command_keeps_the_report_menu,
])

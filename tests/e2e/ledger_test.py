"""Collecting the money, in a data directory of the user's own: two players made in TVD, one of
them with two weeks played; a payment recorded on his ledger screen reaches the ledger file at
once; the balance list printed to its report file, he who owes most first; TVA marking him on its
entry status list and its number screen; and the ledger still there after the pool is saved."""

import os

import harness
import pools_support
from harness import check, check_equal

# The default pool's regular entry fee is $2.00: two weeks played are $4.00 of fees.
PLAYERS = (("Ann", "Archer", "2"), ("Bob", "Baker", "0"))
# From the first name, Enter walks down to YTD Weeks Played in 26 steps.
WEEKS_PLAYED_STEPS = 26


def add_players_in_tvd(screen):
    screen.send("4")
    screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
    screen.send("1")
    for first, last, weeks in PLAYERS:
        screen.wait_for("Enter PLAYER #")
        screen.send("Enter")
        screen.wait_for("<REQUIRED")
        screen.type(first)
        screen.send("Enter", "Enter")
        screen.type(last)
        screen.send(*(["Enter"] * (WEEKS_PLAYED_STEPS - 2)))
        screen.wait_until(lambda: screen.cursor()[0] == 18, "the cursor on YTD Weeks Played")
        screen.send("C-End")
        screen.type(weeks)
        screen.send("Enter", "F10")


def record_payment(screen):
    screen.wait_for("Enter PLAYER #")
    screen.type("1")
    screen.send("Enter")
    screen.wait_for("<REQUIRED")
    screen.send("F5")
    lines = screen.wait_for("LEDGER OF PLAYER # 1")
    check_equal(lines[8].split(), ["OWES................", "4.00"], "what he owes before")
    check("NO PAYMENTS RECORDED" in lines[13], f"no lines yet: {lines[13]!r}")
    screen.type("1.50")
    screen.send("Enter")
    screen.type("cash")
    screen.send("F10")
    lines = screen.wait_for("PAYMENT OF 1.50 RECORDED")
    check_equal(lines[8].split(), ["OWES................", "2.50"], "what he owes after")
    check_equal(lines[13].split()[2:], ["RECEIVED", "1.50", "cash"], "his line")
    screen.send("Escape")
    screen.wait_for("<REQUIRED")
    screen.send("F10")
    screen.wait_for("Enter PLAYER #")
    screen.send("Escape")
    screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")


def ledger_lines(data):
    with open(os.path.join(data, "WKLG01.DAT"), "rb") as file:
        return file.read().decode("ascii").split("\r\n")


def test_a_payment_recorded_listed_and_marked(context):
    reports = os.path.join(context.scratch, "reports")
    os.makedirs(reports)
    data = pools_support.pool_data_directory(context, "ledger", report_path=reports + "/")
    with pools_support.start_at_main_menu(context, data) as screen:
        add_players_in_tvd(screen)
        record_payment(screen)

        # The payment is on disk before anything else is saved.
        lines = ledger_lines(data)
        check_equal(lines[0], "TALVORA LEDGER", "the ledger's heading")
        fields = lines[1].split(" ")
        check_equal([fields[0], fields[2], fields[3], fields[4], fields[6]], ["RECEIVED", "1", "1", "150", "cash"],
                    "the payment's line")
        check_equal(lines[2:], [""], "one line, ended")

        screen.send("4")
        screen.wait_until(lambda: os.path.exists(os.path.join(reports, "PLYRBAL.RPT")), "the balance list")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        report = pools_support.read_bytes(os.path.join(reports, "PLYRBAL.RPT")).decode("ascii")
        rows = [line for line in report.split("\r\n") if line.startswith("  1 ") or line.startswith("  2 ")]
        check_equal([row.split() for row in rows],
                    [["1", "Archer", "Ann", "4.00", "1.50", "0.00", "0.00", "2.50"],
                     ["2", "Baker", "Bob", "0.00", "0.00", "0.00", "0.00", "0.00"]],
                    "the balance list, he who owes most first")
        check("Cash in hand............... " + " 1.50".rjust(9) in report, "the pool's cash in hand")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")

        screen.send("1")
        lines = screen.wait_for("Enter PLAYER #")
        check("Players owing money: 1 (marked $ by F2)" in "\n".join(lines), "the number screen's count")
        screen.send("F2")
        lines = screen.wait_for("PICK ENTRY STATUS")
        check("OWING 1" in lines[1], f"the list's counts: {lines[1]!r}")
        check_equal([line.rstrip() for line in lines[3:5]], ["  $ 1   Archer, Ann", "    2   Baker, Bob"],
                    "the player who owes marked")
        screen.send("Escape")
        screen.wait_for("Enter PLAYER #")
        screen.send("Escape")
        pools_support.leave_and_check(screen)

    check_equal(len(ledger_lines(data)), 3, "the ledger after the pool was saved")


harness.main([
    test_a_payment_recorded_listed_and_marked,
])

"""The shared data with every table filled travel from a program to TVR, on to TVD and back, and
on to TVC, unchanged but for what the menu sets, and nothing is written to disk on the way."""

import os
import shutil

import harness
import tvr_support
from harness import check, check_equal


def test_every_cell_survives_tvr_to_tvd_and_back(context):
    # The programs side by side, with the probe in the place of TVC to look at what arrives.
    programs = tvr_support.empty_directory(context, "programs")
    for name in ("TVR", "TVD"):
        shutil.copy2(os.path.join(context.bin, name), os.path.join(programs, name))
    shutil.copy2(os.path.join(context.bin, "tvr_probe"), os.path.join(programs, "TVC"))
    data = tvr_support.empty_directory(context, "data")
    result = os.path.join(context.scratch, "hand-off-result")

    with context.screen(os.path.join(programs, "TVC"), "--start-tvr", directory=data,
                        environment={"TALVORA_PROBE_RESULT": result}) as screen:
        screen.wait_for("MAIN MENU")
        screen.send("4")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        screen.send("3")
        screen.wait_until(lambda: os.path.exists(result) and os.path.getsize(result) > 0,
                          "the probe's verdict")
    with open(result) as verdict:
        check_equal(verdict.read().strip(), "HAND-OFF EQUAL", "the shared data at TVC")
    check_equal(os.listdir(data), [], "files written to the data directory")


harness.main([test_every_cell_survives_tvr_to_tvd_and_back])

"""cmake --install to a prefix of one's own, talvora init, and the installed suite started by the
talvora command in the data directory, as a new user does."""

import os
import shutil
import subprocess

import harness
from harness import check, check_equal

PROGRAMS = ("TVA", "TVB", "TVC", "TVD", "TVE", "TVR")


def installed_prefix(context):
    prefix = os.path.join(context.scratch, "prefix")
    build = os.path.dirname(context.bin)
    result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True,
                            timeout=120)
    check(result.returncode == 0, f"cmake --install failed: {result.stderr}")
    return prefix


def run(command, *arguments, directory=None):
    return subprocess.run([command, *arguments], capture_output=True, text=True, cwd=directory,
                          timeout=harness.DEFAULT_TIMEOUT, stdin=subprocess.DEVNULL,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))


def test_install_init_and_start_the_installed_suite(context):
    prefix = installed_prefix(context)
    check_equal(sorted(os.listdir(os.path.join(prefix, "lib", "talvora"))), sorted(PROGRAMS),
                "the programs side by side in lib/talvora/")
    talvora = os.path.join(prefix, "bin", "talvora")
    check(os.access(talvora, os.X_OK), "the talvora command in bin/")
    manual_page = os.path.join(prefix, "share", "man", "man1", "talvora.1")
    check(os.path.isfile(manual_page), "the man page")
    if shutil.which("man"):
        shown = subprocess.run(["man", "--warnings", "-l", manual_page], capture_output=True, text=True,
                               timeout=30, env=dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat"))
        check(shown.returncode == 0 and "talvora init" in shown.stdout and not shown.stderr.strip(),
              f"man talvora: {shown.stderr}")
    check(os.path.isfile(os.path.join(prefix, "share", "talvora", "DEFAULT.DAT")), "the shipped files")

    help_text = run(talvora, "--help")
    check(help_text.returncode == 0 and "talvora init DIR" in help_text.stdout, help_text.stdout)

    pool = os.path.join(context.scratch, "home", "pool")
    made = run(talvora, "init", pool)
    check_equal(made.returncode, 0, f"talvora init: {made.stderr}")
    names = os.listdir(pool)
    for name in ("WKCU01.DAT", "DEFAULT.DAT", "MANUAL.DOC", "DISK"):
        check(name in names, f"{name} in the data directory: {names}")

    with context.screen(talvora, directory=pool, record_terminal_modes=True) as screen:
        screen.wait_until(lambda: "P R I N T E R" in screen.text() or "MAIN MENU" in screen.text(),
                          "the printer setup or the main menu")
        if "P R I N T E R" in screen.text():
            # A new pool asks for its printer: all other printers, on LPT1:.
            screen.send("3")
            screen.send("1")
            screen.send("F10")
        screen.wait_for("MAIN MENU")
        # The other programs are found beside the installed TVR.
        screen.send("4")
        screen.wait_for("MAINTAIN PLAYER RECORDS & LISTS")
        screen.send("Escape")
        screen.wait_for("MAIN MENU")
        screen.send("X")
        screen.wait_for_end()
        check_equal(screen.exit_status(), 0, "exit status")


harness.main([test_install_init_and_start_the_installed_suite])

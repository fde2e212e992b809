"""What TVR's end-to-end scripts share: data directories made the way a user makes them, the
probe that writes and compares pool files, the files' contents before and after a run, and the
way through the first start to the main menu."""

import hashlib
import os
import subprocess

from harness import CheckFailed

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")


def made_data_directory(context, name):
    """A data directory made by scripts/make-data-directory: the shipped files and pool 1."""
    directory = os.path.join(context.scratch, name)
    subprocess.run([os.path.join(SCRIPTS, "make-data-directory"), directory], check=True)
    return directory


def empty_directory(context, name):
    directory = os.path.join(context.scratch, name)
    os.makedirs(directory)
    return directory


def probe(context, *arguments):
    """Runs tvr_probe; returns its output."""
    result = subprocess.run([os.path.join(context.bin, "tvr_probe"), *arguments],
                            capture_output=True, text=True, timeout=30)
    if result.returncode != 0 and "--compare-pools" not in arguments:
        raise CheckFailed(f"tvr_probe {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def digests(directory):
    """Every file under the directory with a digest of its bytes, to show that nothing changed."""
    found = {}
    for root, _, names in os.walk(directory):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, directory)] = hashlib.sha256(file.read()).hexdigest()
    return found


def pool_file_lines(path):
    with open(path, "rb") as file:
        return file.read().decode("latin-1").split("\r\n")


def pool_and_week(path):
    """The pool number and current week a pool data base file holds (parameters 31 and 2)."""
    lines = pool_file_lines(path)
    return int(lines[30]), int(lines[1])


def main_menu_of(screen):
    """Takes TVR through its first start to the main menu: the demonstration's printer setup is
    filled in already, a new pool's is given an Epson printer on LPT1."""
    screen.wait_until(lambda: "P R I N T E R" in screen.text() or "MAIN MENU" in screen.text(),
                      "the printer setup or the main menu")
    if "P R I N T E R" in screen.text():
        if "DEMO Mode" not in screen.text():
            screen.send("1", "1")
        screen.send("F10")
    return screen.wait_for("MAIN MENU")

"""The end-to-end harness: runs a program of the suite in a detached tmux session at 80 x 25,
types keys into it and reads its screen back, with and without colours.

Each Screen has a tmux server of its own (its own socket name), started with LANG=C.UTF-8 and
without a status line, so the program gets the whole 80 x 25. Waits poll the pane until the
expected text shows or a time-out passes; nothing sleeps for a fixed time. The server is killed
when the Screen is closed, also when a check fails.

A test script:

    import harness

    def test_something(context):
        with context.screen("terminal_probe") as screen:
            screen.wait_for("TERMINAL PROBE")
            screen.send("C-Right")
            screen.wait_for("KEY 1: EXTENDED 116")

    harness.main([test_something])
"""

import argparse
import itertools
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time
import traceback

ROWS = 25
COLUMNS = 80
DEFAULT_TIMEOUT = 10.0
POLL_INTERVAL = 0.02

# ANSI colour numbers back to the PC colour numbers the screens are written in: the two count
# blue and red the other way round.
_BASE_ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]


def pc_colour(ansi_colour):
    """The PC colour 0-15 of an ANSI colour 0-15."""
    return _BASE_ANSI_TO_PC[ansi_colour & 7] + (ansi_colour & 8)


class CheckFailed(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise CheckFailed(f"{what}: expected {expected!r}, got {actual!r}")


class Style:
    """The look of one cell as tmux keeps it: colours as ANSI numbers (None for the terminal's
    default), bold, blinking and reverse."""

    __slots__ = ("foreground", "background", "bold", "blinking", "reverse")

    def __init__(self):
        self.foreground = None
        self.background = None
        self.bold = False
        self.blinking = False
        self.reverse = False

    def copy(self):
        other = Style()
        for name in self.__slots__:
            setattr(other, name, getattr(self, name))
        return other

    def pc_foreground(self):
        return None if self.foreground is None else pc_colour(self.foreground)

    def pc_background(self):
        return None if self.background is None else pc_colour(self.background)

    def __repr__(self):
        return (f"Style(fg={self.foreground}, bg={self.background}, bold={self.bold}, "
                f"blink={self.blinking}, reverse={self.reverse})")


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")
_OTHER_ESCAPE = re.compile(r"\x1b[^\[]|\x1b\[[0-9;:?]*[A-Za-ln-z]")


def _apply_sgr(style, parameters):
    codes = [int(code) if code else 0 for code in re.split("[;:]", parameters)] if parameters else [0]
    index = 0
    while index < len(codes):
        code = codes[index]
        if code == 0:
            style.__init__()
        elif code == 1:
            style.bold = True
        elif code == 5:
            style.blinking = True
        elif code == 7:
            style.reverse = True
        elif code == 22:
            style.bold = False
        elif code == 25:
            style.blinking = False
        elif code == 27:
            style.reverse = False
        elif 30 <= code <= 37:
            style.foreground = code - 30
        elif 40 <= code <= 47:
            style.background = code - 40
        elif 90 <= code <= 97:
            style.foreground = code - 90 + 8
        elif 100 <= code <= 107:
            style.background = code - 100 + 8
        elif code == 39:
            style.foreground = None
        elif code == 49:
            style.background = None
        elif code in (38, 48) and index + 2 < len(codes) and codes[index + 1] == 5:
            if code == 38:
                style.foreground = codes[index + 2]
            else:
                style.background = codes[index + 2]
            index += 2
        elif code in (38, 48) and index + 4 < len(codes) and codes[index + 1] == 2:
            index += 4  # direct colours are not used by the suite
        index += 1


def parse_styled_capture(text):
    """Turns `capture-pane -p -e` output into rows of (character, Style) cells."""
    rows = []
    style = Style()
    for line in text.split("\n")[:ROWS]:
        cells = []
        position = 0
        while position < len(line):
            if line[position] == "\x1b":
                match = _SGR.match(line, position)
                if match:
                    _apply_sgr(style, match.group(1))
                    position = match.end()
                    continue
                other = _OTHER_ESCAPE.match(line, position)
                position = other.end() if other else position + 1
                continue
            cells.append((line[position], style.copy()))
            position += 1
        rows.append(cells)
    while len(rows) < ROWS:
        rows.append([])
    return rows


def _children_of(pid):
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


class Screen:
    """One program running in its own tmux server."""

    _counter = itertools.count(1)

    def __init__(self, context, name):
        self.context = context
        self.socket = f"talvora-e2e-{os.getpid()}-{next(Screen._counter)}"
        self.work = os.path.join(context.scratch, f"{name}-{self.socket}")
        os.makedirs(self.work, exist_ok=True)
        self.configuration = os.path.join(self.work, "tmux.conf")
        self.started = False
        self.recorded = False
        self.socket_path = None

    # -- running ---------------------------------------------------------------------------------

    def tmux(self, *arguments, check_status=True):
        result = subprocess.run(["tmux", "-L", self.socket, "-f", self.configuration, *arguments],
                                capture_output=True, text=True, timeout=DEFAULT_TIMEOUT,
                                env=self.context.tmux_environment)
        if check_status and result.returncode != 0:
            raise CheckFailed(f"tmux {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def start(self, program, *arguments, term="tmux-256color", width=COLUMNS, height=ROWS,
              environment=None, directory=None, record_terminal_modes=False):
        """Starts a program of the bin directory (or a path) in a new detached session.

        With record_terminal_modes the program runs under a small shell that writes the line
        modes of the terminal before and after it, and its exit status, to the work directory;
        see terminal_modes_before(), terminal_modes_after() and exit_status()."""
        with open(self.configuration, "w") as configuration:
            configuration.write(f'set -g default-terminal "{term}"\n'
                                "set -g status off\n"
                                "set -g remain-on-exit on\n"
                                "set -g history-limit 0\n")
        path = program if os.path.sep in program else os.path.join(self.context.bin, program)
        check(os.access(path, os.X_OK), f"no program at {path}")
        command = shlex.join([path, *arguments])
        if record_terminal_modes:
            before, after, status = (shlex.quote(os.path.join(self.work, name))
                                     for name in ("modes-before", "modes-after", "status"))
            # The shell stays on after the program, so that the pane can still be read: tmux
            # shows a pane whose program has ended without its cursor.
            command = (f"stty -g > {before}; {command}; echo $? > {status}.new; "
                       f"stty -g > {after}; mv {status}.new {status}; exec sleep 600")
        # A test build passes over the pauses that only give the operator time to read (the
        # title, the loading message); a test that reads such a screen sets it to "0".
        settings = {"ASAN_OPTIONS": "detect_leaks=0", "TALVORA_TEST_SKIP_PAUSES": "1"}
        settings.update(environment or {})
        session = ["new-session", "-d", "-s", "e2e", "-x", str(width), "-y", str(height),
                   "-c", directory or self.work]
        for key, value in settings.items():
            session += ["-e", f"{key}={value}"]
        self.tmux(*session, command)
        self.started = True
        self.recorded = record_terminal_modes
        self.socket_path = self.display("#{socket_path}")
        # Should this script be killed outright, the server still goes soon after it.
        watchdog = (f"while kill -0 {os.getpid()} 2>/dev/null; do sleep 1; done; "
                    f"tmux -L {shlex.quote(self.socket)} kill-server; rm -f {shlex.quote(self.socket_path)}")
        self.tmux("run-shell", "-b", watchdog)
        return self

    def close(self):
        if self.started:
            self.tmux("kill-server", check_status=False)
            self.started = False
        # tmux leaves the socket file of a killed server behind.
        if self.socket_path and os.path.exists(self.socket_path):
            os.remove(self.socket_path)
        self.socket_path = None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()
        return False

    # -- keys ------------------------------------------------------------------------------------

    def send(self, *keys):
        """Sends keys by their tmux names: Enter, Escape, BSpace, Left, C-Right, C-End, IC, DC,
        Home, End, PPage, NPage, F1 ... F10, C-h, or plain characters."""
        self.tmux("send-keys", "-t", "e2e", *keys)

    def type(self, text):
        """Types the text as it stands, character by character."""
        self.tmux("send-keys", "-t", "e2e", "-l", text)

    def resize(self, width, height):
        self.tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))

    def program_pid(self):
        """The process id of the program (of the shell around it when modes are recorded)."""
        return int(self.tmux("display-message", "-p", "-t", "e2e", "#{pane_pid}").strip())

    def signal_program(self, signal_number):
        """Sends a signal to the program itself, also when a recording shell runs around it."""
        shell = self.program_pid()
        children = _children_of(shell)
        os.kill(children[0] if children else shell, signal_number)

    def record_output(self):
        """From now on, keeps every byte the program writes to the terminal; see output()."""
        path = os.path.join(self.work, "output")
        open(path, "wb").close()
        self.tmux("pipe-pane", "-O", "-t", "e2e", f"cat >> {shlex.quote(path)}")

    def output(self):
        with open(os.path.join(self.work, "output"), "rb") as output:
            return output.read()

    def wait_for_output(self, expected, timeout=DEFAULT_TIMEOUT):
        """Waits until the recorded output holds the bytes; returns all of it."""
        return self.wait_until(lambda: self.output() if expected in self.output() else None,
                               f"the program to write {expected!r}", timeout)

    # -- reading ---------------------------------------------------------------------------------

    def lines(self):
        """The screen as 25 lines, without trailing blanks."""
        text = self.tmux("capture-pane", "-p", "-t", "e2e")
        lines = text.split("\n")[:ROWS]
        return lines + [""] * (ROWS - len(lines))

    def text(self):
        return "\n".join(self.lines())

    def row(self, number):
        """Row 1-25 of the screen."""
        return self.lines()[number - 1]

    def styled_rows(self):
        """The screen as rows of (character, Style) cells."""
        return parse_styled_capture(self.tmux("capture-pane", "-p", "-e", "-t", "e2e"))

    def cell(self, row, column, rows=None):
        """The (character, Style) of the cell at row and column, 1-based."""
        cells = (rows or self.styled_rows())[row - 1]
        check(column <= len(cells), f"row {row} has no column {column}")
        return cells[column - 1]

    def display(self, format_text):
        return self.tmux("display-message", "-p", "-t", "e2e", format_text).strip()

    def cursor(self):
        """The cursor as (row, column, visible), 1-based."""
        x, y, flag = self.display("#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return int(y) + 1, int(x) + 1, flag == "1"

    def alternate_screen_on(self):
        return self.display("#{alternate_on}") == "1"

    def program_ended(self):
        return self.display("#{pane_dead}") == "1"

    # -- waiting ---------------------------------------------------------------------------------

    def wait_until(self, condition, description, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise CheckFailed(f"timed out after {timeout} s waiting for {description}; "
                                  f"the screen shows:\n{self._text_for_report()}")
            time.sleep(POLL_INTERVAL)

    def _text_for_report(self):
        if not self.started:
            return "(the tmux server is gone)"
        try:
            return self.text()
        except (CheckFailed, subprocess.SubprocessError) as problem:
            return f"(no screen: {problem})"

    def wait_for(self, text, timeout=DEFAULT_TIMEOUT):
        """Waits until the text shows anywhere on the screen; returns the screen's lines once they
        have settled, since a screen can reach the terminal in more than one write."""
        def shown():
            lines = self.lines()
            return lines if any(text in line for line in lines) else None
        return self._settled(self.wait_until(shown, repr(text), timeout), text)

    def _settled(self, lines, text, attempts=20):
        """The lines read again until two readings agree, for as long as they still show the text."""
        for _ in range(attempts):
            again = self.lines()
            if again == lines or not any(text in line for line in again):
                return lines
            lines = again
        return lines

    def wait_for_row(self, number, text, timeout=DEFAULT_TIMEOUT):
        """Waits until row 1-25 holds exactly the text (trailing blanks aside)."""
        return self.wait_until(lambda: self.row(number).rstrip() == text.rstrip(),
                               f"row {number} to read {text!r}", timeout)

    def wait_for_end(self, timeout=DEFAULT_TIMEOUT):
        """Waits until the program has ended; for a recorded run, until the records are written."""
        if self.recorded:
            status = os.path.join(self.work, "status")
            self.wait_until(lambda: os.path.exists(status), "the program to end", timeout)
        else:
            self.wait_until(self.program_ended, "the program to end", timeout)

    # -- records of a recorded run ---------------------------------------------------------------

    def _record(self, name):
        with open(os.path.join(self.work, name)) as record:
            return record.read().strip()

    def terminal_modes_before(self):
        return self._record("modes-before")

    def terminal_modes_after(self):
        return self._record("modes-after")

    def exit_status(self):
        return int(self._record("status"))


class Context:
    def __init__(self, bin_directory, scratch):
        self.bin = os.path.abspath(bin_directory)
        self.scratch = os.path.abspath(scratch)
        self.tmux_environment = dict(os.environ, LANG="C.UTF-8")
        self.tmux_environment.pop("LC_ALL", None)
        self.tmux_environment.pop("TMUX", None)

    def screen(self, program, *arguments, **options):
        """A started Screen; use it in a with-statement so that its server goes in any case."""
        screen = Screen(self, os.path.basename(program))
        try:
            return screen.start(program, *arguments, **options)
        except BaseException:
            screen.close()
            raise


def _stop_on_termination(signal_number, frame):
    # Turned into an exception so that the with-statements kill their tmux servers.
    raise SystemExit(f"stopped by signal {signal_number}")


def main(tests, quiet=False):
    """Runs the test functions, each given the Context; reports each and fails if any fails.

    A quiet run prints nothing when every test passes, and for a failed check only its message."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True, help="the directory of the built programs")
    parser.add_argument("--scratch", required=True, help="a directory the test may fill")
    parser.add_argument("-k", dest="only", help="run only the tests whose name holds this")
    options = parser.parse_args()
    if shutil.which("tmux") is None:
        print("tmux is not installed; scripts/setup-machine installs it", file=sys.stderr)
        sys.exit(1)
    signal.signal(signal.SIGTERM, _stop_on_termination)
    signal.signal(signal.SIGHUP, _stop_on_termination)
    shutil.rmtree(options.scratch, ignore_errors=True)
    os.makedirs(options.scratch)
    context = Context(options.bin, options.scratch)
    passed = failed = 0
    for test in tests:
        if options.only and options.only not in test.__name__:
            continue
        try:
            test(context)
            passed += 1
            if not quiet:
                print(f"PASS {test.__name__}")
        except CheckFailed as failure:
            failed += 1
            print(f"FAIL {test.__name__}")
            if quiet:
                print(failure)
            else:
                traceback.print_exc(file=sys.stdout)
        except Exception:
            failed += 1
            print(f"FAIL {test.__name__}")
            traceback.print_exc(file=sys.stdout)
    if not quiet or failed:
        print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed or not passed else 0)

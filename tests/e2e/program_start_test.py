"""How each of the six programs answers its command line before it takes a terminal: --help and
--version, a wrong argument, and the programs that only TVR starts, started by hand."""

import os
import subprocess

import harness
import tvr_support
from harness import check, check_equal

PROGRAMS = ("TVR", "TVA", "TVB", "TVC", "TVD", "TVE")
STARTED_FROM_TVR = ("TVA", "TVB", "TVC", "TVD", "TVE")


def run(context, program, *arguments):
    """Runs the program without a terminal: standard input, output and errors are not one."""
    return subprocess.run([os.path.join(context.bin, program), *arguments], stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=harness.DEFAULT_TIMEOUT,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"), cwd=context.scratch)


def test_help_and_version_need_no_terminal(context):
    for program in PROGRAMS:
        result = run(context, program, "--help")
        check_equal((result.returncode, result.stderr), (0, ""), f"{program} --help")
        for text in (f"Usage: {program}", "Start TVR in a data directory", "TVR DEMO1, TVR DEMO2",
                     "TALVORA_LPT1, TALVORA_LPT2", "TALVORA_DRIVE_A, TALVORA_DRIVE_B", "80 x 25"):
            check(text in result.stdout, f"{program} --help says {text!r}:\n{result.stdout}")
        result = run(context, program, "--version")
        check_equal((result.returncode, result.stdout, result.stderr), (0, f"{program} (TALVORA) 1.3\n", ""),
                    f"{program} --version")


def test_an_unknown_argument_prints_the_usage_on_standard_error(context):
    for program, argument in [(program, "--frobnicate") for program in PROGRAMS] + [("TVR", "DEMO3"),
                                                                                   ("TVC", "DEMO1")]:
        result = run(context, program, argument)
        check_equal(result.returncode, 2, f"{program} {argument}: exit status")
        check_equal(result.stdout, "", f"{program} {argument}: standard output")
        check(result.stderr.startswith(f'{program}: unknown argument "{argument}"') and
              f"Usage: {program}" in result.stderr, f"{program} {argument}: {result.stderr}")


def test_the_other_programs_started_by_hand_say_they_are_started_from_tvr(context):
    for program in STARTED_FROM_TVR:
        result = run(context, program)
        check_equal((result.returncode, result.stdout), (1, ""), f"{program} by hand")
        check(result.stderr.startswith(f"{program} is started from TVR"), f"{program}: {result.stderr}")


def test_tvc_and_tvd_started_by_hand_in_a_terminal_leave_it_untouched(context):
    data = tvr_support.made_data_directory(context, "by-hand")
    for program in ("TVC", "TVD"):
        with context.screen(program, directory=data, record_terminal_modes=True) as screen:
            screen.wait_for_end()
            check_equal(screen.exit_status(), 1, f"{program}: exit status")
            screen.wait_for(f"{program} is started from TVR: start TVR in the pool's data directory")
            check(not screen.alternate_screen_on(), f"{program} never took the screen")
            check_equal(screen.terminal_modes_after(), screen.terminal_modes_before(), "line modes")


def test_scripts_demo_checks_its_argument_and_the_terminal_before_it_builds(context):
    demo = os.path.join(tvr_support.SCRIPTS, "demo")
    for arguments, status, message in ((["DEMO3"], 2, 'unknown demonstration "DEMO3"'),
                                       (["DEMO1", "DEMO2"], 2, "usage: scripts/demo [DEMO1 | DEMO2]"),
                                       (["demo2"], 1, "run it in a terminal window of 80 x 25")):
        result = subprocess.run([demo, *arguments], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=harness.DEFAULT_TIMEOUT)
        check_equal(result.returncode, status, f"scripts/demo {arguments}: exit status")
        check(message in result.stderr and result.stdout == "", f"scripts/demo {arguments}: {result.stderr}")


harness.main([
    test_help_and_version_need_no_terminal,
    test_an_unknown_argument_prints_the_usage_on_standard_error,
    test_the_other_programs_started_by_hand_say_they_are_started_from_tvr,
    test_tvc_and_tvd_started_by_hand_in_a_terminal_leave_it_untouched,
    test_scripts_demo_checks_its_argument_and_the_terminal_before_it_builds,
])

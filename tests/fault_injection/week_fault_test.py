"""A processed week is one unit: the processing is ended (SIGKILL) at each of its writes, syncs,
renames and deletions in turn, and given a full disk (ENOSPC) and an I/O error (EIO) at each. After
each run and the next start, the data directory holds exactly the files of the week before or of
the week after, every file loads, the pool and the results file agree on the week, and processing
again from the week before gives the bytes of an undisturbed run."""

import argparse
import collections
import os
import shutil
import subprocess
import sys

FAULTS = ("kill", "enospc", "eio")


class Failed(Exception):
    pass


def run(driver, mode, directory, environment=None, check=True):
    result = subprocess.run([driver, mode, directory], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=environment, timeout=60)
    if check and result.returncode != 0:
        raise Failed(f"{mode} in {directory} ended with {result.returncode}: "
                     f"{result.stdout.decode(errors='replace')}{result.stderr.decode(errors='replace')}")
    return result


def files_of(directory):
    """Every entry of the directory, hidden ones included, with its bytes."""
    return {name: open(os.path.join(directory, name), "rb").read() for name in sorted(os.listdir(directory))}


def fresh(scratch, name, week_before):
    directory = os.path.join(scratch, name)
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for file_name, data in week_before.items():
        with open(os.path.join(directory, file_name), "wb") as file:
            file.write(data)
    return directory


def with_fault(preload, fault, at, calls_file=None):
    environment = dict(os.environ)
    environment["LD_PRELOAD"] = preload
    environment["TALVORA_FAULT"] = fault
    environment["TALVORA_FAULT_AT"] = str(at)
    if calls_file:
        environment["TALVORA_FAULT_CALLS"] = calls_file
    return environment


def which_week(directory, week_before, week_after):
    now = files_of(directory)
    if now == week_before:
        return "before"
    if now == week_after:
        return "after"
    differing = sorted(name for name in set(now) | set(week_after)
                       if now.get(name) not in (week_before.get(name), week_after.get(name)))
    raise Failed(f"{directory} holds neither week: {differing}, files {sorted(now)}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--driver", required=True)
    arguments.add_argument("--preload", required=True)
    arguments.add_argument("--data", required=True)
    arguments.add_argument("--scratch", required=True)
    options = arguments.parse_args()
    driver, preload, scratch = options.driver, options.preload, options.scratch
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)

    prepared = os.path.join(scratch, "prepared")
    os.makedirs(prepared)
    subprocess.run([driver, "prepare", os.path.join(options.data, "DEMO1A.DAT"),
                    os.path.join(options.data, "DEMO1B.DAT"), prepared], check=True)
    week_before = files_of(prepared)

    # The undisturbed run: the bytes of the week after, and the calls there are to interrupt.
    undisturbed = fresh(scratch, "undisturbed", week_before)
    calls_file = os.path.join(scratch, "calls")
    run(driver, "process", undisturbed, with_fault(preload, "kill", 0, calls_file))
    calls = int(open(calls_file).read())
    run(driver, "start", undisturbed)
    week_after = files_of(undisturbed)
    if week_after == week_before:
        raise Failed("the undisturbed run changed nothing")
    print(run(driver, "check", undisturbed).stdout.decode().strip())

    outcomes = collections.Counter()
    runs = 0
    for fault in FAULTS:
        for at in range(1, calls + 1):
            directory = fresh(scratch, f"{fault}-{at}", week_before)
            result = run(driver, "process", directory, with_fault(preload, fault, at), check=False)
            runs += 1
            if fault == "kill" and result.returncode != -9:
                raise Failed(f"kill at call {at} of {calls}: the process ended with {result.returncode}")
            if fault != "kill" and result.returncode == 0 and which_week_quiet(directory, week_after) != "after":
                raise Failed(f"{fault} at call {at}: processing said done but the week is not in place")
            run(driver, "start", directory)
            week = which_week(directory, week_before, week_after)
            loaded = run(driver, "check", directory).stdout.decode()
            if week == "before":
                # Processing again from the week before gives the undisturbed run's bytes.
                run(driver, "process", directory)
                run(driver, "start", directory)
                if files_of(directory) != week_after:
                    raise Failed(f"{fault} at call {at}: processing again differs from the undisturbed run")
            outcomes[(fault, week)] += 1
            print(f"{fault:6} at call {at:2} of {calls}: week {week}; {loaded.strip()}")
            shutil.rmtree(directory)

    print(f"{calls} calls covered, {runs} runs:", ", ".join(
        f"{fault} {week} {count}" for (fault, week), count in sorted(outcomes.items())))
    return 0


def which_week_quiet(directory, week_after):
    names = {name: data for name, data in files_of(directory).items() if not name.startswith(".")}
    visible_after = {name: data for name, data in week_after.items() if not name.startswith(".")}
    return "after" if names == visible_after else "neither"


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print(f"FAIL {failure}")
        sys.exit(1)

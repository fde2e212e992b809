"""The suite's own writer and week processing, run on a pool: the C++ tools write_pool_file, which
writes a pool data base file from the pool's tables, and process_demonstration_week, which processes
the pool's current week with the entries in its picks and the results in its week game results,
exactly as TVB does. The form of the pool file and the rules of ranking, money and the pot of gold
live only in the suite."""

import os
import subprocess
import tempfile

from .pool_data_base import parse_pool_data_base, pool_description_lines
from .results_file import parse_results_file
from .text_lines import decode_lines

TOOL_NAME = "process_demonstration_week"
WRITER_NAME = "write_pool_file"


class PoolFileWriter:
    """The suite's writer of pool data base files."""

    def __init__(self, tool_path):
        if not os.access(tool_path, os.X_OK):
            raise FileNotFoundError("the pool file writer %s is not built" % tool_path)
        self.tool_path = tool_path

    def write(self, pool, path):
        description = "".join(line + "\n" for line in pool_description_lines(pool))
        completed = subprocess.run([self.tool_path, path], input=description.encode("ascii"), capture_output=True)
        if completed.returncode != 0:
            raise RuntimeError("%s failed: %s" % (WRITER_NAME, completed.stderr.decode("ascii", "replace").strip()))

    def pool_bytes(self, pool):
        """The bytes of the pool's data base file."""
        with tempfile.TemporaryDirectory(prefix="talvora-pool-") as directory:
            path = os.path.join(directory, "POOL.DAT")
            self.write(pool, path)
            with open(path, "rb") as file:
                return file.read()


class ProcessedWeek:
    """The engine's output: the pool after the week and the week's results, as objects and as the bytes
    of the two files."""

    def __init__(self, pool, results, pool_bytes, results_bytes):
        self.pool = pool
        self.results = results
        self.pool_bytes = pool_bytes
        self.results_bytes = results_bytes


class WeekEngine:
    def __init__(self, tool_path, writer, history_path=None):
        """history_path: a week history file that each week processed is kept in, as TVB keeps it."""
        if not os.access(tool_path, os.X_OK):
            raise FileNotFoundError("the week processing tool %s is not built" % tool_path)
        self.tool_path = tool_path
        self.writer = writer
        self.history_path = history_path

    def process(self, pool):
        """Processes the pool's current week; the pool given is left as it is."""
        with tempfile.TemporaryDirectory(prefix="talvora-week-") as directory:
            before, results, after = (os.path.join(directory, name) for name in ("BEFORE.DAT", "WKRS.DAT", "AFTER.DAT"))
            self.writer.write(pool, before)
            command = [self.tool_path, before, results, after] + ([self.history_path] if self.history_path else [])
            completed = subprocess.run(command, capture_output=True, text=True)
            if completed.returncode != 0:
                raise RuntimeError("%s failed: %s" % (TOOL_NAME, completed.stderr.strip()))
            with open(after, "rb") as file:
                pool_bytes = file.read()
            with open(results, "rb") as file:
                results_bytes = file.read()
        pool_after, _ = parse_pool_data_base(TOOL_NAME + " pool", decode_lines(TOOL_NAME + " pool", pool_bytes))
        week_results = parse_results_file(TOOL_NAME + " results", decode_lines(TOOL_NAME + " results", results_bytes))
        return ProcessedWeek(pool_after, week_results, pool_bytes, results_bytes)

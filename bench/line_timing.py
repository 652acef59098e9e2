#!/usr/bin/env python3
"""Times how long a program takes to exit after it prints a given line, or,
with --from-start, how long it takes from its start to printing that line.

Runs COMMAND RUNS times, reads its standard output as it comes (line-buffered
through stdbuf) and measures, on a monotonic clock, from the arrival of the
first line that starts with PREFIX to the moment the process is reaped. For a
headless run the line is the summary, printed right after the last frame, so
the figure is the program's teardown. With --from-start the figure runs from
just before the process is started to the line's arrival instead: for
`--headless --frames 1` the line "done:" comes right after the first frame.
Prints each run and the median.

  line_timing.py [-n RUNS] [--prefix PREFIX] [--from-start] -- COMMAND [ARG ...]
"""
import argparse
import statistics
import subprocess
import sys
import time


def one_run(command, prefix, from_start):
    started = time.monotonic()
    process = subprocess.Popen(["stdbuf", "-oL"] + command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    seen = None
    for line in process.stdout:
        if seen is None and line.decode(errors="replace").startswith(prefix):
            seen = time.monotonic()
    process.wait()
    ended = time.monotonic()
    if seen is None:
        sys.exit(f"no line starting with {prefix!r} (exit code {process.returncode})")
    if process.returncode != 0:
        sys.exit(f"the command failed with exit code {process.returncode}")
    if from_start:
        return (seen - started) * 1000.0
    return (ended - seen) * 1000.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-n", type=int, default=5)
    parser.add_argument("--prefix", default="summary:")
    parser.add_argument("--from-start", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command given")
    times = [one_run(command, options.prefix, options.from_start) for _ in range(options.n)]
    print("start to the line, ms:" if options.from_start else "exit after the line, ms:", " ".join(f"{t:.1f}" for t in times))
    print(f"median {statistics.median(times):.1f} ms, min {min(times):.1f}, max {max(times):.1f}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Runs GoogleTest programs and ends with "N passed, N failed".

A test that crashes or hangs fails alone: its program is started again for the tests after it. A long test that prints
"Still working: ..." after each stretch of its work gets the time limit afresh. A program named as PROGRAM=PATTERN runs
only its tests that match PATTERN.
"""
import argparse
import os
import queue
import re
import subprocess
import sys
import threading
import time

SECONDS_PER_TEST = 180
EVENT = re.compile(r"\[ +(RUN|OK|FAILED|SKIPPED) +\] ([^\s,]+)")
PROGRESS = re.compile(r"Still working: ")
FRAME = re.compile(r"frame (\S+)\+(0x[0-9a-f]+)")


def command(program, *arguments):
    return ([os.environ["WINE"]] if program.endswith(".exe") else []) + [program, *arguments]


def list_tests(program, pattern):
    listing = subprocess.run(command(program, "--gtest_list_tests", f"--gtest_filter={pattern}"),
                             stdout=subprocess.PIPE, text=True, errors="replace", timeout=SECONDS_PER_TEST)
    if listing.returncode != 0:
        return None
    tests, suite = [], ""
    for line in listing.stdout.splitlines():
        name = line.split("#")[0].strip()
        if line.startswith("  "):
            tests.append(suite + name)
        else:
            suite = name
    return tests


def output_lines(process):
    """Yields the process's lines, and kills it when one test takes too long."""
    lines = queue.Queue()

    def read():
        for line in process.stdout:
            lines.put(line.rstrip())
        lines.put(None)

    threading.Thread(target=read, daemon=True).start()
    deadline = time.monotonic() + SECONDS_PER_TEST
    while True:
        try:
            line = lines.get(timeout=max(deadline - time.monotonic(), 0))
        except queue.Empty:
            process.kill()
            yield f"No result after {SECONDS_PER_TEST} seconds."
            return
        if line is None:
            return
        if EVENT.match(line) or PROGRESS.match(line):
            deadline = time.monotonic() + SECONDS_PER_TEST
        yield line


def describe(program, line):
    """A frame of a crash as its function and source line; any other line as it is."""
    frame = FRAME.fullmatch(line)
    module = frame and os.path.join(os.path.dirname(program), frame[1])
    if not module or not os.path.exists(module):
        return line
    return subprocess.run(["llvm-symbolizer-19", "--relative-address", "--pretty-print", "--basenames", "--obj", module,
                           frame[2]], stdout=subprocess.PIPE, text=True).stdout.strip()


def run_once(program, tests, verbose):
    """Runs tests until the program ends. Answers {test: passed} for those that were started."""
    flags = program + ".flags"  # A command line has no room for so many names.
    with open(flags, "w") as file:
        file.write("--gtest_color=no\n--gtest_filter=" + ":".join(tests) + "\n")
    process = subprocess.Popen(command(program, f"--gtest_flagfile={flags}"), stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    results, running, said = {}, None, []

    def report(name):
        print(f"FAILED {name}", *(() if verbose else said), sep="\n    ", flush=True)

    for line in output_lines(process):
        line = describe(program, line)
        if verbose:
            print(line, flush=True)
        event = EVENT.search(line)
        if event and event[1] == "RUN":
            running, said = event[2], []
        elif event and event[2] == running:
            results[running] = event[1] == "OK"
            if not results[running]:
                report(running)
            running, said = None, []
        else:
            said.append(line)

    status = process.wait()
    if running or not results or (status != 0 and all(results.values())):
        name = running or f"{program} (outside any test)"
        said.append(f"The program ended with status {status}.")
        results[name] = False
        report(name)
    return results


def run_program(program, pattern, verbose):
    program, _, own = program.partition("=")
    tests = list_tests(program, pattern)
    if tests is not None and own:
        chosen = list_tests(program, own)
        tests = chosen and [test for test in tests if test in chosen]
    if tests is None:
        print(f"FAILED {program} does not start")
        return {program: False}
    results = {}
    while tests:
        results.update(run_once(program, tests, verbose))
        left = [test for test in tests if test not in results]
        if len(left) == len(tests):
            results.update(dict.fromkeys(left, False))
            break
        tests = left
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--filter", default="*")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()

    outcomes = []
    for program in arguments.programs:
        start = time.monotonic()
        results = list(run_program(program, arguments.filter, arguments.verbose).values())
        print(f"{program}: {sum(results)} of {len(results)} in {time.monotonic() - start:.1f} s", flush=True)
        outcomes += results
    print(f"{outcomes.count(True)} passed, {outcomes.count(False)} failed")
    return 0 if outcomes and all(outcomes) else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""tidy_files.py [--since REF]: lists the source files of the checked build that clang-tidy reads, one a line.

With --since, only those that a change since REF can have made unclean: the sources that differ from REF (committed or
not) and every source that includes a header that does, however deeply. A change to clang-tidy's settings or to the
build's flags can make any file unclean, so then every file is listed, and a line on stderr says why."""
import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKED = ("src", "sim", "tools", "bench", "tests")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# Folders that quoted includes are looked up in, besides the including file's own.
SEARCHED = (ROOT / "src", ROOT, ROOT / "tests")
# What decides how every file is read: clang-tidy's settings and the compile flags.
EVERYTHING = re.compile(r"(^|/)(\.clang-tidy|CMakeLists\.txt|CMakePresets\.json)$|^cmake/|^scripts/tidy")


def checked_sources():
    entries = json.loads((ROOT / "build/checked/compile_commands.json").read_text())
    paths = {pathlib.Path(entry["file"]).resolve() for entry in entries}
    names = (path.relative_to(ROOT) for path in paths if path.is_relative_to(ROOT) and path.suffix == ".cpp")
    return sorted(name for name in names if name.parts[0] in CHECKED)


def changed_since(base):
    def git(*arguments):
        return subprocess.run(["git", *arguments], cwd=ROOT, check=True, capture_output=True, text=True).stdout.splitlines()

    changed = git("diff", "--name-only", "--no-renames", base, "--")
    return set(changed) | set(git("ls-files", "--others", "--exclude-standard"))


def includers():
    """Maps each header of the checkout to the files that include it by a quoted name."""
    found = {}
    for top in CHECKED:
        for path in (ROOT / top).rglob("*"):
            if path.suffix not in (".cpp", ".h", ".inc"):
                continue
            for line in path.read_text(errors="replace").splitlines():
                include = INCLUDE.match(line)
                if not include:
                    continue
                for folder in (path.parent, *SEARCHED):
                    header = folder / include[1]
                    if header.is_file():
                        found.setdefault(header.resolve().relative_to(ROOT), set()).add(path.relative_to(ROOT))
                        break
    return found


def touched(sources, changed):
    included_by = includers()
    reached = {pathlib.Path(name) for name in changed}
    waiting = list(reached)
    while waiting:
        for including in included_by.get(waiting.pop(), ()):
            if including not in reached:
                reached.add(including)
                waiting.append(including)
    return [name for name in sources if name in reached]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--since", metavar="REF")
    since = parser.parse_args().since
    sources = checked_sources()
    if since:
        changed = changed_since(since)
        settings = sorted(name for name in changed if EVERYTHING.search(name))
        if settings:
            print(f"{settings[0]} changed since {since}: every file is checked.", file=sys.stderr)
        else:
            sources = touched(sources, changed)
    print("\n".join(map(str, sources)))


if __name__ == "__main__":
    main()

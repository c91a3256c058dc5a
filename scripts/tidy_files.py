#!/usr/bin/python3
"""tidy_files.py [--since REF]: lists the source files of the checked build that clang-tidy reads, one a line.

With --since, only those that a change since REF can have made unclean: the sources that differ from REF (committed or
not), every source that includes a header that does, however deeply, and every source below a folder whose clang-tidy
settings or build settings changed; every source, when those of the whole tree did."""
import argparse
import json
import pathlib
import re
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKED = ("src", "sim", "tools", "bench", "tests")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# Folders that quoted includes are looked up in, besides the including file's own.
SEARCHED = (ROOT / "src", ROOT, ROOT / "tests")
# What decides how every file is read: clang-tidy's settings and the compile flags of the whole build. A folder's own
# settings (.clang-tidy, CMakeLists.txt) decide only how the files below it are read.
EVERYTHING = re.compile(r"^(\.clang-tidy|CMakeLists\.txt|CMakePresets\.json|cmake/.*|scripts/tidy.*)$")
FOLDER_SETTINGS = re.compile(r"^(.+)/(\.clang-tidy|CMakeLists\.txt)$")


def checked_sources():
    """Maps each source to the folders whose CMakeLists.txt builds it."""
    sources = {}
    for entry in json.loads((ROOT / "build/checked/compile_commands.json").read_text()):
        path = pathlib.Path(entry["file"]).resolve()
        if path.suffix != ".cpp" or not path.is_relative_to(ROOT) or path.relative_to(ROOT).parts[0] not in CHECKED:
            continue
        arguments = shlex.split(entry["command"])
        # The object is written below the build folder of the CMakeLists.txt that made its target.
        target = arguments[arguments.index("-o") + 1]
        sources.setdefault(path.relative_to(ROOT), set()).add(pathlib.Path(target.split("CMakeFiles/")[0]))
    return sources


def changed_since(base):
    def git(*arguments):
        answer = subprocess.run(["git", *arguments], cwd=ROOT, check=True, capture_output=True, text=True)
        return answer.stdout.splitlines()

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
    """The sources that a change of the given files can have made unclean."""
    if any(EVERYTHING.match(name) for name in changed):
        return sorted(sources)
    reached = {pathlib.Path(name) for name in changed}
    for settings in filter(None, map(FOLDER_SETTINGS.match, changed)):
        folder = pathlib.Path(settings[1])
        for name, builders in sources.items():
            if name.is_relative_to(folder) or any(builder.is_relative_to(folder) for builder in builders):
                reached.add(name)
    included_by = includers()
    waiting = list(reached)
    while waiting:
        for including in included_by.get(waiting.pop(), ()):
            if including not in reached:
                reached.add(including)
                waiting.append(including)
    return sorted(name for name in sources if name in reached)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--since", metavar="REF")
    since = parser.parse_args().since
    sources = checked_sources()
    for name in touched(sources, changed_since(since)) if since else sorted(sources):
        print(name)


if __name__ == "__main__":
    main()

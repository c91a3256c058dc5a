#!/usr/bin/python3
"""Fails when a file of src/ includes a folder that comes after its own or one header twice, or when rules/ leaves the
standard library."""
import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
ORDER = [line for line in (SOURCES / "folders.txt").read_text().splitlines() if not line.startswith("#")]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def is_allowed(folder, delimiter, header):
    if delimiter == "<":
        return folder != "rules" or not header.endswith(".h")
    top = header.split("/")[0]
    if folder == "rules":
        return top == "rules"
    return top == "resources" or top in ORDER[:ORDER.index(folder) + 1]


def faults():
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc"):
            continue
        name = path.relative_to(SOURCES)
        folder = name.parts[0]
        if folder not in ORDER:
            yield f"src/{name}: src/folders.txt does not list {folder}"
            continue
        seen = set()
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            if not is_allowed(folder, *include.groups()):
                yield f"src/{name}:{number}: {folder}/ may not include {include[2]}"
            if include[2] in seen:
                yield f"src/{name}:{number}: includes {include[2]} twice"
            seen.add(include[2])


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)

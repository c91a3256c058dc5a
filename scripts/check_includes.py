#!/usr/bin/python3
"""Fails when a file of src/ includes a folder that comes after its own or one header twice, or when rules/ leaves the
standard library; and when a test of a folder, or the support of the tests of a folder, includes a folder of src/ or of
tests/support/ that comes after it."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
TESTS = ROOT / "tests"
ORDER = [line for line in (SOURCES / "folders.txt").read_text().splitlines() if not line.startswith("#")]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
CODE = (".h", ".cpp", ".inc")
# What the built DLL exports: a test may call it by address from any folder.
EXPORTS = "entry/exports.h"


def is_allowed(folder, delimiter, header):
    if delimiter == "<":
        return folder != "rules" or not header.endswith(".h")
    top = header.split("/")[0]
    if folder == "rules":
        return top == "rules"
    return top == "resources" or top in ORDER[:ORDER.index(folder) + 1]


def code_files(root):
    for path in sorted(root.rglob("*")):
        if path.suffix in CODE:
            yield path, path.relative_to(root)


def includes(path):
    for number, line in enumerate(path.read_text().splitlines(), 1):
        include = INCLUDE.match(line)
        if include:
            yield number, include[1], include[2]


def source_faults():
    for path, name in code_files(SOURCES):
        folder = name.parts[0]
        if folder not in ORDER:
            yield f"src/{name}: src/folders.txt does not list {folder}"
            continue
        seen = set()
        for number, delimiter, header in includes(path):
            if not is_allowed(folder, delimiter, header):
                yield f"src/{name}:{number}: {folder}/ may not include {header}"
            if header in seen:
                yield f"src/{name}:{number}: includes {header} twice"
            seen.add(header)


def is_allowed_in_test(folder, header):
    """A folder's test program links src/FOLDER/ with the folders before it, and tests/support/*.cpp, which brings
    base/ to every one but that of rules/, which runs without Windows."""
    parts = header.split("/")
    if header == EXPORTS:
        return True
    if parts[0] == "support" and len(parts) > 2 and parts[1] in ORDER:
        return ORDER.index(parts[1]) <= ORDER.index(folder)
    if parts[0] not in ORDER:
        return True
    if folder == "rules":
        return parts[0] == "rules"
    return parts[0] in ("platform", "base") or ORDER.index(parts[0]) <= ORDER.index(folder)


def test_faults():
    for path, name in code_files(TESTS):
        folder = name.parts[0]
        if folder == "support":
            # The files directly in tests/support/ serve every test program.
            folder = name.parts[1] if len(name.parts) > 2 else "base"
        if folder not in ORDER:
            continue
        for number, delimiter, header in includes(path):
            if delimiter == '"' and not is_allowed_in_test(folder, header):
                yield f"tests/{name}:{number}: a test of {folder}/ may not include {header}"


if __name__ == "__main__":
    sys.exit("\n".join([*source_faults(), *test_faults()]) or 0)

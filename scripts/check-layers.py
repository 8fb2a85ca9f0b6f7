#!/usr/bin/env python3
"""Fails when a source includes a header against the layer order.

The product folders stand in one order: base, platform, text, services,
components, lists, banner, app. A file may include headers of its own folder
and of folders to its left only. Inside a folder the subfolders have an order
of their own (SUBFOLDERS; "" stands for the files directly in the folder),
and a subfolder may include only its own headers and those of subfolders
before it. A subfolder that is not ranked there is a fault too, so a new one
has to be given its place.

Inside platform/ each subfolder is a library of its own: it may include its
own headers and those of the platform libraries its CMakeLists.txt links,
directly or through them.

Tests and benchmarks are checked as well:
- a folder's tests/ see the whole folder and everything to its left, plus
  tests/support;
- a folder's test helpers (headers under <folder>/tests/) serve that folder's
  tests only;
- tests/support serves every folder's tests, so it sees base and platform
  only;
- tests/e2e, tests/smoke (and any other tests/<name>) and bench/ stand after
  app: they see every product folder and tests/support, and only
  tests/<name> itself sees its own helpers.

Usage: check-layers.py [repository root]
"""
import os
import re
import sys

FOLDERS = ["base", "platform", "text", "services", "components", "lists", "banner", "app"]
SUBFOLDERS = {
    "services": ["clocks", "threads", "files", "settings", "window", "processes"],
    "components": ["", "scroll", "label", "pictures", "button", "edit", "colour", "combo"],
    "lists": ["", "json", "listbox", "tree"],
    "banner": ["web", "inputbox", "news", "brand"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
PLATFORM_LINK = re.compile(r"\bkestrum_platform_(\w+)\b")
SOURCES = (".h", ".hpp", ".cpp", ".c", ".rc")
WALKED = FOLDERS + ["tests", "bench"]
TOP = len(FOLDERS)  # the rank of tests/<name> (but support) and bench/


def platform_links(root):
    """Each platform subfolder -> the platform subfolders it may include:
    itself and what its CMakeLists.txt links, followed through."""
    direct = {}
    platform = os.path.join(root, "platform")
    for name in sorted(os.listdir(platform)):
        cmake = os.path.join(platform, name, "CMakeLists.txt")
        if name == "tests" or not os.path.isfile(cmake):
            continue
        with open(cmake, encoding="utf-8") as handle:
            text = handle.read()
        direct[name] = {link for link in PLATFORM_LINK.findall(text) if link != name}
    reach = {}
    for name in direct:
        seen, todo = {name}, [name]
        while todo:
            for link in direct.get(todo.pop(), ()):
                if link not in seen:
                    seen.add(link)
                    todo.append(link)
        reach[name] = seen
    return reach


class Place:
    """Where a repository path stands: its top folder, its subfolder, and
    whether it is test code (and whose)."""

    def __init__(self, path):
        parts = path.split("/")
        self.top = parts[0]
        self.tests_of = None  # the folder whose tests/ holds this file
        if self.top in FOLDERS and len(parts) > 2 and parts[1] == "tests":
            self.tests_of = self.top
        self.sub = parts[1] if len(parts) > 2 else ""
        self.test_tool = parts[1] if self.top == "tests" and len(parts) > 2 else None

    def rank(self):
        if self.top in FOLDERS:
            return FOLDERS.index(self.top)
        if self.top == "tests" and self.test_tool == "support":
            return FOLDERS.index("platform")
        return TOP


def fault(source, header, links):
    """Why including `header` from `source` is against the order; None when
    it is allowed."""
    mine, theirs = Place(source), Place(header)
    if theirs.top not in WALKED:
        return None  # not one of ours (a generated or outside header)
    # Test helpers: tests/support for all tests, a folder's own for its own.
    if theirs.top == "tests":
        if theirs.test_tool == "support":
            if mine.tests_of or mine.top in ("tests", "bench"):
                return None
            return "tests/support serves tests only"
        if mine.top == "tests" and mine.test_tool == theirs.test_tool:
            return None
        return f"tests/{theirs.test_tool} serves its own tests only"
    if theirs.top == "bench":
        return None if mine.top == "bench" else "bench/ serves the benchmarks only"
    if theirs.tests_of:
        if mine.tests_of == theirs.tests_of:
            return None
        return f"{theirs.tests_of}/tests serves {theirs.tests_of}'s own tests only"
    # Product headers.
    if theirs.rank() > mine.rank():
        return f"{mine.top} stands before {theirs.top}"
    if theirs.rank() < mine.rank() or mine.tests_of or mine.top != theirs.top:
        return None
    return within_folder(mine, theirs, links)


def within_folder(mine, theirs, links):
    folder = mine.top
    if folder == "platform":
        if not theirs.sub:
            return "every platform header lives in a subfolder"
        if not mine.sub:
            return "every platform source lives in a subfolder"
        allowed = links.get(mine.sub)
        if allowed is None:
            return f"platform/{mine.sub} has no CMakeLists.txt naming its links"
        if theirs.sub not in allowed:
            return f"platform/{mine.sub} does not link platform/{theirs.sub}"
        return None
    order = SUBFOLDERS.get(folder)
    if order is None:
        return None  # a folder without ranked subfolders
    for place in (mine, theirs):
        if place.sub not in order:
            return f"{folder}/{place.sub or '.'} has no place in {folder}'s order"
    if order.index(theirs.sub) > order.index(mine.sub):
        return f"{folder}/{mine.sub or '.'} stands before {folder}/{theirs.sub or '.'}"
    return None


def sources(root):
    for folder in WALKED:
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs[:] = sorted(d for d in subdirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(SOURCES):
                    path = os.path.join(directory, name)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def check(root):
    """The faults of the tree at `root`, one text each."""
    links = platform_links(root)
    faults = []
    for path, source in sources(root):
        with open(path, encoding="utf-8", errors="replace") as handle:
            text = handle.read()
        for match in INCLUDE.finditer(text):
            header = match.group(1)
            if "/" not in header:
                continue
            why = fault(source, header, links)
            if why:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{source}:{line}: includes {header}: {why}")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} include(s) against the order " + " -> ".join(FOLDERS))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

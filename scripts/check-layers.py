#!/usr/bin/env python3
"""Fails when a source includes a header of a folder to its right.

The folders stand in one order: base, platform, text, services, components,
lists, banner, app. Inside platform/ the subfolders stand in their own order
(system, paint, win, controls, app, then the leaves net, svg, image). A file may include headers of its
own folder and of folders to its left only. A folder's tests/ count as the
folder itself and may also use tests/support.

Usage: check-layers.py [repository root]
"""
import os
import re
import sys

FOLDERS = ["base", "platform", "text", "services", "components", "lists", "banner", "app"]
PLATFORM = ["system", "paint", "win", "controls", "app", "net", "svg", "image"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".hpp", ".cpp", ".c", ".rc")


def rank(path):
    """(folder rank, platform subfolder rank) of a repository path; None when
    the path lies outside the ordered folders."""
    parts = path.replace("\\", "/").split("/")
    if parts[0] not in FOLDERS:
        return None
    top = FOLDERS.index(parts[0])
    sub = -1
    if parts[0] == "platform" and len(parts) > 2 and parts[1] in PLATFORM:
        sub = PLATFORM.index(parts[1])
    return (top, sub)


def allowed(source, header):
    if header.startswith("tests/support/"):
        return "/tests/" in "/" + source
    if "/tests/" in header:  # a folder's test helpers serve its own tests only
        return source.startswith(header[: header.index("/tests/") + len("/tests/")])
    mine, theirs = rank(source), rank(header)
    if mine is None or theirs is None:
        return True
    if theirs[0] != mine[0]:
        return theirs[0] < mine[0]
    if mine[0] == FOLDERS.index("platform"):
        if theirs[1] < 0:
            return False  # every platform header lives in a subfolder
        if mine[1] < 0:
            return True   # platform/tests sees every layer
        return theirs[1] <= mine[1]
    return True


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for folder in FOLDERS:
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs[:] = [d for d in subdirs if not d.startswith(".")]
            for name in files:
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(directory, name)
                source = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as handle:
                    text = handle.read()
                for match in INCLUDE.finditer(text):
                    header = match.group(1)
                    if "/" in header and not allowed(source, header):
                        line = text.count("\n", 0, match.start()) + 1
                        faults.append(f"{source}:{line}: includes {header} against the layer order")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the order " + " -> ".join(FOLDERS) +
              " (platform: " + " -> ".join(PLATFORM) + ")")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

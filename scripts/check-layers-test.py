#!/usr/bin/env python3
"""Checks check-layers.py itself: it passes on a copy of the tree, and each
include planted against one of its rules makes it fail on exactly the file
that was planted.

Usage: check-layers-test.py [repository root]
"""
import importlib.util
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# (planted file, included header, the rule it breaks)
PLANTED = [
    ("text/Planted.cpp", "services/files/PathExists.h", "a folder includes one to its right"),
    ("platform/win/Planted.cpp", "platform/app/AppFrame.h", "a platform layer includes one it does not link"),
    ("platform/net/Planted.cpp", "platform/paint/Picture.h", "net links system only"),
    ("platform/svg/Planted.cpp", "platform/win/WinControl.h", "svg links paint and system only"),
    ("platform/image/Planted.cpp", "platform/controls/CtlEdit.h", "image links paint and system only"),
    ("services/files/Planted.cpp", "services/window/KeyState.h", "files stands before window"),
    ("services/clocks/Planted.cpp", "services/threads/ThreadPool.h", "clocks stands before threads"),
    ("services/extra/Planted.cpp", "services/clocks/Clock.h", "a subfolder without a place"),
    ("components/Planted.cpp", "components/scroll/ScrollBar.h", "the folder's own files stand first"),
    ("components/scroll/Planted.cpp", "components/combo/ComboBox.h", "scroll stands before combo"),
    ("lists/json/Planted.cpp", "lists/tree/TreeBox.h", "json stands before tree"),
    ("lists/listbox/Planted.cpp", "lists/tree/TreeNodes.h", "listbox stands before tree"),
    ("banner/web/Planted.cpp", "banner/brand/BrandBanner.h", "web stands before brand"),
    ("banner/news/Planted.cpp", "banner/brand/BrandBanner.h", "news stands before brand"),
    ("tests/support/Planted.cpp", "services/settings/SettingsStore.h", "tests/support sees base and platform only"),
    ("tests/support/Planted.cpp", "tests/e2e/KestrumE2e.h", "tests/e2e serves its own tests only"),
    ("lists/tests/Planted.cpp", "tests/e2e/KestrumE2e.h", "tests/e2e serves its own tests only"),
    ("lists/tests/Planted.cpp", "banner/brand/BrandBanner.h", "a folder's tests see no folder to its right"),
    ("bench/Planted.cpp", "lists/tests/ListTestHost.h", "a folder's test helpers serve its own tests"),
    ("tests/e2e/Planted.cpp", "bench/Planted.h", "bench serves the benchmarks only"),
    ("components/combo/Planted.cpp", "tests/support/TestSupport.h", "tests/support serves tests only"),
]


def load_checker():
    found = importlib.util.spec_from_file_location("check_layers", os.path.join(HERE, "check-layers.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def copy_tree(root, target, walked):
    for folder in walked:
        source = os.path.join(root, folder)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(target, folder),
                            ignore=shutil.ignore_patterns(".*", "build*"))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    checker = load_checker()
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "tree")
        copy_tree(root, tree, checker.WALKED)
        clean = checker.check(tree)
        if clean:
            failures.append("the unplanted copy has faults:\n  " + "\n  ".join(clean))
        for planted, header, rule in PLANTED:
            path = os.path.join(tree, planted)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            existed = os.path.exists(path)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(f'#include "{header}"\n')
            faults = checker.check(tree)
            mine = [line for line in faults if line.startswith(planted + ":")]
            others = [line for line in faults if not line.startswith(planted + ":")]
            if len(mine) != 1 or others:
                failures.append(f"{planted} including {header} ({rule}): got {faults or 'no fault'}")
            if not existed:
                os.remove(path)
    for line in failures:
        print(line)
    if failures:
        return 1
    print(f"check-layers passes on the tree and catches all {len(PLANTED)} planted includes")
    return 0


if __name__ == "__main__":
    sys.exit(main())

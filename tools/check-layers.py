#!/usr/bin/env python3
"""Checks that no file of the program includes a header of a layer above its own.

The build gives each layer an include path that holds only its own headers and those below,
but a quoted include is looked up in the including file's folder first, and for the files
loose in src/ that folder holds headers of every layer ("AdEdit.h", "TfmAbout.h",
"main/TfmMain.h"). This script resolves every #include "..." of every file in the layer
table the build writes (<build>/layers/layers.txt: rank, layer, include name, file) as the
compiler does, and fails on each one that lands on a higher layer's file, and on every file
of src/ or common/ that has no layer.

Usage: check-layers.py <layer table> <source root>
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path):
    by_file, by_name = {}, {}
    with open(path, encoding="utf-8") as table:
        for row in table:
            if not row.strip():
                continue
            rank, layer, name, file = row.rstrip("\n").split("\t")
            entry = (int(rank), layer)
            by_file[os.path.normcase(os.path.realpath(file))] = entry
            if name != "-":
                by_name[name] = (entry, file)
    return by_file, by_name


def resolve(including, name, by_file, by_name):
    """The (rank, layer) and path the include reaches, or None when it is no file of ours."""
    beside = os.path.realpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(beside):
        return by_file.get(os.path.normcase(beside), "unlayered"), beside
    if name in by_name:
        entry, file = by_name[name]
        return entry, file
    return None, None


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    by_file, by_name = read_table(sys.argv[1])
    root = os.path.realpath(sys.argv[2])
    ours = [os.path.join(root, "src"), os.path.join(root, "common")]
    faults = []
    for key, (rank, layer) in sorted(by_file.items()):
        if not key.endswith((".cpp", ".h")):
            continue
        with open(key, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                entry, target = resolve(key, match.group(1), by_file, by_name)
                if entry is None:
                    continue
                where = "%s:%d" % (os.path.relpath(key, root), number)
                shown = os.path.relpath(target, root)
                if entry == "unlayered":
                    if any(target.startswith(folder + os.sep) for folder in ours):
                        faults.append('%s: "%s" is %s, which has no layer'
                                      % (where, match.group(1), shown))
                elif entry[0] > rank:
                    faults.append('%s: layer %s includes "%s" (%s) of layer %s above it'
                                  % (where, layer, match.group(1), shown, entry[1]))
    for folder in ours:
        for parent, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(parent, name)
                if name.endswith((".cpp", ".h", ".rc")) and \
                        os.path.normcase(os.path.realpath(path)) not in by_file:
                    faults.append("%s has no layer" % os.path.relpath(path, root))
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in the layers" % len(faults))
        return 1
    print("%d files, every include stays in its layer or below" % len(by_file))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Checks that the word processor's layers build only on the ones below them.

    check_layers.py LAYER...    (the folders of platform/word, lowest first)

A file of a layer may include its own layer's headers and those of the layers
before it, never a later layer's. Tests (files named *test*) are exempt: their
cases drive a whole word processor, so they may use any layer, and so may what
they share, which stands in testing/ above the layers and is never included by
a layer's own code. Prints each include that breaks the order and exits 1 when
there is one.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"platform/word/([^/"]+)/', re.MULTILINE)


def main(layers):
    here = pathlib.Path(__file__).resolve().parent
    rank = {layer: i for i, layer in enumerate(layers)}
    folders = {p.name for p in here.iterdir() if p.is_dir()} - {"__pycache__", "testing"}
    faults = [f"{name}/: a folder that is not a layer" for name in sorted(folders - set(rank))]
    for layer in layers:
        for path in sorted((here / layer).glob("*")):
            if path.suffix not in (".h", ".cpp") or "test" in path.name:
                continue
            for used in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if rank.get(used, len(layers)) > rank[layer]:
                    faults.append(f"{layer}/{path.name} includes {used}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Checks that every error the word processor raises with its own text says it in Chinese.

    check_error_texts.py

The descriptions reach the teacher in the programs' messages, as a Chinese
installation's would. Looks at the text given where an error is raised
(raise(number, "..."), the server's refusals, refuse(caller, number, "..."), and
the file errors, PackageError(kind, "...")) in the
word processor's sources, tests left out. Prints each English one and exits 1
when there is one.
"""
import pathlib
import re
import sys

RAISED = re.compile(
    r'\b(?:(?:raise|PackageError)\(|refuse\(\s*\w+\s*,)\s*[\w:]+\s*,\s*'
    r'QStringLiteral\("((?:[^"\\]|\\.)*)"\)',
    re.DOTALL)
CHINESE = re.compile(r"[\u4e00-\u9fff]")


def main():
    here = pathlib.Path(__file__).resolve().parent
    faults = []
    checked = 0
    for path in sorted(here.rglob("*.cpp")):
        if "test" in path.name:
            continue
        text = path.read_text(encoding="utf-8")
        for match in RAISED.finditer(text):
            checked += 1
            if not CHINESE.search(match.group(1)):
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{path.relative_to(here)}:{line}: {match.group(1)}")
    for fault in faults:
        print(fault)
    if checked == 0:
        print("no raised error texts found: the pattern no longer matches the sources")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

"""Checks that every error text the program raises for a window says it in Chinese.

    check_error_texts.py

A failed step reaches the teacher as a message: the description of the error it
raised, as a Chinese installation's would read. Looks at the text given where an
error is raised with a text of its own (raise(number, "..."), refuse(caller,
number, "..."), fail(number, "..."), and the errors of the word processor's
files, the database, the controls and the pictures: PackageError, DbError,
ControlError, PictureError and AutomationError) in every folder whose code runs
behind the program's windows, tests, fixtures and fakes left out. A text with
letters and no Chinese character is a fault; one of placeholders and signs only
("%1（%2）") is not. Prints each fault and exits 1 when there is one.
"""
import pathlib
import re
import sys

# The folders of the programs a teacher uses; the benchmarks, the fuzzers and the
# build-time tools of assets/ show nothing to a teacher.
FOLDERS = [
    "addin", "apps/addin_register", "apps/corvane", "apps/quillet", "apps/wordhost", "atoms",
    "chains", "controls", "coords", "drop", "engine", "examtools", "input", "palettes",
    "platform", "refdata", "resources", "rings", "shell",
]
SKIPPED_NAMES = ("test", "fixture", "fake")

CALL = re.compile(
    r'\b(?:raise|refuse|fail|PackageError|DbError|ControlError|PictureError|AutomationError)\(')
# The first text given in the call, before the statement ends.
TEXT = re.compile(r'[^;]*?(?:QStringLiteral\(|\bu)"((?:[^"\\]|\\.)*)"', re.DOTALL)
CHINESE = re.compile(r"[\u4e00-\u9fff]")
LETTER = re.compile(r"[A-Za-z]")


def sources(root):
    for folder in FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            if any(word in path.name for word in SKIPPED_NAMES):
                continue
            yield path


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    checked = 0
    for path in sources(root):
        text = path.read_text(encoding="utf-8")
        for call in CALL.finditer(text):
            given = TEXT.match(text, call.end())
            if not given:
                continue
            checked += 1
            words = given.group(1)
            if LETTER.search(words) and not CHINESE.search(words):
                line = text.count("\n", 0, given.start(1)) + 1
                faults.append(f"{path.relative_to(root)}:{line}: {words}")
    for fault in faults:
        print(fault)
    if checked == 0:
        print("no raised error texts found: the pattern no longer matches the sources")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

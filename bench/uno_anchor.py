#!/usr/bin/python3
"""The office suite anchor for a chemistry line across processes.

Starts the office suite headless with a profile of its own, connects to it
over its socket bridge and writes lines of 22 formatted runs into a hidden
text document, the way our engine writes a chemistry line: runs alternating
plain, subscript and superscript, each one two format switches and its
text. Prints the median time per line and the calls per line.
Runs with Debian's python3, which python3-uno extends.
"""
import argparse
import statistics
import time

import uno  # noqa: F401 (lets the com.sun.star modules below be imported)
from com.sun.star.beans import PropertyValue
from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK

from office_bridge import office_suite

RUNS = 22
# (text, escapement, height in percent): plain, subscript, superscript.
KINDS = [("＋Fe", 0, 100), ("2", -33, 58), ("3+", 33, 58)]
CALLS_PER_RUN = 3


def write_line(text, cursor):
    for run in range(RUNS):
        run_text, escapement, height = KINDS[run % 3]
        cursor.setPropertyValue("CharEscapement", escapement)
        cursor.setPropertyValue("CharEscapementHeight", height)
        text.insertString(cursor, run_text, False)


def measure(context, lines, lines_per_document):
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    hidden = PropertyValue(Name="Hidden", Value=True)
    times = []
    doc = None
    for line in range(lines):
        if line % lines_per_document == 0:
            if doc is not None:
                doc.close(True)
            doc = desktop.loadComponentFromURL(
                "private:factory/swriter", "_blank", 0, (hidden,))
            text = doc.Text
            cursor = text.createTextCursor()
        start = time.perf_counter()
        write_line(text, cursor)
        times.append(time.perf_counter() - start)
        text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
    doc.close(True)
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lines", type=int, default=200)
    parser.add_argument("--warmup", type=int, default=20)
    args = parser.parse_args()

    with office_suite("uno-anchor") as context:
        # A document stays about a page long, as on our side.
        times = measure(context, args.warmup + args.lines, 40)[args.warmup:]
    print(f"anchor_line_ms {statistics.median(times) * 1000:.4f}")
    print(f"anchor_calls_per_line {RUNS * CALLS_PER_RUN}")


if __name__ == "__main__":
    main()

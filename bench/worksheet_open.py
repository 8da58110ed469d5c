#!/usr/bin/python3
"""How long the office suite takes to open our worksheet, against its own save of it.

Starts the office suite headless with a profile of its own and, over its socket
bridge, opens the .docx we saved (build it with the worksheet_docx program),
stores it again as .docx with its own filter, and then opens both in turns,
warm, several rounds: each opening until its layout is done and its pages are
counted. Prints each round as it ends, the medians, the ratio ours / its own
and the machine's load. More .docx files (variants of ours) are timed in the
same rounds, each against the office suite's own save.
Runs with Debian's python3, which python3-uno extends.
"""
import argparse
import os
import statistics
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue

from office_bridge import desktop_of, office_suite


def url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


def open_hidden(desktop, path):
    hidden = PropertyValue(Name="Hidden", Value=True)
    return desktop.loadComponentFromURL(url(path), "_blank", 0, (hidden,))


def timed_open(desktop, path, pdf=None):
    """Seconds from the call until the document is laid out to its last page (and, with `pdf`,
    exported there), and its pages."""
    start = time.perf_counter()
    doc = open_hidden(desktop, path)
    cursor = doc.CurrentController.ViewCursor
    cursor.jumpToLastPage()
    pages = cursor.Page
    if pdf:
        doc.storeToURL(url(pdf), (PropertyValue(Name="FilterName",
                                                Value="writer_pdf_Export"),))
    seconds = time.perf_counter() - start
    doc.close(True)
    return seconds, pages


def load():
    return "load %.2f %.2f %.2f" % os.getloadavg()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("ours", help="the worksheet as we saved it")
    parser.add_argument("variants", nargs="*", help="more .docx files timed alike")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--keep", help="a folder to keep the office suite's own save in")
    parser.add_argument("--pdf", action="store_true",
                        help="time the export to PDF too, as a conversion does")
    args = parser.parse_args()

    files = [args.ours] + args.variants
    with tempfile.TemporaryDirectory(prefix="worksheet-open-") as work:
        own = os.path.join(args.keep or work, "office_own_save.docx")
        profile = os.path.join(work, "profile")
        with office_suite("worksheet-open", profile, wait_s=30) as context:
            desktop = desktop_of(context)
            doc = open_hidden(desktop, args.ours)
            doc.storeToURL(url(own), (PropertyValue(Name="FilterName",
                                                    Value="MS Word 2007 XML"),))
            doc.close(True)
            names = files + [own]
            for path in names:  # warm: every file once, untimed
                timed_open(desktop, path)
            times = {path: [] for path in names}
            print(load(), flush=True)
            for round_ in range(args.rounds):
                for path in names:
                    seconds, pages = timed_open(
                        desktop, path, os.path.join(work, "shown.pdf") if args.pdf else None)
                    times[path].append(seconds)
                    print(f"round {round_ + 1} {os.path.basename(path)} "
                          f"{seconds * 1000:.0f} ms, {pages} pages", flush=True)
    theirs = statistics.median(times[own])
    print(f"office_own_save_ms {theirs * 1000:.0f}")
    for path in files:
        median = statistics.median(times[path])
        print(f"{os.path.basename(path)}_ms {median * 1000:.0f} "
              f"ratio {median / theirs:.2f}")
    print(load())


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The office suite's shown window, driven for window_keys_perftest.

Starts the office suite on this process's X display, through its X11 window
part, with the profile given, prints "ready" and then answers commands read one
a line, each with one line:

  open PATH      loads PATH into a window of its own, titled with the file's
                 name, and lays it out to its last page: "opened PAGES"
  caret N PATH   the caret at the start of paragraph N (1 is the first; 0 is
                 the end of the text), in view: "at TEXT", the start of the
                 paragraph's text there

Ends the suite at the end of its input. Exits non-zero, saying why, when the
suite cannot be started. Runs with Debian's python3, which python3-uno extends.
"""
import argparse
import os
import sys
import uuid

import uno
from com.sun.star.beans import PropertyValue

from office_bridge import connect, desktop_of, end, launch, soffice_or_exit

WHO = "office_window"


def set_option(context, path, name, value):
    provider = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", context)
    access = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationUpdateAccess",
        (PropertyValue(Name="nodepath", Value=path),))
    access.setPropertyValue(name, value)
    access.commitChanges()


def open_shown(desktop, path):
    doc = desktop.loadComponentFromURL(
        uno.systemPathToFileUrl(os.path.abspath(path)), "_blank", 0, ())
    cursor = doc.CurrentController.ViewCursor
    cursor.jumpToLastPage()
    return doc, cursor.Page


def place_caret(doc, paragraph):
    cursor = doc.Text.createTextCursor()
    if paragraph == 0:
        cursor.gotoEnd(False)
    else:
        cursor.gotoStart(False)
        for _ in range(paragraph - 1):
            cursor.gotoNextParagraph(False)
    doc.CurrentController.ViewCursor.gotoRange(cursor.getStart(), False)
    cursor.gotoEndOfParagraph(True)
    return cursor.String[:16]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--profile", required=True,
                        help="the folder of the suite's user profile")
    args = parser.parse_args()
    sys.stdout.reconfigure(encoding="utf-8", line_buffering=True)
    soffice = soffice_or_exit(WHO)
    pipe = f"{WHO}-{uuid.uuid4().hex}"
    office = launch(soffice, args.profile, pipe, shown=True)
    context = None
    try:
        context = connect(WHO, pipe, office)
        # A dialog of tips on the first window would take the keys meant for the document.
        set_option(context, "/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", False)
        desktop = desktop_of(context)
        docs = {}
        print("ready")
        for line in sys.stdin:
            command, _, path = line.rstrip("\n").partition(" ")
            if command == "open":
                docs[path], pages = open_shown(desktop, path)
                print(f"opened {pages}")
            elif command == "caret":
                paragraph, _, path = path.partition(" ")
                print(f"at {place_caret(docs[path], int(paragraph))}")
            else:
                sys.exit(f"{WHO}: unknown command {command}")
        for doc in docs.values():
            doc.close(True)
    finally:
        end(office, context)


if __name__ == "__main__":
    main()

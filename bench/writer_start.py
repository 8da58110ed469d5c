#!/usr/bin/python3
"""The office suite's start, for the start benchmark to stand beside ours.

Launches the office suite with the profile given (made on the first start,
kept warm for the later ones), connects over its socket bridge as soon as it
listens and opens a blank text document; prints the milliseconds from the
launch until the document is there, then ends the office suite. The suite
installed here may have no window system part: it is started headless and
the document is hidden, so this is the suite's start without the painting
of its window.
Runs with Debian's python3, which python3-uno extends.
"""
import argparse
import time
import uuid

import uno  # noqa: F401 (lets the com.sun.star modules below be imported)
from com.sun.star.beans import PropertyValue

from office_bridge import connect, desktop_of, end, launch, soffice_or_exit


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--profile", required=True,
                        help="the folder of the suite's user profile")
    args = parser.parse_args()
    soffice = soffice_or_exit("writer_start")
    pipe = f"writer-start-{uuid.uuid4().hex}"
    launched = time.monotonic()
    office = launch(soffice, args.profile, pipe)
    context = None
    try:
        context = connect("writer_start", pipe, office, poll_s=0.005)
        doc = desktop_of(context).loadComponentFromURL(
            "private:factory/swriter", "_blank", 0,
            (PropertyValue(Name="Hidden", Value=True),))
        ready = time.monotonic()
        doc.close(True)
    finally:
        end(office, context)
    print(f"writer_blank_document_ms {(ready - launched) * 1000:.1f}")


if __name__ == "__main__":
    main()

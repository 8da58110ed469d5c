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
import shutil
import subprocess
import sys
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--profile", required=True,
                        help="the folder of the suite's user profile")
    args = parser.parse_args()
    soffice = shutil.which("soffice")
    if soffice is None:
        sys.exit("writer_start: the office suite is not installed")
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    pipe = f"writer-start-{uuid.uuid4().hex}"
    url = f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext"

    launched = time.monotonic()
    office = subprocess.Popen(
        [soffice, "--headless", "--invisible", "--norestore", "--nologo",
         f"-env:UserInstallation=file://{args.profile}",
         f"--accept=pipe,name={pipe};urp;StarOffice.ComponentContext"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # A cold start on a loaded machine can take minutes.
        deadline = launched + 300
        while True:
            try:
                context = resolver.resolve(url)
                break
            except NoConnectException:
                if office.poll() is not None or time.monotonic() > deadline:
                    sys.exit("writer_start: the office suite did not answer")
                time.sleep(0.005)
        desktop = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", context)
        doc = desktop.loadComponentFromURL(
            "private:factory/swriter", "_blank", 0,
            (PropertyValue(Name="Hidden", Value=True),))
        ready = time.monotonic()
        doc.close(True)
        try:
            desktop.terminate()
        except Exception:  # the bridge goes with the suite
            pass
    finally:
        try:
            office.wait(timeout=20)
        except subprocess.TimeoutExpired:
            office.kill()
            office.wait()
    print(f"writer_blank_document_ms {(ready - launched) * 1000:.1f}")


if __name__ == "__main__":
    main()

"""The office suite started headless for the benchmarks that stand it beside ours.

Each script starts its own copy with a profile of its own and talks to it over
its socket bridge on a pipe named for the run, so two scripts never meet.
Runs with Debian's python3, which python3-uno extends.
"""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

import uno
from com.sun.star.connection import NoConnectException

# A cold start on a loaded machine can take minutes.
ANSWER_DEADLINE_S = 300


def soffice_or_exit(who):
    soffice = shutil.which("soffice")
    if soffice is None:
        sys.exit(f"{who}: the office suite is not installed")
    return soffice


def launch(soffice, profile, pipe, shown=False):
    """The suite headless, or with `shown` on this process's X display through its X11 window
    part, no window of its own open until a document is loaded."""
    env = dict(os.environ, SAL_USE_VCLPLUGIN="gen") if shown else None
    return subprocess.Popen(
        [soffice] + ([] if shown else ["--headless"]) +
        ["--invisible", "--norestore", "--nologo",
         f"-env:UserInstallation=file://{profile}",
         f"--accept=pipe,name={pipe};urp;StarOffice.ComponentContext"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)


def connect(who, pipe, office, poll_s=0.2):
    """The suite's component context, as soon as it listens on `pipe`."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + ANSWER_DEADLINE_S
    while True:
        try:
            return resolver.resolve(
                f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if office.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{who}: the office suite did not answer")
            time.sleep(poll_s)


def desktop_of(context):
    return context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)


def end(office, context=None, wait_s=20):
    """Asks the suite to end, and ends it when it does not within `wait_s`."""
    if context is not None:
        try:
            desktop_of(context).terminate()
        except Exception:  # the bridge goes with the suite
            pass
    try:
        office.wait(timeout=wait_s)
    except subprocess.TimeoutExpired:
        office.kill()
        office.wait()


@contextlib.contextmanager
def office_suite(who, profile=None, wait_s=20):
    """Yields the component context of a suite started for this run alone."""
    soffice = soffice_or_exit(who)
    with contextlib.ExitStack() as stack:
        if profile is None:
            profile = stack.enter_context(tempfile.TemporaryDirectory(prefix=f"{who}-"))
        pipe = f"{who}-{uuid.uuid4().hex}"
        office = launch(soffice, profile, pipe)
        context = None
        try:
            context = connect(who, pipe, office)
            yield context
        finally:
            end(office, context, wait_s)

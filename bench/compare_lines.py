#!/usr/bin/env python3
"""Chemistry lines across processes, against the office suite anchor.

Runs engine_remote_perftest and the anchor (uno_anchor.py) in turn for a
number of rounds and prints the median of each figure over the rounds:
the time and round trips per line with the wordhost window hidden and
shown, the anchor's time per line, their ratios, and typing at the end of
a long paragraph against a short one. Without the office suite or its
Python bridge the anchor is skipped with a message.

    bench/compare_lines.py [--rounds N] [--build DIR] [--pin CPUS] [--busy N]

With idle processors every round trip also pays for waking the other
process on another processor (tens of microseconds); --pin runs both sides
on the given processors (taskset), which leaves the work itself. --busy N keeps N more processors busy for the
whole run (each a shell spinning in an endless loop), a machine where other
programs take their share.
"""
import argparse
import contextlib
import json
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
# The office suite's bridge comes with Debian's own interpreter.
SYSTEM_PYTHON = "/usr/bin/python3"


def anchor_missing():
    if shutil.which("soffice") is None:
        return "the office suite (soffice) is not installed"
    if subprocess.run([SYSTEM_PYTHON, "-c", "import uno"],
                      capture_output=True).returncode != 0:
        return "python3-uno is not installed"
    return None


def engine_round(pin, binary, out):
    subprocess.run(pin + [binary, f"--benchmark_out={out}", "--benchmark_out_format=json"],
                   check=True, stdout=subprocess.DEVNULL)
    figures = {}
    for b in json.loads(pathlib.Path(out).read_text())["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"compare_lines: {b['name']}: {b['error_message']}")
        unit = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
        figures[b["name"].removesuffix("/real_time")] = (b["real_time"] * unit, b.get("round_trips"))
    return figures


def anchor_round(pin):
    """The anchor's figures, or None when the office suite failed this round
    (a cold start that outlasts its wait on a loaded machine): the rounds
    finished so far are still worth printing."""
    run = subprocess.run(pin + [SYSTEM_PYTHON, str(HERE / "uno_anchor.py")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print(f"compare_lines: anchor failed: {run.stderr.strip()}", file=sys.stderr)
        return None
    return dict(line.split() for line in run.stdout.splitlines())


def print_round(r, count, figures, anchor):
    """One round's figures as soon as it ends, so that a run cut short still
    shows what it measured."""
    lines = ", ".join(f"{name} {ms:.3f}" for name, (ms, _) in figures.items()
                      if name.endswith("/hidden") and not name.startswith("TypeText"))
    anchor_text = "no anchor" if anchor is None else f"anchor {anchor:.3f}"
    print(f"round {r + 1} of {count} (ms per line): {lines}; {anchor_text}", flush=True)


@contextlib.contextmanager
def busy_processors(count):
    """Shells spinning in an endless loop, ended when the run is over."""
    spinners = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(count)]
    try:
        yield
    finally:
        for spinner in spinners:
            spinner.kill()
            spinner.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--build", default=str(HERE.parent / "build"))
    parser.add_argument("--pin", metavar="CPUS",
                        help="processors for both sides, as taskset -c takes them")
    parser.add_argument("--busy", type=int, default=0, metavar="N",
                        help="processors kept busy besides for the whole run")
    args = parser.parse_args()
    pin = ["taskset", "-c", args.pin] if args.pin else []
    binary = pathlib.Path(args.build) / "bench" / "engine_remote_perftest"

    missing = anchor_missing()
    if missing:
        print(f"compare_lines: anchor skipped: {missing}")
    # One anchor a round, None where the office suite failed that round.
    rounds, anchors = [], []
    with tempfile.TemporaryDirectory() as tmp, busy_processors(args.busy):
        for r in range(args.rounds):
            rounds.append(engine_round(pin, binary, f"{tmp}/round{r}.json"))
            anchor = None if missing else anchor_round(pin)
            anchors.append(None if anchor is None else float(anchor["anchor_line_ms"]))
            print_round(r, args.rounds, rounds[-1], anchors[-1])
    shown_anchors = [a for a in anchors if a is not None]

    def ms(name):
        return [r[name][0] for r in rounds]

    def ratios(over, under):
        """The median of the round-by-round ratios, which holds while the
        machine's speed drifts from one round to the next; rounds without
        an anchor are left out."""
        pairs = [a / b for a, b in zip(over, under) if b is not None]
        return statistics.median(pairs) if pairs else float("nan")

    lines = [n.removesuffix("/hidden") for n in rounds[0]
             if n.endswith("/hidden") and not n.startswith("TypeText")]
    print(f"pinned to processors {args.pin}" if args.pin else "not pinned")
    print(f"{args.busy} processors busy besides" if args.busy else "no processors kept busy")
    print(f"medians of {args.rounds} rounds, ms per line (hidden: min-max over the rounds)")
    print(f"{'line':22} {'hidden':>22} {'shown':>8} {'trips':>6}"
          + (f" {'hidden/anchor':>14} {'shown/anchor':>13}" if shown_anchors else ""))
    for line in lines:
        hidden, shown = ms(line + "/hidden"), ms(line + "/shown")
        trips = statistics.median(r[line + "/hidden"][1] for r in rounds)
        spread = f"{statistics.median(hidden):.3f} ({min(hidden):.2f}-{max(hidden):.2f})"
        row = f"{line:22} {spread:>22} {statistics.median(shown):8.3f} {trips:6.0f}"
        if shown_anchors:
            row += f" {ratios(hidden, anchors):14.3f} {ratios(shown, anchors):13.3f}"
        print(row)
    if shown_anchors:
        spread = (f"{statistics.median(shown_anchors):.3f} "
                  f"({min(shown_anchors):.2f}-{max(shown_anchors):.2f})")
        print(f"{'anchor, 66 calls':22} {spread:>22}")
    # How a cost grows: the same step at a short and a long end.
    growth = (("TypeText at a paragraph's end", "TypeTextAtParagraphEnd", (75, 1200), "chars"),
              ("condition line at a document's end", "LineAtEnd/condition", (7, 106), "pages"))
    for what, name, (small, large), unit in growth:
        for window in ("hidden", "shown"):
            short = ms(f"{name}/{window}/{small}")
            long = ms(f"{name}/{window}/{large}")
            print(f"{what}, {window}: {small} {unit} "
                  f"{statistics.median(short):.3f} ms, {large} {unit} "
                  f"{statistics.median(long):.3f} ms, ratio {ratios(long, short):.2f}")


if __name__ == "__main__":
    main()

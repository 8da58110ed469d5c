#!/usr/bin/env python3
"""Coordinate systems across processes, against the office suite anchor.

Runs coords_remote_perftest's systems of 20 ticks an axis (types 0 and 1,
84 shapes each, into a fresh document of a shown wordhost) and the anchor
(uno_coords.py, the office suite inserting the same 84 shapes over its
bridge) in turn for a number of rounds. Prints each round as it ends, then
the median time and round trips per system, the anchor's time, their ratio
and the machine's load. Without the office suite or its Python bridge the
anchor is skipped with a message.

    bench/compare_coords.py [--rounds N] [--build DIR]
"""
import argparse
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
# The office suite's bridge comes with Debian's own interpreter.
SYSTEM_PYTHON = "/usr/bin/python3"
SYSTEMS = ("type0", "type1")


def anchor_missing():
    if subprocess.run(["sh", "-c", "command -v soffice"], capture_output=True).returncode != 0:
        return "the office suite (soffice) is not installed"
    if subprocess.run([SYSTEM_PYTHON, "-c", "import uno"],
                      capture_output=True).returncode != 0:
        return "python3-uno is not installed"
    return None


def ours(binary, out):
    """Milliseconds and round trips per system (the calls waited on and the
    waits for the calls sent ahead at the ticks), by system."""
    subprocess.run([binary, "--benchmark_filter=Ticks20", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL)
    figures = {}
    for b in json.loads(pathlib.Path(out).read_text())["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"compare_coords: {b['name']}: {b['error_message']}")
        unit = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
        system = b["name"].removeprefix("BM_Type")[0]
        figures[f"type{system}"] = (b["real_time"] * unit, b["round_trips"], b["tick_waits"])
    return figures


def anchor():
    """The anchor's milliseconds by system, or None when the office suite
    failed this round (a cold start that outlasts its wait)."""
    run = subprocess.run([SYSTEM_PYTHON, str(HERE / "uno_coords.py")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print(f"compare_coords: anchor failed: {run.stderr.strip()}", file=sys.stderr)
        return None
    values = dict(line.split() for line in run.stdout.splitlines())
    return {s: float(values[f"anchor_{s}_ms"]) for s in SYSTEMS}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--build", default=str(HERE.parent / "build"))
    args = parser.parse_args()
    binary = pathlib.Path(args.build) / "bench" / "coords_remote_perftest"

    missing = anchor_missing()
    if missing:
        print(f"compare_coords: anchor skipped: {missing}")
    rounds, anchors = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for r in range(args.rounds):
            rounds.append(ours(binary, f"{tmp}/round{r}.json"))
            anchors.append(None if missing else anchor())
            load = os.getloadavg()[0]
            line = ", ".join(f"{s} {rounds[-1][s][0]:.2f} ms" for s in SYSTEMS)
            if anchors[-1]:
                line += "; anchor " + ", ".join(f"{s} {anchors[-1][s]:.1f} ms" for s in SYSTEMS)
            print(f"round {r + 1} of {args.rounds}, load {load:.1f}: {line}", flush=True)

    print(f"medians of {args.rounds} rounds; load now {os.getloadavg()[0]:.1f}")
    print("round trips: the calls waited on + the waits at the ticks for the calls sent ahead")
    print(f"{'system (84 shapes)':20} {'ms':>8} {'trips':>8} {'anchor ms':>10} {'anchor/ours':>12}")
    for s in SYSTEMS:
        ms = statistics.median(r[s][0] for r in rounds)
        trips = f"{rounds[0][s][1]:.0f}+{rounds[0][s][2]:.0f}"
        row = f"{s:20} {ms:8.2f} {trips:>8}"
        # The median of the round-by-round ratios holds while the machine's speed drifts.
        ratios = [a[s] / r[s][0] for r, a in zip(rounds, anchors) if a]
        if ratios:
            shown = statistics.median(a[s] for a in anchors if a)
            row += f" {shown:10.1f} {statistics.median(ratios):12.1f}"
        print(row)


if __name__ == "__main__":
    main()

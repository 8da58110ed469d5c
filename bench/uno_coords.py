#!/usr/bin/python3
"""The office suite anchor for a coordinate system across processes.

Starts the office suite headless with a profile of its own, connects to it
over its socket bridge and inserts, into a fresh hidden text document, the
84 shapes our builders make of a first-quadrant system with 20 ticks an
axis, where ours stand: the frame with an arrowhead at each end, a line and
a labelled text box a tick, the axes' names and the title; then groups them
as one drawing. Type 0 marks each tick short, type 1 draws it across the
grid. Prints the median time per system and the shapes it inserts.
Runs with Debian's python3, which python3-uno extends.
"""
import argparse
import statistics
import time

import uno
from com.sun.star.awt import Point, Size
from com.sun.star.beans import PropertyValue
from com.sun.star.text.TextContentAnchorType import AT_PARAGRAPH

from office_bridge import office_suite

TICKS = 20
STEP = 8 * 1.5  # points between ticks, the window's default spacing
LABEL_FONT = "宋体"
LABEL_SIZE = 9


def hmm(points):
    """Points in the office suite's hundredths of a millimetre."""
    return int(round(points * 2540 / 72))


def pieces(grid):
    """The system's shapes as ours stand, in points from the frame's corner:
    ("frame", w, h), ("line", x1, y1, x2, y2), ("label", x, y, text, size)."""
    extra = 25 if grid else 0
    ax = TICKS * STEP if grid else TICKS * STEP + 30
    frame = ax + extra
    bottom = frame
    out = [("frame", frame, frame)]
    for k in range(1, TICKS + 1):
        x = k * STEP
        out.append(("line", x, bottom - ax, x, bottom) if grid else ("line", x, bottom - 2, x, bottom))
        out.append(("label", x - 2, bottom - 2, str(k), LABEL_SIZE))
    y = bottom if grid else bottom - 1
    for k in range(1, TICKS + 1):
        y -= STEP
        out.append(("line", 0, y, ax, y) if grid else ("line", 1, y, 3, y))
        out.append(("label", -3 - (5.5 if k < 10 else 10), y - 8, str(k), LABEL_SIZE))
    out.append(("label", frame - 6, bottom + 6, "x", LABEL_SIZE + 2))
    out.append(("label", 2, -15, "y", LABEL_SIZE + 2))
    out.append(("label", frame / 2 - 13, bottom + 8, "图1-1", LABEL_SIZE + 1))
    return out


def place(shape, x, y):
    """Where the shape stands, in points."""
    shape.Position = Point(hmm(x), hmm(y))


def insert_system(context, doc, grid, left, top, margins):
    page = doc.DrawPage
    group = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.drawing.ShapeCollection", context)
    for piece in pieces(grid):
        kind = piece[0]
        if kind == "frame":
            shape = doc.createInstance("com.sun.star.drawing.PolyLineShape")
            shape.AnchorType = AT_PARAGRAPH
            page.add(shape)
            w, h = piece[1], piece[2]
            corners = (Point(0, 0), Point(0, hmm(h)), Point(hmm(w), hmm(h)))
            shape.PolyPolygon = uno.Any("[][]com.sun.star.awt.Point", (corners,))
            # A polyline stands from the page's margins, the other shapes from its corner.
            place(shape, left - margins[0], top - margins[1])
            shape.LineStartName = "Arrow"
            shape.LineEndName = "Arrow"
        elif kind == "line":
            x1, y1, x2, y2 = piece[1:]
            shape = doc.createInstance("com.sun.star.drawing.LineShape")
            shape.AnchorType = AT_PARAGRAPH
            page.add(shape)
            shape.Size = Size(hmm(x2 - x1), hmm(y2 - y1))
            place(shape, left + x1, top + y1)
        else:
            x, y, text, size = piece[1:]
            shape = doc.createInstance("com.sun.star.drawing.TextShape")
            shape.AnchorType = AT_PARAGRAPH
            page.add(shape)
            shape.TextAutoGrowWidth = True
            shape.TextAutoGrowHeight = True
            shape.String = text
            shape.CharFontName = LABEL_FONT
            shape.CharHeight = size
            place(shape, left + x, top + y)
        group.add(shape)
    page.group(group)
    return group.Count


def measure(context, grid, rounds):
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    hidden = PropertyValue(Name="Hidden", Value=True)
    times, shapes = [], 0
    for _ in range(rounds):
        doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (hidden,))
        style = doc.StyleFamilies.getByName("PageStyles").getByName("Standard")
        margins = (style.LeftMargin * 72 / 2540, style.TopMargin * 72 / 2540)
        start = time.perf_counter()
        shapes = insert_system(context, doc, grid, 60, 40, margins)
        times.append(time.perf_counter() - start)
        doc.close(True)
    return times, shapes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--warmup", type=int, default=1)
    args = parser.parse_args()

    figures = {}
    with office_suite("uno-coords") as context:
        for grid in (False, True):
            times, shapes = measure(context, grid, args.warmup + args.rounds)
            figures[f"type{int(grid)}"] = (statistics.median(times[args.warmup:]), shapes)
    for name, (seconds, shapes) in figures.items():
        print(f"anchor_{name}_ms {seconds * 1000:.3f}")
        print(f"anchor_{name}_shapes {shapes}")


if __name__ == "__main__":
    main()

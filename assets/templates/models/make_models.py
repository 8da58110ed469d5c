#!/usr/bin/env python3
"""Writes the model palette's drawings as template source.

The molecules (molecules.txt: their atoms and bonds, built with ideal angles and lengths), the
crystal cells, the polyhedra and the base shapes are all turned into drawings by one
orthographic projection, so that every model is seen from the same side: the molecule's longest extent across, its next
longest up and down, then tilted a little towards the viewer so that no atom hides behind
another. Balls are drawn back to front with a radial fill, as a lit ball looks; sticks leave
each ball at its surface. Run from the source folder:

    assets/templates/models/make_models.py

It rewrites assets/templates/user/models.txt and assets/templates/tavo/models.txt.
"""

import math
import os

from molecule_builder import read_molecules
from vectors import add, cross, dot, mul, norm, rot_x, rot_y, rot_z, sub, unit

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.dirname(HERE)


def principal_axes(points):
    """The axes of a cloud of points, longest extent first (Jacobi on the 3 x 3 covariance)."""
    n = len(points)
    c = mul(tuple(map(sum, zip(*points))), 1 / n)
    q = [sub(p, c) for p in points]
    a = [[sum(p[i] * p[j] for p in q) for j in range(3)] for i in range(3)]
    v = [[1.0 if i == j else 0.0 for j in range(3)] for i in range(3)]
    for _ in range(50):
        i, j = max(((0, 1), (0, 2), (1, 2)), key=lambda ij: abs(a[ij[0]][ij[1]]))
        if abs(a[i][j]) < 1e-12:
            break
        theta = 0.5 * math.atan2(2 * a[i][j], a[j][j] - a[i][i])
        c_, s_ = math.cos(theta), math.sin(theta)
        for k in range(3):
            aki, akj = a[k][i], a[k][j]
            a[k][i], a[k][j] = c_ * aki - s_ * akj, s_ * aki + c_ * akj
        for k in range(3):
            aik, ajk = a[i][k], a[j][k]
            a[i][k], a[j][k] = c_ * aik - s_ * ajk, s_ * aik + c_ * ajk
        for k in range(3):
            vki, vkj = v[k][i], v[k][j]
            v[k][i], v[k][j] = c_ * vki - s_ * vkj, s_ * vki + c_ * vkj
    order = sorted(range(3), key=lambda k: -a[k][k])
    axes = []
    for k in order:
        e = (v[0][k], v[1][k], v[2][k])
        # A fixed sign, so that the same input always gives the same picture.
        big = max(range(3), key=lambda m: abs(e[m]) + 1e-9 * (3 - m))
        axes.append(e if e[big] > 0 else mul(e, -1))
    if dot(cross(axes[0], axes[1]), axes[2]) < 0:
        axes[2] = mul(axes[2], -1)
    return c, axes


# ---------------------------------------------------------------- drawing


class Drawing:
    """Shapes with a depth each, written back to front; points in the page's frame (y down)."""

    def __init__(self, name):
        self.name = name
        self.items = []  # (depth, order, kind, data)

    def ball(self, x, y, r, depth, colours, weight=0.5):
        self.items.append((depth, len(self.items), "ball", (x, y, r, colours, weight)))

    def stick(self, a, b, width, depth, fill="C8C8C8", outline="505050"):
        self.items.append((depth, len(self.items), "stick", (a, b, width, fill, outline)))

    def line(self, a, b, depth, weight=0.75, dash=None, colour="000000"):
        self.items.append((depth, len(self.items), "line", (a, b, weight, dash, colour)))

    def oval(self, x, y, w, h, depth, fill, shade, outline=None, rotate=0, weight=0.5):
        self.items.append((depth, len(self.items), "oval", (x, y, w, h, fill, shade, outline, rotate, weight)))

    def bounds(self):
        xs, ys = [], []
        for _, _, kind, d in self.items:
            if kind == "ball":
                x, y, r = d[0], d[1], d[2]
                xs += [x - r, x + r]
                ys += [y - r, y + r]
            elif kind in ("stick", "line"):
                xs += [d[0][0], d[1][0]]
                ys += [d[0][1], d[1][1]]
            else:
                x, y, w, h, rot = d[0], d[1], d[2], d[3], d[7]
                c, s = abs(math.cos(math.radians(rot))), abs(math.sin(math.radians(rot)))
                hw, hh = (w * c + h * s) / 2, (w * s + h * c) / 2
                xs += [x + w / 2 - hw, x + w / 2 + hw]
                ys += [y + h / 2 - hh, y + h / 2 + hh]
        return min(xs), min(ys)

    def source(self):
        x0, y0 = self.bounds()
        x0 -= 1
        y0 -= 1

        def f(v):
            return ("%.2f" % v).rstrip("0").rstrip(".")

        # A single shape is the entry's drawing itself, bearing its name; more are grouped.
        single = len(self.items) == 1
        lines = ["entry " + self.name] + ([] if single else ["group " + self.name])
        n = 0
        for _, _, kind, d in sorted(self.items, key=lambda it: (it[0], it[1])):
            n += 1
            tag = self.name if single else "%s_%d" % (self.name, n)
            if kind == "ball":
                x, y, r, (fill, shade, outline), weight = d
                lines.append("  shape %s %s %s %s %s kind=oval fill=%s shade=%s color=%s weight=%s" % (
                    tag, f(x - r - x0), f(y - r - y0), f(2 * r), f(2 * r), fill, shade, outline, f(weight)))
            elif kind == "stick":
                a, b, width, fill, outline = d
                u = unit((b[0] - a[0], b[1] - a[1]))
                nx, ny = -u[1] * width / 2, u[0] * width / 2
                pts = [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny),
                       (a[0] - nx, a[1] - ny)]
                coords = " ".join("%s %s" % (f(px - x0), f(py - y0)) for px, py in pts)
                lines.append("  freeform %s %s closed fill=%s color=%s weight=0.5" % (tag, coords, fill, outline))
            elif kind == "line":
                a, b, weight, dash, colour = d
                extra = " dash=%d" % dash if dash else ""
                if colour != "000000":
                    extra += " color=" + colour
                lines.append("  line %s %s %s %s %s weight=%s%s" % (
                    tag, f(a[0] - x0), f(a[1] - y0), f(b[0] - x0), f(b[1] - y0), f(weight), extra))
            else:
                x, y, w, h, fill, shade, outline, rot, weight = d
                opts = "kind=oval fill=%s shade=%s" % (fill, shade)
                opts += " color=%s weight=%s" % (outline, f(weight)) if outline else " noline"
                if rot:
                    opts += " rotate=%s" % f(rot)
                lines.append("  shape %s %s %s %s %s %s" % (tag, f(x - x0), f(y - y0), f(w), f(h), opts))
        if not single:
            lines.append("end")
        return "\n".join(lines) + "\n"


# Colours of the elements as models show them: fill, light spot, outline.
COLOURS = {
    "C": ("3A3A3A", "B4B4B4", "141414"),
    "H": ("E6E6E6", "FFFFFF", "6E6E6E"),
    "O": ("D21414", "FFB9B9", "6E0000"),
    "N": ("2846D2", "B9C8FF", "0F2373"),
    "Br": ("8C1E1E", "E6A5A5", "460A0A"),
    "Cl": ("28A028", "B9F0B9", "0F500F"),
    "Na": ("8C3CC8", "E1C3FA", "461464"),
    "Cs": ("E6B428", "FFF0B9", "78500A"),
}
# Ball radii of the ball-and-stick models and of the space-filling ones (angstroms): the first
# in proportion to the atoms' covalent radii, the second their van der Waals radii.
STICK_RADIUS = {"H": 0.24, "C": 0.37, "N": 0.36, "O": 0.35, "Br": 0.5}
FILL_RADIUS = {"H": 1.1, "C": 1.7, "N": 1.55, "O": 1.52, "Br": 1.85}
POINTS_PER_ANGSTROM = 15.0  # ball-and-stick
FILL_POINTS_PER_ANGSTROM = 11.0  # space-filling
STICK_WIDTH = 0.2  # angstroms


def view(points, turn=0, tilt=-18, yaw=12):
    """The points in the common view: principal axes, turned in the picture's plane, then tilted
    about the across axis and turned about the upright one; z towards the viewer."""
    c, (e1, e2, e3) = principal_axes(points) if len(points) > 2 else ((0, 0, 0), ((1, 0, 0), (0, 1, 0), (0, 0, 1)))
    if len(points) == 2:
        c = mul(add(points[0], points[1]), 0.5)
        e1 = unit(sub(points[1], points[0]))
        e2 = unit(cross((0, 0, 1), e1)) if abs(e1[2]) < 0.9 else unit(cross((1, 0, 0), e1))
        e3 = cross(e1, e2)
    out = []
    for p in points:
        q = sub(p, c)
        q = (dot(q, e1), dot(q, e2), dot(q, e3))
        q = rot_z(q, turn)
        q = rot_x(q, tilt)
        q = rot_y(q, yaw)
        out.append(q)
    return out


def ball_and_stick(name, molecule, **v):
    atoms, bonds = molecule
    points = view([p for _, p in atoms], **v)
    k = POINTS_PER_ANGSTROM
    d = Drawing(name)
    for i, (e, _) in enumerate(atoms):
        x, y, z = points[i]
        d.ball(x * k, -y * k, STICK_RADIUS[e] * k, z, COLOURS[e])
    for (i, j), order in bonds.items():
        a, b = points[i], points[j]
        u = unit(sub(b, a))
        a3 = add(a, mul(u, STICK_RADIUS[atoms[i][0]] * 0.8))
        b3 = sub(b, mul(u, STICK_RADIUS[atoms[j][0]] * 0.8))
        depth = (a[2] + b[2]) / 2 - 1e-3
        pa, pb = (a3[0] * k, -a3[1] * k), (b3[0] * k, -b3[1] * k)
        width = STICK_WIDTH * k if order == 1 else STICK_WIDTH * k * 0.75
        across = unit((-(pb[1] - pa[1]), pb[0] - pa[0]))
        gap = width * 1.15
        offsets = [0] if order == 1 else ([-gap / 2, gap / 2] if order == 2 else [-gap, 0, gap])
        for o in offsets:
            d.stick((pa[0] + across[0] * o, pa[1] + across[1] * o),
                    (pb[0] + across[0] * o, pb[1] + across[1] * o), width, depth)
    return d


def space_filling(name, molecule, **v):
    atoms, _ = molecule
    points = view([p for _, p in atoms], **v)
    k = FILL_POINTS_PER_ANGSTROM
    d = Drawing(name)
    for i, (e, _) in enumerate(atoms):
        x, y, z = points[i]
        d.ball(x * k, -y * k, FILL_RADIUS[e] * 0.9 * k, z, COLOURS[e])
    return d


# ---------------------------------------------------------------- the molecular models

# entry: (molecule, kind, view). "Y_Q" ball-and-stick, "Y_B" space-filling.
MODELS = [
    ("Y_Q水", "水", "q", {"turn": 0}),
    ("Y_B水", "水", "b", {"turn": 0}),
    ("Y_Q氨", "氨", "q", {"turn": 0, "tilt": -35}),
    ("Y_B氨", "氨", "b", {"turn": 0, "tilt": -35}),
    ("Y_Q甲烷", "甲烷", "q", {}),
    ("Y_B甲烷", "甲烷", "b", {}),
    ("Y_Q乙烷", "乙烷", "q", {}),
    ("Y_Q乙烯", "乙烯", "q", {}),
    ("Y_B乙烯", "乙烯", "b", {}),
    ("Y_B乙炔", "乙炔", "b", {}),
    ("Y_Q丙烷", "丙烷", "q", {}),
    ("Y_Q丁烷", "丁烷", "q", {}),
    ("Y_Q异丁烷", "异丁烷", "q", {}),
    ("Y_Q正戊烷", "正戊烷", "q", {}),
    ("Y_Q异戊烷", "异戊烷", "q", {}),
    ("Y_Q新戊烷", "新戊烷", "q", {}),
    ("Y_Q1234已烷", "己烷", "q", {}),
    ("Y_Q苯", "苯", "q", {}),
    ("Y_B苯", "苯", "b", {}),
    ("Y_B苯1", "苯", "b", {"tilt": -60}),
    ("Y_Q苯酚", "苯酚", "q", {}),
    ("Y_B苯酚", "苯酚", "b", {}),
    ("Y_B苯酚1", "苯酚", "b", {"tilt": -60}),
    ("Y_Q乙醇", "乙醇", "q", {}),
    ("Y_B乙醇", "乙醇", "b", {}),
    ("Y_B乙醇1", "乙醇", "b", {"turn": 180}),
    ("Y_Q溴乙烷", "溴乙烷", "q", {}),
    ("Y_B溴乙烷", "溴乙烷", "b", {}),
    ("Y_Q乙酸", "乙酸", "q", {}),
    ("Y_B乙酸", "乙酸", "b", {}),
    ("Y_Q乙醛", "乙醛", "q", {}),
    ("Y_B乙醛", "乙醛", "b", {}),
    ("Y_Q乙酸乙酯", "乙酸乙酯", "q", {}),
    ("Y_B乙酸乙酯", "乙酸乙酯", "b", {}),
    ("Y_Q葡萄糖", "葡萄糖", "q", {}),
    ("Y_Q果糖", "果糖", "q", {}),
]


def molecular_models():
    molecules = read_molecules(HERE)
    out = []
    for entry, molecule, kind, v in MODELS:
        d = (ball_and_stick if kind == "q" else space_filling)(entry, molecules[molecule], **v)
        out.append(d.source())
    return out


# ---------------------------------------------------------------- crystal cells and polyhedra

def cell_view(points, tilt=-14, yaw=-24):
    return [rot_y(rot_x(p, tilt), yaw) for p in points]


def convex_edges(vertices, faces):
    """Each edge of a convex polyhedron with whether it is hidden (both its faces face away)."""
    facing = []
    for face in faces:
        a, b, c = (vertices[face[0]], vertices[face[1]], vertices[face[2]])
        n = cross(sub(b, a), sub(c, a))
        centre = mul(tuple(map(sum, zip(*[vertices[i] for i in face]))), 1 / len(face))
        if dot(n, centre) < 0:
            n = mul(n, -1)
        facing.append(n[2] > 0)
    edges = {}
    for f, face in enumerate(faces):
        for k in range(len(face)):
            e = tuple(sorted((face[k], face[(k + 1) % len(face)])))
            edges.setdefault(e, []).append(facing[f])
    return {e: not any(v) for e, v in edges.items()}


def cube_faces():
    # Vertices numbered by their bits: x = bit 0, y = bit 1, z = bit 2.
    return [[0, 1, 3, 2], [4, 5, 7, 6], [0, 1, 5, 4], [2, 3, 7, 6], [0, 2, 6, 4], [1, 3, 7, 5]]


def cube_vertices(size=1.0):
    return [((i & 1) * size, ((i >> 1) & 1) * size, ((i >> 2) & 1) * size) for i in range(8)]


def centred(points):
    c = mul(tuple(map(sum, zip(*points))), 1 / len(points))
    return [sub(p, c) for p in points], c


def polyhedron(d, vertices, faces, k, weight=0.75):
    """The polyhedron's edges, hidden ones dashed; vertices already in view."""
    for (i, j), hidden in convex_edges(vertices, faces).items():
        a, b = vertices[i], vertices[j]
        d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), -100 if hidden else 100, weight,
               dash=4 if hidden else None)


def box_cell():
    """A unit cube in the cell view, centred; its vertices and the function viewing a point."""
    verts, c = centred(cube_vertices())

    def see(p):
        return cell_view([sub(p, c)])[0]

    return [see(v) for v in cube_vertices()], see


def crystal_nacl():
    d = Drawing("氯化钠")
    # Big enough, and the balls small enough, that each of the 27 ions can be counted.
    k = 56
    verts, see = box_cell()
    polyhedron(d, verts, cube_faces(), k)
    for i in range(3):
        for j in range(3):
            for m in range(3):
                p = see((i / 2, j / 2, m / 2))
                chloride = (i + j + m) % 2 == 0
                r = 0.12 if chloride else 0.075
                d.ball(p[0] * k, -p[1] * k, r * k, p[2], COLOURS["Cl" if chloride else "Na"])
                for di, dj, dm in ((1, 0, 0), (0, 1, 0), (0, 0, 1)):
                    if i + di <= 2 and j + dj <= 2 and m + dm <= 2:
                        inner = (i + di, j + dj, m + dm)
                        a = (i / 2, j / 2, m / 2)
                        b = (inner[0] / 2, inner[1] / 2, inner[2] / 2)
                        # The cube's own edges are drawn above; the lines inside it thin.
                        on_edge = sum(1 for x, y in zip(a, b) if x == y and x in (0, 1)) == 2
                        if not on_edge:
                            pa, pb = see(a), see(b)
                            d.line((pa[0] * k, -pa[1] * k), (pb[0] * k, -pb[1] * k),
                                   (pa[2] + pb[2]) / 2 - 1e-3, 0.5)
    return d


def crystal_cscl():
    d = Drawing("氯化铯")
    k = 52
    verts, see = box_cell()
    polyhedron(d, verts, cube_faces(), k)
    for v in cube_vertices():
        p = see(v)
        d.ball(p[0] * k, -p[1] * k, 0.14 * k, p[2], COLOURS["Cl"])
    c = see((0.5, 0.5, 0.5))
    d.ball(c[0] * k, -c[1] * k, 0.17 * k, c[2], COLOURS["Cs"])
    for v in cube_vertices():
        p = see(v)
        d.line((c[0] * k, -c[1] * k), (p[0] * k, -p[1] * k), (c[2] + p[2]) / 2 - 1e-3, 0.5, dash=3)
    return d


def crystal_diamond():
    d = Drawing("金刚石的结构")
    k = 56
    verts, see = box_cell()
    polyhedron(d, verts, cube_faces(), k, weight=0.5)
    fcc = [v for v in cube_vertices()] + [(0.5, 0.5, 0), (0.5, 0.5, 1), (0.5, 0, 0.5), (0.5, 1, 0.5),
                                          (0, 0.5, 0.5), (1, 0.5, 0.5)]
    inner = [(0.25, 0.25, 0.25), (0.75, 0.75, 0.25), (0.75, 0.25, 0.75), (0.25, 0.75, 0.75)]
    for a in fcc + inner:
        p = see(a)
        d.ball(p[0] * k, -p[1] * k, 0.07 * k, p[2], COLOURS["C"])
    for a in inner:
        for b in fcc:
            if abs(norm(sub(a, b)) - math.sqrt(3) / 4) < 1e-6:
                pa, pb = see(a), see(b)
                u = unit(sub(pb, pa))
                pa2, pb2 = add(pa, mul(u, 0.05)), sub(pb, mul(u, 0.05))
                d.stick((pa2[0] * k, -pa2[1] * k), (pb2[0] * k, -pb2[1] * k), 2.2,
                        (pa[2] + pb[2]) / 2 - 1e-3)
    return d


def crystal_graphite():
    d = Drawing("石墨的结构")
    k = 13
    a = 1.42
    # A patch of four hexagons a layer; the layers 3.35 apart, the middle one shifted.
    centres = [(0, 0)] + [(math.sqrt(3) * a * math.cos(math.radians(30 + 60 * i)),
                           math.sqrt(3) * a * math.sin(math.radians(30 + 60 * i))) for i in (0, 2, 4)]
    atoms = {}
    for cx, cy in centres:
        for i in range(6):
            x = cx + a * math.cos(math.radians(60 * i))
            y = cy + a * math.sin(math.radians(60 * i))
            atoms[(round(x, 3), round(y, 3))] = (x, y)
    layer = list(atoms.values())
    bonds = [(i, j) for i in range(len(layer)) for j in range(i + 1, len(layer))
             if abs(norm(sub(layer[i], layer[j])) - a) < 1e-3]
    shift = (a, 0)
    def see(p):
        return rot_y(rot_x(p, 16), -10)
    for level in range(3):
        dx = shift[0] if level == 1 else 0
        z = (level - 1) * 3.35
        pts = [see((x + dx, z, y)) for x, y in layer]
        for p in pts:
            d.ball(p[0] * k, -p[1] * k, 0.22 * k, p[2], COLOURS["C"], weight=0.4)
        for i, j in bonds:
            pa, pb = pts[i], pts[j]
            d.line((pa[0] * k, -pa[1] * k), (pb[0] * k, -pb[1] * k), (pa[2] + pb[2]) / 2 - 1e-3, 0.75)
    # Atoms over atoms of the next layer are joined by dashed lines.
    for level in range(2):
        for x, y in layer:
            for x2, y2 in layer:
                dx1 = shift[0] if level == 1 else 0
                dx2 = shift[0] if level + 1 == 1 else 0
                if abs(x + dx1 - x2 - dx2) < 1e-3 and abs(y - y2) < 1e-3 and abs(y) < 2.5:
                    pa = see((x + dx1, (level - 1) * 3.35, y))
                    pb = see((x2 + dx2, level * 3.35, y2))
                    d.line((pa[0] * k, -pa[1] * k), (pb[0] * k, -pb[1] * k),
                           (pa[2] + pb[2]) / 2 - 1e-3, 0.5, dash=4)
    return d


def crystal_dry_ice():
    d = Drawing("二氧化碳")
    k = 60
    verts, see = box_cell()
    polyhedron(d, verts, cube_faces(), k, weight=0.5)
    sites = [(v, v) for v in cube_vertices()]
    faces = [(0.5, 0.5, 0), (0.5, 0.5, 1), (0.5, 0, 0.5), (0.5, 1, 0.5), (0, 0.5, 0.5), (1, 0.5, 0.5)]
    # Each molecule lies along a body diagonal, as in the solid.
    diagonals = [(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)]
    for n, centre in enumerate(list(cube_vertices()) + faces):
        axis = unit(diagonals[n % 4])
        o1 = add(centre, mul(axis, 0.095))
        o2 = sub(centre, mul(axis, 0.095))
        pc, p1, p2 = see(centre), see(o1), see(o2)
        d.ball(pc[0] * k, -pc[1] * k, 0.05 * k, pc[2], COLOURS["C"], weight=0.4)
        for p in (p1, p2):
            d.ball(p[0] * k, -p[1] * k, 0.045 * k, p[2], COLOURS["O"], weight=0.4)
            d.line((pc[0] * k, -pc[1] * k), (p[0] * k, -p[1] * k), (pc[2] + p[2]) / 2 - 1e-3, 1.0)
    return d


def plain_polyhedron(name, vertices, faces, k, extra=None):
    d = Drawing(name)
    vs, _ = centred(vertices)
    vs = cell_view(vs)
    polyhedron(d, vs, faces, k)
    if extra:
        extra(d, vs, k)
    return d


def cubes():
    out = []
    out.append(plain_polyhedron("立方体0", cube_vertices(), cube_faces(), 50))

    def body_centre(d, vs, k):
        c = (0, 0, 0)
        for i in range(4):
            a, b = vs[i], vs[7 - i]
            d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), 0, 0.5, dash=3)
        d.ball(c[0] * k, -c[1] * k, 2.5, 200, COLOURS["C"], weight=0.4)

    out.append(plain_polyhedron("立方体1", cube_vertices(), cube_faces(), 50, body_centre))

    def face_centres(d, vs, k):
        for face in cube_faces():
            a, b, c_, e = (vs[i] for i in face)
            d.line((a[0] * k, -a[1] * k), (c_[0] * k, -c_[1] * k), -200 if (a[2] + c_[2]) < 0 else 50, 0.5, dash=3)
            d.line((b[0] * k, -b[1] * k), (e[0] * k, -e[1] * k), -200 if (b[2] + e[2]) < 0 else 50, 0.5, dash=3)
            m = mul(add(a, c_), 0.5)
            d.ball(m[0] * k, -m[1] * k, 2.5, m[2] + 200, COLOURS["C"], weight=0.4)

    out.append(plain_polyhedron("立方体2", cube_vertices(), cube_faces(), 50, face_centres))
    return out


def octahedra():
    vertices = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    faces = [[a, b, c] for a in (0, 1) for b in (2, 3) for c in (4, 5)]
    out = [plain_polyhedron("八面体0", vertices, faces, 34)]

    def axes(d, vs, k):
        for i in (0, 2, 4):
            a, b = vs[i], vs[i + 1]
            d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), -200, 0.5, dash=3)

    out.append(plain_polyhedron("八面体1", vertices, faces, 34, axes))

    def in_cube(d, vs, k):
        # The octahedron's vertices are the face centres of a cube round it.
        cube = cell_view([((i & 1) * 2 - 1, ((i >> 1) & 1) * 2 - 1, ((i >> 2) & 1) * 2 - 1) for i in range(8)])
        for (i, j), hidden in convex_edges(cube, cube_faces()).items():
            a, b = cube[i], cube[j]
            d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), -300, 0.5, dash=4 if hidden else None,
                   colour="606060")

    out.append(plain_polyhedron("八面体2", vertices, faces, 24, in_cube))
    return out


def tetrahedra():
    vertices = [(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)]
    faces = [[0, 1, 2], [0, 1, 3], [0, 2, 3], [1, 2, 3]]
    out = [plain_polyhedron("四面体0", vertices, faces, 28)]

    def in_cube(d, vs, k):
        cube = cell_view([((i & 1) * 2 - 1, ((i >> 1) & 1) * 2 - 1, ((i >> 2) & 1) * 2 - 1) for i in range(8)])
        for (i, j), hidden in convex_edges(cube, cube_faces()).items():
            a, b = cube[i], cube[j]
            d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), -300, 0.5, dash=4 if hidden else None,
                   colour="606060")
        d.ball(0, 0, 2.5, 300, COLOURS["C"], weight=0.4)

    out.append(plain_polyhedron("四面体1", vertices, faces, 28, in_cube))
    return out


PHI = (1 + math.sqrt(5)) / 2


def cyclic(points):
    out = []
    for p in points:
        for k in range(3):
            q = tuple(p[(i + k) % 3] for i in range(3))
            if q not in out:
                out.append(q)
    return out


def signs(p):
    out = []
    for sx in (1, -1):
        for sy in (1, -1):
            for sz in (1, -1):
                q = (p[0] * sx, p[1] * sy, p[2] * sz)
                if q not in out:
                    out.append(q)
    return out


def cage(name, vertices, edge, k, ball):
    """A fullerene cage: balls at the atoms, its bonds as lines, front ones black."""
    d = Drawing(name)
    vs = [rot_y(rot_x(v, -20), 12) for v in vertices]
    for i in range(len(vs)):
        for j in range(i + 1, len(vs)):
            if abs(norm(sub(vertices[i], vertices[j])) - edge) < 1e-6:
                a, b = vs[i], vs[j]
                back = a[2] + b[2] < 0
                d.line((a[0] * k, -a[1] * k), (b[0] * k, -b[1] * k), (a[2] + b[2]) / 2 - 1e-3,
                       0.5 if back else 1.0, colour="909090" if back else "000000")
    for v in vs:
        d.ball(v[0] * k, -v[1] * k, ball, v[2], COLOURS["C"], weight=0.4)
    return d


def fullerenes():
    c60 = []
    for p in [(0, 1, 3 * PHI), (1, 2 + PHI, 2 * PHI), (PHI, 2, 2 * PHI + 1)]:
        for q in signs(p):
            for r in cyclic([q]):
                if r not in c60:
                    c60.append(r)
    c20 = signs((1, 1, 1))
    for p in [(0, 1 / PHI, PHI)]:
        for q in signs(p):
            for r in cyclic([q]):
                if r not in c20:
                    c20.append(r)
    assert len(c60) == 60 and len(c20) == 20
    return [cage("JG_C60", c60, 2.0, 16, 2.6), cage("JG_C20", c20, 2 / PHI, 34, 3.2)]


# ---------------------------------------------------------------- base shapes


def sphere(name, colour, r):
    d = Drawing(name)
    d.ball(0, 0, r, 0, COLOURS[colour] if colour in COLOURS else colour)
    return d


def stick_shape(name, length, angle, sticks=1):
    d = Drawing(name)
    u = (math.cos(math.radians(angle)), -math.sin(math.radians(angle)))
    width = 3.2 if sticks == 1 else 2.6
    across = (-u[1], u[0])
    for s in range(sticks):
        o = (s - (sticks - 1) / 2) * width * 1.3
        a = (across[0] * o, across[1] * o)
        b = (a[0] + u[0] * length, a[1] + u[1] * length)
        d.stick(a, b, width, s)
    return d


CLOUD = ("8CB4FF", "F0F6FF", "5A78C8")
CLOUD_B = ("FF9C9C", "FFF0F0", "C85A5A")


def s_cloud(name, r, colour=CLOUD):
    d = Drawing(name)
    d.oval(-r, -r, 2 * r, 2 * r, 0, colour[0], colour[1], colour[2], weight=0.5)
    d.ball(0, 0, 1.2, 1, ("000000", "606060", "000000"), weight=0.25)
    return d


def p_cloud(name, length, width, angle, colours=(CLOUD, CLOUD), axes=False):
    """A p orbital: two lobes meeting at the nucleus along the axis at `angle` (degrees,
    anticlockwise from the right)."""
    d = Drawing(name)
    u = (math.cos(math.radians(angle)), -math.sin(math.radians(angle)))
    for sign, colour in zip((1, -1), colours):
        cx, cy = u[0] * sign * length / 2, u[1] * sign * length / 2
        d.oval(cx - length / 2, cy - width / 2, length, width, sign, colour[0], colour[1], colour[2],
               rotate=-angle, weight=0.5)
    if axes:
        for a in (0, 90):
            v = (math.cos(math.radians(a)), -math.sin(math.radians(a)))
            d.line((-v[0] * length * 1.2, -v[1] * length * 1.2), (v[0] * length * 1.2, v[1] * length * 1.2), 5,
                   0.5, dash=3)
    d.ball(0, 0, 1.2, 10, ("000000", "606060", "000000"), weight=0.25)
    return d


def three_p(name):
    d = Drawing(name)
    length, width = 22, 12
    for angle, colour in ((0, CLOUD), (90, CLOUD_B), (215, ("9CE09C", "F0FFF0", "4E964E"))):
        u = (math.cos(math.radians(angle)), -math.sin(math.radians(angle)))
        squeeze = 0.7 if angle == 215 else 1.0
        for sign in (1, -1):
            cx, cy = u[0] * sign * length * squeeze / 2, u[1] * sign * length * squeeze / 2
            # The slanted pair goes through the picture's plane: its far lobe behind the others.
            depth = -sign if angle == 215 else 0
            d.oval(cx - length * squeeze / 2, cy - width / 2, length * squeeze, width, depth,
                   colour[0], colour[1], colour[2], rotate=-angle, weight=0.5)
    d.ball(0, 0, 1.2, 10, ("000000", "606060", "000000"), weight=0.25)
    return d


def hybrid(name, angles, length=24, width=13):
    """Hybrid orbitals: one big lobe along each direction, a small one behind it."""
    d = Drawing(name)
    for n, angle in enumerate(angles):
        u = (math.cos(math.radians(angle)), -math.sin(math.radians(angle)))
        big, small = length, length * 0.3
        cx, cy = u[0] * big / 2, u[1] * big / 2
        d.oval(cx - big / 2, cy - width / 2, big, width, n, CLOUD[0], CLOUD[1], CLOUD[2], rotate=-angle)
        cx, cy = -u[0] * small / 2, -u[1] * small / 2
        d.oval(cx - small / 2, cy - width * 0.3, small, width * 0.6, n - 10, CLOUD_B[0], CLOUD_B[1], CLOUD_B[2],
               rotate=-angle)
    d.ball(0, 0, 1.2, 100, ("000000", "606060", "000000"), weight=0.25)
    return d


def hybrid_sp3(name, length=18, width=10):
    """sp3 orbitals as a tetrahedron seen a little from above and in front: one lobe up, one
    to the left, one to the lower right coming toward the viewer and a short one behind to the
    right, foreshortened as far as each leans into the page and drawn back to front."""
    d = Drawing(name)
    tilt = math.radians(25)
    s = math.sqrt(8) / 3  # the three lower bonds' reach across, 109.5 degrees from the top one
    bonds = [(0.0, 0.0, 1.0)]
    for azimuth in (180, 300, 60):
        a = math.radians(azimuth)
        bonds.append((s * math.cos(a), s * math.sin(a), -1 / 3))
    for x, y, z in bonds:
        # y runs into the page; seen from above, what lies further back shows higher up.
        up = z * math.cos(tilt) + y * math.sin(tilt)
        depth = -y * math.cos(tilt) + z * math.sin(tilt)
        reach = math.hypot(x, up)
        angle = math.degrees(math.atan2(up, x))
        u = (x / reach, -up / reach)
        big = max(length * 0.6, length * reach)
        lobe_width = width if reach > 0.6 else width * 0.85
        cx, cy = u[0] * big / 2, u[1] * big / 2
        d.oval(cx - big / 2, cy - lobe_width / 2, big, lobe_width, depth, CLOUD[0], CLOUD[1],
               CLOUD[2], rotate=-angle)
        small = length * 0.3
        cx, cy = -u[0] * small / 2, -u[1] * small / 2
        d.oval(cx - small / 2, cy - width * 0.3, small, width * 0.6, depth - 10, CLOUD_B[0],
               CLOUD_B[1], CLOUD_B[2], rotate=-angle)
    d.ball(0, 0, 1.2, 100, ("000000", "606060", "000000"), weight=0.25)
    return d


def base_shapes():
    small = [
        ("Jmmk_1", "H", 3.5), ("Jmmk_2", "C", 5), ("Jmmk_3", "O", 4.8), ("Jmmk_4", "N", 4.9),
        ("Jmmk_5", "Cl", 6), ("Jmmk_6", "Br", 6.5), ("Jmmk_7", ("E6DC28", "FFFACD", "786E0A"), 6),
        ("Jmmk_8", "Na", 5), ("Jmmk_9", ("FA8C1E", "FFDCB4", "7D410A"), 5.5),
        ("Jmmk_10", ("6E2896", "DCB4F0", "37144B"), 7), ("Jmmk_11", ("A0A0AA", "F5F5FA", "50505A"), 6),
        ("Jmmk_12", ("78D25A", "DCFACD", "3C6E28"), 4.5), ("Jmmk_13", ("B4642D", "F0C8A0", "5A3214"), 6),
        ("Jmmk_82", "Cs", 7.5), ("Jmmk_83", "C", 3),
    ]
    out = [sphere(n, c, r).source() for n, c, r in small]
    medium = [("Jmmk_15", "C", 12), ("Jmmk_16", "O", 11), ("Jmmk_17", "Cl", 14), ("Jmmk_18", "Na", 9)]
    out += [sphere(n, c, r).source() for n, c, r in medium]
    out.append(stick_shape("Jmmk_19", 30, 0).source())
    out.append(stick_shape("Jmmk_20", 30, 90).source())
    out.append(stick_shape("Jmmk_21", 30, 0, 2).source())
    out.append(stick_shape("Jmmk_22", 30, 0, 3).source())
    out.append(s_cloud("Jmmk_14", 20).source())
    out.append(three_p("Jmmk_23").source())
    out.append(p_cloud("Jmmk_24", 22, 12, 0).source())
    out.append(p_cloud("Jmmk_25", 22, 12, 0, (CLOUD, CLOUD_B)).source())
    out.append(s_cloud("Jmmk_26", 9, CLOUD_B).source())
    out.append(s_cloud("Jmmk_27", 9).source())
    out.append(hybrid("Jmmk_28", [0], 20, 11).source())
    out.append(hybrid("Jmmk_29", [0, 180], 20, 11).source())
    out.append(hybrid("Jmmk_80", [90, 210, 330], 18, 10).source())
    out.append(hybrid_sp3("Jmmk_81", 18, 10).source())
    return out


def write(path, header, entries):
    with open(path, "w", encoding="utf-8") as f:
        f.write(header)
        for e in entries:
            f.write("\n" + e)


def main():
    header = ("# Written by assets/templates/models/make_models.py from its inputs; edit those and run\n"
              "# it again rather than editing this file.\n")
    write(os.path.join(TEMPLATES, "user", "models.txt"),
          header + "# The molecular models of the model palette: ball-and-stick (Y_Q) and space-filling\n"
          "# (Y_B), in the colours models have: carbon dark grey, hydrogen white, oxygen red, nitrogen\n"
          "# blue, bromine dark red.\n",
          molecular_models())
    tavo = [crystal_dry_ice(), crystal_nacl(), crystal_cscl(), crystal_diamond(), crystal_graphite()]
    entries = [d.source() for d in tavo]
    entries += [d.source() for d in cubes() + octahedra() + tetrahedra() + fullerenes()]
    entries += base_shapes()
    write(os.path.join(TEMPLATES, "tavo", "models.txt"),
          header + "# The crystal cells, polyhedra, fullerenes and base shapes of the model palette: cells\n"
          "# and polyhedra in thin lines with their hidden edges dashed, ions as shaded balls.\n",
          entries)


if __name__ == "__main__":
    main()

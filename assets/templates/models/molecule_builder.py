"""Coordinates of small molecules with ideal geometry, from molecules.txt."""

import math
import os

from vectors import add, cross, dot, mul, norm, sub, unit

VALENCE = {"H": 1, "C": 4, "N": 3, "O": 2, "Br": 1}
BOND_LENGTH = {("C", "C", 1): 1.54, ("C", "C", 2): 1.34, ("C", "C", 3): 1.20, ("C", "H", 1): 1.09,
               ("C", "O", 1): 1.43, ("C", "O", 2): 1.21, ("H", "O", 1): 0.96, ("H", "N", 1): 1.01,
               ("Br", "C", 1): 1.94}
RING_BOND = 1.40
TETRAHEDRAL = math.degrees(math.acos(-1 / 3))


def bond_length(e1, e2, order):
    return BOND_LENGTH[tuple(sorted((e1, e2))) + (order,)]


def read_molecules(folder):
    """Each molecule of molecules.txt: its atoms [(element, position)] and bonds {(i, j): order}."""
    molecules = {}
    name = None
    with open(os.path.join(folder, "molecules.txt"), encoding="utf-8") as f:
        for row in f:
            words = row.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "molecule":
                name = words[1]
                molecules[name] = {"ring": "ring6" in words, "heavy": []}
                continue
            parent = int(words[1]) - 1 if len(words) > 1 else None
            order = int(words[2]) if len(words) > 2 else 1
            molecules[name]["heavy"].append((words[0], parent, order))
    return {n: build(m["heavy"], m["ring"]) for n, m in molecules.items()}


def around(axis, ref, angle, n):
    """`n` unit directions at `angle` degrees from `axis`, evenly round it, the first in the
    plane of `axis` and `ref`, on the side away from `ref`."""
    axis = unit(axis)
    r = sub(ref, mul(axis, dot(ref, axis)))
    if norm(r) < 1e-6:
        r = cross(axis, (0, 0, 1)) if abs(axis[2]) < 0.9 else cross(axis, (1, 0, 0))
    u = mul(unit(r), -1)
    w = cross(axis, u)
    out = []
    a = math.radians(angle)
    for k in range(n):
        t = math.radians(360.0 * k / n)
        side = add(mul(u, math.cos(t)), mul(w, math.sin(t)))
        out.append(unit(add(mul(axis, math.cos(a)), mul(side, math.sin(a)))))
    return out


def build(heavy, ring):
    """109.5 degrees round a saturated atom, 120 round one with a double bond and in the ring,
    180 round one with a triple bond; every chain bond anti, so chains run zigzag."""
    atoms = [[e, None] for e, _, _ in heavy]
    bonds = {}
    for i, (_, parent, order) in enumerate(heavy):
        if parent is not None:
            bonds[(parent, i)] = order
    if ring:
        for i in range(6):
            bonds[(i, (i + 1) % 6)] = 1
    # Hydrogens fill the valences; a ring atom has its aromatic bond to spare.
    for i, (e, _, _) in enumerate(heavy):
        used = sum(o for (a, b), o in bonds.items() if i in (a, b)) + (1 if ring and i < 6 else 0)
        for _ in range(VALENCE[e] - used):
            atoms.append(["H", None])
            bonds[(i, len(atoms) - 1)] = 1

    def neighbours(i):
        return [(b if a == i else a, o) for (a, b), o in bonds.items() if i in (a, b)]

    def directions(i, back, ref):
        orders = [o for _, o in neighbours(i)]
        if 3 in orders:
            return [mul(unit(back), -1)] if back else [(1, 0, 0), (-1, 0, 0)]
        if 2 in orders:
            if back is None:
                return [(1, 0, 0), (-0.5, math.sqrt(3) / 2, 0), (-0.5, -math.sqrt(3) / 2, 0)]
            return around(back, ref, 120, 2)
        if back is None:
            return [unit(t) for t in [(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)]]
        return around(back, ref, TETRAHEDRAL, 3)

    def grow(i, parent):
        here = atoms[i][1]
        back = sub(atoms[parent][1], here) if parent is not None else None
        ref = (0, 0, 1)
        if parent is not None:
            before = [j for j, _ in neighbours(parent) if j != i and atoms[j][1] is not None]
            ref = sub(atoms[before[0]][1], atoms[parent][1]) if before else (0, 1, 0)
        # Heavy atoms first, so that a chain takes the place anti to the atom before it.
        todo = sorted([(j, o) for j, o in neighbours(i) if atoms[j][1] is None],
                      key=lambda jo: (atoms[jo[0]][0] == "H", jo[0]))
        for (j, o), d in zip(todo, directions(i, back, ref)):
            atoms[j][1] = add(here, mul(d, bond_length(atoms[i][0], atoms[j][0], o)))
        for j, _ in todo:
            grow(j, i)

    if ring:
        for i in range(6):
            t = math.radians(60 * i)
            atoms[i][1] = (RING_BOND * math.cos(t), RING_BOND * math.sin(t), 0.0)
        for i in range(6):
            for j, o in neighbours(i):
                if atoms[j][1] is None:
                    atoms[j][1] = add(atoms[i][1], mul(unit(atoms[i][1]), bond_length(atoms[i][0], atoms[j][0], o)))
                    grow(j, i)
    else:
        atoms[0][1] = (0.0, 0.0, 0.0)
        grow(0, None)
    return [(e, p) for e, p in atoms], bonds

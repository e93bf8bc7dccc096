"""Checks that each fighter's rig notes (content/fighters/<name>/rig.md) agree with its figure SVG.

The animation author builds the skeleton from rig.md, so a piece renamed, added or moved in the SVG
without the notes following would give a skeleton whose joints sit in the wrong places.
"""

import os
import re
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
FIGHTERS = os.path.join(HERE, "..", "..", "content", "fighters")
SVG = "{http://www.w3.org/2000/svg}"

ROW = re.compile(r"^\| `(\w+)` \| (\(root\)|`(\w+)`) \| [^|]+ \| \((-?[\d.]+), (-?[\d.]+)\) \|")


def read_rig(path):
    """Returns {piece: (parent or None, (x, y))} from the rig table."""
    rig = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            match = ROW.match(line)
            if match:
                name, _, parent, x, y = match.groups()
                rig[name] = (parent, (float(x), float(y)))
    return rig


def read_pieces(path):
    """Returns {piece: (x, y)} from the figure's top-level groups."""
    pieces = {}
    for child in ET.parse(path).getroot():
        if child.tag == SVG + "g":
            x, y = (float(value) for value in child.get("data-pivot").split())
            pieces[child.get("id")] = (x, y)
    return pieces


def fighters():
    """(name, rig.md, figure.svg) for every fighter folder that has rig notes."""
    found = []
    for name in sorted(os.listdir(FIGHTERS)):
        rig = os.path.join(FIGHTERS, name, "rig.md")
        if os.path.exists(rig):
            found.append((name, rig, os.path.join(FIGHTERS, name, name + ".svg")))
    return found


def check_rig(rig, pieces):
    """Every fault between rig notes and figure pieces, as messages."""
    faults = []
    for name in sorted(set(pieces) - set(rig)):
        faults.append(f"piece {name} is not in the rig notes")
    for name in sorted(set(rig) - set(pieces)):
        faults.append(f"the rig notes list {name}, which the figure does not have")
    for name, (parent, pivot) in sorted(rig.items()):
        if name in pieces and pieces[name] != pivot:
            faults.append(f"{name}: notes put the pivot at {pivot}, the figure at {pieces[name]}")
        if parent is not None and parent not in rig:
            faults.append(f"{name}: parent {parent} is not a piece")
    roots = [name for name, (parent, _) in rig.items() if parent is None]
    if len(roots) != 1:
        faults.append(f"the skeleton needs one root piece, the notes have {roots}")
    for name in rig:
        seen, step = set(), name
        while step is not None and step in rig and step not in seen:
            seen.add(step)
            step = rig[step][0]
        if step in seen:
            faults.append(f"{name}: its parents loop back on themselves")
    return faults


class RigCheckTest(unittest.TestCase):
    """The check itself, on small made-up rigs."""

    PIECES = {"hips": (0.0, -99.0), "torso": (0.0, -102.0), "head": (5.0, -150.0)}
    GOOD = {"hips": (None, (0.0, -99.0)), "torso": ("hips", (0.0, -102.0)), "head": ("torso", (5.0, -150.0))}

    def test_faults(self):
        cases = [
            ("agrees", self.GOOD, self.PIECES, []),
            ("piece missing from notes", {k: v for k, v in self.GOOD.items() if k != "head"}, self.PIECES,
             ["piece head is not in the rig notes"]),
            ("stale piece in notes", dict(self.GOOD, hat=("head", (8.0, -194.0))), self.PIECES,
             ["the rig notes list hat, which the figure does not have"]),
            ("moved pivot", self.GOOD, dict(self.PIECES, head=(5.0, -152.0)),
             ["head: notes put the pivot at (5.0, -150.0), the figure at (5.0, -152.0)"]),
            ("unknown parent", dict(self.GOOD, head=("neck", (5.0, -150.0))), self.PIECES,
             ["head: parent neck is not a piece"]),
            ("two roots", dict(self.GOOD, head=(None, (5.0, -150.0))), self.PIECES,
             ["the skeleton needs one root piece, the notes have ['hips', 'head']"]),
        ]
        for label, rig, pieces, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_rig(rig, pieces), expected)

    def test_loop(self):
        rig = dict(self.GOOD, hips=("head", (0.0, -99.0)))
        faults = check_rig(rig, self.PIECES)
        self.assertIn("hips: its parents loop back on themselves", faults)

    def test_reads_table_rows(self):
        rows = ["| Piece | Parent | Pivot (joint) | At rest | Child joints on this piece |",
                "| `hips` | (root) | pelvis | (0, -99) | waist (0, -102) |",
                "| `hat` | `head` | hat seat, on the crown | (8, -194) | none |"]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "rig.md")
            with open(path, "w", encoding="utf-8") as out:
                out.write("\n".join(rows) + "\n")
            self.assertEqual(read_rig(path), {"hips": (None, (0.0, -99.0)), "hat": ("head", (8.0, -194.0))})


class FighterRigsTest(unittest.TestCase):
    """Every fighter's notes against its figure."""

    def test_fighters_have_rigs(self):
        self.assertTrue(fighters(), "no fighter folder has rig notes")

    def test_notes_match_figures(self):
        for name, rig_path, svg_path in fighters():
            with self.subTest(name):
                self.assertEqual(check_rig(read_rig(rig_path), read_pieces(svg_path)), [])


if __name__ == "__main__":
    unittest.main()

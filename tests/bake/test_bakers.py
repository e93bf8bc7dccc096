"""Tests of the content bakers: figure manifest, figure errors, music loop, sound recipes, sound check."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "tools", "bake")
sys.path.insert(0, TOOLS)

import audio  # noqa: E402
import bakelib  # noqa: E402
import figure  # noqa: E402
import sound  # noqa: E402

SOUNDFONT = os.environ.get("LANTERN_SOUNDFONT", "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
INK = (0x1B, 0x12, 0x26)


def read_manifest(path):
    """Reads a figure manifest into (scale, [piece dict]) with a pattern for the written format."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    scale = float(re.search(r"scale = ([\d.]+)", text).group(1))
    number = r"(-?[\d.]+)"
    piece = re.compile(
        r'name = "(\w+)", image = "([^"]+)", size = \{(\d+), (\d+)\}, pivot = \{' + number + ", " + number
        + r"\}, offset = \{" + number + ", " + number + r"\}, order = (-?\d+)"
    )
    pieces = []
    for match in piece.finditer(text):
        name, image, width, height, px, py, ox, oy, order = match.groups()
        pieces.append(dict(name=name, image=image, size=(int(width), int(height)), pivot=(float(px), float(py)),
                           offset=(float(ox), float(oy)), order=int(order)))
    return scale, pieces


def flat_fill_box(path):
    """Pixel box (left, top, right, bottom) of opaque pixels that are not the ink colour: the piece itself."""
    width, height, rows = bakelib.read_png_rgba(path)
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x in range(width):
            r, g, b, a = row[4 * x : 4 * x + 4]
            if a > 200 and max(abs(r - INK[0]), abs(g - INK[1]), abs(b - INK[2])) > 40:
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class FigureManifest(unittest.TestCase):
    """The tiny fixture: body (order 2), head (no order: its document place, 1), arm (order 0, moved by a transform)."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.assets = os.path.join(cls.temp.name, "assets")
        stale = os.path.join(cls.assets, "figures", "tiny", "tail.png")
        os.makedirs(os.path.dirname(stale))
        open(stale, "wb").close()
        figure.bake_figure(os.path.join(HERE, "fixtures", "tiny_figure.svg"), "tiny", 2.0, cls.assets,
                           os.path.join(cls.temp.name, "work"))
        cls.scale, cls.pieces = read_manifest(os.path.join(cls.assets, "figures", "tiny.figure.lua"))

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_pieces_in_draw_order_with_offsets_from_origin(self):
        self.assertEqual(self.scale, 2.0)
        self.assertEqual([(p["name"], p["order"]) for p in self.pieces], [("arm", 0), ("head", 1), ("body", 2)])
        # Offsets are pivots less the origin (50, 110), in figure units, y down.
        self.assertEqual([p["offset"] for p in self.pieces], [(-20, -65), (0, -70), (0, -20)])
        self.assertEqual(sorted(os.listdir(os.path.join(self.assets, "figures", "tiny"))), ["arm.png", "body.png", "head.png"])

    def test_pivot_pixels_place_each_image_where_the_piece_is_drawn(self):
        # Each piece's flat colour, mapped back through its pivot, lands on the shape in the SVG.
        shapes = {"arm": (20, 45, 30, 85), "head": (38, 16, 62, 40), "body": (40, 40, 60, 90)}
        origin = (50, 110)
        for piece in self.pieces:
            path = os.path.join(self.assets, piece["image"])
            self.assertEqual(bakelib.png_size(path), piece["size"])
            left, top, right, bottom = flat_fill_box(path)
            pivot_units = (origin[0] + piece["offset"][0], origin[1] + piece["offset"][1])

            def to_units(px, py):
                return (pivot_units[0] + (px - piece["pivot"][0]) / self.scale,
                        pivot_units[1] + (py - piece["pivot"][1]) / self.scale)

            found = to_units(left, top) + to_units(right, bottom)
            for got, expected in zip(found, shapes[piece["name"]]):
                self.assertAlmostEqual(got, expected, delta=1.0, msg=f"{piece['name']}: {found}")
            width, height = piece["size"]
            # Tight crop: the ink line (about 3 units) and a 2-pixel margin, no more.
            self.assertLessEqual(left, 3 * self.scale + 3)
            self.assertLessEqual(width - right, 3 * self.scale + 3)
            self.assertLessEqual(height - bottom, 3 * self.scale + 3)


class FigureErrors(unittest.TestCase):
    CASES = [
        ("no pivot", '<g id="arm"><rect width="10" height="10"/></g>', "has no data-pivot"),
        ("stray shape", '<rect width="10" height="10"/>', "top-level <rect> is not a piece"),
        ("group without id", '<g data-pivot="0 0"><rect width="10" height="10"/></g>', "has no id"),
        ("upper-case id", '<g id="Arm" data-pivot="0 0"><rect width="10" height="10"/></g>', "must be lower-case"),
        ("bad order", '<g id="arm" data-pivot="0 0" data-order="back"><rect width="10" height="10"/></g>', "not an integer"),
        ("paints nothing", '<g id="arm" data-pivot="0 0"/>', "paints nothing"),
        ("past the edge", '<g id="arm" data-pivot="0 0"><rect x="45" width="10" height="10"/></g>', "would be cut"),
        ("own filter", '<defs><filter id="cel"/></defs><g id="arm" data-pivot="0 0"><rect width="9" height="9"/></g>',
         "must not define its own"),
    ]

    def test_each_fault_is_named(self):
        with tempfile.TemporaryDirectory() as temp:
            for label, body, message in self.CASES:
                with self.subTest(label):
                    path = os.path.join(temp, "figure.svg")
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">{body}</svg>')
                    with self.assertRaisesRegex(bakelib.BakeError, re.escape(message)):
                        figure.bake_figure(path, "broken", 2.0, os.path.join(temp, "assets"), os.path.join(temp, "work"))


class MusicLoop(unittest.TestCase):
    @staticmethod
    def bake(temp, score):
        """Bakes an ABC score in temp and returns the Ogg's path."""
        source = os.path.join(temp, "score.abc")
        with open(source, "w", encoding="utf-8") as out:
            out.write(score)
        output = os.path.join(temp, "score.ogg")
        subprocess.run([sys.executable, os.path.join(TOOLS, "score.py"), "--soundfont", SOUNDFONT,
                        "--work", os.path.join(temp, "work"), source, output], check=True)
        return output

    def test_loop_is_whole_bars_with_the_tail_folded_onto_the_start(self):
        # Two bars at 120 beats a minute: a silent bar, then a held note that rings past the bar line.
        score = "X:1\nT:loop\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 48\n%%MIDI control 91 127\nz8 | [CEGc]8 |\n"
        with tempfile.TemporaryDirectory() as temp:
            output = self.bake(temp, score)
            stats = audio.sox_stats(output, "loop")
            self.assertEqual(stats["samples"], 4 * audio.RATE)  # exactly two bars of 2 s
            tags = subprocess.run(["soxi", "-a", output], capture_output=True, text=True, check=True).stdout.split()
            self.assertIn(f"LOOPLENGTH={4 * audio.RATE}", tags)
            self.assertIn("LOOPSTART=0", tags)
            self.assertLess(stats["Pk lev dB"], 0)
            self.assertAlmostEqual(stats["RMS lev dB"], -18.0, delta=1.0)
            # The score's first bar is a rest: what sounds there is the chord's release, as on repeat.
            start = subprocess.run(["sox", output, "-n", "trim", "0", "0.1", "stats"], capture_output=True, text=True,
                                   check=True).stderr
            start_rms = float(re.search(r"RMS lev dB\s+(-?(?:[\d.]+|inf))", start).group(1))
            self.assertGreater(start_rms, -60)

    def test_a_limited_loop_still_meets_the_level(self):
        # Lone strokes between rests: far more peak than level, so the limiter has to work.
        score = "X:1\nT:peaks\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 13\nc z7 | [ce] z7 |\n"
        with tempfile.TemporaryDirectory() as temp:
            stats = audio.sox_stats(self.bake(temp, score), "peaks")
            self.assertLess(stats["Pk lev dB"], -0.1, stats)
            self.assertAlmostEqual(stats["RMS lev dB"], -18.0, delta=0.3, msg=stats)

    def test_a_short_bar_fails_the_bake(self):
        with tempfile.TemporaryDirectory() as temp:
            source = os.path.join(temp, "short.abc")
            with open(source, "w", encoding="utf-8") as out:
                out.write("X:1\nT:short\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nc8 | c4 |\n")
            done = subprocess.run([sys.executable, os.path.join(TOOLS, "score.py"), "--soundfont", SOUNDFONT,
                                   "--work", os.path.join(temp, "work"), source, os.path.join(temp, "short.ogg")],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertRegex(done.stderr, r"short\.abc: .*Bar 1 has 2 time units")
            self.assertFalse(os.path.exists(os.path.join(temp, "short.ogg")))


class SoundRecipes(unittest.TestCase):
    def bake(self, text):
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        source = os.path.join(temp.name, "test.sound")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text)
        output = os.path.join(temp.name, "test.ogg")
        sound.bake_sound(source, output, os.path.join(temp.name, "work"))
        return audio.sox_stats(output, "test")

    def test_layers_start_late_mix_and_meet_the_level(self):
        stats = self.bake("level -6  # peak\nlayer 0 synth 0.1 sine 440\nlayer 0.25 synth 0.05 sine 660 gain -3\n")
        self.assertEqual(stats["samples"], round(0.3 * audio.RATE))
        self.assertAlmostEqual(stats["Pk lev dB"], -6.0, delta=0.6)

    def test_faults_are_named_with_their_line(self):
        cases = [
            ("layer 0 sine 440", ":1: '" + "sine' is not a recipe step"),
            ("layer 0 synth 1 sine 440 noiseprof", ":1: step 'noiseprof' is not allowed"),
            ("layer 0 gain -3", ":1: a layer's first step is 'synth'"),
            ("level 0\nlayer 0 synth 1 sine 440", ":1: level must lie between"),
            ("layer -1 synth 1 sine 440", ":1: layer start is negative"),
            ("# nothing here\nloud 3", ":2: unknown line 'loud'"),
            ("level -3", "needs at least one layer"),
        ]
        for text, message in cases:
            with self.subTest(text):
                with self.assertRaisesRegex(bakelib.BakeError, re.escape(message)):
                    self.bake(text)


class SoundMeasure(unittest.TestCase):
    """measure.py --check on a small assets folder: two level, loopable tracks and one that breaks a limit.

    The tracks are short, so the check is told that 4 s is long enough."""

    GOOD = ["synth", "5", "sine", "220", "vol", "0.2"]  # 1100 whole cycles: the loop closes cleanly
    CASES = [
        ("all within the limits", None, None),
        ("short", ["synth", "3", "sine", "220", "vol", "0.2"], r"music/three\.ogg lasts 3\.0 s, less than 4 s"),
        ("clipping", ["synth", "5", "sine", "220", "gain", "3"], r"music/three\.ogg peaks at 0\.0 dBFS"),
        ("2.5 dB quieter", ["synth", "5", "sine", "220", "vol", "0.15"], r"music RMS levels differ by 2\.5 dB"),
        # A quarter cycle short of closing: the wave jumps from its crest to zero at the loop point.
        ("seam click", ["synth", "5", "sine", str(220 + 0.25 / 5), "vol", "0.2"],
         r"music/three\.ogg jumps at its loop point"),
    ]

    def test_each_limit_fails_the_check(self):
        for label, third, fault in self.CASES:
            with self.subTest(label), tempfile.TemporaryDirectory() as temp:
                os.makedirs(os.path.join(temp, "music"))
                for name, synth in (("one", self.GOOD), ("two", self.GOOD), ("three", third or self.GOOD)):
                    subprocess.run(["sox", "-V1", "-n", "-r", str(audio.RATE), "-c", "2",
                                    os.path.join(temp, "music", name + ".ogg")] + synth, check=True)
                done = subprocess.run([sys.executable, os.path.join(TOOLS, "measure.py"), "--check", "--min-music", "4",
                                       temp], capture_output=True, text=True)
                if fault is None:
                    self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                    self.assertNotIn("fault:", done.stdout)
                else:
                    self.assertEqual(done.returncode, 1, done.stdout)
                    self.assertRegex(done.stdout, "fault: " + fault)


if __name__ == "__main__":
    unittest.main()

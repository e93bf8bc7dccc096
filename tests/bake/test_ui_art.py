"""Checks of the baked menu and HUD art against what the engine relies on (content/ui/README.md).

    test_ui_art.py ASSETS_DIR

Sliced pictures keep everything that must not stretch inside their borders, stretchable fills have
no edge along their length, and a pressed button is the same size with its face 4 units lower.
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "bake"))

import bakelib  # noqa: E402

ASSETS = None
PIXELS_PER_UNIT = 1.5
TOLERANCE = 2  # of 255, for the renderer's rounding


def load(name):
    width, height, rows = bakelib.read_png_rgba(os.path.join(ASSETS, "pictures", name + ".png"))
    return width, height, [bytes(row) for row in rows]


def pixel(rows, x, y):
    return tuple(rows[y][4 * x : 4 * x + 4])


def differ(a, b):
    return max(abs(p - q) for p, q in zip(a, b)) > TOLERANCE


def stretch_faults(name, border_units, sideways_only=False):
    """Places where a part of the picture that the engine stretches has an edge along its stretch.

    A smooth gradient stretches without harm; a line, an ornament or a fibre there would smear."""
    width, height, rows = load(name)
    b = round(border_units * PIXELS_PER_UNIT)
    faults = []
    # the top and bottom strips (or the middle band of a three-slice) stretch sideways: every column alike
    bands = [range(height)] if sideways_only else [range(0, b), range(height - b, height)]
    for band in bands:
        for y in band:
            for x in range(b + 1, width - b):
                if differ(pixel(rows, x, y), pixel(rows, x - 1, y)):
                    faults.append((x, y))
                    break
    # the left and right strips stretch up and down: every row alike
    if not sideways_only:
        for band in (range(0, b), range(width - b, width)):
            for x in band:
                for y in range(b + 1, height - b):
                    if differ(pixel(rows, x, y), pixel(rows, x, y - 1)):
                        faults.append((x, y))
                        break
    return faults


def face_top(name):
    """The first row, from the top, where the middle column is opaque."""
    width, height, rows = load(name)
    for y in range(height):
        if pixel(rows, width // 2, y)[3] > 128:
            return y
    return None


class UiArt(unittest.TestCase):
    def test_sliced_pictures_stretch_cleanly(self):
        for name, border, sideways_only in [
            ("ui/panel", 48, False),
            ("ui/panel_inset", 16, False),
            ("ui/input_field", 20, False),
            ("ui/slider_track", 12, True),
            ("ui/slider_fill", 12, True),
            ("ui/hud/health_fill", 0, True),
            ("ui/hud/health_trail", 0, True),
            ("ui/hud/energy_fill", 0, True),
        ]:
            with self.subTest(picture=name):
                self.assertEqual(stretch_faults(name, border, sideways_only)[:3], [])

    def test_pressed_buttons_sink_four_units(self):
        drop = round(4 * PIXELS_PER_UNIT)
        for size in ("wide", "medium", "round"):
            for style in ("", "_ink"):
                normal, pressed = f"ui/button_{size}{style}", f"ui/button_{size}{style}_pressed"
                with self.subTest(button=normal):
                    self.assertEqual(load(normal)[:2], load(pressed)[:2])
                    self.assertEqual(face_top(pressed) - face_top(normal), drop)

    def test_touch_targets_are_wide_enough(self):
        for name in ("ui/button_round", "ui/close", "ui/slider_knob", "ui/toggle_on", "ui/tab", "ui/hud/stick_knob"):
            with self.subTest(picture=name):
                self.assertGreaterEqual(load(name)[0] / PIXELS_PER_UNIT, 64)


if __name__ == "__main__":
    ASSETS = sys.argv.pop(1)
    unittest.main()

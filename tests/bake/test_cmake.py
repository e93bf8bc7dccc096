"""Tests of the CMake side of baking: outputs and index, incremental re-bakes, duplicate names."""

import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIXTURES = os.path.join(HERE, "fixtures")


class BakeFunctions(unittest.TestCase):
    def setUp(self):
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        self.temp = temp.name
        self.build = os.path.join(self.temp, "build")
        self.recipe = os.path.join(self.temp, "click.sound")
        shutil.copy(os.path.join(FIXTURES, "click.sound"), self.recipe)

    def configure(self, *extra):
        return subprocess.run(["cmake", "-G", "Ninja", "-S", FIXTURES, "-B", self.build, f"-DLANTERN_SOURCE_DIR={SOURCE_ROOT}",
                               f"-DCLICK_RECIPE={self.recipe}", *extra], capture_output=True, text=True)

    def build_output(self):
        done = subprocess.run(["cmake", "--build", self.build, "--target", "lantern_assets", "--", "-j2"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done.stdout

    def test_bakes_indexes_and_rebakes_only_what_changed(self):
        self.assertEqual(self.configure().returncode, 0)
        first = self.build_output()
        assets = os.path.join(self.build, "assets")
        for path in ("pictures/ui/dot.png", "figures/tiny.figure.lua", "figures/tiny/body.png", "sounds/ui/click.ogg"):
            self.assertTrue(os.path.isfile(os.path.join(assets, path)), path)
        self.assertEqual(first.count("Baking "), 3)
        with open(os.path.join(assets, "assets.lua"), encoding="utf-8") as index:
            text = index.read()
        for line in ('["ui/dot"] = "pictures/ui/dot.png"', '["tiny"] = "figures/tiny.figure.lua"',
                     '["ui/click"] = "sounds/ui/click.ogg"', "music = {\n  },"):
            self.assertIn(line, text)

        self.assertIn("no work to do", self.build_output())
        with open(self.recipe, "a", encoding="utf-8") as recipe:
            recipe.write("layer 0.01 synth 0.02 sine 1500\n")
        again = self.build_output()
        self.assertEqual([line.split("] ", 1)[1] for line in again.splitlines() if "Baking" in line], ["Baking sound ui/click"])

    def test_a_name_baked_twice_stops_the_configure(self):
        done = self.configure("-DBAKE_TWICE=ON")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("pictures 'ui/dot' is baked twice", done.stderr)


if __name__ == "__main__":
    unittest.main()

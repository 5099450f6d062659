"""The route reader holds routes to a player's limits, and the driver script keeps the reaction time."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "prove"))
import route  # noqa: E402

STAGE = """tileset background/adventure/aa_bg_64x64.tiles
ground
~~~~~~
~....~
~....~
~~~~~~
end
start_point 1,1
clear_point 4,2
item 2,1 res_type=0
item 3,1 res_type=2
"""


class RouteTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        source = os.path.join(self.folder.name, "background", "t.stage")
        os.makedirs(os.path.dirname(source))
        with open(source, "w", encoding="utf-8") as out:
            out.write(STAGE)

    def tearDown(self):
        self.folder.cleanup()

    def stage(self, difficulty):
        row = {"map": "t", "difficulty": str(difficulty), "timeLimit": "60", "title": "t"}
        return route.Stage("t", row, self.folder.name)

    def read(self, text, difficulty=0):
        path = os.path.join(self.folder.name, "t.route")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return route.read_route(path, self.stage(difficulty))

    def test_limits_by_difficulty(self):
        cases = [
            ("start down 1000 200\nafter 0.1 steer e\n", 0, "quicker than a hand"),
            ("start down 1000 200\nafter 0.1 steer e\n", 2, None),
            ("start down 1000 200\nafter 0.2 down 1 900 200\n", 1, "allows 1 pointer"),
            ("start down 1000 200\nafter 0.2 down 1 900 200\n", 3, None),
            ("start down 1000 200\nafter 0.2 down 0 900 200\n", 3, "already down"),
            ("start steer e\n", 0, "is not down"),
            ("after 1 down 1000 200\n", 0, "waits for start or a place"),
            ("start key C\n", 0, "spell keys"),
            ("start down 1400 200\n", 0, "off the screen"),
            ("on img_touch_btn tap img_touch_btn\n", 0, None),
            ("start down 1000 200\nafter 0.2 tap img_touch_btn\n", 0, "needs a free finger"),
            ("start down 1000 200\nafter 0.2 tap 640 400\n", 2, None),
            ("on 640 tap 640 400\n", 0, "needs the name of a node"),
            ("sees next_icon tap 640\n", 0, "tap needs a node or X Y"),
        ]
        for text, difficulty, fault in cases:
            with self.subTest(text=text, difficulty=difficulty):
                if fault is None:
                    self.read(text, difficulty)
                else:
                    with self.assertRaisesRegex(route.RouteError, fault):
                        self.read(text, difficulty)

    def test_places_aim_and_reaction_in_the_driver_script(self):
        steps = self.read("start down 1000 200\nafter 0.2 steer to 1,2\nat 3,1 0.25 steer to 4,1\nat 4,1 up\n")
        script = route.driver_script(steps, self.stage(0), finish=False).splitlines()
        # Rows count from the top: the cell 3,1 of a four-row map is at 224,160 in map pixels.
        self.assertIn("wait-near 224.0 160.0 16.0 75", script)
        # From the start the stick aims straight down at 1,2; from 3,1 straight east at 4,1.
        self.assertIn("move 0 1000.0 80.0", script)
        self.assertIn("move 0 1120.0 200.0", script)
        # A seen event acts 9 frames (150 ms) later, each input running one frame itself; the timed
        # step acts its 12 frames after the one before.
        self.assertEqual(script[1:4], ["wait-stage playing 10", "frames 8", "down 0 1000 200"])
        self.assertEqual(script[5:7], ["frames 11", "move 0 1000.0 80.0"])
        self.assertEqual(script[script.index("wait-near 224.0 160.0 16.0 75") + 1], "frames 8")
        self.assertEqual(self.stage(2).reaction_frames(), 5)

    def test_screen_steps_in_the_driver_script(self):
        # A page's button is waited for until it takes input, a mark under a full-screen touch area
        # until it is shown; either acts the reaction time later.
        steps = self.read("on img_touch_btn tap img_touch_btn\nsees next_icon tap 640 400\n")
        script = route.driver_script(steps, self.stage(0), finish=False).splitlines()
        self.assertEqual(script[2:5], ["wait img_touch_btn 75", "frames 8", "tap img_touch_btn"])
        self.assertEqual(script[5:8], ["wait-shown next_icon 75", "frames 8", "tap 640 400"])


if __name__ == "__main__":
    unittest.main()

"""The prover's sample for the sanitizer build plays every kind of ground, object and difficulty of
the stages it is drawn from, and the hold check spares only the game's first two stages."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "prove"))
import prove_stages  # noqa: E402
import stages  # noqa: E402

MAPS = {
    # key: (difficulty, ground row, objects beyond the start and the flag)
    "a": (0, "~.ii.~", ""),
    "b": (0, "~.if.~", "item 2,1 res_type=0\n"),
    "c": (2, "~....~", ""),
    "d": (0, "~.ff.~", "item 2,1 res_type=0\nitem 3,1 res_type=2\n"),
}


class SampleTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(self.folder.name, "background"))
        self.stages = {}
        for key, (difficulty, ground, objects) in MAPS.items():
            with open(os.path.join(self.folder.name, "background", key + ".stage"), "w", encoding="utf-8") as out:
                out.write(f"tileset t.tiles\nground\n~~~~~~\n{ground}\n~~~~~~\nend\n"
                          f"start_point 1,1\nclear_point 4,1\n{objects}")
            row = {"map": key, "difficulty": str(difficulty), "timeLimit": "60", "title": key}
            self.stages[key] = stages.Stage(key, row, self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_covers_every_kind_with_few_stages(self):
        chosen = prove_stages.sample(self.stages, sorted(self.stages))
        # "b" brings both kinds of ice and a gem, "c" the harder difficulty, "d" the hourglass; "a"
        # brings nothing of its own.
        self.assertEqual(chosen, ["b", "c", "d"])
        every = set().union(*(stage.features for stage in self.stages.values()))
        self.assertEqual(set().union(*(self.stages[key].features for key in chosen)), every)

    def test_only_from_the_keys_given(self):
        self.assertEqual(prove_stages.sample(self.stages, ["a", "c"]), ["a", "c"])
        self.assertEqual(prove_stages.sample(self.stages, []), [])



class HoldRuleTest(unittest.TestCase):
    def test_only_the_games_first_two_stages_may_be_cleared_by_holding(self):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, "background"))
            with open(os.path.join(folder, "background", "m.stage"), "w", encoding="utf-8") as out:
                out.write("tileset t.tiles\nground\n~~~~~~\n~....~\n~~~~~~\nend\nstart_point 1,1\nclear_point 4,1\n")
            # (chapter, difficulty, stage number): whether holding one direction must fail to clear it
            for chapter, difficulty, number, resists in [
                    (1, 0, 1, False), (1, 0, 2, False), (1, 0, 3, True), (1, 1, 1, True),
                    (1, 3, 2, True), (2, 0, 1, True), (2, 2, 2, True)]:
                row = {"map": "m", "chapterNo": str(chapter), "difficulty": str(difficulty), "stageNo": str(number)}
                stage = stages.Stage("m", row, folder)
                with self.subTest(chapter=chapter, difficulty=difficulty, number=number):
                    self.assertEqual(prove_stages.must_resist_holding(stage), resists)


class FailureTest(unittest.TestCase):
    def test_names_the_route_line(self):
        route = os.path.join(prove_stages.ROOT, "tests", "routes", "aa010004.route")
        stderr = ("TeapotNativeActivity: Created\n"
                  f"/tmp/prove-x/route.drive:2: route {route}: {route}:7: at 8,3.5 up: the stage is over "
                  "with the player at 897.0 345.3\n")
        self.assertEqual(prove_stages.failure(stderr),
                         "tests/routes/aa010004.route:7: at 8,3.5 up: the stage is over with the player at "
                         "897.0 345.3")
        # Outside the route the step of the proof's own script is named.
        self.assertEqual(prove_stages.failure("/tmp/p/route.drive:5: wait csb_btn_next_stage 10: too late"),
                         "5: wait csb_btn_next_stage 10: too late")


if __name__ == "__main__":
    unittest.main()

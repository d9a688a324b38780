#!/usr/bin/env python3
"""scripts/check-includes on small trees made for each rule: a wrong include fails the check and
names the file, the line and the rule; includes that go the allowed way pass."""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")

# Every tree holds these features, each with a core header and a ui/ header.
FEATURES = ["support", "color", "text", "settings", "copyformat", "history", "wheel", "pickers", "session",
            "webtemplate", "favorites", "project", "app"]


def make_tree(root, source, included):
    for feature in FEATURES:
        os.makedirs(os.path.join(root, feature, "ui"), exist_ok=True)
        for path in (os.path.join(root, feature, "thing.h"), os.path.join(root, feature, "ui", "widget.h")):
            with open(path, "w") as stream:
                stream.write("#pragma once\n")
    with open(os.path.join(root, source), "w") as stream:
        stream.write('// the file under test\n#include <QString>\n#include "%s"\n' % included)


def load_script():
    loader = importlib.machinery.SourceFileLoader("check_includes", SCRIPT)
    spec = importlib.util.spec_from_loader("check_includes", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


CHECK = load_script()


def violations_of(source, included):
    """What the check finds in a tree whose one file source includes included."""
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, source, included)
        return CHECK.check_tree(root)


def run_check(source, included):
    """Runs the script as CI does on a tree whose one file source includes included."""
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, source, included)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class CheckIncludes(unittest.TestCase):
    def test_allowed_includes_pass(self):
        allowed = [
            ("color/a.cpp", "color/thing.h"),  # its own core
            ("color/ui/a.cpp", "color/ui/widget.h"),  # its own widgets
            ("color/ui/a.cpp", "color/thing.h"),
            ("color/a.cpp", "support/thing.h"),  # a lower tier's core
            ("settings/a.cpp", "color/thing.h"),
            ("session/a.cpp", "copyformat/thing.h"),
            ("favorites/a.cpp", "webtemplate/thing.h"),
            ("favorites/ui/a.cpp", "session/thing.h"),
            ("copyformat/ui/a.cpp", "session/thing.h"),  # the copy menus arm copies in the session
            ("favorites/ui/a.cpp", "copyformat/ui/widget.h"),  # the shared low widgets
            ("webtemplate/ui/a.cpp", "color/ui/widget.h"),
            ("wheel/ui/a.cpp", "support/ui/widget.h"),
            ("copyformat/ui/a.cpp", "text/ui/widget.h"),
            ("support/ui/a.cpp", "support/thing.h"),
            ("app/a.cpp", "favorites/ui/widget.h"),  # app takes everything
            ("app/ui/a.cpp", "project/thing.h"),
            ("favorites/ui/a.cpp", "project/thing.h"),  # the project's views change it through its model
            ("webtemplate/ui/a.cpp", "project/thing.h"),
            ("color/a.cpp", "pigmentra_version.h"),  # not one of the features' headers
            ("color/a.cpp", "thing.h"),  # beside the file itself
        ]
        for source, included in allowed:
            with self.subTest(source=source, included=included):
                self.assertEqual(violations_of(source, included), [])

    def test_wrong_includes_fail_and_are_named(self):
        wrong = [
            ("color/a.cpp", "app/thing.h", "nothing outside app/ includes app/"),
            ("color/ui/a.cpp", "app/ui/widget.h", "nothing outside app/ includes app/"),
            ("color/a.cpp", "color/ui/widget.h", "a feature's core never includes a ui/ folder"),
            ("wheel/a.cpp", "support/ui/widget.h", "a feature's core never includes a ui/ folder"),
            ("support/a.cpp", "color/thing.h", "support includes nothing of ours but itself"),
            ("color/a.cpp", "wheel/thing.h", "color may include only lower tiers, and wheel is not lower"),
            ("color/a.cpp", "text/thing.h", "color may include only lower tiers, and text is not lower"),
            ("pickers/a.cpp", "wheel/thing.h", "pickers may include only lower tiers, and wheel is not lower"),
            ("webtemplate/a.cpp", "favorites/thing.h",
             "webtemplate may include only lower tiers, and favorites is not lower"),
            ("copyformat/a.cpp", "session/thing.h",
             "copyformat may include only lower tiers, and session is not lower"),
            ("favorites/ui/a.cpp", "webtemplate/ui/widget.h", "a ui/ folder includes no other feature's ui/"),
            ("color/ui/a.cpp", "wheel/ui/widget.h", "a ui/ folder includes no other feature's ui/"),
            ("color/ui/a.cpp", "copyformat/ui/widget.h",
             "color/ui may include only lower tiers, and copyformat/ui is not lower"),
            ("color/a.cpp", "../color/ui/widget.h", "a feature's core never includes a ui/ folder"),
            ("favorites/a.cpp", "project/thing.h", "favorites may include only lower tiers, and project is not lower"),
            ("webtemplate/a.cpp", "project/thing.h",
             "webtemplate may include only lower tiers, and project is not lower"),
            ("wheel/ui/a.cpp", "project/thing.h", "wheel/ui may include only lower tiers, and project is not lower"),
        ]
        for source, included, rule in wrong:
            with self.subTest(source=source, included=included):
                found = violations_of(source, included)
                self.assertEqual(len(found), 1, found)
                self.assertEqual(found[0][:3], (source, 3, included))
                self.assertTrue(found[0][3].startswith(rule), found[0][3])

    def test_the_script_fails_on_a_wrong_include_and_passes_a_right_one(self):
        code, output = run_check("color/a.cpp", "app/thing.h")
        self.assertEqual(code, 1, output)
        self.assertIn('color/a.cpp:3: #include "app/thing.h": nothing outside app/ includes app/', output)
        code, output = run_check("app/a.cpp", "color/thing.h")
        self.assertEqual(code, 0, output)
        self.assertNotIn("#include", output)

    def test_a_feature_missing_from_the_table_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "color/a.cpp", "color/thing.h")
            os.makedirs(os.path.join(root, "palettes"))
            with open(os.path.join(root, "palettes", "b.cpp"), "w") as stream:
                stream.write('#include "color/thing.h"\n')
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn("palettes has no tier", done.stdout)

    def test_a_missing_folder_is_an_error_not_a_pass(self):
        done = subprocess.run([sys.executable, SCRIPT, "/nonexistent/src"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()

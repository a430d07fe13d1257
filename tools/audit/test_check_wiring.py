#!/usr/bin/env python3
"""The wiring check finds each kind of fault in a small scene and passes what the allow list explains."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_wiring  # noqa: E402

REGISTRY = {"classes": [
    {"name": "Button", "fields": [{"name": "onClick", "kind": "bindingList"}], "operations": [], "routines": []},
    {"name": "hub", "fields": [
        {"name": "panel", "kind": "object"},
        {"name": "icon", "kind": "component", "holds": "Image"},
        {"name": "pages", "kind": "objectList"},
        {"name": "spare", "kind": "object"}],
     "operations": [{"name": "open", "arg": "int"}, {"name": "close", "arg": "none"},
                    {"name": "poll", "arg": "none"}],
     "routines": []},
], "statics": [], "constants": []}


def scene(hub_fields, bindings):
    return {"objects": [
        {"name": "Hub", "components": [dict(type="hub", **hub_fields)]},
        {"name": "Page", "children": [{"name": "A"}]},
        {"name": "Open", "components": [{"type": "Button", "onClick": bindings}]},
    ]}


class WiringCheck(unittest.TestCase):
    def run_check(self, doc, allow, registry=REGISTRY):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "content", "scenes"))
            with open(os.path.join(root, "content", "registry.json"), "w") as f:
                json.dump(registry, f)
            with open(os.path.join(root, "content", "scenes", "menu.json"), "w") as f:
                json.dump(doc, f)
            allow_path = os.path.join(root, "allow.json")
            with open(allow_path, "w") as f:
                json.dump(allow, f)
            return check_wiring.run(root, allow_path)

    def test_every_kind_of_fault_is_named(self):
        doc = scene({"panel": "Page/B", "pages": [], "spare": "Page"},
                    [{"target": "Hub", "call": "hub.open", "arg": "two"},
                     {"target": "Page", "call": "hub.close"},
                     {"target": "Hub", "call": "hub.shut"}])
        self.assertEqual(self.run_check(doc, []), [
            "menu: Hub: hub.panel: names no object: 'Page/B'",
            "menu: Hub: hub.icon: reference is null",
            "menu: Hub: hub.pages: list is empty",
            "menu: Open: Button.onClick: hub.open takes int, binding passes 'two'",
            "menu: Open: Button.onClick: binding target 'Page' carries no hub",
            "menu: Open: Button.onClick: binding calls an unknown operation: 'hub.shut'",
            "menu: Hub: hub.poll is bound to no button or event of the scene",
        ])

    def test_allow_list_explains_and_must_match(self):
        doc = scene({"panel": "Page", "icon": "Page/A", "pages": ["Page/A", None], "spare": "Page"},
                    [{"target": "Hub", "call": "hub.open", "arg": 2}, {"target": "Hub", "call": "hub.close"}])
        allow = [{"what": "unbound", "scene": "*", "class": "hub", "name": "poll", "reason": "its own frame poll"},
                 {"what": "null", "scene": "menu", "class": "hub", "name": "spare", "reason": "gone"}]
        self.assertEqual(self.run_check(doc, allow), [
            "menu: Hub: hub.pages[1]: entry is null",
            "allow.json: matches nothing: null menu * hub.spare",
        ])

    def test_a_class_placed_in_no_scene_is_named_unless_explained(self):
        registry = dict(REGISTRY, classes=REGISTRY["classes"] + [
            {"name": name, "fields": [], "operations": [], "routines": []} for name in ("Loading", "Spare")])
        doc = scene({"panel": "Page", "icon": "Page/A", "pages": ["Page/A"], "spare": "Page"},
                    [{"target": "Hub", "call": "hub.open", "arg": 2}, {"target": "Hub", "call": "hub.close"},
                     {"target": "Hub", "call": "hub.poll"}])
        allow = [{"what": "unplaced", "scene": "*", "class": "Load*", "name": "*", "reason": "no loading scene"},
                 {"what": "unplaced", "scene": "*", "class": "hub", "name": "*", "reason": "placed after all"}]
        self.assertEqual(self.run_check(doc, allow, registry), [
            "Spare: registered but placed in no scene",
            "allow.json: matches nothing: unplaced * * hub.*",
        ])

    def test_an_entry_without_a_reason_is_refused(self):
        with self.assertRaises(SystemExit):
            self.run_check(scene({}, []), [{"what": "null", "scene": "*", "class": "hub", "name": "*", "reason": " "}])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The registry check stops a scene that names a class, field, operation or value the
game does not register, naming the object and the field."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit.build import make_scene  # noqa: E402
from kit.registry import Registry  # noqa: E402
from kit.scene import Call, Obj, Ref, SceneError  # noqa: E402

REGISTRY = Registry({
    "classes": [
        {"name": "Graphic", "fields": [{"name": "color", "kind": "color"}], "operations": [], "routines": []},
        {"name": "Image", "base": "Graphic", "fields": [{"name": "fillAmount", "kind": "float"}],
         "operations": [], "routines": []},
        {"name": "Button", "fields": [{"name": "onClick", "kind": "bindingList"},
                                      {"name": "interactable", "kind": "bool"}], "operations": [], "routines": []},
        {"name": "Menu", "fields": [{"name": "icon", "kind": "component", "holds": "Graphic"},
                                    {"name": "panels", "kind": "objectList"}, {"name": "skin", "kind": "material"}],
         "operations": [{"name": "open", "arg": "text"}, {"name": "close", "arg": "none"}], "routines": []},
    ],
    "constants": {"Menu.lastLevel": 9},
}, "registry.json")


def scene(menu_fields, button_fields=None):
    root = Obj("Root")
    icon = root.add(Obj("Icon")).comp("Image", fillAmount=0.5, color=[1, 1, 1, 1])
    menu = root.add(Obj("Menu"))
    menu.comp("Menu", **{k: (Ref(icon) if v == "icon" else v) for k, v in menu_fields.items()})
    root.add(Obj("Go")).comp("Button", **(button_fields or {}))
    return [root], menu


class RegistryCheck(unittest.TestCase):
    def test_a_scene_that_matches_is_emitted(self):
        roots, menu = scene({"icon": "icon", "panels": [], "skin": "art_grass"})
        roots[0].children[2].components[0][1]["onClick"] = [Call(menu, "Menu.open", "Play"), Call(menu, "Menu.close")]
        self.assertEqual(make_scene(roots, REGISTRY)["objects"][0]["name"], "Root")

    def test_faults_name_the_object_the_component_and_the_field(self):
        roots, menu = scene({"icon": "icon"})
        other = roots[0].add(Obj("Plain"))
        cases = [
            ({"iccon": "icon"}, None, "Root/Menu: Menu has no field 'iccon'"),
            ({"skin": 3}, None, "Root/Menu: Menu.skin: expected a material's name, got 3"),
            ({"panels": [Ref(other), "Plain"]}, None, "Root/Menu: Menu.panels: [1]: expected a Ref to an object"),
            ({"icon": Ref(other)}, None, "Root/Menu: Menu.icon: Root/Plain has no Graphic"),
            ({}, {"onClick": [Call(menu, "Menu.opne", "x")]}, "Button.onClick: [0]: Menu has no operation 'opne'"),
            ({}, {"onClick": [Call(other, "Menu.close")]}, "[0]: Root/Plain has no Menu to call close on"),
            ({}, {"onClick": [Call(menu, "Menu.open", 4)]}, "[0]: Menu.open takes a text, got 4"),
            ({}, {"onClick": [Call(menu, "Menu.close", "x")]}, "[0]: Menu.close takes no argument"),
            ({}, {"interactable": 1}, "Root/Go: Button.interactable: expected true or false, got 1"),
        ]
        for menu_fields, button_fields, fault in cases:
            with self.subTest(fault=fault):
                roots, menu = scene(menu_fields, button_fields)
                roots[0].add(other)
                with self.assertRaises(SceneError) as caught:
                    make_scene(roots, REGISTRY)
                self.assertIn(fault, str(caught.exception))

    def test_an_unregistered_class_and_a_missing_constant_stop_the_build(self):
        root = Obj("Root").comp("Menus")
        with self.assertRaises(SceneError) as caught:
            make_scene([root], REGISTRY)
        self.assertIn("Root: Menus: no component class 'Menus' is registered", str(caught.exception))
        self.assertEqual(REGISTRY.constant("Menu.lastLevel"), 9)
        with self.assertRaises(SceneError):
            REGISTRY.constant("Menu.firstLevel")


if __name__ == "__main__":
    unittest.main()

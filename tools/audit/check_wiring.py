#!/usr/bin/env python3
"""Checks that every generated scene wires what its components expect.

For every component instance in content/scenes/*.json, against the registry
dump content/registry.json:
  - each reference field (object, component, material) is set and names an object of the scene;
  - each list of references is non-empty and every entry names an object of the scene;
  - each button binding names an object that carries the called class, an existing
    operation, and an argument of the operation's kind;
  - each operation of a component in the scene is bound by some binding of that scene;
  - each registered class is placed in some scene, so a player meets it.
Anything the game leaves empty or unbound on purpose is listed in allow.json with its
reason; an entry that no longer matches anything is a fault too, so the list stays true.

    python3 tools/audit/check_wiring.py [--root DIR]
Exits 0 when clean, 1 with one line per fault.
"""

import argparse
import fnmatch
import glob
import json
import os
import sys

REFERENCE_KINDS = {"object", "component", "material"}
LIST_KINDS = {"objectList", "componentList"}


def walk(objects, prefix=""):
    for obj in objects:
        path = f"{prefix}/{obj['name']}" if prefix else obj["name"]
        yield path, obj
        yield from walk(obj.get("children", []), path)


class Allow:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.entries = json.load(f)
        for i, e in enumerate(self.entries):
            missing = {"what", "scene", "class", "name", "reason"} - set(e)
            if missing or not e["reason"].strip():
                raise SystemExit(f"{path}: entry {i}: needs what, scene, class, name and a reason")
            e.setdefault("object", "*")
            e["used"] = False

    def covers(self, what, scene, obj, cls, name):
        hit = False
        for e in self.entries:
            if (e["what"] == what and fnmatch.fnmatchcase(scene, e["scene"])
                    and fnmatch.fnmatchcase(obj, e["object"]) and fnmatch.fnmatchcase(cls, e["class"])
                    and fnmatch.fnmatchcase(name, e["name"])):
                e["used"] = True
                hit = True
        return hit

    def unused(self):
        return [e for e in self.entries if not e["used"]]


def arg_fits(kind, binding):
    has = "arg" in binding
    if kind == "none":
        return not has
    if not has:
        return False
    value = binding["arg"]
    if kind == "int":
        return isinstance(value, int) and not isinstance(value, bool)
    if kind == "float":
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if kind == "text":
        return isinstance(value, str)
    if kind == "bool":
        return isinstance(value, bool)
    return True


def placed_types(doc):
    return {comp.get("type") for _, obj in walk(doc.get("objects", [])) for comp in obj.get("components", [])}


def check_placed(classes, placed, allow, faults):
    for name in sorted(classes):
        if name not in placed and not allow.covers("unplaced", "", "", name, ""):
            faults.append(f"{name}: registered but placed in no scene")


def check_scene(scene, doc, classes, allow, faults):
    objects = dict(walk(doc.get("objects", [])))
    bound = set()
    instances = []
    for path, obj in objects.items():
        for comp in obj.get("components", []):
            cls = classes.get(comp.get("type"))
            if cls is None:
                faults.append(f"{scene}: {path}: unknown component {comp.get('type')!r}")
                continue
            instances.append((path, comp["type"], cls))
            for field in cls["fields"]:
                name, kind = field["name"], field["kind"]
                value = comp.get(name)
                where = f"{scene}: {path}: {comp['type']}.{name}"
                if kind == "bindingList":
                    for b in value or []:
                        bound.add(b.get("call"))
                        check_binding(where, b, objects, classes, faults)
                elif kind in REFERENCE_KINDS:
                    if value is None:
                        if not allow.covers("null", scene, path, comp["type"], name):
                            faults.append(f"{where}: reference is null")
                    elif kind != "material" and value not in objects:
                        faults.append(f"{where}: names no object: {value!r}")
                elif kind in LIST_KINDS:
                    if not value:
                        if not allow.covers("empty", scene, path, comp["type"], name):
                            faults.append(f"{where}: list is empty")
                        continue
                    for i, entry in enumerate(value):
                        if entry is None:
                            faults.append(f"{where}[{i}]: entry is null")
                        elif entry not in objects:
                            faults.append(f"{where}[{i}]: names no object: {entry!r}")
    for path, type_name, cls in instances:
        for op in cls["operations"]:
            call = f"{type_name}.{op['name']}"
            if call not in bound and not allow.covers("unbound", scene, path, type_name, op["name"]):
                faults.append(f"{scene}: {path}: {call} is bound to no button or event of the scene")


def check_binding(where, binding, objects, classes, faults):
    call = binding.get("call", "")
    target = binding.get("target")
    type_name, _, op_name = call.partition(".")
    cls = classes.get(type_name)
    if cls is None:
        faults.append(f"{where}: binding calls an unknown class: {call!r}")
        return
    ops = {o["name"]: o for o in cls["operations"]}
    if op_name not in ops:
        faults.append(f"{where}: binding calls an unknown operation: {call!r}")
        return
    if target not in objects:
        faults.append(f"{where}: binding target names no object: {target!r}")
        return
    if not any(c.get("type") == type_name for c in objects[target].get("components", [])):
        faults.append(f"{where}: binding target {target!r} carries no {type_name}")
    if not arg_fits(ops[op_name]["arg"], binding):
        faults.append(f"{where}: {call} takes {ops[op_name]['arg']}, binding passes {binding.get('arg')!r}")


HERE = os.path.dirname(os.path.abspath(__file__))


def run(root, allow_path=os.path.join(HERE, "allow.json")):
    with open(os.path.join(root, "content", "registry.json"), encoding="utf-8") as f:
        classes = {c["name"]: c for c in json.load(f)["classes"]}
    allow = Allow(allow_path)
    faults = []
    placed = set()
    for path in sorted(glob.glob(os.path.join(root, "content", "scenes", "*.json"))):
        scene = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            try:
                doc = json.load(f)
            except json.JSONDecodeError as e:
                faults.append(f"{path}: line {e.lineno}: {e.msg}")
                continue
        check_scene(scene, doc, classes, allow, faults)
        placed |= placed_types(doc)
    check_placed(classes, placed, allow, faults)
    for e in allow.unused():
        faults.append(f"allow.json: matches nothing: {e['what']} {e['scene']} {e['object']} "
                      f"{e['class']}.{e['name']}")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(HERE, "..", ".."))
    args = parser.parse_args(argv)
    faults = run(args.root)
    for line in faults:
        print(line)
    print(f"{len(faults)} unexplained wiring faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

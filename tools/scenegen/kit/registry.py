"""The game's component registry as the generators see it: content/registry.json, the
output of `kerbside --list-components`. Every component, field, binding and constant a
generator writes or reads is checked against it, so a misspelt name stops the content
build instead of the game."""

import json
import os

from kit.scene import Call, Obj, Ref, SceneError

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DEFAULT_PATH = os.path.join(ROOT, "content", "registry.json")

_NUMBER = (int, float)
_DEFAULT = None


def _number(v):
    return isinstance(v, _NUMBER) and not isinstance(v, bool)


def _numbers(v, sizes):
    return isinstance(v, (list, tuple)) and len(v) in sizes and all(_number(x) for x in v)


# What a plain value of each kind must look like, and how to say it.
_PLAIN = {
    "bool": (lambda v: isinstance(v, bool), "true or false"),
    "int": (lambda v: isinstance(v, int) and not isinstance(v, bool), "a whole number"),
    "float": (_number, "a number"),
    "text": (lambda v: isinstance(v, str), "a text"),
    "material": (lambda v: isinstance(v, str), "a material's name"),
    "vec2": (lambda v: _numbers(v, (2,)), "[x, y]"),
    "vec3": (lambda v: _numbers(v, (3,)), "[x, y, z]"),
    "color": (lambda v: _numbers(v, (3, 4)) or isinstance(v, str), "a colour [r, g, b, a]"),
}
_LISTS = {"boolList": "bool", "intList": "int", "floatList": "float", "textList": "text", "vec3List": "vec3",
          "materialList": "material", "objectList": "object", "componentList": "component"}
_ARGS = {"bool": "bool", "int": "int", "float": "float", "text": "text"}


class Registry:
    def __init__(self, data, source):
        self.source = source
        self.classes = {c["name"]: c for c in data["classes"]}
        self.statics = {s["key"]: s["type"] for s in data.get("statics", [])}
        self.constants = data.get("constants", {})

    @classmethod
    def load(cls, path=DEFAULT_PATH):
        try:
            with open(path, encoding="utf-8") as f:
                return cls(json.load(f), os.path.relpath(path, ROOT))
        except (OSError, ValueError, KeyError) as e:
            raise SceneError(f"{path}: cannot read the component registry: {e}")

    @classmethod
    def default(cls):
        """content/registry.json, read once."""
        global _DEFAULT
        if _DEFAULT is None:
            _DEFAULT = cls.load()
        return _DEFAULT

    def constant(self, name):
        if name not in self.constants:
            raise SceneError(f"{self.source} has no constant {name!r} (is the game's registration in it?)")
        return self.constants[name]

    def _chain(self, type_name):
        t = self.classes.get(type_name)
        while t is not None:
            yield t
            t = self.classes.get(t.get("base"))

    def field(self, type_name, name):
        for t in self._chain(type_name):
            for f in t["fields"]:
                if f["name"] == name:
                    return f
        return None

    def has_field(self, type_name, name):
        return self.field(type_name, name) is not None

    def operation(self, type_name, name):
        for t in self._chain(type_name):
            for op in t["operations"]:
                if op["name"] == name:
                    return op
        return None

    def is_a(self, type_name, base):
        return any(t["name"] == base for t in self._chain(type_name))

    # --- checking a scene ---------------------------------------------------------------

    def check(self, roots):
        """Every fault of the object trees ROOTS, as texts naming the object and the field."""
        faults = []
        for root in roots:
            self._check_object(root, faults)
        return faults

    def _check_object(self, o, faults):
        for type_name, fields in o.components:
            where = f"{o.path()}: {type_name}"
            if type_name not in self.classes:
                faults.append(f"{where}: no component class {type_name!r} is registered")
                continue
            for key, value in fields.items():
                if key == "enabled":
                    if not isinstance(value, bool):
                        faults.append(f"{where}.enabled: expected true or false")
                    continue
                f = self.field(type_name, key)
                if f is None:
                    faults.append(f"{where} has no field {key!r}")
                    continue
                fault = self._value_fault(f["kind"], f.get("holds"), value)
                if fault:
                    faults.append(f"{where}.{key}: {fault}")
        for child in o.children:
            self._check_object(child, faults)

    def _value_fault(self, kind, holds, v):
        if kind in _PLAIN:
            ok, wanted = _PLAIN[kind]
            return None if ok(v) else f"expected {wanted}, got {v!r}"
        if kind == "object":
            return None if v is None or isinstance(v, Ref) else f"expected a Ref to an object, got {v!r}"
        if kind == "component":
            if v is None:
                return None
            if not isinstance(v, Ref):
                return f"expected a Ref to an object with a {holds or 'component'}, got {v!r}"
            if holds and not any(self.is_a(t, holds) for t, _ in v.target.components):
                return f"{v.target.path()} has no {holds}"
            return None
        if kind == "bindingList":
            if not isinstance(v, (list, tuple)):
                return f"expected a list of bindings, got {v!r}"
            for i, b in enumerate(v):
                fault = self._binding_fault(b)
                if fault:
                    return f"[{i}]: {fault}"
            return None
        if kind in _LISTS:
            if not isinstance(v, (list, tuple)):
                return f"expected a list, got {v!r}"
            for i, x in enumerate(v):
                fault = self._value_fault(_LISTS[kind], holds, x)
                if fault:
                    return f"[{i}]: {fault}"
            return None
        return f"the registry's kind {kind!r} is unknown to the generator"

    def _binding_fault(self, b):
        if not isinstance(b, Call):
            return f"expected a Call, got {b!r}"
        type_name, _, op_name = b.operation.partition(".")
        if type_name not in self.classes:
            return f"no component class {type_name!r} is registered"
        op = self.operation(type_name, op_name)
        if op is None:
            return f"{type_name} has no operation {op_name!r}"
        if not isinstance(b.target, Obj) or not any(self.is_a(t, type_name) for t, _ in b.target.components):
            return f"{b.target.path()} has no {type_name} to call {op_name} on"
        if op["arg"] == "none":
            return None if b.arg is None else f"{b.operation} takes no argument"
        ok, wanted = _PLAIN[_ARGS[op["arg"]]]
        return None if ok(b.arg) else f"{b.operation} takes {wanted}, got {b.arg!r}"

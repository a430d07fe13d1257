"""A small in-memory form of a scene: objects, components, field values and references.

Generators build a tree of Obj, then emit() writes it in the scene file format
(docs/SCENE_FORMAT.md). References point at Obj instances and become paths on emit, so a
generator never spells a path by hand.
"""

import json


class SceneError(ValueError):
    """A scene that cannot be built: the generator stops and writes nothing."""


def v3(x, y, z):
    """A vector field's value."""
    return [float(x), float(y), float(z)]


def at(p, y=0.0):
    """A ground point (x, z) as a position y above it."""
    return (p[0], y, p[1])


class Ref:
    """A reference to an object; a field that holds a component finds it on that object."""

    def __init__(self, target):
        self.target = target


class Call:
    """A binding that calls TYPE.OP on TARGET, with an optional argument."""

    def __init__(self, target, operation, arg=None):
        self.target = target
        self.operation = operation
        self.arg = arg


class Obj:
    def __init__(self, name, tag=None, active=True, pos=(0.0, 0.0, 0.0), yaw=0.0, rot=None, scale=None):
        self.name = name
        self.tag = tag
        self.active = active
        self.pos = tuple(float(v) for v in pos)
        self.rot = tuple(float(v) for v in rot) if rot is not None else (0.0, float(yaw), 0.0)
        self.scale = tuple(float(v) for v in scale) if scale is not None else None
        self.components = []
        self.children = []
        self.parent = None

    def add(self, child):
        if any(c.name == child.name for c in self.children):
            raise ValueError(f"two children named {child.name!r} under {self.path()}")
        child.parent = self
        self.children.append(child)
        return child

    def comp(self, type_name, **fields):
        self.components.append((type_name, fields))
        return self

    def path(self):
        return self.name if self.parent is None else self.parent.path() + "/" + self.name


def _value(v):
    if isinstance(v, Ref):
        return v.target.path()
    if isinstance(v, Call):
        b = {"target": v.target.path(), "call": v.operation}
        if v.arg is not None:
            b["arg"] = v.arg
        return b
    if isinstance(v, float):
        return round(v, 4)
    if isinstance(v, (list, tuple)):
        return [_value(x) for x in v]
    return v


def _emit(o):
    out = {"name": o.name}
    if o.tag:
        out["tag"] = o.tag
    if not o.active:
        out["active"] = False
    if any(abs(v) > 1e-9 for v in o.pos):
        out["position"] = [round(v, 4) for v in o.pos]
    if any(abs(v) > 1e-9 for v in o.rot):
        out["rotation"] = [round(v, 4) for v in o.rot]
    if o.scale is not None:
        out["scale"] = [round(v, 4) for v in o.scale]
    if o.components:
        comps = []
        for type_name, fields in o.components:
            c = {"type": type_name}
            for k, v in fields.items():
                c[k] = _value(v)
            comps.append(c)
        out["components"] = comps
    if o.children:
        out["children"] = [_emit(c) for c in o.children]
    return out


def emit(roots, registry=None):
    """The scene file's content of the object trees ROOTS, after checking every component,
    field and binding against REGISTRY (the committed content/registry.json when none is
    given); SceneError lists every fault and nothing is emitted."""
    names = [r.name for r in roots]
    if len(set(names)) != len(names):
        raise ValueError("two root objects share a name")
    if registry is None:
        from kit.registry import Registry
        registry = Registry.default()
    faults = registry.check(roots)
    if faults:
        listed = "\n  ".join(faults)
        raise SceneError(f"the scene does not match {registry.source}:\n  {listed}")
    return {"objects": [_emit(r) for r in roots]}


def write(path, scene):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, separators=(",", ": "))
        f.write("\n")

"""Pieces the template scripts share (gen_*_templates.py): an object of a template file."""


def node(name, pos=None, components=None, children=None, rotation=None, scale=None, **extra):
    """An object: its name, any extra members (id, tag, active...), the transform members that
    are given, then its components and children when there are any."""
    n = {"name": name}
    n.update(extra)
    t = {}
    if pos is not None:
        t["position"] = [round(v, 4) for v in pos]
    if rotation is not None:
        t["rotation"] = rotation
    if scale is not None:
        t["scale"] = scale
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def write(path, doc, indent=1):
    """Writes a JSON asset under assets/ (run from the repository root), making its folder."""
    import json
    import os
    full = os.path.join("assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=indent)
        f.write("\n")

#!/usr/bin/env python3
"""Writes the hazard and breakable templates (bomb, homing bomb, knife, crate, glass pane),
their materials and the near-miss marker effect.

Run from the repository root: python3 tools/gen_hazard_templates.py
"""
import json
import math
import os


def write(path, doc):
    with open(os.path.join("assets", path), "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def mesh(name, kind, size, material, pos=(0, 0, 0), rot=None, segments=None, bevel=None, active=True):
    transform = {"position": list(pos)}
    if rot:
        transform["rotation"] = list(rot)
    r = {"type": "MeshRenderer", "_mesh": kind, "_size": list(size), "_material": "materials/%s.json" % material}
    if segments:
        r["_segments"] = segments
    if bevel is not None:
        r["_bevel"] = bevel
    o = {"name": name, "transform": transform, "components": [r]}
    if not active:
        o["active"] = False
    return o


MATERIALS = {
    "BombBlack": {"color": "#2B2D3A", "colors": {"_TopColor": "#4A4E66", "_SpecColor": "#FFFFFF", "_RimColor": "#6A7090"},
                  "glossiness": 0.85},
    "BombCap": {"color": "#8A8FA3", "colors": {"_TopColor": "#C3C8D6", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "BombFuse": {"color": "#C9A36B", "colors": {"_TopColor": "#E6C99A"}, "glossiness": 0.2},
    "BombShine": {"color": "#FFFFFFB0", "transparent": True, "glossiness": 0.2},
    "BombEye": {"color": "#FF4A3D", "colors": {"_EmissionColor": "#7A140E"}, "glossiness": 0.6},
    "KnifeBlade": {"color": "#C9D1DA", "colors": {"_TopColor": "#F2F6FA", "_SpecColor": "#FFFFFF", "_RimColor": "#E8EEF4"},
                   "glossiness": 0.95},
    "KnifeEdge": {"color": "#F7FAFF", "colors": {"_EmissionColor": "#3A4656"}, "glossiness": 1.0},
    "KnifeHandle": {"color": "#5A3624", "colors": {"_TopColor": "#7A4C33"}, "glossiness": 0.35},
    "KnifeRivet": {"color": "#D9B45A", "colors": {"_SpecColor": "#FFFFFF"}, "glossiness": 0.9},
    "Crate": {"color": "#D79A52", "colors": {"_TopColor": "#EDB874"}, "glossiness": 0.15},
    "CrateDark": {"color": "#9C6430", "colors": {"_TopColor": "#B57A42"}, "glossiness": 0.15},
    "Glass": {"color": "#9FE3F58C", "colors": {"_TopColor": "#E4FAFFB0", "_SpecColor": "#FFFFFF"}, "glossiness": 0.98,
              "transparent": True},
    "GlassRim": {"color": "#6FC2DD", "colors": {"_TopColor": "#BDEBF7"}, "glossiness": 0.8},
    "GlassShine": {"color": "#FFFFFFC8", "transparent": True, "glossiness": 0.2},
}


def spark(name="Spark", pos=(0, 0, 0)):
    # The burning tip of a fuse: a steady spray of bright little sparkles.
    return {"name": name, "transform": {"position": list(pos)}, "components": [{
        "type": "ParticleSystem", "_duration": 0.5, "_looping": True, "_playOnAwake": True, "_startDelay": 0,
        "_startLifetime": 0.35, "_startSpeed": 4, "_startSpeedRandom": 0.6, "_startSize": 0.55,
        "_startColor": "#FFFFFFFF", "_endColor": "#FFB02000", "_gravity": 0.0, "_drag": 2, "_burstCount": 3,
        "_rateOverTime": 30, "_maxParticles": 200, "_shapeRadius": 0.05, "_spread": 70, "_shape": "Star",
        "_rotationSpeed": 300, "_aspect": 1, "_sizeOverLifetime": [[0, 1.0], [1, 0.2]],
        "_colors": ["#FFE27A", "#FFB347", "#FFFFFF", "#FF8C3A"]}]}


def bomb_body(radius):
    d = radius * 2
    kids = [
        mesh("Ball", "Sphere", (d, d, d), "BombBlack", segments=32),
        mesh("Shine", "Sphere", (d * 0.28, d * 0.18, 0.05), "BombShine", (-radius * 0.38, radius * 0.42, -radius * 0.93),
             rot=(0, 0, 35), segments=16),
        mesh("Cap", "Cylinder", (d * 0.36, radius * 0.32, d * 0.36), "BombCap", (radius * 0.5, radius * 0.86, 0),
             rot=(0, 0, -30), segments=20),
    ]
    # The fuse: three short links bending up and to the right, the spark at its tip.
    x, y, angle = radius * 0.62, radius * 1.05, -30.0
    for i in range(3):
        length = radius * 0.32
        cx = x + math.sin(math.radians(-angle)) * length / 2
        cy = y + math.cos(math.radians(-angle)) * length / 2
        kids.append(mesh("Fuse %d" % (i + 1), "Cylinder", (radius * 0.13, length, radius * 0.13), "BombFuse", (cx, cy, 0),
                         rot=(0, 0, angle), segments=8))
        x += math.sin(math.radians(-angle)) * length
        y += math.cos(math.radians(-angle)) * length
        angle -= 18
    kids.append(spark("Spark", (x, y, -0.2)))
    return kids


def explosion_child():
    return {"template": "effects/templates/Explosion.json", "name": "Explosion", "id": "explosion", "active": False,
            "transform": {"position": [0, 0, -1.0]}}


def bomb():
    radius = 1.0
    return {"name": "Bomb", "tag": "Death",
            "components": [{"type": "SphereCollider", "radius": radius},
                           {"type": "Bomb", "ExplPatricles": "explosion", "_bombForce": 10, "View": "view"}],
            "children": [{"name": "View", "id": "view", "children": bomb_body(radius)}, explosion_child()]}


def homing_bomb():
    # A bomb with a red eye that flies nose first along its right axis (AutoBomb steers it;
    # the Bomb on the same object kills and explodes). The kinematic body lets it push and
    # report contacts while it is moved by code.
    radius = 0.9
    body = bomb_body(radius)
    body += [mesh("Eye White", "Sphere", (0.8, 0.8, 0.2), "EyeWhite", (radius * 0.45, 0, -radius * 0.85), segments=20),
             mesh("Eye Iris", "Sphere", (0.44, 0.44, 0.1), "BombEye", (radius * 0.55, 0, -radius * 0.97), segments=16),
             mesh("Fin Top", "Cone", (0.7, 0.8, 0.2), "BombCap", (-radius * 1.05, radius * 0.45, 0), rot=(0, 0, 120),
                  segments=4),
             mesh("Fin Bottom", "Cone", (0.7, 0.8, 0.2), "BombCap", (-radius * 1.05, -radius * 0.45, 0), rot=(0, 0, 60),
                  segments=4)]
    return {"name": "Homing Bomb", "tag": "Death",
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "SphereCollider", "radius": radius},
                           {"type": "Bomb", "ExplPatricles": "explosion", "_bombForce": 10, "View": "view"},
                           {"type": "AutoBomb", "_hardFollowDistance": 2.5, "_moveSpeed": 2.5, "_rotateSpeed": 2.5,
                            "_autoDestroyTimer": 12, "_nextPointDistance": 1.2}],
            "children": [{"name": "View", "id": "view", "children": body}, explosion_child()]}


def knife():
    # A kitchen knife standing point up: a long steel blade with a bright edge on the right,
    # a tip, a dark wooden handle with brass rivets. Only the blade kills.
    blade_h, blade_w = 4.2, 1.1
    kids = [
        mesh("Blade", "Box", (blade_w, blade_h, 0.16), "KnifeBlade", (0, blade_h / 2, 0), bevel=0.05),
        mesh("Edge", "Box", (0.18, blade_h, 0.18), "KnifeEdge", (blade_w / 2 - 0.04, blade_h / 2, -0.02), bevel=0.04),
        mesh("Tip", "Cone", (blade_w * 1.41, blade_w * 0.9, 0.16), "KnifeBlade", (0, blade_h + blade_w * 0.3, 0),
             rot=(0, 0, 0), segments=4),
        mesh("Shine", "Box", (0.14, blade_h * 0.7, 0.04), "GlassShine", (-0.2, blade_h * 0.55, -0.1), bevel=0.04),
        mesh("Bolster", "Box", (blade_w + 0.3, 0.3, 0.4), "KnifeRivet", (0, -0.1, 0), bevel=0.08),
        mesh("Handle", "Box", (blade_w * 0.85, 2.2, 0.5), "KnifeHandle", (0, -1.35, 0), bevel=0.22),
        mesh("Rivet 1", "Sphere", (0.22, 0.22, 0.08), "KnifeRivet", (0, -0.8, -0.27), segments=12),
        mesh("Rivet 2", "Sphere", (0.22, 0.22, 0.08), "KnifeRivet", (0, -1.8, -0.27), segments=12),
    ]
    return {"name": "Knife", "tag": "Death",
            "components": [{"type": "BoxCollider", "size": [blade_w, blade_h + 0.8, 0.8],
                            "center": [0, (blade_h + 0.8) / 2, 0]},
                           {"type": "DeathObject", "_playerCollisionForce": [0, 0, 250]}],
            "children": kids}


def pieces(w, h, cols, rows, material, depth):
    # Loose pieces: a grid of small boxes filling the object, each its own light body.
    out = []
    pw, ph = w / cols, h / rows
    for r in range(rows):
        for c in range(cols):
            x = -w / 2 + pw * (c + 0.5)
            y = -h / 2 + ph * (r + 0.5)
            mat = material[(r + c) % len(material)]
            out.append({"name": "Piece %d" % (r * cols + c + 1),
                        "transform": {"position": [x, y, 0], "rotation": [0, 0, ((r * 7 + c * 13) % 5 - 2) * 6]},
                        "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [pw * 0.92, ph * 0.92, depth],
                                        "_bevel": min(pw, ph) * 0.12, "_material": "materials/%s.json" % mat},
                                       {"type": "Rigidbody", "mass": 0.05, "constraints": 8 | 16 | 32},
                                       {"type": "BoxCollider", "size": [pw * 0.9, ph * 0.9, depth]}]})
    return out


def crate():
    s = 3.0
    look = [mesh("Box", "Box", (s, s, s), "Crate", bevel=0.18),
            mesh("Frame Top", "Box", (s + 0.1, 0.42, s + 0.1), "CrateDark", (0, s / 2 - 0.21, 0), bevel=0.1),
            mesh("Frame Bottom", "Box", (s + 0.1, 0.42, s + 0.1), "CrateDark", (0, -s / 2 + 0.21, 0), bevel=0.1),
            mesh("Frame Left", "Box", (0.42, s + 0.1, s + 0.1), "CrateDark", (-s / 2 + 0.21, 0, 0), bevel=0.1),
            mesh("Frame Right", "Box", (0.42, s + 0.1, s + 0.1), "CrateDark", (s / 2 - 0.21, 0, 0), bevel=0.1),
            mesh("Brace", "Box", (0.42, s * 1.25, 0.2), "CrateDark", (0, 0, -s / 2 - 0.05), rot=(0, 0, 45), bevel=0.08)]
    return {"name": "Crate",
            "components": [{"type": "BoxCollider", "size": [s, s, s]},
                           {"type": "DestroyableObject", "_destoryByAll": True, "_destroyDelay": 0.2, "_destoryForce": 7,
                            "_randomizeForce": 0.6,
                            "_useBodyDirection": True, "_ignoreFracturedCollisions": True,
                            "_defaultObjects": ["intact"], "_fracturedObjects": ["pieces"]}],
            "children": [{"name": "Intact", "id": "intact", "children": look},
                         {"name": "Pieces", "id": "pieces", "active": False,
                          "children": pieces(s, s, 3, 3, ["Crate", "CrateDark"], s * 0.9)}]}


def glass():
    w, h = 1.2, 6.0
    look = [mesh("Pane", "Box", (w, h, 3.0), "Glass", bevel=0.1),
            mesh("Rim Top", "Box", (w + 0.3, 0.3, 3.1), "GlassRim", (0, h / 2, 0), bevel=0.1),
            mesh("Rim Bottom", "Box", (w + 0.3, 0.3, 3.1), "GlassRim", (0, -h / 2, 0), bevel=0.1),
            mesh("Shine 1", "Box", (0.12, h * 0.5, 0.04), "GlassShine", (-0.12, h * 0.12, -1.56), rot=(0, 0, 12), bevel=0.04),
            mesh("Shine 2", "Box", (0.08, h * 0.25, 0.04), "GlassShine", (0.14, -h * 0.2, -1.56), rot=(0, 0, 12), bevel=0.03)]
    return {"name": "Glass",
            "components": [{"type": "BoxCollider", "size": [w, h, 3.0]},
                           {"type": "DestroyableObject", "_destoryByAll": True, "_destroyDelay": 0.2, "_destoryForce": 6,
                            "_randomizeForce": 0.8,
                            "_useBodyDirection": True, "_ignoreFracturedCollisions": True,
                            "_defaultObjects": ["intact"], "_fracturedObjects": ["pieces"]}],
            "children": [{"name": "Intact", "id": "intact", "children": look},
                         {"name": "Pieces", "id": "pieces", "active": False,
                          "children": pieces(w, h, 1, 6, ["Glass"], 2.4)}]}


def hanging_weight():
    # An iron weight hanging on a rope from a ceiling plate. A hazard that touches the rope
    # cuts it (RopeCollisionHandler) and the weight falls.
    length, elements = 6.0, 10
    w, h = 2.4, 1.8
    rope_look = {"name": "Strand", "id": "strand", "components": [
        {"type": "MeshRenderer", "_mesh": "Capsule", "_size": [0.28, 1.15, 0.28], "_segments": 8,
         "_material": "materials/BombFuse.json"}]}
    weight_look = [mesh("Iron", "Box", (w, h, 1.6), "BombBlack", bevel=0.3),
                   mesh("Band", "Box", (w + 0.1, 0.3, 1.7), "BombCap", (0, h * 0.18, 0), bevel=0.1),
                   mesh("Ring", "Cylinder", (0.7, 0.25, 0.7), "BombCap", (0, h / 2 + 0.1, 0), rot=(90, 0, 0), segments=16),
                   mesh("Shine", "Box", (0.2, h * 0.6, 0.05), "GlassShine", (-w * 0.32, 0, -0.83), bevel=0.05)]
    return {"name": "Hanging Weight",
            "children": [
                mesh("Plate", "Box", (1.4, 0.4, 1.2), "BombCap", (0, 0.2, 0), bevel=0.1),
                {"name": "Rope", "components": [
                    {"type": "Rope", "_elements": elements, "_length": length, "_radius": 0.14, "_elementMass": 0.03,
                     "_attachedEnd": "weight", "_elementLook": "strand"},
                    {"type": "RopeCollisionHandler"}],
                 "children": [rope_look]},
                {"name": "Weight", "id": "weight", "transform": {"position": [0, -length - h / 2, 0]},
                 "components": [{"type": "Rigidbody", "mass": 0.6, "constraints": 8 | 16 | 32},
                                {"type": "BoxCollider", "size": [w, h, 1.6]}],
                 "children": weight_look}]}


def near_miss_effect():
    # "Close one!": a quick cyan ring and a fan of sparkles above the hazard.
    def ps(name, **kw):
        base = {"type": "ParticleSystem", "_duration": 1, "_looping": False, "_playOnAwake": True, "_startDelay": 0,
                "_startSpeedRandom": 0.5, "_gravity": 0.0, "_rateOverTime": 0, "_maxParticles": 200, "_spread": 180,
                "_rotationSpeed": 0, "_aspect": 1}
        base.update(kw)
        return {"name": name, "transform": {"position": [0, 0, -1.0]}, "components": [base]}
    return {"name": "Near Miss", "children": [
        ps("Ring", _startLifetime=0.45, _startSpeed=0, _startSize=1.6, _startColor="#7FE8FFFF", _endColor="#C8F6FF00",
           _drag=0, _burstCount=1, _shapeRadius=0, _shape="Ring", _sizeOverLifetime=[[0, 1.0], [1, 4.0]]),
        ps("Sparkles", _startLifetime=0.7, _startSpeed=14, _startSize=1.0, _startColor="#FFFFFFFF", _endColor="#FFFFFFA0",
           _drag=6, _burstCount=12, _shapeRadius=0.2, _shape="Star", _rotationSpeed=200,
           _sizeOverLifetime=[[0, 0.5], [0.2, 1.0], [1, 0.0]], _colors=["#7FE8FF", "#B8F2FF", "#FFFFFF", "#5CCBEA"])]}


def main():
    for name, doc in MATERIALS.items():
        write("materials/%s.json" % name, doc)
    write("templates/Bomb.json", bomb())
    write("templates/HomingBomb.json", homing_bomb())
    write("templates/Knife.json", knife())
    write("templates/Crate.json", crate())
    write("templates/Glass.json", glass())
    write("templates/HangingWeight.json", hanging_weight())
    write("effects/templates/NearMiss.json", near_miss_effect())
    print("wrote the hazard templates")


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

#!/usr/bin/env python3
"""Writes the challenge gadgets' templates (assets/templates/*.json) and their materials
(assets/materials/challenge/): the key, the target board, the hoop with its net, billiard
balls and pockets, the funnel, the parcel and its drop place.

The camera looks along +z at the play plane, so a part nearer the camera has a smaller z.
Run from the repository root: python3 tools/gen_challenge_templates.py
"""
import json
import os

MATERIALS = {
    # name: (colour, top colour, glossiness, transparent)
    "KeyGold": ("#F2B431", "#FFE08A", 0.85, False),
    "KeyGoldDark": ("#C9861E", None, 0.6, False),
    "TargetRed": ("#E5484D", "#F47A7E", 0.5, False),
    "TargetWhite": ("#F7F1EA", None, 0.3, False),
    "TargetDone": ("#4CC46B", "#8BE3A0", 0.5, False),
    "TargetPeg": ("#9A7B62", None, 0.3, False),
    "Backboard": ("#F7F4EF", None, 0.3, False),
    "BackboardMark": ("#E46D4F", None, 0.3, False),
    "Rim": ("#FF8A2E", "#FFB26B", 0.7, False),
    "Net": ("#FFFFFF", None, 0.1, False),
    "Pole": ("#7E8A96", None, 0.5, False),
    "BallRed": ("#E5484D", "#F88C8F", 0.9, False),
    "BallBlue": ("#3F7FE0", "#8DB6F5", 0.9, False),
    "BallYellow": ("#F7C948", "#FFE38F", 0.9, False),
    "BallSpot": ("#FFFFFF", None, 0.6, False),
    "PocketWood": ("#9A6440", "#B9825A", 0.4, False),
    "PocketFelt": ("#3E9E6A", None, 0.2, False),
    "PocketHole": ("#2E2A33", None, 0.1, False),
    "FunnelGlow": ("#6FE3D440", None, 0.2, True),
    "FunnelRing": ("#3FC7B4B0", None, 0.6, True),
    "FunnelDot": ("#E9FFFB", None, 0.6, False),
    "Parcel": ("#E9A66B", "#F4C58D", 0.3, False),
    "Ribbon": ("#E5484D", None, 0.5, False),
    "PlaceBase": ("#6FC3A5", "#9FE0C8", 0.4, False),
    "PlaceMark": ("#FFFFFF", None, 0.3, False),
}


def material_file(name):
    colour, top, gloss, transparent = MATERIALS[name]
    m = {"color": colour, "glossiness": gloss}
    if top:
        m["colors"] = {"_TopColor": top, "_SpecColor": "#FFFFFF"}
    if transparent:
        m["transparent"] = True
    return m


def mat(name):
    return "materials/challenge/%s.json" % name


def mesh(name, kind, size, material, pos=None, rot=None, bevel=None, segments=None):
    r = {"type": "MeshRenderer", "_mesh": kind, "_size": list(size), "_material": mat(material)}
    if bevel is not None:
        r["_bevel"] = bevel
    if segments is not None:
        r["_segments"] = segments
    o = {"name": name, "components": [r]}
    t = {}
    if pos:
        t["position"] = list(pos)
    if rot:
        t["rotation"] = list(rot)
    if t:
        o["transform"] = t
    return o


FACING = [90, 0, 0]  # a cylinder's round face towards the camera


def key():
    return {"name": "Key", "components": [{"type": "KeyObject"}, {"type": "SphereCollider", "isTrigger": True, "radius": 0.8}],
            "children": [{"name": "Model", "transform": {"rotation": [0, 0, -35]},
                          "components": [{"type": "RotationObject", "rotationAxis": "Y", "anglePerS": 90}],
                          "children": [
                mesh("Bow", "Cylinder", (0.8, 0.2, 0.8), "KeyGold", (0, 0.45, 0), FACING, segments=32),
                mesh("Bow Hole", "Cylinder", (0.36, 0.24, 0.36), "KeyGoldDark", (0, 0.45, -0.01), FACING, segments=24),
                mesh("Shaft", "Box", (0.2, 1.0, 0.18), "KeyGold", (0, -0.3, 0), bevel=0.06),
                mesh("Tooth 1", "Box", (0.3, 0.14, 0.16), "KeyGold", (0.2, -0.55, 0), bevel=0.04),
                mesh("Tooth 2", "Box", (0.22, 0.14, 0.16), "KeyGold", (0.16, -0.75, 0), bevel=0.04),
            ]}]}


def target_board():
    rings = [("Outer", 1.6, "TargetRed", 0.0), ("Middle", 1.12, "TargetWhite", -0.03), ("Inner", 0.66, "TargetRed", -0.06),
             ("Bull", 0.26, "TargetWhite", -0.09)]
    waiting = [mesh(n, "Cylinder", (d, 0.14, d), m, (0, 0, z), FACING, segments=40) for n, d, m, z in rings]
    done = [mesh("Disc", "Cylinder", (1.6, 0.14, 1.6), "TargetDone", (0, 0, 0), FACING, segments=40),
            mesh("Tick Short", "Box", (0.22, 0.5, 0.1), "TargetWhite", (-0.22, -0.08, -0.1), (0, 0, 45), bevel=0.05),
            mesh("Tick Long", "Box", (0.22, 0.9, 0.1), "TargetWhite", (0.14, 0.06, -0.1), (0, 0, -35), bevel=0.05)]
    return {"name": "Target Board",
            "components": [{"type": "ChallengeTarget", "_passOnTouch": True, "_waitingLook": "waiting", "_doneLook": "done"},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.85}],
            "children": [mesh("Rim", "Cylinder", (1.76, 0.12, 1.76), "TargetPeg", (0, 0, 0.04), FACING, segments=40),
                         {"name": "Waiting", "id": "waiting", "children": waiting},
                         {"name": "Done", "id": "done", "active": False, "children": done}]}


def basket():
    # The hoop opens upwards; the box trigger sits just under the rim; the rim's two solid
    # ends are small spheres (the ring seen edge-on in the play plane).
    return {"name": "Basket",
            "components": [{"type": "Basket", "_torusCollider": "rim_colliders",
                            "_cloth": "net", "_slamParticlesPrefab": "effects/Confetti.json", "_forcePower": 0.6},
                           # The trigger is the root's own, so the hoop hears who enters it.
                           {"type": "BoxCollider", "isTrigger": True, "size": [1.9, 0.5, 3], "center": [0, -0.35, 0]}],
            "children": [
                mesh("Pole", "Box", (0.3, 3.2, 0.3), "Pole", (1.9, -1.2, 0.6), bevel=0.1),
                mesh("Backboard", "Box", (0.22, 2.6, 2.4), "Backboard", (1.7, 0.9, 0), bevel=0.08),
                mesh("Backboard Mark", "Box", (0.06, 1.0, 1.0), "BackboardMark", (1.57, 0.7, -0.2), bevel=0.03),
                {"name": "Arm", "transform": {"position": [1.45, 0.05, 0]},
                 "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [0.5, 0.12, 0.3], "_material": mat("Rim")}]},
                mesh("Rim", "Cylinder", (2.5, 0.12, 2.5), "Rim", (0, 0, 0), segments=40),
                mesh("Rim Hole", "Cylinder", (2.2, 0.14, 2.2), "PocketHole", (0, 0.0, 0.0), segments=40),
                {"name": "Rim Colliders", "id": "rim_colliders", "children": [
                    {"name": "Left", "transform": {"position": [-1.2, 0, 0]},
                     "components": [{"type": "SphereCollider", "radius": 0.12}]},
                    {"name": "Right", "transform": {"position": [1.2, 0, 0]},
                     "components": [{"type": "SphereCollider", "radius": 0.12}]}]},
                {"name": "Net", "id": "net", "components": [{"type": "BasketNet", "_topRadius": 1.18, "_bottomRadius": 0.7, "_depth": 1.7},
                                               {"type": "DynamicMeshRenderer", "_material": mat("Net")}]},
            ]}


def billiard_ball(colour="BallRed"):
    return {"name": "Billiard Ball",
            "components": [{"type": "Rigidbody", "mass": 0.25, "drag": 0.3, "angularDrag": 0.4, "constraints": 8 | 16 | 32},
                           {"type": "SphereCollider", "radius": 0.6, "bounciness": 0.4},
                           {"type": "BilliardBall"}],
            "children": [mesh("Ball", "Sphere", (1.2, 1.2, 1.2), colour, segments=32),
                         mesh("Spot", "Cylinder", (0.46, 0.1, 0.46), "BallSpot", (0, 0.05, -0.56), FACING, segments=24)]}


def billiard_hole():
    # A cup let into the floor: wooden sides, a dark mouth, the trigger inside.
    return {"name": "Billiard Pocket", "tag": "BilliardHole",
            "components": [{"type": "BilliardHole", "_effect": "effects/StarPickUp.json"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [1.8, 1.2, 3]}],
            "children": [
                mesh("Hole", "Box", (2.0, 1.6, 0.2), "PocketHole", (0, -0.2, 0.9), bevel=0.1),
                {"name": "Left Side", "transform": {"position": [-1.25, -0.3, 0]},
                 "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [0.5, 2.0, 3.6], "_bevel": 0.2, "_material": mat("PocketWood")},
                                {"type": "BoxCollider", "size": [0.5, 2.0, 3.6]}]},
                {"name": "Right Side", "transform": {"position": [1.25, -0.3, 0]},
                 "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [0.5, 2.0, 3.6], "_bevel": 0.2, "_material": mat("PocketWood")},
                                {"type": "BoxCollider", "size": [0.5, 2.0, 3.6]}]},
                {"name": "Bottom", "transform": {"position": [0, -1.15, 0]},
                 "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [3.0, 0.4, 3.6], "_bevel": 0.15, "_material": mat("PocketWood")},
                                {"type": "BoxCollider", "size": [3.0, 0.4, 3.6]}]},
                mesh("Felt Left", "Box", (0.5, 0.12, 3.62), "PocketFelt", (-1.25, 0.72, 0)),
                mesh("Felt Right", "Box", (0.5, 0.12, 3.62), "PocketFelt", (1.25, 0.72, 0)),
            ]}


def funnel():
    dots = []
    for i in range(6):
        import math
        a = math.radians(60 * i)
        r = 2.4 - 0.3 * (i % 2)
        dots.append(mesh("Dot %d" % (i + 1), "Sphere", (0.32, 0.32, 0.32), "FunnelDot", (r * math.cos(a), r * math.sin(a), -0.3)))
    inner = []
    for i in range(4):
        import math
        a = math.radians(90 * i + 45)
        inner.append(mesh("Dot %d" % (i + 7), "Sphere", (0.24, 0.24, 0.24), "FunnelDot", (1.2 * math.cos(a), 1.2 * math.sin(a), -0.3)))
    return {"name": "Funnel",
            "components": [{"type": "Funnel", "_maxPushingForce": 10, "_minPushingForce": 3},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 3}],
            "children": [
                mesh("Glow", "Cylinder", (6.0, 0.1, 6.0), "FunnelGlow", (0, 0, 0.6), FACING, segments=48),
                mesh("Ring Outer", "Cylinder", (6.0, 0.08, 6.0), "FunnelRing", (0, 0, 0.5), FACING, segments=48),
                mesh("Ring Mid", "Cylinder", (3.8, 0.08, 3.8), "FunnelRing", (0, 0, 0.4), FACING, segments=48),
                mesh("Ring Core", "Cylinder", (1.6, 0.08, 1.6), "FunnelRing", (0, 0, 0.3), FACING, segments=40),
                {"name": "Swirl", "components": [{"type": "RotationObject", "rotationAxis": "Z", "anglePerS": -160}], "children": dots},
                {"name": "Swirl Inner", "components": [{"type": "RotationObject", "rotationAxis": "Z", "anglePerS": -320}], "children": inner},
            ]}


def parcel():
    return {"name": "Parcel",
            "components": [{"type": "TargetObject", "_tag": "Parcel", "_offset": -60},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.8}],
            "children": [{"name": "Model", "children": [
                mesh("Box", "Box", (1.0, 1.0, 1.0), "Parcel", bevel=0.12),
                mesh("Ribbon Across", "Box", (1.04, 0.18, 1.04), "Ribbon", bevel=0.04),
                mesh("Ribbon Down", "Box", (0.18, 1.04, 1.04), "Ribbon", bevel=0.04),
                mesh("Bow Left", "Sphere", (0.34, 0.24, 0.24), "Ribbon", (-0.16, 0.58, 0)),
                mesh("Bow Right", "Sphere", (0.34, 0.24, 0.24), "Ribbon", (0.16, 0.58, 0)),
            ]}]}


def parcel_place():
    return {"name": "Parcel Place",
            "components": [{"type": "TargetPlace", "_tag": "Parcel", "_container": "container"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2.4, 3], "center": [0, 1.2, 0]}],
            "children": [
                {"name": "Base", "components": [
                    {"type": "MeshRenderer", "_mesh": "Box", "_size": [2.6, 0.5, 3], "_bevel": 0.18, "_material": mat("PlaceBase")},
                    {"type": "BoxCollider", "size": [2.6, 0.5, 3]}]},
                mesh("Mark", "Box", (1.6, 0.06, 0.1), "PlaceMark", (0, 0.05, -1.52), bevel=0.02),
                mesh("Arrow", "Cone", (0.7, 0.7, 0.7), "PlaceBase", (0, 2.6, 0), (180, 0, 0), segments=24),
                {"name": "Container", "id": "container", "transform": {"position": [0, 0.85, 0]}},
            ]}


TEMPLATES = {"Key": key, "TargetBoard": target_board, "Basket": basket, "BilliardBall": billiard_ball,
             "BilliardPocket": billiard_hole, "Funnel": funnel, "Parcel": parcel, "ParcelPlace": parcel_place}


def main():
    os.makedirs("assets/materials/challenge", exist_ok=True)
    for name in MATERIALS:
        with open("assets/materials/challenge/%s.json" % name, "w") as f:
            json.dump(material_file(name), f)
            f.write("\n")
    for name, make in TEMPLATES.items():
        with open("assets/templates/%s.json" % name, "w") as f:
            json.dump(make(), f, indent=1)
            f.write("\n")
    print("wrote %d templates, %d materials" % (len(TEMPLATES), len(MATERIALS)))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

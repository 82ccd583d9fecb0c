#!/usr/bin/env python3
"""Writes the power ball and the size pad templates and their materials:
templates/PowerBall.json, templates/SizePad.json, materials/power/*.json.

Run from the repository root: python3 tools/gen_power_templates.py
"""
import math
import os

from template_parts import write

MATERIALS = {
    # The power ball: a hot orange core in a golden glow.
    "BallCore": {"color": "#FF9A1F", "colors": {"_TopColor": "#FFE066", "_SpecColor": "#FFFFFF",
                                                 "_EmissionColor": "#FF8A0060"}, "glossiness": 0.9},
    "BallGlow": {"color": "#FFD23F70", "unlit": True, "transparent": True},
    "BallHalo": {"color": "#FFB80030", "unlit": True, "transparent": True},
    "BallShine": {"color": "#FFFFFFE0", "unlit": True, "transparent": True},
    "Bolt": {"color": "#FFFFFF", "unlit": True},
    # Size pads: green grows (arrows up), blue shrinks (arrows down), grey is used up.
    "PadGrow": {"color": "#3FBF5A", "colors": {"_TopColor": "#8CF29E", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "PadShrink": {"color": "#3C7BEA", "colors": {"_TopColor": "#8DB6FF", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "PadNone": {"color": "#8A8F99", "colors": {"_TopColor": "#B7BCC4", "_SpecColor": "#FFFFFF"}, "glossiness": 0.3},
    "PadBase": {"color": "#4A4E58", "colors": {"_TopColor": "#6A6F7A"}, "glossiness": 0.3},
    "ArrowGrow": {"color": "#22C84A", "colors": {"_TopColor": "#9CFFB0"}, "glossiness": 0.5},
    "ArrowShrink": {"color": "#2A66F0", "colors": {"_TopColor": "#9CC0FF"}, "glossiness": 0.5},
    "PadOff": {"color": "#D8DCE2", "unlit": True},
}


def mat(name):
    return "materials/power/%s.json" % name


def mesh(shape, size, material, segments=None, bevel=None):
    c = {"type": "MeshRenderer", "_mesh": shape, "_size": list(size), "_material": mat(material)}
    if segments:
        c["_segments"] = segments
    if bevel:
        c["_bevel"] = bevel
    return c


def node(name, components=(), children=(), pos=None, rot=None, scale=None, id_=None, active=None):
    n = {"name": name}
    if id_:
        n["id"] = id_
    if active is not None:
        n["active"] = active
    t = {}
    if pos:
        t["position"] = list(pos)
    if rot:
        t["rotation"] = list(rot)
    if scale:
        t["scale"] = list(scale)
    if t:
        n["transform"] = t
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def sparkles(colours, rate, size, radius):
    return {"type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": True, "_startLifetime": 0.8,
            "_startSpeed": 0.6, "_startSpeedRandom": 0.5, "_startSize": size, "_startColor": "#FFFFFFFF",
            "_endColor": "#FFFFFF00", "_gravity": -0.05, "_burstCount": 0, "_rateOverTime": rate,
            "_maxParticles": 200, "_shapeRadius": radius, "_spread": 180, "_shape": "Star", "_rotationSpeed": 120,
            "_sizeOverLifetime": [[0, 0.2], [0.3, 1.0], [1, 0.0]], "_colors": colours}


def power_ball():
    """A glowing ball with a lightning mark: an orange core, a soft golden glow that pulses,
    a shine, and sparkles around it."""
    bolt = []
    # A zig-zag bolt of three slanted bars on the ball's front.
    for i, (x, y, a) in enumerate(((0.06, 0.2, -25), (-0.02, 0.0, 40), (-0.08, -0.2, -25))):
        bolt.append(node("Bolt %d" % (i + 1), [mesh("Box", (0.09, 0.26, 0.04), "Bolt", bevel=0.02)],
                         pos=(x, y, 0), rot=(0, 0, a)))
    return node("PowerBall", [{"type": "PowerBall"}, {"type": "SphereCollider", "isTrigger": True, "radius": 0.6}], [
        node("Halo", [mesh("Sphere", (1.9, 1.9, 0.2), "BallHalo", 32),
                      {"type": "Animation", "clip": "animations/mechanics/HintPulse.json", "playAutomatically": True}],
             pos=(0, 0, 0.4)),
        node("Glow", [mesh("Sphere", (1.35, 1.35, 1.35), "BallGlow", 32)]),
        node("Core", [mesh("Sphere", (0.95, 0.95, 0.95), "BallCore", 32)]),
        node("Shine", [mesh("Sphere", (0.26, 0.14, 0.05), "BallShine", 12)], pos=(-0.2, 0.26, -0.5), rot=(0, 0, 35)),
        node("Bolt", [], bolt, pos=(0, 0, -0.5)),
        node("Sparkles", [sparkles(["#FFD54F", "#FFB81F", "#FFFFFF", "#FF9A1F"], 7, 0.5, 0.7)], pos=(0, 0, -0.6)),
    ])


def arrows(name, up, material, id_):
    """Two chevron arrows over the pad pointing up (grow) or down (shrink)."""
    kids = []
    turn = 0 if up else 180
    for i, x in enumerate((-0.75, 0.75)):
        kids.append(node("Arrow %d" % (i + 1), [], [
            node("Shaft", [mesh("Box", (0.34, 0.8, 0.2), material, bevel=0.08)], pos=(0, -0.3, 0)),
            node("Head", [mesh("Cone", (0.95, 0.6, 0.95), material, 3)], pos=(0, 0.36, 0))],
            pos=(x, 0, 0), rot=(0, 0, turn)))
    return node(name, [{"type": "Animation", "clip": "animations/mechanics/HintPulse.json", "playAutomatically": True}],
                kids, pos=(0, 1.5, -1.4), id_=id_)


def size_pad():
    """A round pad on the surface (its origin): a dark base, a coloured top that shows what
    it gives (green with arrows up: grow back, blue with arrows down: shrink), grey with a
    bar when used. The trigger is the space over the top."""
    return node("SizePad", [
        {"type": "SizeObject", "_currentType": "Reduce", "_switchEffectAfterApply": True,
         "_increaseObjects": ["pad_up"], "_reduceObjects": ["pad_down"], "_disabledObjects": ["pad_off"],
         "_increaseParticles": "pad_grow_fx", "_reduceParticles": "pad_shrink_fx",
         "_pedestalRenderers": ["pad_top"], "_increaseMaterials": [mat("PadGrow")],
         "_reduceMaterials": [mat("PadShrink")], "_noneMaterials": [mat("PadNone")]},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.9, 0], "size": [2.6, 1.4, 3]}], [
        node("Base", [mesh("Cylinder", (3.0, 0.3, 3.0), "PadBase", 32)], pos=(0, 0.0, 0)),
        node("Top", [mesh("Cylinder", (2.6, 0.14, 2.6), "PadShrink", 32)], pos=(0, 0.2, 0), id_="pad_top"),
        arrows("Arrows Up", True, "ArrowGrow", "pad_up"),
        arrows("Arrows Down", False, "ArrowShrink", "pad_down"),
        node("Used", [mesh("Box", (1.2, 0.22, 0.12), "PadOff", bevel=0.08)], pos=(0, 0.9, -1.3), id_="pad_off",
             active=False),
        node("Grow Burst", [dict(sparkles(["#8CF29E", "#FFFFFF", "#3FBF5A"], 0, 0.6, 1.0), _looping=False,
                                 _playOnAwake=False, _burstCount=24, _startSpeed=3, _spread=40)],
             pos=(0, 0.4, -1.2), id_="pad_grow_fx"),
        node("Shrink Burst", [dict(sparkles(["#8DB6FF", "#FFFFFF", "#3C7BEA"], 0, 0.6, 1.0), _looping=False,
                                   _playOnAwake=False, _burstCount=24, _startSpeed=3, _spread=40)],
             pos=(0, 0.4, -1.2), id_="pad_shrink_fx"),
    ])


def main():
    for name, m in MATERIALS.items():
        write("materials/power/%s.json" % name, m)
    write("templates/PowerBall.json", power_ball())
    write("templates/SizePad.json", size_pad())
    print("wrote the power ball, the size pad and %d materials" % len(MATERIALS))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

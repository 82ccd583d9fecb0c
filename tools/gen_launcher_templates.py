#!/usr/bin/env python3
"""Writes the launcher templates (assets/templates/Trampoline, Toaster, Fan, Balloon.json) and
their materials (assets/materials/launchers/).

Toasters and fans push along their forward axis, so their roots are turned to make forward
point up the screen (a quarter turn about x); their parts are written here in the frame a
level sees (x right, y up, z into the screen) and turned into the root's own frame.

Run from the repository root: python3 tools/gen_launcher_templates.py
"""
import json
import math
import os

from template_parts import node

MATERIALS = {
    "JellyBase": {"color": "#3FA66A", "colors": {"_TopColor": "#6FD08F", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "Jelly": {"color": "#5CCB7ECC", "colors": {"_TopColor": "#9CF0AECC", "_SpecColor": "#FFFFFF"},
              "glossiness": 0.95, "transparent": True},
    "JellyTop": {"color": "#8FE39C", "colors": {"_TopColor": "#C8FAC8", "_SpecColor": "#FFFFFF"}, "glossiness": 0.95},
    "Chrome": {"color": "#B9C3CE", "colors": {"_TopColor": "#F1F5F9", "_SpecColor": "#FFFFFF", "_RimColor": "#E4EAF0"},
               "glossiness": 0.97},
    "ChromeDark": {"color": "#4D5560", "colors": {"_TopColor": "#6B7480"}, "glossiness": 0.6},
    "Slot": {"color": "#3A3036", "colors": {"_TopColor": "#4A3E44"}, "glossiness": 0.2},
    "Knob": {"color": "#E8413C", "colors": {"_TopColor": "#FF7A6E", "_SpecColor": "#FFFFFF"}, "glossiness": 0.7},
    "FanBody": {"color": "#2FB3B0", "colors": {"_TopColor": "#66D6CF", "_SpecColor": "#FFFFFF"}, "glossiness": 0.55},
    "FanBlade": {"color": "#F7C948", "colors": {"_TopColor": "#FFE08A", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "Air": {"color": "#CFF6F42E", "colors": {"_TopColor": "#F2FFFE40"}, "glossiness": 0.1, "transparent": True},
    "FanGrille": {"color": "#1F7F7D", "colors": {"_TopColor": "#2A9C99"}, "glossiness": 0.4},
    "BalloonSkin": {"color": "#F25C78", "colors": {"_TopColor": "#FF9AAE", "_SpecColor": "#FFFFFF"}, "glossiness": 0.9},
    "BalloonShine": {"color": "#FFFFFFD0", "colors": {"_TopColor": "#FFFFFFD0"}, "glossiness": 0.2, "transparent": True},
    "String": {"color": "#5B5660", "colors": {"_TopColor": "#77717C"}, "glossiness": 0.2},
    "Bar": {"color": "#F7C948", "colors": {"_TopColor": "#FFE08A", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
}


def mat(name):
    return "materials/launchers/%s.json" % name


# ---- quaternions [x, y, z, w] ------------------------------------------------------------

def q_axis(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return [axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h)]


def q_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz]


def q_inv(q):
    return [-q[0], -q[1], -q[2], q[3]]


def q_euler(x, y, z):
    # The engine's order: about y, then x, then z (Unity's).
    return q_mul(q_axis((0, 1, 0), y), q_mul(q_axis((1, 0, 0), x), q_axis((0, 0, 1), z)))


def rounded(q):
    return [round(v, 6) for v in q]


# Roots that push along forward are turned so that forward is world up.
UPRIGHT = q_axis((1, 0, 0), -90)


def to_upright(p):
    """A level-frame offset (x right, y up, z into the screen) in an upright root's frame."""
    x, y, z = p
    return [x, -z, y]


def size_upright(s):
    return [s[0], s[2], s[1]]


def rot_upright(world_q):
    return rounded(q_mul(q_inv(UPRIGHT), world_q))


# ---- parts ---------------------------------------------------------------------------------

def mesh(kind, size, material, segments=None, bevel=None):
    m = {"type": "MeshRenderer", "_mesh": kind, "_size": list(size), "_material": mat(material)}
    if segments:
        m["_segments"] = segments
    if bevel:
        m["_bevel"] = bevel
    return m




def eye(prefix, pos, rotation, size=1.0):
    """A cartoon eye like the sausage's (its mesh looks along local -x)."""
    return node("Eye" + prefix, pos, rotation=rotation, id="eye" + prefix,
                components=[{"type": "EyeController", "pupil": "eye%s_pupil" % prefix, "_openEye": "eye%s_open" % prefix,
                             "_closedEye": "eye%s_closed" % prefix, "minSize": 0.42, "maxSize": 0.7}],
                children=[
                    node("Open", id="eye%s_open" % prefix, children=[
                        node("White", components=[{"type": "MeshRenderer", "_mesh": "Sphere",
                                                   "_size": [0.28 * size, 0.66 * size, 0.66 * size],
                                                   "_material": "materials/EyeWhite.json", "_segments": 28}]),
                        node("Pupil", (-0.14 * size, 0, 0), id="eye%s_pupil" % prefix, scale=[0.5, 0.5, 0.5],
                             components=[{"type": "MeshRenderer", "_mesh": "Sphere",
                                          "_size": [0.24 * size, 0.62 * size, 0.62 * size],
                                          "_material": "materials/EyePupil.json", "_segments": 24}])]),
                    node("Closed", id="eye%s_closed" % prefix, scale=[0, 0, 0], children=[
                        node("Lid", (-0.05, 0, 0), rotation=[90, 0, 0],
                             components=[{"type": "MeshRenderer", "_mesh": "Capsule",
                                          "_size": [0.15 * size, 0.69 * size, 0.15 * size],
                                          "_material": "materials/SausageLid.json"}])])])


EYE_FACING = q_euler(0, -89.9, 0)


# ---- trampoline --------------------------------------------------------------------------

def trampoline():
    # A jelly pudding on a plate: the plate (bottom point), the body (middle point) that
    # follows the top and bottom, and the top (top point) that wobbles and carries the eyes.
    return node("Trampoline", components=[
        {"type": "TrampolineObject", "bounceMagnitude": 1.0, "_amplitude": 0.6, "_durationInS": 0.7,
         "_frequency": 3, "_topPoint": "top", "_topEndPoint": "topEnd", "_midPoint": "middle", "_botPoint": "bottom",
         "leftEye": "eyeL", "rightEye": "eyeR"},
        {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [4.4, 1.4, 3]}],
        children=[
            node("Bottom", (0, 0.15, 0), id="bottom",
                 components=[mesh("Box", (4.8, 0.3, 3.0), "JellyBase", bevel=0.14)]),
            node("Middle", (0, 0.65, 0), id="middle",
                 components=[mesh("Sphere", (4.5, 1.3, 2.8), "Jelly", segments=40)]),
            node("Top", (0, 1.15, 0), id="top", children=[
                node("Dome", components=[mesh("Sphere", (3.9, 0.7, 2.4), "JellyTop", segments=40)]),
                node("TopEnd", (0, 0.35, 0), id="topEnd"),
                eye("L", (-0.75, 0.05, -1.05), rounded(EYE_FACING), 0.9),
                eye("R", (0.75, 0.05, -1.05), rounded(EYE_FACING), 0.9)]),
        ])


# ---- toaster -----------------------------------------------------------------------------

PART_XS = [-1.875, -1.125, -0.375, 0.375, 1.125, 1.875]   # the sausage's body parts, in order
SLOT_Y = 2.85


# The lever's height on the toaster's side: up when ready, pressed down while it cooks.
LEVER_UP = 1.9
LEVER_DOWN = 0.85


def toaster_animation():
    """The toaster's "cook" state machine on its lever: pressed down as the sausage goes in,
    held down (with a slight tremble) while it cooks, snapped up past its rest as it pops."""
    # An upright root's local z is the level's up (to_upright), so the lever moves along z.
    def clip(name, keys, wrap="once"):
        return {"name": name, "length": keys[-1][0], "wrapMode": wrap,
                "curves": [{"path": "", "property": "localPosition.z", "keys": keys, "interpolation": "smooth"}]}
    clips = {
        "ToasterReady": clip("ToasterReady", [[0, LEVER_UP], [0.1, LEVER_UP]]),
        "ToasterCook": clip("ToasterCook", [[0, LEVER_UP], [0.12, LEVER_DOWN - 0.05], [0.2, LEVER_DOWN]]),
        "ToasterCooking": clip("ToasterCooking", [[0, LEVER_DOWN], [0.08, LEVER_DOWN + 0.04], [0.16, LEVER_DOWN]], "loop"),
        "ToasterPop": clip("ToasterPop", [[0, LEVER_DOWN], [0.07, LEVER_UP + 0.3], [0.18, LEVER_UP - 0.1], [0.3, LEVER_UP]]),
    }
    controller = {
        "parameters": [{"name": "cook", "type": "bool"}],
        "defaultState": "Ready",
        "states": [{"name": "Ready", "clip": "animations/mechanics/ToasterReady.json"},
                   {"name": "Press", "clip": "animations/mechanics/ToasterCook.json"},
                   {"name": "Cook", "clip": "animations/mechanics/ToasterCooking.json"},
                   {"name": "Pop", "clip": "animations/mechanics/ToasterPop.json"}],
        "transitions": [
            {"from": "Ready", "to": "Press", "duration": 0, "conditions": [{"parameter": "cook", "mode": "if"}]},
            {"from": "Press", "to": "Cook", "duration": 0, "hasExitTime": True, "exitTime": 1},
            {"from": "Press", "to": "Pop", "duration": 0, "conditions": [{"parameter": "cook", "mode": "ifNot"}]},
            {"from": "Cook", "to": "Pop", "duration": 0, "conditions": [{"parameter": "cook", "mode": "ifNot"}]},
            {"from": "Pop", "to": "Press", "duration": 0, "conditions": [{"parameter": "cook", "mode": "if"}]},
            {"from": "Pop", "to": "Ready", "duration": 0, "hasExitTime": True, "exitTime": 1}],
    }
    return clips, controller


def toaster():
    def at(p):
        return to_upright(p)

    children = [node("Slot %d" % i, at((x, SLOT_Y, 0))) for i, x in enumerate(PART_XS)]
    children += [
        node("Body", at((0, 1.45, 0)), components=[mesh("Box", size_upright((6.4, 2.9, 3.0)), "Chrome", bevel=0.7)]),
        node("Slit", at((0, 2.86, -0.1)), components=[mesh("Box", size_upright((5.9, 0.16, 1.0)), "Slot", bevel=0.07)]),
        node("Band", at((0, 0.55, -0.02)), components=[mesh("Box", size_upright((6.5, 0.22, 3.04)), "ChromeDark", bevel=0.1)]),
        node("Foot L", at((-2.4, -0.08, 0)), components=[mesh("Box", size_upright((0.9, 0.22, 2.2)), "ChromeDark", bevel=0.1)]),
        node("Foot R", at((2.4, -0.08, 0)), components=[mesh("Box", size_upright((0.9, 0.22, 2.2)), "ChromeDark", bevel=0.1)]),
        node("Lever", at((3.35, LEVER_UP, 0)), id="lever",
             components=[mesh("Box", size_upright((0.35, 0.9, 0.9)), "ChromeDark", bevel=0.12),
                         {"type": "Animator", "controller": "controllers/Toaster.json"}],
             children=[node("Knob", at((0.18, 0, -0.3)),
                            components=[mesh("Box", size_upright((0.5, 0.5, 0.7)), "Knob", bevel=0.2)])]),
        # Eyes turn their own local rotation to look, so they sit on a mount that undoes the
        # root's quarter turn.
        node("Face", rotation=rot_upright([0, 0, 0, 1]), children=[
            eye("L", (-1.0, 1.55, -1.52), rounded(EYE_FACING), 1.15),
            eye("R", (1.0, 1.55, -1.52), rounded(EYE_FACING), 1.15)]),
        node("Puff", at((0, 3.0, -0.4)), id="puff", rotation=rot_upright(q_euler(0, 0, 0)), components=[
            {"type": "ParticleSystem", "_duration": 1, "_looping": False, "_playOnAwake": False,
             "_startLifetime": 0.55, "_startSpeed": 9, "_startSpeedRandom": 0.5, "_startSize": 0.7,
             "_startColor": "#FFFFFFE0", "_endColor": "#FFF1D800", "_gravity": 0.0, "_drag": 4,
             "_burstCount": 14, "_rateOverTime": 0, "_maxParticles": 64, "_shapeRadius": 1.6, "_spread": 35,
             "_shape": "Dot", "_sizeOverLifetime": [[0, 0.6], [0.3, 1.0], [1, 1.4]],
             "_colors": ["#FFFFFF", "#FFF4DC", "#F6D7A7"]}]),
    ]
    return node("Toaster", rotation=rounded(UPRIGHT), components=[
        {"type": "toasterJump", "bounceMagnitude": 1.0, "Timer": 1, "_eyes": ["eyeL", "eyeR"], "particle": "puff",
         "anim": "lever"},
        {"type": "BoxCollider", "center": at((0, 1.35, 0)), "size": size_upright((6.4, 2.7, 3.0))},
        {"type": "BoxCollider", "isTrigger": True, "center": at((0, 3.05, 0)), "size": size_upright((6.2, 1.2, 3.0))},
    ], children=children)


# ---- fan ---------------------------------------------------------------------------------

def fan():
    # A floor fan blowing up: a teal housing with a grille, yellow blades turning about the
    # up axis, and streaks of air rising through the box it blows.
    def at(p):
        return to_upright(p)

    depth = 9.0
    # The root's own z is world up, so a Spinner (which turns about its z) on an unturned
    # child spins the blades flat, about the way the air goes.
    rotor = node("Rotor", at((0, 1.05, 0)),
                 components=[{"type": "Spinner", "_degreesPerSecond": 720}],
                 children=[node("Blade %d" % i, rotation=[0, 0, a],
                                children=[node("Leaf", (1.0, 0, 0), rotation=[25, 0, 0],
                                               components=[mesh("Box", (1.9, 0.5, 0.12), "FanBlade", bevel=0.05)])])
                           for i, a in enumerate((0, 120, 240))] +
                 [node("Hub", components=[mesh("Sphere", (0.6, 0.45, 0.6), "FanGrille", segments=20)])])
    air = []
    for i, x in enumerate((-1.6, 0, 1.6)):
        air.append(node("Air %d" % i, at((x, 1.2, -0.3)), rotation=rot_upright(q_euler(0, 0, 0)), components=[
            {"type": "ParticleSystem", "_duration": 0.5, "_looping": True, "_playOnAwake": True,
             "_startLifetime": 1.5, "_startSpeed": 8, "_startSpeedRandom": 0.3, "_startSize": 0.55,
             "_startColor": "#FFFFFFD0", "_endColor": "#E6FFFF00", "_gravity": 0.0, "_drag": 0.3,
             "_burstCount": 0, "_rateOverTime": 10, "_maxParticles": 60, "_shapeRadius": 0.6, "_spread": 4,
             "_shape": "Dot", "_aspect": 1, "_sizeOverLifetime": [[0, 0.6], [0.5, 1.0], [1, 0.8]],
             "_colors": ["#FFFFFF", "#DDF7FF", "#C9F1F4"]}]))
    return node("Fan", rotation=rounded(UPRIGHT), components=[
        {"type": "Fan", "_maxPushingForce": 2.6, "_minPushingForce": 1.2},
        {"type": "BoxCollider", "isTrigger": True, "center": at((0, 1.0 + depth / 2, 0)),
         "size": size_upright((4.6, depth, 3.0))},
        {"type": "BoxCollider", "center": at((0, 0.45, 0)), "size": size_upright((5.2, 0.9, 3.0))},
    ], children=[
        node("Housing", at((0, 0.45, 0)), components=[mesh("Box", size_upright((5.2, 0.9, 3.0)), "FanBody", bevel=0.35)]),
        node("Stripe", at((0, 0.45, -1.52)), components=[mesh("Box", size_upright((4.0, 0.22, 0.05)), "FanBlade", bevel=0.05)]),
        # The reach of the air, faintly: the box the fan blows through.
        node("Column", at((0, 1.0 + depth / 2, 0.2)),
             components=[mesh("Box", size_upright((4.4, depth, 0.2)), "Air", bevel=0.1)]),
        node("Grille", at((0, 0.95, 0)), components=[mesh("Box", size_upright((4.6, 0.12, 2.6)), "FanGrille", bevel=0.05)]),
        rotor,
    ] + air)


# ---- balloon -----------------------------------------------------------------------------

SEGMENTS = 4
SEGMENT = 0.8
STRING_TOP = -1.45


def balloon():
    # The string is a rope (engine Rope) from a kinematic knot under the balloon to the bar;
    # its elements are triggers, so it never tangles with the sausage hanging under it, and a
    # saw it meets cuts it (RopeCollisionHandler).
    bar_y = STRING_TOP - SEGMENT * SEGMENTS - 0.2
    return node("Balloon", tag="Balloon", components=[
        {"type": "Balloon", "_popSystem": "pop", "_rope": "string", "_hookObject": "hook", "AllowPlayerDetach": True},
        {"type": "BalloonLift", "_riseSpeed": 2.2, "_maxRise": 9},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.25},
    ], children=[
        node("Skin", components=[mesh("Sphere", (2.5, 2.9, 2.5), "BalloonSkin", segments=40)]),
        node("Shine", (-0.55, 0.6, -1.1), rotation=[0, 0, 30],
             components=[mesh("Sphere", (0.45, 0.8, 0.2), "BalloonShine", segments=20)]),
        node("Knot", (0, -1.42, 0), rotation=[180, 0, 0], components=[mesh("Cone", (0.5, 0.35, 0.5), "BalloonSkin", segments=16)]),
        node("String", (0, STRING_TOP, 0), id="knot", components=[
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False}], children=[
            node("Rope", id="string", components=[
                {"type": "Rope", "_elements": SEGMENTS, "_length": SEGMENT * SEGMENTS + 0.05, "_radius": 0.18,
                 "_elementMass": 0.02, "_isTrigger": True, "_attachedStart": "knot", "_attachedEnd": "hook",
                 "_elementLook": "stringLook"},
                {"type": "RopeCollisionHandler"}], children=[
                node("Look", id="stringLook", components=[mesh("Capsule", (0.09, 1.05, 0.09), "String")])])]),
        node("Hook", (0, bar_y, 0), id="hook", components=[
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "HookObject", "_freezePlayer": False},
            {"type": "BoxCollider", "size": [1.9, 0.45, 1.6]}], children=[
            node("Bar", rotation=[0, 0, 90], components=[mesh("Capsule", (0.32, 1.9, 0.32), "Bar", segments=16)]),
            node("Rope L", (-0.75, 0.32, 0), rotation=[0, 0, -50],
                 components=[mesh("Capsule", (0.08, 0.9, 0.08), "String")]),
            node("Rope R", (0.75, 0.32, 0), rotation=[0, 0, 50],
                 components=[mesh("Capsule", (0.08, 0.9, 0.08), "String")])]),
        node("Pop", id="pop", active=False, components=[
            {"type": "ParticleSystem", "_duration": 1, "_looping": False, "_playOnAwake": False,
             "_startLifetime": 0.7, "_startSpeed": 11, "_startSpeedRandom": 0.5, "_startSize": 0.45,
             "_startColor": "#FFFFFFFF", "_endColor": "#FFFFFF80", "_gravity": 1.0, "_drag": 3,
             "_burstCount": 22, "_rateOverTime": 0, "_maxParticles": 64, "_shapeRadius": 0.8, "_spread": 180,
             "_shape": "Square", "_aspect": 1.6, "_rotationSpeed": 360,
             "_sizeOverLifetime": [[0, 1], [0.7, 0.9], [1, 0]],
             "_colors": ["#F25C78", "#FF9AAE", "#E8413C"]}]),
    ])


def main():
    os.makedirs("assets/materials/launchers", exist_ok=True)
    for name, m in MATERIALS.items():
        with open("assets/materials/launchers/%s.json" % name, "w") as f:
            json.dump(m, f)
            f.write("\n")
    for name, build in (("Trampoline", trampoline), ("Toaster", toaster), ("Fan", fan), ("Balloon", balloon)):
        with open("assets/templates/%s.json" % name, "w") as f:
            json.dump(build(), f, indent=2)
            f.write("\n")
    clips, controller = toaster_animation()
    for name, c in clips.items():
        with open("assets/animations/mechanics/%s.json" % name, "w") as f:
            json.dump(c, f, indent=2)
            f.write("\n")
    with open("assets/controllers/Toaster.json", "w") as f:
        json.dump(controller, f, indent=2)
        f.write("\n")
    print("wrote 4 templates, %d materials and the toaster's lever animation" % len(MATERIALS))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

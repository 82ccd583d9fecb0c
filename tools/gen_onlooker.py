#!/usr/bin/env python3
"""Writes the onlooker: the character who watches the level from the room behind it
(assets/templates/Onlooker.json), its mood clips (assets/animations/onlooker/Dude*.json) and
its location colour clips (assets/animations/onlooker/<Location>.json).

The character is a round toy figure built from primitives: a body and a head on a neck bone,
two arms on shoulder bones, two eyes (EyeController) and a mouth that uses the sausage's
mouth clips. Mood clips pose the bones (idle sway, cheering, sulking); the colour clips hold
the location's body colour. DudeController turns the head after the mood clips have posed it.

Run from the repository root: python3 tools/gen_onlooker.py
"""
import os

from template_parts import write

MOODS_DIR = "animations/onlooker"
# Body, top highlight per location: soft tones that sit in the room without outshining the
# sausage (which stays the most saturated thing on screen).
COLOURS = {
    "Kitchen": ("#A8D8C4", "#D3EEE2"),
    "Bedroom": ("#F0CF9E", "#FAE6C8"),
    "Garage": ("#A9C4D3", "#D2E2EB"),
    "Kidsroom": ("#F1CFDD", "#FAE8EF"),
}
BODY_PARTS = ["Skeleton/Body/Belly", "Skeleton/Body/Neck/Head/Skull", "Skeleton/Body/Arm L/Hand",
              "Skeleton/Body/Arm R/Hand", "Skeleton/Body/Arm L/Upper", "Skeleton/Body/Arm R/Upper"]


def mesh(shape, size, material, segments=None):
    c = {"type": "MeshRenderer", "_mesh": shape, "_size": list(size), "_material": material}
    if segments:
        c["_segments"] = segments
    return c


def obj(name, pos=(0, 0, 0), rot=None, comps=(), kids=(), id_=None, scale=None):
    n = {"name": name}
    if id_:
        n["id"] = id_
    t = {"position": list(pos)}
    if rot:
        t["rotation"] = list(rot)
    if scale:
        t["scale"] = list(scale)
    n["transform"] = t
    if comps:
        n["components"] = list(comps)
    if kids:
        n["children"] = list(kids)
    return n


def eye(side, x):
    """One eye like the sausage's, twice as big: it looks along -x, turned to face the camera."""
    p = "dude_eye" + side
    return obj("Eye " + side, (x, 0.55, -1.05), (0, -89.9, 0), [{
        "type": "EyeController", "pupil": p + "_pupil", "_openEye": p + "_open", "_closedEye": p + "_closed",
        "minSize": 0.42, "maxSize": 0.7, "Angle": 20}], [
        obj("Open", id_=p + "_open", kids=[
            obj("White", comps=[mesh("Sphere", (0.4, 0.95, 0.95), "materials/EyeWhite.json", 28)]),
            obj("Pupil", (-0.2, 0, 0), id_=p + "_pupil", scale=(0.6, 0.6, 0.6),
                comps=[mesh("Sphere", (0.34, 0.9, 0.9), "materials/EyePupil.json", 24)])]),
        obj("Closed", id_=p + "_closed", scale=(0, 0, 0), kids=[
            obj("Lid", (-0.08, 0, 0), (90, 0, 0), [mesh("Capsule", (0.22, 1.0, 0.22), "materials/Mouth.json")])])],
        id_=p)


def arm(side, x):
    sign = -1 if side == "L" else 1
    return obj("Arm " + side, (x, 1.4, 0), (0, 0, sign * 18), kids=[
        obj("Upper", (0, -1.1, 0), comps=[mesh("Capsule", (0.75, 2.6, 0.75), "materials/Onlooker.json")]),
        obj("Hand", (0, -2.4, 0), comps=[mesh("Sphere", (0.95, 0.95, 0.95), "materials/Onlooker.json", 20)])],
        id_="dude_arm_" + side.lower())


def template():
    head = obj("Head", (0, 0.9, 0), kids=[
        obj("Skull", (0, 0.9, 0), comps=[mesh("Sphere", (3.3, 3.0, 2.6), "materials/Onlooker.json", 32)]),
        eye("L", -0.62), eye("R", 0.62),
        obj("Mouth", (0, -0.05, -1.18), (0, 0, 90), [
            mesh("Capsule", (0.16, 0.6, 0.16), "materials/Mouth.json"),
            {"type": "Animation", "clips": ["animations/MouthIdle.json", "animations/MouthSmile.json",
                                            "animations/MouthWow.json", "animations/MouthSad.json"]}],
            id_="dude_mouth")], id_="dude_head")
    body = obj("Body", (0, 0, 0), kids=[
        obj("Belly", (0, 1.0, 0), comps=[mesh("Capsule", (3.0, 4.4, 2.2), "materials/Onlooker.json")]),
        obj("Neck", (0, 2.6, 0), kids=[head], id_="dude_neck"),
        arm("L", -1.45), arm("R", 1.45)], id_="dude_body")
    # The cheering clips smile through their first-frame event (AnimationEventInvoke); two
    # onlookers of one scene start their idles out of step (AnimationOffset).
    skeleton = obj("Skeleton", kids=[body], comps=[
        {"type": "Animation", "clips": ["%s/%s.json" % (MOODS_DIR, n) for n in MOOD_CLIPS]},
        {"type": "AnimationOffset", "_randomOffset": 1},
        {"type": "AnimationEventInvoke", "Event": [
            {"target": "dude_mouth", "component": "Animation", "method": "Play", "arg": "MouthSmile"}]}],
        id_="dude_skeleton")
    points = [obj("IK Follow Point", (0, 6, -20), id_="dude_ik"), obj("IK Up Follow Point", (0, 6, 0), id_="dude_ik_up")]
    return {"name": "Onlooker", "components": [
        {"type": "Animation", "clips": ["%s/%s.json" % (MOODS_DIR, n) for n in COLOURS]},
        {"type": "DudeController", "IKFollowPoint": "dude_ik", "IKUpFollowPoint": "dude_ik_up",
         "DudeAnimation": "dude_skeleton", "_head": "dude_head", "_body": "dude_body",
         "_eyes": ["dude_eyeL", "dude_eyeR"], "_mouth": "dude_mouth",
         "IdleAnimations": ["DudeIdle", "DudeIdleLook"], "WinAnimations": ["DudeCheer", "DudeWave"],
         "LoseAnimations": ["DudeSulk"]}],
        "children": [skeleton] + points}


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 3)] for t, v in keys]}


def clip(name, length, curves, wrap="loop", events=()):
    c = {"name": name, "length": length, "wrapMode": wrap, "curves": curves}
    if events:
        c["events"] = [{"time": t, "function": f} for t, f in events]
    return c


SMILE = [(0.0, "Invoke")]  # AnimationEventInvoke on the skeleton: the mouth smiles


ARM_L, ARM_R = "Body/Arm L", "Body/Arm R"
MOOD_CLIPS = ["DudeIdle", "DudeIdleLook", "DudeCheer", "DudeWave", "DudeSulk"]


def moods():
    """Poses of the skeleton (paths from the Skeleton object). Arms rest at -18 / +18 degrees."""
    return {
        # Breathing and a slow sway.
        "DudeIdle": clip("DudeIdle", 3.2, [
            curve("Body", "localScale.y", [(0, 1), (1.6, 1.03), (3.2, 1)]),
            curve("Body", "localEulerAngles.z", [(0, 0), (1.6, 2), (3.2, 0)]),
            curve(ARM_L, "localEulerAngles.z", [(0, -18), (1.6, -14), (3.2, -18)]),
            curve(ARM_R, "localEulerAngles.z", [(0, 18), (1.6, 14), (3.2, 18)])]),
        # Leans in to watch, hands behind: a second idle, so two onlookers never move alike.
        "DudeIdleLook": clip("DudeIdleLook", 4.0, [
            curve("Body", "localPosition.y", [(0, 0), (2, 0.2), (4, 0)]),
            curve("Body/Neck", "localPosition.y", [(0, 2.6), (2, 2.75), (4, 2.6)]),
            curve(ARM_L, "localEulerAngles.z", [(0, -10), (2, -6), (4, -10)]),
            curve(ARM_R, "localEulerAngles.z", [(0, 10), (2, 6), (4, 10)])]),
        # Both arms up, hopping.
        "DudeCheer": clip("DudeCheer", 0.8, [
            curve("Body", "localPosition.y", [(0, 0), (0.2, 1.4), (0.4, 0), (0.6, 1.0), (0.8, 0)]),
            curve("Body", "localScale.y", [(0, 0.92), (0.2, 1.06), (0.4, 0.92), (0.6, 1.04), (0.8, 0.92)]),
            curve(ARM_L, "localEulerAngles.z", [(0, -150), (0.2, -170), (0.4, -150), (0.6, -165), (0.8, -150)]),
            curve(ARM_R, "localEulerAngles.z", [(0, 150), (0.2, 170), (0.4, 150), (0.6, 165), (0.8, 150)])],
            events=SMILE),
        # One arm waving over the head, a little bounce.
        "DudeWave": clip("DudeWave", 0.9, [
            curve("Body", "localPosition.y", [(0, 0), (0.45, 0.5), (0.9, 0)]),
            curve(ARM_L, "localEulerAngles.z", [(0, -18), (0.9, -18)]),
            curve(ARM_R, "localEulerAngles.z", [(0, 140), (0.22, 165), (0.45, 130), (0.67, 165), (0.9, 140)])],
            events=SMILE),
        # Slumped: body sinks, head hangs, arms limp.
        "DudeSulk": clip("DudeSulk", 2.4, [
            curve("Body", "localPosition.y", [(0, -0.5), (1.2, -0.6), (2.4, -0.5)]),
            curve("Body", "localScale.y", [(0, 0.94), (1.2, 0.92), (2.4, 0.94)]),
            curve("Body/Neck", "localEulerAngles.x", [(0, -14), (1.2, -18), (2.4, -14)]),
            curve(ARM_L, "localEulerAngles.z", [(0, -4), (1.2, -2), (2.4, -4)]),
            curve(ARM_R, "localEulerAngles.z", [(0, 4), (1.2, 2), (2.4, 4)])]),
    }


def rgb(hex_):
    return [int(hex_[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def colours():
    """Each location's colour clip holds its body colour on every body part (paths from the root)."""
    out = {}
    for name, (body, top) in COLOURS.items():
        curves = []
        for part in BODY_PARTS:
            for prop, col in (("_Color", body), ("_TopColor", top)):
                for ch, v in zip("rgb", rgb(col)):
                    curves.append(curve(part, "%s.%s" % (prop, ch), [(0, v), (1, v)]))
        out[name] = clip(name, 1.0, curves)
    return out


def main():
    write("materials/Onlooker.json", {"color": COLOURS["Kitchen"][0], "colors": {"_TopColor": COLOURS["Kitchen"][1]},
                                      "glossiness": 0.25})
    write("templates/Onlooker.json", template())
    for name, doc in moods().items():
        write("%s/%s.json" % (MOODS_DIR, name), doc)
    for name, doc in colours().items():
        write("%s/%s.json" % (MOODS_DIR, name), doc)


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

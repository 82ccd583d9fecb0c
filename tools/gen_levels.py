#!/usr/bin/env python3
"""Writes the level scenes from 4 on (assets/scenes/NN_Level_MMM.json) from short layouts.

Every level shares the frame of the first ones: an orthographic view of the play plane
27 units wide and 48 high, walls at x = +-13.2, the floor's top at y = -20, and the same
backdrop. A layout lists platforms (centre, size), the sausage's spot, the fork's
spot, saws and stars; the room behind comes from the location (LocationBackdrop). Sausages and forks stand at scale 1.6; a fork's origin is 9.6 above
the surface it stands on and a sausage lies 1.6 above its platform's top.

Run from the repository root: python3 tools/gen_levels.py
"""
import json
import re
import math
import os

FIRST_NUMBER = 4     # the levels written here start after the hand-made ones
FIRST_INDEX = 17     # build index of level 4 (level 1 is build index 14)
FLOOR_TOP = -20.0
FORK_ABOVE = 9.6
SAUSAGE_ABOVE = 1.6
SMALL = 0.5          # a shrunk sausage's size (GameSettings' ReduceSize), and its fork's


def box(name, pos, size, material="PlatformDark", angle=0):
    transform = {"position": list(pos)}
    if angle:
        transform["rotation"] = [0, 0, angle]
    return {"name": name, "transform": transform,
            "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": list(size), "_bevel": 0.4,
                            "_material": "materials/Standart/%s.json" % material},
                           {"type": "BoxCollider", "size": list(size)}]}


def instance(template, name, pos, scale):
    return {"template": "templates/%s.json" % template, "name": name,
            "transform": {"position": list(pos), "scale": [scale] * 3}}


def frame():
    return [box("Floor", (0, -22, 0), (28, 4, 4), "Platform"),
            box("Left Wall", (-13.2, -4, 0), (1.2, 36, 4)),
            box("Right Wall", (13.2, -4, 0), (1.2, 36, 4))]


def environment():
    # The room behind the level: the current location's furniture (LocationBackdrop).
    return {"name": "Environment", "tag": "Environment",
            "children": [{"name": "Furniture", "components": [{"type": "LocationBackdrop"}]}]}


def top_of(platform):
    (x, y), (w, h) = platform
    return y + h / 2


def hazards(layout):
    # Bombs, homing bombs ((x, y), heading), knives ((x, y), turn: 180 hangs one point down),
    # breakable crates ((x, y), seconds from the hit to the burst), glass panes ((x, y),
    # height scale) and weights hanging on ropes (the rope's top).
    kids = []
    for i, pos in enumerate(layout.get("bombs", [])):
        kids.append(instance("Bomb", "Bomb" if i == 0 else "Bomb %d" % (i + 1), (pos[0], pos[1], 0), 1.6))
    for i, (pos, angle) in enumerate(layout.get("homing", [])):
        b = instance("HomingBomb", "Homing Bomb" if i == 0 else "Homing Bomb %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        b["transform"]["rotation"] = [0, 0, angle]
        kids.append(b)
    for i, (pos, angle) in enumerate(layout.get("knives", [])):
        k = instance("Knife", "Knife" if i == 0 else "Knife %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        if angle:
            k["transform"]["rotation"] = [0, 0, angle]
        kids.append(k)
    for i, (pos, delay) in enumerate(layout.get("crates", [])):
        c = instance("Crate", "Crate" if i == 0 else "Crate %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        c["overrides"] = {"": {"components": {"DestroyableObject": {"_destroyDelay": delay}}}}
        kids.append(c)
    for i, pos in enumerate(layout.get("sturdy_crates", [])):
        # A crate nothing knocks open: only a powered sausage bursts in.
        c = instance("Crate", "Sturdy Crate" if i == 0 else "Sturdy Crate %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        c["overrides"] = {"": {"components": {"DestroyableObject": {"_destoryByAll": False}}}}
        kids.append(c)
    for i, pos in enumerate(layout.get("weights", [])):
        kids.append(instance("HangingWeight", "Hanging Weight" if i == 0 else "Hanging Weight %d" % (i + 1),
                             (pos[0], pos[1], 0), 1.6))
    for i, (pos, tall) in enumerate(layout.get("glass", [])):
        g = instance("Glass", "Glass" if i == 0 else "Glass %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        g["transform"]["scale"] = [1.6, 1.6 * tall, 1.6]
        kids.append(g)
    return kids


def upright(tilt):
    """The rotation [x, y, z, w] of a launcher that pushes along its forward axis: a quarter
    turn about x makes forward point up the screen, then `tilt` degrees about z lean it
    (positive leans it to the left)."""
    h = math.radians(-90) / 2
    qx = (math.sin(h), 0.0, 0.0, math.cos(h))
    t = math.radians(tilt) / 2
    qz = (0.0, 0.0, math.sin(t), math.cos(t))
    x1, y1, z1, w1 = qz
    x2, y2, z2, w2 = qx
    return [round(v, 6) for v in (w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
                                  w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
                                  w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2,
                                  w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2)]


def surface(layout, on):
    return top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP


def launchers(layout):
    """Trampolines, toasters and fans stand on a platform (or the floor) by their base;
    balloons float where they are put, `rise` units of lift above that."""
    kids = []
    for i, (x, on, angle) in enumerate(layout.get("trampolines", [])):
        t = instance("Trampoline", "Trampoline" if i == 0 else "Trampoline %d" % (i + 1), (x, surface(layout, on), 0), 1.6)
        if angle:
            t["transform"]["rotation"] = [0, 0, angle]
        kids.append(t)
    for key, template in (("toasters", "Toaster"), ("fans", "Fan")):
        for i, (x, on, tilt) in enumerate(layout.get(key, [])):
            t = instance(template, template if i == 0 else "%s %d" % (template, i + 1), (x, surface(layout, on), 0), 1.6)
            t["transform"]["rotation"] = upright(tilt)
            kids.append(t)
    for i, (pos, rise) in enumerate(layout.get("balloons", [])):
        b = instance("Balloon", "Balloon" if i == 0 else "Balloon %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        b["overrides"] = {"": {"components": {"BalloonLift": {"_maxRise": rise}}}}
        kids.append(b)
    return kids


def facing_rotation(degrees):
    # A portal faces along its forward axis: Rz(degrees - 90) x Rx(-90) turns it into the
    # play plane facing `degrees` (0 right, 90 up), as a quaternion [x, y, z, w].
    def axis_angle(axis, deg):
        h = math.radians(deg) / 2
        return (axis[0] * math.sin(h), axis[1] * math.sin(h), axis[2] * math.sin(h), math.cos(h))

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)

    return [round(v, 6) for v in mul(axis_angle((0, 0, 1), degrees - 90), axis_angle((1, 0, 0), -90))]


PORTAL_COLOURS = {"violet": "Violet", "teal": "Teal"}


def portals(pairs):
    # Each pair: (entry centre, entry facing, exit centre, exit facing, colour); the entry
    # sends to the exit, the exit is exit-only (it has no partner).
    kids = []
    for i, (entry, entry_facing, exit_, exit_facing, colour) in enumerate(pairs):
        paint = PORTAL_COLOURS[colour]
        looks = {"Look/Oval/%s" % part: {"components": {"MeshRenderer": {
            "_material": "materials/portal/%s%s.json" % (paint, part)}}} for part in ("Ring", "Hole", "Glow")}
        for d in range(3):
            looks["Look/Oval/Swirl/Dot %d" % (d + 1)] = {"components": {"MeshRenderer": {
                "_material": "materials/portal/%sSwirl.json" % paint}}}
        names = ("Portal %d In" % (i + 1), "Portal %d Out" % (i + 1))
        for name, pos, facing in ((names[0], entry, entry_facing), (names[1], exit_, exit_facing)):
            p = instance("Portal", name, (pos[0], pos[1], 0), 1.6)
            p["transform"]["rotation"] = facing_rotation(facing)
            p["overrides"] = dict(looks)
            if name == names[0]:
                p["overrides"][""] = {"components": {"Portal": {"_connectedPortal": "Level/" + names[1]}}}
            kids.append(p)
    return kids


def pools(layout_pools):
    # Each pool: (centre, size, water fields): the water fills the box; its bottom point
    # (strongest push) is the box's floor.
    kids = []
    for i, (centre, size, fields) in enumerate(layout_pools):
        w = instance("Water", "Water" if i == 0 else "Water %d" % (i + 1), (centre[0], centre[1], 0), 1)
        w["overrides"] = {"": {"components": {"BoxCollider": {"size": [size[0], size[1], 3.6]}, "Water": dict(fields)}},
                          "Bottom": {"transform": {"position": [0, -size[1] / 2, 0]}}}
        kids.append(w)
    return kids

def time_bubbles(bubbles):
    # Slow-motion bubbles: (centre, scale, time scale inside).
    out = []
    for i, (pos, scale, slow) in enumerate(bubbles):
        b = instance("TimeBubble", "Time Bubble" if i == 0 else "Time Bubble %d" % (i + 1), (pos[0], pos[1], 0), scale)
        b["overrides"] = {"": {"components": {"TimeDilationObject": {"targetTimescale": slow}}}}
        out.append(b)
    return out


def turrets(entries, template, scale=1.6):
    # Cannons and crossbows: (position, real seconds between shots). They aim by themselves.
    out = []
    for i, (pos, delay) in enumerate(entries):
        t = instance(template, template if i == 0 else "%s %d" % (template, i + 1), (pos[0], pos[1], 0), scale)
        t["overrides"] = {"": {"components": {template: {"_delay": delay}}}}
        out.append(t)
    return out


def near_misses(entries):
    # Near-miss zones around hazards: (centre, trigger radius, pass radius). Passing within
    # the pass radius and out again alive praises the player (when the remote flag is on).
    out = []
    for i, (pos, zone, near) in enumerate(entries):
        out.append({"name": "Near Miss" if i == 0 else "Near Miss %d" % (i + 1),
                    "transform": {"position": [pos[0], pos[1], 0]},
                    "components": [{"type": "SphereCollider", "isTrigger": True, "radius": zone},
                                   {"type": "NearMissObject", "_nearMissRadius": near}]})
    return out


def minigames(layout):
    """The mini-games: a ping-pong field (paddles over a surface, tilted by an angle and lifted by a height, and a
    spawner of parachuting loads high over the pit), a pop-it board lying on a surface, and a
    grill whose cooked event swings a door (by number) out of the way."""
    kids = []
    for i, (x, on, angle, lift) in enumerate(layout.get("paddles", [])):
        p = instance("Paddle", "Paddle" if i == 0 else "Paddle %d" % (i + 1), (x, surface(layout, on) + lift, 0), 1)
        if angle:
            p["transform"]["rotation"] = [0, 0, angle]
        kids.append(p)
    if "parachutes" in layout:
        (x, y), width, land, fields = layout["parachutes"]
        spawner = {"type": "PingPongGame", "_width": width, "_minY": land - y,
                   "_spawnObjects": ["templates/ParachuteCrate.json", "templates/ParachuteBall.json"]}
        spawner.update(fields)
        kids.append({"name": "Parachutes", "transform": {"position": [x, y, 0]}, "components": [spawner]})
    for i, (x, on) in enumerate(layout.get("popits", [])):
        board = instance("Popit", "Popit" if i == 0 else "Popit %d" % (i + 1), (x, surface(layout, on), 0), 1.2)
        if layout.get("popit_goals"):
            kids += popit_goals(board, i)
        kids.append(board)
    for i, (x, on, door, fields) in enumerate(layout.get("grills", [])):
        g = instance("Grill", "Grill" if i == 0 else "Grill %d" % (i + 1), (x, surface(layout, on), 0), 1)
        cook = dict(fields)
        if door:
            cook["_onCookedEvent"] = [{"target": "door%d" % door, "component": "RotateObject", "method": "Rotate",
                                       "arg": 90}]
        g["overrides"] = {"": {"components": {"CookingObject": cook}}}
        kids.append(g)
    return kids


def popit_goals(board, i, dimples=6):
    # A pop-it challenge: every dimple of the board is one target, passed when it pops.
    goals, overrides = [], {}
    for d in range(dimples):
        gid = "dimple_goal%d_%d" % (i + 1, d + 1)
        goals.append(goal("Dimple Goal %d.%d" % (i + 1, d + 1), gid))
        overrides["Dimple %d" % (d + 1)] = {"components": {"SimpleDimpleNetPopit": {"OnPop": passes(gid)}}}
    board["overrides"] = overrides
    return goals


def size_pads(layout):
    # Size pads on a platform (or the floor): (x, platform, size given, flips after use[, scale]).
    out = []
    for i, entry in enumerate(layout.get("size_pads", [])):
        x, on, gives, flips = entry[:4]
        scale = entry[4] if len(entry) > 4 else 1.2
        pad = instance("SizePad", "Size Pad" if i == 0 else "Size Pad %d" % (i + 1), (x, surface(layout, on), 0), scale)
        pad["overrides"] = {"": {"components": {"SizeObject": {"_currentType": gives, "_switchEffectAfterApply": flips}}}}
        out.append(pad)
    return out


def size_doors(layout):
    # Doors that follow the player's size (OnSizeChangedObject): (door number, turn when the
    # sausage shrinks, turn when it grows back). A door swings by RotateObject about z.
    out = []
    for i, (door, on_small, on_default) in enumerate(layout.get("size_doors", [])):
        def turn(angle):
            return [{"target": "door%d" % door, "component": "RotateObject", "method": "Rotate", "arg": angle}] if angle else []
        out.append({"name": numbered("Size Watcher", i), "components": [
            {"type": "OnSizeChangedObject", "OnReduseSize": turn(on_small), "OnDefaultSize": turn(on_default)}]})
    return out


def hooks(entries):
    # Hooks to hang from: (position, swings). A bar on a rod from the ceiling with a hook
    # under it; a body part that touches the bar is caught: a pinning hook holds that part
    # still and the rest of the sausage dangles and swings under it, a swinging one holds it
    # on a joint. The next swipe lets go and flings the sausage on from there.
    out = []
    for i, (pos, swings) in enumerate(entries):
        rod = 24.0 - pos[1]
        out.append({"name": numbered("Hook", i), "transform": {"position": [pos[0], pos[1], 0]},
                    "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                   {"type": "HookObject", "_freezePlayer": not swings},
                                   {"type": "BoxCollider", "size": [2.4, 0.7, 1.6]}],
                    "children": [
                        {"name": "Bar", "transform": {"rotation": [0, 0, 90]}, "components": [
                            {"type": "MeshRenderer", "_mesh": "Capsule", "_size": [0.5, 2.5, 0.5], "_segments": 16,
                             "_material": "materials/launchers/Bar.json"}]},
                        {"name": "Knob Left", "transform": {"position": [-1.25, 0, 0]}, "components": [
                            {"type": "MeshRenderer", "_mesh": "Sphere", "_size": [0.7, 0.7, 0.7], "_segments": 16,
                             "_material": "materials/launchers/Knob.json"}]},
                        {"name": "Knob Right", "transform": {"position": [1.25, 0, 0]}, "components": [
                            {"type": "MeshRenderer", "_mesh": "Sphere", "_size": [0.7, 0.7, 0.7], "_segments": 16,
                             "_material": "materials/launchers/Knob.json"}]},
                        {"name": "Rod", "transform": {"position": [0, rod / 2, 0.3]}, "components": [
                            {"type": "MeshRenderer", "_mesh": "Box", "_size": [0.16, rod, 0.16],
                             "_material": "materials/launchers/String.json"}]}]})
    return out


def bubbles(entries):
    # Bubbles that carry the sausage up for a while: their centres.
    return [instance("Bubble", numbered("Bubble", i), (pos[0], pos[1], 0), 1.6) for i, pos in enumerate(entries)]


POWER_GLOW = {"type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": False, "_startLifetime": 0.6,
              "_startSpeed": 1.2, "_startSpeedRandom": 0.6, "_startSize": 0.45, "_startColor": "#FFFFFFFF",
              "_endColor": "#FFFFFF00", "_gravity": -0.1, "_burstCount": 0, "_rateOverTime": 40,
              "_maxParticles": 300, "_shapeRadius": 1.2, "_spread": 180, "_shape": "Star", "_rotationSpeed": 180,
              "_sizeOverLifetime": [[0, 0.3], [0.3, 1.0], [1, 0.0]], "_colors": ["#FFD54F", "#FFB81F", "#FFFFFF"]}


def power_mode(layout, kids):
    # Power balls ((x, y)); the sausage gets power mode and the HUD's bar floats over it.
    balls = layout.get("power_balls", [])
    if not balls:
        return
    sausage = next(k for k in kids if k["name"] == "Sausage")
    warn = dict(POWER_GLOW, _rateOverTime=14, _colors=["#FF5A3C", "#FFFFFF"], _startSize=0.6)
    sausage["children"] = [{"name": "Power Glow", "id": "power_glow", "components": [POWER_GLOW]},
                           {"name": "Power Ending", "id": "power_ending", "components": [warn]}]
    sausage["components"] = [{"type": "PowerSausage", "_mouthTransform": "mouth",
                              "_powerScaleTransforms": ["eyeL", "eyeR"], "_powerPupilColor": "#FF8A00",
                              "_powerParticles": "power_glow", "_endPowerParticles": "power_ending",
                              "_powerTime": layout.get("power_time", 30)}]
    pos = sausage["transform"]["position"]
    kids.append(instance("ui/PowerBar", "Power Bar", (pos[0], pos[1] + 3.2, 0), 1))
    for i, (x, y) in enumerate(balls):
        kids.append(instance("PowerBall", "Power Ball" if i == 0 else "Power Ball %d" % (i + 1), (x, y, 0), 1.6))


def level(layout):
    kids = frame()
    for i, (centre, size) in enumerate(layout["platforms"]):
        kids.append(box("Platform %d" % (i + 1), (centre[0], centre[1], 0), (size[0], size[1], 4)))
    for i, (centre, size) in enumerate(layout.get("blocks", [])):
        kids.append(box("Block %d" % (i + 1), (centre[0], centre[1], 0), (size[0], size[1], 4), "Platform"))
    for i, (centre, size, angle) in enumerate(layout.get("ramps", [])):
        kids.append(box("Ramp %d" % (i + 1), (centre[0], centre[1], 0), (size[0], size[1], 4), "Platform", angle))
    sx, on = layout["sausage"]
    sy = (top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP) + SAUSAGE_ABOVE
    kids.append(instance("Sausage", "Sausage", (sx, sy, 0), 1.6))
    if "fork" in layout:  # a challenge level may be won by its targets alone
        fx, on = layout["fork"]
        base = top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP
        if layout.get("small_fork"):
            # A fork for a shrunk sausage: half the size, and it takes only a small one.
            fork = instance("Fork", "Fork", (fx, base + FORK_ABOVE * SMALL, 0), 1.6 * SMALL)
            fork["overrides"] = {"": {"components": {"ForkController": {"CurrentSizeType": "Reduce"}}}}
            kids.append(fork)
        else:
            kids.append(instance("Fork", "Fork", (fx, base + FORK_ABOVE, 0), 1.6))
    for i, pos in enumerate(layout.get("saws", [])):
        kids.append(instance("Saw", "Saw" if i == 0 else "Saw %d" % (i + 1), (pos[0], pos[1], 0), 1.6))
    for i, door in enumerate(layout.get("doors", [])):
        hinge, height = door[0], door[1]
        speed = door[2] if len(door) > 2 else 90  # degrees a second; a slow door outlasts a bounce
        # A tall door hanging from a hinge at its top (a negative height hangs down) that a
        # button swings up and out of the way (RotateObject about z).
        name = "Door" if i == 0 else "Door %d" % (i + 1)
        kids.append({"name": name, "id": "door%d" % (i + 1), "transform": {"position": [hinge[0], hinge[1], 0]},
                     "components": [{"type": "RotateObject", "_rotationPerS": speed}],
                     "children": [box("Leaf", (0, height / 2, 0), (1.6, abs(height), 4), "PlatformDark")]})
    for i, (x, on, door, angle) in enumerate(layout.get("buttons", [])):
        y = top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP
        b = instance("Button", "Button" if i == 0 else "Button %d" % (i + 1), (x, y, 0), 1.6)
        b["overrides"] = {"Mechanism": {"components": {"ButtonObject": {
            "havePressedCount": True, "pressedCount": 1,
            "OnPress": [{"target": "door%d" % door, "component": "RotateObject", "method": "Rotate", "arg": angle}]}}}}
        kids.append(b)
    for i, (pos, speed) in enumerate(layout.get("spinners", [])):
        s = instance("SpinningPlatform", "Spinner" if i == 0 else "Spinner %d" % (i + 1), (pos[0], pos[1], 0), 1.6)
        s["overrides"] = {"": {"components": {"RotationObject": {"anglePerS": speed}}}}
        kids.append(s)
    kids += hazards(layout)
    kids += launchers(layout)
    kids += portals(layout.get("portals", []))
    kids += pools(layout.get("pools", []))
    kids += time_bubbles(layout.get("time_bubbles", []))
    kids += turrets(layout.get("cannons", []), "Cannon")
    kids += turrets(layout.get("crossbows", []), "Crossbow", 2.2)
    kids += near_misses(layout.get("near_misses", []))
    kids += minigames(layout)
    kids += size_pads(layout)
    kids += size_doors(layout)
    kids += hooks(layout.get("hooks", []))
    kids += bubbles(layout.get("bubbles", []))
    power_mode(layout, kids)
    for i, pos in enumerate(layout.get("stars", [])):
        kids.append(instance("Star", "Star" if i == 0 else "Star %d" % (i + 1), (pos[0], pos[1], 0), 1.5))
    kids += challenge(layout)
    paint(layout, kids)
    kids += slow_zones(layout)
    if "bots" in layout:
        race(layout, kids)
    if "chaser" in layout:
        chaser(layout["chaser"][0], layout["chaser"][1], kids)
    return {"objects": [{"template": "templates/LevelCameras.json"},
                        {"name": "Colour Scheme",
                         "components": [{"type": "ColorSchemesController", "BackGround": "Level Cameras/Main Camera"}]},
                        environment(),
                        {"name": "Level", "children": kids}]}


def goal(name, goal_id):
    # One target of the level's challenge; a gadget's scene event passes it.
    return {"name": name, "id": goal_id, "components": [{"type": "ChallengeTarget"}]}


def passes(goal_id):
    return [{"target": goal_id, "component": "ChallengeTarget", "method": "Passed"}]


def numbered(base, i):
    return base if i == 0 else "%s %d" % (base, i + 1)


def challenge(layout):
    """Keys ((x, y)), and the challenge gadgets: target boards to hit ((x, y)), hoops to dunk
    in ((x, y), scale), billiard balls ((x, y), colour) with pockets let into a platform
    (or the floor) at ((x, on)), funnels ((x, y), scale) and parcels ((x, y)) to carry to their
    places ((x, on)). Every board, hoop, ball and place is one target of the challenge."""
    kids = []
    for i, pos in enumerate(layout.get("keys", [])):
        kids.append(instance("Key", numbered("Key", i), (pos[0], pos[1], 0), 1.6))
    for i, pos in enumerate(layout.get("targets", [])):
        kids.append(instance("TargetBoard", numbered("Target", i), (pos[0], pos[1], 0), 1.8))
    for i, (pos, scale) in enumerate(layout.get("hoops", [])):
        gid = "hoop_goal%d" % (i + 1)
        kids.append(goal(numbered("Hoop Goal", i), gid))
        b = instance("Basket", numbered("Hoop", i), (pos[0], pos[1], 0), scale)
        b["overrides"] = {"": {"components": {"Basket": {"OnDunk": passes(gid)}}}}
        kids.append(b)
    for i, (pos, colour) in enumerate(layout.get("balls", [])):
        gid = "ball_goal%d" % (i + 1)
        kids.append(goal(numbered("Ball Goal", i), gid))
        b = instance("BilliardBall", numbered("Billiard Ball", i), (pos[0], pos[1], 0), 1.6)
        b["overrides"] = {"": {"components": {"BilliardBall": {"OnHit": passes(gid)}}},
                          "Ball": {"components": {"MeshRenderer": {"_material": "materials/challenge/Ball%s.json" % colour}}}}
        kids.append(b)
    for i, (x, on) in enumerate(layout.get("pockets", [])):
        # Let into the platform: the cup's sides end level with its top.
        kids.append(instance("BilliardPocket", numbered("Pocket", i), (x, surface(layout, on) - 0.7 * 1.6, 0), 1.6))
    for i, (pos, scale) in enumerate(layout.get("funnels", [])):
        kids.append(instance("Funnel", numbered("Funnel", i), (pos[0], pos[1], 0), scale))
    for i, pos in enumerate(layout.get("parcels", [])):
        kids.append(instance("Parcel", numbered("Parcel", i), (pos[0], pos[1], 0), 2.2))
    for i, (x, on) in enumerate(layout.get("places", [])):
        gid = "place_goal%d" % (i + 1)
        kids.append(goal(numbered("Place Goal", i), gid))
        p = instance("ParcelPlace", numbered("Parcel Place", i), (x, surface(layout, on) + 0.25 * 2.2, 0), 2.2)
        p["overrides"] = {"": {"components": {"TargetPlace": {"OnActivated": passes(gid)}}}}
        kids.append(p)
    return kids


def paint(layout, kids):
    """Painted surfaces: (object name, colour). The object (a platform, block or ramp) gets
    a PaintMechanic and a sheet of paint over the face the camera sees, so the sausage
    leaves a stripe of paint where it touches and slides."""
    for name, colour in layout.get("paint", []):
        target = next(k for k in kids if k.get("name") == name)
        size = next(c for c in target["components"] if c["type"] == "BoxCollider")["size"]
        target["components"].append({"type": "PaintMechanic"})
        target.setdefault("children", []).append(
            {"name": "Paint", "components": [{"type": "PaintSurface", "_centre": [0, 0, -size[2] / 2],
                                              "_size": [size[0], size[1]], "_texelsPerUnit": 10,
                                              "_brushColor": colour, "_brushRadius": 0.7,
                                              "_brushStrength": 0.3}]})


def slow_zones(layout):
    """Slow-motion zones ((x, y), (w, h)): a body part entering one slows the game down
    (SlowmoToggler); one entering an end zone ((x, y), (w, h)) gives the level pace back."""
    kids = []
    for i, (key, on) in enumerate((("slow_zones", True), ("slow_ends", False))):
        for j, (centre, size) in enumerate(layout.get(key, [])):
            kids.append({"name": "%s %d" % ("Slow Zone" if on else "Slow End", j + 1),
                         "id": "%s%d" % ("slow" if on else "slowend", j + 1),
                         "transform": {"position": [centre[0], centre[1], 0]},
                         "components": [{"type": "BoxCollider", "size": [size[0], size[1], 4], "isTrigger": True},
                                        {"type": "SlowmoToggler"},
                                        {"type": "PlayerTriggerDetector", "OnPlayerTriggerEnter": [
                                            {"target": "%s%d" % ("slow" if on else "slowend", j + 1),
                                             "component": "SlowmoToggler", "method": "Slowmo", "arg": on}]}]})
    return kids


def route_points(points, prefix):
    # A route point is (x, y) (a waypoint) or ("split", [way, way, ...]) (a fork whose
    # branches are lists of route points); the bots' path calculator reads the tree.
    out = []
    for i, p in enumerate(points):
        name = "%s%d" % (prefix, i + 1)
        if p[0] == "split":
            out.append({"name": "Split " + name, "children": [
                {"name": "Way %s%s" % (name, chr(97 + k)), "children": route_points(way, name + chr(97 + k) + ".")}
                for k, way in enumerate(p[1])]})
        else:
            out.append({"name": "Waypoint " + name, "transform": {"position": [p[0], p[1], 0]}})
    return out


def race(layout, kids):
    # Bots race the player to the fork along a route; the first one on it wins the race.
    # "route" is the level's one route; "routes" lists several, and a bot (x, on, r) takes
    # route r (a bot (x, on) takes the first). "bot_swipes" sets how hard all bots race; a
    # bot (x, on, r, swipes) races at its own pace.
    routes = layout.get("routes", [layout["route"]] if "route" in layout else [])
    for r, route in enumerate(routes):
        name, rid = ("Bot Route", "route") if r == 0 else ("Bot Route %d" % (r + 1), "route%d" % (r + 1))
        kids.append({"name": name, "id": rid, "components": [{"type": "BotPathCalculator"}],
                     "children": route_points(route, "" if r == 0 else "r%d." % (r + 1))})
    for i, bot in enumerate(layout["bots"]):
        x, on = bot[0], bot[1]
        r = bot[2] if len(bot) > 2 else 0
        y = (top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP) + SAUSAGE_ABOVE
        b = instance("BotSausage", "Bot %d" % (i + 1), (x, y, 0), 1.6)
        driver = {"_pathCalculator": "route" if r == 0 else "route%d" % (r + 1)}
        swipes = bot[3] if len(bot) > 3 else layout.get("bot_swipes")
        if swipes:  # (delay min, max), (power min, max): how hard the bot races
            delay, power = swipes
            driver.update({"_swipeDelay": list(delay), "_swipePower": list(power)})
        b["overrides"] = {"": {"components": {"BotSausage": driver}}}
        kids.append(b)


def chaser(x, speed, kids):
    # A saw on wheels that walks the floor under the sausage (the level's navigation surface
    # is the floor between the walls).
    for k in kids:
        if k["name"] in ("Floor", "Left Wall", "Right Wall"):
            size = next(c["size"] for c in k["components"] if c["type"] == "BoxCollider")
            k["components"].append({"type": "NavBoxSource", "size": size})
    saw = {"name": "Upright", "id": "chaser_upright", "children": [instance("Saw", "Saw", (0, 2.7, 0), 1.6)]}
    kids.append({"name": "Chaser", "id": "chaser", "transform": {"position": [x, FLOOR_TOP, 0]},
                 "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                {"type": "WalkingBot", "_moveSettings": {"_speed": speed, "_acceleration": 1.5},
                                 "_carveSettings": {"Radius": 0.2, "Height": 1, "Carving": False}},
                                {"type": "ChaseSausage", "_agent": "chaser", "_upright": "chaser_upright"}],
                 "children": [saw]})


LAYOUTS = [
    # 4: a funnel: two ramps slope down towards each other over the fork, which stands on
    # the floor under the gap between their feet. From the shelf at the top left, any fling
    # that lands on a ramp slides down into the gap and onto the prongs.
    {"platforms": [((-8.6, 2), (7, 1.6))],
     "ramps": [((-3.2, -4.6), (8, 1.2), -30), ((7.2, -4.6), (8, 1.2), 30)],
     "sausage": (-8.6, 0), "fork": (2, None), "saws": [(-9, -18), (10.5, -18)],
     "stars": [(-3, 2), (1.5, -1), (2, -5)]},

    # 5: a wall splits the room; a violet portal in the pit on the left sends the sausage
    # out of its twin under the ledge on the right, falling onto the fork.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8, 6), (9, 1.2))], "blocks": [((2, 4), (1.6, 48))],
     "portals": [((-1.7, -19.3), 90, (8, 5.0), 270, "violet")],
     "sausage": (-8.4, 0), "fork": (8, None), "stars": [(-2, -9), (8, -1)]},
    # 6: a slide: the start ledge leads onto a ramp down to the right, over a saw, and a
    # block stands before the fork.
    {"platforms": [((-8.6, -2), (8, 1.6))], "ramps": [((-2, -9), (9, 1.2), -25)],
     "blocks": [((3.5, -16), (1.6, 8))],
     "sausage": (-8.6, 0), "fork": (8.5, None), "saws": [(0, -18)], "stars": [(-2, -3), (3, -8), (7, -6)]},
    # 7: knives stand in the pit below; a crate rests on the fork's prongs across the room.
    # Drop onto the crate from above: it bursts under the sausage, which lands on the fork;
    # a fling that falls short ends among the knives.
    {"platforms": [((-5, 5), (7, 1.6)), ((8.6, -8), (8, 1.6))],
     "knives": [((-3, -17.5), 0), ((0, -17.5), 0), ((3, -17.5), 0)],
     "crates": [((9.6, 8.2), 0)],
     "sausage": (-5, 0), "fork": (9.6, 1), "stars": [(0, 11), (4, 13)], "keys": [(2, 12.5)]},
    # 8: a cup: the sausage starts on a tall post at the left; the fork waits down in a well
    # against the right wall, a short hop away. Saws line the floor round the post.
    {"platforms": [((-6, 0), (6, 1.6))], "blocks": [((-6, -10.4), (1.6, 18.8)), ((4.4, -16), (1.2, 8))],
     "sausage": (-6, 0), "fork": (8.6, None), "saws": [(-10.5, -18), (-1.5, -18)],
     "stars": [(-1, 3), (4, 0), (8, -6)]},
    # 9: a low roof over the start ledge keeps the sausage from jumping the wall; the
    # toaster below leans towards the fork: drop in and it pops the sausage over.
    {"platforms": [((-9.2, -12.8), (7, 1.6)), ((-7.8, -9.0), (9.6, 1.0))], "blocks": [((5.6, -15.5), (1.4, 9))],
     "sausage": (-8.6, 0), "fork": (9.4, None), "toasters": [(-1.5, None, -10)],
     "stars": [(-1.5, -13), (2.5, -3), (7.5, -5)]},
    # 10: a challenge: a basketball hoop on the right; drop into it from above and it dunks
    # the sausage down through its net.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -16), (8, 1.6))],
     "sausage": (-8.4, 0), "hoops": [((6, -5), 2.2)], "stars": [(0, 6)]},
    # 11: a chute the other way: the sausage starts on a shelf high on the right, drops onto a
    # long ramp sloping down to the left and slides off its foot onto the fork.
    {"platforms": [((8.5, 6), (8, 1.6))], "ramps": [((2, -6), (15, 1.2), 20)],
     "sausage": (6.0, 0), "fork": (-9, None), "saws": [(6, -18)], "stars": [(5, 2), (-1, -4), (-6, -10)]},
    # 12: the fork on a middle pillar, saws on both sides of its foot.
    {"platforms": [((-8.6, -7), (8, 1.6)), ((3, -15), (3, 8))],
     "sausage": (-8.6, 0), "fork": (3, 1), "saws": [(-1.5, -18), (9, -18)], "stars": [(-5, -2), (-2, -1), (0, 1)],
     "keys": [(-3.5, 0)]},
    # 13: the portal pit of the split room, with a crossbow on the right wall that shoots at
    # the sausage whenever it sees it: the fling into the pit must go before the sword does.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8, 6), (9, 1.2))], "blocks": [((2, 4), (1.6, 48))],
     "portals": [((-1.7, -19.3), 90, (8, 5.0), 270, "violet")], "crossbows": [((-11.4, 10), 2.5)],
     "sausage": (-8.4, 0), "fork": (8, None), "stars": [(-2, -9), (8, -1)]},
    # 14: the fork on a pedestal in the middle with a saw on each side of it below.
    {"platforms": [((-8.6, -2), (8, 1.6)), ((3, -14), (5, 1.6))],
     "sausage": (-8.4, 0), "fork": (3, 1), "saws": [(-3, -18), (9.5, -18)], "stars": [(-5, 3), (-1, 2)]},

    # 15: two bots race the player across the pit, one from the low ledge under the start and
    # one from the shelf at the top, while a saw on wheels follows the player along the floor.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((-9.6, -13), (6, 1.2)), ((-9, 6), (7, 1.2))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-2, 3), (3, 2)],
     "bots": [(-8.0, 2), (-8.4, 3)], "bot_swipes": ((0.55, 0.85), (0.55, 0.95)),
     "route": [(-3, -8), ("split", [[(0, -6)], [(1, -10), (3, -7)]]), (6, -4), (8.6, 4.5), (8.6, -1.5)],
     "chaser": (0, 3)},
    # 16: a high ledge on each side and a saw spinning in the pit between them.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -15)], "stars": [(-4, 1), (1, 2), (5, 0)]},
    # 17: the way is reversed: the sausage starts low on the right, the fork waits on a high
    # ledge on the left, a saw guards the floor under it.
    {"platforms": [((8.6, -9), (8, 1.6)), ((-8.6, -13), (8, 1.6))],
     "sausage": (8.0, 0), "fork": (-8.6, 1), "saws": [(-1, -18)], "stars": [(4, -2), (0, 0), (-4, -1)],
     "keys": [(-2, 0)]},  # a key level sits where RemoteConfig's KeysLevels shows a key
    # 18: steps down to the right: the fork on the lowest one, saws on the floor under the
    # middle step.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((0, -9), (5, 1.6)), ((9, -13), (6, 1.6))],
     "sausage": (-8.6, 0), "fork": (9, 2), "saws": [(-2, -18), (4.5, -18)], "stars": [(-4, 0), (0, -1), (4, -3)]},
    # 19: a homing bomb wakes up under the ceiling and chases the sausage; a glass pane
    # stands before the fork and knives wait in the pit: fling through the glass onto the
    # fork before the bomb arrives.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "homing": [((-2, 16), 180)], "glass": [((5.6, -9), 1.6)],
     "knives": [((-2, -17.5), 0), ((1, -17.5), 0), ((4, -17.5), 0)],
     "sausage": (-8.4, 0), "fork": (9.2, 1), "stars": [(-3, 1), (3, -2)]},
    # 20: an iron weight hangs on a rope right over the fork, with a saw beside the rope.
    # Knock the weight so that its rope swings into the saw: the rope is cut, the weight drops
    # away and the fork is free to land on.
    {"platforms": [((-8.6, -8), (8, 1.6)), ((6, -14), (6, 1.6))],
     "weights": [(6, 12.4)], "saws": [(9.5, 8.5)],
     "sausage": (-8.4, 0), "fork": (6, 1), "stars": [(-3, 0), (1, -4)]},
    # 21: a challenge: a target board floats high in the middle of the room inside a funnel
    # that pulls a sausage flung near it onto the board.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sausage": (-8.4, 0), "funnels": [((2, 7), 1.6)], "targets": [(2, 7)], "stars": [(-3, 4)]},
    # 22: a challenge: a hoop hangs high over the ledge on the right, far above the low start;
    # a high lob drops into it from above (the trampoline on the pillar bounces a flat fling
    # up too), and saws wait on the floor for a fling that falls short.
    {"platforms": [((-8.6, -14.8), (8, 1.6)), ((0.2, -15), (6.4, 10)), ((9.6, -8.8), (5.6, 1.6))],
     "sausage": (-8.4, 0), "trampolines": [(0.2, 1, 0)], "hoops": [((9.4, -1), 2.2)],
     "saws": [(-3.8, -18), (5.8, -18)], "stars": [(-4, -6), (4, 4)]},
    # 23: a column of bombs floats over the pit between the ledges: fling high over them.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "bombs": [(0, -14), (0, -9.5), (0, -5)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 3), (3, 3)]},
    # 24: a cannon high on the left wall knocks the sausage about whenever it sees it: the
    # start is hidden under a roof, and the fling out must carry over the saws to the fork
    # in one go, before a ball catches up.
    {"platforms": [((-8, -14), (7, 1.6)), ((-8.1, -5.5), (8.6, 1.2))],
     "cannons": [((-11.6, 8), 2.0)],
     "sausage": (-8.5, 0), "fork": (7.5, None), "saws": [(0, -18), (3.6, -18)], "stars": [(-1, -6), (3, -7)]},
    # 25: one bot races from the floor under the start; a pillar stands in its way and its
    # route forks over it, close by or from further back, under the player's flight, then
    # drops onto the fork from above.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))], "blocks": [((0, -14), (2, 12))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-1, 4), (4, 1)],
     "bots": [(-8.0, None)], "bot_swipes": ((0.85, 1.05), (0.7, 1.0)),
     "route": [(-7, -14), ("split", [[(-3, -6), (3, -5)], [(-3, -11), (3, -3)]]), (8.6, 4.5), (8.6, -1.5)]},
    # 26: a pool between the ledges with saws on its floor: a fling that falls short lands in
    # the water, which holds the sausage up off the saws (to fling again); one that carries
    # reaches the fork.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((9.7, -9), (5.8, 1.6))],
     "blocks": [((-5.2, -15), (1.6, 10)), ((7.6, -15), (1.6, 10))],
     "pools": [((1.2, -15.2), (11.2, 9.6), {"_noizePower": 0.3, "_maxPushingForce": 9})],
     "sausage": (-8.4, 0), "fork": (10, 1), "saws": [(-1.5, -18.5), (4, -18.5)], "stars": [(-2, -6), (6, -5)]},
    # 27: a narrow window between two blocks hanging from above and standing below, and the
    # fork behind it.
    {"platforms": [((-8.6, -12), (8, 1.6))], "blocks": [((1, -17), (1.6, 6)), ((1, 11), (1.6, 26))],
     "sausage": (-8.4, 0), "fork": (9, None), "saws": [(8, 10)], "stars": [(-3, -6), (1, -8), (5, -7)]},

    # 28: the sausage starts inside a slow-motion bubble; a bar spins between the two ledges
    # and slow time lets the fling be timed through it (the swipe out pops the bubble).
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "spinners": [((0, -1), 70)], "time_bubbles": [((-8.0, -1.0), 3.8, 0.25)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -18)], "stars": [(-3, 4), (4, 2)]},
    # 29: a challenge: a parcel floats over the gap; fling through it to pick it up and land
    # on the green stand on the right ledge to deliver it.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sausage": (-8.4, 0), "parcels": [(0, 3)], "places": [(8.6, 1)], "stars": [(4, 4)]},
    # 30: a homing bomb wakes up under the ceiling and chases the sausage: get onto the fork
    # before it arrives (waiting is fatal).
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "homing": [((4, 16), 180)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 1), (3, 0)]},
    # 31: a roof over the start: the sausage must fling low and long under it, across a
    # floor of saws, to the fork at the far end.
    {"platforms": [((-8.6, -10), (8, 1.6)), ((-6, -2), (14, 1.2))],
     "sausage": (-8.4, 0), "fork": (9, None), "saws": [(-3, -18), (3, -18)], "stars": [(-3, -8), (2, -9), (6, -10)]},
    # 32: three bots share a route whose forks nest: low or high over the pillar, and the high
    # way splits again round the shelf; the fork waits on the low ledge at the right.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((-1, 9), (5, 1.2)), ((-9.6, -14), (6, 1.2)),
                   ((-9.6, -8.6), (6, 1.2))],
     "blocks": [((0, -14), (2, 12))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-4, 4), (4, 1)],
     "bots": [(-8.2, 3), (-6.0, None), (-8.2, 4)], "bot_swipes": ((0.55, 0.85), (0.7, 1.0)),
     "route": [(-7, -14), ("split", [[(-3, -4), (3, -4)],
                                     [(-5, 5), ("split", [[(-4, 13), (3, 13)], [(2, 5)]])]]),
               (8.6, 4.5), (8.6, -1.5)]},
    # 33: a crossbow on the right wall shoots a flying sword at the sausage as soon as it sees
    # it; a speared sausage is carried off to the far wall and must pull back along the blade
    # to get free. The fling to the fork has to go before the sword arrives.
    {"platforms": [((-8.6, -10), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "crossbows": [((11.4, 9), 3.0)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -18)], "stars": [(-3, -3), (3, -4)]},
    # 34: a sturdy crate sits on the fork's prongs; nothing knocks it open but a powered
    # sausage. Fling through the cluster of five power balls over the pit and burst in.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sturdy_crates": [(8.6, 3.2)], "power_balls": [(-1, 3), (0.2, 4), (-2.2, 4), (-0.4, 5.2), (-1.6, 5.2)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -18), (4.5, -18)], "stars": [(3, 2)]},
    # 35: a wall in the middle of the room; the fork waits on the floor behind it.
    {"platforms": [((-8, -14), (7, 1.6))], "blocks": [((0, -12), (1.6, 16))],
     "sausage": (-8.5, 0), "fork": (7, None), "stars": [(-3, 0), (2, 2), (6, -6)]},
    # 36: a pool with saws on its floor between the ledges, and a cannon on the right wall
    # that knocks a floating sausage about: fling from the water between its shots.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((9.7, -9), (5.8, 1.6))],
     "blocks": [((-5.2, -15), (1.6, 10)), ((7.6, -15), (1.6, 10))],
     "pools": [((1.2, -15.2), (11.2, 9.6), {"_noizePower": 0.3, "_maxPushingForce": 9})],
     "cannons": [((11.6, 9.5), 2.5)],
     "sausage": (-8.4, 0), "fork": (10, 1), "saws": [(-1.5, -18.5), (4, -18.5)], "stars": [(-2, -6), (6, -5)]},
    # 37: a challenge: billiards. A ball waits on the table below the start ledge, left of a
    # pocket let into the table: land behind it and roll it in.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((-5.3, -12), (13, 1.6)), ((9.4, -12), (6.8, 1.6))],
     "sausage": (-8.4, 0), "balls": [((-1.0, -10.24), "Red")], "pockets": [(3.6, 1)],
     "stars": [(-3, 0)]},
    # 38: a glass pane stands between the start ledge and the fork: fling through it (it
    # shatters a moment after the hit) or over it.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "glass": [((3, -7.5), 2.6)],
     "sausage": (-8.4, 0), "fork": (8.6, None), "stars": [(-2, 0), (5, -6)]},
    # 39: ping-pong: a paddle on a stand in the pit leans towards the fork's high ledge; drop onto
    # it and it bats the sausage up and over, while parachuting crates and balls come down
    # faster and faster over the pit.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((9.2, -6), (6, 1.6))],
     "paddles": [(0, None, -18, 1.6)], "blocks": [((0, -18.6), (1.2, 3))],
     "parachutes": ((0, 30), 4.0, -19, {"_minSpeed": 2.5, "_maxSpeed": 7, "_accelerationTime": 30,
                                         "_minSpawnInterval": 2.5, "_maxSpawnInterval": 1.0,
                                         "_rotateAmplitude": 0.4, "_rotateSpeed": 2}),
     "sausage": (-8.4, 0), "fork": (9.6, 1), "stars": [(-3, -8), (4, 2)]},

    # 40: the fork's ledge is higher than a fling from the start reaches; the jelly
    # trampoline on the pillar between bounces the sausage up to it.
    {"platforms": [((-8.6, -14.8), (8, 1.6)), ((0.2, -15), (6.4, 10)), ((9.6, -8.8), (5.6, 1.6))],
     "sausage": (-8.4, 0), "fork": (9.8, 2), "trampolines": [(0.2, 1, 0)],
     "saws": [(-3.8, -18), (5.8, -18)], "stars": [(-4, -6), (1, 0), (6, 5)]},
    # 41: two bots from the floor under the start, each on its own route over the pillar (one
    # low, one high round the top); the player starts on the right.
    {"platforms": [((8.6, -4), (8, 1.6)), ((-8.6, -13), (8, 1.6)), ((9.6, -13), (6, 1.2))],
     "blocks": [((0, -14), (2, 12))],
     "sausage": (8.4, 0), "fork": (-8.6, 1), "stars": [(1, 4), (-4, 1)],
     "bots": [(5.0, None, 0), (8.2, 2, 1)], "bot_swipes": ((0.75, 1.0), (0.7, 1.0)),
     "routes": [[(7, -14), ("split", [[(3, -4)], [(4, -8), (-3, -4)]]), (-8.6, 4.5), (-8.6, -1.5)],
                [(10, -12), ("split", [[(5, 6), (-2, 7)], [(2, 10)]]), (-8.6, 4.5), (-8.6, -1.5)]]},
    # 42: a bar spins in the gap and a glass pane stands before the fork: time the fling
    # through the bar and burst through the glass; knives wait in the pit.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "spinners": [((0, -2), 75)], "glass": [((5.6, -9), 1.6)],
     "knives": [((-2, -17.5), 0), ((1, -17.5), 0), ((4, -17.5), 0)],
     "sausage": (-8.4, 0), "fork": (9.2, 1), "stars": [(-3, 2), (3, -3)]},
    # 43: pop-it: a challenge with no fork: pop every dimple of the board on the floor (the
    # bar counts them). A landing pops a few; fling along the board for the rest.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "popits": [(1.6, None)], "popit_goals": True,
     "sausage": (-8.4, 0), "stars": [(1.6, -15), (6, -9)]},
    # 44: a turning bridge: one long bar turns slowly over a pit of saws between the start
    # and the fork's shelf at the right. Time the fling to land on the bar as it lies level,
    # ride it round, and fling on to the fork.
    {"platforms": [((-9.2, -6), (6, 1.6)), ((10.2, -10), (4.8, 1.6))],
     "spinners": [((0.5, -8), 25)],
     "saws": [(-6, -18), (-1, -18), (4, -18), (9, -18)],
     "sausage": (-8.4, 0), "fork": (10.4, 1), "stars": [(0.5, -4), (6, 0)]},

    # 45: a challenge: three target boards hang along the way across the room; one long
    # fling through all three wins (no fork).
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sausage": (-8.4, 0), "targets": [(-2, 6), (4, 5), (9, -6)], "stars": [(1, 7)]},
    # 46: a wall portal: down into the floor portal on the right, and out of the left wall
    # heading right: thrown too softly, the sausage meets the saw; just right, the fork.
    {"platforms": [((8.6, -12), (8, 1.6))], "blocks": [((2, 4), (1.6, 48))],
     "portals": [((5.2, -19.3), 90, (-11.5, 0), 0, "teal")],
     "sausage": (8.6, 0), "fork": (-3, None), "saws": [(-7.5, -18.5)], "stars": [(4.5, -15), (-7, -3)]},
    # 47: a shaft with two gates: the sausage starts high on the left; the fork stands at the
    # bottom of a shaft closed by two bars spinning at different speeds. Drop in as both open.
    {"platforms": [((-8.6, 12), (8, 1.6))],
     "blocks": [((-3.4, -8), (1.2, 24)), ((5.6, -8), (1.2, 24))],
     "spinners": [((1.1, 6), 70), ((1.1, -2), -110)],
     "knives": [((-1.6, -17.5), 0), ((3.8, -17.5), 0)],
     "sausage": (-8.6, 0), "fork": (1.1, None), "saws": [(-8, -18), (10, -18)], "stars": [(1.1, 10), (1.1, 2)]},
    # 48: a bar spins in the gap between the ledges under a saw; the fling must be timed
    # through the bar and pass under the saw (a close pass is praised as a near miss).
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "spinners": [((0, -3), 90)], "saws": [(0, 7), (-1, -18), (4, -18)],
     "near_misses": [((0, 7), 6, 4.5)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 2), (4, 0)]},
    # 49: knives stand in the pit and a crate rests on the fork's prongs across the room; a
    # bar spins over the gap. Time the drop onto the crate past the bar: the crate bursts and
    # the sausage lands on the fork.
    {"platforms": [((-5, 5), (7, 1.6)), ((8.6, -8), (8, 1.6))],
     "knives": [((-3, -17.5), 0), ((0, -17.5), 0), ((3, -17.5), 0)],
     "crates": [((9.6, 8.2), 0)], "spinners": [((4, 10), 50)],
     "sausage": (-5, 0), "fork": (9.6, 1), "stars": [(0, 12), (4, 3)]},
    # 50: two bots on their own routes: one from the shelf at the top right, which must climb
    # left round the high ledge first, one from the low ledge at the left, over a saw.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((9, 8), (7, 1.2)), ((-9.6, -13), (6, 1.2))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -18.5)], "stars": [(-2, 3), (3, 2)],
     "bots": [(8.2, 2, 0), (-8.2, 3, 1)], "bot_swipes": ((1.0, 1.3), (0.7, 1.0)),
     "routes": [[(4, 14), ("split", [[(-4, 14), (-2, 6)], [(0, 12)]]), (8.6, 4.5), (8.6, -1.5)],
                [(-5, -10), ("split", [[(-2, -2)], [(-6, 6), (2, 4)]]), (8.6, 4.5), (8.6, -1.5)]]},
    # 51: a bar spins between the two ledges: the fling must be timed to pass it.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "spinners": [((0, -1), 60)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 3), (4, 1)]},
    # 52: the fork waits in a walled loft at the top right that no fling reaches; a portal
    # in the floor sends the sausage out of its partner over the loft, falling onto the
    # fork. A bar spins over the floor portal: time the drop past it.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((9, -4), (7, 1.2))], "blocks": [((4.6, 8), (1.6, 24))],
     "portals": [((0, -19.3), 90, (9.4, 13), 270, "teal")], "spinners": [((0, -12), 70)],
     "sausage": (-8.4, 0), "fork": (9, 1), "saws": [(-6, -18), (6.5, -18)], "stars": [(-3, -9), (9.2, 9)]},
    # 53: a keyhole: a curtain of saws hangs from the ceiling to the floor in the middle of the
    # room with one hole in it; thread the fling through the hole to the fork beyond.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "saws": [(1, -18), (1, -13.4), (1, -8.8), (1, -4.2), (1, 8), (1, 12.6), (1, 17.2)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(1, 2), (5, 1)]},
    # 54: the fork's ledge is out of reach from the start; the trampoline on the pillar
    # bounces the sausage up to it, past a bar that spins over the pillar: time the drop.
    {"platforms": [((-8.6, -14.8), (8, 1.6)), ((0.2, -15), (6.4, 10)), ((9.6, -8.8), (5.6, 1.6))],
     "sausage": (-8.4, 0), "fork": (9.8, 2), "trampolines": [(0.2, 1, 0)], "spinners": [((0.2, 0), 60)],
     "saws": [(-3.8, -18), (5.8, -18)], "stars": [(-4, -6), (4, 4)]},
    # 55: the red button lies on a pillar in the middle, between saws; the door to the fork's
    # ledge hangs from the ceiling to the floor left of it. Hop from the right ledge onto the
    # button, which slowly swings the door up to the left, then fling up over it to the fork.
    {"platforms": [((8.6, -6), (7, 1.6)), ((1, -14), (6, 12)), ((-9.6, -9), (5, 1.6))],
     "doors": [((-5.5, 26), -46, 15)], "buttons": [(1, 1, 1, -90)],
     "sausage": (8.4, 0), "fork": (-9.8, 2), "saws": [(6.5, -18.5), (-3.8, -18.5), (-9, -18.5)],
     "stars": [(2.5, 0), (-3, 2)]},
    # 56: the trampoline pillar under the high ledge, with a cannon on the right wall that
    # knocks the sausage about as it climbs: bounce up to the fork before a ball catches it.
    {"platforms": [((-8.6, -14.8), (8, 1.6)), ((0.2, -15), (6.4, 10)), ((9.6, -8.8), (5.6, 1.6))],
     "sausage": (-8.4, 0), "fork": (9.8, 2), "trampolines": [(0.2, 1, 0)], "cannons": [((11.6, 8), 2.0)],
     "saws": [(-3.8, -18), (5.8, -18)], "stars": [(-4, -6), (1, 0), (6, 5)]},
    # 57: a paint slide: the sausage rests on a painted ledge (a red patch under it), drops
    # onto a long painted ramp and slides down it, under a block hanging from above that
    # stops a fling straight to the fork, leaving a red stripe; off the ramp's lip
    # the game slows down for the jump onto the fork (slow until a part nears the fork or
    # the floor).
    {"platforms": [((-8.6, 4), (8, 1.6))], "ramps": [((-1, -2), (14, 1.2), -22)],
     "blocks": [((2.6, 14.2), (1.6, 29))],
     "sausage": (-8.6, 0), "fork": (9.5, None), "saws": [(-4, -18), (3, -18)], "stars": [(-3, 3), (2, -1)],
     "paint": [("Platform 1", "#E0483E"), ("Ramp 1", "#E0483E")],
     "slow_zones": [((7.2, -4.5), (3.4, 4))], "slow_ends": [((9.5, -7.5), (4, 2)), ((0, -18.5), (25, 3))]},
    # 58: a bar spins in the gap and a bot races from the shelf at the top right: time the
    # fling through the bar before the bot drops round it onto the fork.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((9, 8), (7, 1.2))],
     "spinners": [((0, -3), 90)], "saws": [(-1, -18), (4, -18)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 2), (4, 0)],
     "bots": [(8.2, 2)], "bot_swipes": ((2.3, 2.9), (0.7, 1.0)),
     "route": [(4, 14), ("split", [[(-3, 13), (-2, 5)], [(1, 11)]]), (8.6, 4.5), (8.6, -1.5)]},
    # 59: a bath: the sausage starts floating in a pool under a low roof in the corner; fling
    # out low to the right onto the trampoline, which bounces it across onto the fork on the
    # low shelf by the wall; bounced too high, it meets the saw over the trampoline.
    {"platforms": [((-7, -7), (11, 1.2)), ((10.6, -14.8), (4, 1.6))],
     "blocks": [((-0.8, -16), (1.6, 8))],
     "pools": [((-6.8, -15), (11.2, 10), {"_noizePower": 0.3, "_maxPushingForce": 9})],
     "trampolines": [(4.2, None, 0)], "saws": [(4.2, 5)],
     "sausage": (-8.4, None), "fork": (10.6, 1), "stars": [(1.6, -9), (6, -6)]},
    # 60: two hooks climb the room: the fork waits across the room, a roof stops high lobs and
    # the start lies low. Fling onto the low hook, swing on up to the high one, and from there
    # onto the fork. Saws wait on the floor below.
    {"platforms": [((-8.6, -12), (8, 1.6)), ((9.6, -10), (5.6, 1.6))], "blocks": [((0, 7.4), (16, 1.2))],
     "sausage": (-8.4, 0), "fork": (9.8, 1), "hooks": [((-5.5, -5), True), ((-0.5, 1.5), True)],
     "saws": [(-3, -18), (3, -18), (9, -18)], "stars": [(-7, -6), (-3, -1), (4, 1)]},
    # 61: a door from the top of the room to the floor hides the fork; the red button in
    # front of it swings the door up to the right. Two swipes: onto the button, then over.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "doors": [((2.2, 26), -46)], "buttons": [(-1.5, None, 1, 90)],
     "sausage": (-8.4, 0), "fork": (8.6, None), "stars": [(-4, -12), (6, -8)]},
    # 62: a bowl in the middle of the room with a shrink pad at its bottom, and a door hanging
    # before the fork's ledge that opens only for a small sausage. Drop into the bowl (any
    # landing slides onto the pad), the door swings up, then fling out of the bowl to the fork.
    {"platforms": [((-8.6, 6), (8, 1.6)), ((0, -8.5), (4.4, 1)), ((10.2, -12), (4.8, 1.6))],
     "ramps": [((-4.6, -6.5), (6, 1), -30), ((4.6, -6.5), (6, 1), 30)],
     "doors": [((7.2, 26), -40)], "size_doors": [(1, 90, 0)],
     "size_pads": [(0, 1, "Reduce", False, 1.6)], "small_fork": True,
     "sausage": (-8.4, 0), "fork": (10.2, 2), "saws": [(0, -18), (5, -18)], "stars": [(-3, 1), (9, -2)]},
    # 63: a sturdy crate sits on the fork's prongs and the five power balls float low over a
    # pool, too low to reach on the way across: drop into the water through them, then
    # fling out of the pool while powered and burst in.
    {"platforms": [((-8.6, 4), (8, 1.6)), ((10, -15), (5, 1.6))],
     "blocks": [((-4.6, -15), (1.6, 10)), ((5.6, -15), (1.6, 10))],
     "pools": [((0.5, -15.2), (8.6, 9.6), {"_noizePower": 0.3, "_maxPushingForce": 9})],
     "power_balls": [(2.2, -8.4), (1.0, -8.4), (3.4, -8.4), (1.6, -7.2), (2.8, -7.2)],
     "sturdy_crates": [(10, 1.2)],
     "sausage": (-8.4, 0), "fork": (10, 1), "stars": [(-3, 0), (7, -2)]},
    # 64: a sturdy crate sits on the fork's prongs, and the power balls lie on a high shelf
    # with a tall lip that stops a fling through them from going on to the fork: fling up
    # through the balls, land back on the start ledge, then fling into the crate before the
    # power runs out.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((-1, 4), (6, 1.2))],
     "blocks": [((2.4, 7), (0.8, 4.8))],
     "sturdy_crates": [(8.6, 3.2)], "power_balls": [(-2.4, 5.8), (-1.2, 5.8), (0, 5.8), (-1.8, 7), (-0.6, 7)],
     "power_time": 12,
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -18), (4.5, -18)], "stars": [(-5, 3), (5.5, 8)]},
    # 65: a crossbow on the left wall watches the room over the roof that hides the start. Land on the shelf in the middle inside a slow-motion bubble: time crawls there,
    # and the swipe out of the bubble must carry up to the fork before the sword arrives.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((0, -10), (6, 1.2)), ((9.6, -8.5), (5.6, 1.6))],
     "blocks": [((-8.2, 2.2), (9, 1))],
     "time_bubbles": [((0, -6.6), 4.4, 0.25)], "crossbows": [((-11.4, 5.6), 3.0)],
     "sausage": (-8.4, 0), "fork": (9.8, 2), "saws": [(-1, -18), (5, -18)], "stars": [(-2, -2), (5, 6)]},
    # 66: the fork's ledge is across the whole room, further than a fling carries, and a
    # roof over the pit stops a high lob; a hook hangs under the roof. Fling up onto its bar (it catches the
    # sausage, which dangles from it), then swipe again from the hook on to the fork. Saws
    # wait on the floor below.
    {"platforms": [((-8.6, -6), (8, 1.6)), ((9.6, -10), (5.6, 1.6))], "blocks": [((0, 7.4), (16, 1.2))],
     "sausage": (-8.4, 0), "fork": (9.8, 1), "hooks": [((-0.5, 1.5), True)],
     "saws": [(-3, -18), (3, -18), (9, -18)], "stars": [(-5, -1), (4, 1)]},
    # 67: a chimney of air: a fan in the floor blows up through a bar that spins over it; a
    # row of bombs stands between the fan and the fork's shelf. Fall into the air, ride it up
    # past the bar, then swipe off onto the shelf.
    {"platforms": [((-9.2, -12), (6, 1.6)), ((9.2, -6.5), (6, 1.6))],
     "fans": [(0, None, 0)], "spinners": [((0, -10), 50)],
     "bombs": [(5.4, -17.5), (5.4, -13.2)],
     "sausage": (-8.4, 0), "fork": (9.4, 1), "stars": [(0, -8), (0, 10), (5, 3)]},
    # 68: a zig-zag down: the start shelf is high on the left and the fork waits on the floor
    # right under it, but a long roof between them shuts the way straight down. Fling right
    # onto the ledge past the roof's end, then back left, low under the roof, to the fork.
    # Saws wait on the floor between.
    {"platforms": [((-6.6, 9), (8, 1.6)), ((-6.6, 1), (12, 1.2)), ((8.6, -8), (7, 1.6))],
     "sausage": (-6.4, 0), "fork": (-8.6, None), "saws": [(-2, -18.5), (3, -18.5)],
     "stars": [(3, 6), (6, -3), (-3, -8)]},
    # 69: the grill: the fork hides behind a door that opens only for a cooked sausage. Land
    # on the grill, leave it once the gauge is in the green (not too late: in the red it
    # burns), and the door swings up; then fling to the fork. The grill reaches the door, so
    # a fling that runs into the door slides down onto it.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "doors": [((6.4, 26), -46)],
     "grills": [(1.2, None, 1, {})],
     "sausage": (-8.4, 0), "fork": (10, None), "stars": [(-3, -8), (9.6, -6)]},
    # 70: a boss: the gatekeeper. A door from the ceiling to the floor shuts the fork off; the
    # red button that swings it up lies on the floor between a saw and a bomb, under a bar
    # spinning over the start. Drop onto the button, then fling over the saw to the fork.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "doors": [((2.2, 26), -46)], "buttons": [(-1.5, None, 1, 90)],
     "spinners": [((-6, 9), 50)], "bombs": [(-1.5, 10)],
     "sausage": (-8.4, 0), "fork": (8.6, None), "saws": [(5, -18.5)], "stars": [(-4, -12), (6, -8)]},
    # 71: a balloon with a bar floats over the pit: jump onto the bar, ride up, and let go
    # over the fork's high ledge before the saw under the ceiling pops the balloon.
    {"platforms": [((-8.6, -10), (8, 1.6)), ((9.2, -2), (6, 1.6))],
     "sausage": (-8.4, 0), "fork": (9.4, 1), "balloons": [((-0.5, -2), 14)],
     "saws": [(-0.5, 16), (0, -18), (7, -18)], "stars": [(-4, 3), (4, 9)]},
    # 72: a wall hangs from the ceiling between the start and the fork, and the floor below
    # it is paved with saws. A full-size sausage that lands on them dies; a shrink pad on the
    # shelf under the start makes the sausage small enough for the saws to spare it: hop
    # under the wall and across the saws to the fork.
    {"platforms": [((-8.6, 2), (8, 1.6)), ((-7, -10), (11, 1.2))], "blocks": [((1, 4), (1.6, 32))],
     "size_pads": [(-5.5, 1, "Reduce", False, 1.8)], "small_fork": True,
     "saws": [(-2.8, -18), (2.3, -18), (7.4, -18), (7.4, -13)],
     "sausage": (-8.4, 0), "fork": (11.2, None), "stars": [(-1, -4), (5, -8)]},
    # 73: a fan in the floor blows a column of air up to the fork's high shelf: fall into
    # the air, ride it up, then swipe off onto the shelf. Saws wait below.
    {"platforms": [((-8.6, -10), (8, 1.6)), ((9.2, -6.5), (6, 1.6))],
     "sausage": (-8.4, 0), "fork": (9.4, 1), "fans": [(1, None, 0)],
     "saws": [(-6, -18), (8, -18)], "stars": [(1, -12), (1, -6), (5, 2)]},
    # 74: a column of bombs from the floor to the ceiling splits the room. Fling through the
    # five power balls before it and on through the bombs while powered.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "bombs": [(1, -17.5), (1, -13), (1, -8.5), (1, -4), (1, 0.5), (1, 5), (1, 9.5), (1, 14)],
     "power_balls": [(-2.6, 1), (-3.8, 2), (-1.4, 2), (-3.2, 3.2), (-2.0, 3.2)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-5, 1), (5, -2)]},
    # 75: a door from the ceiling shuts off the fork's ledge on the right; the red button on
    # the floor swings it up, and only the jelly trampoline on the low block bounces the
    # sausage from the floor up to the fork. Two swipes: drop onto the button, then onto the
    # trampoline.
    {"platforms": [((-8.6, -6), (8, 1.6)), ((9.6, -8.8), (5.6, 1.6)), ((4, -18.5), (6, 3))],
     "doors": [((6.6, 26), -33.5)], "buttons": [(-2, None, 1, 90)], "trampolines": [(4, 2, 0)],
     "sausage": (-8.4, 0), "fork": (9.8, 1), "stars": [(-3, -12), (5, 2)]},
    # 76: the fork stands in a closed room whose roof is a funnel with a slot too narrow for
    # the sausage. A shrink pad waits on the shelf below the start: land on it, and the small
    # sausage then drops through the slot onto the fork (a full-size one sticks on the roof).
    {"platforms": [((-8.6, 4), (8, 1.6)), ((-0.5, -4.5), (8, 1.2))],
     "blocks": [((7.0, -10), (1.2, 20))],
     "ramps": [((8.4, -0.7), (3.4, 0.8), -35), ((12.65, -1.05), (2.2, 0.8), 35)],
     "size_pads": [(-0.5, 1, "Reduce", False, 1.8)], "small_fork": True,
     "sausage": (-8.4, 0), "fork": (10.77, None), "saws": [(0, -18), (4, -18)], "stars": [(-3, -2), (10.77, -7)]},
]


def main():
    build_path = "assets/scenes/build.json"
    build = json.load(open(build_path))
    for i, layout in enumerate(LAYOUTS):
        number = FIRST_NUMBER + i
        name = "%02d_Level_%03d" % (FIRST_INDEX + i, number)
        path = "assets/scenes/%s.json" % name
        with open(path, "w") as f:
            json.dump(level(layout), f, indent=2)
            f.write("\n")
        entry = "scenes/%s.json" % name
        if entry not in build["scenes"]:
            build["scenes"].append(entry)
    # A level taken out of LAYOUTS leaves the last generated scene behind: drop it from the list.
    last = FIRST_NUMBER + len(LAYOUTS) - 1
    for entry in list(build["scenes"]):
        m = re.match(r"scenes/\d+_Level_(\d+)\.json$", entry)
        if m and int(m.group(1)) > last:
            build["scenes"].remove(entry)
            if os.path.exists("assets/" + entry):
                os.remove("assets/" + entry)
    with open(build_path, "w") as f:
        json.dump(build, f, indent=2)
    print("wrote %d levels" % len(LAYOUTS))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

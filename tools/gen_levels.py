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
import os

FIRST_NUMBER = 4     # the levels written here start after the hand-made ones
FIRST_INDEX = 17     # build index of level 4 (level 1 is build index 14)
FLOOR_TOP = -20.0
FORK_ABOVE = 9.6
SAUSAGE_ABOVE = 1.6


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
    fx, on = layout["fork"]
    fy = (top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP) + FORK_ABOVE
    kids.append(instance("Fork", "Fork", (fx, fy, 0), 1.6))
    for i, pos in enumerate(layout.get("saws", [])):
        kids.append(instance("Saw", "Saw" if i == 0 else "Saw %d" % (i + 1), (pos[0], pos[1], 0), 1.6))
    for i, (hinge, height) in enumerate(layout.get("doors", [])):
        # A tall door hanging from a hinge at its top (a negative height hangs down) that a
        # button swings up and out of the way (RotateObject about z).
        name = "Door" if i == 0 else "Door %d" % (i + 1)
        kids.append({"name": name, "id": "door%d" % (i + 1), "transform": {"position": [hinge[0], hinge[1], 0]},
                     "components": [{"type": "RotateObject", "_rotationPerS": 90}],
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
    for i, pos in enumerate(layout.get("stars", [])):
        kids.append(instance("Star", "Star" if i == 0 else "Star %d" % (i + 1), (pos[0], pos[1], 0), 1.5))
    if "bots" in layout:
        race(layout, kids)
    if "chaser" in layout:
        chaser(layout["chaser"][0], layout["chaser"][1], kids)
    return {"objects": [{"template": "templates/LevelCameras.json"},
                        {"name": "Colour Scheme",
                         "components": [{"type": "ColorSchemesController", "BackGround": "Level Cameras/Main Camera"}]},
                        environment(),
                        {"name": "Level", "children": kids}]}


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
    # Bots race the player to the fork along the route; the first one on it wins the race.
    kids.append({"name": "Bot Route", "id": "route", "components": [{"type": "BotPathCalculator"}],
                 "children": route_points(layout["route"], "")})
    for i, (x, on) in enumerate(layout["bots"]):
        y = (top_of(layout["platforms"][on]) if on is not None else FLOOR_TOP) + SAUSAGE_ABOVE
        b = instance("BotSausage", "Bot %d" % (i + 1), (x, y, 0), 1.6)
        driver = {"_pathCalculator": "route"}
        if "bot_swipes" in layout:  # (delay min, max), (power min, max): how hard the bots race
            delay, power = layout["bot_swipes"]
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
    # 4: a high ledge on each side and a saw spinning in the pit between them.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "saws": [(0, -15)], "stars": [(-4, 1), (1, 2), (5, 0)]},
    # 5: a wall in the middle of the room; the fork waits on the floor behind it.
    {"platforms": [((-8, -14), (7, 1.6))], "blocks": [((0, -12), (1.6, 16))],
     "sausage": (-8.5, 0), "fork": (7, None), "stars": [(-3, 0), (2, 2), (6, -6)]},
    # 6: the fork on a pedestal in the middle with a saw on each side of it below.
    {"platforms": [((-8.6, -2), (8, 1.6)), ((3, -14), (5, 1.6))],
     "sausage": (-8.4, 0), "fork": (3, 1), "saws": [(-3, -18), (9.5, -18)], "stars": [(-5, 3), (-1, 2)]},
    # 7: the way is reversed: the sausage starts low on the right, the fork waits on a high
    # ledge on the left, a saw guards the floor under it.
    {"platforms": [((8.6, -9), (8, 1.6)), ((-8.6, -13), (8, 1.6))],
     "sausage": (8.0, 0), "fork": (-8.6, 1), "saws": [(-1, -18)], "stars": [(4, -2), (0, 0), (-4, -1)]},
    # 8: a slide: the start ledge leads onto a ramp down to the right, over a saw, and a
    # block stands before the fork.
    {"platforms": [((-8.6, -2), (8, 1.6))], "ramps": [((-2, -9), (9, 1.2), -25)],
     "blocks": [((3.5, -16), (1.6, 8))],
     "sausage": (-8.6, 0), "fork": (8.5, None), "saws": [(0, -18)], "stars": [(-2, -3), (3, -8), (7, -6)]},
    # 9: a narrow window between two blocks hanging from above and standing below, and the
    # fork behind it.
    {"platforms": [((-8.6, -12), (8, 1.6))], "blocks": [((1, -17), (1.6, 6)), ((1, 11), (1.6, 26))],
     "sausage": (-8.4, 0), "fork": (9, None), "saws": [(8, 10)], "stars": [(-3, -6), (1, -8), (5, -7)]},
    # 10: steps down to the right: the fork on the lowest one, saws on the floor under the
    # middle step.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((0, -9), (5, 1.6)), ((9, -13), (6, 1.6))],
     "sausage": (-8.6, 0), "fork": (9, 2), "saws": [(-2, -18), (4.5, -18)], "stars": [(-4, 0), (0, -1), (4, -3)]},
    # 11: a roof over the start: the sausage must fling low and long under it, across a
    # floor of saws, to the fork at the far end.
    {"platforms": [((-8.6, -10), (8, 1.6)), ((-6, -2), (14, 1.2))],
     "sausage": (-8.4, 0), "fork": (9, None), "saws": [(-3, -18), (3, -18)], "stars": [(-3, -8), (2, -9), (6, -10)]},
    # 12: the fork on a middle pillar, saws on both sides of its foot.
    {"platforms": [((-8.6, -7), (8, 1.6)), ((3, -15), (3, 8))],
     "sausage": (-8.6, 0), "fork": (3, 1), "saws": [(-1.5, -18), (9, -18)], "stars": [(-5, -2), (-2, -1), (0, 1)]},
    # 13: a door from the top of the room to the floor hides the fork; the red button in
    # front of it swings the door up to the right. Two swipes: onto the button, then over.
    {"platforms": [((-8.6, -4), (8, 1.6))],
     "doors": [((2.2, 26), -46)], "buttons": [(-1.5, None, 1, 90)],
     "sausage": (-8.4, 0), "fork": (8.6, None), "stars": [(-4, -12), (6, -8)]},
    # 14: a bar spins between the two ledges: the fling must be timed to pass it.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6))],
     "spinners": [((0, -1), 60)],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-3, 3), (4, 1)]},
    # 15: two bots race the player across the pit, one from the low ledge under the start and
    # one from the shelf at the top, while a saw on wheels follows the player along the floor.
    {"platforms": [((-8.6, -4), (8, 1.6)), ((8.6, -13), (8, 1.6)), ((-9.6, -13), (6, 1.2)), ((-9, 6), (7, 1.2))],
     "sausage": (-8.4, 0), "fork": (8.6, 1), "stars": [(-2, 3), (3, 2)],
     "bots": [(-8.0, 2), (-8.4, 3)], "bot_swipes": ((0.45, 0.9), (0.4, 0.8)),
     "route": [(-2.5, -3), ("split", [[(0, 3)], [(0, -6), (3, -5)]]), (6, 2), (8.6, 4.5), (8.6, -1.5)],
     "chaser": (0, 3)},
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
    with open(build_path, "w") as f:
        json.dump(build, f, indent=2)
    print("wrote %d levels" % len(LAYOUTS))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

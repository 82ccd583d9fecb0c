#!/usr/bin/env python3
"""Writes the mini-game templates (assets/templates/Paddle, ParachuteCrate, ParachuteBall,
Popit, Grill.json) and their materials (assets/materials/minigames/).

They are authored in level units (a level places them at scale 1): x right, y up, z into
the screen, the play plane at z = 0.

Run from the repository root: python3 tools/gen_minigame_templates.py
"""
import json
import math
import os

from template_parts import node

MATERIALS = {
    # Ping-pong: a red rubber paddle on a wooden blade; striped canopies over wooden loads.
    "Rubber": {"color": "#E8574C", "colors": {"_TopColor": "#FF8A78", "_SpecColor": "#FFFFFF"}, "glossiness": 0.55},
    "Blade": {"color": "#E9A66B", "colors": {"_TopColor": "#F6C993"}, "glossiness": 0.3},
    "Handle": {"color": "#B9774A", "colors": {"_TopColor": "#D39466"}, "glossiness": 0.3},
    "CanopyA": {"color": "#F7C948", "colors": {"_TopColor": "#FFE38A", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "CanopyB": {"color": "#6FC3A5", "colors": {"_TopColor": "#A5E6CD", "_SpecColor": "#FFFFFF"}, "glossiness": 0.6},
    "Cord": {"color": "#6B6470", "colors": {"_TopColor": "#8A8390"}, "glossiness": 0.2},
    "Load": {"color": "#D79A52", "colors": {"_TopColor": "#EDB874"}, "glossiness": 0.2},
    "LoadDark": {"color": "#B0793E", "colors": {"_TopColor": "#C88D4F"}, "glossiness": 0.2},
    "Ball": {"color": "#FFF1DC", "colors": {"_TopColor": "#FFFFFF", "_SpecColor": "#FFFFFF"}, "glossiness": 0.9},
    # Pop-it: a lilac board with rainbow dimples.
    "PopitBoard": {"color": "#A283D8", "colors": {"_TopColor": "#C7B0F0", "_SpecColor": "#FFFFFF"}, "glossiness": 0.5},
    "PopitRim": {"color": "#8467BF", "colors": {"_TopColor": "#9F83D6"}, "glossiness": 0.4},
    "Dimple0": {"color": "#F25C78", "colors": {"_TopColor": "#FF9AAE", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "Dimple1": {"color": "#FF9F2E", "colors": {"_TopColor": "#FFC57A", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "Dimple2": {"color": "#F7C948", "colors": {"_TopColor": "#FFE38A", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "Dimple3": {"color": "#4CC46B", "colors": {"_TopColor": "#8FE3A3", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "Dimple4": {"color": "#2FB3B0", "colors": {"_TopColor": "#66D6CF", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "Dimple5": {"color": "#5B8DEF", "colors": {"_TopColor": "#93B6FF", "_SpecColor": "#FFFFFF"}, "glossiness": 0.8},
    "DimpleHollow": {"color": "#6E54A3", "colors": {"_TopColor": "#8467BF"}, "glossiness": 0.2},
    # Grill: a steel kettle with glowing coals; the gauge over it.
    "GrillBody": {"color": "#5D6570", "colors": {"_TopColor": "#7C8590", "_SpecColor": "#FFFFFF", "_RimColor": "#A8B0BA"},
                  "glossiness": 0.7},
    "GrillBar": {"color": "#464C55", "colors": {"_TopColor": "#6B727C"}, "glossiness": 0.6},
    "Coals": {"color": "#E8413C", "colors": {"_TopColor": "#FFB347", "_SpecColor": "#FFE08A"}, "glossiness": 0.4},
    "GaugeBack": {"color": "#FFFFFF", "colors": {"_TopColor": "#FFFFFF"}, "glossiness": 0.2},
    "GaugeRaw": {"color": "#E6D9C8", "colors": {"_TopColor": "#F2E8DA"}, "glossiness": 0.2},
    "GaugeYellow": {"color": "#F7C948", "colors": {"_TopColor": "#FFE08A"}, "glossiness": 0.3},
    "GaugeGreen": {"color": "#4CC46B", "colors": {"_TopColor": "#7FDC95"}, "glossiness": 0.3},
    "GaugeRed": {"color": "#E8413C", "colors": {"_TopColor": "#FF7A6E"}, "glossiness": 0.3},
    "GaugeArrow": {"color": "#3A3A48", "colors": {"_TopColor": "#55556A"}, "glossiness": 0.3},
    "CheckGreen": {"color": "#4CC46B", "colors": {"_TopColor": "#7FDC95", "_SpecColor": "#FFFFFF"}, "glossiness": 0.7},
    "CheckTick": {"color": "#FFFFFF", "colors": {"_TopColor": "#FFFFFF"}, "glossiness": 0.2},
    "HotGlow": {"color": "#FF5A3C60", "colors": {"_TopColor": "#FF8A5A60"}, "glossiness": 0.1, "transparent": True},
}


def mat(name):
    return "materials/minigames/%s.json" % name


def mesh(kind, size, material, bevel=None, segments=None):
    m = {"type": "MeshRenderer", "_mesh": kind, "_size": [round(v, 4) for v in size], "_material": mat(material)}
    if bevel:
        m["_bevel"] = bevel
    if segments:
        m["_segments"] = segments
    return m




# ---- ping-pong -----------------------------------------------------------------------------

def paddle():
    # A table-tennis bat lying on its back on a stand, seen edge-on: red rubber on a wooden
    # blade, its handle sticking out to the right. The rubber's top is the bouncing face.
    return node("Paddle", components=[
        {"type": "PongObject"},
        {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [7.0, 0.9, 3.2]}], children=[
        node("Blade", (0, 0.22, 0), components=[mesh("Box", (7.2, 0.44, 3.2), "Blade", bevel=0.2)]),
        node("Rubber", (0, 0.66, 0), components=[mesh("Box", (7.0, 0.48, 3.0), "Rubber", bevel=0.22)]),
        node("Handle", (4.3, 0.24, 0), components=[mesh("Box", (1.8, 0.48, 1.0), "Handle", bevel=0.22)]),
    ])


def parachute(name, load):
    # An umbrella-like canopy on cords over a load. The load's body is kinematic while the
    # spawner lets it down and takes gravity once it lands; it knocks when it hits (SoundHit).
    cords = [node("Cord %d" % i, (x * 0.5, 2.3, 0), rotation=[0, 0, -x * 9],
                  components=[mesh("Box", (0.08, 2.9, 0.08), "Cord")]) for i, x in enumerate((-2.1, 0, 2.1))]
    canopy = node("Canopy", id="canopy", children=[
        node("Dome", (0, 4.3, 0), components=[mesh("Cone", (5.2, 1.8, 3.0), "CanopyB", segments=28)]),
        node("Band", (0, 3.55, 0), components=[mesh("Cylinder", (5.3, 0.3, 3.1), "CanopyA", segments=28)]),
        node("Top", (0, 5.25, 0), components=[mesh("Sphere", (0.55, 0.55, 0.55), "CanopyA", segments=16)]),
    ] + cords)
    if load == "crate":
        body = node("Load", id="load", components=[
            {"type": "Rigidbody", "mass": 0.4, "isKinematic": True, "useGravity": False, "constraints": 8 | 16 | 32},
            {"type": "BoxCollider", "size": [2.0, 2.0, 2.0]}, {"type": "SoundHit"}], children=[
            node("Box", components=[mesh("Box", (2.0, 2.0, 2.0), "Load", bevel=0.26)]),
            node("Slat", (0, 0, -0.98), components=[mesh("Box", (2.1, 0.4, 0.1), "LoadDark", bevel=0.05)])])
    else:
        body = node("Load", id="load", components=[
            {"type": "Rigidbody", "mass": 0.12, "isKinematic": True, "useGravity": False, "constraints": 8 | 16 | 32},
            {"type": "SphereCollider", "radius": 0.9}, {"type": "SoundHit"}], children=[
            node("Ball", components=[mesh("Sphere", (1.8, 1.8, 1.8), "Ball", segments=32)])])
    return node(name, components=[
        {"type": "PingPongParachute", "_parachute": "canopy", "_mainModel": "load", "_mainRigidbody": "load"}],
        children=[canopy, body])


# ---- pop-it ------------------------------------------------------------------------------

POPIT_COUNT = 6
POPIT_PITCH = 1.9


def popit():
    # A long board lying on the ground with a row of dimples along its top. A dimple's local z
    # points up out of the board (a quarter turn about x): popping mirrors it into the board.
    # The board's trigger over its top tells the dimples when something rests on it.
    width = POPIT_COUNT * POPIT_PITCH + 0.8
    dimples = []
    for i in range(POPIT_COUNT):
        x = (i - (POPIT_COUNT - 1) / 2) * POPIT_PITCH
        dimples.append(node("Hollow %d" % (i + 1), (x, 1.02, 0), components=[
            mesh("Cylinder", (1.55, 0.06, 1.55), "DimpleHollow", segments=28)]))
        dimples.append(node("Dimple %d" % (i + 1), (x, 1.0, 0), rotation=[-90, 0, 0], components=[
            {"type": "SimpleDimpleNetPopit", "_autoRecovery": True},
            # Off-centre along z, so a popped dimple's trigger lies inside the board.
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.55, "center": [0, 0, 0.6]}], children=[
            node("Dome", (0, 0, 0.22), components=[mesh("Sphere", (1.5, 1.5, 1.1), "Dimple%d" % i, segments=28)])]))
    return node("Popit", components=[
        {"type": "PopitCollisionCheck"},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2.0, 0], "size": [width, 2.0, 3.6]}], children=[
        node("Board", (0, 0.5, 0), components=[
            mesh("Box", (width, 1.0, 3.4), "PopitBoard", bevel=0.45),
            {"type": "BoxCollider", "size": [width, 1.0, 3.4]}]),
        node("Rim", (0, 0.12, 0), components=[mesh("Box", (width + 0.2, 0.24, 3.5), "PopitRim", bevel=0.1)]),
    ] + dimples)


# ---- grill -------------------------------------------------------------------------------

GAUGE_WIDTH = 6.0


def zone(name, material, ident):
    # A pivot at the bar's right end; the strip hangs to its left, so the pivot's x scale is
    # the strip's fill from the right.
    return node(name, (GAUGE_WIDTH / 2, 0, -0.06), id=ident, children=[
        node("Strip", (-GAUGE_WIDTH / 2, 0, 0), components=[mesh("Box", (GAUGE_WIDTH, 0.5, 0.1), material)])])


def gauge():
    arrow = node("Arrow", (0, 0.62, -0.1), id="gauge_arrow", children=[
        node("Tip", rotation=[0, 0, 180], components=[mesh("Cone", (0.6, 0.6, 0.3), "GaugeArrow", segments=3)])])
    return node("Gauge", (0, 6.2, -1.6), id="gauge", components=[
        {"type": "CookingBar", "_yellowZone": "gauge_yellow", "_greenZone": "gauge_green", "_redZone": "gauge_red",
         "_overCookAnimator": "gauge_hot", "_arrow": "gauge_arrow", "_arrowParent": "gauge_left",
         "_width": GAUGE_WIDTH}], children=[
        node("Back", (0, 0, 0.02), components=[mesh("Box", (GAUGE_WIDTH + 0.6, 1.0, 0.2), "GaugeBack", bevel=0.09)]),
        node("Raw", (0, 0, -0.03), components=[mesh("Box", (GAUGE_WIDTH, 0.5, 0.1), "GaugeRaw")]),
        zone("Yellow", "GaugeYellow", "gauge_yellow"),
        node("GreenLayer", (0, 0, -0.02), children=[zone("Green", "GaugeGreen", "gauge_green")]),
        node("RedLayer", (0, 0, -0.04), children=[zone("Red", "GaugeRed", "gauge_red")]),
        node("Hot", (0, 0, 0.05), id="gauge_hot", active=False,
             components=[mesh("Box", (GAUGE_WIDTH + 1.2, 1.6, 0.1), "HotGlow", bevel=0.3)]),
        node("Left", (-GAUGE_WIDTH / 2, 0, 0), id="gauge_left", children=[arrow]),
    ])


def check_mark():
    return node("Check Mark", (0, 6.4, -1.6), id="check", active=False, children=[
        node("Disc", rotation=[90, 0, 0], components=[mesh("Cylinder", (1.8, 0.2, 1.8), "CheckGreen", segments=32)]),
        node("Short", (-0.3, -0.06, -0.15), rotation=[0, 0, -45], components=[mesh("Box", (0.55, 0.2, 0.1), "CheckTick")]),
        node("Long", (0.14, 0.06, -0.15), rotation=[0, 0, 48], components=[mesh("Box", (0.95, 0.2, 0.1), "CheckTick")]),
    ])


def smoke():
    return node("Burn Smoke", (0, 1.8, -0.5), id="smoke", active=False, components=[
        {"type": "ParticleSystem", "_duration": 1.5, "_looping": False, "_playOnAwake": True,
         "_startLifetime": 1.2, "_startSpeed": 4, "_startSpeedRandom": 0.5, "_startSize": 1.4,
         "_startColor": "#6B6470D0", "_endColor": "#A8A0AA00", "_gravity": -1.5, "_drag": 2,
         "_burstCount": 18, "_rateOverTime": 0, "_maxParticles": 64, "_shapeRadius": 2.5, "_spread": 30,
         "_shape": "Dot", "_sizeOverLifetime": [[0, 0.6], [0.4, 1.1], [1, 1.6]],
         "_colors": ["#6B6470", "#8A8390", "#4D4852"]}])


def grill(width=9.0):
    # A kettle grill: the grate (the sausage lies on it) over glowing coals, on a steel bowl.
    # The trigger over the grate is where the sausage cooks; the gauge floats above.
    bars = [node("Bar %d" % i, (x, 2.95, 0), components=[mesh("Box", (0.22, 0.22, 3.2), "GrillBar", bevel=0.1)])
            for i, x in enumerate([-width / 2 + 0.5 + k * (width - 1) / 8 for k in range(9)])]
    return node("Grill", components=[
        {"type": "CookingObject", "_cookTime": 4.0, "_freezingTime": 2, "_canKillPlayer": True,
         "_killPlayerParticles": "smoke", "_uiCanvasRoot": "gauge", "_cookingBar": "gauge",
         "_uiCheckMark": "check", "_cookedPlayerColor": "#9C4A2A"},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 3.9, 0], "size": [width, 1.8, 3.6]}], children=[
        node("Bowl", (0, 1.5, 0), components=[mesh("Box", (width, 2.6, 3.4), "GrillBody", bevel=0.9),
                                              {"type": "BoxCollider", "size": [width, 2.6, 3.4]}]),
        node("Coals", (0, 2.75, 0), components=[mesh("Box", (width - 0.8, 0.3, 3.0), "Coals", bevel=0.12)]),
        node("Grate", (0, 3.0, 0), components=[mesh("Box", (width, 0.14, 3.3), "GrillBar", bevel=0.06),
                                               {"type": "BoxCollider", "size": [width, 0.14, 3.3]}]),
        node("Leg L", (-width / 2 + 1, 0.1, 0), components=[mesh("Box", (0.4, 0.4, 2.4), "GrillBar", bevel=0.15)]),
        node("Leg R", (width / 2 - 1, 0.1, 0), components=[mesh("Box", (0.4, 0.4, 2.4), "GrillBar", bevel=0.15)]),
    ] + bars + [gauge(), check_mark(), smoke()])


def main():
    os.makedirs("assets/materials/minigames", exist_ok=True)
    for name, m in MATERIALS.items():
        with open("assets/materials/minigames/%s.json" % name, "w") as f:
            json.dump(m, f)
            f.write("\n")
    templates = {"Paddle": paddle(), "ParachuteCrate": parachute("Parachute Crate", "crate"),
                 "ParachuteBall": parachute("Parachute Ball", "ball"), "Popit": popit(), "Grill": grill()}
    for name, t in templates.items():
        with open("assets/templates/%s.json" % name, "w") as f:
            json.dump(t, f, indent=2)
            f.write("\n")
    print("wrote %d templates and %d materials" % (len(templates), len(MATERIALS)))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

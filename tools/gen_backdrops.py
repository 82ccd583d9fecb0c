#!/usr/bin/env python3
"""Writes the backdrop furniture of each location (assets/templates/backdrop/<Location>.json)
and its materials (assets/materials/<Scheme>/Backdrop<Tone>.json).

The furniture stands far behind the play plane (z = 40 and beyond), unlit, in tones a
little darker or lighter than the location's backdrop gradient, with rounded edges and a
soft halo, so that it reads as a room without competing with the level. Everything is
static: it never moves after the level loads. The pieces spread wide enough to fill a
landscape window (the view is 27 units wide in portrait and about 85 in landscape).

Run from the repository root: python3 tools/gen_backdrops.py
"""
import json
import os

# Tones per scheme folder: deep (furniture bodies), mid (panels), soft (lighter parts),
# glow (a warm or bright light part), accent (a faint touch of the location's accent).
TONES = {
    "Light": {"deep": "#EFD6B4", "mid": "#F4E1C6", "soft": "#FBF0DE", "glow": "#FFFBF1", "accent": "#DCE9D9"},
    "Blue": {"deep": "#BDD2EE", "mid": "#CCDDF4", "soft": "#DCE8F9", "glow": "#FBEBCB", "accent": "#F1DDBA"},
    "Biege": {"deep": "#DCC7A6", "mid": "#E4D3B9", "soft": "#EDE2CF", "glow": "#F6EEDF", "accent": "#E9C9B7"},
    "Purple": {"deep": "#D6C2F1", "mid": "#E0D0F6", "soft": "#EBE0FA", "glow": "#F7EDD0", "accent": "#F3D9E6"},
}
LOCATIONS = {"Kitchen": "Light", "Bedroom": "Blue", "Garage": "Biege", "Kidsroom": "Purple"}
Z = 40.0


def material(scheme, tone, halo=False):
    return "materials/%s/Backdrop%s%s.json" % (scheme, tone.capitalize(), "Halo" if halo else "")


def piece(scheme, name, pos, size, tone, mesh="Box", bevel=0.6, z=0.0, angle=0, halo=True):
    """One shape; with a halo, a faint larger copy behind it softens its outline."""
    t = {"position": [pos[0], pos[1], Z + z]}
    if angle:
        t["rotation"] = [0, 0, angle]
    comp = {"type": "MeshRenderer", "_mesh": mesh, "_size": list(size), "_material": material(scheme, tone)}
    if mesh == "Box":
        comp["_bevel"] = min(bevel, min(size[0], size[1]) * 0.45)
    node = {"name": name, "transform": t, "components": [comp]}
    if halo:
        grow = 0.9
        hsize = [size[0] + grow, size[1] + grow, size[2]]
        hcomp = dict(comp, _size=hsize, _material=material(scheme, tone, halo=True))
        if mesh == "Box":
            hcomp["_bevel"] = min(bevel + grow / 2, min(hsize[0], hsize[1]) * 0.45)
        node["children"] = [{"name": "Halo", "transform": {"position": [0, 0, 0.6]}, "components": [hcomp]}]
    return node


def kitchen(s):
    kids = []
    # Upper cupboards along the wall, doors with knobs.
    for i, x in enumerate([-30, -21, -12, 12, 21, 30]):
        kids.append(piece(s, "Cupboard %d" % i, (x, 15, 0), (8.4, 11, 1), "deep"))
        kids.append(piece(s, "Door %d" % i, (x, 15, -0.6), (7.0, 9.6, 0.4), "mid", halo=False))
        kids.append(piece(s, "Knob %d" % i, (x + (2.6 if i % 2 else -2.6), 11.6, -1.0), (0.7, 0.7, 0.3),
                          "deep", mesh="Sphere", halo=False))
    # The window between them: frame, panes and a sill.
    kids.append(piece(s, "Window", (0, 14, 0), (13, 13, 1), "mid"))
    for i, (x, y) in enumerate([(-3.1, 17.1), (3.1, 17.1), (-3.1, 10.9), (3.1, 10.9)]):
        kids.append(piece(s, "Pane %d" % i, (x, y, -0.6), (5.4, 5.4, 0.3), "glow", bevel=0.3, halo=False))
    kids.append(piece(s, "Sill", (0, 6.8, -0.4), (15, 1.2, 1), "deep", bevel=0.4))
    # The counter and the lower cupboards behind the floor.
    kids.append(piece(s, "Counter", (0, -6, 0), (84, 1.6, 1), "deep", bevel=0.5))
    for i, x in enumerate(range(-36, 40, 9)):
        kids.append(piece(s, "Low Door %d" % i, (x, -13, 0), (8.2, 11, 1), "mid"))
    kids.append(piece(s, "Jar", (-22, -3.4, -0.5), (2.4, 3.6, 1), "accent", bevel=0.9))
    kids.append(piece(s, "Kettle", (24, -3.4, -0.5), (3.6, 3.6, 1), "soft", mesh="Sphere"))
    return kids


def bedroom(s):
    kids = []
    # The bed: headboard, mattress, blanket and two pillows.
    kids.append(piece(s, "Headboard", (-4, -2, 0), (24, 14, 1), "deep", bevel=2.2))
    kids.append(piece(s, "Mattress", (-4, -10, -0.4), (30, 6, 1), "soft", bevel=1.6))
    kids.append(piece(s, "Blanket", (0, -11.5, -0.8), (24, 5, 1), "mid", bevel=1.6))
    kids.append(piece(s, "Pillow L", (-11, -5.6, -0.8), (7, 3.2, 1), "glow", mesh="Sphere", halo=False))
    kids.append(piece(s, "Pillow R", (-3, -5.6, -0.8), (7, 3.2, 1), "glow", mesh="Sphere", halo=False))
    # The lamp on a bedside table, its shade lit warm.
    kids.append(piece(s, "Table", (18, -10, 0), (7, 8, 1), "deep", bevel=0.8))
    kids.append(piece(s, "Stem", (18, -2.5, -0.2), (0.7, 7, 0.5), "mid", bevel=0.3, halo=False))
    kids.append(piece(s, "Shade", (18, 2.5, -0.4), (6.4, 5, 1), "glow", mesh="Cone"))
    kids.append(piece(s, "Glow", (18, 2.2, 0.4), (13, 11, 0.2), "accent", mesh="Sphere", halo=False))
    # Pictures on the wall and a round window.
    kids.append(piece(s, "Picture", (-20, 13, 0), (8, 6, 1), "mid", bevel=0.5))
    kids.append(piece(s, "Picture In", (-20, 13, -0.5), (6.4, 4.4, 0.3), "soft", bevel=0.4, halo=False))
    kids.append(piece(s, "Moon Window", (8, 16, 0), (9, 9, 1), "mid", mesh="Sphere"))
    kids.append(piece(s, "Moon Glass", (8, 16, -0.5), (7.2, 7.2, 0.3), "glow", mesh="Sphere", halo=False))
    kids.append(piece(s, "Wardrobe", (-33, 2, 0), (12, 30, 1), "deep", bevel=0.8))
    kids.append(piece(s, "Shelf", (32, 8, 0), (12, 1.2, 1), "deep", bevel=0.4))
    kids.append(piece(s, "Books", (30, 10.3, -0.3), (5, 3.4, 1), "mid", bevel=0.3, halo=False))
    return kids


def garage(s):
    kids = []
    # Shelves with boxes and cans.
    for j, y in enumerate([12, 3, -6]):
        kids.append(piece(s, "Shelf %d" % j, (-17, y, 0), (22, 1.0, 1), "deep", bevel=0.3))
        for i, (x, w, h, tone) in enumerate([(-25, 5, 4, "mid"), (-19, 4, 6, "soft"), (-12, 6, 3.4, "mid"),
                                             (-8, 2.4, 3.2, "accent")]):
            kids.append(piece(s, "Box %d %d" % (j, i), (x + 2 * j, y + 0.5 + h / 2, -0.3), (w, h, 1), tone,
                              bevel=0.4, halo=False))
    kids.append(piece(s, "Post L", (-28, 2, 0.5), (1, 26, 1), "deep", bevel=0.3, halo=False))
    kids.append(piece(s, "Post R", (-6, 2, 0.5), (1, 26, 1), "deep", bevel=0.3, halo=False))
    # A pegboard with tools on the right.
    kids.append(piece(s, "Pegboard", (17, 9, 0), (20, 14, 1), "soft", bevel=0.6))
    kids.append(piece(s, "Wrench", (11, 9, -0.5), (1.2, 9, 0.4), "deep", bevel=0.5, angle=12, halo=False))
    kids.append(piece(s, "Wrench Head", (11.9, 13.3, -0.5), (3, 2.4, 0.4), "deep", bevel=0.8, halo=False))
    kids.append(piece(s, "Hammer", (17, 8, -0.5), (1.2, 9, 0.4), "mid", bevel=0.5, halo=False))
    kids.append(piece(s, "Hammer Head", (17, 12.6, -0.6), (5, 1.8, 0.4), "deep", bevel=0.5, halo=False))
    kids.append(piece(s, "Saw Tool", (23, 9, -0.5), (3.4, 9, 0.4), "mid", bevel=0.6, angle=-8, halo=False))
    # A tyre and a workbench.
    kids.append(piece(s, "Tyre", (28, -12, 0), (9, 9, 1), "deep", mesh="Sphere"))
    kids.append(piece(s, "Hub", (28, -12, -0.5), (4, 4, 0.4), "soft", mesh="Sphere", halo=False))
    kids.append(piece(s, "Bench", (8, -5, 0), (22, 1.6, 1), "deep", bevel=0.5))
    kids.append(piece(s, "Bench Leg L", (-1, -13, 0.4), (1.4, 15, 1), "mid", bevel=0.4, halo=False))
    kids.append(piece(s, "Bench Leg R", (17, -13, 0.4), (1.4, 15, 1), "mid", bevel=0.4, halo=False))
    kids.append(piece(s, "Door", (-38, -2, 0), (10, 34, 1), "mid", bevel=0.6))
    return kids


def kidsroom(s):
    kids = []
    # Letter blocks stacked, a ball, a teddy bear and a rocket poster.
    for i, (x, y, tone) in enumerate([(-16, -15, "deep"), (-10, -15, "accent"), (-13, -9, "glow"),
                                      (14, -15, "mid"), (20, -15, "deep")]):
        kids.append(piece(s, "Block %d" % i, (x, y, 0), (5.4, 5.4, 1), tone, bevel=0.7))
        kids.append(piece(s, "Letter %d" % i, (x, y, -0.6), (2.6, 2.6, 0.3), "soft", bevel=0.6, halo=False))
    kids.append(piece(s, "Ball", (3, -14, 0), (7, 7, 1), "accent", mesh="Sphere"))
    kids.append(piece(s, "Ball Stripe", (3, -14, -0.5), (7.2, 1.6, 0.3), "glow", bevel=0.7, halo=False))
    kids.append(piece(s, "Teddy Body", (28, -12, 0), (7, 8, 1), "mid", mesh="Sphere"))
    kids.append(piece(s, "Teddy Head", (28, -5.5, 0), (5.4, 5.2, 1), "mid", mesh="Sphere"))
    kids.append(piece(s, "Teddy Ear L", (25.9, -3.3, 0.2), (2, 2, 1), "deep", mesh="Sphere", halo=False))
    kids.append(piece(s, "Teddy Ear R", (30.1, -3.3, 0.2), (2, 2, 1), "deep", mesh="Sphere", halo=False))
    kids.append(piece(s, "Poster", (-4, 13, 0), (10, 13, 1), "soft", bevel=0.6))
    kids.append(piece(s, "Rocket", (-4, 13.5, -0.5), (3, 7, 0.3), "accent", bevel=1.4, halo=False))
    kids.append(piece(s, "Rocket Tip", (-4, 18, -0.5), (3, 2.4, 0.3), "deep", mesh="Cone", halo=False))
    kids.append(piece(s, "Star A", (12, 18, 0), (2.4, 2.4, 0.5), "glow", mesh="Sphere", halo=False))
    kids.append(piece(s, "Star B", (18, 14, 0), (1.8, 1.8, 0.5), "glow", mesh="Sphere", halo=False))
    kids.append(piece(s, "Star C", (-18, 17, 0), (2, 2, 0.5), "glow", mesh="Sphere", halo=False))
    kids.append(piece(s, "Toy Shelf", (-30, 4, 0), (14, 1.2, 1), "deep", bevel=0.4))
    kids.append(piece(s, "Toy Car", (-31, 6.6, -0.3), (6, 3, 1), "mid", bevel=1.0, halo=False))
    kids.append(piece(s, "Cot Rail", (33, 10, 0), (10, 1, 1), "deep", bevel=0.4, halo=False))
    return kids


BUILDERS = {"Kitchen": kitchen, "Bedroom": bedroom, "Garage": garage, "Kidsroom": kidsroom}

# Where the onlooker (templates/Onlooker.json, tools/gen_onlooker.py) stands in each room: in
# front of the furniture, behind the play plane, low enough that it peeks over the levels'
# floors with its head and shoulders.
ONLOOKER_Z = 34.0
ONLOOKER = {"Kitchen": (-8.5, -21.5), "Bedroom": (8.5, -21.5), "Garage": (-8.5, -21.5), "Kidsroom": (8.5, -21.5)}
ONLOOKER_SCALE = 1.3


def onlooker(location):
    x, y = ONLOOKER[location]
    return {"template": "templates/Onlooker.json", "name": "Onlooker",
            "transform": {"position": [x, y, ONLOOKER_Z], "scale": [ONLOOKER_SCALE] * 3}}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    for scheme, tones in TONES.items():
        for tone, colour in tones.items():
            write("assets/" + material(scheme, tone), {"color": colour, "glossiness": 0.0, "unlit": True, "backdrop": True})
            write("assets/" + material(scheme, tone, halo=True),
                  {"color": colour + "5C", "glossiness": 0.0, "unlit": True, "transparent": True, "backdrop": True})
    os.makedirs("assets/templates/backdrop", exist_ok=True)
    for location, scheme in LOCATIONS.items():
        write("assets/templates/backdrop/%s.json" % location,
              {"name": location + " Furniture", "children": BUILDERS[location](scheme) + [onlooker(location)]})
    print("wrote %d backdrops" % len(LOCATIONS))


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

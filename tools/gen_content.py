#!/usr/bin/env python3
"""Writes the content catalogue: the three tables under assets/ContentTypes/ (content
types, items, rarity levels) and, for each sausage skin, its body material
(assets/materials/skins/) and its player template (assets/templates/skins/), a copy of
templates/Sausage.json with the skin's materials on the tube and the eyelids.

Ids are GUIDs derived from the entry's kind and name (uuid5), so running the script again
writes the same files; renaming an entry gives it a new id. The skins type keeps the id
that ShopConfig.json lists in PlayerSkinTypes. Run it after changing the lists below."""
import json
import os
import uuid

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
NAMESPACE = uuid.UUID("6a1f0c53-2b7e-4d0a-9c1e-5f3b8e2d4a71")

# The player skin type: ShopConfig.json's PlayerSkinTypes names it by this id.
SKINS_TYPE_ID = "19d7671e-a71c-4745-8869-528dc3f49fc2"

# Rarity levels, lowest rank first (a level's index is its rank in the shop).
LEVELS = [
    ("Common", "#9FB3C8"),
    ("Rare", "#4FA3E8"),
    ("Epic", "#B36AE2"),
    ("Legendary", "#FFB531"),
]

NONE, CURRENCY, ADS = 0, 1, 2

# name, level, cost type, cost, rating, body, top highlight, rim, glossiness.
# The first is the classic sausage itself (templates/Sausage.json), owned from the start.
SKINS = [
    ("Classic", "Common", NONE, 0, 0, None, None, None, None),
    ("Hot Dog", "Common", CURRENCY, 250, 10, "#E4674A", "#F79A7C", "#FFD5C6", 0.8),
    ("Bratwurst", "Common", CURRENCY, 250, 12, "#DDAE7E", "#F1D0A8", "#FFF0DC", 0.55),
    ("Veggie", "Common", ADS, 2, 15, "#7DBF5A", "#A9DC88", "#E2F6CF", 0.6),
    ("Chorizo", "Rare", CURRENCY, 500, 25, "#B9432F", "#DA6A52", "#F7B9A8", 0.7),
    ("Cheese", "Rare", CURRENCY, 500, 28, "#F2BE48", "#FFDF86", "#FFF4CC", 0.65),
    ("Salami", "Rare", ADS, 3, 30, "#A83A4C", "#CC6273", "#F2B8C2", 0.6),
    ("Bubblegum", "Rare", ADS, 3, 32, "#EE86B5", "#FBB6D4", "#FFE3F0", 0.8),
    ("Chilli", "Epic", CURRENCY, 1000, 50, "#E2352B", "#FF7C5E", "#FFC1A8", 0.85),
    ("Frosty", "Epic", ADS, 4, 55, "#86C4E6", "#C4E6F8", "#F0FAFF", 0.9),
    ("Galaxy", "Epic", CURRENCY, 1000, 60, "#7558D2", "#A48AF0", "#D9CCFF", 0.85),
    ("Golden", "Legendary", CURRENCY, 2000, 100, "#E5AE32", "#FFE08A", "#FFF3C4", 0.95),
]

CLASSIC_TEMPLATE = "templates/Sausage.json"
LIDS = ["BodyPart5/EyeLeft/Closed/Lid", "BodyPart5/EyeRight/Closed/Lid"]


def guid(kind, name):
    return str(uuid.uuid5(NAMESPACE, kind + "/" + name))


def slug(name):
    return name.replace(" ", "")


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [1.0]


def shade(hex_colour, factor):
    h = hex_colour.lstrip("#")
    return "#" + "".join("%02X" % max(0, min(255, round(int(h[i:i + 2], 16) * factor))) for i in (0, 2, 4))


def base(name, id_):
    return {"Name": name, "Id": id_, "HasIcon": False, "Icon": None}


def write(relative, doc):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


def skin_files(name, body, top, rim, gloss):
    """Writes the skin's materials and template; returns the template path."""
    s = slug(name)
    body_mat = "materials/skins/%s.json" % s
    lid_mat = "materials/skins/%sLid.json" % s
    write(body_mat, {"color": body, "colors": {"_TopColor": top, "_SpecColor": "#FFF8F0", "_RimColor": rim},
                     "glossiness": gloss})
    write(lid_mat, {"color": shade(body, 0.9), "colors": {"_TopColor": shade(top, 0.92)}, "glossiness": 0.5})
    overrides = {"Skin": {"components": {"TubeRenderer": {"_material": body_mat}}}}
    for lid in LIDS:
        overrides[lid] = {"components": {"MeshRenderer": {"_material": lid_mat}}}
    template = "templates/skins/%s.json" % s
    write(template, {"template": CLASSIC_TEMPLATE, "overrides": overrides})
    return template


def main():
    level_ids = {name: guid("level", name) for name, _ in LEVELS}
    write("ContentTypes/Content Levels.json", {"Levels": [
        dict(base(name, level_ids[name]), LocaleId="content_level_" + name.lower(), Color=rgba(colour))
        for name, colour in LEVELS]})

    write("ContentTypes/Content Types.json", {"Types": [
        dict(base("Skins", SKINS_TYPE_ID), LocaleId="shop_type_skins")]})

    data = []
    for name, level, cost_type, cost, rating, body, top, rim, gloss in SKINS:
        prefab = CLASSIC_TEMPLATE if body is None else skin_files(name, body, top, rim, gloss)
        data.append(dict(base(name, guid("skin", name)), Type=SKINS_TYPE_ID, LevelType=level_ids[level],
                         Rating=rating, Unlocked=cost_type == NONE, CostType=cost_type, Cost=float(cost), DataType=0,
                         Prefab=prefab, PreviewPrefab=prefab, Number=0, Group=[]))
    write("ContentTypes/Content Data.json", {"Data": data})


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the UI scene (assets/scenes/03_UI.json) and the screen templates under
assets/templates/ui/. Layouts are authored here at the 1080x1920 reference size, so that
shapes, icons and colours stay consistent across screens; run it after changing them."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")

INK = "#3A3A48"
WHITE = "#FFFFFF"
GREEN = "#4CC46B"
ORANGE = "#FF9F2E"
GOLD = "#FFC83D"
GOLD_RIM = "#E09A1F"
ACCENT = "#6FC3A5"
GREYED = "#A9A4B0"
MARGIN = 48


def rt(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


STRETCH = dict(amin=(0, 0), amax=(1, 1), size=(0, 0))


def node(name, rect, comps=(), children=(), id=None, active=True):
    n = {"name": name}
    if id:
        n["id"] = id
    if not active:
        n["active"] = False
    n["components"] = [rect] + list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(color, radius=None, band=6, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if radius is not None:
        c.update({"imageType": "Sliced", "cornerRadius": radius, "bottomBand": band})
    return c


def text(s, size, color=WHITE, bold=True, align="MiddleCenter", best=None):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "fontStyle": "Bold" if bold else "Normal",
         "alignment": align, "wrap": False, "raycastTarget": False}
    if best:
        c.update({"bestFit": True, "minSize": best[0], "maxSize": best[1]})
    return c


def appear(slide=(0, -90), delay=0):
    """Fades and slides its node in each time the screen is shown (ScreenAppear)."""
    c = [{"type": "CanvasGroup"}, {"type": "ScreenAppear", "_slide": list(slide)}]
    if delay:
        c[1]["_delay"] = delay
    return c


def shadow(alpha=0.45, dy=-6):
    return {"type": "Shadow", "effectColor": "#3A3A48" + "%02X" % int(alpha * 255), "effectDistance": [0, dy]}


def loc(id_):
    return {"type": "UiLocalizedText", "Id": id_}


def line(points, thick, color=INK):
    return {"type": "UILineRenderer", "color": color, "lineThickness": thick,
            "points": [[round(x, 1), round(y, 1)] for x, y in points]}


def button(target):
    return {"type": "Button", "targetGraphic": target, "pressedSink": 6}


def icon(name, points, thick, color=INK, size=(120, 120)):
    return node(name, rt(size=size), [line(points, thick, color)])


def dot(name, pos, d, color=INK):
    return node(name, rt(pos=pos, size=(d, d)), [image(color, radius=d / 2, band=0)])


def arc(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def play_triangle(name, pos, s=1.0, color=WHITE):
    pts = [(-16, -24), (-16, 24), (24, 0), (-16, -24), (-4, 0), (-16, 12)]
    return node(name, rt(pos=pos, size=(60, 60)), [line([(x * s, y * s) for x, y in pts], 16 * s, color)])


# ---- Icons ------------------------------------------------------------------------------
def restart_icon():
    a0, a1 = 120, 400  # the gap sits at the upper right, the head points into it
    pts = arc(0, 0, 32, a0, a1)
    end = pts[-1]
    t = math.radians(a1)
    tangent = (-math.sin(t), math.cos(t))  # direction of travel at the end
    head = []
    for turn in (150, -150):
        r = math.radians(turn)
        d = (tangent[0] * math.cos(r) - tangent[1] * math.sin(r), tangent[0] * math.sin(r) + tangent[1] * math.cos(r))
        head.append((end[0] + 24 * d[0], end[1] + 24 * d[1]))
    return [icon("Arc", pts, 14), icon("Head", [head[0], end, head[1]], 14)]


def music_icon():
    return [icon("Beam", [(-8, -22), (-8, 30), (24, 38), (24, -14)], 10), dot("Head L", (-18, -24), 30),
            dot("Head R", (14, -16), 30)]


def sound_icon():
    body = [(-34, -12), (-34, 12), (-18, 12), (0, 30), (0, -30), (-18, -12), (-34, -12), (-26, 0), (-10, 0)]
    return [icon("Speaker", body, 10), icon("Wave 1", arc(6, 0, 18, -50, 50, 10), 8),
            icon("Wave 2", arc(6, 0, 34, -50, 50, 14), 8)]


def haptic_icon():
    phone = [(-14, -28), (-14, 28), (14, 28), (14, -28), (-14, -28)]
    zig = [(-32, -18), (-26, -9), (-32, 0), (-26, 9), (-32, 18)]
    return [icon("Phone", phone, 8), icon("Buzz L", zig, 6), icon("Buzz R", [(-x, y) for x, y in zig], 6)]


def round_button(name, id_, pos, kids, color=WHITE, d=150, active=True):
    return node(name, rt(amin=(0, 1), pivot=(0, 1), pos=pos, size=(d, d)),
                [image(color, radius=d / 2, band=8, raycast=True), button(id_)], kids, id=id_, active=active)


def turned(n, degrees):
    """The node turned by `degrees` counter-clockwise (turned objects draw turned)."""
    n["transform"] = {"rotation": [0, 0, degrees]}
    return n


# ---- HUD icons ---------------------------------------------------------------------------
RED = "#F25C54"
BAG = GREEN
BAG_DARK = "#2F9A4E"


def menu_icon():
    return [icon("Line %d" % i, [(-28, y), (28, y)], 11) for i, y in enumerate((20, 0, -20))]


def shield_icon(color=INK):
    shield = [(0, 30), (24, 21), (22, -2), (0, -30), (-22, -2), (-24, 21), (0, 30)]
    return [icon("Shield", shield, 8, color, size=(80, 80)),
            icon("Check", [(-10, 0), (-2, -9), (12, 10)], 7, color, size=(80, 80))]


def bag_icon(name="Bag"):
    """A shopping bag: a green body with a fold band and a dark handle behind it."""
    return node(name, rt(size=(110, 110)), [], [
        icon("Handle", arc(0, 18, 20, 0, 180, 16), 10, BAG_DARK, size=(110, 110)),
        node("Body", rt(pos=(0, -12), size=(80, 66)), [image(BAG, radius=14, band=8)]),
        node("Fold", rt(pos=(0, 13), size=(80, 14)), [image("#FFFFFF38", radius=7, band=0)]),
        dot("Knot L", (-20, 6), 10, BAG_DARK), dot("Knot R", (20, 6), 10, BAG_DARK)])


def star_points(r_out, r_in=None, turn=90):
    r_in = r_in if r_in is not None else r_out * 0.5
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 36 * i)
        pts.append((r * math.cos(a), r * math.sin(a)))
    # The closed outline, then spokes through the centre: with round joints and a thick
    # line this fills a soft, chubby star with one graphic.
    return pts + [pts[0], (0, 0), pts[4], (0, 0), pts[6], (0, 0), pts[2], (0, 0), pts[8]]


def star_shape(name, size, color, id_=None, pos=(0, 0)):
    r = size * 0.36
    return node(name, rt(pos=pos, size=(size, size)), [line(star_points(r), r * 0.42, color)], id=id_)


def heart_shape(name, size, color, id_=None, active=True):
    d = size * 0.55
    return node(name, rt(size=(size, size)), [], [
        turned(node("Point", rt(pos=(0, -size * 0.07), size=(d, d)), [image(color, radius=d * 0.18, band=0)]), 45),
        node("Lobe L", rt(pos=(-size * 0.19, size * 0.12), size=(d, d)), [image(color, radius=d / 2, band=0)]),
        node("Lobe R", rt(pos=(size * 0.19, size * 0.12), size=(d, d)), [image(color, radius=d / 2, band=0)]),
        node("Shine", rt(pos=(-size * 0.2, size * 0.2), size=(size * 0.14, size * 0.2)),
             [image("#FFFFFF66", radius=size * 0.07, band=0)])], id=id_, active=active)


def key_shape(name, color=GOLD, rim=GOLD_RIM, hole=WHITE, size=84):
    """A gold key lying at 45 degrees: a ring with a hole, a shaft and two teeth."""
    k = size / 84.0
    parts = [node("Shaft", rt(pos=(12 * k, 0), size=(50 * k, 13 * k)), [image(rim, radius=6 * k, band=0)]),
             node("Tooth 1", rt(pos=(24 * k, -9 * k), size=(9 * k, 16 * k)), [image(rim, radius=3 * k, band=0)]),
             node("Tooth 2", rt(pos=(33 * k, -8 * k), size=(9 * k, 13 * k)), [image(rim, radius=3 * k, band=0)]),
             node("Ring", rt(pos=(-18 * k, 0), size=(40 * k, 40 * k)), [image(rim, radius=20 * k, band=0)]),
             node("Face", rt(pos=(-18 * k, 2 * k), size=(32 * k, 32 * k)), [image(color, radius=16 * k, band=3 * k)]),
             node("Hole", rt(pos=(-18 * k, 2 * k), size=(12 * k, 12 * k)), [image(hole, radius=6 * k, band=0)])]
    return turned(node(name, rt(size=(size, size)), [], parts), 45)


# ---- Animation clips of the HUD widgets -----------------------------------------------------
def curve(path, prop, keys, interpolation="linear"):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys], "interpolation": interpolation}


def curve_keys(points):
    """A field curve [[time, value, in, out], ...] through `points`, its tangents the slopes
    of the neighbouring segments (so it runs smoothly through the middle points)."""
    out = []
    for i, (t, v) in enumerate(points):
        slopes = []
        if i > 0:
            slopes.append((v - points[i - 1][1]) / (t - points[i - 1][0]))
        if i + 1 < len(points):
            slopes.append((points[i + 1][1] - v) / (points[i + 1][0] - t))
        k = round(sum(slopes) / len(slopes), 4)
        out.append([t, v, k, k])
    return out


def scale_curves(path, keys):
    return [curve(path, "localScale.x", keys), curve(path, "localScale.y", keys)]


def color_curves(path, keys):
    """Colour keys [(t, "#RRGGBB"), ...] as three channel curves."""
    out = []
    for i, ch in enumerate("rgb"):
        out.append(curve(path, "color." + ch, [(t, round(int(c[1 + 2 * i:3 + 2 * i], 16) / 255.0, 4)) for t, c in keys]))
    return out


def clip(name, length, curves, wrap="once"):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": curves}


CHALLENGE_FILL = GREEN
CHALLENGE_DONE = GOLD


def hud_clips():
    """Clip files (under animations/ui/) used by the HUD widgets, by file name."""
    star_face, star_rim = GOLD, GOLD_RIM
    empty_face, empty_rim = "#E4DCD0", "#C9BFB2"
    bob = {"Left": ("x", 1), "Right": ("x", -1), "Above": ("y", -1), "Below": ("y", 1)}
    clips = {
        "ChallengeAppear": clip("ChallengeAppear", 0.3, scale_curves("", [(0, 0.6), (0.18, 1.08), (0.3, 1)]) +
                                color_curves("Track/Fill", [(0, CHALLENGE_FILL)]) + [curve("", "alpha", [(0, 0), (0.12, 1)])]),
        "ChallengePulse": clip("ChallengePulse", 0.2, scale_curves("", [(0, 1), (0.08, 1.12), (0.2, 1)])),
        "ChallengeVictory": clip("ChallengeVictory", 0.5, scale_curves("", [(0, 1), (0.15, 1.3), (0.35, 0.95), (0.5, 1)]) +
                                 color_curves("Track/Fill", [(0, CHALLENGE_FILL), (0.2, CHALLENGE_DONE)])),
        "KeyHidden": clip("KeyHidden", 0.1, scale_curves("", [(0, 0)])),
        "KeyNormal": clip("KeyNormal", 0.1, scale_curves("", [(0, 1)])),
        "KeyShow": clip("KeyShow", 0.45, scale_curves("", [(0, 0), (0.25, 1.35), (0.45, 1)]) +
                        [curve("", "localEulerAngles.z", [(0, -30), (0.25, 10), (0.45, 0)])]),
        "StarBackAppear": clip("StarBackAppear", 0.5, scale_curves("", [(0, 0.2), (0.3, 1.15), (0.5, 1)]) +
                               [curve("", "color.a", [(0, 0), (0.2, 0.7)])]),
        "StarAppear": clip("StarAppear", 0.45, scale_curves("", [(0, 0), (0.25, 1.3), (0.45, 1)]) +
                           color_curves("Rim", [(0, star_rim)]) + color_curves("Face", [(0, star_face)])),
        "StarEmpty": clip("StarEmpty", 0.1, scale_curves("", [(0, 0.9)]) +
                          color_curves("Rim", [(0, empty_rim)]) + color_curves("Face", [(0, empty_face)])),
    }
    for side, (axis, sign) in bob.items():
        clips["ShopHint" + side] = clip("ShopHint" + side, 0.8,
                                        [curve("Bob", "anchoredPosition." + axis, [(0, 0), (0.4, 18 * sign), (0.8, 0)],
                                               "smooth")], wrap="loop")
    return clips


def key_icon_controller():
    ui = "animations/ui/"
    trig = lambda name: {"from": "*", "to": name, "duration": 0, "conditions": [{"parameter": name, "mode": "if"}]}
    return {"parameters": [{"name": "Normal", "type": "trigger"}, {"name": "Show", "type": "trigger"}],
            "defaultState": "Hidden",
            "states": [{"name": "Hidden", "clip": ui + "KeyHidden.json"}, {"name": "Normal", "clip": ui + "KeyNormal.json"},
                       {"name": "Show", "clip": ui + "KeyShow.json", "loop": False}],
            "transitions": [trig("Normal"), trig("Show")]}


# ---- HUD widgets -------------------------------------------------------------------------
def shop_button(name, id_, pos, amin=(1, 1), pivot=(1, 1), d=150, hint="Left", active=True):
    """The shop button (ShopButtonUI): a white round button with a bag, a red badge with the
    number of new contents, and a bobbing "SHOP" hint on side `hint` (Left, Right, Above,
    Below) pointing at it until it is first pressed. Ids start with `id_`."""
    badge = node("Badge", rt(pos=(d * 0.34, d * 0.34), size=(60, 60)), [image(RED, radius=30, band=5)], [
        node("Count", rt(**STRETCH), [text("1", 38)], id=id_ + "_count")])
    default = node("Default", rt(**STRETCH), [], [bag_icon()], id=id_ + "_default")
    news = node("Notification", rt(**STRETCH), [], [bag_icon(), badge], id=id_ + "_news", active=False)
    gap = d / 2 + 30
    arrow_len = 70
    if hint in ("Left", "Right"):
        sign = -1 if hint == "Left" else 1
        hint_pos = (sign * (gap + 150), 0)
        label_pos = (sign * 50, 0)
        tip = (-sign * 112, 0)
        shaft = [(tip[0] + sign * arrow_len, 0), tip]
        head = [(tip[0] + sign * 26, 26), tip, (tip[0] + sign * 26, -26)]
    else:
        sign = 1 if hint == "Above" else -1
        hint_pos = (0, sign * (gap + 110))
        label_pos = (0, sign * 40)
        tip = (0, -sign * 90)
        shaft = [(0, tip[1] + sign * arrow_len), tip]
        head = [(26, tip[1] + sign * 26), tip, (-26, tip[1] + sign * 26)]
    bob = node("Bob", rt(size=(300, 200)), [], [
        icon("Arrow Shadow", [(x, y - 6) for x, y in shaft] + [(x, y - 6) for x, y in head[::-1]], 24, "#3A3A4840",
             size=(300, 200)),
        icon("Arrow", shaft, 24, WHITE, size=(300, 200)),
        icon("Arrow Head", head, 24, WHITE, size=(300, 200)),
        node("Label", rt(pos=label_pos, size=(200, 92)), [image(WHITE, radius=46, band=8)], [
            node("Text", rt(**STRETCH), [text("SHOP", 54, INK, best=(28, 54)), loc("shop")])])])
    tutorial = node("Hint", rt(pos=hint_pos, size=(300, 200)),
                    [{"type": "Animation", "clip": "animations/ui/ShopHint%s.json" % hint, "playAutomatically": True}],
                    [bob], id=id_ + "_hint")
    return node(name, rt(amin=amin, pivot=pivot, pos=pos, size=(d, d)),
                [image(WHITE, radius=d / 2, band=8, raycast=True), button(id_),
                 {"type": "ShopButtonUI", "Button": id_, "_defaultBlock": id_ + "_default",
                  "_notificationBlock": id_ + "_news", "_tutorialBlock": id_ + "_hint",
                  "_notificationCountText": id_ + "_count"}],
                [default, news, tutorial], id=id_, active=active)


KEY_SLOT, KEY_GAP, KEY_PAD = 76, 6, 18


def keys_bar(id_, pos):
    """The keys bar (KeysContainer): a pill with three faint key slots and, over them, the
    row where key icons are copied from the hidden template."""
    n = 3
    w = KEY_PAD * 2 + n * KEY_SLOT + (n - 1) * KEY_GAP
    slot_x = lambda i: KEY_PAD + KEY_SLOT / 2 + i * (KEY_SLOT + KEY_GAP)
    slots = [node("Slot %d" % (i + 1), rt(amin=(0, 0.5), pos=(slot_x(i), 0), size=(KEY_SLOT, KEY_SLOT)), [],
                  [key_shape("Key", "#ECE8E2", "#DDD7CE", WHITE, KEY_SLOT)]) for i in range(n)]
    item = node("Key", rt(size=(KEY_SLOT, KEY_SLOT)),
                [{"type": "Animator", "controller": "controllers/ui/KeyIcon.json"}], [key_shape("Shape", size=KEY_SLOT)],
                id=id_ + "_item", active=False)
    row = node("Row", rt(**STRETCH), [
        {"type": "HorizontalLayoutGroup", "padding": {"left": KEY_PAD, "right": KEY_PAD}, "spacing": KEY_GAP,
         "childAlignment": "MiddleLeft", "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}], [item])
    return node("Keys", rt(amin=(1, 1), pivot=(1, 1), pos=pos, size=(w, 100)),
                [image("#FFFFFFF0", radius=50, band=6),
                 {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                 {"type": "KeysContainer", "_item": id_ + "_item", "_canvasGroup": id_}],
                slots + [row], id=id_)


def challenge_bar(id_, pos):
    """The challenge bar (ChallengeBarUI): a pill with a filling track and "passed / count"."""
    # 400 wide: clear of the left button column and of the keys bar on the right.
    return node("Challenge", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=pos, size=(400, 96)),
                [image("#FFFFFFF0", radius=50, band=6), {"type": "CanvasGroup", "blocksRaycasts": False},
                 {"type": "Animation", "playAutomatically": False},
                 {"type": "ChallengeBarUI", "_progressImage": id_ + "_fill", "_progressTextMesh": id_ + "_text",
                  "_animation": id_, "_appearAnimation": "animations/ui/ChallengeAppear.json",
                  "_pulseAnimation": "animations/ui/ChallengePulse.json",
                  "_victoryAnimation": "animations/ui/ChallengeVictory.json"}], [
                    node("Track", rt(amin=(0, 0.5), pivot=(0, 0.5), pos=(26, 2), size=(216, 44)),
                         [image("#3A3A4822", radius=22, band=0)], [
                             node("Fill", rt(**STRETCH), [dict(image(CHALLENGE_FILL, radius=22, band=6), imageType="Filled",
                                                                fillMethod="Horizontal", fillAmount=0)], id=id_ + "_fill")]),
                    node("Count", rt(amin=(1, 0.5), pivot=(1, 0.5), pos=(-20, 2), size=(130, 80)),
                         [text("0 / 0", 46, INK, best=(24, 46))], id=id_ + "_text")],
                id=id_, active=False)


def power_bar_template():
    """The power bar that follows the sausage (PowerBar): a world object with a screen
    canvas under it; the bar is put where the camera sees the object."""
    w, h = 220, 44
    r = h / 2
    outline = arc(w / 2 - r, 0, r, -90, 90, 12) + arc(-w / 2 + r, 0, r, 90, 270, 12)
    outline.append(outline[0])
    fill_h = 28
    bar = node("Bar", rt(amin=(0, 0), size=(w, h)), [], [
        node("Back", rt(**STRETCH), [image("#3A3A4850", radius=r, band=0)]),
        node("Clip", rt(**STRETCH), [{"type": "RectMask2D"}], [
            node("Power", rt(**STRETCH), [], [
                node("Fill", rt(amin=(0, 0.5), pivot=(1, 0.5), size=(w, fill_h)), [image(GOLD, radius=fill_h / 2, band=5)])],
                 id="pb_power"),
            node("CullDown", rt(**STRETCH), [], [
                node("Fill", rt(amin=(1, 0.5), pivot=(0, 0.5), size=(w, fill_h)), [image(RED, radius=fill_h / 2, band=5)])],
                 id="pb_cull")]),
        icon("Frame", outline, 10, WHITE, size=(w, h))], id="pb_bar")
    canvas = node("Canvas", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 5},
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False}], [bar], id="pb_canvas")
    return {"name": "PowerBar", "components": [
        {"type": "PowerBar", "_barParent": "pb_bar", "_powerBar": "pb_power", "_cullDownBar": "pb_cull",
         "_canvasGroup": "pb_canvas"}], "children": [canvas]}


def star_element(name, id_, pos, number):
    return node(name, rt(pos=pos, size=(150, 170)),
                [{"type": "StarElement", "_image": id_ + "_shape", "_textMesh": id_ + "_number",
                  "_curve": [[0, 0, 0, 0], [0.25, -0.15, 0, 0], [1, 1, 2.5, 0]]}], [
                    star_shape("Rim", 150, GOLD_RIM, pos=(0, 10), id_=id_ + "_shape"),
                    node("Number", rt(pos=(0, -66), size=(120, 60)), [text(str(number), 44, WHITE), shadow(0.4, -4)],
                         id=id_ + "_number")])


def stars_template():
    """Three stars with numbers and a three-star counter (StarUI)."""
    fade = [[0, 0, 0, 0], [0.25, -0.15, 0, 0], [1, 1, 2.5, 0]]
    return node("Stars", rt(size=(640, 200)), [
        {"type": "StarUI", "_starFirst": "stars_1", "_starSecond": "stars_2", "_starThird": "stars_3",
         "_threeStarsCounter": "stars_counter", "_fadeCurve": fade}], [
        dict(star_element("Star 1", "stars_1", (-230, 0), 1), id="stars_1"),
        dict(star_element("Star 2", "stars_2", (-70, 0), 2), id="stars_2"),
        dict(star_element("Star 3", "stars_3", (90, 0), 3), id="stars_3"),
        node("Counter", rt(pos=(250, 10), size=(150, 100)), [image("#FFFFFFF0", radius=50, band=6)], [
            node("Text", rt(**STRETCH), [text("0", 54, INK)], id="stars_counter")])])


def star_slot_template():
    """One earned-or-empty star with a glow behind it (StarController)."""
    rim = star_shape("Rim", 170, GOLD_RIM)
    face = star_shape("Face", 150, GOLD, pos=(0, 4))
    return node("StarSlot", rt(size=(200, 200)), [
        {"type": "StarController", "BackAnimator": "slot_back", "StarAnimation": "slot_star",
         "BackAppear": "animations/ui/StarBackAppear.json", "StarAppear": "animations/ui/StarAppear.json",
         "StarEmpty": "animations/ui/StarEmpty.json"}], [
        node("Back", rt(size=(220, 220)), [image("#FFE08AB3", radius=110, band=0),
                                           {"type": "Animation", "playAutomatically": False}], id="slot_back",
             active=False),
        node("Star", rt(size=(200, 200)), [{"type": "Animation", "playAutomatically": False}], [rim, face],
             id="slot_star")])


def life_template():
    """A heart, full or spent (LifeController)."""
    return node("Life", rt(size=(110, 110)), [{"type": "LifeController", "ActiveLife": "life_on",
                                               "InactiveLife": "life_off"}], [
        heart_shape("Active", 100, RED, id_="life_on"),
        heart_shape("Inactive", 100, "#D3CBC0", id_="life_off", active=False)])


# ---- Screens ----------------------------------------------------------------------------
def game_ui():
    touch = node("Touch", rt(**STRETCH), [
        image("#FFFFFF00", raycast=True),
        {"type": "PlayerClickReceiver"},
        {"type": "EventTrigger", "triggers": [
            {"eventID": "PointerDown", "callback": [{"target": "hud_touch", "component": "PlayerClickReceiver",
                                                      "method": "OnPlayerClick"}]},
            {"eventID": "Drag", "callback": [{"target": "hud_touch", "component": "PlayerClickReceiver",
                                               "method": "OnPlayerHold"}]},
            {"eventID": "PointerUp", "callback": [{"target": "hud_touch", "component": "PlayerClickReceiver",
                                                    "method": "OnPlayerEndClick"}]}]}], id="hud_touch")
    # White on a soft dark plate: readable over every location's pale backdrop.
    # A little left of centre and narrower, so that "LEVEL 100" keeps clear of the coin counter.
    caption = node("Caption", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(-30, -110), size=(380, 124)),
                   [image("#3A3A48B8", radius=62, band=0)], [
                       node("Level", rt(amin=(0, 0), amax=(1, 1), size=(-56, 0)),
                            [text("LEVEL 1", 72, best=(36, 72)), shadow(0.5, -5),
                                                     {"type": "LevelTextUI"}], id="hud_level")])
    restart = round_button("Restart", "hud_restart", (MARGIN, -96), restart_icon(), active=False)
    # The skip button takes the restart button's place (it is shown instead of it), clear of the caption.
    skip = node("Skip", rt(amin=(0, 1), pivot=(0, 1), pos=(MARGIN, -96), size=(250, 150)),
                [image(ORANGE, radius=75, band=8, raycast=True), button("hud_skip")],
                [icon("Arrows", [(-56, -24), (-30, 0), (-56, 24)], 14, WHITE),
                 icon("Arrows 2", [(-20, -24), (6, 0), (-20, 24)], 14, WHITE),
                 node("Ad", rt(pos=(62, 0), size=(76, 76)), [image("#FFFFFF40", radius=38, band=0)],
                      [play_triangle("Play", (2, 0), 0.7)])], id="hud_skip", active=False)
    # Before the first swipe the left column holds the menu and the three toggles; the
    # restart and skip buttons take the menu's place after it.
    column = lambda i: (MARGIN, -96 - 172 * i)
    menu = round_button("Menu", "hud_menu", column(0), menu_icon(), d=140)
    # Off: a slash across the icon (GameUI shows the "Slash" child), not a greyed face alone.
    def slash():
        return node("Slash", rt(size=(120, 120)), [], [
            icon("Edge", [(-40, 40), (40, -40)], 22, WHITE), icon("Line", [(-40, 40), (40, -40)], 11, "#E0453A")],
            active=False)
    toggles = [round_button("Music", "hud_music", column(1), music_icon() + [slash()], d=140),
               round_button("Sound", "hud_sound", column(2), sound_icon() + [slash()], d=140),
               round_button("Vibration", "hud_haptic", column(3), haptic_icon() + [slash()], d=140)]
    # Small and out of the way, above the advert banner; the touch target stays thumb-sized.
    privacy = node("Privacy", rt(amin=(0, 0), pivot=(0, 0), pos=(MARGIN - 16, 110), size=(132, 132)),
                   [image("#FFFFFF00", raycast=True), button("hud_privacy_face")], [
                       node("Face", rt(size=(92, 92)), [image("#FFFFFFC8", radius=46, band=5)],
                            shield_icon("#3A3A48B0"), id="hud_privacy_face")], id="hud_privacy", active=False)
    # The keys bar and the shop button share the place under the coin counter: the shop
    # button goes with the first swipe, keys are picked up only after it.
    keys = keys_bar("hud_keys", (-MARGIN, -240))
    shop = shop_button("Shop", "hud_shop", (-MARGIN - 56, -240), active=False)
    # The shop hint's dark tint (GameUI switches it on): it takes the touches, so the first
    # time the shop button is offered the player presses it before playing on.
    tint = node("Tint", rt(**STRETCH), [dict(image("#1E1E2A00", raycast=True), enabled=False)], id="hud_tint")
    challenge = challenge_bar("hud_challenge", (0, -250))
    other = node("Other", rt(**STRETCH), [],
                 [caption, challenge, restart, skip, menu] + toggles + [privacy, keys, tint, shop], id="hud_other")
    return node("GameUI", rt(**STRETCH), [{
        "type": "GameUI", "RestartButton": "hud_restart", "SkipButton": "hud_skip", "PrivacyButton": "hud_privacy",
        "PlayerReceiverObject": "hud_touch", "OtherUIObjects": "hud_other", "ChallengeBar": "hud_challenge",
        "_openMenuButton": "hud_menu", "_shopButton": "hud_shop",
        "_toggleMusicButton": "hud_music", "_toggleSoundButton": "hud_sound", "_toggleHapticButton": "hud_haptic",
        "_musicImage": "hud_music", "_soundImage": "hud_sound", "_hapticImage": "hud_haptic",
        "_levelText": "hud_level", "_keysContainer": "hud_keys", "_tintImage": "hud_tint",
        "_passedStageColor": GREEN, "_currentStageColor": ORANGE, "_futureStageColor": "#FFFFFF"}], [touch, other])


def coin(name, pos, d, id_=None):
    return node(name, rt(pos=pos, size=(d, d)), [image(GOLD_RIM, radius=d / 2, band=0)], [
        node("Face", rt(pos=(0, d * 0.04), size=(d * 0.8, d * 0.8)), [image(GOLD, radius=d * 0.4, band=d * 0.06)]),
        node("Shine", rt(pos=(-d * 0.14, d * 0.16), size=(d * 0.16, d * 0.3)),
             [image("#FFF3C4", radius=d * 0.08, band=0)])], id=id_)


def coin_template():
    return coin("Coin", (0, 0), 76)


def coins_ui():
    counter = node("Counter", rt(amin=(1, 1), pivot=(1, 1), pos=(-MARGIN, -104), size=(260, 116)), [], [
        node("Glow", rt(size=(320, 170)), [image("#FFE08A00", radius=85, band=0)], id="coins_glow"),
        node("Pill", rt(pos=(14, 0), size=(240, 104)), [image("#FFFFFFF0", radius=52, band=6)]),
        node("Coins", rt(amin=(0, 0), amax=(1, 1), pos=(56, 4), size=(-134, -16)),
             [text("0", 66, INK, align="MiddleCenter", best=(30, 66))], id="coins_text"),
        coin("Coin", (-92, 4), 104, id_="coins_icon")], id="coins_parent")
    return node("CoinsUI", rt(**STRETCH), [{
        "type": "CoinsUI", "_coinsText": "coins_text", "_coinsParent": "coins_parent", "_glowImage": "coins_glow",
        "_moneyIcon": "coins_icon", "_moneyPool": ["templates/ui/Coin.json"], "_moneyPoolCount": 30}], [counter])


ARROW_RED = "#F25C54"
ARROW_RED_DARK = "#C9433C"


def anim_clip(name, length, curves, wrap="once"):
    """An animation clip: curves are (path, property, keys) with linear keys."""
    return {"name": name, "length": length, "wrapMode": wrap,
            "curves": [{"path": path, "property": prop, "keys": [list(k) for k in keys], "interpolation": "linear"}
                       for path, prop, keys in curves]}


def scale_tracks(keys):
    return [("", "localScale.x", keys), ("", "localScale.y", keys)]


# The multiplier row: five boxes, the track above them running from the first box's
# centre to the last one's, and the arrow hanging from the track.
MULTS = [2, 3, 5, 3, 2]
BOX_W, BOX_H, BOX_GAP = 172, 130, 12
ROW_W = len(MULTS) * BOX_W + (len(MULTS) - 1) * BOX_GAP
TRACK_Y = 150  # the track's height above the row's centre line (the boxes' tops are at 65)
ROW_Y = -60  # the row's centre under the screen's middle


def arrow_run_clip():
    # PlayTime 0..1 scrubs this clip: the arrow from the first box's centre to the last one's.
    return anim_clip("MultiplierArrowRun", 1, [("", "anchoredPosition.x", [(0, BOX_W / 2), (1, ROW_W - BOX_W / 2)])])


def arrow_controller():
    return {"parameters": [{"name": "PlayTime", "type": "float"}], "defaultState": "Run",
            "states": [{"name": "Run", "clip": "animations/MultiplierArrowRun.json", "motionTime": "PlayTime",
                        "loop": False}]}


def colour_tracks(hex_color, length):
    r, g, b = (int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return [("", "color." + c, [(0, round(v, 4)), (length, round(v, 4))]) for c, v in zip("rgb", (r, g, b))]


def claim_pulse_clip():
    return anim_clip("MultipliyButtonLoop", 1.2, scale_tracks([(0, 1), (0.6, 1.05), (1.2, 1)]) +
                     colour_tracks(ORANGE, 1.2) + [("", "alpha", [(0, 1), (1.2, 1)])], wrap="loop")


def claim_greyed_clip():
    # Greyed rather than see-through: at 40 % opacity the level behind would show through
    # the button's face.
    return anim_clip("MultipliyButtonDisable", 0.2, scale_tracks([(0, 1), (0.2, 1)]) +
                     colour_tracks(GREYED, 0.2) + [("", "alpha", [(0, 0.9), (0.2, 0.9)])])


def ribbon_pop_clip():
    return anim_clip("ChallengeTitlePop", 0.35, scale_tracks([(0, 0), (0.2, 1.15), (0.35, 1)]))


def multiplier_arrow():
    # Hangs from its knob on the track (the pivot, so a swing turns about it) and points
    # down at the box under it; the animator moves it along the track.
    return node("Arrow", rt(amin=(0, 0.5), pivot=(0.5, 0.8), pos=(BOX_W / 2, TRACK_Y), size=(80, 100)), [
        {"type": "Animator", "controller": "controllers/MultiplierArrow.json"},
        {"type": "ElasticArrow"}], [
        icon("Pointer", [(-26, 12), (0, -40), (26, 12), (-26, 12), (0, -14), (26, 12)], 20, ARROW_RED,
             size=(80, 100)),
        node("Knob", rt(pos=(0, 30), size=(48, 48)), [image(ARROW_RED_DARK, radius=24, band=0)], [
            node("Face", rt(pos=(0, 2), size=(36, 36)), [image(ARROW_RED, radius=18, band=0)]),
            node("Shine", rt(pos=(-7, 9), size=(12, 12)), [image("#FFFFFF90", radius=6, band=0)])])],
        id="vic_arrow")


def multiplier_row():
    boxes = []
    for i, m in enumerate(MULTS):
        color = ACCENT if m == 5 else "#FFFFFF"
        boxes.append(node("x%d (%d)" % (m, i), rt(amin=(0, 0.5), pivot=(0, 0.5), pos=(i * (BOX_W + BOX_GAP), 0),
                                                  size=(BOX_W, BOX_H)),
                          [image(color, radius=28, band=8), {"type": "CanvasGroup", "blocksRaycasts": False},
                           {"type": "MultiplierImageUI", "Multiplier": m, "_text": "vic_x%d" % i}],
                          [node("Text", rt(**STRETCH), [text("×{0}", 64, WHITE if m == 5 else INK)], id="vic_x%d" % i)]))
    # The track's rectangle spans the arrow's run (box centre to box centre); the rail drawn
    # on it reaches a little past both ends.
    track = node("Track", rt(amin=(0, 0.5), pivot=(0, 0.5), pos=(BOX_W / 2, TRACK_Y), size=(ROW_W - BOX_W, 16)), [], [
        node("Rail", rt(size=(ROW_W - BOX_W + 70, 16)), [image("#FFFFFF8C", radius=8, band=4)]),
        node("End L", rt(amin=(0, 0.5), pos=(-35, 0), size=(26, 26)), [image("#FFFFFFC0", radius=13, band=4)]),
        node("End R", rt(amin=(1, 0.5), pos=(35, 0), size=(26, 26)), [image("#FFFFFFC0", radius=13, band=4)])],
        id="vic_track")
    # Low enough that the arrow's knob on the track stays under the roadmap's location bar.
    return node("Multipliers", rt(pos=(0, ROW_Y), size=(ROW_W, 140)),
                [{"type": "MultiplierBoxUI", "_arrow": "vic_arrow", "_lineAreaRect": "vic_track"}],
                [track] + boxes + [multiplier_arrow()], id="vic_row")


def no_video_badge(name, pos, id_):
    # A dimmed "play" sign struck through: no advert can play now.
    return node(name, rt(amin=(0, 0.5), pos=pos, size=(100, 100)), [image("#FFFFFF30", radius=50, band=0)],
                [play_triangle("Play", (4, 0), 1.0, "#FFFFFF80"),
                 icon("Slash", [(-30, -30), (30, 30)], 10, WHITE, size=(100, 100))], id=id_, active=False)


def claim_button():
    # 840 wide: the label between the play icon and the coin has room for "EINSAMMELN" at a
    # size a thumb reads (420 units, clear of the coin), the amount on the right for three digits.
    return node("Claim", rt(pos=(0, -250), size=(840, 190)), [
        image(ORANGE, radius=60, band=10, raycast=True), button("vic_claim"), {"type": "CanvasGroup"},
        {"type": "Animation", "clips": ["animations/MultipliyButtonLoop.json", "animations/MultipliyButtonDisable.json"],
         "playAutomatically": False},
        {"type": "EventTrigger"},
        {"type": "MultiplyCoinsButtonUI", "_trigger": "vic_claim", "_animation": "vic_claim"},
        {"type": "RewardButton", "_adPlace": "MultiplyCoins", "_reachabilityObject": "vic_claim_ad",
         "_notReachabilityObject": "vic_claim_noad"}], [
        node("Ad", rt(amin=(0, 0.5), pos=(92, 4), size=(100, 100)), [image("#FFFFFF40", radius=50, band=0)],
             [play_triangle("Play", (4, 0), 1.0)], id="vic_claim_ad"),
        no_video_badge("NoAd", (92, 4), "vic_claim_noad"),
        # Clear of the play icon on its left and the coin on its right in every language.
        node("Label", rt(amin=(0, 0.5), pivot=(0, 0.5), pos=(150, 4), size=(420, 130)),
             [text("CLAIM", 76, align="MiddleCenter", best=(30, 76)), shadow(0.3, -5), loc("claim")]),
        coin("Coin", (234, 4), 66),
        node("Extra", rt(amin=(1, 0.5), pivot=(1, 0.5), pos=(-22, 4), size=(118, 110)),
             [text("{0}", 70, align="MiddleLeft", best=(30, 70)), shadow(0.3, -5),
              {"type": "CountUpText", "_duration": 0.3}], id="vic_extra"),
    ], id="vic_claim")


def shop_bag_icon(color=INK):
    bag = [(-26, -26), (-30, 18), (30, 18), (26, -26), (-26, -26)]
    return [icon("Bag", bag, 9, color, size=(90, 90)), icon("Handle", arc(0, 18, 14, 0, 180, 10), 8, color, size=(90, 90))]


def victory_ui():
    row = multiplier_row()
    active_reward = node("Reward", rt(**STRETCH), [], [claim_button()], id="vic_reward")
    no_video = node("NoVideo", rt(pos=(0, -250), size=(640, 150)), [image("#FFFFFF99", radius=75, band=8)], [
        node("Label", rt(**STRETCH), [text("NO VIDEO", 60, "#3A3A48A0", best=(30, 60)), loc("no_video")])],
        id="vic_novideo", active=False)
    # The decline: a quiet label; as a plain continue (nothing to claim) it stands on a pill.
    no_thanks = node("NoThanks", rt(pos=(0, -470), size=(560, 140)),
                     [image("#00000000", raycast=True), button("vic_nothanks"),
                      {"type": "CanvasGroup"}, {"type": "ButtonApearAnimation"}], [
                         node("Pill", rt(**STRETCH), [image(GREEN, radius=70, band=10)], id="vic_continue_pill",
                              active=False),
                         node("Label", rt(**STRETCH), [text("No thanks", 56, "#FFFFFFE8", bold=False), shadow(0.35, -4),
                                                       loc("no_thanks")])], id="vic_nothanks")
    # The choices before a claim pays; the chosen multiplier takes the row's place after.
    # "No thanks" stands apart: with nothing to multiply, or when the game waits on this
    # screen, it stays as a plain continue while the row and the claim are gone.
    choices = node("Choices", rt(**STRETCH), [], [row], id="vic_choices")
    multiplied = node("Multiplied", rt(pos=(0, ROW_Y), size=(380, 170)), [image(ACCENT, radius=60, band=10)], [
        node("Text", rt(**STRETCH), [text("×{0}", 110, best=(50, 110)), shadow(0.35, -6)], id="vic_multiplied")],
        id="vic_multiplied_block", active=False)
    shop = node("Shop", rt(pos=(0, -660), size=(380, 140)),
                [image(WHITE, radius=70, band=8, raycast=True), button("vic_shop")], [
                    node("Icon", rt(amin=(0, 0.5), pos=(84, 4), size=(90, 90)), [], shop_bag_icon()),
                    node("Label", rt(amin=(0, 0.5), pivot=(0, 0.5), pos=(140, 4), size=(210, 110)),
                         [text("SHOP", 64, INK, align="MiddleLeft", best=(30, 64)), loc("shop")])],
                id="vic_shop", active=False)
    restart = round_button("Restart", "vic_restart", (MARGIN, -96), restart_icon())
    coins = node("Coins", rt(pos=(0, 320), size=(460, 150)), [image("#FFFFFFF0", radius=75, band=8)], [
        coin("Coin", (-150, 4), 112),
        node("Amount", rt(amin=(0, 0), amax=(1, 1), pos=(50, 4), size=(-160, -20)),
             [text("{0}", 84, INK, best=(36, 84)), {"type": "CountUpText"}], id="vic_coins")], id="vic_coins_block")
    ribbon = node("Challenge", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -176), size=(400, 92)),
                  [image("#E46D4F", radius=46, band=8),
                   {"type": "Animation", "clip": "animations/ChallengeTitlePop.json", "playAutomatically": False}], [
                      node("Label", rt(**STRETCH), [text("CHALLENGE", 56, best=(28, 56)), shadow(0.3, -4),
                                                     loc("challenge_level")])], id="vic_challenge", active=False)
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -280), size=(1000, 180)),
                 [text("LEVEL COMPLETE!", 110, best=(50, 110)), shadow(0.5, -9), loc("victory_title")],
                 id="vic_title")
    level = node("Level", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -440), size=(700, 100)),
                 [text("LEVEL 1", 64, "#FFFFFFE0"), shadow(0.4, -5), {"type": "LevelTextUI"}], id="vic_level")
    panel = node("Panel", rt(**STRETCH), appear(), [ribbon, title, level, roadmap(), coins, choices, multiplied,
                                                    active_reward, no_video, no_thanks, shop, restart])
    dim = node("Dim", rt(**STRETCH), [image("#1E1E2A66", raycast=True)] + appear((0, 0)))
    # Landscape (a canvas 1920 wide and 1080 high): the same column, packed to fit the height,
    # with "no thanks" and the shop beside the claim instead of under it.
    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5), size=None):
        p = {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
             "position": list(pos)}
        if size:
            p.update({"size": list(size), "keepSize": False})
        return p
    landscape = [land("vic_title", (0, -20), (0.5, 1), (0.5, 1)), land("vic_level", (0, -200), (0.5, 1), (0.5, 1)),
                 land("vic_coins_block", (0, 150)), land("vic_row", (0, -110)),
                 land("vic_multiplied_block", (0, -110)), land("vic_claim", (0, -300)),
                 land("vic_novideo", (0, -300)), land("vic_nothanks", (690, -300), size=(440, 140)), land("vic_shop", (-690, -300)),
                 land("vic_challenge", (-660, -60), (0.5, 1), (0.5, 1)),
                 land("vic_roadmap", (-560, 120), size=(680, 100))]
    return node("VictoryUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "VictoryUI", "MultiplieCoinsButton": "vic_claim", "NoThanksButton": "vic_nothanks",
        "RestartButton": "vic_restart", "ActiveRewardObject": "vic_reward", "InActiveRewardObject": "vic_novideo",
        "MultiplyCoinsBlock": "vic_multiplied_block", "ContinueBlock": "vic_choices", "MultiplierBox": "vic_row",
        "_coinsTextMesh": "vic_coins", "_multiplieCoinsTextMesh": "vic_extra", "_levelText": "vic_level",
        "_rewardButton": "vic_claim", "_shopButton": "vic_shop",
        "_challengeTitle": "vic_challenge", "_challengeTitleAnimation": "vic_challenge",
        "_multipliedText": "vic_multiplied", "_continuePill": "vic_continue_pill", "Roadmap": "vic_roadmap"}],
        [dim, panel])


def pill_button(name, id_, pos, size, color, label, loc_id, label_color=WHITE, kids=(), label_pad=(0, 0)):
    """A pill with a centred label; label_pad (left, right) keeps the label clear of icons."""
    left, right = label_pad
    label_rect = rt(amin=(0, 0), amax=(1, 1), pos=((left - right) // 2, 0), size=(-(left + right), 0))
    return node(name, rt(pos=pos, size=size), [image(color, radius=min(size) / 2, band=10, raycast=True),
                                              button(id_)],
                list(kids) + [node("Label", label_rect, [text(label, 76, label_color, best=(36, 76)),
                                                          shadow(0.3, -5), loc(loc_id)])], id=id_)


def title_ui():
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -470), size=(960, 240)),
                 [text("forkfall", 190, "#D9735B", best=(80, 190)), shadow(0.18, -8)], id="title_title")
    level = node("Level", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -720), size=(700, 110)),
                 [text("LEVEL 1", 72, INK), {"type": "LevelTextUI"}], id="title_level")
    play = pill_button("Play", "title_play", (0, -300), (600, 190), GREEN, "PLAY", "play")
    music = round_button("Music", "title_music", (MARGIN, -96), music_icon(), d=140)
    sound = round_button("Sound", "title_sound", (MARGIN, -96 - 172), sound_icon(), d=140)
    shop = shop_button("Shop", "title_shop", (-MARGIN - 56, -240), active=False)
    hand = node("Hand", rt(amin=(1, 1), pivot=(1, 1), pos=(-MARGIN, -440), size=(140, 140)),
                [image(WHITE, radius=70, band=8, raycast=True), button("title_hand")],
                [icon("Finger", [(-6, -30), (-6, 24), (6, 24), (6, -6), (22, -10), (22, -30)], 10)], id="title_hand")
    green = node("Green", rt(amin=(1, 1), pivot=(1, 1), pos=(-MARGIN, -612), size=(140, 140)),
                 [image(WHITE, radius=70, band=8, raycast=True), button("title_green")],
                 [node("Swatch", rt(size=(64, 64)), [image("#4CC46B", radius=14, band=0)])], id="title_green")
    logo = sausage_logo((0, 20))
    logo["id"] = "title_sausage"
    # Landscape (a canvas 1080 high): the same column packed to the height.
    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5)):
        return {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
                "position": list(pos)}
    landscape = [land("title_title", (0, -60), (0.5, 1), (0.5, 1)), land("title_level", (0, -330), (0.5, 1), (0.5, 1)),
                 land("title_sausage", (0, 10)), land("title_play", (0, -230))]
    return node("TitleUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "TitleUI", "PlayButton": "title_play", "_musicButtonBack": "title_music",
        "_soundButtonBack": "title_sound", "_handButtonBack": "title_hand", "_greenScreenButtonBack": "title_green",
        "_levelText": "title_level", "_shopButton": "title_shop"}], [
        node("Backdrop", rt(**STRETCH), [image("#FFF3E0", raycast=True)]),
        node("Panel", rt(**STRETCH), appear(), [title, level, logo, play, music, sound, hand,
                                                green, shop])])


def forward_arrows(color=INK, x=0):
    return [icon("Arrow 1", [(x - 30, -22), (x - 8, 0), (x - 30, 22)], 12, color),
            icon("Arrow 2", [(x + 2, -22), (x + 24, 0), (x + 2, 22)], 12, color)]


def defeat_ui():
    retry_icon = node("Icon", rt(amin=(0, 0.5), pos=(86, 4), size=(120, 120)), [], restart_icon())
    for part in retry_icon["children"]:  # white on the green pill
        part["components"][1]["color"] = WHITE
    next_icon = node("Icon", rt(amin=(1, 0.5), pos=(-80, 2), size=(120, 120)), [], forward_arrows())
    # Landscape (a canvas 1080 high): the title goes up to the top, clear of the sausage.
    landscape = [{"target": "def_title", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                  "position": [0, -60]}]
    return node("DefeatUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape},
                                            {"type": "DefeatUI", "RestartButton": "def_restart",
                                             "NextButton": "def_next"}], [
        node("Dim", rt(**STRETCH), [image("#1E1E2A66", raycast=True)] + appear((0, 0))),
        node("Panel", rt(**STRETCH), appear(), [
            node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -420), size=(1000, 180)),
                 [text("LEVEL FAILED", 110, best=(50, 110)), shadow(0.5, -9), loc("defeat_title")],
                 id="def_title"),
            sad_sausage((0, 170)),
            pill_button("Restart", "def_restart", (0, -120), (760, 190), GREEN, "TRY AGAIN", "try_again",
                        kids=[retry_icon], label_pad=(160, 40)),
            pill_button("Next", "def_next", (0, -360), (520, 150), WHITE, "NEXT", "next", INK, kids=[next_icon],
                        label_pad=(40, 130))])])


def sad_sausage(pos):
    # The sausage logo with drooping eyes and a frown: the level got the better of it.
    s = sausage_logo(pos)
    for eye in s["children"][1:]:
        eye["children"][0]["components"][0]["anchoredPosition"] = [0, -12]
    s["children"].append(icon("Frown", arc(182, -36, 26, 30, 150, 12), 9, INK, size=(520, 150)))
    return s


def end_screen_ui():
    confetti = []
    for i, (x, y, d, c) in enumerate([(-380, 560, 34, GOLD), (340, 620, 28, ACCENT), (-250, 700, 22, "#F3B562"),
                                      (420, 470, 24, "#E46D4F"), (-430, 380, 26, "#BFA2E8"), (230, 760, 30, GOLD),
                                      (-60, 820, 20, "#9FC1E8"), (120, 520, 18, "#E46D4F")]):
        confetti.append(node("Confetti %d" % i, rt(pos=(x, y), size=(d, d)), [image(c, radius=d / 2, band=0)]))
    star = [(0, 120), (34, 40), (118, 36), (52, -18), (74, -102), (0, -56), (-74, -102), (-52, -18), (-118, 36),
            (-34, 40), (0, 120)]
    trophy = node("Star", rt(pos=(0, 420), size=(300, 300)), [], [
        node("Glow", rt(size=(380, 380)), [image("#FFE6C4", radius=190, band=0)]),
        icon("Rim", star, 40, GOLD_RIM, size=(300, 300)),
        icon("Face", star, 22, GOLD, size=(300, 300))] + [
        icon("Arm %d" % i, [(0, 0), tip], 34, GOLD, size=(300, 300)) for i, tip in enumerate(star[0:10:2])] + [
        node("Core", rt(pos=(0, 6), size=(120, 120)), [image(GOLD, radius=60, band=0)])], id="end_star")
    title = node("Title", rt(pos=(0, 120), size=(980, 200)),
                 [text("YOU FINISHED EVERY LEVEL!", 96, "#D9735B", best=(44, 96)), shadow(0.18, -7),
                  loc("end_all_levels")], id="end_heading")
    soon = node("Soon", rt(pos=(0, -10), size=(900, 100)),
                [text("MORE LEVELS SOON!", 60, "#B98A6A", bold=False, best=(30, 60)), loc("end_title")], id="end_soon")
    logo = sausage_logo((0, -200))
    logo["id"] = "end_sausage"
    # Landscape (a canvas 1920 by 1080): the star on the left, the words and the button on the right.
    landscape = [{"target": t, "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                  "position": list(p)} for t, p in (("end_star", (-520, 40)), ("end_glow", (-520, 40)),
                                                     ("end_heading", (400, 220)), ("end_soon", (400, 90)),
                                                     ("end_sausage", (400, -90)), ("end_levels", (400, -300)))]
    levels = pill_button("Levels", "end_levels", (0, -420), (600, 190), GREEN, "LEVELS", "levels")
    return node("EndScreenUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape},
                                               {"type": "EndScreenUI", "_levelsButton": "end_levels"}], [
        node("Backdrop", rt(**STRETCH), [image("#FFF3E0", raycast=True)]),
        node("Panel", rt(**STRETCH), appear(), [
            node("Glow", rt(pos=(0, 200), size=(1000, 1000)), [image("#FFE9CC", radius=500, band=0)],
                 id="end_glow")] + confetti + [trophy, title, soon, logo, levels])])


def reward_ui():
    # Nothing here catches the pointer: the overlay lies over every screen.
    item = node("Item", rt(size=(84, 84)), [image(GOLD, radius=42, band=8)], id="reward_item")
    return node("RewardUI", rt(**STRETCH), [{"type": "RewardUI", "_itemTemplate": "reward_item", "_prewarm": True,
                                             "_prewarmCount": 50}], [item])


# ---- Shop ---------------------------------------------------------------------------------
SHOP_BACK_TOP = "#FFF3E0"
SHOP_STAGE = "#FBE3C4"
SHOP_CELL = WHITE
SHOP_CELL_LOCKED = "#EFE6DC"
SHOP_CELL_SELECTED = "#FFF1C9"
SHOP_CELL_W, SHOP_CELL_H, SHOP_GAP = 228, 200, 24


def close_icon(color=INK):
    return [icon("Stroke 1", [(-24, -24), (24, 24)], 14, color), icon("Stroke 2", [(-24, 24), (24, -24)], 14, color)]


def tick_icon(color=WHITE):
    return [icon("Tick", [(-14, 0), (-4, -11), (15, 11)], 8, color, size=(60, 60))]


def lock_icon(color="#A79C90"):
    return [node("Body", rt(pos=(0, -10), size=(60, 48)), [image(color, radius=12, band=0)]),
            icon("Shackle", arc(0, 14, 18, 0, 180, 10) , 9, color, size=(80, 90)),
            dot("Hole", (0, -8), 14, WHITE)]


def sausage_swatch(id_, size=(150, 64), pos=(0, 0)):
    """A small sausage of the skin's body colour (the code sets the colour): the item
    picture while the catalogue has no icons."""
    w, h = size
    return node("Swatch", rt(pos=pos, size=size), [dict(image("#D9735B", radius=h / 2, band=6), raycastTarget=False)], [
        node("Highlight", rt(pos=(0, h * 0.2), size=(w * 0.72, h * 0.2)), [image("#FFFFFF4D", radius=h * 0.1, band=0)]),
        node("Eye L", rt(pos=(w * 0.22, h * 0.06), size=(h * 0.36, h * 0.36)), [image(WHITE, radius=h * 0.18, band=0)],
             [dot("Pupil", (h * 0.04, -h * 0.02), h * 0.17, INK)]),
        node("Eye R", rt(pos=(w * 0.36, h * 0.06), size=(h * 0.36, h * 0.36)), [image(WHITE, radius=h * 0.18, band=0)],
             [dot("Pupil", (h * 0.04, -h * 0.02), h * 0.17, INK)])], id=id_)


def price_tag(prefix, y, size=44, text_size=46):
    """The coin price and the advert counter of a cell or button; code shows one of them."""
    coins = node("Currency", rt(pos=(0, y), size=(200, 64)), [], [
        coin("Coin", (-54, 0), size),
        node("Price", rt(pos=(22, 0), size=(130, 64)), [text("250", text_size, INK, align="MiddleLeft",
                                                             best=(24, text_size))], id=prefix + "_price")],
                 id=prefix + "_currency", active=False)
    ads = node("Ads", rt(pos=(0, y), size=(150, 56)), [image(ORANGE, radius=28, band=5)], [
        play_triangle("Play", (-44, 0), 0.62),
        node("Count", rt(pos=(14, 0), size=(90, 56)), [text("0/2", 38, best=(22, 38)), shadow(0.25, -3)],
             id=prefix + "_ads_text")], id=prefix + "_ads", active=False)
    return coins, ads


def shop_cell(prefix, offer=False):
    """One item cell (ShopContentListItemUI); ids start with `prefix` (they are copied with
    the cell, and references inside a copy point to the copy)."""
    w, h = (300, 330) if offer else (SHOP_CELL_W, SHOP_CELL_H)
    worn = node("Worn", rt(size=(w + 4, h + 4)), [image(GREEN, radius=44, band=0)], id=prefix + "_worn",
                active=False)
    face = node("Face", rt(pos=(0, 2), size=(w - 12, h - 12)),
                [image(SHOP_CELL, radius=36, band=8, raycast=True), button(prefix + "_face")], [], id=prefix + "_face")
    glow = node("Glow", rt(pos=(0, 30), size=(w - 50, h * 0.5)), [image("#FFD8A866", radius=h * 0.25, band=0)],
                id=prefix + "_glow", active=False)
    swatch_size = (190, 80) if offer else (156, 66)
    swatch = sausage_swatch(prefix + "_swatch", swatch_size, (0, 30 if not offer else 70))
    icon_img = node("Icon", rt(pos=(0, 36), size=(140, 140)), [{"type": "Image", "color": WHITE,
                                                                "raycastTarget": False, "enabled": False}],
                    id=prefix + "_icon")
    coins, ads = price_tag(prefix, -46 if not offer else -20)
    # A locked skin shows its price through the veil where it has one; a tap on it pulses the
    # lock, and the line under the grid says how locked skins come.
    lock = node("Lock", rt(**STRETCH), [image("#F7F0E8A6", radius=36, band=0)] + appear((0, -10)), [
        node("Icon", rt(pos=(0, 26), size=(72, 72)), [], lock_icon())],
                id=prefix + "_lock", active=False)
    owned = node("Owned", rt(amin=(1, 1), pos=(-30, -30), size=(52, 52)), [image(GREEN, radius=26, band=4)],
                 tick_icon(), id=prefix + "_owned", active=False)
    vip = node("Vip", rt(amin=(0, 1), pos=(34, -34), size=(48, 48)), [image(ORANGE, radius=24, band=4)],
               [play_triangle("Play", (3, 0), 0.5)], id=prefix + "_vip", active=False)
    alert = node("Alert", rt(amin=(1, 1), pos=(-22, -22), size=(40, 40)), [image(RED, radius=20, band=0)],
                 id=prefix + "_alert", active=False)
    kids = [glow, swatch, icon_img, coins, ads, lock, owned, vip, alert]
    comp = {"type": "ShopContentListItemUI", "Button": prefix + "_face", "ButtonImage": prefix + "_face",
            "IconImage": prefix + "_icon", "SwatchImage": prefix + "_swatch", "CurrencyTextMesh": prefix + "_price",
            "AdsTextMesh": prefix + "_ads_text", "CurrencyBlock": prefix + "_currency", "AdsBlock": prefix + "_ads",
            "LockBlock": prefix + "_lock", "AlertBlock": prefix + "_alert", "VipGlow": prefix + "_glow",
            "VIPImage": prefix + "_vip", "OwnedBlock": prefix + "_owned", "WornBlock": prefix + "_worn"}
    if offer:
        buy = node("Buy", rt(pos=(0, -118), size=(236, 96)), [image("#00000000", raycast=True), button(prefix + "_buy")], [
            node("Active", rt(**STRETCH), [image(GREEN, radius=48, band=8)], [
                node("Label", rt(**STRETCH), [text("BUY", 48, best=(24, 48)), shadow(0.3, -4), loc("buy")])],
                 id=prefix + "_buy_on"),
            node("InActive", rt(**STRETCH), [image(GREYED, radius=48, band=8)], [
                node("Label", rt(**STRETCH), [text("BUY", 48, "#FFFFFFB0", best=(24, 48)), loc("buy")])],
                 id=prefix + "_buy_off", active=False)], id=prefix + "_buy")
        kids.append(buy)
        comp.update({"BuyButton": prefix + "_buy", "BuyButtonActive": prefix + "_buy_on",
                     "BuyButtonInActive": prefix + "_buy_off"})
    face["children"] = kids
    return node("Cell", rt(amin=(0, 1), pivot=(0, 1), size=(w, h)), [comp], [worn, face], active=False)


def get_coins_button(id_, pos, amin=(1, 1), pivot=(1, 1)):
    """The get-coins button (ShopGetMoneyUI): "+{0}" coins for a rewarded advert."""
    return node("GetCoins", rt(amin=amin, pivot=pivot, pos=pos, size=(360, 120)),
                [image(ORANGE, radius=60, band=8, raycast=True), button(id_),
                 {"type": "ShopGetMoneyUI", "Button": id_, "CurrencyTextMesh": id_ + "_text"}], [
                    play_triangle("Play", (-128, 2), 0.8),
                    node("Amount", rt(pos=(-8, 2), size=(170, 100)), [text("+{0}", 56, best=(28, 56)), shadow(0.3, -4)],
                         id=id_ + "_text"),
                    coin("Coin", (122, 2), 66)], id=id_)


def shop_buy_button():
    """The buy button under the preview (ShopContentBuyItemUI)."""
    coins_block = node("Currency", rt(size=(300, 120)), [], [
        coin("Coin", (-70, 2), 80),
        node("Price", rt(pos=(40, 2), size=(160, 110)), [text("250", 72, best=(32, 72)), shadow(0.3, -5)],
             id="shop_buy_price")], id="shop_buy_currency", active=False)
    ads_block = node("Ads", rt(**STRETCH), [image(ORANGE, radius=80, band=10)], [
        play_triangle("Play", (-90, 2), 1.1),
        node("Count", rt(pos=(30, 2), size=(200, 110)), [text("0/2", 72, best=(32, 72)), shadow(0.3, -5)],
             id="shop_buy_ads_text")], id="shop_buy_ads", active=False)
    return node("Buy", rt(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 112), size=(560, 150)),
                [image("#00000000", raycast=True), button("shop_buy"),
                 {"type": "ShopContentBuyItemUI", "Button": "shop_buy", "ActiveButton": "shop_buy_on",
                  "InActiveButton": "shop_buy_off", "CurrencyTextMesh": "shop_buy_price",
                  "AdsTextMesh": "shop_buy_ads_text", "CurrencyBlock": "shop_buy_currency", "AdsBlock": "shop_buy_ads"}], [
                    node("Active", rt(**STRETCH), [image(GREEN, radius=80, band=10)], id="shop_buy_on"),
                    node("InActive", rt(**STRETCH), [image(GREYED, radius=80, band=10)], id="shop_buy_off",
                         active=False),
                    ads_block, coins_block], id="shop_buy", active=False)


def shop_ui():
    backdrop = node("Backdrop", rt(**STRETCH), [image(SHOP_BACK_TOP, raycast=True)])
    stage = node("Preview", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -232), size=(580, 580)),
                 [image(SHOP_STAGE, radius=290, band=0, raycast=True), {"type": "PointerHandler"}], [
                     node("Picture", rt(**STRETCH), [{"type": "RawImage", "color": WHITE, "raycastTarget": False,
                                                       "cornerRadius": 400}], id="shop_preview")],
                 id="shop_pointer")
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(520, 120)),
                 [text("SHOP", 92, "#D9735B", best=(40, 92)), shadow(0.15, -6), loc("shop")], id="shop_title")
    close = round_button("Close", "shop_close", (MARGIN, -100), close_icon(), d=132)
    # The category strip: one pill per category; the template is the first child.
    cat_cell = node("Category", rt(amin=(0, 1), pivot=(0, 1), size=(300, 110)), [
        {"type": "ShopCategoryListItemUI", "Button": "shop_cat", "ButtonImage": "shop_cat",
         "ActiveImage": "shop_cat_active", "IconImage": "shop_cat_icon", "LockBlock": "shop_cat_lock",
         "SwatchImage": "shop_cat_swatch"}], [
        node("Face", rt(**STRETCH), [image(WHITE, radius=55, band=8, raycast=True), button("shop_cat")], [
            node("Active", rt(amin=(0.5, 0), pos=(0, 14), size=(120, 10)), [image(GREEN, radius=5, band=0)],
                 id="shop_cat_active"),
            node("Icon", rt(amin=(0, 0.5), pos=(56, 4), size=(70, 70)),
                 [{"type": "Image", "color": WHITE, "raycastTarget": False, "enabled": False}], id="shop_cat_icon"),
            sausage_swatch("shop_cat_swatch", (84, 36), (-88, 6)),
            node("Label", rt(pos=(46, 4), size=(170, 90)), [text("SKINS", 54, INK, best=(26, 54)), loc("skins")]),
            node("Lock", rt(**STRETCH), [image("#F7F0E8B3", radius=55, band=0)], id="shop_cat_lock", active=False)],
             id="shop_cat")], active=False)
    categories = node("Categories", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -840), size=(-2 * MARGIN, 110)),
                      [{"type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": False,
                        "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
                       {"type": "ShopCategoryListUI", "_masterItem": "shop_cat_cell", "_titleTextMesh": "shop_cat_title",
                        "_activeColor": WHITE, "_inactiveColor": "#F1EBE4"}],
                      [dict(cat_cell, id="shop_cat_cell")], id="shop_categories")
    cat_title = node("CategoryTitle", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -840), size=(10, 10)),
                     [text("", 10, INK)], id="shop_cat_title")
    # The grid is the scroll content of its viewport: it grows a row per four items and
    # scrolls up and down inside the viewport, which clips it; showing the shop scrolls the
    # first news into view.
    grid_h = 3 * SHOP_CELL_H + 2 * 16
    pad = 10  # room for the worn ring round the first and last rows
    grid = node("Items", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, grid_h + 2 * pad)), [
        {"type": "GridLayoutGroup", "cellSize": [SHOP_CELL_W, SHOP_CELL_H], "spacing": [SHOP_GAP, 16],
         "constraint": "FixedColumnCount", "constraintCount": 4, "childAlignment": "UpperCenter",
         "padding": {"left": MARGIN, "right": MARGIN, "top": pad, "bottom": pad}},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        {"type": "ShopContentListUI", "_masterItem": "shop_item", "_scrollView": "shop_items",
         "_scrollRect": "shop_viewport",
         "_activeColor": SHOP_CELL_SELECTED, "_inactiveColor": SHOP_CELL_LOCKED, "_boughtColor": SHOP_CELL}],
        [dict(shop_cell("shop_item"), id="shop_item")], id="shop_items")
    viewport = node("Viewport", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -980), size=(0, grid_h + 2 * pad)),
                    [image("#00000000", raycast=True),
                     {"type": "ScrollRect", "content": "shop_items", "viewport": "shop_viewport", "horizontal": False,
                      "vertical": True, "movementType": "Elastic"}], [grid], id="shop_viewport")
    # Two lines where a language runs long, never over the lock or off the screen.
    locked_how = node("LockedHow", rt(amin=(0.5, 0), pos=(0, 210), size=(980, 110)), [], [
        node("Icon", rt(amin=(0, 0.5), pos=(40, 6), size=(60, 64)), [], lock_icon("#8A7F72")),
        node("Label", rt(amin=(0, 0), amax=(1, 1), pos=(50, 0), size=(-120, 0)),
             [dict(text("Locked skins come in offers, chests and on the wheel", 42, "#5E5448", bold=False,
                        best=(28, 42)), wrap=True), loc("locked_how")])], id="shop_locked_how")
    shop_mode = node("Shop", rt(**STRETCH), [], [close, viewport, shop_buy_button(),
                                                 get_coins_button("shop_money", (-MARGIN, -835)), locked_how],
                     id="shop_mode")
    # The offer: the offered items side by side, each with its own buy button.
    offer_row = node("Items", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -1150), size=(3 * 300 + 2 * 30, 330)), [
        {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "UpperCenter", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "OfferContentListUI", "_masterItem": "offer_item", "_activeColor": SHOP_CELL_SELECTED,
         "_inactiveColor": SHOP_CELL, "_boughtColor": SHOP_CELL}],
        [dict(shop_cell("offer_item", offer=True), id="offer_item")], id="offer_items")
    offer_title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -1030), size=(900, 110)),
                       [text("SPECIAL OFFER", 76, "#D9735B", best=(36, 76)), shadow(0.12, -5), loc("offer_title")],
                       id="offer_title")
    offer_close = pill_button("Continue", "offer_close", (0, -700), (600, 150), WHITE, "NO THANKS", "no_thanks", INK)
    offer_close["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]})
    offer_mode = node("Offer", rt(**STRETCH), [], [offer_title, offer_row, offer_close,
                                                   dict(get_coins_button("offer_money", (0, 120), amin=(0.5, 0),
                                                                         pivot=(0.5, 0)), active=False)],
                      id="offer_mode", active=False)
    offer_close["components"][0]["anchoredPosition"] = [0, -1530]
    # On a screen wider than tall the preview takes the left part and the lists the right.
    def land(target, amin, amax, pivot, pos, size=None):
        p = {"target": target, "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
             "position": list(pos)}
        if size:
            p.update({"size": list(size), "keepSize": False})
        return p
    landscape = [
        land("shop_pointer", (0.22, 0.5), (0.22, 0.5), (0.5, 0.5), (0, 10)),
        land("shop_buy", (0.22, 0), (0.22, 0), (0.5, 0), (0, 70)),
        land("shop_categories", (0.44, 1), (1, 1), (0.5, 1), (0, -196), (-2 * MARGIN, 110)),
        land("shop_money", (1, 1), (1, 1), (1, 1), (-MARGIN - 320, -100)),  # beside the coin counter
        land("shop_title", (0.22, 1), (0.22, 1), (0.5, 1), (0, -90)),
        # A little shorter than three rows (it scrolls): room under it for the locked-skins line.
        land("shop_viewport", (0.44, 1), (1, 1), (0.5, 1), (0, -330), (0, grid_h - 32)),
        land("offer_title", (0.72, 1), (0.72, 1), (0.5, 1), (0, -330)),
        land("offer_items", (0.72, 1), (0.72, 1), (0.5, 1), (0, -450)),
        land("offer_close", (0.72, 1), (0.72, 1), (0.5, 1), (0, -800)),
        land("offer_money", (0.72, 0), (0.72, 0), (0.5, 0), (0, 110)),
        # In the strip between the grid and the advert banner (about 50 units high here), its
        # lock clear of both.
        land("shop_locked_how", (0.72, 0), (0.72, 0), (0.5, 0.5), (0, 100), (1000, 64))]
    return node("ShopUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "ShopUI", "ShopCloseButton": "shop_close", "OfferCloseButton": "offer_close",
        "PointerHandler": "shop_pointer", "RenderBoxRawImage": "shop_preview", "CategoryListUI": "shop_categories",
        "ShopContentListUI": "shop_items", "OfferContentListUI": "offer_items", "ShopContentObject": "shop_mode",
        "OfferContentObject": "offer_mode", "BuyButton": "shop_buy", "ShopGetMoneyButton": "shop_money",
        "OfferGetMoneyButton": "offer_money"}],
        # The category strip serves both modes (the offer's items belong to a category too).
        [backdrop, node("Panel", rt(**STRETCH), appear((0, -60)),
                        [stage, title, categories, cat_title, shop_mode, offer_mode])])


def shop_scene():
    """The shop scene: the render box (a camera filming its point into a texture), the
    point the preview sausage drops onto, the floor it lands on and the point its eyes follow."""
    floor = {"name": "Floor", "transform": {"position": [0, -1.2, 0]},
             "components": [{"type": "BoxCollider", "size": [8, 0.4, 4]}]}
    walls = [{"name": "Wall %s" % side, "transform": {"position": [x, 1.5, 0]},
              "components": [{"type": "BoxCollider", "size": [0.4, 6, 4]}]} for side, x in (("L", -2.4), ("R", 2.4))]
    walls.append({"name": "Ceiling", "transform": {"position": [0, 3.6, 0]},
                  "components": [{"type": "BoxCollider", "size": [8, 0.4, 4]}]})
    camera = {"name": "Camera", "id": "shop_camera", "transform": {"position": [0, 0.2, -10]},
              "components": [{"type": "Camera", "enabled": False, "_orthographic": True, "_orthographicSize": 3.0,
                              "_clearFlags": "SolidColor", "_backgroundColor": SHOP_STAGE, "_depth": -10}]}
    light = {"name": "Light", "transform": {"rotation": [40, -30, 0]},
             "components": [{"type": "Light"}]}
    point = {"name": "Point", "id": "shop_point", "transform": {"position": [0, 0.4, 0]}}
    look = {"name": "Look Point", "id": "shop_look", "transform": {"position": [0, 0.6, -6]}}
    box = {"name": "Render Box", "components": [
        {"type": "ShopRenderBox", "_camera": "shop_camera", "_point": "shop_point", "_sausageLookAtPoint": "shop_look",
         "_textureSize": 512}], "children": [camera, point, look, floor] + walls}
    return {"objects": [{"name": "Shop", "children": [box, light]}]}


WHEEL_COLOURS = ["#FF8A65", "#FFD54F", "#81C784", "#4FC3F7", "#BA68C8", "#F06292", "#AED581", "#FFB74D"]


def gift_icon(name="Gift", size=120, color="#E46D4F", ribbon=GOLD):
    """A present: a box with a lid, a ribbon across and a bow on top."""
    w = size
    return node(name, rt(size=(w, w)), [], [
        node("Box", rt(pos=(0, -w * 0.12), size=(w * 0.78, w * 0.6)), [image(color, radius=w * 0.08, band=6)]),
        node("Lid", rt(pos=(0, w * 0.2), size=(w * 0.9, w * 0.2)), [image(color, radius=w * 0.06, band=4)]),
        node("Ribbon V", rt(pos=(0, -w * 0.05), size=(w * 0.16, w * 0.78)), [image(ribbon, band=0)]),
        icon("Bow", [(-w * 0.26, w * 0.44), (0, w * 0.32), (w * 0.26, w * 0.44)], w * 0.1, ribbon, size=(w, w))])


def fortune_segment(k, count, radius):
    """One segment of the wheel: a coloured disc on the ring holding a coin sum or a gift."""
    angle = 2 * math.pi * k / count
    pos = (round(radius * math.sin(angle), 1), round(radius * math.cos(angle), 1))
    p = "fw_seg%d" % k
    colour = WHEEL_COLOURS[k % len(WHEEL_COLOURS)]
    coins = node("Coins", rt(size=(200, 200)), [], [
        coin("Coin", (0, 30), 90),
        node("Amount", rt(pos=(0, -46), size=(190, 76)), [text("150", 64, best=(30, 64)), shadow(0.45, -5)],
             id=p + "_text")], id=p + "_coins")
    gift = node("GiftBlock", rt(size=(200, 200)), [], [gift_icon(size=130)], id=p + "_gift", active=False)
    blink = node("Blink", rt(size=(250, 250)), [image("#FFFFFFB0", radius=125, band=0)], id=p + "_blink",
                 active=False)
    container = node("Container", rt(size=(230, 230)), [], [
        node("Back", rt(size=(230, 230)), [image(colour, radius=115, band=10)], id=p + "_back"), blink, coins, gift],
        id=p + "_container")
    return node("Segment %d" % k, rt(pos=pos, size=(230, 230)), [
        {"type": "FortuneItem", "_coinText": p + "_text", "_container": p + "_container", "_coinBlock": p + "_coins",
         "_giftBlock": p + "_gift", "_blink": p + "_blink", "_back": p + "_back"}], [container])


def spin_sausage():
    """The hub's face comes alive: its smile and pupils idle, cheer the spin and celebrate
    the stop (animations/bonus/SpinMouth*.json)."""
    return [{"type": "Animation", "clips": ["animations/bonus/SpinMouth%s.json" % k for k in ("Idle", "Happy", "Win")],
             "playAutomatically": False},
            {"type": "SpinSausageController", "MouthAnimation": "fw_hub",
             "MouthIdleAnimations": ["SpinMouthIdle"], "MouthHappyAnimations": ["SpinMouthHappy"],
             "MouthWinAnimations": ["SpinMouthWin"]}]


def fortune_wheel_scene():
    """The fortune wheel scene: its own canvas under the UI one, a pastel backdrop, the
    wheel of segments turning behind a pointer at the top, and a sausage face in the hub."""
    count, radius = 8, 330
    spokes = [icon("Spoke %d" % k, [(0, 0), (480 * math.sin(2 * math.pi * (k + 0.5) / count),
                                             480 * math.cos(2 * math.pi * (k + 0.5) / count))], 10, "#FFFFFF90",
                   size=(1000, 1000)) for k in range(count)]
    wheel = node("Wheel", rt(pos=(0, 10), size=(1000, 1000)), [
        {"type": "FortunaController", "_pointerOffset": 0, "_highSpeed": 480, "_duration": 1.5, "_endSpeedTail": 0.35,
         "_stopAlignment": 0.99, "_uiConfetti": "fw_confetti", "_sausage": "fw_hub",
         # The scene's own feel: a quick ease into top speed, a long soft slow-down that
         # still turns at its end (the tail), and an approach that brakes late.
         "_startSpeedCurve": curve_keys([(0, 0), (0.6, 0.85), (1, 1)]),
         "_endSpeedCurve": curve_keys([(0, 1), (0.5, 0.55), (1, 0.35)]),
         "_stopSpeedCurve": curve_keys([(0, 1), (0.5, 0.45), (1, 0)])}], [
        node("Rim", rt(size=(1000, 1000)), [image(GOLD_RIM, radius=500, band=0)]),
        node("Face", rt(size=(940, 940)), [image("#FFF6E6", radius=470, band=0)])] + spokes +
        [fortune_segment(k, count, radius) for k in range(count)])
    hub = node("Hub", rt(pos=(0, 10), size=(250, 250)), [image("#D9735B", radius=125, band=14)] + spin_sausage(), [
        node("Eye L", rt(pos=(-50, 26), size=(70, 70)), [image(WHITE, radius=35, band=0)],
             [dot("Pupil", (8, -6), 34)]),
        node("Eye R", rt(pos=(50, 26), size=(70, 70)), [image(WHITE, radius=35, band=0)],
             [dot("Pupil", (8, -6), 34)]),
        icon("Smile", arc(0, -24, 40, 200, 340, 12), 10, INK, size=(250, 250))], id="fw_hub")
    pointer = node("Pointer", rt(pos=(0, 540), size=(140, 140)), [], [
        icon("Shade", [(-46, 50), (0, -40), (46, 50), (-46, 50)], 36, GOLD_RIM, size=(140, 140)),
        icon("Tip", [(-40, 54), (0, -30), (40, 54), (-40, 54)], 22, "#E46D4F", size=(140, 140))])
    confetti = [node("Dot %d" % i, rt(pos=(x, y), size=(d, d)), [image(c, radius=d / 2, band=0)])
                for i, (x, y, d, c) in enumerate([(-420, 760, 30, GOLD), (380, 820, 24, ACCENT), (-300, -560, 26, "#F3B562"),
                                                  (440, -480, 22, "#E46D4F"), (-460, -300, 20, "#BFA2E8")])]
    # Scaled to the screen's height (the same as the UI's scale in portrait): in landscape the
    # whole wheel fits the height and stands on the left, its buttons to its right.
    # The win: paper bits thrown up from under the pointer (ConfettiBurst, on real time).
    burst = node("Confetti", rt(pos=(0, 470), size=(10, 10)), [
        {"type": "ConfettiBurst", "_piece": "fw_confetti_piece", "_count": 56,
         "_colors": [GOLD, ACCENT, "#E46D4F", "#BFA2E8", "#F3B562", "#7FB8E8"]}], [
        node("Piece", rt(size=(26, 16)), [image(WHITE, radius=4, band=0)], id="fw_confetti_piece", active=False)],
        id="fw_confetti")
    group = node("Wheel Group", rt(size=(1080, 1920)), [], [node("Appear", rt(**STRETCH), appear((0, 60)), [
        node("Glow", rt(pos=(0, 10), size=(1160, 1160)), [image("#FFFFFF80", radius=580, band=0)]), wheel, hub,
        pointer] + confetti + [burst])], id="fw_wheel_group")
    landscape = [{"target": "fw_wheel_group", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                  "pivot": [0.5, 0.5], "position": [-700, 0]}]
    canvas = node("Wheel Canvas", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 1},
        {"type": "Canvas", "sortingOrder": 5}, {"type": "OrientationLayout", "_landscape": landscape}], [
        node("Backdrop", rt(**STRETCH), [image("#F3E9FF")]), group])
    return {"objects": [{"name": "FortuneWheel", "children": [canvas]}]}


def fortuna_game_ui():
    play = play_triangle("Play", (-150, 2), 1.0)
    first = node("FirstSpinBlock", rt(**STRETCH), [], [
        pill_button("Spin", "fw_spin", (0, -600), (700, 190), GREEN, "FREE SPIN", "free_spin", label_pad=(50, 50)),
        # A line clear under the pill's pressed-in band, above "no thanks".
        node("Hint", rt(pos=(0, -736), size=(900, 56)),
             [text("YOUR FIRST SPIN IS FREE!", 44, "#3A3A48C8", best=(24, 44)), loc("first_spin_free")])],
        id="fw_first")
    ads = node("AdsSpinBlock", rt(**STRETCH), [], [
        pill_button("SpinAds", "fw_spin_ads", (0, -600), (700, 190), ORANGE, "SPIN", "spin", kids=[play],
                    label_pad=(120, 40)),
        node("SpinsLeft", rt(pos=(0, -736), size=(700, 56)),
             [text("3 SPINS LEFT", 48, "#3A3A48C8", best=(24, 48)), ], id="fw_spins_left")], id="fw_ads", active=False)
    cont = pill_button("Continue", "fw_continue", (0, -600), (620, 190), GREEN, "CONTINUE", "continue")
    cont["active"] = False
    no_thanks = node("NoThanks", rt(pos=(0, -820), size=(520, 110)),
                     [dict(text("No thanks", 54, "#3A3A48C8", bold=False), raycastTarget=True),
                      loc("no_thanks"), button("fw_nothanks")], id="fw_nothanks")
    # Landscape (a canvas 1920 by 1080): the title and the buttons in a column right of the wheel.
    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5), size=None):
        p = {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
             "position": list(pos)}
        if size:
            p.update({"size": list(size), "keepSize": False})
        return p
    landscape = [land("fw_title", (420, -240), (0.5, 1), (0.5, 1)),
                 land("fw_first", (420, 450), size=(1080, 1920)), land("fw_ads", (420, 450), size=(1080, 1920)),
                 land("fw_continue", (420, -150)), land("fw_nothanks", (420, -390))]
    return node("FortunaGameUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "FortunaGameUI", "NoThanksButton": "fw_nothanks", "SpinButton": "fw_spin",
        "SpinAdsButton": "fw_spin_ads", "ContinueButton": "fw_continue", "FirstSpinBlock": "fw_first",
        "AdsSpinBlock": "fw_ads", "SpinsLeftText": "fw_spins_left"}], [
        node("Panel", rt(**STRETCH), appear(), [
            node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -190), size=(900, 130)),
                 [text("SPIN THE WHEEL", 84, INK, best=(40, 84)), loc("fortune_wheel_title")], id="fw_title"),
            first, ads, cont, no_thanks])])


def gift_box_ui():
    # One thing at a time: the prize, a line saying what it is, and what to do with it.
    item = node("ItemBlock", rt(**STRETCH), [], [
        node("Hint", rt(pos=(0, -330), size=(960, 90)),
             [text("A new look for your sausage!", 56, "#FFFFFFE8", bold=False, best=(28, 56)), loc("gift_new_skin")]),
        pill_button("UseNow", "gift_use", (0, -520), (680, 180), GREEN, "WEAR IT", "gift_wear", label_pad=(50, 50)),
        pill_button("Claim", "gift_claim", (0, -740), (680, 140), WHITE, "KEEP FOR LATER", "gift_keep", INK,
                    label_pad=(40, 40))],
        id="gift_item", active=False)
    item["components"] += appear((0, -60))
    coins = node("CoinsBlock", rt(**STRETCH), [], [
        node("Hint", rt(pos=(0, -330), size=(960, 90)),
             [text("Coins for your shop!", 56, "#FFFFFFE8", bold=False, best=(28, 56)), loc("gift_coins_won")]),
        pill_button("Collect", "gift_collect", (0, -520), (680, 180), GREEN, "COLLECT", "collect",
                    label_pad=(50, 50))],
        id="gift_coins", active=False)
    coins["components"] += appear((0, -60))
    # Above the present, dark on the light glow.
    prize = node("CoinPrize", rt(pos=(0, 250), size=(600, 200)), [], [
        coin("Coin", (-150, 0), 150),
        node("Amount", rt(pos=(80, 0), size=(360, 170)), [text("500", 120, INK, best=(50, 120)), shadow(0.15, -6),
                                                          {"type": "CountUpText"}],
             id="gift_amount")], id="gift_prize")
    # Landscape (a canvas 1920 by 1080): the prize on the left, its words and buttons on the right.
    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5), size=None):
        p = {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
             "position": list(pos)}
        if size:
            p.update({"size": list(size), "keepSize": False})
        return p
    landscape = [land("gift_title", (0, -40), (0.5, 1), (0.5, 1)), land("gift_glow", (-440, -60)),
                 land("gift_preview", (-440, -60)), land("gift_present", (-440, -230)), land("gift_prize", (-440, 40)),
                 land("gift_skin", (-440, 90)), land("gift_item", (470, 450), size=(1080, 1920)),
                 land("gift_coins", (470, 450), size=(1080, 1920))]
    return node("GiftBoxUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "GiftBoxUI", "RenderBoxRawImage": "gift_preview", "_useNowButton": "gift_use",
        "_claimButton": "gift_claim", "_collectButton": "gift_collect", "ItemBlock": "gift_item",
        "CoinsBlock": "gift_coins", "CoinsText": "gift_amount", "SkinSwatch": "gift_skin",
        "PresentIcon": "gift_present"}], [
        # Opaque: the wheel and its title behind do not show through the prize.
        node("Dim", rt(**STRETCH), [image("#2E2A3A", raycast=True)] + appear((0, 0))),
        node("Panel", rt(**STRETCH), appear(), [
            node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -260), size=(1000, 170)),
                 [text("A GIFT FOR YOU!", 100, best=(50, 100)), shadow(0.5, -8), loc("gift_title")], id="gift_title"),
            node("Glow", rt(pos=(0, 150), size=(760, 760)), [image("#FFF6E6", radius=380, band=12)], id="gift_glow"),
            node("Picture", rt(pos=(0, 150), size=(530, 530)), [{"type": "RawImage", "color": WHITE,
                                                                  "raycastTarget": False}], id="gift_preview"),
            node("Present", rt(pos=(0, -20), size=(260, 260)), [], [gift_icon(size=260)], id="gift_present"),
            gift_skin(), prize]), item, coins])


def unlock_ui():
    """The unlock card (UnlockUI): a title on a coloured plate, the skin's name, its live model
    on a glow, and either a free "get it" or an advert "get it" over "no thanks"."""
    play = play_triangle("Play", (-150, 2), 1.0)
    plate = node("TitlePlate", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -250), size=(900, 190)),
                 [image(GREEN, radius=95, band=12), shadow(0.3, -8)], [
                     node("Title", rt(**STRETCH), [text("A GIFT FOR YOU!", 88, best=(40, 88)), shadow(0.4, -6)],
                          id="unl_title")], id="unl_plate")
    # The card sits clear under the title plate; the picture fits inside its glow, whose
    # colour is the render box's own background so the square texture does not show.
    card = node("Card", rt(pos=(0, 20), size=(840, 860)), [image("#FFFFFF", radius=80, band=14), shadow(0.2, -8)], [
        node("Glow", rt(pos=(0, 70), size=(600, 600)), [image("#FFF6E6", radius=300, band=0)], id="unl_glow"),
        node("Picture", rt(pos=(0, 70), size=(420, 420)), [{"type": "RawImage", "color": WHITE,
                                                            "raycastTarget": False}], id="unl_preview"),
        node("Present", rt(pos=(0, 70), size=(300, 300)), [], [gift_icon(size=300)], id="unl_present",
             active=False),
        node("Item", rt(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(760, 110)),
             [text("SKIN", 80, INK, best=(36, 80))], id="unl_item")], id="unl_card")
    get_free = pill_button("GetIt", "unl_get", (0, -620), (680, 190), GREEN, "GET IT", "get_it", label_pad=(50, 50))
    get_ads = pill_button("GetItAds", "unl_get_ads", (0, -620), (680, 190), ORANGE, "GET IT", "get_it", kids=[play],
                          label_pad=(120, 40))
    get_ads["active"] = False
    cancel = node("NoThanks", rt(pos=(0, -800), size=(520, 110)),
                  [dict(text("No thanks", 54, "#FFFFFFD0", bold=False), raycastTarget=True),
                   loc("no_thanks"), button("unl_cancel")], id="unl_cancel", active=False)
    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5)):
        return {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
                "position": list(pos)}
    landscape = [land("unl_plate", (420, -120), (0.5, 1), (0.5, 1)), land("unl_card", (-430, -20)),
                 land("unl_get", (420, -120)), land("unl_get_ads", (420, -120)), land("unl_cancel", (420, -300))]
    return node("UnlockUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "UnlockUI", "GetItButton": "unl_get", "GetItAdsButton": "unl_get_ads", "CancelButton": "unl_cancel",
        "TitleImage": "unl_plate", "TitleTextMesh": "unl_title", "ItemTextMesh": "unl_item",
        "RenderBoxRawImage": "unl_preview", "PresentIcon": "unl_present"}], [
        node("Dim", rt(**STRETCH), [image("#2E2A3AEE", raycast=True)] + appear((0, 0))),
        node("Panel", rt(**STRETCH), appear(), [plate, card, get_free, get_ads, cancel])], active=False)


def gift_skin():
    """The won skin when no render box is loaded: a sausage in the skin's colour."""
    eyes = [node("Eye %s" % s, rt(pos=(x, 20), size=(80, 80)), [image(WHITE, radius=40, band=0)],
                 [dot("Pupil", (8, -6), 38)]) for s, x in (("L", 110), ("R", 200))]
    return node("Skin", rt(pos=(0, 300), size=(520, 160)), [image("#D9735B", radius=80, band=14)],
                eyes + [icon("Smile", arc(150, -30, 30, 200, 340, 12), 9, INK, size=(520, 160))],
                id="gift_skin", active=False)


# ---- The chest room ----------------------------------------------------------------------
CHEST_XS = (-1.75, 0.0, 1.75)
CHEST_Y = -1.7


def mesh(mesh_kind, size, material, bevel=None):
    c = {"type": "MeshRenderer", "_mesh": mesh_kind, "_size": list(size), "_material": material}
    if bevel is not None:
        c["_bevel"] = bevel
    return c


def obj(name, pos, comps=(), children=(), id=None, rotation=None, scale=None, active=True):
    o = {"name": name}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    t = {"position": list(pos)}
    if rotation:
        t["rotation"] = list(rotation)
    if scale:
        t["scale"] = list(scale)
    o["transform"] = t
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def chest_clips():
    """The chest's clips (animations/bonus/): closed, and the lid flying open with a hop."""
    return {
        "ChestClosed": clip("ChestClosed", 0.1, [curve("Lid", "localEulerAngles.x", [(0, 0)])]),
        "ChestOpen": clip("ChestOpen", 0.45, [
            curve("Lid", "localEulerAngles.x", [(0, 0), (0.2, 125), (0.32, 100), (0.45, 110)], "smooth"),
            curve("Body", "localScale.x", [(0, 1), (0.1, 1.08), (0.25, 0.96), (0.45, 1)], "smooth"),
            curve("Body", "localScale.y", [(0, 1), (0.1, 0.9), (0.25, 1.05), (0.45, 1)], "smooth")]),
    }


def chest_controller():
    return {"parameters": [{"name": "Open", "type": "trigger"}], "defaultState": "Closed",
            "states": [{"name": "Closed", "clip": "animations/bonus/ChestClosed.json"},
                       {"name": "Open", "clip": "animations/bonus/ChestOpen.json", "loop": False}],
            "transitions": [{"from": "Closed", "to": "Open", "duration": 0,
                             "conditions": [{"parameter": "Open", "mode": "if"}]}]}


def chest(k, x):
    wood, dark, gold = "materials/bonus/ChestWood.json", "materials/bonus/ChestWoodDark.json", "materials/StarGold.json"
    p = "chest%d" % k
    body = obj("Body", (0, 0, 0), children=[
        obj("Box", (0, 0, 0), [mesh("Box", (1.4, 0.85, 0.9), wood, 0.1)]),
        obj("Band L", (-0.46, 0, 0), [mesh("Box", (0.14, 0.87, 0.94), gold, 0.04)]),
        obj("Band R", (0.46, 0, 0), [mesh("Box", (0.14, 0.87, 0.94), gold, 0.04)]),
        obj("Lock", (0, 0.26, -0.47), [mesh("Box", (0.26, 0.3, 0.08), gold, 0.05)]),
        obj("Keyhole", (0, 0.24, -0.52), [mesh("Box", (0.07, 0.12, 0.02), dark)])])
    lid = obj("Lid", (0, 0.42, 0.45), children=[
        obj("Top", (0, 0.16, -0.45), [mesh("Box", (1.46, 0.34, 0.94), dark, 0.12)]),
        obj("Band L", (-0.46, 0.16, -0.45), [mesh("Box", (0.15, 0.36, 0.97), gold, 0.05)]),
        obj("Band R", (0.46, 0.16, -0.45), [mesh("Box", (0.15, 0.36, 0.97), gold, 0.05)])])
    coins = obj("Coins", (0, 0.7, -0.2), children=[
        obj("Coin %d" % i, (cx, cy, cz), [mesh("Cylinder", (0.5, 0.08, 0.5), gold)], rotation=(90, 0, rz))
        for i, (cx, cy, cz, rz) in enumerate([(-0.25, 0, 0, 0), (0.25, 0.05, -0.02, 0), (0, 0.3, -0.05, 0)])],
        id=p + "_coins", active=False)
    present = obj("Present", (0, 0.85, -0.2), children=[
        obj("Box", (0, 0, 0), [mesh("Box", (0.7, 0.6, 0.6), "materials/bonus/Present.json", 0.08)]),
        obj("Ribbon", (0, 0, -0.01), [mesh("Box", (0.14, 0.62, 0.64), gold)]),
        obj("Bow L", (-0.14, 0.36, 0), [mesh("Sphere", (0.22, 0.22, 0.22), gold)]),
        obj("Bow R", (0.14, 0.36, 0), [mesh("Sphere", (0.22, 0.22, 0.22), gold)])],
        id=p + "_item", active=False)
    return obj("Chest %d" % (k + 1), (x, CHEST_Y, 0), [
        {"type": "BoxCollider", "size": [1.5, 1.4, 1.0], "center": [0, 0.2, 0]},
        {"type": "Animator", "controller": "controllers/bonus/Chest.json", "updateMode": "unscaledTime"},
        {"type": "Chest", "_animator": p, "_coinsBlock": p + "_coins", "_itemBlock": p + "_item",
         "_coinsLabel": p + "_sum", "_prizeLabel": p + "_label"}],
        [body, lid, coins, present], id=p)


def chest_label(k):
    p = "chest%d" % k
    return node("Sum %d" % (k + 1), rt(amin=(0, 0), pos=(0, 0), size=(300, 110)), [
        {"type": "FollowWorldPoint", "_target": p, "_offset": [0, 3.5, 0]}], [
        node("Pill", rt(size=(250, 100)), [image("#FFFFFFF0", radius=50, band=6)]),
        coin("Coin", (-70, 2), 70),
        node("Amount", rt(pos=(30, 2), size=(150, 90)), [text("+25", 60, INK, best=(30, 60))], id=p + "_sum")],
        id=p + "_label", active=False)


def chest_room_scene():
    """The chest room: a warm room seen by its own camera, three chests on a rug, and a
    cushion in the middle where the sausage in its worn skin drops and watches the chests."""
    # The room is built at half size under a root scaled by two, so the sausage (a skin made
    # at a level's size) stands in it at its own scale, where its face reads best.
    camera = obj("Main Camera", (0, 3.52, -20), [
        {"type": "Camera", "_orthographic": True, "_orthographicSize": 10.4, "_nearClipPlane": 0.5,
         "_farClipPlane": 100, "_clearFlags": "Gradient", "_backgroundColor": "#FFF1DF",
         "_backgroundColorBottom": "#F7D7B5"},
        # A golden grade (warm highlights, cool shadows): the treasure room glows.
        {"type": "LUTRenderer", "Asset": "luts/Treasure"}], rotation=(10, 0, 0))
    camera["tag"] = "MainCamera"
    light = obj("Light", (0, 0, 0), [{"type": "Light"}], rotation=(40, 30, 0))
    backdrop = obj("Backdrop", (0, 0, 0), children=[
        obj("Window", (0, 4.6, 30), [mesh("Box", (6, 5, 1), "materials/BackdropWindow.json", 0.5)]),
        obj("Shelf", (-5.5, 1.5, 30), [mesh("Box", (5, 9, 1), "materials/BackdropFurniture.json", 0.5)]),
        obj("Shelf 2", (5.5, 0.5, 30), [mesh("Box", (5, 8, 1), "materials/BackdropFurniture.json", 0.5)])])
    rug = obj("Rug", (0, CHEST_Y - 0.62, 0.3), [mesh("Box", (6.2, 0.36, 2.4), "materials/bonus/Rug.json", 0.15)])
    cushion = obj("Cushion", (0, 0.15, 0), [mesh("Box", (3.2, 0.5, 1.4), "materials/bonus/Cushion.json", 0.24),
                                            {"type": "BoxCollider", "size": [3.2, 0.5, 1.4]}])
    walls = [obj("Wall %s" % s, (x, 1.5, 0), [{"type": "BoxCollider", "size": [0.3, 4, 2]}])
             for s, x in (("L", -1.75), ("R", 1.75))]
    walls.append(obj("Ceiling", (0, 3.3, 0), [{"type": "BoxCollider", "size": [3.8, 0.3, 2]}]))
    look = obj("Look Target", (0, 0.6, -6), id="chest_look")
    eyes = [obj("Eye Target %d" % (k + 1), (x, CHEST_Y, -3), id="chest_eye%d" % k) for k, x in enumerate(CHEST_XS)]
    eyes.append(obj("Eye Target Up", (0, 4.5, -3), id="chest_eye_up"))
    spot = obj("Sausage Place", (0, 1.3, 0), id="chest_sausage")
    room = obj("Room", (0, 0, 0), [
        {"type": "ChestGame", "Chests": ["chest%d" % k for k in range(len(CHEST_XS))], "_showPrizeDelay": 0.25,
         "PlayerPreviewParent": "chest_sausage", "PlayerLookTarget": "chest_look", "PlayerScale": 0.8,
         "_eyesTargets": ["chest_eye%d" % k for k in range(len(CHEST_XS))] + ["chest_eye_up"]}],
        [backdrop, rug, cushion] + walls + [look] + eyes + [spot] + [chest(k, x) for k, x in enumerate(CHEST_XS)],
        scale=(2, 2, 2))
    labels = node("Chest Labels", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 5}], [chest_label(k) for k in range(len(CHEST_XS))])
    return {"objects": [{"name": "ChestRoom", "children": [camera, light, room, labels]}]}


def chest_materials():
    return {
        "ChestWood": {"color": "#C98B5B", "colors": {"_TopColor": "#DDA574"}, "glossiness": 0.2},
        "ChestWoodDark": {"color": "#A96F45", "colors": {"_TopColor": "#C48A5C"}, "glossiness": 0.25},
        "Present": {"color": "#6FC3A5", "colors": {"_TopColor": "#93D8BF"}, "glossiness": 0.4},
        "Rug": {"color": "#BFA2E8", "colors": {"_TopColor": "#D3BFF0"}, "glossiness": 0.05},
        "Cushion": {"color": "#F3B562", "colors": {"_TopColor": "#F8CD8E"}, "glossiness": 0.1},
    }


def chest_game_ui():
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -250), size=(900, 130)),
                 [text("OPEN THE CHESTS", 84, INK, best=(40, 84)), loc("chest_room_title")])
    prize_skin = node("Skin", rt(pos=(60, -16), size=(260, 84)), [image("#D9735B", radius=42, band=10)], [
        node("Eye L", rt(pos=(70, 10), size=(44, 44)), [image(WHITE, radius=22, band=0)], [dot("Pupil", (5, -4), 20)]),
        node("Eye R", rt(pos=(112, 10), size=(44, 44)), [image(WHITE, radius=22, band=0)], [dot("Pupil", (5, -4), 20)])],
        id="chest_prize_skin")
    item = node("ItemBlock", rt(**STRETCH), [], [gift_icon("Gift", 110), prize_skin], id="chest_prize_item",
                active=False)
    item["children"][0]["components"][0]["anchoredPosition"] = [-150, -16]
    coins = node("CoinsBlock", rt(**STRETCH), [], [
        coin("Coin", (-110, -16), 100),
        node("Amount", rt(pos=(60, -16), size=(240, 100)), [text("500", 84, INK, best=(36, 84))],
             id="chest_prize_amount")], id="chest_prize_coins", active=False)
    prize = node("Best Prize", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -400), size=(560, 200)),
                 [image("#FFFFFFF0", radius=60, band=8)], [
                     node("Caption", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(500, 60)),
                          [text("BEST PRIZE", 44, "#B98A6A", best=(24, 44)), loc("best_prize")]),
                     item, coins])
    key = node("Key", rt(size=(KEY_SLOT + 20, KEY_SLOT + 20)),
               [{"type": "Animator", "controller": "controllers/ui/KeyIcon.json", "updateMode": "unscaledTime"}],
               [key_shape("Shape", size=KEY_SLOT + 20)], id="chest_key", active=False)
    keys = node("Keys", rt(pos=(0, -560), size=(600, 110)), [
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False}], [key], id="chest_keys")
    finger = node("Finger", rt(pos=(0, -160), size=(300, 200)),
                  [{"type": "Animation", "clip": "animations/ui/ShopHintBelow.json", "playAutomatically": True}], [
                      node("Bob", rt(size=(300, 200)), [], [
                          icon("Arrow Shadow", [(0, 60), (0, -10), (-30, 20), (0, -10), (30, 20)], 26, "#3A3A4840",
                               size=(300, 200)),
                          icon("Arrow", [(0, 66), (0, -4), (-30, 26), (0, -4), (30, 26)], 26, WHITE, size=(300, 200))])],
                  id="chest_finger", active=False)
    have = node("HaveKeysBlock", rt(**STRETCH), [], [
        node("Hint", rt(pos=(0, -690), size=(800, 100)),
             [text("TAP A CHEST", 64, WHITE, best=(30, 64)), shadow(0.45, -6), loc("tap_a_chest")])],
        id="chest_have", active=False)
    play = play_triangle("Play", (-210, 2), 1.0)
    dont = node("DontHaveKeysBlock", rt(**STRETCH), [], [
        pill_button("GetKeys", "chest_get_keys", (0, -640), (620, 170), ORANGE, "GET 3 KEYS", "get_keys", kids=[play],
                    label_pad=(150, 40))], id="chest_dont", active=False)
    cont = pill_button("Continue", "chest_continue", (0, -640), (620, 170), GREEN, "CONTINUE", "continue")
    cont["active"] = False
    no_thanks = node("NoThanks", rt(pos=(0, -830), size=(520, 100)),
                     [dict(text("No thanks", 54, "#3A3A48C8", bold=False), raycastTarget=True),
                      loc("no_thanks"), button("chest_nothanks")], id="chest_nothanks")
    return node("ChestGameUI", rt(**STRETCH), [{
        "type": "ChestGameUI", "NoThanksButton": "chest_nothanks", "ContinueButton": "chest_continue",
        "GetKeysButton": "chest_get_keys", "HaveKeysBlock": "chest_have", "DontHaveKeysBlock": "chest_dont",
        "_prizeItemBlock": "chest_prize_item", "_prizeCoinsBlock": "chest_prize_coins",
        "_prizeCoinsText": "chest_prize_amount", "_prizeSkin": "chest_prize_skin", "_keyItem": "chest_key",
        "_fingerObject": "chest_finger"}], [title, prize, keys, have, finger, dont, cont, no_thanks])


# ---- The tutorial's hand -----------------------------------------------------------------
def hand_shape(name="Hand", id_=None, comps=()):
    """A white gloved hand pointing up, drawn from rounded pieces with one dark outline; the
    node's point is the fingertip, so placing the node places the touch."""
    pieces = [  # (name, centre, size, turn)
        ("Thumb", (-40, -170), (52, 108), 38), ("Palm", (34, -196), (156, 150), 0),
        ("Pinky", (128, -152), (44, 74), 0), ("Ring", (96, -128), (50, 92), 0),
        ("Middle", (58, -112), (54, 104), 0), ("Index", (0, -72), (62, 156), 0)]

    def piece(label, centre, size, turn, color, grow):
        w, h = size[0] + 2 * grow, size[1] + 2 * grow
        n = node(label, rt(pos=centre, size=(w, h)), [image(color, radius=min(w, h) / 2, band=0)])
        return turned(n, turn) if turn else n
    shadow_ = [piece(p[0] + " Shadow", (p[1][0] + 10, p[1][1] - 14), p[2], p[3], "#3A3A4838", 8) for p in pieces]
    outline = [piece(p[0] + " Outline", p[1], p[2], p[3], INK, 8) for p in pieces]
    fill = [piece(*p, WHITE, 0) for p in pieces]
    nails = [node("Crease", rt(pos=(0, -128), size=(40, 8)), [image("#D8D4DC", radius=4, band=0)])]
    cuff = [node("Cuff Outline", rt(pos=(40, -282), size=(150, 52)), [image(INK, radius=20, band=0)]),
            node("Cuff", rt(pos=(40, -282), size=(134, 36)), [image(ACCENT, radius=14, band=0)])]
    return node(name, rt(size=(1, 1)), list(comps), shadow_ + outline + fill + nails + cuff, id=id_)


def swipe_hint_template():
    """The first level's lesson: a hand drags from the sausage along a winning swipe; the whole
    object goes with the first swipe (TutorialController). Nothing in it takes a touch."""
    ring = node("Touch Ring", rt(size=(1, 1)), [line(arc(0, 0, 52, 0, 360, 32), 10, "#FFFFFFB0")])
    hand = hand_shape("Hand", "hint_hand", [{"type": "CanvasGroup", "blocksRaycasts": False}])
    hand["children"].insert(0, ring)
    path = node("Path", rt(size=(1, 1)), [line([], 26, "#FFFFFF")], id="hint_path")
    # The caption pops in each time the lesson is shown (PlayAnimationWhenEnabled).
    label = node("Label", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(900, 110)),
                 [text("SWIPE TO FLING", 70, WHITE, best=(34, 70)), shadow(0.55, -6), loc("swipe_to_fling"),
                  {"type": "Animation", "clip": "animations/ui/HintPop.json", "playAutomatically": False},
                  {"type": "PlayAnimationWhenEnabled"}])
    hint = node("Hand Hint", rt(**STRETCH), [{
        "type": "SwipeHint", "_hand": "hint_hand", "_group": "hint_hand", "_path": "hint_path",
        "_swipe": [0.12, 0.25]}], [path, hand])
    return node("Swipe Hint", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 9},
        {"type": "TutorialController"}], [label, hint])


def hint_pop_clip():
    return anim_clip("HintPop", 0.45, scale_tracks([(0, 0.6), (0.25, 1.08), (0.45, 1)]))


def finger_cursor():
    """The hand that follows the player's finger when the hand preview is on (FingerCursor)."""
    return hand_shape("Finger Cursor", "ui_finger",
                      [{"type": "CanvasGroup", "blocksRaycasts": False}, {"type": "FingerCursor"}])


# ---- The surprise box: what the next level brings, tapped out of a present ---------------
BOX_Y = -2.6


def unlock_materials():
    return {
        "SurpriseBox": {"color": "#E46D4F", "colors": {"_TopColor": "#F08A6C"}, "glossiness": 0.35},
        "SurpriseRibbon": {"color": "#FFC83D", "colors": {"_TopColor": "#FFDA73"}, "glossiness": 0.5},
        "Pedestal": {"color": "#BFA2E8", "colors": {"_TopColor": "#D3BFF0"}, "glossiness": 0.1},
        "FridgeWhite": {"color": "#F4F1EC", "colors": {"_TopColor": "#FFFFFF"}, "glossiness": 0.5},
        "Steel": {"color": "#9AA3AE", "colors": {"_TopColor": "#C3CAD2"}, "glossiness": 0.7},
        "BedWood": {"color": "#B9825A", "colors": {"_TopColor": "#D09A70"}, "glossiness": 0.2},
        "Blanket": {"color": "#6FA8DC", "colors": {"_TopColor": "#93C0E8"}, "glossiness": 0.1},
        "Pillow": {"color": "#FFF6E6", "colors": {"_TopColor": "#FFFFFF"}, "glossiness": 0.1},
        "ToolboxRed": {"color": "#D8453B", "colors": {"_TopColor": "#EA6A5F"}, "glossiness": 0.4},
        "Tyre": {"color": "#3A3A48", "colors": {"_TopColor": "#55556A"}, "glossiness": 0.3},
        "ToyBlue": {"color": "#4DA6FF", "colors": {"_TopColor": "#7CBDFF"}, "glossiness": 0.3},
        "ToyGreen": {"color": "#4CC46B", "colors": {"_TopColor": "#74D68C"}, "glossiness": 0.3},
        "ToyYellow": {"color": "#FFC83D", "colors": {"_TopColor": "#FFDA73"}, "glossiness": 0.3},
        "ToyPink": {"color": "#FF8FC7", "colors": {"_TopColor": "#FFB0D8"}, "glossiness": 0.3},
    }


def unlock_models():
    """The display models (templates/unlock/): static meshes only, so nothing in them moves
    or kills; each about three units across, standing on its own origin."""
    m = lambda n: "materials/bonus/%s.json" % n
    saw_teeth = [obj("Tooth %d" % k, (1.25 * math.sin(2 * math.pi * k / 12), 1.25 * math.cos(2 * math.pi * k / 12), 0),
                     [mesh("Box", (0.36, 0.36, 0.16), "materials/SawTooth.json", 0.04)], rotation=(0, 0, 45 - 30 * k))
                 for k in range(12)]
    saw = obj("Saw", (0, 1.4, 0), children=[
        obj("Disc", (0, 0, 0), [mesh("Cylinder", (2.6, 0.18, 2.6), "materials/Saw.json")], rotation=(90, 0, 0)),
        obj("Shine", (0.3, 0.35, -0.1), [mesh("Cylinder", (1.4, 0.05, 1.4), "materials/SawShine.json")],
            rotation=(90, 0, 0)),
        obj("Hub", (0, 0, -0.12), [mesh("Cylinder", (0.6, 0.2, 0.6), "materials/SawDark.json")], rotation=(90, 0, 0))]
        + saw_teeth)
    button_ = obj("Button", (0, 0, 0), children=[
        obj("Base", (0, 0.3, 0), [mesh("Box", (2.6, 0.6, 1.6), "materials/ButtonBase.json", 0.15)]),
        obj("Cap", (0, 0.8, 0), [mesh("Cylinder", (1.6, 0.5, 1.2), "materials/ButtonRed.json")])])
    spinner = obj("Spinning Bar", (0, 1.5, 0), children=[
        obj("Bar", (0, 0, 0), [mesh("Box", (3.4, 0.4, 0.5), "materials/Spinner.json", 0.15)], rotation=(0, 0, 20)),
        obj("Hub", (0, 0, -0.3), [mesh("Cylinder", (0.7, 0.3, 0.7), "materials/SpinnerHub.json")],
            rotation=(90, 0, 0))])
    kitchen = obj("Kitchen", (0, 0, 0), children=[
        obj("Fridge", (0, 1.6, 0), [mesh("Box", (1.8, 3.2, 1.4), m("FridgeWhite"), 0.2)]),
        obj("Split", (0, 2.3, -0.71), [mesh("Box", (1.7, 0.06, 0.04), m("Steel"))]),
        obj("Handle Top", (0.6, 2.8, -0.75), [mesh("Box", (0.12, 0.6, 0.1), m("Steel"), 0.04)]),
        obj("Handle", (0.6, 1.6, -0.75), [mesh("Box", (0.12, 1.0, 0.1), m("Steel"), 0.04)]),
        obj("Magnet", (-0.4, 1.2, -0.72), [mesh("Sphere", (0.3, 0.3, 0.1), m("ToyYellow"))])])
    bedroom = obj("Bedroom", (0, 0, 0), children=[
        obj("Frame", (0, 0.5, 0), [mesh("Box", (3.2, 0.6, 1.6), m("BedWood"), 0.12)]),
        obj("Head", (-1.5, 1.2, 0), [mesh("Box", (0.25, 1.8, 1.6), m("BedWood"), 0.1)]),
        obj("Blanket", (0.3, 1.0, -0.02), [mesh("Box", (2.4, 0.4, 1.62), m("Blanket"), 0.18)]),
        obj("Pillow", (-1.0, 1.15, -0.02), [mesh("Box", (0.7, 0.35, 1.2), m("Pillow"), 0.16)])])
    garage = obj("Garage", (0, 0, 0), children=[
        obj("Toolbox", (-0.5, 0.6, 0), [mesh("Box", (2.2, 1.2, 1.1), m("ToolboxRed"), 0.12)]),
        obj("Lid Line", (-0.5, 0.9, -0.56), [mesh("Box", (2.1, 0.06, 0.04), "materials/SawDark.json")]),
        obj("Handle", (-0.5, 1.45, 0), [mesh("Box", (1.0, 0.14, 0.2), m("Steel"), 0.05)]),
        obj("Tyre", (1.2, 0.9, 0.3), [mesh("Cylinder", (1.8, 0.6, 1.8), m("Tyre"))], rotation=(90, 0, 0)),
        obj("Rim", (1.2, 0.9, -0.02), [mesh("Cylinder", (0.8, 0.1, 0.8), m("Steel"))], rotation=(90, 0, 0))])
    kidsroom = obj("Kids Room", (0, 0, 0), children=[
        obj("Block 1", (-0.8, 0.5, 0), [mesh("Box", (1.0, 1.0, 1.0), m("ToyBlue"), 0.1)]),
        obj("Block 2", (0.3, 0.5, 0), [mesh("Box", (1.0, 1.0, 1.0), m("ToyGreen"), 0.1)], rotation=(0, 0, 8)),
        obj("Block 3", (-0.25, 1.5, 0), [mesh("Box", (1.0, 1.0, 1.0), m("ToyYellow"), 0.1)], rotation=(0, 0, -6)),
        obj("Ball", (1.4, 0.5, -0.1), [mesh("Sphere", (1.0, 1.0, 1.0), m("ToyPink"))])])
    models = {"Saw": saw, "Button": button_, "SpinningBar": spinner, "Kitchen": kitchen, "Bedroom": bedroom,
              "Garage": garage, "Kidsroom": kidsroom}
    models.update(mechanic_unlock_models())
    return models


def _looks_only(o, skip_materials=()):
    """A copy of a level template object with only its meshes: no colliders, bodies or
    behaviours, so the copy cannot move, push or kill; None when nothing in it is drawn."""
    if "template" in o:
        return None
    comps = [c for c in o.get("components", [])
             if c.get("type") == "MeshRenderer" and c.get("_material") not in skip_materials]
    children = [k for k in (_looks_only(c, skip_materials) for c in o.get("children", [])) if k]
    if not comps and not children:
        return None
    out = {"name": o.get("name", "Part")}
    if "transform" in o:
        out["transform"] = {k: v for k, v in o["transform"].items() if k in ("position", "rotation", "scale")}
    if comps:
        out["components"] = comps
    if children:
        out["children"] = children
    return out


def _quat(rotation):
    """A transform's rotation (Euler degrees as the engine reads them, y then x then z, or a
    quaternion [x, y, z, w]) as a quaternion (w, x, y, z)."""
    if rotation is None:
        return (1.0, 0.0, 0.0, 0.0)
    if len(rotation) == 4:
        x, y, z, w = rotation
        return (w, x, y, z)
    def axis(deg, ax):
        h = math.radians(deg) / 2
        v = [0.0, 0.0, 0.0]
        v[ax] = math.sin(h)
        return (math.cos(h), v[0], v[1], v[2])
    rx, ry, rz = rotation
    return _qmul(_qmul(axis(ry, 1), axis(rx, 0)), axis(rz, 2))


def _qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def _qrot(q, v):
    w, x, y, z = q
    r = _qmul(_qmul(q, (0.0, v[0], v[1], v[2])), (w, -x, -y, -z))
    return (r[1], r[2], r[3])


def _bounds(o, place=None):
    """Box (min x, min y, max x, max y) of an object's meshes as the camera sees them."""
    # `place` maps a local point to the model's space: the chain of parent transforms.
    place = place or (lambda p: p)
    t = o.get("transform", {})
    pos = t.get("position", [0, 0, 0])
    rot = _quat(t.get("rotation"))
    sc = t.get("scale", [1, 1, 1])
    local = lambda p: place(tuple(a + b for a, b in zip(_qrot(rot, tuple(p[i] * sc[i] for i in range(3))), pos)))
    box = [math.inf, math.inf, -math.inf, -math.inf]
    for c in o.get("components", []):
        sx, sy, sz = c.get("_size", [1, 1, 1])
        if c.get("_mesh") in ("Cylinder", "Capsule", "Cone"):
            sz = max(sx, sz)
        for cx in (-sx / 2, sx / 2):
            for cy in (-sy / 2, sy / 2):
                for cz in (-sz / 2, sz / 2):
                    x, y, _ = local((cx, cy, cz))
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    for ch in o.get("children", []):
        b = _bounds(ch, local)
        box = [min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3])]
    return box


def _display_model(name, parts, width=3.2, height=2.6, rotation=None):
    """`parts` (objects) made at most `width` across and `height` tall, centred on x and
    standing on the model's origin, as every unlock model stands in the surprise box."""
    turn = obj("Turn", (0, 0, 0), children=parts, rotation=rotation)
    inner = obj("Model", (0, 0, 0), children=[turn])
    x0, y0, x1, y1 = _bounds(inner)
    k = min(width / max(x1 - x0, 1e-3), height / max(y1 - y0, 1e-3))
    inner["transform"] = {"position": [round(-(x0 + x1) / 2 * k, 4), round(-y0 * k, 4), 0], "scale": [round(k, 4)] * 3}
    return obj(name, (0, 0, 0), children=[inner])


def _from_level_template(name, template, width=3.2, extra=(), rotation=None, skip=(), edit=None):
    with open(os.path.join(ROOT, "templates/%s.json" % template), encoding="utf-8") as f:
        looks = _looks_only(json.load(f), skip)
    looks["transform"] = {k: v for k, v in looks.get("transform", {}).items() if k == "rotation"}
    if edit:
        edit(looks)
    return _display_model(name, [looks] + list(extra), width, rotation=rotation)


def mechanic_unlock_models():
    """The later levels' mechanics, each built from its level template's meshes (so the box
    shows the very thing the next level holds); what a template draws by code (a rope, the
    water, a sausage's skin) is added as plain meshes."""
    lm = lambda n: "materials/launchers/%s.json" % n
    def short_rope(looks):
        # The level's weight hangs seven units down; the model's hangs close under its plate.
        for child in looks.get("children", []):
            if child["name"] == "Weight":
                child["transform"]["position"] = [0, -2.6, 0]
    rope = [obj("Rope", (0, -1.2, 0), [mesh("Cylinder", (0.12, 2.6, 0.12), lm("String"))])]
    balloon_string = [obj("String", (0, -1.6, 0), [mesh("Cylinder", (0.08, 2.2, 0.08), lm("String"))])]
    water = [obj("Basin", (0, 0.2, 0), [mesh("Box", (3.4, 0.4, 1.6), "materials/water/Basin.json", 0.1)]),
             obj("Volume", (0, 1.0, 0), [mesh("Box", (3.0, 1.3, 1.3), "materials/water/VolumePlain.json", 0.05)]),
             obj("Surface", (0, 1.67, 0), [mesh("Box", (3.0, 0.08, 1.3), "materials/water/SurfacePlain.json")]),
             obj("Wall L", (-1.6, 1.0, 0), [mesh("Box", (0.2, 1.7, 1.6), "materials/water/Basin.json", 0.06)]),
             obj("Wall R", (1.6, 1.0, 0), [mesh("Box", (0.2, 1.7, 1.6), "materials/water/Basin.json", 0.06)])]
    bot_parts = [obj("Part %d" % k, (-1.25 + 0.5 * k, 0.5 + 0.22 * math.sin(k * 0.9), 0),
                     [mesh("Capsule", (0.8, 1.0, 0.8), "materials/BotSausage.json")], rotation=(0, 0, 90))
                 for k in range(6)]
    bot_eyes = [obj("Eye %d" % k, (0.95 + 0.34 * k, 1.0, -0.38), [mesh("Sphere", (0.3, 0.3, 0.1), "materials/EyeWhite.json")])
                for k in range(2)]
    bot_pupils = [obj("Pupil %d" % k, (0.98 + 0.34 * k, 1.0, -0.45),
                      [mesh("Sphere", (0.14, 0.14, 0.06), "materials/EyePupil.json")]) for k in range(2)]
    return {
        "Glass": _from_level_template("Glass", "Glass", 2.6),
        "Bomb": _from_level_template("Bomb", "Bomb", 2.6),
        "Knife": _from_level_template("Knife", "Knife", 3.4),
        "HomingBomb": _from_level_template("Homing Bomb", "HomingBomb", 2.8),
        "Rope": _from_level_template("Rope", "HangingWeight", 3.4, rope, edit=short_rope),
        "Trampoline": _from_level_template("Trampoline", "Trampoline"),
        "Toaster": _from_level_template("Toaster", "Toaster"),
        # The level's air column is drawn by its particles; the model is the fan alone, its
        # grille tipped towards the camera.
        "Fan": _from_level_template("Fan", "Fan", skip=(lm("Air"),), rotation=(-65, 0, 0)),
        "Balloon": _from_level_template("Balloon", "Balloon", 3.4, balloon_string),
        # A portal faces along its forward axis: turned to face the camera.
        "Portal": _from_level_template("Portal", "Portal", rotation=(-90, 0, 0)),
        "Water": _display_model("Water", water),
        "SlowMotion": _from_level_template("Slow Motion", "TimeBubble", 2.8),
        "Cannon": _from_level_template("Cannon", "Cannon"),
        "Crossbow": _from_level_template("Crossbow", "Crossbow"),
        "Bots": _display_model("Bots", bot_parts + bot_eyes + bot_pupils, 3.4),
    }


def surprise_box_clips():
    """The box's clips (animations/bonus/): a slow breathing wobble while it waits, a squash
    on each tap, the lid flying off; the rig's turn; the model's rise out of the box."""
    def squash(keys):
        return [curve("Body", "localScale.x", [(t, 1 + d) for t, d in keys], "smooth"),
                curve("Body", "localScale.y", [(t, 1 - d) for t, d in keys], "smooth"),
                curve("Body", "localScale.z", [(t, 1 + d) for t, d in keys], "smooth")]
    return {
        "SurpriseBoxIdle": clip("SurpriseBoxIdle", 1.6, squash([(0, 0), (0.8, 0.03), (1.6, 0)]) +
                                [curve("Lid", "localPosition.y", [(0, 1.0), (0.8, 1.08), (1.6, 1.0)], "smooth")],
                                wrap="loop"),
        "SurpriseBoxTap": clip("SurpriseBoxTap", 0.3, squash([(0, 0), (0.08, 0.12), (0.2, -0.05), (0.3, 0)]) +
                               [curve("Lid", "localPosition.y", [(0, 1.0), (0.08, 0.9), (0.18, 1.35), (0.3, 1.0)],
                                      "smooth"),
                                curve("", "localEulerAngles.z", [(0, 0), (0.08, 6), (0.2, -4), (0.3, 0)], "smooth")]),
        "SurpriseBoxOpen": clip("SurpriseBoxOpen", 0.5, squash([(0, 0), (0.1, 0.15), (0.25, -0.06), (0.5, 0)]) + [
            curve("Lid", "localPosition.y", [(0, 1.0), (0.25, 4.5), (0.5, 9)], "smooth"),
            curve("Lid", "localPosition.x", [(0, 0), (0.5, -5)], "smooth"),
            curve("Lid", "localEulerAngles.z", [(0, 0), (0.5, 70)], "smooth"),
            curve("Lid", "active", [(0, 1), (0.5, 0)])]),
        "SurpriseRigIdle": clip("SurpriseRigIdle", 0.1, [curve("", "localEulerAngles.y", [(0, 0)])]),
        # A sway rather than a full turn: a flat model (a saw) never shows only its edge.
        "SurpriseRigTurn": clip("SurpriseRigTurn", 4, [curve("", "localEulerAngles.y", [(0, 0), (1, 35), (3, -35), (4, 0)],
                                                             "smooth")], wrap="loop"),
        "SurpriseRise": clip("SurpriseRise", 0.8, [
            curve("", "localPosition.y", [(0, BOX_Y + 0.5), (0.5, 1.2), (0.8, 0.9)], "smooth")]),
    }


def surprise_box_controller():
    clip_of = lambda n: "animations/bonus/%s.json" % n
    return {"parameters": [{"name": "Tap", "type": "trigger"}, {"name": "Open", "type": "trigger"}],
            "defaultState": "Default_surpriseBox",
            "states": [{"name": "Default_surpriseBox", "clip": clip_of("SurpriseBoxIdle")},
                       {"name": "Tap", "clip": clip_of("SurpriseBoxTap"), "loop": False},
                       {"name": "Open", "clip": clip_of("SurpriseBoxOpen"), "loop": False}],
            "transitions": [
                {"from": "Default_surpriseBox", "to": "Tap", "duration": 0,
                 "conditions": [{"parameter": "Tap", "mode": "if"}]},
                {"from": "Tap", "to": "Tap", "duration": 0, "conditions": [{"parameter": "Tap", "mode": "if"}]},
                {"from": "Tap", "to": "Open", "duration": 0, "conditions": [{"parameter": "Open", "mode": "if"}]},
                {"from": "Default_surpriseBox", "to": "Open", "duration": 0,
                 "conditions": [{"parameter": "Open", "mode": "if"}]}]}


def surprise_rig_controller():
    clip_of = lambda n: "animations/bonus/%s.json" % n
    return {"parameters": [{"name": "Delay", "type": "trigger"}], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": clip_of("SurpriseRigIdle")},
                       {"name": "Turn", "clip": clip_of("SurpriseRigTurn")}],
            "transitions": [{"from": "Idle", "to": "Turn", "duration": 0,
                             "conditions": [{"parameter": "Delay", "mode": "if"}]}]}


def surprise_rise_controller():
    return {"parameters": [], "defaultState": "Rise",
            "states": [{"name": "Rise", "clip": "animations/bonus/SurpriseRise.json", "loop": False}],
            "transitions": []}


def surprise_box_scene():
    """The surprise box: a present on a round pedestal in a soft room, seen by its own
    camera; the model waits hidden inside and rises out on a turning rig when it bursts."""
    m = lambda n: "materials/bonus/%s.json" % n
    camera = obj("Main Camera", (0, 1.5, -20), [
        {"type": "Camera", "_orthographic": True, "_orthographicSize": 7.5, "_nearClipPlane": 0.5,
         "_farClipPlane": 100, "_clearFlags": "Gradient", "_backgroundColor": "#F3E9FF",
         "_backgroundColorBottom": "#FFE3CF"}], rotation=(6, 0, 0))
    camera["tag"] = "MainCamera"
    light = obj("Light", (0, 0, 0), [{"type": "Light"}], rotation=(40, 30, 0))
    backdrop = obj("Backdrop", (0, 0, 0), children=[
        # Low at the sides: nothing stands behind the captions in either orientation.
        obj("Shelf", (-8, -3.2, 30), [mesh("Box", (5, 6, 1), "materials/BackdropFurniture.json", 0.5)]),
        obj("Shelf 2", (8, -3.8, 30), [mesh("Box", (5, 5, 1), "materials/BackdropFurniture.json", 0.5)]),
        obj("Lamp", (-8, 0.4, 30), [mesh("Sphere", (1.6, 1.6, 1), "materials/BackdropWindow.json")])])
    pedestal = obj("Pedestal", (0, BOX_Y - 1.45, 0.5), [mesh("Cylinder", (6.5, 0.7, 3.2), m("Pedestal"))])
    body = obj("Body", (0, 0, 0), children=[
        obj("Box", (0, 0, 0), [mesh("Box", (2.6, 2.0, 2.2), m("SurpriseBox"), 0.16)]),
        obj("Ribbon V", (0, 0, -0.02), [mesh("Box", (0.4, 2.04, 2.26), m("SurpriseRibbon"), 0.05)]),
        obj("Ribbon H", (0, 0, 0), [mesh("Box", (2.64, 0.4, 2.26), m("SurpriseRibbon"), 0.05)])])
    lid = obj("Lid", (0, 1.0, 0), children=[
        obj("Top", (0, 0.2, 0), [mesh("Box", (2.9, 0.55, 2.45), m("SurpriseBox"), 0.16)]),
        obj("Ribbon", (0, 0.2, -0.02), [mesh("Box", (0.42, 0.58, 2.5), m("SurpriseRibbon"), 0.05)]),
        obj("Bow L", (-0.45, 0.75, 0), [mesh("Sphere", (0.8, 0.55, 0.5), m("SurpriseRibbon"))], rotation=(0, 0, 25)),
        obj("Bow R", (0.45, 0.75, 0), [mesh("Sphere", (0.8, 0.55, 0.5), m("SurpriseRibbon"))], rotation=(0, 0, -25))])
    # Switched on when the box bursts (it plays as it wakes).
    burst = {"template": "effects/templates/Confetti.json", "name": "Burst", "id": "sb_burst", "active": False,
             "transform": {"position": [0, 0.8, -1.5]}}
    box = obj("Surprise Box", (0, BOX_Y, 0), [
        {"type": "Animator", "controller": "controllers/bonus/SurpriseBox.json", "updateMode": "unscaledTime"}],
        [body, lid, burst], id="sb_box")
    rig = obj("Rotate Rig", (0, 0, 0), [
        {"type": "Animator", "controller": "controllers/bonus/SurpriseRig.json", "updateMode": "unscaledTime"}],
        id="sb_rig")
    spawn = obj("Spawn Point", (0, BOX_Y + 0.5, 0), [
        {"type": "Animator", "controller": "controllers/bonus/SurpriseRise.json", "updateMode": "unscaledTime"}],
        id="sb_spawn")
    root = obj("Box Room", (0, 0, 0), [
        {"type": "SurpriseBox", "_spawnPoint": "sb_spawn", "_rotateAnimator": "sb_rig", "_surpriseBoxAnimator": "sb_box",
         "_spawnPointAnimator": "sb_spawn", "_burst": "sb_burst", "_tapsCount": 2, "_spawnObjectDelay": 2,
         "_showCollectButtonDelay": 1.5}], [backdrop, pedestal, box, rig, spawn])
    return {"objects": [{"name": "SurpriseBox", "children": [camera, light, root]}]}


def unlock_box_ui():
    """Over the box scene: "a surprise!" and the tap hint, then what it held and collect."""
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -230), size=(960, 150)),
                 [text("A SURPRISE!", 100, INK, best=(44, 100)), loc("unlock_surprise")], id="ub_title")
    kind = node("Kind", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -200), size=(900, 80)),
                [text("NEW MECHANIC", 56, "#B98A6A", best=(26, 56))], id="ub_kind", active=False)
    name = node("Name", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -280), size=(960, 150)),
                [text("SAW", 110, INK, best=(44, 110)), shadow(0.12, -6)], id="ub_name", active=False)
    finger = node("Finger", rt(pos=(0, 190), size=(300, 200)),
                  [{"type": "Animation", "clip": "animations/ui/ShopHintBelow.json", "playAutomatically": True}], [
                      node("Bob", rt(size=(300, 200)), [], [
                          icon("Arrow Shadow", [(0, 60), (0, -10), (-30, 20), (0, -10), (30, 20)], 26, "#3A3A4840",
                               size=(300, 200)),
                          icon("Arrow", [(0, 66), (0, -4), (-30, 26), (0, -4), (30, 26)], 26, WHITE, size=(300, 200))])],
                  id="ub_finger", active=False)
    tap = node("TapToOpen", rt(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 330), size=(900, 110)),
               [text("TAP TO OPEN", 72, INK, best=(30, 72)), loc("tap_to_open")],
               id="ub_tap", active=False)
    collect = pill_button("Collect", "ub_collect", (0, -680), (620, 180), GREEN, "COLLECT", "collect",
                          label_pad=(50, 50))
    collect["active"] = False
    collect["components"] += appear((0, -60))

    def land(target, pos, amin=(0.5, 0.5), pivot=(0.5, 0.5)):
        return {"target": target, "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
                "position": list(pos)}
    # Landscape (a canvas 1920 by 1080): the words over the box, collect in the corner below right.
    landscape = [land("ub_title", (0, -60), (0.5, 1), (0.5, 1)), land("ub_kind", (0, -40), (0.5, 1), (0.5, 1)),
                 land("ub_name", (0, -110), (0.5, 1), (0.5, 1)), land("ub_tap", (0, 60), (0.5, 0), (0.5, 0)),
                 land("ub_finger", (0, 130)), land("ub_collect", (620, -360))]
    return node("UnlockBoxUI", rt(**STRETCH), [{"type": "OrientationLayout", "_landscape": landscape}, {
        "type": "UnlockBoxUI", "CollectButton": "ub_collect", "_titleTextMesh": "ub_title",
        "_unlockTextMesh": "ub_name", "_unlockKindText": "ub_kind", "_tapToOpen": "ub_tap",
        "_fingerImage": "ub_finger"}], [title, kind, name, finger, tap, collect])


def gift_present_clips():
    """The gift render box's present: closed while idle; "Show" squashes it, throws the lid
    off (PlayParticles at the pop) and shrinks the box away so the prize stands free."""
    return {
        "GiftPresentIdle": clip("GiftPresentIdle", 0.1, [curve("Body", "localScale.y", [(0, 1)])]),
        "GiftPresentShow": dict(clip("GiftPresentShow", 0.9, [
            curve("Body", "localScale.x", [(0, 1), (0.2, 1.15), (0.35, 0.95), (0.6, 0.9), (0.9, 0)], "smooth"),
            curve("Body", "localScale.y", [(0, 1), (0.2, 0.8), (0.35, 1.1), (0.6, 0.9), (0.9, 0)], "smooth"),
            curve("Body", "localScale.z", [(0, 1), (0.9, 0)], "smooth"),
            curve("Lid", "localPosition.y", [(0, 0.62), (0.2, 0.5), (0.35, 1.6), (0.9, 4)], "smooth"),
            curve("Lid", "localEulerAngles.z", [(0, 0), (0.35, 20), (0.9, 80)], "smooth")]),
            events=[{"time": 0.35, "function": "PlayParticles"}]),
    }


def gift_present_controller():
    clip_of = lambda n: "animations/bonus/%s.json" % n
    return {"parameters": [], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": clip_of("GiftPresentIdle")},
                       {"name": "Show", "clip": clip_of("GiftPresentShow"), "loop": False}],
            "transitions": []}


def gift_render_box():
    """The gift's photo studio in the UI scene, far from every room (x = 1000): a camera
    filming the spawn point where the prize drops, a floor and walls to keep a sausage in
    view, and a present in front that pops open when the box becomes active."""
    x = 1000
    m = lambda n: "materials/bonus/%s.json" % n
    camera = obj("Camera", (x, 0.3, -10), [
        {"type": "Camera", "enabled": False, "_orthographic": True, "_orthographicSize": 2.6, "_clearFlags": "SolidColor",
         "_backgroundColor": "#FFF6E6", "_depth": -10}], id="gift_camera")
    light = obj("Light", (x, 0, 0), [{"type": "Light"}], rotation=(40, -30, 0))
    point = obj("Spawn Point", (x, 0.4, 0), id="gift_point")
    look = obj("Look Point", (x, 0.6, -6), id="gift_look")
    colliders = [obj("Floor", (x, -1.2, 0), [{"type": "BoxCollider", "size": [8, 0.4, 4]}])] + [
        obj("Wall %s" % side, (x + dx, 1.5, 0), [{"type": "BoxCollider", "size": [0.4, 6, 4]}])
        for side, dx in (("L", -2.2), ("R", 2.2))] + [
        obj("Ceiling", (x, 3.4, 0), [{"type": "BoxCollider", "size": [8, 0.4, 4]}])]
    burst = {"template": "effects/templates/Confetti.json", "name": "Burst", "id": "gift_burst",
             "transform": {"position": [0, 0.6, -0.5], "scale": [0.35, 0.35, 0.35]},
             "overrides": {"": {"components": {"ParticleSystem": {"_playOnAwake": False}}}}}
    present = obj("Present", (x, -0.45, -1.2), [
        {"type": "Animator", "controller": "controllers/bonus/GiftPresent.json", "updateMode": "unscaledTime"},
        {"type": "PresentBox", "_particles": "gift_burst", "_isGift": True}], [
        obj("Body", (0, 0, 0), children=[
            obj("Box", (0, 0, 0), [mesh("Box", (1.3, 0.95, 1.0), m("SurpriseBox"), 0.1)]),
            obj("Ribbon V", (0, 0, -0.02), [mesh("Box", (0.22, 0.97, 1.04), m("SurpriseRibbon"), 0.03)])]),
        obj("Lid", (0, 0.62, 0), children=[
            obj("Top", (0, 0, 0), [mesh("Box", (1.45, 0.3, 1.1), m("SurpriseBox"), 0.1)]),
            obj("Bow", (0, 0.3, 0), [mesh("Sphere", (0.5, 0.35, 0.35), m("SurpriseRibbon"))])]),
        burst], id="gift_present_box")
    return obj("Gift Render Box", (0, 0, 0), [
        {"type": "GiftRenderBox", "_camera": "gift_camera", "_spawnPoint": "gift_point", "_lookPoint": "gift_look",
         "_giftBoxAnimator": "gift_present_box", "_textureSize": 512}],
        [camera, light, point, look, present] + colliders)


def ui_scene():
    # Later screens draw over earlier ones: the coin counter stays above the victory dim.
    # The reward overlay comes last, over everything.
    screens = ["templates/ui/TitleUI.json", "templates/ui/GameUI.json", "templates/ui/DefeatUI.json",
               "templates/ui/VictoryUI.json", "templates/ui/EndScreenUI.json", "templates/ui/ShopUI.json", "templates/ui/FortunaGameUI.json", "templates/ui/ChestGameUI.json",
               "templates/ui/UnlockBoxUI.json",
               "templates/ui/UnlockUI.json",
               "templates/ui/GiftBoxUI.json",
               "templates/ui/CoinsUI.json",
               "templates/ui/LevelsMenuUI.json",
               "templates/ui/RewardUI.json",
               "templates/ui/DebugUI.json"]
    canvas = node("UI", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 10},
        {"type": "UIController", "_container": "ui_screens", "_transition": "ui_transition", "_uiScreens": screens},
        {"type": "UIService"},
        {"type": "SaveFailedNotice"}], [
        node("Screens", rt(**STRETCH), [], id="ui_screens"),
        finger_cursor(),
        node("Transition", rt(**STRETCH), [image("#FFF3E2", raycast=True),
                                           {"type": "TransitionController", "TransitionImage": "ui_transition"}],
             id="ui_transition")])
    events = {"name": "EventSystem", "components": [{"type": "EventSystem"}]}
    return {"objects": [canvas, events, gift_render_box()]}


def sausage_logo(pos):
    return node("Sausage", rt(pos=pos, size=(520, 150)), [image("#D9735B", radius=75, band=14)], [
        node("Highlight", rt(pos=(0, 34), size=(400, 34)), [image("#EE9A80", radius=17, band=0)]),
        node("Eye L", rt(pos=(150, 12), size=(64, 64)), [image(WHITE, radius=32, band=0)],
             [node("Pupil", rt(pos=(8, -4), size=(30, 30)), [image(INK, radius=15, band=0)])]),
        node("Eye R", rt(pos=(214, 12), size=(64, 64)), [image(WHITE, radius=32, band=0)],
             [node("Pupil", rt(pos=(8, -4), size=(30, 30)), [image(INK, radius=15, band=0)])])])


def splash_scene():
    sausage = sausage_logo((0, 260))
    logo = node("Logo", rt(**STRETCH), [], [
        node("Backdrop", rt(**STRETCH), [image("#FFF3E0", raycast=True)]),
        node("Glow", rt(pos=(0, 120), size=(900, 900)), [image("#FFE6C4", radius=450, band=0)]),
        sausage,
        node("Title", rt(pos=(0, 20), size=(960, 240)),
             [text("forkfall", 190, "#D9735B", best=(80, 190)), shadow(0.18, -8)]),
        node("Tagline", rt(pos=(0, -120), size=(900, 90)),
             [text("SWIPE TO FLING", 52, "#B98A6A", bold=False), loc("swipe_to_fling")])], id="splash_logo")
    bar = node("Progress Bar", rt(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 260), size=(700, 64)), [
        image("#FFFFFF", radius=32, band=6)], [
        node("Fill", rt(pos=(0, 2), size=(676, 42)), [dict(image(GREEN, radius=21, band=6), imageType="Filled",
                                                            fillMethod="Horizontal", fillAmount=0)], id="splash_fill"),
        node("Label", rt(pos=(0, 90), size=(700, 80)), [text("LOADING...", 48, "#B98A6A"), loc("loading")])],
        id="splash_bar")
    canvas = node("Splash", rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 20},
        {"type": "SplashUI", "_objects": ["splash_logo", "splash_bar"], "_fillImage": "splash_fill"}],
        [dict(logo, active=False), dict(bar, active=False)])
    return {"objects": [canvas]}


# ---- Level menu, roadmap and debug panel -------------------------------------------------
LEVEL_CELL = 168
LEVEL_GAP = 36
LEVELS_PER_ROW = 5
# Played levels take the colour of their location (Kitchen, Bedroom, Garage, Kidsroom).
LOCATION_TONES = ["#F2B38F", "#9FC1E8", "#D9C3A0", "#BFA2E8"]


def crown_icon(color=GOLD, size=(96, 96)):
    pts = [(-30, -18), (-34, 20), (-16, 2), (0, 28), (16, 2), (34, 20), (30, -18), (-30, -18)]
    return [icon("Crown", pts, 10, color, size=size), node("Band", rt(pos=(0, -24), size=(64, 12)),
                                                          [image(color, radius=6, band=0)])]


def target_icon(color="#E46D4F"):
    return [node("Ring", rt(size=(84, 84)), [image(color, radius=42, band=0)]),
            node("Gap", rt(size=(58, 58)), [image(WHITE, radius=29, band=0)]),
            node("Bull", rt(size=(30, 30)), [image(color, radius=15, band=0)])]


def spark_icon(color=ACCENT):
    arms = [icon("Arm %d" % i, [(0, 0), (34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a)))], 12, color)
            for i, a in enumerate(range(0, 360, 60))]
    return arms + [node("Core", rt(size=(36, 36)), [image(color, radius=18, band=0)])]


def roadmap_check_clip():
    return clip("RoadmapCheck", 0.4, scale_curves("", [(0, 0), (0.22, 1.3), (0.4, 1)]) +
                [curve("", "localEulerAngles.z", [(0, -40), (0.22, 8), (0.4, 0)])])


def roadmap_node(k):
    d = 96
    return node("Slot %d" % k, rt(size=(d, d)), [{"type": "LayoutElement", "preferredWidth": d, "preferredHeight": d}], [
        node("Node", rt(**STRETCH), [{"type": "RoadmapItemUI", "_textMesh": "rm_text_%d" % k, "_check": "rm_check_%d" % k,
                                      "_new": "rm_new_%d" % k, "_icon": "rm_icon_%d" % k, "_back": "rm_back_%d" % k,
                                      "_checkAnimation": "rm_check_%d" % k}], [
            node("Back", rt(size=(d, d)), [image(WHITE, radius=d / 2, band=6), shadow(0.3, -4)], id="rm_back_%d" % k),
            node("Number", rt(**STRETCH), [text("1", 50, INK, best=(26, 50))], id="rm_text_%d" % k),
            node("Icon", rt(size=(d, d)), [], id="rm_icon_%d" % k, active=False),
            node("Check", rt(size=(d, d)), [image(GREEN, radius=d / 2, band=6),
                                            {"type": "Animation", "clip": "animations/ui/RoadmapCheck.json",
                                             "playAutomatically": False}],
                 [icon("Tick", [(-24, 0), (-7, -18), (26, 18)], 13, WHITE, size=(d, d))], id="rm_check_%d" % k,
                 active=False),
            node("New", rt(pos=(34, 40), size=(76, 40)), [image("#E46D4F", radius=20, band=0)], [
                node("Label", rt(**STRETCH), [text("NEW", 26, best=(18, 26))])], id="rm_new_%d" % k, active=False)])])


def roadmap(nodes=10):
    """The episode's road of stages on the victory screen (RoadmapUI)."""
    line = node("Line", rt(**STRETCH), [line_comp("#FFFFFFB0", 12)], id="rm_line")
    container = node("Container", rt(size=(0, 96)), [
        {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
        [roadmap_node(k) for k in range(nodes)], id="rm_container")
    road = node("Map", rt(size=(250, 96)), [], [line, container], id="rm_map")
    finish = node("Finish", rt(size=(760, 120)), [image(GOLD, radius=65, band=10)], [
        node("Star", rt(amin=(0, 0.5), pos=(80, 4), size=(90, 90)), [], [
            icon("Face", star_points(40), 14, WHITE, size=(90, 90))]),
        node("Label", rt(amin=(0, 0), amax=(1, 1), pos=(40, 4), size=(-200, 0)),
             [text("EPISODE {0}", 64, best=(30, 64)), shadow(0.35, -5)], id="rm_finish_text"),
        node("Tick", rt(amin=(1, 0.5), pos=(-80, 4), size=(90, 90)), [image(GREEN, radius=45, band=0)],
             [icon("Tick", [(-20, 0), (-6, -15), (22, 15)], 11, WHITE, size=(90, 90))])], id="rm_finish", active=False)
    # The bar rests (anchored y 0) under the coins, clear of the multiplier row; it fades in as it rises.
    bar = node("Bar", rt(size=(560, 52)), [image("#FFFFFF66", radius=26, band=0), {"type": "CanvasGroup"}], [
        node("Fill", rt(pos=(0, 0), size=(540, 36)), [dict(image(GREEN, radius=18, band=0), imageType="Filled",
                                                           fillMethod="Horizontal", fillAmount=0)], id="rm_bar_fill"),
        node("Percent", rt(**STRETCH), [text("0%", 36, best=(26, 36)), shadow(0.4, -3)], id="rm_bar_text"),
        node("Location", rt(amin=(0.5, 1), pivot=(0.5, 0), pos=(0, 6), size=(560, 56)),
             [text("NEW LOCATION!", 36, "#FFFFFFE0", best=(26, 36)), shadow(0.4, -3), loc("new_location")],
             id="rm_location")], id="rm_bar", active=False)
    icons = node("Icons", rt(), [], [
        node("Boss", rt(size=(104, 104)), [image("#3A3A48", radius=52, band=6)], crown_icon(), id="rm_boss", active=False),
        node("Challenge", rt(size=(104, 104)), [image(WHITE, radius=52, band=6)], target_icon(), id="rm_challenge",
             active=False),
        node("Mechanic", rt(size=(104, 104)), [image(WHITE, radius=52, band=6)], spark_icon(), id="rm_mechanic",
             active=False)])
    return node("Roadmap", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -465), size=(1000, 100)), [{
        "type": "RoadmapUI", "_locationTextMesh": "rm_location", "_bar": "rm_bar", "_barFillImage": "rm_bar_fill",
        "_barProgressTextMesh": "rm_bar_text", "_uiLineRenderer": "rm_line", "_map": "rm_map",
        "_container": "rm_container", "_finish": "rm_finish", "_finishEpisodeTextMesh": "rm_finish_text",
        "_bossIcon": "rm_boss", "_challengeIcon": "rm_challenge", "_mechanicIcon": "rm_mechanic", "_minWidth": 250}],
        [road, finish, node("Bar Place", rt(pos=(0, -295), size=(560, 52)), [], [bar]), icons], id="vic_roadmap",
        active=False)


# ---- Mechanic icons: the roadmap node of a level that brings a new mechanic --------------
# One 104-unit white disc per mechanic (as the generic node) with a pictogram of the thing
# the level shows; GameSettings' UnlockMechanics[].Icon names the file.
ICON_RED = "#E46D4F"
ICON_METAL = "#8E93A6"
ICON_VIOLET = "#8A5CF6"
ICON_WATER = "#4FA3E0"


def poly(name, pts, thick, color=INK):
    return icon(name, pts, thick, color, size=(104, 104))


def ring(name, r, color, thick=8, pos=(0, 0)):
    return node(name, rt(pos=pos, size=(104, 104)), [line(arc(0, 0, r, 0, 360, 32), thick, color)])


def disc(name, pos, d, color):
    return dot(name, pos, d, color)


def mechanic_pictograms():
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 34 if i % 2 == 0 else 24
        teeth.append((r * math.cos(a), r * math.sin(a)))
    teeth.append(teeth[0])
    return {
        "Saw": [poly("Teeth", teeth, 8, ICON_METAL), disc("Hub", (0, 0), 18, INK)],
        "Button": [node("Base", rt(pos=(0, -18), size=(64, 16)), [image(INK, radius=8, band=0)]),
                   node("Dome", rt(pos=(0, -4), size=(44, 30)), [image(ICON_RED, radius=15, band=0)])],
        "SpinningBar": [node("Bar", rt(size=(72, 16)), [image(ORANGE, radius=8, band=0)]),
                        disc("Hub", (0, 0), 20, INK),
                        poly("Turn", arc(0, 0, 36, 30, 150, 12), 6, ACCENT)],
        "Glass": [node("Pane", rt(size=(44, 68)), [image("#BFE3F2", radius=6, band=0)]),
                  poly("Crack", [(-10, 22), (2, 4), (-6, -6), (8, -24)], 5, WHITE)],
        "Bomb": [disc("Body", (-4, -6), 54, INK), poly("Fuse", [(12, 16), (20, 28), (30, 30)], 6, ICON_METAL),
                 disc("Spark", (32, 32), 14, ORANGE)],
        "Knife": [poly("Blade", [(-6, -30), (-6, 22), (10, 34), (10, -30), (-6, -30)], 6, ICON_METAL),
                  node("Handle", rt(pos=(2, -36), size=(20, 22)), [image(INK, radius=6, band=0)])],
        "HomingBomb": [disc("Body", (-8, -8), 48, INK),
                       poly("Chase", [(14, 22), (32, 32), (26, 14), (32, 32)], 7, ICON_RED)],
        "Rope": [poly("Rope", [(0, 38), (0, -6)], 5, "#B98A6A"),
                 node("Weight", rt(pos=(0, -20), size=(40, 32)), [image(INK, radius=6, band=0)])],
        "Trampoline": [poly("Mat", arc(0, 10, 44, 200, 340, 12), 8, ICON_RED),
                       poly("Legs", [(-34, -6), (-40, -30), (-40, -30), (40, -30), (34, -6)], 6, INK)],
        "Toaster": [node("Body", rt(pos=(0, -10), size=(64, 44)), [image(ICON_METAL, radius=12, band=0)]),
                    node("Slot", rt(pos=(0, 4), size=(40, 8)), [image(INK, radius=4, band=0)]),
                    node("Toast", rt(pos=(0, 24), size=(34, 26)), [image("#E0A45C", radius=8, band=0)])],
        "Fan": [poly("Blade %d" % k, [(0, 0), (30 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a)))], 16,
                     "#6FA8DC") for k, a in enumerate((90, 210, 330))] + [disc("Hub", (0, 0), 16, INK)],
        "Balloon": [node("Balloon", rt(pos=(0, 10), size=(46, 56)), [image(ICON_RED, radius=23, band=0)]),
                    poly("String", [(0, -18), (-6, -30), (4, -40)], 4, INK)],
        "Portal": [ring("Violet", 16, ICON_VIOLET, 8, pos=(-18, 0)), ring("Orange", 16, ORANGE, 8, pos=(18, 0))],
        "Water": [poly("Wave %d" % k, [(x, y0 + 6 * math.sin(math.radians(x * 9))) for x in range(-34, 35, 4)], 7,
                       ICON_WATER) for k, y0 in enumerate((10, -8))],
        "SlowMotion": [ring("Face", 30, ACCENT, 7), poly("Hands", [(0, 18), (0, 0), (14, -8)], 6, INK)],
        "Cannon": [poly("Barrel", [(-24, -10), (24, 14)], 20, INK), disc("Wheel", (-12, -22), 24, ICON_METAL)],
        "Crossbow": [poly("Bow", arc(8, 0, 34, 120, 240, 12), 7, "#B98A6A"),
                     poly("Bolt", [(-30, 0), (34, 0), (24, 8), (34, 0), (24, -8)], 5, INK)],
        "Bots": [poly("Pole", [(-20, -36), (-20, 34)], 6, INK),
                 node("Flag", rt(pos=(4, 18), size=(44, 30)), [image(GREEN, radius=4, band=0)])],
    }


def mechanic_icons():
    return {name: node("%s Icon" % name, rt(size=(104, 104)), [image(WHITE, radius=52, band=6)], parts)
            for name, parts in mechanic_pictograms().items()}


def line_comp(color, thick):
    return {"type": "UILineRenderer", "color": color, "lineThickness": thick, "points": []}


def level_button(k):
    d = LEVEL_CELL
    def number(id_):
        return node("Number", rt(**STRETCH), [text("1", 64, INK, best=(30, 64))], id=id_)
    return node("Level %d" % k, rt(size=(d, d)), [
        image(WHITE, radius=d / 2, band=8, raycast=True), button("lvl_%d" % k),
        {"type": "LayoutElement", "preferredWidth": d, "preferredHeight": d},
        {"type": "LevelLaunchButton", "LevelTextComplete": "lvl_done_text_%d" % k,
         "LevelTextCompleteWithoutStars": "lvl_played_text_%d" % k, "LevelTextIncomplete": "lvl_open_text_%d" % k,
         "Complete": "lvl_done_%d" % k, "CompleteWithoutStars": "lvl_played_%d" % k, "Incomplete": "lvl_open_%d" % k,
         "Locked": "lvl_lock_%d" % k, "ButtonBack": "lvl_%d" % k}], [
        node("Complete", rt(**STRETCH), [], [number("lvl_done_text_%d" % k)], id="lvl_done_%d" % k, active=False),
        node("Played", rt(**STRETCH), [], [number("lvl_played_text_%d" % k),
                                           node("Tick", rt(amin=(1, 0), pivot=(1, 0), pos=(4, -4), size=(58, 58)),
                                                [image(GREEN, radius=29, band=0)], tick_icon())],
             id="lvl_played_%d" % k, active=False),
        node("Open", rt(**STRETCH), [], [number("lvl_open_text_%d" % k)], id="lvl_open_%d" % k),
        node("Lock", rt(amin=(1, 0), pivot=(1, 0), pos=(6, -6), size=(64, 64)), [image(WHITE, radius=32, band=0)],
             [node("Icon", rt(pos=(0, 4), size=(80, 90), amin=(0.5, 0.5)), [], lock_icon("#8A8A8A"))],
             id="lvl_lock_%d" % k, active=False)], id="lvl_%d" % k)


def level_row_template():
    return node("LevelRow", rt(size=(0, LEVEL_CELL)), [
        {"type": "HorizontalLayoutGroup", "spacing": LEVEL_GAP, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "LayoutElement", "preferredHeight": LEVEL_CELL + LEVEL_GAP, "minHeight": LEVEL_CELL + LEVEL_GAP},
        {"type": "LevelsRowController"}], [level_button(k) for k in range(LEVELS_PER_ROW)])


def levels_menu_ui():
    """The level menu (LevelsMenuUI), over the level or the end screen."""
    close = round_button("Close", "lvlmenu_close", (MARGIN, -96), close_icon(), d=140)
    title = node("Title", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 140)),
                 [text("LEVELS", 100, "#D9735B", best=(50, 100)), shadow(0.18, -7), loc("levels")], id="lvlmenu_title")
    content = node("Rows", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)), [
        {"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
         "padding": {"left": 0, "right": 0, "top": 24, "bottom": 24}, "childControlWidth": True,
         "childForceExpandWidth": True, "childControlHeight": True, "childForceExpandHeight": False}],
        id="lvlmenu_rows")
    viewport = node("Viewport", rt(amin=(0, 0), amax=(1, 1), pos=(0, -110), size=(-2 * MARGIN, -360)),
                    [image("#FFFFFF00", raycast=True), {"type": "RectMask2D"},
                     {"type": "ScrollRect", "content": "lvlmenu_rows", "viewport": "lvlmenu_viewport",
                      "horizontal": False, "vertical": True, "movementType": "Elastic"},
                     {"type": "LevelsPanelController", "_verticalLayout": "lvlmenu_rows",
                      "_rectTransform": "lvlmenu_viewport", "_scrollRect": "lvlmenu_viewport",
                      "_rowHeight": LEVEL_CELL + LEVEL_GAP, "iconColors": LOCATION_TONES}], [content],
                    id="lvlmenu_viewport")
    return node("LevelsMenuUI", rt(**STRETCH), [{"type": "LevelsMenuUI", "_panel": "lvlmenu_viewport",
                                                "_closeButton": "lvlmenu_close"}], [
        node("Backdrop", rt(**STRETCH), [image("#FFF3E0", raycast=True)]),
        node("Panel", rt(**STRETCH), appear((0, -60)), [title, viewport, close])])


DEBUG_BUTTONS = [("_logButton", "LOG"), ("_buildLevelsButton", "SCENES"), ("_configLevelsButton", "ORDER"),
                 ("_challengeLevelsButton", "BY TYPE"), ("_fpsButton", "FPS"), ("_faceButton", "FACES"),
                 ("_sizeUpButton", "SIZE +"), ("_sizeDownButton", "SIZE -"), ("_lightButton", "KITCHEN"),
                 ("_blueButton", "BEDROOM"), ("_biegeButton", "GARAGE"), ("_purpleButton", "KIDSROOM"),
                 ("_hideUIButton", "HIDE UI"), ("_hideHandButton", "NO HAND"), ("GreenScreenButton", "GREEN"),
                 ("_reloadDebugButton", "RELOAD"), ("_closeButton", "CLOSE")]
DEBUG_COLUMNS, DEBUG_CELL = 5, (190, 84)
DEBUG_INK = "#20202A"
DEBUG_BUTTON = "#E8E4EE"


def debug_button(field, label):
    id_ = "dbg" + field.lower()
    return node(label.title(), rt(size=DEBUG_CELL), [image(DEBUG_BUTTON, radius=16, band=4, raycast=True), button(id_)],
                [node("Label", rt(**STRETCH), [text(label, 30, DEBUG_INK, best=(26, 30))])], id=id_)


def debug_list(name, id_, extra=()):
    """A panel with a grid of level buttons copied from its first (template) child; the grid
    scrolls inside its view when an order holds more levels than the panel shows."""
    original = node("Level", rt(size=(120, 84)), [image(DEBUG_BUTTON, radius=14, band=4, raycast=True),
                                                 button(id_ + "_button")],
                    [node("Label", rt(**STRETCH), [text("1", 30, DEBUG_INK, best=(26, 30))])], id=id_ + "_button")
    grid = node("Grid", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(-24, 0)), [
        {"type": "GridLayoutGroup", "cellSize": [120, 84], "spacing": [12, 12], "childAlignment": "UpperCenter",
         "constraint": "FixedColumnCount", "constraintCount": 7, "padding": {"top": 12, "bottom": 12}},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [original], id=id_ + "_grid")
    top = 120 if extra else 0
    view = node("View", rt(amin=(0, 0), amax=(1, 1), pos=(0, -top / 2), size=(0, -top)), [
        image("#00000000", raycast=True), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": id_ + "_grid", "viewport": id_ + "_view", "horizontal": False,
         "vertical": True, "movementType": "Clamped"}], [grid], id=id_ + "_view")
    return node(name, rt(**STRETCH), [image("#1E1E2AE0")], list(extra) + [view], id=id_, active=False)


def debug_ui():
    rows = -(-len(DEBUG_BUTTONS) // DEBUG_COLUMNS)
    width, height = DEBUG_COLUMNS * DEBUG_CELL[0] + (DEBUG_COLUMNS - 1) * 14, rows * DEBUG_CELL[1] + (rows - 1) * 14
    buttons = node("Buttons", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(width, height)), [
        {"type": "GridLayoutGroup", "cellSize": list(DEBUG_CELL), "spacing": [14, 14], "constraint": "FixedColumnCount",
         "constraintCount": DEBUG_COLUMNS}], [debug_button(f, l) for f, l in DEBUG_BUTTONS], id="dbg_buttons")
    # The line's own text sets its height (it wraps); DebugUILabel grows it further should a
    # best-fit text ever shrink below its size.
    label = node("Line", rt(size=(0, 40)), [dict(text("", 30, WHITE, bold=False, align="MiddleLeft"), wrap=True),
                                           {"type": "LayoutElement", "minHeight": 40},
                                           {"type": "DebugUILabel", "_text": "dbg_line", "_targetFontSize": 30}],
                 id="dbg_line")
    lines = node("Lines", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 0)), [
        {"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True, "childForceExpandWidth": True,
         "childControlHeight": True, "padding": {"left": 12, "right": 12, "top": 8, "bottom": 8}},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [label], id="dbg_lines")
    log = node("Log", rt(**STRETCH), [image("#1E1E2AE0", raycast=True), {"type": "RectMask2D"},
                                      {"type": "ScrollRect", "content": "dbg_lines", "viewport": "dbg_log",
                                       "horizontal": False, "vertical": True, "movementType": "Clamped"}],
               [lines], id="dbg_log", active=False)
    dropdown = node("Type", rt(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(420, 96)), [
        image(DEBUG_BUTTON, radius=16, band=4, raycast=True),
        {"type": "Dropdown", "captionText": "dbg_type_caption", "options": [{"text": "Challenge"}, {"text": "Boss"}]}],
        [node("Caption", rt(**STRETCH), [text("Challenge", 34, DEBUG_INK, best=(26, 34))], id="dbg_type_caption")],
        id="dbg_type")
    scenes = debug_list("Scenes", "dbg_scenes")
    scenes["components"].append({"type": "LevelsUI", "_configLevels": False, "_originalButton": "dbg_scenes_button"})
    order = debug_list("Order", "dbg_order")
    order["components"].append({"type": "LevelsUI", "_configLevels": True, "_originalButton": "dbg_order_button"})
    by_type = debug_list("ByType", "dbg_bytype", [dropdown])
    by_type["components"].append({"type": "LevelsByTypeUI", "_originalButton": "dbg_bytype_button",
                                  "_levelType": "dbg_type"})
    def stat(name, id_, s, y, color=WHITE):
        return node(name, rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, y), size=(-32, 48)),
                    [text(s, 32, color, bold=False, align="MiddleLeft", best=(26, 32))], id=id_)
    def graph(name, id_, y, color):
        return node(name, rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, y), size=(-32, 120)),
                    [image("#FFFFFF14")], [node("Line", rt(**STRETCH), [line_comp(color, 4)], id=id_)])
    fps = node("Frames", rt(**STRETCH), [image("#1E1E2AE0")], [
        stat("Rate", "dbg_fps_text", "<color=#{4}>{1} FPS</color>  average {0}  min {2}  max {3}", -16),
        graph("Rate Graph", "dbg_fps_line", -70, GREEN),
        stat("Update", "dbg_cpu_text", "UPDATE {0} ms", -200),
        graph("Update Graph", "dbg_cpu_line", -254, GOLD),
        stat("Draw", "dbg_gpu_text", "DRAW {0} ms", -384),
        graph("Draw Graph", "dbg_gpu_line", -438, "#9FC1E8"),
        stat("Memory", "dbg_mem_text", "MEMORY {0} MB used  {1} MB held  {2} MB free", -568),
        node("Console", rt(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -626), size=(-32, 96)),
             [dict(text("", 28, "#FFFFFFC0", bold=False, align="UpperLeft", best=(26, 28)), wrap=True)],
             id="dbg_console")], id="dbg_fps", active=False)
    fps["components"].append({"type": "FPSDebugUI", "_colorGradient": ["#E0453A", "#FFC83D", "#4CC46B"],
                              "_fpsLine": "dbg_fps_line", "_cpuLine": "dbg_cpu_line", "_gpuLine": "dbg_gpu_line",
                              "_fpsText": "dbg_fps_text", "_cpuText": "dbg_cpu_text", "_gpuText": "dbg_gpu_text",
                              "_memoryText": "dbg_mem_text", "_consoleText": "dbg_console"})
    top, bottom = height + 40 + 16, 130  # under the buttons, above the advert banner
    panels = node("Panels", rt(amin=(0, 0), amax=(1, 1), pos=(0, (bottom - top) / 2), size=(-2 * 24, -(top + bottom))),
                  [], [log, scenes, order, by_type, fps])
    fields = {"type": "DebugUI", "_buttonsParent": "dbg_buttons", "_logUI": "dbg_log", "_buildLevelsUI": "dbg_scenes",
              "_configLevelsUI": "dbg_order", "_challengeLevelsUI": "dbg_bytype", "_fpsUI": "dbg_fps",
              "LabelObject": "dbg_line", "_scrollRect": "dbg_log", "_scrollView": "dbg_lines",
              "_defaultButtonColor": DEBUG_BUTTON, "_activeButtonColor": "#8FE0A6", "_logColor": "#FFFFFF",
              "_warningColor": "#FFD866", "_errorColor": "#FF7A6B"}
    for f, _ in DEBUG_BUTTONS:
        fields[f] = "dbg" + f.lower()
    return node("DebugUI", rt(**STRETCH), [fields], [
        node("Shade", rt(**STRETCH), [image("#00000088")]), buttons, panels])


def level_banner_clip():
    # Pops in, holds while the level's first moment plays, then fades away.
    return anim_clip("LevelBannerShow", 2.6, scale_tracks([(0, 0), (0.2, 1.12), (0.35, 1), (2.6, 1)]) +
                     [("", "alpha", [(0, 1), (2.1, 1), (2.6, 0)])])


def level_banner(name, caption, colour, rim):
    """The overlay a boss or challenge level opens with (GameSettings' Boss/Challenge effect
    templates; the colour scheme puts it under the main camera): a ribbon with the level's
    kind across the upper third that pops in and fades out. Nothing in it takes a touch."""
    ribbon = node("Ribbon", rt(amin=(0.5, 1), pivot=(0.5, 0.5), pos=(0, -560), size=(620, 140)),
                  [image(rim, radius=40, band=10), shadow(0.4, -8), {"type": "CanvasGroup", "blocksRaycasts": False},
                   {"type": "Animation", "clip": "animations/ui/LevelBannerShow.json", "playAutomatically": True}], [
        node("Face", rt(amin=(0, 0), amax=(1, 1), pos=(0, 6), size=(-16, -22)), [image(colour, radius=34, band=0)]),
        node("Caption", rt(**STRETCH), [text(caption, 72, WHITE, best=(40, 72)), shadow(0.5, -5)])])
    return node(name, rt(), [
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"type": "Canvas", "sortingOrder": 8},
        # Part of the level's picture: the HUD stays over it, the victory blur goes over it.
        {"type": "CameraSpaceUI"}], [ribbon])


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("templates/ui/GameUI.json", game_ui())
    write("templates/ui/PowerBar.json", power_bar_template())
    write("templates/ui/Stars.json", stars_template())
    write("templates/ui/StarSlot.json", star_slot_template())
    write("templates/ui/Life.json", life_template())
    for clip_name, doc in hud_clips().items():
        write("animations/ui/%s.json" % clip_name, doc)
    write("controllers/ui/KeyIcon.json", key_icon_controller())
    write("templates/ui/CoinsUI.json", coins_ui())
    write("templates/ui/Coin.json", coin_template())
    write("templates/ui/VictoryUI.json", victory_ui())
    write("templates/ui/TitleUI.json", title_ui())
    write("templates/ui/DefeatUI.json", defeat_ui())
    write("templates/ui/EndScreenUI.json", end_screen_ui())
    write("templates/ui/RewardUI.json", reward_ui())
    write("animations/MultiplierArrowRun.json", arrow_run_clip())
    write("controllers/MultiplierArrow.json", arrow_controller())
    write("animations/MultipliyButtonLoop.json", claim_pulse_clip())
    write("animations/MultipliyButtonDisable.json", claim_greyed_clip())
    write("animations/ChallengeTitlePop.json", ribbon_pop_clip())
    write("templates/ui/ShopUI.json", shop_ui())
    write("scenes/06_Shop.json", shop_scene())
    write("templates/ui/FortunaGameUI.json", fortuna_game_ui())
    write("templates/ui/GiftBoxUI.json", gift_box_ui())
    write("scenes/08_FortuneWheel.json", fortune_wheel_scene())
    write("templates/ui/ChestGameUI.json", chest_game_ui())
    write("scenes/07_ChestRoom.json", chest_room_scene())
    write("controllers/bonus/Chest.json", chest_controller())
    for clip_name, doc in chest_clips().items():
        write("animations/bonus/%s.json" % clip_name, doc)
    for name, doc in chest_materials().items():
        write("materials/bonus/%s.json" % name, doc)
    write("templates/ui/SwipeHint.json", swipe_hint_template())
    write("animations/ui/HintPop.json", hint_pop_clip())
    write("scenes/03_UI.json", ui_scene())
    write("scenes/01_Splash.json", splash_scene())
    write("animations/ui/RoadmapCheck.json", roadmap_check_clip())
    for name, doc in mechanic_icons().items():
        write("templates/ui/mechanics/%s.json" % name, doc)
    write("templates/ui/LevelRow.json", level_row_template())
    write("templates/ui/LevelsMenuUI.json", levels_menu_ui())
    write("templates/ui/DebugUI.json", debug_ui())
    write("templates/ui/UnlockBoxUI.json", unlock_box_ui())
    write("templates/ui/UnlockUI.json", unlock_ui())
    write("controllers/bonus/GiftPresent.json", gift_present_controller())
    for clip_name, doc in gift_present_clips().items():
        write("animations/bonus/%s.json" % clip_name, doc)
    write("scenes/09_SurpriseBox.json", surprise_box_scene())
    write("controllers/bonus/SurpriseBox.json", surprise_box_controller())
    write("controllers/bonus/SurpriseRig.json", surprise_rig_controller())
    write("controllers/bonus/SurpriseRise.json", surprise_rise_controller())
    for clip_name, doc in surprise_box_clips().items():
        write("animations/bonus/%s.json" % clip_name, doc)
    for name, doc in unlock_materials().items():
        write("materials/bonus/%s.json" % name, doc)
    for name, doc in unlock_models().items():
        write("templates/unlock/%s.json" % name, doc)
    write("animations/ui/LevelBannerShow.json", level_banner_clip())
    write("templates/ui/BossBanner.json", level_banner("Boss Banner", "BOSS LEVEL", "#E0483E", "#A8302A"))
    write("templates/ui/ChallengeBanner.json", level_banner("Challenge Banner", "CHALLENGE", "#3FA98A", "#2A7A63"))

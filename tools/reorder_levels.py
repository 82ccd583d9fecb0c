#!/usr/bin/env python3
"""Puts the levels in a new order, or proposes one from the difficulty table.

    python3 tools/reorder_levels.py propose [--table docs/levels.md]
    python3 tools/reorder_levels.py apply 1,2,3,9,4,...   (or: apply --from-proposal)

An order lists every current level number once, in the order they are to be played: the
level named first becomes level 1, and so on. Levels 1-3 are hand-made scenes and keep their
places; levels 4+ are the LAYOUTS of tools/gen_levels.py. `apply`:

- reorders LAYOUTS (and renumbers their "# N:" comments), then runs gen_levels.py to write
  the scenes again;
- renames the replays in tests/levels (level_NNN*.jsonl) and sets their header's "level";
- in assets/LevelEvents.json moves the events that belong to a level's scene (Boss,
  Challenge) with their level, puts each Mechanic event on the first level of the new order
  that uses the mechanic (the next such level when that one has an event already), and keeps
  Location and Gift events at their places;
- rewrites every level_NNN named in tests/CMakeLists.txt (a test that plays one level's
  replay names it that way);
- refuses, before changing anything, an order whose key levels (a layout with "keys") do not
  land on places where RemoteConfig's KeysLevels lets a key show within the first 20 levels.

`propose` reads the scores of the difficulty table (`forkfall solve --all --table
docs/levels.md`) and prints an order: levels 1-3, then the two levels a first natural flick
wins most often; the rest by rising score, where a level that brings a new mechanic is played
two places early (so the next level is an easier one: a small dip after it); races,
challenges and boss levels kept apart from the others of their kind; the key levels on the
first key places. Run from anywhere; paths are relative to the repository.
"""
import argparse
import ast
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GEN = os.path.join(ROOT, "tools", "gen_levels.py")
EVENTS = os.path.join(ROOT, "assets", "LevelEvents.json")
REMOTE = os.path.join(ROOT, "assets", "RemoteConfig.json")
BUILD = os.path.join(ROOT, "assets", "scenes", "build.json")
REPLAYS = os.path.join(ROOT, "tests", "levels")
TEST_LISTS = [os.path.join(ROOT, "tests", "CMakeLists.txt")]
HAND_MADE = 3          # levels 1-3 are scenes written by hand
START_LEVEL_INDEX = 14  # build index of level 1
KEYS_WITHIN = 20       # the chest room's three keys come within the first 20 levels

MECHANIC, GIFT, LOCATION, BOSS, CHALLENGE = 1, 2, 3, 4, 5
SCENE_BOUND = (BOSS, CHALLENGE)

# A Mechanic event's value and the templates or component types that show the mechanic in a
# scene (as the difficulty table finds them).
MECHANIC_MARKERS = {
    "Saw": ["Saw"], "Knife": ["Knife"], "Button": ["Button", "ButtonObject", "ButtonListObject"],
    "MovingObjects": ["SpinningPlatform"],  # a door that a button turns is the button's
    "Glass": ["Glass"], "Bomb": ["Bomb"], "HomingBomb": ["HomingBomb", "AutoBomb"], "Rope": ["HangingWeight"],
    "Trampoline": ["Trampoline", "TrampolineObject"], "Toaster": ["Toaster", "toasterJump"], "Fan": ["Fan"],
    "Balloon": ["Balloon"], "Portal": ["Portal"], "Water": ["Water"],
    "SlowMotion": ["TimeBubble", "TimeDilationObject", "SlowmoToggler"], "Cannon": ["Cannon"],
    "Crossbow": ["Crossbow"], "Bots": ["BotSausage"], "Resize": ["SizePad", "SizeObject"],
    "Bubblegum": ["BubbleObject"],
}


class OrderError(Exception):
    pass


# ---- reading the project ----------------------------------------------------------------

def layouts_source():
    """The text of gen_levels.py and the line spans of LAYOUTS' entries: each entry's chunk
    runs from the line after the previous entry (its comment included) to its last line."""
    text = open(GEN).read()
    tree = ast.parse(text)
    for node in tree.body:
        if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "LAYOUTS":
            lst = node.value
            break
    else:
        raise OrderError("no LAYOUTS list in %s" % GEN)
    lines = text.split("\n")
    spans, prev = [], lst.lineno
    for e in lst.elts:
        # 0-based start (the line after the previous entry), 1-based end, and where a comma
        # must go when none follows the entry (a last entry without one).
        after = lines[e.end_lineno - 1][e.end_col_offset:]
        comma = None if after.lstrip().startswith(",") else e.end_col_offset
        spans.append((prev, e.end_lineno, comma))
        prev = e.end_lineno
    return text, lst, spans, [ast.literal_eval(e) for e in lst.elts]


def level_count():
    return len(json.load(open(BUILD))["scenes"]) - START_LEVEL_INDEX


def scene_names(level):
    """Template names and component types the level's scene reaches (templates followed)."""
    scenes = json.load(open(BUILD))["scenes"]
    assets = os.path.dirname(os.path.dirname(BUILD))
    names, pending, seen = set(), [scenes[level - 1 + START_LEVEL_INDEX]], set()
    first = True

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("template"), str):
                pending.append(node["template"])
                names.add(os.path.splitext(os.path.basename(node["template"]))[0])
            if isinstance(node.get("type"), str):
                names.add(node["type"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    while pending:
        path = pending.pop()
        if path in seen:
            continue
        seen.add(path)
        try:
            walk(json.load(open(os.path.join(assets, path))))
        except (OSError, ValueError) as e:
            if first:
                raise OrderError("cannot read the scene of level %d: %s" % (level, e))
            print("note: cannot read %s (%s)" % (path, e), file=sys.stderr)
        first = False
    return names


def keys_levels():
    try:
        return json.load(open(REMOTE))["SpecialLevelsData"]["KeysLevels"]
    except (OSError, ValueError, KeyError):
        return []


def key_levels(layouts):
    return [HAND_MADE + 1 + i for i, l in enumerate(layouts) if l.get("keys")]


# ---- checking and applying an order -----------------------------------------------------

def check_order(order, count, layouts):
    if sorted(order) != list(range(1, count + 1)):
        missing = sorted(set(range(1, count + 1)) - set(order))
        extra = sorted(x for x in set(order) if order.count(x) > 1 or not 1 <= x <= count)
        raise OrderError("the order must list levels 1-%d once each (missing %s, repeated or unknown %s)"
                         % (count, missing, extra))
    if order[:HAND_MADE] != list(range(1, HAND_MADE + 1)):
        raise OrderError("levels 1-%d are hand-made scenes and keep their places" % HAND_MADE)
    allowed = [p for p in keys_levels() if p <= KEYS_WITHIN]
    for level in key_levels(layouts):
        place = order.index(level) + 1
        if place not in allowed:
            raise OrderError("key level %d would be level %d: a key shows only on %s within the first %d"
                             % (level, place, allowed, KEYS_WITHIN))


def reorder_layouts(order, text, lst, spans):
    lines = text.split("\n")
    chunks = []
    for start, end, comma in spans:
        chunk = lines[start:end]
        if comma is not None:
            chunk[-1] = chunk[-1][:comma] + "," + chunk[-1][comma:]
        chunks.append(chunk)
    out = []
    for place, level in enumerate(order[HAND_MADE:], HAND_MADE + 1):
        chunk = list(chunks[level - HAND_MADE - 1])
        for j, line in enumerate(chunk):
            m = re.match(r"(\s*# )(\d+)(:.*)", line)
            if m:
                chunk[j] = m.group(1) + str(place) + m.group(3)
                break
        out += chunk
    first, last = spans[0][0], spans[-1][1]
    return "\n".join(lines[:first] + out + lines[last:])


def move_replays(order):
    new_of = {old: new for new, old in enumerate(order, 1)}
    moves = []
    for path in sorted(glob.glob(os.path.join(REPLAYS, "level_[0-9][0-9][0-9]*.jsonl"))):
        name = os.path.basename(path)
        old = int(name[6:9])
        if old in new_of and new_of[old] != old:
            moves.append((path, os.path.join(REPLAYS, "level_%03d%s" % (new_of[old], name[9:])), new_of[old]))
    # Through temporary names: a level's new name may be another's old one.
    for i, (src, _, _) in enumerate(moves):
        os.rename(src, src + ".moving%d" % i)
    for i, (src, dst, level) in enumerate(moves):
        lines = open(src + ".moving%d" % i).read().split("\n")
        # Only the header's level changes; the line keeps its own spacing.
        header, n = re.subn(r'("level"\s*:\s*)\d+', lambda m: m.group(1) + str(level), lines[0], count=1)
        if n != 1 or json.loads(header).get("level") != level:
            raise OrderError("the header of %s names no level" % src)
        lines[0] = header
        with open(dst, "w") as f:
            f.write("\n".join(lines))
        os.remove(src + ".moving%d" % i)
    return len(moves)


def users_of(value, names_by_level):
    markers = MECHANIC_MARKERS.get(value)
    if markers is None:
        return None
    return [lvl for lvl, names in names_by_level.items() if any(m in names for m in markers)]


def move_events(order, names_by_level):
    """The events for the new order, and notes on what moved where."""
    data = json.load(open(EVENTS))
    new_of = {old: new for new, old in enumerate(order, 1)}
    events, notes = [], []
    fixed = [e for e in data["OrderOfEvents"] if e["Type"] not in (MECHANIC,)]
    for e in fixed:
        e = dict(e)
        if e["Type"] in SCENE_BOUND and e["Level"] in new_of:
            e["Level"] = new_of[e["Level"]]
        events.append(e)
    taken = {e["Level"] for e in events}
    for e in (e for e in data["OrderOfEvents"] if e["Type"] == MECHANIC):
        e = dict(e)
        users = users_of(e["Value"], names_by_level)
        if users is None:
            notes.append("mechanic %r names no known template: moved with its level" % e["Value"])
            e["Level"] = new_of.get(e["Level"], e["Level"])
        elif not users:
            notes.append("no level uses mechanic %r: its event stays on level %d" % (e["Value"], e["Level"]))
        else:
            places = sorted(new_of[u] for u in users)
            free = [p for p in places if p not in taken]
            e["Level"] = free[0] if free else places[0]
            if not free:
                notes.append("mechanic %r shares level %d with another event" % (e["Value"], places[0]))
            elif free[0] != places[0]:
                notes.append("mechanic %r first used on level %d, which has an event: on level %d"
                             % (e["Value"], places[0], free[0]))
        taken.add(e["Level"])
        events.append(e)
    events.sort(key=lambda e: (e["Level"], e["Type"]))
    return events, notes


def write_events(events):
    lines = ["    " + json.dumps(e, separators=(", ", ": ")) for e in events]
    with open(EVENTS, "w") as f:
        f.write('{\n  "OrderOfEvents": [\n' + ",\n".join(lines) + "\n  ]\n}\n")


def rename_in_test_lists(order):
    new_of = {old: new for new, old in enumerate(order, 1)}
    changed = 0
    for path in TEST_LISTS:
        text = open(path).read()
        out = re.sub(r"level_(\d{3})\b", lambda m: "level_%03d" % new_of.get(int(m.group(1)), int(m.group(1))), text)
        if out != text:
            changed += 1
            open(path, "w").write(out)
    return changed


def apply(order):
    text, lst, spans, layouts = layouts_source()
    count = level_count()
    if count != HAND_MADE + len(layouts):
        raise OrderError("the build list has %d levels, gen_levels.py %d: run gen_levels.py first"
                         % (count, HAND_MADE + len(layouts)))
    check_order(order, count, layouts)
    names_by_level = {lvl: scene_names(lvl) for lvl in range(1, count + 1)}
    events, notes = move_events(order, names_by_level)

    open(GEN, "w").write(reorder_layouts(order, text, lst, spans))
    subprocess.run([sys.executable, GEN], check=True)
    moved = move_replays(order)
    write_events(events)
    lists = rename_in_test_lists(order)
    for n in notes:
        print("note: " + n)
    print("reordered %d levels: %d replays renamed, %d events, %d test list(s) changed"
          % (count, moved, len(events), lists))


# ---- proposing an order -----------------------------------------------------------------

def read_table(path):
    """Rows of the difficulty table: level -> (score, kind, mechanics, winning share)."""
    rows, header = {}, None
    for line in open(path):
        if not line.startswith("|"):
            header = None if not line.strip() else header
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[0] == "Level":
            header = cells
            continue
        if header is None or "Score" not in header or not cells[0].isdigit():
            continue
        row = dict(zip(header, cells))
        share = float(row["Winning share"].split()[0]) if row["Winning share"] != "-" else 0.0
        mechanics = [] if row["Mechanics used"] == "-" else [m.strip() for m in row["Mechanics used"].split(",")]
        rows[int(cells[0])] = {"score": float(row["Score"]), "kind": row["Kind"], "mechanics": mechanics,
                               "share": share}
    if not rows:
        raise OrderError("%s has no difficulty table with a Score column: run forkfall solve --all --table" % path)
    return rows


def spread(seq, group, gap):
    """`seq` with each member of `group` at least `gap` places after the one before: a member
    that comes too soon waits, in its turn, until enough others have gone by (the ones left
    over at the end go last)."""
    out, waiting, last = [], [], None

    def ready():
        return last is None or len(out) - last >= gap

    for lvl in seq:
        if lvl in group:
            waiting.append(lvl)
        else:
            out.append(lvl)
        while waiting and ready():
            out.append(waiting.pop(0))
            last = len(out) - 1
    return out + waiting


def propose(rows, layouts, events):
    count = HAND_MADE + len(layouts)
    missing = [lvl for lvl in range(1, count + 1) if lvl not in rows]
    if missing:
        raise OrderError("the table has no row for levels %s: regenerate it" % missing)
    keys = key_levels(layouts)
    by_score = lambda lvl: (rows[lvl]["score"], lvl)
    rest = sorted((lvl for lvl in range(HAND_MADE + 1, count + 1) if lvl not in keys), key=by_score)
    # Places 4-5: the levels a first natural flick wins most often.
    singles = [l for l in rest if rows[l]["kind"] == "single"]
    opening = sorted(singles, key=lambda l: (-rows[l]["share"], l))[:5 - HAND_MADE]
    main = [l for l in rest if l not in opening]

    seen = set()
    for lvl in list(range(1, HAND_MADE + 1)) + opening:
        seen.update(rows[lvl]["mechanics"])
    # A level that brings a new mechanic comes two places early: the one after it is easier.
    introducers, i, floor = {}, 0, 0
    while i < len(main):
        lvl = main[i]
        new = set(rows[lvl]["mechanics"]) - seen
        if new and lvl not in introducers:
            introducers[lvl] = sorted(new)
            seen |= new
            target = min(i, max(floor, i - 2))  # never later than it is
            main.insert(target, main.pop(i))
            floor = target + 2  # the dip after it stays a dip
            i = target + 1
            continue
        seen |= new
        i += 1
    # Races, challenges and boss levels apart: each kind spread over the order.
    groups = {
        "race": {l for l in main if "race" in rows[l]["mechanics"]},
        "challenge": {e["Level"] for e in events if e["Type"] == CHALLENGE} & set(main),
        "boss": {e["Level"] for e in events if e["Type"] == BOSS} & set(main),
    }
    for name, group in groups.items():
        if len(group) > 1:
            gap = max(3, min(8, len(main) // (len(group) + 1)))
            main = spread(main, group, gap)
    order = list(range(1, HAND_MADE + 1)) + opening + main
    places = sorted(p for p in keys_levels() if HAND_MADE + len(opening) < p <= KEYS_WITHIN)
    if len(places) < len(keys):
        raise OrderError("%d key levels but only key places %s within %d" % (len(keys), places, KEYS_WITHIN))
    for place, lvl in zip(places, sorted(keys, key=by_score)):
        order.insert(place - 1, lvl)
    return order, introducers, groups


def print_proposal(order, rows, introducers, groups):
    print("place level score kind         note")
    for place, lvl in enumerate(order, 1):
        r = rows[lvl]
        note = []
        if lvl in introducers:
            note.append("new: " + ", ".join(introducers[lvl]))
        for name, group in groups.items():
            if lvl in group:
                note.append(name)
        print("%5d %5d %5.1f %-12s %s" % (place, lvl, r["score"], r["kind"], "; ".join(note)))
    print("\norder: " + ",".join(str(l) for l in order))


def parse_order(text):
    try:
        return [int(x) for x in re.split(r"[,\s]+", text.strip()) if x]
    except ValueError:
        raise OrderError("an order is a list of level numbers, e.g. 1,2,3,5,4")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("propose", help="print an order from the difficulty table")
    p.add_argument("--table", default=os.path.join(ROOT, "docs", "levels.md"))
    a = sub.add_parser("apply", help="put the levels in the given order")
    a.add_argument("order", nargs="?", help="current level numbers in their new order, e.g. 1,2,3,5,4,...")
    a.add_argument("--from-proposal", action="store_true", help="apply the order `propose` prints")
    a.add_argument("--table", default=os.path.join(ROOT, "docs", "levels.md"))
    args = parser.parse_args()
    try:
        _, _, _, layouts = layouts_source()
        if args.command == "propose" or args.from_proposal:
            rows = read_table(args.table)
            order, introducers, groups = propose(rows, layouts, json.load(open(EVENTS))["OrderOfEvents"])
            if args.command == "propose":
                print_proposal(order, rows, introducers, groups)
                return 0
        else:
            if not args.order:
                raise OrderError("give an order, or --from-proposal")
            order = parse_order(args.order)
        apply(order)
    except OrderError as e:
        print("reorder_levels: " + str(e), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())

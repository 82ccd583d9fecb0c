#!/usr/bin/env python3
"""Searches a swipe that wins a level headless and writes it as the level's solution replay.

Usage: python3 tools/find_solution.py LEVEL SAUSAGE_X SAUSAGE_Y [--out tests/levels/level_NNN.jsonl]

The swipe starts on the sausage (world position given) at frame 400, once the level has
settled, and is tried over a grid of directions and lengths; every candidate runs the real
game (build/src/forkfall) with --ads never --until-outcome. The first winning candidate, in
the order of the grid, is written out. World to screen: x -> (x + 13.5) / 27, y -> (y + 24) / 48.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

GAME = "build/src/forkfall"
START_FRAME = 400
MOVES = 8


def replay(start, end):
    lines = [{"frame": START_FRAME, "finger": 0, "kind": "down", "x": start[0], "y": start[1]}]
    for i in range(1, MOVES + 1):
        t = i / MOVES
        lines.append({"frame": START_FRAME + i, "finger": 0, "kind": "move",
                      "x": start[0] + (end[0] - start[0]) * t, "y": start[1] + (end[1] - start[1]) * t})
    lines.append({"frame": START_FRAME + MOVES + 1, "finger": 0, "kind": "up", "x": end[0], "y": end[1]})
    return "".join(json.dumps(l) + "\n" for l in lines)


def wins(level, text):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "replay.jsonl")
        with open(path, "w") as f:
            f.write(text)
        out = subprocess.run([GAME, "--headless", "--ads", "never", "--level", str(level), "--data-dir",
                              os.path.join(work, "data"), "--replay", path, "--until-outcome", "--seconds", "40"],
                             capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        return any(l.startswith("result: victory") for l in out.stdout.splitlines())


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("x", type=float)
    p.add_argument("y", type=float)
    p.add_argument("--out")
    a = p.parse_args()
    start = ((a.x + 13.5) / 27, (a.y + 24) / 48)
    candidates = []
    for length in (0.1, 0.15, 0.2, 0.25, 0.3, 0.35):
        for degrees in range(0, 360, 5):
            r = math.radians(degrees)
            end = (start[0] + length * math.cos(r), start[1] + length * math.sin(r))
            candidates.append(((length, degrees), replay(start, end)))
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = list(pool.map(lambda c: wins(a.level, c[1]), candidates))
    winners = [c for c, ok in zip(candidates, results) if ok]
    print("%d of %d swipes win" % (len(winners), len(candidates)))
    if not winners:
        sys.exit(1)
    # The middle of the widest winning run is the least sensitive choice.
    (length, degrees), text = winners[len(winners) // 2]
    print("chosen: length %.2f, %d degrees" % (length, degrees))
    out = a.out or "tests/levels/level_%03d.jsonl" % a.level
    with open(out, "w") as f:
        f.write(text)
    print("wrote", out)


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

#!/usr/bin/env python3
"""Writes the colour lookup textures (assets/luts/*.png) from their authoring data.

A LUT asset (assets/luts/NAME.json) names a template of tone keys ("Template": named
brightness keys 0..255), one or more colour sets ("Colors": a tint per key, the first set
is the one baked) and the texture to write ("LUT"). For every colour of a 16 x 16 x 16
table the tint is read off the keys at the colour's brightness (linearly between the two
nearest keys) and the colour is multiplied by twice the tint: a tint of mid grey
(#808080) leaves a tone as it is, a warmer one warms it. The table is laid flat as the
game reads it: 16 squares of 16 x 16 side by side, blue rising from square to square, red
rising across a square and green up it (the bottom row of the picture is green 0).

Run from the repository root: python3 tools/gen_luts.py
"""
import glob
import json
import os
import struct
import zlib

N = 16


def hex_colour(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]


def tint_at(keys, tints, brightness):
    if brightness <= keys[0]:
        return tints[0]
    for (k0, t0), (k1, t1) in zip(zip(keys, tints), zip(keys[1:], tints[1:])):
        if brightness <= k1:
            f = (brightness - k0) / max(k1 - k0, 1e-6)
            return [a + (b - a) * f for a, b in zip(t0, t1)]
    return tints[-1]


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def bake(asset):
    template = json.load(open("assets/%s.json" % asset["Template"]))
    elements = sorted(template["Elements"], key=lambda e: e["Value"])
    keys = [e["Value"] / 255.0 for e in elements]
    tints = [hex_colour(c) for c in asset["Colors"][0]["Values"]]
    if len(tints) != len(keys):
        raise SystemExit("%s: %d tints for %d keys" % (asset["LUT"], len(tints), len(keys)))
    rows = []
    for g in reversed(range(N)):  # the file's top row first: green N - 1
        row = []
        for b in range(N):
            for r in range(N):
                c = [r / (N - 1), g / (N - 1), b / (N - 1)]
                brightness = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]
                tint = tint_at(keys, tints, brightness)
                out = [min(1.0, v * 2 * t) for v, t in zip(c, tint)]
                row += [int(round(v * 255)) for v in out] + [255]
        rows.append(row)
    write_png("assets/" + asset["LUT"], N * N, N, rows)


def main():
    count = 0
    for path in sorted(glob.glob("assets/luts/*.json")):
        asset = json.load(open(path))
        if "LUT" not in asset or "Colors" not in asset:
            continue  # a template
        bake(asset)
        count += 1
    print("wrote %d lookup textures" % count)


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    main()

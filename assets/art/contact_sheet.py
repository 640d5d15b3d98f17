#!/usr/bin/env python3
"""Contact sheet of built sprites: every PNG with its name under it, drawn into one PNG.

usage: contact_sheet.py SPRITE_DIR OUT.png [NAME_PREFIX ...] [--grey]
"""
import os
import struct
import subprocess
import sys


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    grey = "--grey" in sys.argv
    sprite_dir, out = args[0], args[1]
    prefixes = args[2:]
    names = sorted(n[:-4] for n in os.listdir(sprite_dir) if n.endswith(".png"))
    if prefixes:
        names = [n for n in names if any(n.startswith(p) for p in prefixes)]
    cell, cols = 170, 10
    rows = (len(names) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + 24)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}"><rect width="{w}" height="{h}" fill="#7f8fa6"/>']
    if grey:
        parts.append('<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter><g filter="url(#grey)">')
    for i, n in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * (cell + 24)
        pw, ph = png_size(os.path.join(sprite_dir, n + ".png"))
        s = min(1.0, (cell - 10) / max(pw, ph))
        dw, dh = pw * s, ph * s
        parts.append(f'<rect x="{x + 2}" y="{y + 2}" width="{cell - 4}" height="{cell - 4}" fill="#c9d3e0" rx="8"/>')
        parts.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                     f'height="{dh:.1f}" xlink:href="{n}.png"/>')
        parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 16}" font-family="DejaVu Sans" font-size="12" '
                     f'text-anchor="middle" fill="#fff">{n}</text>')
    if grey:
        parts.append('</g>')
    parts.append('</svg>')
    sheet = os.path.join(sprite_dir, ".contact_sheet.svg")
    with open(sheet, "w") as f:
        f.write("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, sheet], check=True)
    os.remove(sheet)
    print(f"{len(names)} sprites -> {out}")


if __name__ == "__main__":
    main()

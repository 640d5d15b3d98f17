#!/usr/bin/env python3
"""Draws the game's icon from its own art: three of the plain ball sprites stacked as on the board,
on a rounded tile. Usage: make_icon.py OUT.svg BALL.svg BALL.svg BALL.svg"""
import re
import sys


def inner(svg_text, prefix):
    """The drawing of one SVG file with its ids made unique by prefix, and its viewBox."""
    view = re.search(r'viewBox="([^"]+)"', svg_text).group(1)
    body = re.sub(r"^.*?<svg[^>]*>", "", svg_text, count=1, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body, flags=re.S)
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return view, body


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    out, balls = sys.argv[1], sys.argv[2:]
    # Two balls below, one resting in the gap above them, as the offset rows hold them.
    places = [(20, 120, 108), (128, 120, 108), (74, 28, 108)]
    parts = []
    for i, (path, (x, y, size)) in enumerate(zip(balls, places)):
        with open(path, encoding="utf-8") as f:
            view, body = inner(f.read(), f"b{i}_")
        parts.append(f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{view}">{body}</svg>')
    tile = ('<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#7ec8f2"/><stop offset="1" stop-color="#3d7fc4"/></linearGradient></defs>'
            '<rect x="4" y="4" width="248" height="248" rx="48" fill="url(#tile)"/>')
    with open(out, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n')
        f.write(tile + "\n" + "\n".join(parts) + "\n</svg>\n")


if __name__ == "__main__":
    main()

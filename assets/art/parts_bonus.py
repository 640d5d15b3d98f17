"""The bonus screens: coin shop packs, the daily calendar's cells, the three lucky wheels with their
pointer and segment glow, and the map's gift boxes."""
import math

from compose import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, WHITE, linear, radial, save, star_points,
                     svg, title)

CANDY = "#ff7fb0"
CANDY_DARK = "#d1417a"
MINT = "#7fe0c0"
MINT_DARK = "#2f9f80"
SKY = "#8fd0ff"
SKY_DARK = "#3f86c8"
LILAC = "#c8a8ff"
LILAC_DARK = "#7a54c8"

# Segment angles of the wheels (degrees the wheel turns to bring segment i under the pointer).
WHEEL_ANGLES = {
    "coin": [0, -60, -120, -180, -240, -300],
    "ball": [0, -60, -120, -180, -240, -300],
    "life": [-120, 0, -60, -300, -180, -240],
}
WHEEL_AMOUNTS = {
    "coin": [3, 2, 5, 10, 1, 7],
    "ball": [2, 3, 1, 5, 0, 4],
    "life": [1, 2, 3, 4, 5, 6],
}
SEGMENT_COLOURS = [(CANDY, CANDY_DARK), (GOLD_LIGHT, GOLD), (MINT, MINT_DARK), (SKY, SKY_DARK),
                   (LILAC, LILAC_DARK), (CREAM, GOLD)]


def coin_mark(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GOLD}" stroke="{INK}" stroke-width="{max(2, r / 6):.1f}"/>'
            f'<polygon points="{star_points(cx, cy, r * 0.5, r * 0.22)}" fill="{GOLD_LIGHT}"/>')


def heart_mark(cx, cy, s):
    return (f'<path transform="translate({cx - 50 * s:.1f} {cy - 55 * s:.1f}) scale({s})" '
            f'd="M50 90 C10 62 6 34 24 20 C40 8 48 18 50 28 C52 18 60 8 76 20 C94 34 90 62 50 90Z" '
            f'fill="#ff5e7e" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')


def ball_mark(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SKY}" stroke="{INK}" stroke-width="{max(2, r / 6):.1f}"/>'
            f'<ellipse cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.4:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.2:.1f}" '
            f'fill="#fff" opacity="0.8"/>')


def gift_box(cx, cy, s, lid_open=False, grey=False):
    body, ribbon = ("#b8b0c4", "#8a8296") if grey else (CANDY, GOLD)
    lid_y = cy - 42 * s - (26 * s if lid_open else 0)
    lid_rot = f' transform="rotate(-18 {cx - 40 * s:.1f} {lid_y:.1f})"' if lid_open else ""
    out = (f'<rect x="{cx - 38 * s:.1f}" y="{cy - 30 * s:.1f}" width="{76 * s:.1f}" height="{64 * s:.1f}" rx="{6 * s:.1f}" '
           f'fill="{body}" stroke="{INK}" stroke-width="{5 * s:.1f}"/>'
           f'<rect x="{cx - 8 * s:.1f}" y="{cy - 30 * s:.1f}" width="{16 * s:.1f}" height="{64 * s:.1f}" fill="{ribbon}"/>'
           f'<g{lid_rot}><rect x="{cx - 44 * s:.1f}" y="{lid_y:.1f}" width="{88 * s:.1f}" height="{18 * s:.1f}" '
           f'rx="{5 * s:.1f}" fill="{body}" stroke="{INK}" stroke-width="{5 * s:.1f}"/>'
           f'<rect x="{cx - 8 * s:.1f}" y="{lid_y:.1f}" width="{16 * s:.1f}" height="{18 * s:.1f}" fill="{ribbon}"/>'
           f'<path d="M{cx:.1f} {lid_y:.1f} C{cx - 30 * s:.1f} {lid_y - 30 * s:.1f} {cx - 34 * s:.1f} {lid_y:.1f} {cx:.1f} {lid_y:.1f}'
           f' C{cx + 34 * s:.1f} {lid_y:.1f} {cx + 30 * s:.1f} {lid_y - 30 * s:.1f} {cx:.1f} {lid_y:.1f}Z" fill="{ribbon}" '
           f'stroke="{INK}" stroke-width="{4 * s:.1f}"/></g>')
    if lid_open:
        out += "".join(f'<polygon points="{star_points(cx + dx * s, cy - 58 * s + dy * s, 9 * s, 4 * s)}" fill="{GOLD_LIGHT}" '
                       f'stroke="{GOLD_DARK}" stroke-width="{2 * s:.1f}"/>' for dx, dy in ((-22, -6), (18, -14), (2, -30)))
    return out


def padlock(cx, cy, s):
    return (f'<path d="M{cx - 12 * s:.1f} {cy:.1f} v{-10 * s:.1f} a{12 * s:.1f} {12 * s:.1f} 0 0 1 {24 * s:.1f} 0 v{10 * s:.1f}" '
            f'fill="none" stroke="{INK}" stroke-width="{6 * s:.1f}"/>'
            f'<rect x="{cx - 18 * s:.1f}" y="{cy:.1f}" width="{36 * s:.1f}" height="{28 * s:.1f}" rx="{5 * s:.1f}" fill="{GOLD}" '
            f'stroke="{INK}" stroke-width="{5 * s:.1f}"/>')


def wedge(cx, cy, r, centre_ccw, half=30):
    """A wheel segment centred at a counter-clockwise angle from the top (SVG y points down)."""
    def pt(a):
        rad = math.radians(a)
        return cx - r * math.sin(rad), cy - r * math.cos(rad)
    (x0, y0), (x1, y1) = pt(centre_ccw - half), pt(centre_ccw + half)
    return f"M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 0 {x1:.1f} {y1:.1f}Z"


def wheel(kind):
    cx = cy = 300
    r = 270
    body = f'<circle cx="{cx}" cy="{cy}" r="{r + 18}" fill="{GOLD}" stroke="{INK}" stroke-width="10"/>'
    for i, (angle, amount) in enumerate(zip(WHEEL_ANGLES[kind], WHEEL_AMOUNTS[kind])):
        pos = -angle % 360
        light, dark = SEGMENT_COLOURS[i]
        body += f'<path d="{wedge(cx, cy, r, pos)}" fill="{light}" stroke="{dark}" stroke-width="5"/>'
        rad = math.radians(pos)
        mx, my = cx - 170 * math.sin(rad), cy - 170 * math.cos(rad)
        lx, ly = cx - 95 * math.sin(rad), cy - 95 * math.cos(rad)
        mark = {"coin": coin_mark(mx, my, 34), "ball": ball_mark(mx, my, 32), "life": heart_mark(mx, my, 0.62)}[kind]
        body += mark + title(round(lx, 1), round(ly + 16, 1), ("+" if kind != "coin" else "") + str(amount), 46, WHITE)
    for k in range(6):
        a = math.radians(30 + 60 * k)
        body += f'<circle cx="{cx + (r + 6) * math.sin(a):.1f}" cy="{cy - (r + 6) * math.cos(a):.1f}" r="9" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="3"/>'
    body += (f'<circle cx="{cx}" cy="{cy}" r="52" fill="{CANDY}" stroke="{INK}" stroke-width="8"/>'
             + title(cx, cy + 16, "GO", 44, WHITE))
    return svg(600, 600, body)


def wheel_glow(k):
    body = f'<path d="{wedge(300, 300, 272, 60 * k)}" fill="#fffbe0" opacity="0.55" stroke="{GOLD_LIGHT}" stroke-width="10"/>'
    return svg(600, 600, body)


def wheel_pointer():
    body = (f'<path d="M50 116 L14 30 A40 40 0 1 1 86 30Z" fill="{CANDY}" stroke="{INK}" stroke-width="7" '
            f'stroke-linejoin="round"/><circle cx="50" cy="40" r="14" fill="{WHITE}"/>')
    return svg(100, 120, body)


def day_cell(lit=False):
    defs = linear("dc", "#fff" if lit else CREAM, "#ffe27a" if lit else "#ffd3e6")
    body = f'<rect x="6" y="6" width="208" height="248" rx="28" fill="url(#dc)" stroke="{INK}" stroke-width="8"/>'
    if lit:
        body = (f'<rect x="0" y="0" width="220" height="260" rx="34" fill="{GOLD_LIGHT}" opacity="0.6"/>' + body)
    return svg(220, 260, body, defs)


def day_check():
    body = (f'<circle cx="50" cy="50" r="42" fill="{MINT}" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M28 52 L44 68 L74 34" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    return svg(100, 100, body)


def day_icon(kind):
    if kind == "coin":
        body = coin_mark(46, 70, 30) + coin_mark(74, 60, 30) + coin_mark(60, 40, 30)
    elif kind == "boost":
        body = (f'<circle cx="60" cy="60" r="44" fill="{LILAC}" stroke="{INK}" stroke-width="7"/>'
                f'<polygon points="{star_points(60, 60, 30, 13)}" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="4"/>')
    elif kind == "aim":
        body = (f'<circle cx="60" cy="60" r="44" fill="{SKY}" stroke="{INK}" stroke-width="7"/>'
                f'<circle cx="60" cy="60" r="24" fill="none" stroke="{WHITE}" stroke-width="7"/>'
                f'<path d="M60 10 V38 M60 82 V110 M10 60 H38 M82 60 H110" stroke="{INK}" stroke-width="7"/>')
    else:
        body = gift_box(60, 66, 0.95) + title(60, 80, "?", 48, WHITE)
    return svg(120, 120, body)


def shop_icon(kind):
    if kind == "coins":
        body = coin_mark(40, 70, 28) + coin_mark(80, 70, 28) + coin_mark(60, 42, 28)
    elif kind == "heart":
        body = heart_mark(60, 62, 0.95) + title(60, 74, "12", 34, WHITE)
    else:
        body = gift_box(60, 70, 0.9)
    return svg(120, 120, body)


def map_gift(state):
    body = gift_box(60, 72, 1.0, lid_open=state == "open", grey=state == "locked")
    if state == "locked":
        body += padlock(60, 62, 0.9)
    return svg(120, 120, body)


def make():
    for kind in ("coin", "ball", "life"):
        save("bonus", f"bonus_wheel_{kind}", wheel(kind))
    for k in range(6):
        save("bonus", f"bonus_wheel_glow_{k}", wheel_glow(k))
    save("bonus", "bonus_wheel_pointer", wheel_pointer())
    save("bonus", "bonus_day", day_cell())
    save("bonus", "bonus_day_light", day_cell(lit=True))
    save("bonus", "bonus_day_check", day_check())
    for kind in ("coin", "boost", "aim", "secret"):
        save("bonus", f"bonus_day_{kind}", day_icon(kind))
    for kind in ("coins", "heart", "gift"):
        save("bonus", f"bonus_shop_{kind}", shop_icon(kind))
    for state in ("yes", "locked", "open"):
        save("bonus", f"bonus_gift_{state}", map_gift(state))

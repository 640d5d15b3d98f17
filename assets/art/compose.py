#!/usr/bin/env python3
"""Writes the game's SVG sprites from hand-drawn parts.

One style for everything: glossy candy balls, soft radial gradients, a dark plum rounded outline,
a white highlight, flat shapes. The palette below is the only source of colour.
Run from anywhere: python3 assets/art/compose.py  (rewrites the .svg files next to it).
"""
import math
import os
import sys

sys.dont_write_bytecode = True

ROOT = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- palette
INK = "#3b2a4f"          # outline
INK_SOFT = "#5d4a73"
WHITE = "#ffffff"
CREAM = "#fff8ec"
SKY_TOP = "#bfe6ff"
SKY_BOTTOM = "#ffe3f1"
GOLD = "#ffc83d"
GOLD_LIGHT = "#fff1a8"
GOLD_DARK = "#e08a00"
WOOD = "#c98a4b"
WOOD_LIGHT = "#f0c48a"
WOOD_DARK = "#8a5526"
STEEL = "#9aa6b8"
STEEL_LIGHT = "#e6ecf5"
STEEL_DARK = "#5b6678"
ICE = "#bff0ff"
ICE_LIGHT = "#f2fdff"
ICE_DARK = "#5ec4e8"
BAMBOO = "#7fcf4e"
BAMBOO_LIGHT = "#d6f7a8"
BAMBOO_DARK = "#3f8f2a"
WOLF = "#8c8fa8"
WOLF_LIGHT = "#d7d9e8"
WOLF_DARK = "#55587a"
PINK = "#ff9fc4"

# The five colours: base, light, dark. Lightness steps apart (yellow > green > blue > red > violet)
# so that the balls stay apart in greyscale; the symbols tell them apart on their own too.
COLOURS = {
    "blue": ("#4597f5", "#b8e6ff", "#1d56bd"),
    "green": ("#4fcf5e", "#c9fbb0", "#1f8a3a"),
    "red": ("#e8283a", "#ffb3b3", "#a3102a"),
    "violet": ("#6b3ad6", "#cdb6ff", "#3d1a94"),
    "yellow": ("#ffd02e", "#fffbc2", "#e08e00"),
}
ORDER = ["blue", "green", "red", "violet", "yellow"]
CAP = {c: c[0].upper() + c[1:] for c in ORDER}

written = []


def svg(w, h, body, defs="", view=None):
    vb = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def save(folder, name, text):
    d = os.path.join(ROOT, folder)
    os.makedirs(d, exist_ok=True)
    path = os.path.join(d, name + ".svg")
    if os.path.exists(path):
        with open(path) as f:
            if f.read() == text:
                written.append(name)
                return
    with open(path, "w") as f:
        f.write(text)
    written.append(name)


def radial(gid, light, base, dark, cx="38%", cy="32%", r="72%"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.5" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


def linear(gid, top, bottom, x2="0", y2="1"):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def highlight(cx=34, cy=27, s=1.0):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{14 * s:.1f}" ry="{7.5 * s:.1f}" '
            f'transform="rotate(-32 {cx} {cy})" fill="#fff" opacity="0.78"/>'
            f'<circle cx="{cx - 12 * s:.1f}" cy="{cy + 13 * s:.1f}" r="{3.2 * s:.1f}" fill="#fff" opacity="0.6"/>')


# ---------------------------------------------------------------- ball symbols (100x100 space)
def sym_drop(dark, s=1.0, cx=50, cy=52):
    return (f'<g transform="translate({cx} {cy}) scale({s}) translate(-50 -52)">'
            f'<path d="M50 27 C50 27 33 47 33 58 A17 17 0 0 0 67 58 C67 47 50 27 50 27Z" '
            f'fill="#fff" fill-opacity="0.95" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M42 58 A8 8 0 0 0 48 67" fill="none" stroke="{dark}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.5"/></g>')


def sym_leaf(dark, s=1.0, cx=50, cy=52):
    return (f'<g transform="translate({cx} {cy}) scale({s}) translate(-50 -52)">'
            f'<path d="M31 71 C28 46 44 31 71 31 C73 57 57 72 31 71Z" fill="#fff" fill-opacity="0.95" '
            f'stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M33 69 L63 39 M45 57 L45 46 M53 49 L61 50" fill="none" stroke="{dark}" stroke-width="2.6" '
            f'stroke-linecap="round"/></g>')


def sym_heart(dark, s=1.0, cx=50, cy=52):
    return (f'<g transform="translate({cx} {cy}) scale({s}) translate(-50 -52)">'
            f'<path d="M50 73 C29 59 27 46 31 39 C35 31 46 31 50 40 C54 31 65 31 69 39 C73 46 71 59 50 73Z" '
            f'fill="#fff" fill-opacity="0.95" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/></g>')


def sym_star(dark, s=1.0, cx=50, cy=52):
    return (f'<g transform="translate({cx} {cy}) scale({s}) translate(-50 -52)">'
            f'<polygon points="{star_points(50, 53, 23, 10)}" fill="#fff" fill-opacity="0.95" '
            f'stroke="{dark}" stroke-width="3" stroke-linejoin="round"/></g>')


def sym_sun(dark, s=1.0, cx=50, cy=52):
    rays = ""
    for i in range(8):
        a = i * 45
        rays += (f'<rect x="47" y="27" width="6" height="10" rx="3" transform="rotate({a} 50 52)" '
                 f'fill="#fff" stroke="{dark}" stroke-width="2.2"/>')
    return (f'<g transform="translate({cx} {cy}) scale({s}) translate(-50 -52)">{rays}'
            f'<circle cx="50" cy="52" r="11" fill="#fff" stroke="{dark}" stroke-width="3"/></g>')


SYMBOL = {"blue": sym_drop, "green": sym_leaf, "red": sym_heart, "violet": sym_star, "yellow": sym_sun}


def ball_body(gid, light, base, dark, inner="", opacity=1.0):
    defs = radial(gid, light, base, dark)
    body = (f'<circle cx="50" cy="50" r="46" fill="url(#{gid})" fill-opacity="{opacity}"/>{inner}'
            f'<circle cx="50" cy="50" r="46" fill="none" stroke="{INK}" stroke-width="4"/>')
    return defs, body


def plain_ball(colour, extra=""):
    base, light, dark = COLOURS[colour]
    defs, body = ball_body("g", light, base, dark)
    return svg(98, 98, body + SYMBOL[colour](dark) + extra + highlight(), defs, "0 0 100 100")


# ---------------------------------------------------------------- characters
def panda_head(cx, cy, s=1.0, eyes="open", mouth="smile", blush=True):
    """Baby panda head centred at (cx, cy), about 60*s wide."""
    e = ""
    if eyes == "open":
        e = (f'<circle cx="-9" cy="-2" r="3.2" fill="#fff"/><circle cx="9" cy="-2" r="3.2" fill="#fff"/>'
             f'<circle cx="-8.2" cy="-2.8" r="1.2" fill="{INK}"/><circle cx="9.8" cy="-2.8" r="1.2" fill="{INK}"/>')
    elif eyes == "closed":
        e = (f'<path d="M-12 -2 Q-9 1 -6 -2 M6 -2 Q9 1 12 -2" fill="none" stroke="#fff" stroke-width="2" '
             f'stroke-linecap="round"/>')
    elif eyes == "happy":
        e = (f'<path d="M-12 -1 Q-9 -5 -6 -1 M6 -1 Q9 -5 12 -1" fill="none" stroke="#fff" stroke-width="2" '
             f'stroke-linecap="round"/>')
    m = {
        "smile": f'<path d="M-4 8 Q0 12 4 8" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>',
        "open": f'<path d="M-5 7 Q0 15 5 7Z" fill="#e8506a" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>',
        "o": f'<ellipse cx="0" cy="9" rx="2.6" ry="3.2" fill="#e8506a" stroke="{INK}" stroke-width="1.4"/>',
    }[mouth]
    b = (f'<ellipse cx="-15" cy="6" rx="4" ry="2.5" fill="{PINK}" opacity="0.8"/>'
         f'<ellipse cx="15" cy="6" rx="4" ry="2.5" fill="{PINK}" opacity="0.8"/>') if blush else ""
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<circle cx="-19" cy="-17" r="8" fill="{INK}"/><circle cx="19" cy="-17" r="8" fill="{INK}"/>'
            f'<ellipse cx="0" cy="0" rx="26" ry="23" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="-9" cy="-1" rx="6.5" ry="8" transform="rotate(25 -9 -1)" fill="{INK}"/>'
            f'<ellipse cx="9" cy="-1" rx="6.5" ry="8" transform="rotate(-25 9 -1)" fill="{INK}"/>'
            f'{e}<ellipse cx="0" cy="5" rx="3.4" ry="2.4" fill="{INK}"/>{m}{b}</g>')


def baby_panda(cx, cy, s=1.0, eyes="open", mouth="smile", arms_up=False, squash=1.0):
    """Whole sitting baby panda, about 64*s wide, 70*s tall, centred at (cx, cy)."""
    arm_y = -14 if arms_up else 4
    return (f'<g transform="translate({cx} {cy}) scale({s} {s * squash})">'
            f'<ellipse cx="-12" cy="27" rx="9" ry="7" fill="{INK}"/><ellipse cx="12" cy="27" rx="9" ry="7" fill="{INK}"/>'
            f'<ellipse cx="0" cy="14" rx="21" ry="17" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="-20" cy="{arm_y + 8}" rx="6" ry="10" transform="rotate({40 if arms_up else 20} -20 {arm_y + 8})" fill="{INK}"/>'
            f'<ellipse cx="20" cy="{arm_y + 8}" rx="6" ry="10" transform="rotate({-40 if arms_up else -20} 20 {arm_y + 8})" fill="{INK}"/>'
            f'{panda_head(0, -12, 0.85, eyes, mouth)}</g>')


def bamboo(cx, cy, s=1.0, rot=-20):
    seg = ""
    for i, y in enumerate((-30, -10, 10)):
        seg += (f'<rect x="-8" y="{y}" width="16" height="20" rx="5" fill="url(#bam)" stroke="{INK}" stroke-width="3"/>')
    return (f'<g transform="translate({cx} {cy}) rotate({rot}) scale({s})">'
            f'<path d="M6 -22 C20 -34 30 -30 34 -26 C24 -20 16 -20 6 -22Z" fill="{BAMBOO}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M-6 2 C-20 -6 -30 -2 -33 2 C-24 8 -16 8 -6 2Z" fill="{BAMBOO}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'{seg}<path d="M-3 -26 L-3 -14 M-3 -6 L-3 6" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.6"/></g>')


BAMBOO_DEFS = linear("bam", BAMBOO_LIGHT, BAMBOO_DARK, x2="1", y2="0")


def wolf_head(cx, cy, s=1.0, mood="grin"):
    """Cheeky cartoon wolf head, about 100*s wide."""
    mouth = (f'<path d="M-16 22 Q0 34 16 22" fill="#fff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M-9 24 L-7 29 L-5 25 M5 25 L7 29 L9 24" fill="#fff" stroke="{INK}" stroke-width="1.6"/>')
    if mood == "dizzy":
        mouth = f'<path d="M-12 26 Q-6 20 0 26 Q6 32 12 26" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    eyes = (f'<ellipse cx="-16" cy="-4" rx="8" ry="9" fill="#fff" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="16" cy="-4" rx="8" ry="9" fill="#fff" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="-14" cy="-2" r="3.6" fill="{INK}"/><circle cx="14" cy="-2" r="3.6" fill="{INK}"/>'
            f'<path d="M-26 -16 L-8 -10 M26 -16 L8 -10" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    if mood == "dizzy":
        eyes = (f'<path d="M-21 -9 L-11 1 M-11 -9 L-21 1 M11 -9 L21 1 M21 -9 L11 1" stroke="{INK}" stroke-width="3.5" '
                f'stroke-linecap="round"/>')
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<path d="M-40 -14 L-34 -50 L-12 -30Z" fill="{WOLF}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M40 -14 L34 -50 L12 -30Z" fill="{WOLF}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M-34 -22 L-31 -42 L-19 -31Z M34 -22 L31 -42 L19 -31Z" fill="{PINK}"/>'
            f'<path d="M-46 4 C-46 -30 -22 -38 0 -38 C22 -38 46 -30 46 4 C46 24 34 40 0 42 C-34 40 -46 24 -46 4Z" '
            f'fill="url(#wolf)" stroke="{INK}" stroke-width="3.5"/>'
            f'<path d="M-22 12 C-22 0 -10 2 0 2 C10 2 22 0 22 12 C22 30 12 38 0 38 C-12 38 -22 30 -22 12Z" fill="{WOLF_LIGHT}"/>'
            f'{eyes}<ellipse cx="0" cy="12" rx="8" ry="5.5" fill="{INK}"/><ellipse cx="-2" cy="10" rx="2.5" ry="1.5" fill="#fff" opacity="0.7"/>'
            f'{mouth}</g>')


WOLF_DEFS = radial("wolf", WOLF_LIGHT, WOLF, WOLF_DARK, cy="30%")


def cherry_monster(cx, cy, s=1.0, eyes="open"):
    """Two cherries with faces on a leafy stem, about 120*s wide."""
    def face(x, y):
        if eyes == "open":
            e = (f'<circle cx="{x - 7}" cy="{y - 3}" r="4.5" fill="#fff"/><circle cx="{x + 7}" cy="{y - 3}" r="4.5" fill="#fff"/>'
                 f'<circle cx="{x - 6}" cy="{y - 2}" r="2.2" fill="{INK}"/><circle cx="{x + 8}" cy="{y - 2}" r="2.2" fill="{INK}"/>')
        else:
            e = (f'<path d="M{x - 11} {y - 3} Q{x - 7} {y - 7} {x - 3} {y - 3} M{x + 3} {y - 3} Q{x + 7} {y - 7} {x + 11} {y - 3}" '
                 f'fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
        return e + (f'<path d="M{x - 6} {y + 6} Q{x} {y + 12} {x + 6} {y + 6}" fill="none" stroke="{INK}" '
                    f'stroke-width="2.5" stroke-linecap="round"/>')
    cher = ""
    for x, y in ((-26, 18), (26, 22)):
        cher += (f'<circle cx="{x}" cy="{y}" r="27" fill="url(#cher)" stroke="{INK}" stroke-width="3.5"/>'
                 f'<ellipse cx="{x - 10}" cy="{y - 12}" rx="8" ry="4.5" transform="rotate(-35 {x - 10} {y - 12})" fill="#fff" opacity="0.75"/>'
                 + face(x, y + 2))
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<path d="M-24 -8 C-20 -30 -6 -44 4 -50 M26 -4 C22 -26 12 -40 4 -50" fill="none" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M4 -50 C18 -62 36 -58 42 -48 C28 -40 14 -42 4 -50Z" fill="{BAMBOO}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'{cher}</g>')


CHERRY_DEFS = radial("cher", "#ffb0b8", "#e8283a", "#8f0b22")


def mama_panda(frame_kind="rest", i=0):
    """The mother panda, 300x300: sits, smiles, swings her tail, blinks, laughs."""
    eyes, mouth, tail_a, bounce = "open", "smile", 0, 0
    if frame_kind == "laugh":
        eyes, mouth = "happy", "open" if i % 2 == 0 else "o"
        bounce = (-8, -14, -8, 0)[i % 4]
    elif frame_kind == "tail":
        tail_a = (-25, 0, 25, 0)[i % 4]
    elif frame_kind == "blink":
        eyes = ("open", "closed", "open")[i % 3] if i != 1 else "closed"
    head = panda_head(150, 105 + bounce, 2.4, eyes, mouth)
    return svg(300, 300, (
        f'<ellipse cx="150" cy="286" rx="110" ry="12" fill="{INK}" opacity="0.18"/>'
        f'<g transform="rotate({tail_a} 232 250)"><circle cx="250" cy="248" r="17" fill="#fff" stroke="{INK}" stroke-width="4"/></g>'
        f'<ellipse cx="100" cy="268" rx="34" ry="22" fill="{INK}"/><ellipse cx="200" cy="268" rx="34" ry="22" fill="{INK}"/>'
        f'<ellipse cx="150" cy="{210 + bounce / 2}" rx="86" ry="70" fill="#fff" stroke="{INK}" stroke-width="5"/>'
        f'<ellipse cx="150" cy="{222 + bounce / 2}" rx="46" ry="40" fill="{CREAM}"/>'
        f'<ellipse cx="72" cy="{196 + bounce}" rx="20" ry="36" transform="rotate({28 if frame_kind != "laugh" else 60} 72 {196 + bounce})" fill="{INK}"/>'
        f'<ellipse cx="228" cy="{196 + bounce}" rx="20" ry="36" transform="rotate({-28 if frame_kind != "laugh" else -60} 228 {196 + bounce})" fill="{INK}"/>'
        f'{bamboo(246, 190, 1.1, 25) if frame_kind != "laugh" else ""}{head}'
        f'<g transform="translate(196 {58 + bounce}) rotate(20)">'
        f'<path d="M0 0 L-22 -14 L-22 14Z M0 0 L22 -14 L22 14Z" fill="{PINK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<circle cx="0" cy="0" r="7" fill="{PINK}" stroke="{INK}" stroke-width="4"/></g>'), BAMBOO_DEFS)


# ---------------------------------------------------------------- text helper (titles drawn into pictures)
def title(x, y, text, size, fill, stroke=INK, sw=None, anchor="middle"):
    sw = sw or max(3, size / 7)
    return (f'<text x="{x}" y="{y}" font-family="Comfortaa, DejaVu Sans, sans-serif" font-weight="bold" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{fill}" stroke="{stroke}" stroke-width="{sw:.1f}" '
            f'stroke-linejoin="round" paint-order="stroke">{text}</text>')


if __name__ == "__main__":
    import sys
    sys.path.insert(0, ROOT)
    import compose as art
    import parts_balls
    import parts_bonus
    import parts_boosts
    import parts_fx
    import parts_map
    import parts_screen
    for mod in (parts_balls, parts_fx, parts_screen, parts_map, parts_boosts, parts_bonus):
        mod.make()
    names = sorted(art.written)
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise SystemExit(f"duplicate sprite names: {sorted(dup)}")
    print(f"{len(names)} sprites written")

"""Balls of every kind, their frame animations and the marks drawn over them."""
import math

from compose import (CAP, COLOURS, INK, INK_SOFT, ORDER, SYMBOL, BAMBOO_DEFS, WOLF_DEFS, STEEL, STEEL_DARK,
                     STEEL_LIGHT, ICE, ICE_DARK, ICE_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, PINK, baby_panda, bamboo,
                     ball_body, highlight, linear, plain_ball, radial, save, star_points, svg, wolf_head)

V = "0 0 100 100"
OUTLINE = f'<circle cx="50" cy="50" r="46" fill="none" stroke="{INK}" stroke-width="4"/>'


def simple_ball(light, base, dark, inner, gid="g"):
    defs, body = ball_body(gid, light, base, dark, inner)
    return defs, body + highlight()


def bubble(colour, inner_art, extra_defs="", badge=True):
    """A see-through coloured bubble holding something, with its colour symbol as a badge."""
    base, light, dark = COLOURS[colour]
    defs = radial("g", light, base, dark) + extra_defs
    b = ""
    if badge:
        b = (f'<circle cx="79" cy="79" r="15" fill="{base}" stroke="{INK}" stroke-width="3"/>'
             + SYMBOL[colour](dark, 0.5, 79, 79))
    body = (f'<circle cx="50" cy="50" r="46" fill="url(#g)" fill-opacity="0.55"/>{inner_art}'
            f'<circle cx="50" cy="50" r="46" fill="url(#g)" fill-opacity="0.18"/>{OUTLINE}{highlight()}{b}')
    return svg(98, 98, body, defs, V)


def question(col="#fff", stroke=INK):
    return (f'<path d="M38 40 C38 26 62 26 62 40 C62 50 50 50 50 61" fill="none" stroke="{stroke}" stroke-width="13" '
            f'stroke-linecap="round"/><circle cx="50" cy="75" r="7.5" fill="{stroke}"/>'
            f'<path d="M38 40 C38 26 62 26 62 40 C62 50 50 50 50 61" fill="none" stroke="{col}" stroke-width="7" '
            f'stroke-linecap="round"/><circle cx="50" cy="75" r="4.5" fill="{col}"/>')


def wedges(r=46, offset=0):
    out = ""
    for i, c in enumerate(ORDER):
        a0 = math.radians(offset + i * 72 - 90)
        a1 = math.radians(offset + (i + 1) * 72 - 90)
        x0, y0 = 50 + r * math.cos(a0), 50 + r * math.sin(a0)
        x1, y1 = 50 + r * math.cos(a1), 50 + r * math.sin(a1)
        out += f'<path d="M50 50 L{x0:.2f} {y0:.2f} A{r} {r} 0 0 1 {x1:.2f} {y1:.2f}Z" fill="{COLOURS[c][0]}"/>'
    return out


GLOSS = radial("gloss", "#ffffff", "#ffffff", "#000000", cx="40%", cy="35%", r="70%").replace(
    '<stop offset="0" stop-color="#ffffff"/>', '<stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>').replace(
    '<stop offset="0.5" stop-color="#ffffff"/>', '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>').replace(
    '<stop offset="1" stop-color="#000000"/>', '<stop offset="1" stop-color="#000000" stop-opacity="0.3"/>')


def two_colour(a, b):
    ba, la, da = COLOURS[a]
    bb, lb, db = COLOURS[b]
    defs = (radial("ga", la, ba, da) + radial("gb", lb, bb, db) +
            '<clipPath id="left"><path d="M-10 -10 L70 -10 L30 110 L-10 110Z"/></clipPath>'
            '<clipPath id="right"><path d="M70 -10 L110 -10 L110 110 L30 110Z"/></clipPath>')
    body = (f'<g clip-path="url(#left)"><circle cx="50" cy="50" r="46" fill="url(#ga)"/>{SYMBOL[a](da, 0.55, 32, 50)}</g>'
            f'<g clip-path="url(#right)"><circle cx="50" cy="50" r="46" fill="url(#gb)"/>{SYMBOL[b](db, 0.55, 68, 52)}</g>'
            f'<path d="M70 4 L30 96" stroke="#fff" stroke-width="4" opacity="0.9"/>'
            f'<path d="M70 4 L30 96" stroke="{INK}" stroke-width="1.5" opacity="0.6"/>{OUTLINE}{highlight()}')
    return svg(98, 98, body, defs, V)


def line_ball(frame):
    shift = (0, 3, 6, 3)[frame]
    glow = (0.35, 0.6, 0.9, 0.6)[frame]
    inner = (f'<rect x="8" y="41" width="84" height="18" rx="9" fill="#fff" opacity="{glow}"/>'
             f'<path d="M{30 - shift} 50 L{70 + shift} 50" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
             f'<path d="M{22 - shift} 50 L{36 - shift} 38 L{36 - shift} 62Z M{78 + shift} 50 L{64 + shift} 38 L{64 + shift} 62Z" '
             f'fill="#fff" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
             f'<path d="M{30 - shift} 50 L{70 + shift} 50" stroke="#fff" stroke-width="5" stroke-linecap="round"/>')
    defs, body = simple_ball("#d9fbff", "#35c9e0", "#13788f", inner)
    return svg(98, 98, body, defs, V)


def bomb_ball(frame):
    spark = (1.0, 1.35, 0.8, 1.2)[frame]
    rays = ""
    for i in range(6):
        rays += (f'<path d="M80 14 L{80 + 11 * spark * math.cos(i * 1.047):.1f} {14 + 11 * spark * math.sin(i * 1.047):.1f}" '
                 f'stroke="{GOLD}" stroke-width="3" stroke-linecap="round"/>')
    defs = radial("g", "#8a7aa8", "#3a3150", "#15101f")
    body = (f'<circle cx="46" cy="56" r="38" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="54" y="16" width="20" height="14" rx="4" transform="rotate(40 64 23)" fill="{STEEL}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M68 20 Q74 10 80 14" fill="none" stroke="{GOLD_DARK}" stroke-width="4" stroke-linecap="round"/>'
            f'{rays}<circle cx="80" cy="14" r="{5 * spark:.1f}" fill="#fff" stroke="#ff7a1a" stroke-width="2.5"/>'
            f'<ellipse cx="32" cy="40" rx="11" ry="6" transform="rotate(-35 32 40)" fill="#fff" opacity="0.55"/>'
            f'<circle cx="22" cy="55" r="3" fill="#fff" opacity="0.4"/>')
    return svg(98, 98, body, defs, V)


def up_ball(frame):
    dy = (0, -4, -8, -4)[frame]
    inner = (f'<path d="M50 {20 + dy} L72 {46 + dy} L59 {46 + dy} L59 {76 + dy / 2} L41 {76 + dy / 2} L41 {46 + dy} L28 {46 + dy}Z" '
             f'fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M44 {82 + dy / 3} L56 {82 + dy / 3}" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    defs, body = simple_ball("#ffe9c7", "#ff8a2a", "#c4460a", inner)
    return svg(98, 98, body, defs, V)


def colour_ball():
    defs = GLOSS
    body = (f'{wedges()}<circle cx="50" cy="50" r="46" fill="url(#gloss)"/>'
            f'<circle cx="50" cy="50" r="17" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{star_points(50, 51, 12, 5)}" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'{OUTLINE}{highlight()}')
    return svg(98, 98, body, defs, V)


def kill_ball():
    spikes = ""
    for i in range(10):
        a = i * 36
        spikes += (f'<path d="M44 12 L50 1 L56 12Z" transform="rotate({a} 50 50)" fill="#ffd6e8" stroke="{INK}" '
                   f'stroke-width="3" stroke-linejoin="round"/>')
    defs = radial("g", "#ff8ac8", "#c0267a", "#6e0a45")
    body = (f'{spikes}<circle cx="50" cy="50" r="38" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M30 38 L44 44 M70 38 L56 44" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="38" cy="50" r="5.5" fill="#fff"/><circle cx="62" cy="50" r="5.5" fill="#fff"/>'
            f'<circle cx="39" cy="51" r="2.6" fill="{INK}"/><circle cx="61" cy="51" r="2.6" fill="{INK}"/>'
            f'<path d="M38 66 Q44 60 50 66 Q56 72 62 66" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            f'{highlight(36, 28, 0.75)}')
    return svg(98, 98, body, defs, V)


def ice_ball():
    flake = ""
    for i in range(3):
        a = i * 60
        flake += (f'<g transform="rotate({a} 50 50)"><path d="M50 24 L50 76 M50 32 L43 26 M50 32 L57 26 M50 68 L43 74 '
                  f'M50 68 L57 74" stroke="#fff" stroke-width="4" stroke-linecap="round" fill="none"/></g>')
    shadow = flake.replace("#fff", ICE_DARK).replace('stroke-width="4"', 'stroke-width="8"')
    inner = (f'<path d="M14 58 L30 30 L50 46 L70 22 L86 56 L66 80 L34 82Z" fill="#fff" opacity="0.25"/>'
             f'<path d="M30 30 L50 46 L70 22 M50 46 L50 82" stroke="#fff" stroke-width="1.5" opacity="0.5" fill="none"/>'
             f'{shadow}{flake}')
    defs, body = simple_ball(ICE_LIGHT, ICE, ICE_DARK, inner)
    return svg(98, 98, body, defs, V)


def metal_ball():
    rivets = "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{STEEL_LIGHT}" stroke="{INK}" stroke-width="2"/>'
                     for x, y in ((50, 16), (84, 50), (50, 84), (16, 50)))
    inner = (f'<circle cx="50" cy="50" r="30" fill="none" stroke="{STEEL_DARK}" stroke-width="3"/>'
             f'<path d="M50 26 L50 74 M26 50 L74 50" stroke="{STEEL_DARK}" stroke-width="7" stroke-linecap="round"/>'
             f'<path d="M50 26 L50 74 M26 50 L74 50" stroke="{STEEL_LIGHT}" stroke-width="3" stroke-linecap="round"/>{rivets}')
    defs, body = simple_ball("#ffffff", STEEL, STEEL_DARK, inner)
    return svg(98, 98, body, defs, V)


def dead_ball():
    defs = radial("g", "#7b8a6a", "#2e3328", "#0d0f0b")
    body = (f'<circle cx="50" cy="50" r="46" fill="url(#g)"/>'
            f'<path d="M28 46 C28 28 72 28 72 46 C72 56 66 60 64 62 L64 72 L36 72 L36 62 C34 60 28 56 28 46Z" '
            f'fill="#f4f1e4" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="40" cy="48" rx="6.5" ry="7.5" fill="{INK}"/><ellipse cx="60" cy="48" rx="6.5" ry="7.5" fill="{INK}"/>'
            f'<path d="M50 54 L46 61 L54 61Z" fill="{INK}"/>'
            f'<path d="M43 66 L43 72 M50 66 L50 72 M57 66 L57 72" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="40" cy="47" r="2" fill="#9dff6a"/><circle cx="60" cy="47" r="2" fill="#9dff6a"/>'
            f'{OUTLINE}{highlight()}')
    return svg(98, 98, body, defs, V)


def random_ball():
    defs = GLOSS + radial("g", "#ffffff", "#e4dcf5", "#a79cc4")
    body = (f'<circle cx="50" cy="50" r="46" fill="url(#g)"/>{wedges(46)}'.replace('fill="#', 'fill-opacity="0.35" fill="#')
            + f'<circle cx="50" cy="50" r="46" fill="url(#gloss)"/>{question()}{OUTLINE}{highlight()}')
    return svg(98, 98, body, defs, V)


def change_arrows(col="#fff", r=36):
    return (f'<path d="M{50 - r} 50 A{r} {r} 0 0 1 {50 + r * 0.7:.1f} {50 - r * 0.7:.1f}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M{50 + r} 50 A{r} {r} 0 0 1 {50 - r * 0.7:.1f} {50 + r * 0.7:.1f}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M{50 - r} 50 A{r} {r} 0 0 1 {50 + r * 0.7:.1f} {50 - r * 0.7:.1f}" fill="none" stroke="{col}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{50 + r} 50 A{r} {r} 0 0 1 {50 - r * 0.7:.1f} {50 + r * 0.7:.1f}" fill="none" stroke="{col}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{50 + r * 0.7 + 9:.1f} {50 - r * 0.7 - 7:.1f} L{50 + r * 0.7 + 3:.1f} {50 - r * 0.7 + 10:.1f} L{50 + r * 0.7 - 11:.1f} {50 - r * 0.7 - 2:.1f}Z" '
            f'fill="{col}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{50 - r * 0.7 - 9:.1f} {50 + r * 0.7 + 7:.1f} L{50 - r * 0.7 - 3:.1f} {50 + r * 0.7 - 10:.1f} L{50 - r * 0.7 + 11:.1f} {50 + r * 0.7 + 2:.1f}Z" '
            f'fill="{col}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


def change_ball():
    defs = GLOSS
    body = f'{wedges()}<circle cx="50" cy="50" r="46" fill="url(#gloss)"/>{change_arrows()}{OUTLINE}{highlight()}'
    return svg(98, 98, body, defs, V)


# ---------------------------------------------------------------- marks (overlays, 98x98)
def badge(sign, fill):
    bar = '<rect x="65" y="72" width="22" height="8" rx="4" fill="#fff"/>'
    if sign == "+":
        bar += '<rect x="72" y="65" width="8" height="22" rx="4" fill="#fff"/>'
    return svg(98, 98, f'<circle cx="76" cy="76" r="17" fill="{fill}" stroke="#fff" stroke-width="3"/>'
               f'<circle cx="76" cy="76" r="19.5" fill="none" stroke="{INK}" stroke-width="3"/>{bar}', "", V)


def close_mark(frame, frames=5):
    """Two pearly lids over the ball; frame 0 fully closed, the last fully open."""
    t = frame / (frames - 1)
    gap = 48 * t
    defs = (linear("lid", "#f5eefc", "#b9a7d6") +
            '<clipPath id="ball"><circle cx="50" cy="50" r="45"/></clipPath>')
    top = 50 - gap
    bottom = 50 + gap
    lids = (f'<g clip-path="url(#ball)">'
            f'<rect x="0" y="-2" width="100" height="{top + 2:.1f}" fill="url(#lid)" fill-opacity="0.85"/>'
            f'<rect x="0" y="{bottom:.1f}" width="100" height="{102 - bottom:.1f}" fill="url(#lid)" fill-opacity="0.85"/>'
            f'<path d="M0 {top:.1f} L100 {top:.1f}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M0 {bottom:.1f} L100 {bottom:.1f}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M14 {top - 8:.1f} Q30 {top - 14:.1f} 46 {top - 8:.1f}" stroke="#fff" stroke-width="3" fill="none" '
            f'stroke-linecap="round" opacity="{0.8 if top > 14 else 0}"/></g>')
    if frame == 0:
        lids += (f'<circle cx="50" cy="50" r="9" fill="{STEEL_LIGHT}" stroke="{INK}" stroke-width="3"/>'
                 f'<rect x="47.5" y="46" width="5" height="8" rx="2" fill="{INK}"/>')
    return svg(98, 98, lids + OUTLINE, defs, V)


def chain_mark():
    links = ""
    for i in range(5):
        x = 20 + i * 15
        y = 80 - i * 15
        rot = -41
        w, h = (22, 12) if i % 2 == 0 else (22, 6)
        links += (f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w}" height="{h}" rx="{h / 2}" '
                  f'transform="rotate({rot} {x:.1f} {y:.1f})" fill="none" stroke="{INK}" stroke-width="8"/>'
                  f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w}" height="{h}" rx="{h / 2}" '
                  f'transform="rotate({rot} {x:.1f} {y:.1f})" fill="none" stroke="{STEEL_LIGHT}" stroke-width="4"/>')
    return svg(98, 98, links, "", V)


def lock_mark(frame, frames=5):
    """A padlock; frame 0 locked, then it springs open, tips and fades."""
    lift = (0, 9, 12, 12, 12)[frame]
    tilt = (0, 0, 14, 24, 30)[frame]
    op = (1, 1, 1, 0.6, 0.25)[frame]
    sc = (1, 1, 1.05, 1.15, 1.3)[frame]
    shackle_rot = 0 if frame < 2 else -35
    sc *= 0.8
    body = (f'<g opacity="{op}" transform="translate(72 70) rotate({tilt}) scale({sc}) translate(-50 -58)">'
            f'<g transform="rotate({shackle_rot} 64 {46 - lift})"><path d="M38 {50 - lift} L38 {38 - lift} A12 12 0 0 1 62 {38 - lift} L62 {50 - lift}" '
            f'fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M38 {50 - lift} L38 {38 - lift} A12 12 0 0 1 62 {38 - lift} L62 {50 - lift}" fill="none" '
            f'stroke="{STEEL_LIGHT}" stroke-width="5" stroke-linecap="round"/></g>'
            f'<rect x="30" y="46" width="40" height="30" rx="7" fill="url(#gold)" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="50" cy="58" r="4.5" fill="{INK}"/><rect x="48" y="59" width="4" height="9" rx="2" fill="{INK}"/>'
            f'<rect x="34" y="49" width="14" height="4" rx="2" fill="#fff" opacity="0.6"/></g>')
    if frame >= 3:
        body += "".join(f'<polygon points="{star_points(x, y, 7, 3)}" fill="#fff" opacity="{0.9 if frame == 3 else 0.5}"/>'
                        for x, y in ((20, 24), (80, 30), (74, 80)))
    return svg(98, 98, body, linear("gold", GOLD_LIGHT, GOLD_DARK), V)


def cloud_shape(fill, stroke=INK, sw=4):
    return (f'<path d="M20 76 C6 76 4 58 16 54 C10 40 24 28 36 34 C40 18 62 16 68 30 C80 24 94 36 88 50 '
            f'C98 56 96 76 80 76Z" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>')


def cloud_mark():
    defs = linear("cl", "#ffffff", "#d9d2f0")
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#cl)" stroke="{INK}" stroke-width="4"/>'
                    for x, y, r in ((28, 34, 20), (52, 24, 22), (74, 36, 20), (80, 62, 18), (58, 76, 20),
                                    (32, 74, 19), (18, 56, 17)))
    inner = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 2}" fill="url(#cl)"/>'
                    for x, y, r in ((28, 34, 20), (52, 24, 22), (74, 36, 20), (80, 62, 18), (58, 76, 20),
                                    (32, 74, 19), (18, 56, 17)))
    body = (f'{puffs}{inner}<circle cx="50" cy="52" r="30" fill="url(#cl)"/>'
            f'<path d="M26 30 Q36 20 48 24" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M36 52 Q40 48 44 52 M56 52 Q60 48 64 52" fill="none" stroke="{INK_SOFT}" stroke-width="3" stroke-linecap="round"/>'
            f'<ellipse cx="34" cy="60" rx="4" ry="2.5" fill="{PINK}"/><ellipse cx="66" cy="60" rx="4" ry="2.5" fill="{PINK}"/>'
            f'<path d="M46 60 Q50 64 54 60" fill="none" stroke="{INK_SOFT}" stroke-width="2.5" stroke-linecap="round"/>')
    return svg(98, 98, body, defs, V)


def glass_mark():
    defs = radial("gl", "#ffffff", "#dff6ff", "#8fd3ef", cx="35%", cy="30%")
    body = (f'<circle cx="50" cy="50" r="47" fill="url(#gl)" fill-opacity="0.35"/>'
            f'<path d="M20 30 A36 36 0 0 1 46 14" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
            f'<path d="M82 62 A36 36 0 0 1 64 84" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="M60 20 L74 34" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            f'<circle cx="50" cy="50" r="47" fill="none" stroke="#e9fbff" stroke-width="4"/>'
            f'<circle cx="50" cy="50" r="49" fill="none" stroke="{ICE_DARK}" stroke-width="2"/>')
    return svg(98, 98, body, defs, V)


def glass_break(frame):
    """Frame 0 cracks, then shards fly out and fade."""
    spread = (0, 8, 18, 30)[frame]
    op = (1, 0.85, 0.55, 0.25)[frame]
    out = ""
    if frame == 0:
        out = (f'<circle cx="50" cy="50" r="47" fill="#dff6ff" fill-opacity="0.3" stroke="#e9fbff" stroke-width="4"/>'
               f'<path d="M50 50 L30 18 M50 50 L84 34 M50 50 L70 88 M50 50 L14 62 M38 30 L26 36 M70 42 L76 56" '
               f'stroke="#fff" stroke-width="3.5" stroke-linecap="round" fill="none"/>'
               f'<path d="M50 50 L30 18 M50 50 L84 34 M50 50 L70 88 M50 50 L14 62" stroke="{ICE_DARK}" stroke-width="1.2" fill="none"/>')
    else:
        for i in range(7):
            a = math.radians(i * 51 + 10)
            cx, cy = 50 + (26 + spread) * math.cos(a), 50 + (26 + spread) * math.sin(a)
            out += (f'<polygon points="{cx - 7:.1f},{cy - 5:.1f} {cx + 8:.1f},{cy - 2:.1f} {cx - 1:.1f},{cy + 8:.1f}" '
                    f'transform="rotate({i * 40 + frame * 25} {cx:.1f} {cy:.1f})" fill="#e9fbff" fill-opacity="0.8" '
                    f'stroke="{ICE_DARK}" stroke-width="1.5"/>')
    return svg(98, 98, f'<g opacity="{op}">{out}</g>', "", V)


# ---------------------------------------------------------------- animals in balls
def panda_in_ball(colour, eyes="open", mouth="smile", arms_up=False, dy=0, badge=True):
    if colour is None:
        art = baby_panda(50, 46 + dy, 1.25, eyes, mouth, arms_up)
        return svg(98, 98, f'<ellipse cx="50" cy="92" rx="30" ry="5" fill="{INK}" opacity="0.18"/>' + art, "", V)
    art = baby_panda(50, 50 + dy, 0.95, eyes, mouth, arms_up)
    return bubble(colour, art, badge=badge)


ANIM_SETS = [
    # set 0: blink
    [dict(eyes="open"), dict(eyes="open"), dict(eyes="closed"), dict(eyes="open")],
    # set 1: cheer
    [dict(eyes="open"), dict(eyes="happy", mouth="open", arms_up=True, dy=-3),
     dict(eyes="happy", mouth="open", arms_up=True, dy=-5), dict(eyes="open", mouth="o")],
]


def make():
    for c in ORDER:
        save("balls/plain", f"ball_{c}", plain_ball(c))
    save("balls/special", "ball_random", random_ball())
    save("balls/special", "ball_change", change_ball())
    save("balls/special", "ball_color", colour_ball())
    save("balls/special", "ball_kill", kill_ball())
    save("balls/special", "ball_ice", ice_ball())
    save("balls/special", "ball_metal", metal_ball())
    save("balls/special", "ball_dead", dead_ball())
    save("balls/power", "ball_line", line_ball(0))
    save("balls/power", "ball_bomb", bomb_ball(0))
    save("balls/power", "ball_up", up_ball(0))
    for f in range(4):
        save("balls/power", f"ball_line_{f}", line_ball(f))
        save("balls/power", f"ball_bomb_{f}", bomb_ball(f))
        save("balls/power", f"ball_up_{f}", up_ball(f))
    # Families whose mark lives on the "Effect" child: the ball itself shows the plain colour.
    for fam in ("minus", "close", "add", "chain", "lock", "cloud", "open", "glass"):
        for c in ORDER:
            save(f"balls/{fam}", f"ball_{fam}{CAP[c]}", plain_ball(c))
    pairs = [(a, b) for i, a in enumerate(ORDER) for b in ORDER[i + 1:]]
    for a, b in pairs:
        save("balls/twocolour", f"ball_{a}{CAP[b]}", two_colour(a, b))
    # baby animals
    save("balls/animal", "ball_animal", panda_in_ball(None))
    wiggle = [-6, 0, 6, 0]
    for f in range(4):
        art = baby_panda(50, 46, 1.25, "closed" if f == 2 else "open")
        save("balls/animal", f"animal_bare_{f}",
             svg(98, 98, f'<ellipse cx="50" cy="90" rx="28" ry="5" fill="{INK}" opacity="0.18"/>'
                 f'<g transform="rotate({wiggle[f]} 50 80)">{art}</g>', "", V))
    for c in ORDER:
        save("balls/animal", f"ball_animal{c}", panda_in_ball(c))
        for s, frames in enumerate(ANIM_SETS):
            for f, kw in enumerate(frames):
                save("balls/animal", f"animal_{c}_{s}_{f}", panda_in_ball(c, **kw))
    # food and boss
    food_inner = bamboo(50, 50, 1.05, -25)
    defs = radial("g", "#ffffff", "#fff3c9", "#f0c36a") + BAMBOO_DEFS
    save("balls/target", "ball_food", svg(98, 98, f'<circle cx="50" cy="50" r="46" fill="url(#g)" fill-opacity="0.7"/>'
                                          f'{food_inner}{OUTLINE}{highlight()}', defs, V))
    save("balls/target", "food_free", svg(98, 98, bamboo(50, 50, 1.25, -25), BAMBOO_DEFS, V))
    bdefs = radial("bb", "#ffffff", "#f3d9ff", "#b48ad6") + WOLF_DEFS
    save("balls/target", "ball_boss", svg(294, 294, (
        f'<circle cx="147" cy="147" r="140" fill="url(#bb)" fill-opacity="0.55"/>{wolf_head(147, 156, 2.3)}'
        f'<circle cx="147" cy="147" r="140" fill="none" stroke="{INK}" stroke-width="7"/>'
        f'<ellipse cx="95" cy="70" rx="38" ry="18" transform="rotate(-32 95 70)" fill="#fff" opacity="0.7"/>'), bdefs))
    save("balls/target", "boss_free", svg(196, 196, wolf_head(98, 108, 1.75, "dizzy"), WOLF_DEFS))
    # marks
    save("marks", "mark_minus", badge("-", "#d63a5a"))
    save("marks", "mark_add", badge("+", "#22b07d"))
    save("marks", "mark_change", svg(98, 98, change_arrows(r=40), "", V))
    for f in range(5):
        save("marks", f"mark_close_{f}", close_mark(f))
        save("marks", f"mark_lock_{f}", lock_mark(f))
    save("marks", "mark_chain", chain_mark())
    save("marks", "mark_cloud", cloud_mark())
    save("marks", "mark_glass", glass_mark())
    for f in range(4):
        save("marks", f"mark_glass_break_{f}", glass_break(f))

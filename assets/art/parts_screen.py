"""The game screen around the balls: launcher, aim dots, interface pieces, HUD, banners, board,
backgrounds, pots and the panda family."""
import math

from compose import (BAMBOO, BAMBOO_DARK, BAMBOO_DEFS, BAMBOO_LIGHT, CAP, CHERRY_DEFS, COLOURS, CREAM, GOLD,
                     GOLD_DARK, GOLD_LIGHT, INK, INK_SOFT, ORDER, PINK, SKY_BOTTOM, SKY_TOP, STEEL, STEEL_DARK,
                     STEEL_LIGHT, SYMBOL, WOLF_DEFS, WOOD, WOOD_DARK, WOOD_LIGHT, baby_panda, bamboo,
                     cherry_monster, highlight, linear, mama_panda, panda_head, radial, save, star_points, svg,
                     title, wolf_head)

LILAC = "#c9b6ff"
LILAC_DARK = "#7d5fd1"
CANDY = "#ff7fb0"
CANDY_LIGHT = "#ffd0e3"
CANDY_DARK = "#d1417a"
MINT = "#7fe0c4"


# ---------------------------------------------------------------- launcher (260x260, ball centre in the middle)
def launcher_outer(glow=0.0, flash=0.0):
    defs = (linear("ring", "#fff0f7", CANDY_DARK) + radial("hole", "#5a3f7a", "#3b2a4f", "#24182f") +
            linear("base", LILAC, LILAC_DARK))
    studs = ""
    for i in range(12):
        a = math.radians(i * 30)
        x, y = 130 + 92 * math.cos(a), 130 + 92 * math.sin(a)
        studs += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="2.5"/>'
    g = ""
    if glow > 0:
        g = f'<circle cx="130" cy="130" r="124" fill="none" stroke="#fff6a8" stroke-width="10" opacity="{glow}"/>'
    f = ""
    if flash > 0:
        f = f'<circle cx="130" cy="130" r="66" fill="#fff9d0" opacity="{flash}"/>'
    body = (f'{g}<path d="M40 206 L220 206 L200 252 L60 252Z" fill="url(#base)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M70 222 L190 222" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'
            f'<circle cx="130" cy="130" r="106" fill="url(#ring)" stroke="{INK}" stroke-width="7"/>'
            f'<circle cx="130" cy="130" r="66" fill="url(#hole)" stroke="{INK}" stroke-width="6"/>{f}'
            f'{studs}<path d="M52 96 A84 84 0 0 1 110 40" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity="0.7"/>')
    return svg(260, 260, body, defs)


def launcher_inner(glow=0.0, recoil=0, muzzle=0.0):
    """The turning barrel: a candy nozzle pointing up from the ball."""
    defs = linear("barrel", "#fff7c9", GOLD_DARK, x2="1", y2="0") + linear("band", CANDY_LIGHT, CANDY_DARK, x2="1", y2="0")
    y0 = 8 + recoil
    g = ""
    if glow > 0:
        g = (f'<path d="M98 {y0 + 70} L104 {y0 - 4} L156 {y0 - 4} L162 {y0 + 70}Z" fill="#fff6a8" opacity="{glow * 0.6}" '
             f'stroke="#fff6a8" stroke-width="14" stroke-linejoin="round"/>')
    m = ""
    if muzzle > 0:
        m = (f'<g opacity="{muzzle}"><polygon points="{star_points(130, y0 - 2, 34, 14, 6)}" fill="#fffbe0" '
             f'stroke="{GOLD}" stroke-width="4" stroke-linejoin="round"/><circle cx="130" cy="{y0 - 2}" r="12" fill="#fff"/></g>')
    body = (f'{g}<path d="M100 {y0 + 78} L106 {y0} L154 {y0} L160 {y0 + 78}Z" fill="url(#barrel)" stroke="{INK}" '
            f'stroke-width="6" stroke-linejoin="round"/>'
            f'<rect x="96" y="{y0 - 6}" width="68" height="22" rx="10" fill="url(#band)" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="101" y="{y0 + 34}" width="58" height="14" rx="7" fill="url(#band)" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M116 {y0 + 22} L114 {y0 + 70}" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
            f'<circle cx="130" cy="130" r="72" fill="none" stroke="{INK}" stroke-width="14"/>'
            f'<circle cx="130" cy="130" r="72" fill="none" stroke="{GOLD}" stroke-width="7"/>'
            f'<path d="M80 90 A62 62 0 0 1 118 70" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>{m}')
    return svg(260, 260, body, defs)


# ---------------------------------------------------------------- interface pieces
def button(w=360, h=140, top="#8ff0a4", bottom="#2fb55a", edge="#1f7d3c"):
    defs = linear("bt", top, bottom)
    body = (f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{(h - 20) / 2}" fill="{edge}" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 26}" rx="{(h - 26) / 2}" fill="url(#bt)" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="{h * 0.3}" y="16" width="{w - h * 0.6}" height="{(h - 26) * 0.28:.0f}" rx="{(h - 26) * 0.14:.0f}" fill="#fff" opacity="0.55"/>')
    return svg(w, h, body, defs)


def panel(w=300, h=300, fill=CREAM, edge="#e9d8ff"):
    """Flat rounded panel: corners within 48 px, so it slices cleanly at 48/48/48/48."""
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="40" fill="{edge}" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="30" fill="{fill}"/>')
    return svg(w, h, body)


def star_icon(size=120, fill_on=True):
    defs = radial("st", "#fffbe0", GOLD, GOLD_DARK) if fill_on else radial("st", "#e8e2f2", "#b8aed0", "#8a7fa8")
    c = size / 2
    body = (f'<polygon points="{star_points(c, c * 1.06, c * 0.92, c * 0.42)}" fill="url(#st)" stroke="{INK}" '
            f'stroke-width="{size / 20:.1f}" stroke-linejoin="round"/>')
    if fill_on:
        body += (f'<path d="M{c * 0.62:.1f} {c * 0.78:.1f} L{c * 0.86:.1f} {c * 0.74:.1f}" stroke="#fff" '
                 f'stroke-width="{size / 18:.1f}" stroke-linecap="round" opacity="0.85"/>')
    return svg(size, size, body, defs)


def sky(w=1080, h=1920, top=SKY_TOP, bottom=SKY_BOTTOM, extra=""):
    defs = linear("sky", top, bottom)
    clouds = ""
    for x, y, s in ((180, 260, 1.6), (820, 420, 1.2), (520, 760, 0.9), (120, 1100, 1.1), (900, 1280, 1.4)):
        clouds += (f'<g transform="translate({x} {y}) scale({s})" opacity="0.75">'
                   f'<ellipse cx="0" cy="0" rx="90" ry="34" fill="#fff"/><circle cx="-30" cy="-20" r="34" fill="#fff"/>'
                   f'<circle cx="26" cy="-28" r="42" fill="#fff"/></g>')
    dots = "".join(f'<circle cx="{(i * 137) % w}" cy="{(i * 251) % h}" r="{4 + i % 5}" fill="#fff" opacity="0.35"/>'
                   for i in range(40))
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="url(#sky)"/>{dots}{clouds}{extra}', defs)


# ---------------------------------------------------------------- aim dots (36x36), slots
def pointer(kind):
    if kind in COLOURS:
        base, light, dark = COLOURS[kind]
        defs = radial("p", light, base, dark)
        shape = SYMBOL[kind](INK, 0.95, 50, 50).replace('fill="#fff" fill-opacity="0.95"', 'fill="url(#p)"')
        shape = shape.replace(f'stroke="{INK}" stroke-width="3"', f'stroke="{INK}" stroke-width="7"')
        shape = shape.replace('fill="#fff" stroke', 'fill="url(#p)" stroke')
        return svg(36, 36, f'<circle cx="50" cy="50" r="30" fill="{base}" stroke="{INK}" stroke-width="6"/>'
                   f'<circle cx="50" cy="50" r="30" fill="url(#p)"/>'
                   f'<g transform="translate(50 50) scale(0.62) translate(-50 -52)">{SYMBOL[kind]("#fff", 1.0)}</g>'
                   f'<circle cx="50" cy="50" r="30" fill="none" stroke="{INK}" stroke-width="6"/>'
                   f'<circle cx="40" cy="38" r="6" fill="#fff" opacity="0.7"/>', defs, "0 0 100 100")
    inner = {
        "default": ("#ffffff", "#ffffff", "#c9c2dc", ""),
        "line": ("#d9fbff", "#35c9e0", "#13788f",
                 f'<path d="M30 50 L70 50 M30 50 L40 42 M30 50 L40 58 M70 50 L60 42 M70 50 L60 58" stroke="#fff" '
                 f'stroke-width="7" stroke-linecap="round" fill="none"/>'),
        "bomb": ("#8a7aa8", "#3a3150", "#15101f",
                 f'<circle cx="66" cy="32" r="9" fill="{GOLD}" stroke="#fff" stroke-width="3"/>'),
        "up": ("#ffe9c7", "#ff8a2a", "#c4460a",
               f'<path d="M50 28 L68 52 L56 52 L56 70 L44 70 L44 52 L32 52Z" fill="#fff"/>'),
        "color": ("#ffffff", "#ffffff", "#ffffff", ""),
    }[kind]
    light, base, dark, mark = inner
    defs = radial("p", light, base, dark)
    fill = "url(#p)"
    rainbow = ""
    if kind == "color":
        for i, c in enumerate(ORDER):
            a0, a1 = math.radians(i * 72 - 90), math.radians((i + 1) * 72 - 90)
            rainbow += (f'<path d="M50 50 L{50 + 30 * math.cos(a0):.1f} {50 + 30 * math.sin(a0):.1f} A30 30 0 0 1 '
                        f'{50 + 30 * math.cos(a1):.1f} {50 + 30 * math.sin(a1):.1f}Z" fill="{COLOURS[c][0]}"/>')
    return svg(36, 36, f'<circle cx="50" cy="50" r="30" fill="{fill}"/>{rainbow}{mark}'
               f'<circle cx="50" cy="50" r="30" fill="none" stroke="{INK}" stroke-width="6"/>'
               f'<circle cx="40" cy="38" r="6" fill="#fff" opacity="0.7"/>', defs, "0 0 100 100")


def pointer_glow():
    defs = ('<radialGradient id="pg"><stop offset="0" stop-color="#fffbd0"/><stop offset="0.5" stop-color="#fff3a0" '
            'stop-opacity="0.7"/><stop offset="1" stop-color="#ffd02e" stop-opacity="0"/></radialGradient>')
    return svg(64, 64, '<circle cx="32" cy="32" r="32" fill="url(#pg)"/>', defs)


def slot_ring():
    defs = linear("sr", "#ffffff", LILAC)
    return svg(130, 130, f'<circle cx="65" cy="65" r="58" fill="url(#sr)" stroke="{INK}" stroke-width="5"/>'
               f'<circle cx="65" cy="65" r="46" fill="{LILAC_DARK}" opacity="0.35" stroke="{INK}" stroke-width="3"/>'
               f'<path d="M22 50 A46 46 0 0 1 50 20" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', defs)


def slot_cover():
    defs = linear("wd", WOOD_LIGHT, WOOD_DARK)
    planks = "".join(f'<path d="M14 {y} L116 {y}" stroke="{WOOD_DARK}" stroke-width="3"/>' for y in (44, 65, 86))
    return svg(130, 130, f'<defs><clipPath id="c"><circle cx="65" cy="65" r="56"/></clipPath></defs>'
               f'<circle cx="65" cy="65" r="58" fill="url(#wd)" stroke="{INK}" stroke-width="5"/>'
               f'<g clip-path="url(#c)">{planks}</g>'
               f'<path d="M52 60 L52 50 A13 13 0 0 1 78 50 L78 60" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
               f'<path d="M52 60 L52 50 A13 13 0 0 1 78 50 L78 60" fill="none" stroke="{STEEL_LIGHT}" stroke-width="4" stroke-linecap="round"/>'
               f'<rect x="44" y="58" width="42" height="32" rx="7" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
               f'<circle cx="65" cy="71" r="4.5" fill="{INK}"/><rect x="63" y="72" width="4" height="10" rx="2" fill="{INK}"/>', defs)


def swap_marker():
    arrow = (f'<path d="M22 44 A30 30 0 0 1 74 30" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M22 44 A30 30 0 0 1 74 30" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
             f'<path d="M84 18 L80 46 L60 30Z" fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    return svg(100, 100, arrow + f'<g transform="rotate(180 50 50)">{arrow}</g>')


# ---------------------------------------------------------------- HUD
def hud_round(size=240, ring=CANDY, ring_dark=CANDY_DARK):
    c = size / 2
    defs = linear("hr", CANDY_LIGHT if ring == CANDY else "#d8f3ff", ring_dark)
    return svg(size, size, f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="url(#hr)" stroke="{INK}" stroke-width="7"/>'
               f'<circle cx="{c}" cy="{c}" r="{c - 30}" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>'
               f'<path d="M{c * 0.42:.0f} {c * 0.6:.0f} A{c * 0.7:.0f} {c * 0.7:.0f} 0 0 1 {c * 0.9:.0f} {c * 0.26:.0f}" fill="none" '
               f'stroke="#fff" stroke-width="9" stroke-linecap="round" opacity="0.7"/>', defs)


def hud_bar(w, h, fill, edge, light):
    defs = linear("hb", light, fill)
    r = h / 2
    return svg(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{r - 3}" fill="url(#hb)" stroke="{edge}" stroke-width="5"/>'
               f'<rect x="{r}" y="{h * 0.2:.0f}" width="{w - 2 * r}" height="{h * 0.22:.0f}" rx="{h * 0.11:.0f}" fill="#fff" opacity="0.5"/>', defs)


def score_frame(w=640, h=72):
    return svg(w, h, f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{h / 2 - 4}" fill="#6a4f8a" stroke="{INK}" stroke-width="7"/>'
               f'<rect x="14" y="{h * 0.56:.0f}" width="{w - 28}" height="{h * 0.16:.0f}" rx="{h * 0.08:.0f}" fill="#000" opacity="0.2"/>')


def top_bar():
    defs = linear("tb", "#ffffff", "#ffd6ea")
    return svg(1080, 240, f'<path d="M0 0 L1080 0 L1080 190 Q1080 226 1040 226 L40 226 Q0 226 0 190Z" fill="url(#tb)" stroke="{INK}" stroke-width="7"/>'
               f'<path d="M40 200 L1040 200" stroke="{CANDY}" stroke-width="8" stroke-linecap="round" stroke-dasharray="2 26"/>', defs)


def target_icon(kind):
    if kind == "Top":
        defs = radial("ts", "#fffde6", GOLD, GOLD_DARK)
        art = (f'<polygon points="{star_points(55, 58, 46, 20)}" fill="url(#ts)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
               f'<circle cx="45" cy="60" r="3.5" fill="{INK}"/><circle cx="65" cy="60" r="3.5" fill="{INK}"/>'
               f'<path d="M49 70 Q55 75 61 70" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "Cherry":
        defs = CHERRY_DEFS
        art = cherry_monster(55, 62, 0.75)
    elif kind == "Animal":
        defs = ""
        art = panda_head(55, 62, 1.55, "open", "smile")
    elif kind == "Food":
        defs = BAMBOO_DEFS
        art = bamboo(55, 58, 1.45, -25)
    else:
        defs = WOLF_DEFS
        art = wolf_head(55, 64, 0.92)
    return svg(110, 110, art, defs)


# ---------------------------------------------------------------- banners (900x300)
def banner(text=None, top=CANDY_LIGHT, bottom=CANDY, dark=CANDY_DARK, size=92):
    defs = linear("bn", top, bottom) + linear("bt", "#ffffff", "#fff1a8")
    body = (f'<path d="M30 110 L120 90 L120 250 L30 270 L70 190Z" fill="{dark}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M870 110 L780 90 L780 250 L870 270 L830 190Z" fill="{dark}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M100 60 Q450 10 800 60 L800 220 Q450 170 100 220Z" fill="url(#bn)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M140 80 Q450 38 760 80" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>')
    for x, y in ((150, 40), (760, 36), (450, 262)):
        body += f'<polygon points="{star_points(x, y, 22, 9)}" fill="{GOLD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    if text:
        body += title(450, 170, text, size, "url(#bt)", INK, 16)
    return svg(900, 300, body, defs)


# ---------------------------------------------------------------- board and backgrounds
def hills(y, colour, amp=60, n=4, w=1080, h=1920):
    d = f"M0 {h} L0 {y}"
    step = w / n
    for i in range(n):
        x0 = i * step
        d += f" Q{x0 + step / 2:.0f} {y - amp if i % 2 == 0 else y + amp / 3:.0f} {x0 + step:.0f} {y}"
    return f'<path d="{d} L{w} {h}Z" fill="{colour}" stroke="{INK}" stroke-width="6" stroke-opacity="0.25"/>'


def bamboo_grove(x0, y0, count, h=600, col=BAMBOO, op=0.8):
    out = ""
    for i in range(count):
        x = x0 + i * 70 + (i * 37) % 30
        top = y0 - h + (i * 53) % 160
        out += f'<g opacity="{op}"><rect x="{x}" y="{top}" width="26" height="{y0 - top}" rx="8" fill="{col}" stroke="{BAMBOO_DARK}" stroke-width="4"/>'
        for yy in range(int(top) + 90, y0, 110):
            out += f'<path d="M{x} {yy} L{x + 26} {yy}" stroke="{BAMBOO_DARK}" stroke-width="5"/>'
        out += (f'<path d="M{x + 24} {top + 60} C{x + 60} {top + 30} {x + 90} {top + 40} {x + 100} {top + 50} '
                f'C{x + 70} {top + 66} {x + 50} {top + 66} {x + 24} {top + 60}Z" fill="{col}" stroke="{BAMBOO_DARK}" stroke-width="3"/></g>')
    return out


def mode_background(mode):
    if mode == "Vertical":
        extra = (hills(1560, "#b7ecb0") + hills(1680, "#8fdc95", 80, 3) +
                 "".join(f'<polygon points="{star_points(x, y, 16, 6)}" fill="#fff6a8" opacity="0.8"/>'
                         for x, y in ((120, 160), (940, 120), (560, 90), (300, 420), (780, 560))))
        return sky(extra=extra)
    if mode == "Rounded":
        rings = "".join(f'<circle cx="540" cy="760" r="{r}" fill="none" stroke="#fff" stroke-width="14" opacity="0.25"/>'
                        for r in (260, 380, 500))
        return sky(top="#ffd6ea", bottom="#fff3c9", extra=rings + hills(1600, "#ffc2d6") + hills(1720, "#ff9fc4", 70, 3))
    if mode == "Animals":
        return sky(top="#c9f1ff", bottom="#e6ffe0", extra=bamboo_grove(-20, 1700, 4, 900, "#a8e68a", 0.5) +
                   bamboo_grove(820, 1700, 4, 1000, "#a8e68a", 0.5) + hills(1620, "#9fe09a") + hills(1740, "#6fcf7a", 70, 3))
    if mode == "Food":
        return sky(top="#e6ffd0", bottom="#fff8d6", extra=bamboo_grove(-30, 1800, 16, 1300, BAMBOO, 0.45) +
                   hills(1680, "#8fdc6a") + hills(1780, "#5fbf4a", 60, 3))
    # Boss: a dusky purple evening with a big moon.
    return sky(top="#5a4a9a", bottom="#f0b8d8", extra=(
        f'<circle cx="820" cy="300" r="130" fill="#fff6d0" stroke="{INK}" stroke-width="6" stroke-opacity="0.3"/>'
        f'<circle cx="780" cy="270" r="22" fill="#f0e2a8"/><circle cx="860" cy="340" r="14" fill="#f0e2a8"/>'
        + "".join(f'<polygon points="{star_points(x, y, 10, 4)}" fill="#fff" opacity="0.9"/>'
                  for x, y in ((100, 120), (300, 260), (520, 140), (200, 520), (640, 460), (980, 600)))
        + hills(1580, "#8a78c8") + hills(1700, "#6a5aa8", 90, 3)))


def top_border():
    defs = linear("tbd", WOOD_LIGHT, WOOD_DARK)
    knots = "".join(f'<circle cx="{x}" cy="30" r="7" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="3"/>' for x in range(60, 1080, 160))
    return svg(1080, 64, f'<rect x="-10" y="4" width="1100" height="52" rx="20" fill="url(#tbd)" stroke="{INK}" stroke-width="6"/>'
               f'<path d="M20 18 L1060 18" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.45"/>{knots}', defs)


def side_rail():
    defs = linear("sd", WOOD_LIGHT, WOOD_DARK, x2="1", y2="0")
    return svg(32, 256, f'<rect x="3" y="-10" width="26" height="276" rx="10" fill="url(#sd)" stroke="{INK}" stroke-width="5"/>'
               f'<circle cx="16" cy="128" r="5" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="2.5"/>', defs)


def board_frame():
    """Soft frosted window behind the ball grid; 9-slice friendly (corners inside 64 px)."""
    return svg(400, 400, f'<rect x="6" y="6" width="388" height="388" rx="56" fill="#ffffff" fill-opacity="0.35" '
               f'stroke="#ffffff" stroke-width="10" stroke-opacity="0.8"/>'
               f'<rect x="12" y="12" width="376" height="376" rx="50" fill="none" stroke="{INK}" stroke-width="4" stroke-opacity="0.35"/>')


# ---------------------------------------------------------------- intro goal pictures (640x360)
def goal_card(mode):
    defs = linear("gc", "#ffffff", "#ffe9f3") + BAMBOO_DEFS + WOLF_DEFS + CHERRY_DEFS
    card = (f'<rect x="8" y="8" width="624" height="344" rx="48" fill="url(#gc)" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="30" y="30" width="580" height="300" rx="34" fill="#bfe6ff" opacity="0.45"/>')
    from compose import plain_ball  # noqa: F401  (balls drawn inline below)
    def mini_ball(x, y, c, r=34):
        base, light, dark = COLOURS[c]
        return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{base}" stroke="{INK}" stroke-width="5"/>'
                f'<g transform="translate({x} {y}) scale({r / 46:.3f}) translate(-50 -50)">{SYMBOL[c](dark)}</g>'
                f'<ellipse cx="{x - r * 0.35:.0f}" cy="{y - r * 0.45:.0f}" rx="{r * 0.3:.0f}" ry="{r * 0.16:.0f}" fill="#fff" opacity="0.7"/>')
    art = ""
    if mode == "Vertical":
        for i in range(6):
            x = 90 + i * 92
            art += f'<polygon points="{star_points(x, 90, 34, 15)}" fill="{GOLD}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        for i, c in enumerate(["blue", "red", "green", "yellow", "violet", "blue", "green"]):
            art += mini_ball(60 + i * 86, 190, c)
        for i, c in enumerate(["red", "yellow", "violet", "green", "blue", "red"]):
            art += mini_ball(103 + i * 86, 262, c)
    elif mode == "Rounded":
        for i in range(10):
            a = math.radians(i * 36)
            art += mini_ball(320 + 125 * math.cos(a), 180 + 125 * math.sin(a) * 0.95, ORDER[i % 5], 30)
        art += cherry_monster(320, 190, 0.9)
    elif mode == "Animals":
        for i, c in enumerate(["blue", "green", "red", "violet", "yellow"]):
            x = 100 + i * 110
            y = 180 + (30 if i % 2 else -20)
            base = COLOURS[c][0]
            art += (f'<circle cx="{x}" cy="{y}" r="50" fill="{base}" fill-opacity="0.55" stroke="{INK}" stroke-width="5"/>'
                    f'{baby_panda(x, y, 0.95)}<ellipse cx="{x - 18}" cy="{y - 26}" rx="14" ry="7" fill="#fff" opacity="0.7"/>')
    elif mode == "Food":
        for i in range(5):
            art += bamboo(110 + i * 105, 180 + (25 if i % 2 else -15), 1.7, -25 + i * 12)
    else:
        art += wolf_head(320, 190, 2.2)
        art += baby_panda(90, 250, 1.0) + baby_panda(550, 250, 1.0, "closed", "o")
    return svg(640, 360, card + art, defs)


# ---------------------------------------------------------------- pots at the bottom (180x150)
def pot(style):
    top, mid, dark = {0: (WOOD_LIGHT, WOOD, WOOD_DARK), 1: ("#ffd0c2", "#e87a5a", "#a8442a"),
                      2: (GOLD_LIGHT, GOLD, GOLD_DARK)}[style]
    defs = linear("pt", top, dark, x2="1", y2="0")
    deco = ""
    if style == 2:
        deco = f'<polygon points="{star_points(90, 92, 20, 8)}" fill="#fff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    elif style == 1:
        deco = f'<path d="M36 90 Q63 76 90 90 Q117 104 144 90" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
    else:
        deco = "".join(f'<path d="M{x} 56 L{x} 136" stroke="{dark}" stroke-width="4"/>' for x in (54, 90, 126))
    return svg(180, 150, f'<path d="M22 40 L158 40 L142 140 Q140 146 132 146 L48 146 Q40 146 38 140Z" fill="url(#pt)" '
               f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>{deco}'
               f'<rect x="8" y="22" width="164" height="30" rx="15" fill="{mid}" stroke="{INK}" stroke-width="6"/>'
               f'<rect x="24" y="28" width="70" height="8" rx="4" fill="#fff" opacity="0.55"/>', defs)


def pot_label():
    return svg(140, 64, f'<rect x="4" y="4" width="132" height="56" rx="28" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
               f'<rect x="22" y="12" width="60" height="8" rx="4" fill="#fff"/>')


# ---------------------------------------------------------------- babies, leaves
def baby_frame(i):
    dy = (0, -10, -24, -30, -20, -6)[i]
    squash = (0.88, 1.0, 1.05, 1.0, 1.0, 0.94)[i]
    up = i in (2, 3, 4)
    shadow = 30 - abs(dy) * 0.5
    return svg(120, 140, f'<ellipse cx="60" cy="130" rx="{shadow:.0f}" ry="6" fill="{INK}" opacity="0.2"/>'
               f'{baby_panda(60, 88 + dy + (1 - squash) * 40, 1.3, "happy" if up else "open", "open" if up else "smile", up, squash)}')


def baby_glow():
    defs = ('<radialGradient id="bg"><stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="#fff3a0" '
            'stop-opacity="0.8"/><stop offset="1" stop-color="#ffd02e" stop-opacity="0"/></radialGradient>')
    return svg(180, 180, '<circle cx="90" cy="90" r="90" fill="url(#bg)"/>' +
               "".join(f'<polygon points="{star_points(90 + 66 * math.cos(math.radians(a)), 90 + 66 * math.sin(math.radians(a)), 10, 4, 4)}" '
                       f'fill="#fff"/>' for a in range(0, 360, 60)), defs)


def leaf(i):
    col, dark = [(BAMBOO, BAMBOO_DARK), ("#a8e68a", "#4f9f3a"), ("#ffd02e", "#c98a00"), ("#ff9fc4", "#c2347a")][i]
    return svg(90, 44, f'<path d="M6 22 C22 2 62 2 86 22 C62 42 22 42 6 22Z" fill="{col}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
               f'<path d="M10 22 L80 22" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="M24 14 Q40 8 56 12" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')


def make():
    # launcher: rest, aiming, and four fire frames for each picture
    save("launcher", "launcher_outer_normal", launcher_outer())
    save("launcher", "launcher_inner_normal", launcher_inner())
    save("launcher", "launcher_outer_tap", launcher_outer(glow=0.9))
    save("launcher", "launcher_inner_tap", launcher_inner(glow=1.0))
    for i, (rec, muz, fl) in enumerate(((10, 1.0, 0.8), (14, 0.7, 0.5), (8, 0.35, 0.25), (3, 0.0, 0.0))):
        save("launcher", f"launcher_outer_fire_{i}", launcher_outer(glow=0.5 * (1 - i / 3), flash=fl))
        save("launcher", f"launcher_inner_fire_{i}", launcher_inner(recoil=rec, muzzle=muz))
    # interface basics
    save("ui", "button", button())
    save("ui", "button_blue", button(top="#a8e4ff", bottom="#2f8df0", edge="#1d56bd"))
    save("ui", "button_pink", button(top=CANDY_LIGHT, bottom=CANDY, edge=CANDY_DARK))
    save("ui", "panel", panel())
    save("ui", "star", star_icon())
    save("ui", "star_off", star_icon(fill_on=False))
    save("board", "background", sky())
    # aim dots and slots
    for k in ORDER + ["default", "line", "color", "bomb", "up"]:
        save("launcher/pointer", f"pointer_{k}", pointer(k))
    save("launcher/pointer", "pointer_glow", pointer_glow())
    save("launcher", "slot_ring", slot_ring())
    save("launcher", "slot_cover", slot_cover())
    save("launcher", "swap_marker", swap_marker())
    # HUD
    save("hud", "hud_moves_panel", hud_round())
    save("hud", "hud_target_panel", hud_round(200, "#7fc8ff", "#2f7fd6"))
    save("hud", "hud_top_bar", top_bar())
    save("hud", "hud_score_frame", score_frame())
    save("hud", "hud_score_fill", hud_bar(620, 52, "#ff5fa2", "#c2347a", "#ffd0e3"))
    save("hud", "hud_star_mark", star_icon(64))
    save("hud", "hud_star_mark_off", star_icon(64, False))
    save("hud", "hud_level_badge", button(260, 96, "#fff3b0", GOLD, GOLD_DARK))
    save("hud", "hud_number_panel", panel(200, 120, CREAM, "#ffd6ea"))
    for t in ("Top", "Cherry", "Animal", "Food", "Boss"):
        save("hud/target", f"target_{t}", target_icon(t))
    # banners
    save("banners", "banner_TenMovesLeft", banner("10 Moves Left!", "#fff3b0", "#ffb02e", GOLD_DARK, 76))
    save("banners", "banner_OutOfMoves", banner("Out of Moves!", "#d8d0ff", "#8a6ae0", "#5a3aaa", 80))
    save("banners", "banner_YouWin", banner("You Win!", CANDY_LIGHT, CANDY, CANDY_DARK, 104))
    save("banners", "banner_ribbon", banner())
    save("banners", "banner_Goal", banner("Your Goal", "#dff4ff", "#5fb4f0", "#2f7fc4", 88))
    # board, backgrounds per level mode, intro goal pictures
    for m in ("Vertical", "Rounded", "Animals", "Food", "Boss"):
        save("board", f"bg_{m}", mode_background(m))
        save("banners/goal", f"goal_{m}", goal_card(m))
    save("board", "board_top_border", top_border())
    save("board", "board_side_rail", side_rail())
    save("board", "board_frame", board_frame())
    for i in range(3):
        save("board/pots", f"pot_{i}", pot(i))
    save("board/pots", "pot_label", pot_label())
    # the panda family and leaves
    save("creatures", "cherry_monster", svg(196, 196, cherry_monster(98, 110, 1.45), CHERRY_DEFS))
    save("creatures", "cherry_monster_happy", svg(196, 196, cherry_monster(98, 110, 1.45, "happy"), CHERRY_DEFS))
    save("creatures/mama", "mama", mama_panda())
    for i in range(4):
        save("creatures/mama", f"mama_laugh_{i}", mama_panda("laugh", i))
        save("creatures/mama", f"mama_tail_{i}", mama_panda("tail", i))
        save("board/leaves", f"leaf_{i}", leaf(i))
    for i in range(3):
        save("creatures/mama", f"mama_blink_{i}", mama_panda("blink", i))
    for i in range(6):
        save("creatures/baby", f"baby_jump_{i}", baby_frame(i))
    save("creatures/baby", "baby_down", baby_frame(0).replace("0.88", "1.0"))
    save("creatures/baby", "baby_glow", baby_glow())

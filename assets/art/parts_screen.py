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

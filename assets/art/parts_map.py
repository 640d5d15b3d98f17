"""The screens around the levels: the level map (buttons, path, character, clouds, scenery), the
loading bar, the counters of the menu and map, and the curtain between screens."""
from compose import (BAMBOO, BAMBOO_DARK, CREAM, GOLD, GOLD_DARK, INK, baby_panda, linear,
                     radial, save, star_points, svg)
from parts_screen import bamboo_grove, hills, sky

CANDY = "#ff7fb0"
CANDY_DARK = "#d1417a"


def level_button(fill_light, fill, fill_dark, locked=False, badge=""):
    """170x170 round level button; locked buttons are grey with a padlock, badges mark food and boss."""
    if locked:
        fill_light, fill, fill_dark = "#eeeaf4", "#b9b0c9", "#857b99"
    defs = radial("lv", fill_light, fill, fill_dark)
    body = (f'<circle cx="85" cy="92" r="72" fill="{fill_dark}" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="85" cy="84" r="72" fill="url(#lv)" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="62" cy="48" rx="26" ry="13" fill="#fff" opacity="0.55"/>')
    if locked:
        body += (f'<path d="M63 82 L63 66 A22 22 0 0 1 107 66 L107 82" fill="none" stroke="{INK}" stroke-width="9"/>'
                 f'<rect x="52" y="80" width="66" height="50" rx="10" fill="{GOLD}" stroke="{INK}" stroke-width="6"/>'
                 f'<circle cx="85" cy="101" r="7" fill="{INK}"/><rect x="82" y="104" width="6" height="14" fill="{INK}"/>')
    if badge == "food":
        body += (f'<g transform="translate(132 30) rotate(25)"><rect x="-9" y="-24" width="18" height="48" rx="6" '
                 f'fill="{BAMBOO}" stroke="{BAMBOO_DARK}" stroke-width="4"/><path d="M-9 0 L9 0" stroke="{BAMBOO_DARK}" stroke-width="4"/></g>')
    if badge == "boss":
        body += (f'<g transform="translate(134 32)"><path d="M-22 8 L-16 -18 L-6 -4 L0 -22 L6 -4 L16 -18 L22 8 Z" '
                 f'fill="{GOLD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/></g>')
    return svg(170, 170, body, defs)


def path_dot():
    return svg(28, 28, f'<circle cx="14" cy="14" r="10" fill="{CREAM}" stroke="{INK}" stroke-width="4" stroke-opacity="0.6"/>')


def cloud():
    body = (f'<g opacity="0.95"><ellipse cx="180" cy="120" rx="160" ry="50" fill="#fff" stroke="#d8e8ff" stroke-width="6"/>'
            f'<circle cx="120" cy="90" r="55" fill="#fff"/><circle cx="210" cy="75" r="68" fill="#fff"/>'
            f'<circle cx="280" cy="105" r="40" fill="#fff"/></g>')
    return svg(360, 180, body)


def role():
    """The map character: a baby panda on a little bamboo raft, 150x150."""
    body = (f'<ellipse cx="75" cy="136" rx="56" ry="10" fill="{INK}" opacity="0.25"/>'
            f'<rect x="20" y="112" width="110" height="20" rx="10" fill="{BAMBOO}" stroke="{BAMBOO_DARK}" stroke-width="4"/>'
            + baby_panda(75, 72, 1.55, arms_up=True))
    return svg(150, 150, body)


def heart():
    defs = radial("ht", "#ffd0e0", "#ff5e7e", "#c22a4e")
    body = (f'<path d="M55 96 C10 64 6 34 24 20 C40 8 52 18 55 28 C58 18 70 8 86 20 C104 34 100 64 55 96Z" '
            f'fill="url(#ht)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="34" cy="34" rx="9" ry="6" fill="#fff" opacity="0.7"/>')
    return svg(110, 110, body, defs)


def coin():
    defs = radial("cn", "#fff6c0", GOLD, GOLD_DARK)
    body = (f'<circle cx="50" cy="50" r="42" fill="url(#cn)" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="50" cy="50" r="28" fill="none" stroke="{GOLD_DARK}" stroke-width="5"/>'
            f'<polygon points="{star_points(50, 50, 16, 7)}" fill="#fff6c0" stroke="{GOLD_DARK}" stroke-width="3"/>')
    return svg(100, 100, body, defs)


def coin_pile(count):
    """Coins stacked behind one another: the coin counter's picture for a fuller purse."""
    defs = radial("cp", "#fff6c0", GOLD, GOLD_DARK)
    spots = ((50, 30), (30, 62), (70, 62))[:count]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="30" fill="url(#cp)" stroke="{INK}" stroke-width="5"/>'
                   f'<circle cx="{x}" cy="{y}" r="19" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
                   f'<polygon points="{star_points(x, y, 11, 5)}" fill="#fff6c0" stroke="{GOLD_DARK}" stroke-width="2"/>'
                   for x, y in reversed(spots))
    return svg(100, 100, body, defs)


def map_background():
    extra = (hills(1500, "#b7ecb0") + bamboo_grove(-20, 1750, 3, 700, "#a8e68a", 0.45) +
             bamboo_grove(860, 1750, 3, 800, "#a8e68a", 0.45) + hills(1640, "#8fdc95", 80, 3) +
             "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffe0ef" stroke="{INK}" stroke-width="3" stroke-opacity="0.3"/>'
                     f'<circle cx="{x}" cy="{y}" r="{r / 3:.0f}" fill="{GOLD}"/>'
                     for x, y, r in ((140, 1600, 22), (320, 1700, 18), (760, 1620, 20), (960, 1720, 16))))
    return sky(top="#bfe8ff", bottom="#eafbe6", extra=extra)


def loading_frame():
    return svg(600, 70, f'<rect x="3" y="3" width="594" height="64" rx="32" fill="#fff" stroke="{INK}" stroke-width="6"/>'
                        f'<rect x="12" y="12" width="576" height="46" rx="23" fill="#efe6ff"/>')


def loading_fill():
    defs = linear("lf", "#ffd0e3", CANDY)
    return svg(576, 50, f'<rect x="0" y="2" width="576" height="46" rx="23" fill="url(#lf)"/>'
                        f'<rect x="24" y="8" width="528" height="12" rx="6" fill="#fff" opacity="0.5"/>', defs)


def curtain(side):
    """One leaf of the curtain, 540 wide; stripes of candy and lilac with a scalloped inner edge."""
    stripes = "".join(f'<rect x="{x}" y="0" width="45" height="1920" fill="{CANDY if (x // 45) % 2 == 0 else "#ff9fc4"}"/>'
                      for x in range(0, 540, 45))
    edge_x = 540 if side == "left" else 0
    scallops = "".join(f'<circle cx="{edge_x}" cy="{y}" r="34" fill="{CANDY_DARK}" stroke="{INK}" stroke-width="5"/>'
                       for y in range(40, 1920, 96))
    body = stripes + scallops + f'<rect x="0" y="0" width="540" height="70" fill="{CANDY_DARK}" stroke="{INK}" stroke-width="6"/>'
    return svg(540, 1920, body)


def curtain_iris():
    """200x200 candy square with a round hole: the curtain's iris, scaled from 20 down to nothing."""
    stripes = f'<rect width="200" height="200" fill="{CANDY}"/>'
    defs = ('<mask id="hole"><rect width="200" height="200" fill="#fff"/>'
            '<circle cx="100" cy="100" r="96" fill="#000"/></mask>')
    body = (f'<g mask="url(#hole)">{stripes}</g>'
            f'<circle cx="100" cy="100" r="96" fill="none" stroke="{CANDY_DARK}" stroke-width="4"/>')
    return svg(200, 200, body, defs)


def curtain_corner():
    """900x1280 corner piece of the curtain: candy stripes with scalloped edges all round."""
    stripes = "".join(f'<rect x="{x}" y="0" width="45" height="1280" fill="{CANDY if (x // 45) % 2 == 0 else "#ff9fc4"}"/>'
                      for x in range(0, 900, 45))
    scallops = "".join(f'<circle cx="{x}" cy="{y}" r="30" fill="{CANDY_DARK}" stroke="{INK}" stroke-width="5"/>'
                       for x, y in [(x, 30) for x in range(60, 900, 120)] + [(x, 1250) for x in range(60, 900, 120)]
                       + [(30, y) for y in range(100, 1280, 120)] + [(870, y) for y in range(100, 1280, 120)])
    return svg(900, 1280, stripes + scallops)


def make():
    save("map", "map_level_open", level_button("#ffe2ef", CANDY, CANDY_DARK))
    save("map", "map_level_locked", level_button("", "", "", locked=True))
    save("map", "map_level_food_open", level_button("#eaffd0", "#8fdc6a", "#4f9f3a", badge="food"))
    save("map", "map_level_boss_open", level_button("#efe0ff", "#a58aff", "#6a4fc8", badge="boss"))
    save("map", "map_level_boss_locked", level_button("", "", "", locked=True, badge="boss"))
    save("map", "map_path_dot", path_dot())
    save("map", "map_cloud", cloud())
    save("map", "map_role", role())
    save("map", "map_heart", heart())
    save("map", "map_coin", coin())
    save("map", "map_coins_2", coin_pile(2))
    save("map", "map_coins_3", coin_pile(3))
    save("map", "map_background", map_background())
    save("map", "loading_frame", loading_frame())
    save("map", "loading_fill", loading_fill())
    save("map", "curtain_left", curtain("left"))
    save("map", "curtain_right", curtain("right"))
    save("map", "curtain_iris", curtain_iris())
    save("map", "curtain_corner", curtain_corner())

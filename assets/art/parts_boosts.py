"""The boost pieces of the game screen: the bottom bar's slots and badges, the boost pictures,
the shop's price tag and the combo meter."""
from compose import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, STEEL, STEEL_DARK, STEEL_LIGHT, linear, radial, save, star_points, svg
from parts_screen import CANDY, CANDY_DARK, CANDY_LIGHT, LILAC, LILAC_DARK, MINT, button, panel


def boost_slot():
    defs = radial("bs", "#ffffff", "#e9dcff", LILAC)
    return svg(180, 180, f'<rect x="8" y="8" width="164" height="164" rx="46" fill="url(#bs)" stroke="{INK}" stroke-width="7"/>'
               f'<path d="M36 40 Q52 24 84 22" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity="0.8"/>', defs)


def badge(fill, dark, mark):
    defs = radial("bg", "#ffffff", fill, dark)
    return svg(70, 70, f'<circle cx="35" cy="35" r="30" fill="url(#bg)" stroke="{INK}" stroke-width="5"/>{mark}', defs)


def lock_badge():
    mark = (f'<path d="M25 32 V25 A10 10 0 0 1 45 25 V32" fill="none" stroke="{INK}" stroke-width="5"/>'
            f'<rect x="20" y="31" width="30" height="22" rx="5" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="35" cy="42" r="3.5" fill="{INK}"/>')
    return badge(STEEL_LIGHT, STEEL_DARK, mark)


def add_badge():
    mark = f'<path d="M35 20 V50 M20 35 H50" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
    return badge("#8ff0a4", "#2fb55a", mark)


def close_badge():
    mark = f'<path d="M24 24 L46 46 M46 24 L24 46" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
    return badge(CANDY, CANDY_DARK, mark)


def count_badge():
    return badge(CANDY, CANDY_DARK, "")


def boost_icon(kind):
    c = 60
    if kind == "aim":
        body = (f'<circle cx="{c}" cy="{c}" r="44" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>'
                f'<circle cx="{c}" cy="{c}" r="26" fill="none" stroke="{CANDY}" stroke-width="7"/>'
                f'<circle cx="{c}" cy="{c}" r="8" fill="{CANDY_DARK}"/>'
                f'<path d="M{c} 6 V30 M{c} 90 V114 M6 {c} H30 M90 {c} H114" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
        return svg(120, 120, body)
    if kind == "switch":
        body = ''.join(f'<circle cx="{x}" cy="{y}" r="20" fill="{f}" stroke="{INK}" stroke-width="5"/>'
                       for x, y, f in ((34, 76, "#5fb4f0"), (86, 76, CANDY), (60, 32, MINT)))
        body += f'<path d="M30 40 Q40 16 52 18" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        return svg(120, 120, body)
    defs = radial("bi", "#ffffff", {"color": LILAC, "bomb": "#6a5a7a", "line": "#ffb02e", "up": MINT}[kind], INK)
    body = f'<circle cx="{c}" cy="{c}" r="48" fill="url(#bi)" stroke="{INK}" stroke-width="6"/>'
    if kind == "color":
        for i, col in enumerate(("#ff5f6d", "#ffc83d", "#7fcf4e", "#5fb4f0", "#a77ff0")):
            body += f'<circle cx="{36 + i * 12}" cy="{c + (i % 2) * 10 - 5}" r="9" fill="{col}" stroke="{INK}" stroke-width="2"/>'
    elif kind == "bomb":
        body += (f'<path d="M{c + 18} 22 Q{c + 34} 8 {c + 42} 16" fill="none" stroke="{INK}" stroke-width="5"/>'
                 f'<polygon points="{star_points(c + 44, 16, 10, 4)}" fill="{GOLD}"/>')
    elif kind == "line":
        body += f'<path d="M18 {c} H102 M30 {c - 14} L18 {c} L30 {c + 14} M90 {c - 14} L102 {c} L90 {c + 14}" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
    else:
        body += f'<path d="M{c} 96 V24 M{c - 20} 44 L{c} 24 L{c + 20} 44" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
    body += f'<path d="M30 36 Q40 22 56 20" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
    return svg(120, 120, body, defs)


def moves_icon():
    body = (f'<circle cx="60" cy="60" r="48" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M60 34 V86 M34 60 H86" stroke="{GOLD_DARK}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="92" cy="92" r="16" fill="{CANDY}" stroke="{INK}" stroke-width="4"/>')
    return svg(120, 120, body)


def moves_plus5():
    """The "+5" that rises from the move counter when extra moves are added."""
    defs = linear("mp", "#ffffff", GOLD_LIGHT)
    return svg(220, 110, f'<text x="110" y="84" font-family="Comfortaa, DejaVu Sans, sans-serif" font-weight="bold" '
               f'font-size="84" text-anchor="middle" fill="url(#mp)" stroke="{INK}" stroke-width="14" '
               f'stroke-linejoin="round" paint-order="stroke">+5</text>', defs)


def price_tag():
    defs = linear("pt", GOLD_LIGHT, GOLD)
    return svg(220, 80, f'<rect x="4" y="4" width="212" height="72" rx="36" fill="url(#pt)" stroke="{INK}" stroke-width="6"/>'
               f'<circle cx="40" cy="40" r="22" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5"/>'
               f'<path d="M32 40 L40 30 L48 40 L40 50Z" fill="#fff" opacity="0.8"/>', defs)


def combo_meter():
    defs = linear("cm", "#ffffff", "#e9dcff")
    return svg(120, 260, f'<rect x="6" y="6" width="108" height="248" rx="50" fill="url(#cm)" stroke="{INK}" stroke-width="7"/>'
               f'<rect x="30" y="30" width="60" height="200" rx="30" fill="#6a4f8a" opacity="0.35"/>', defs)


def combo_fill():
    defs = linear("cf", "#ffb0d0", CANDY_DARK)
    return svg(60, 200, f'<rect x="0" y="0" width="60" height="200" rx="30" fill="url(#cf)"/>'
               f'<rect x="12" y="14" width="12" height="172" rx="6" fill="#fff" opacity="0.5"/>', defs)


def make():
    save("boosts", "boost_slot", boost_slot())
    save("boosts", "boost_lock", lock_badge())
    save("boosts", "boost_add", add_badge())
    save("boosts", "boost_count", count_badge())
    save("boosts", "boost_close", close_badge())
    for kind in ("aim", "switch", "color", "bomb", "line", "up"):
        save("boosts", f"boost_icon_{kind}", boost_icon(kind))
    save("boosts", "boost_icon_moves", moves_icon())
    save("boosts", "moves_plus5", moves_plus5())
    save("boosts", "boost_price", price_tag())
    save("boosts", "boost_shop_panel", panel(760, 900))
    save("boosts", "boost_buy_button", button(300, 120))
    save("boosts", "combo_meter", combo_meter())
    save("boosts", "combo_fill", combo_fill())

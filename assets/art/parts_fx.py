"""Effects: pop flashes, blasts, clouds and smoke, stars, praise, win burst, highlights."""
import math

from compose import (CAP, COLOURS, GOLD, GOLD_DARK, GOLD_LIGHT, ICE, ICE_DARK, ICE_LIGHT, INK, INK_SOFT, ORDER,
                     PINK, linear, radial, save, star_points, svg, title)

CONFETTI = [COLOURS[c][0] for c in ORDER] + [PINK, "#7fe0c4"]


def sparkles(cx, cy, n, dist, size, fill, op=1.0, rot=0, points=4):
    out = ""
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
        out += (f'<polygon points="{star_points(x, y, size, size * 0.38, points)}" fill="{fill}" opacity="{op:.2f}" '
                f'stroke="#fff" stroke-width="1"/>')
    return out


def pop_frame(i, n, light="#ffffff", mid="#fff3a0", ring="#ffd02e"):
    t = i / (n - 1)
    c = 80
    defs = radial("fl", light, mid, mid)
    core = ""
    if t < 0.6:
        core = f'<circle cx="{c}" cy="{c}" r="{24 + 30 * t:.1f}" fill="url(#fl)" opacity="{1 - t / 0.6:.2f}"/>'
    body = (f'{core}<circle cx="{c}" cy="{c}" r="{26 + 46 * t:.1f}" fill="none" stroke="{ring}" '
            f'stroke-width="{10 * (1 - t) + 1:.1f}" opacity="{1 - t * 0.8:.2f}"/>'
            f'{sparkles(c, c, 8, 30 + 44 * t, 9 * (1 - t * 0.6), ring, 1 - t * 0.7, rot=22 * i)}'
            f'{sparkles(c, c, 8, 18 + 30 * t, 5, "#ffffff", 1 - t, rot=22 * i + 22)}')
    return svg(160, 160, body, defs)


def icepop_frame(i, n):
    t = i / (n - 1)
    c = 80
    shards = ""
    for k in range(8):
        a = math.radians(k * 45 + 10)
        d = 18 + 52 * t
        x, y = c + d * math.cos(a), c + d * math.sin(a)
        shards += (f'<polygon points="{x:.1f},{y - 9:.1f} {x + 6:.1f},{y:.1f} {x:.1f},{y + 9:.1f} {x - 6:.1f},{y:.1f}" '
                   f'transform="rotate({k * 45 + 60 * t:.0f} {x:.1f} {y:.1f})" fill="{ICE_LIGHT}" stroke="{ICE_DARK}" '
                   f'stroke-width="2" opacity="{1 - t * 0.8:.2f}"/>')
    core = f'<circle cx="{c}" cy="{c}" r="{30 + 20 * t:.1f}" fill="{ICE}" opacity="{max(0, 0.8 - t):.2f}"/>'
    return svg(160, 160, core + shards + f'<circle cx="{c}" cy="{c}" r="{24 + 48 * t:.1f}" fill="none" stroke="#fff" '
               f'stroke-width="{6 * (1 - t) + 1:.1f}" opacity="{1 - t:.2f}"/>')


def bomb_frame(i, n):
    t = i / (n - 1)
    c = 245
    defs = radial("fire", "#ffffff", "#ffd02e", "#ff5a1f", cx="50%", cy="50%", r="50%")
    r = 60 + 180 * min(1, t * 1.6)
    body = ""
    if t < 0.75:
        body += (f'<polygon points="{star_points(c, c, r, r * 0.62, 12, rot=15 * i)}" fill="url(#fire)" '
                 f'opacity="{1 - t / 0.75 * 0.7:.2f}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
        body += f'<circle cx="{c}" cy="{c}" r="{r * 0.45:.1f}" fill="#fffbe0" opacity="{1 - t:.2f}"/>'
    for k in range(9):
        a = math.radians(k * 40 + 10)
        d = 70 + 150 * t
        x, y = c + d * math.cos(a), c + d * math.sin(a)
        body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{14 + 28 * t:.1f}" fill="#d9d2e8" stroke="{INK_SOFT}" '
                 f'stroke-width="3" opacity="{max(0.0, min(1, t * 2) * (1 - t) * 1.6):.2f}"/>')
    body += sparkles(c, c, 10, 60 + 170 * t, 14, GOLD, 1 - t * 0.8, rot=18 * i)
    return svg(490, 490, body, defs)


def line_frame(i, n):
    t = i / (n - 1)
    w, h = 1080, 140
    thick = 20 + 70 * math.sin(math.pi * min(1, t * 1.2))
    defs = ('<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35c9e0" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#d9fbff"/><stop offset="1" stop-color="#35c9e0" stop-opacity="0"/></linearGradient>')
    body = (f'<rect x="0" y="{h / 2 - thick / 2:.1f}" width="{w}" height="{thick:.1f}" fill="url(#beam)" opacity="{1 - t * 0.6:.2f}"/>'
            f'<rect x="0" y="{h / 2 - thick / 8:.1f}" width="{w}" height="{thick / 4:.1f}" rx="{thick / 8:.1f}" fill="#fff" '
            f'opacity="{1 - t * 0.7:.2f}"/>')
    for k in range(14):
        x = (k * 83 + i * 37) % w
        y = h / 2 + ((k * 29) % 50 - 25) * (0.4 + t)
        body += (f'<polygon points="{star_points(x, y, 10, 4, 4)}" fill="#fff" opacity="{1 - t * 0.8:.2f}"/>')
    return svg(w, h, body, defs)


def up_frame(i, n):
    t = i / (n - 1)
    flick = (0, 6, -4, 3)[i % 4]
    defs = linear("up", "#fffbe0", "#ff6a1a")
    body = (f'<path d="M70 {20 + flick} C100 70 110 120 100 170 C94 200 46 200 40 170 C30 120 40 70 70 {20 + flick}Z" '
            f'fill="url(#up)" opacity="0.9" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M70 {60 + flick} C84 96 88 130 82 160 C78 176 62 176 58 160 C52 130 56 96 70 {60 + flick}Z" fill="#fff" opacity="0.85"/>'
            f'<path d="M70 10 L92 40 L48 40Z" fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'{sparkles(70, 150, 5, 52, 8, GOLD, 0.9, rot=40 * i)}')
    return svg(140, 220, body, defs)


def move_change(sign, fill):
    body = (f'<rect x="6" y="6" width="128" height="88" rx="44" fill="{fill}" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="24" y="16" width="70" height="14" rx="7" fill="#fff" opacity="0.45"/>'
            f'{title(70, 72, sign + "2", 56, "#fff", INK, 7)}')
    return svg(140, 100, body)


def dark_cloud():
    defs = radial("dc", "#8a6fb8", "#4a3470", "#241838")
    puffs = "".join(f'<circle cx="{90 + 50 * math.cos(math.radians(a)):.1f}" cy="{90 + 50 * math.sin(math.radians(a)):.1f}" '
                    f'r="30" fill="url(#dc)" stroke="{INK}" stroke-width="4"/>' for a in range(0, 360, 45))
    swirl = (f'<path d="M90 90 m-30 0 a30 30 0 1 1 30 30 a18 18 0 1 1 -14 -20" fill="none" stroke="#c9b6ff" '
             f'stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    sparks = sparkles(90, 90, 4, 80, 9, "#ffe066", 0.9, rot=45)
    return svg(180, 180, puffs + f'<circle cx="90" cy="90" r="52" fill="url(#dc)"/>' + swirl + sparks, defs)


def dead_smoke(i, n):
    t = i / (n - 1)
    body = ""
    for k in range(7):
        a = math.radians(k * 51 + 20 * i)
        d = 40 + 70 * t + (k % 3) * 10
        x, y = 160 + d * math.cos(a), 170 + d * math.sin(a) * 0.7 - 40 * t
        body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{38 + 16 * t + (k % 2) * 10:.1f}" fill="#6f7a5e" '
                 f'stroke="{INK}" stroke-width="4" opacity="{0.85 - 0.3 * t:.2f}"/>')
    body += f'<circle cx="160" cy="{160 - 30 * t:.1f}" r="58" fill="#8c9878" opacity="0.9"/>'
    body += (f'<g transform="translate(160 {156 - 30 * t:.1f}) scale(0.9)">'
             f'<path d="M-26 -4 C-26 -30 26 -30 26 -4 C26 8 20 12 18 14 L18 24 L-18 24 L-18 14 C-20 12 -26 8 -26 -4Z" '
             f'fill="#f4f1e4" stroke="{INK}" stroke-width="4"/>'
             f'<ellipse cx="-10" cy="-4" rx="7" ry="8" fill="{INK}"/><ellipse cx="10" cy="-4" rx="7" ry="8" fill="{INK}"/>'
             f'<path d="M0 4 L-4 11 L4 11Z" fill="{INK}"/></g>')
    return svg(320, 320, body)


def target_star(scale=1.0, glow=0.5, rot=0):
    defs = radial("ts", "#fffde6", GOLD, GOLD_DARK) + radial("tg", "#fffbd0", "#fff3a0", "#fff3a0")
    c = 45
    body = (f'<circle cx="{c}" cy="{c}" r="{42 * scale:.1f}" fill="url(#tg)" opacity="{glow * 0.6:.2f}"/>'
            f'<g transform="rotate({rot} {c} {c})"><polygon points="{star_points(c, c + 2, 32 * scale, 14 * scale)}" '
            f'fill="url(#ts)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/></g>'
            f'<circle cx="{c - 8}" cy="{c - 6}" r="4" fill="#fff" opacity="0.9"/>'
            f'<path d="M{c - 4} {c + 10} Q{c} {c + 14} {c + 4} {c + 10}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<circle cx="{c - 7}" cy="{c + 3}" r="2.2" fill="{INK}"/><circle cx="{c + 7}" cy="{c + 3}" r="2.2" fill="{INK}"/>')
    return svg(90, 90, body, defs)


PRAISE = [("Good!", "#7fe07a"), ("Great!", "#5ab8ff"), ("Excellent!", "#ff8ac8"), ("Amazing!", "#b48aff"),
          ("Unbelievable!", "#ffd02e")]


def praise(text, fill, size=96):
    defs = linear("pr", "#ffffff", fill)
    body = (f'{sparkles(330, 90, 6, 250, 14, "#fff", 0.9, rot=10)}'
            f'{title(330, 124, text, size, "url(#pr)", INK, 16)}'
            f'{title(330, 124, text, size, "url(#pr)", "#fff", 4)}')
    return svg(660, 180, body, defs)


def win_frame(i, n):
    t = i / (n - 1)
    c = 350
    body = ""
    for k in range(16):
        a = math.radians(k * 22.5 + 8 * i)
        body += (f'<path d="M{c} {c} L{c + 340 * math.cos(a - 0.07):.1f} {c + 340 * math.sin(a - 0.07):.1f} '
                 f'L{c + 340 * math.cos(a + 0.07):.1f} {c + 340 * math.sin(a + 0.07):.1f}Z" fill="#fff6a8" '
                 f'opacity="{0.45 * (1 - t * 0.5):.2f}"/>')
    for k in range(36):
        a = math.radians(k * 47)
        d = 60 + 260 * t * (0.6 + (k % 5) / 10)
        x, y = c + d * math.cos(a), c + d * math.sin(a) + 80 * t * t
        col = CONFETTI[k % len(CONFETTI)]
        body += (f'<rect x="{x - 7:.1f}" y="{y - 4:.1f}" width="14" height="8" rx="2" fill="{col}" stroke="{INK}" '
                 f'stroke-width="1.5" transform="rotate({k * 33 + i * 40} {x:.1f} {y:.1f})"/>')
    body += sparkles(c, c, 8, 120 + 160 * t, 20, GOLD, 1 - t * 0.5, rot=20 * i, points=5)
    return svg(700, 700, body)


def aim_flash(i, n):
    t = i / (n - 1)
    body = (f'<circle cx="130" cy="130" r="{60 + 64 * t:.1f}" fill="none" stroke="#fff6a8" stroke-width="{16 * (1 - t) + 2:.1f}" '
            f'opacity="{1 - t * 0.8:.2f}"/>'
            f'<circle cx="130" cy="130" r="{40 + 40 * t:.1f}" fill="#ffffff" opacity="{(1 - t) * 0.5:.2f}"/>'
            f'{sparkles(130, 130, 6, 70 + 50 * t, 12, GOLD, 1 - t * 0.6, rot=30 * i)}')
    return svg(260, 260, body)


def boost_mark(empty):
    if empty:
        body = (f'<circle cx="50" cy="50" r="40" fill="#fff6a8" fill-opacity="0.35" stroke="#fff" stroke-width="5" '
                f'stroke-dasharray="9 8" stroke-linecap="round"/>'
                f'<circle cx="50" cy="50" r="44" fill="none" stroke="{GOLD_DARK}" stroke-width="2" stroke-dasharray="9 8"/>')
    else:
        body = (f'<circle cx="50" cy="50" r="44" fill="#fff6a8" fill-opacity="0.3" stroke="#fff" stroke-width="7"/>'
                f'<circle cx="50" cy="50" r="47" fill="none" stroke="{GOLD}" stroke-width="3"/>'
                f'{sparkles(50, 50, 4, 44, 7, "#fff", 1, rot=45)}')
    return svg(98, 98, body, "", "0 0 100 100")


def fire_frame(i, n):
    c = 100
    body = ""
    for k in range(10):
        a = math.radians(k * 36 + i * 9)
        h = 26 + ((k + i) % 3) * 8
        x, y = c + 62 * math.cos(a), c + 62 * math.sin(a)
        body += (f'<path d="M{x - 10:.1f} {y:.1f} Q{x:.1f} {y - h:.1f} {x + 10:.1f} {y:.1f} Q{x:.1f} {y + 10:.1f} {x - 10:.1f} {y:.1f}Z" '
                 f'transform="rotate({k * 36 + i * 9 + 90} {x:.1f} {y:.1f})" fill="{"#ff8a2a" if k % 2 else GOLD}" '
                 f'stroke="{INK}" stroke-width="2.5" opacity="0.9"/>')
    return svg(200, 200, f'<circle cx="{c}" cy="{c}" r="62" fill="#fff3a0" opacity="0.35"/>' + body)


def splash_frame(i, n):
    t = i / (n - 1)
    body = ""
    for k in range(7):
        a = math.radians(200 + k * 23)
        d = 20 + 70 * t
        x, y = 100 + d * math.cos(a), 120 + d * math.sin(a) + 50 * t * t
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{9 - 5 * t:.1f}" fill="#9fe3ff" stroke="{INK}" stroke-width="2.5" opacity="{1 - t * 0.7:.2f}"/>'
    body += (f'<ellipse cx="100" cy="124" rx="{30 + 50 * t:.1f}" ry="{8 + 6 * t:.1f}" fill="none" stroke="#fff" '
             f'stroke-width="{5 * (1 - t) + 1:.1f}" opacity="{1 - t:.2f}"/>')
    return svg(200, 140, body)


def twinkle(scale=1.0, op=1.0):
    body = (f'<polygon points="{star_points(32, 32, 30 * scale, 6 * scale, 4)}" fill="#fff" opacity="{op}"/>'
            f'<circle cx="32" cy="32" r="{7 * scale:.1f}" fill="#fff6a8" opacity="{op}"/>')
    return svg(64, 64, body)


def make():
    for i in range(6):
        save("fx/pop", f"pop_{i}", pop_frame(i, 6))
        save("fx/pop", f"icepop_{i}", icepop_frame(i, 6))
        save("fx/power", f"line_effect_{i}", line_frame(i, 6))
        save("fx/flash", f"aim_flash_{i}", aim_flash(i, 6))
        save("fx/win", f"win_effect_{i}", win_frame(i, 6))
    for i in range(8):
        save("fx/power", f"bomb_effect_{i}", bomb_frame(i, 8))
    for i in range(4):
        save("fx/power", f"up_effect_{i}", up_frame(i, 4))
        save("fx/smoke", f"dead_smoke_{i}", dead_smoke(i, 4))
        save("fx/flash", f"fire_effect_{i}", fire_frame(i, 4))
        save("fx/pop", f"pot_splash_{i}", splash_frame(i, 4))
        save("fx/flash", f"flash_{i}", twinkle((0.4, 1.0, 0.7, 0.3)[i], (0.6, 1, 0.8, 0.4)[i]))
    save("fx/power", "minus_effect", move_change("\u2212", "#d63a5a"))
    save("fx/power", "add_effect", move_change("+", "#22b07d"))
    save("fx/smoke", "dark_cloud", dark_cloud())
    save("fx/star", "target_star", target_star())
    for i, (s, g, r) in enumerate(((1.0, 0.4, 0), (1.08, 0.9, 8), (1.0, 0.6, 0), (0.94, 0.3, -8))):
        save("fx/star", f"target_star_{i}", target_star(s, g, r))
    save("fx/flash", "star_flash", twinkle())
    for i, (text, fill) in enumerate(PRAISE):
        save("fx/praise", f"praise_{i}", praise(text, fill, 96 if len(text) < 11 else 78))
    for i, (text, fill) in enumerate((("Perfect!", "#ffd02e"), ("Great!", "#5ab8ff"), ("Good!", "#7fe07a"))):
        save("fx/praise", f"bonus_desc_{i}", praise(text, fill, 96))
    save("fx/flash", "boost_mark", boost_mark(False))
    save("fx/flash", "boost_mark_empty", boost_mark(True))

"""The battlefield by day and by night, the shelter in both lights and the barricade.
Drawn in screen pixels (y down). The background covers the world x -6.4..6.4,
y -4.4..2.8: px = (x + 6.4) * 100, py = (2.8 - y) * 100."""

import math
import random

from chars.style import INK
from shapes import blob, curve, poly
from svg import Doc, mix, shade, write

W, H = 1280, 720
HORIZON = 232  # world y 0.48: the ground starts just below the shelter's foot


def wy(y):
    return (2.8 - y) * 100


def glow(d, cx, cy, rx, ry, stops):
    """An elliptical soft glow (a circle's gradient squashed by a transform, so the fade
    reaches zero at the edge in every direction)."""
    d.group(f"translate({cx} {cy}) scale(1 {ry / rx:.4f})")
    d.circle(0, 0, rx, d.radial(stops))
    d.end()


def skyline(d, rnd, base, top, height, color, windows=None, seed_gap=(28, 70), fires=None, skip=None):
    """A row of ruined buildings standing on y = base, up to `height` tall."""
    x = -20
    while x < W + 20:
        w = rnd.uniform(*seed_gap)
        if skip and skip[0] < x + w / 2 < skip[1]:
            x += w
            continue
        h = rnd.uniform(0.35, 1.0) * height
        y0 = base - h
        # a broken top: a few notches and a slanted collapse
        pts = [(x, base), (x, y0 + rnd.uniform(0, 12))]
        steps = rnd.randint(2, 4)
        for i in range(1, steps):
            px = x + w * i / steps
            pts.append((px, y0 + rnd.uniform(-6, 22)))
        pts += [(x + w, y0 + rnd.uniform(5, 30)), (x + w, base)]
        d.path(poly(pts), fill=color)
        if rnd.random() < 0.3:  # bent rebar sticking out of the break
            bx = x + rnd.uniform(0.2, 0.8) * w
            d.path(curve([(bx, y0 + 14), (bx + 3, y0 - 6), (bx + 8, y0 - 10)]), stroke=color, stroke_width=1.6)
        if windows:
            for wyy in range(int(y0 + 18), int(base - 8), 14):
                for wx in range(int(x + 5), int(x + w - 8), 11):
                    r = rnd.random()
                    if r < 0.5:
                        d.rect(wx, wyy, 5, 7, windows[0])
                    elif r < 0.53 and len(windows) > 1:
                        d.rect(wx, wyy, 5, 7, windows[1])
                        d.circle(wx + 2.5, wyy + 3.5, 9, d.radial([(0, windows[1], 0.4), (100, windows[1], 0)]))
        if fires and rnd.random() < fires[0]:
            fx = x + rnd.uniform(0.3, 0.7) * w
            fy = y0 + 14
            glow(d, fx, fy - 6, 34, 26, [(0, fires[1], 0.5), (100, fires[1], 0)])
            d.path(blob([(fx - 9, fy + 2), (fx - 6, fy - 12), (fx - 2, fy - 6), (fx + 2, fy - 18), (fx + 5, fy - 7),
                         (fx + 9, fy + 2)]), fill=fires[2])
            d.path(blob([(fx - 4, fy + 2), (fx - 1, fy - 8), (fx + 4, fy + 2)]), fill="#fff0b0")
        x += w + rnd.uniform(-6, 10)


def smoke_column(d, x, y, color, opacity, rnd, height=180, lean=60):
    for i in range(30):
        f = i / 29
        r = 12 + 40 * f
        d.circle(x + lean * f * f + rnd.uniform(-8, 8), y - height * f, r,
                 d.radial([(0, color, opacity * (1 - 0.75 * f)), (60, color, opacity * 0.6 * (1 - 0.75 * f)), (100, color, 0)]))


def ground_details(d, rnd, day):
    """Rubble, cracks, tufts, tracks and craters on the dirt, denser and larger nearer the
    viewer. Every row of enemies walks over this."""
    stone = ("#a8977a", "#8a7a60", "#c4b494") if day else ("#2c3446", "#232a3a", "#3a4458")
    crack = "#8a765a" if day else "#1a2030"
    tuft = "#8a8a4a" if day else "#2a3a3a"
    # faint depth rows the enemies walk along
    for i, y in enumerate(range(262, 600, 34)):
        x = rnd.uniform(-60, 0)
        while x < W:
            ln = rnd.uniform(60, 220)
            yy = y + rnd.uniform(-4, 4)
            d.path(curve([(x, yy), (x + ln / 2, yy + rnd.uniform(-1.5, 1.5)), (x + ln, yy + rnd.uniform(-2, 2))]),
                   stroke=shade(stone[1], -0.1) if day else shade(stone[1], 0.15), stroke_width=1.0 + i * 0.25,
                   opacity=0.25, stroke_linecap="round")
            x += ln + rnd.uniform(40, 160)
    for _ in range(26):  # cracks
        x, y = rnd.uniform(0, W), rnd.uniform(HORIZON + 30, H - 10)
        s = 0.5 + (y - HORIZON) / (H - HORIZON)
        pts = [(x, y)]
        for _ in range(4):
            x += rnd.uniform(10, 26) * s * rnd.choice((-1, 1))
            y += rnd.uniform(-4, 4) * s
            pts.append((x, y))
        d.path(poly(pts, close=False), stroke=crack, stroke_width=1.2 * s, opacity=0.8, stroke_linejoin="round")
    for _ in range(140):  # pebbles and rubble
        y = HORIZON + 8 + (H - HORIZON) * rnd.random() ** 0.8
        x = rnd.uniform(0, W)
        s = 0.4 + 1.4 * (y - HORIZON) / (H - HORIZON)
        r = rnd.uniform(1.5, 4.5) * s
        c = rnd.choice(stone)
        d.ellipse(x, y + r * 0.5, r * 1.2, r * 0.35, "#000000", opacity=0.18)
        d.path(blob([(x - r, y), (x - r * 0.4, y - r * 0.8), (x + r * 0.6, y - r * 0.7), (x + r, y), (x, y + r * 0.3)]), fill=c)
    for _ in range(30):  # dry grass tufts
        x, y = rnd.uniform(0, W), rnd.uniform(HORIZON + 20, H)
        s = 0.5 + (y - HORIZON) / (H - HORIZON)
        for k in range(4):
            a = -0.6 + 0.4 * k + rnd.uniform(-0.1, 0.1)
            d.line(x, y, x + 9 * s * math.sin(a), y - 9 * s * math.cos(a), tuft, 1.3 * s)
    for cx, cy, r in ((150, 470, 48), (1110, 430, 40), (980, 640, 60), (300, 660, 52)):  # craters
        d.ellipse(cx, cy, r, r * 0.3, shade(stone[1], -0.35), opacity=0.7)
        d.ellipse(cx, cy - r * 0.05, r * 0.8, r * 0.2, shade(stone[1], -0.55), opacity=0.7)
        d.path(curve([(cx - r, cy), (cx - r * 0.6, cy + r * 0.32), (cx + r * 0.6, cy + r * 0.32), (cx + r, cy)]),
               stroke=stone[2], stroke_width=2, opacity=0.6)


def debris(d, rnd, day):
    """Large wrecks at the far edge of the battlefield: a burnt-out car, tyres, a broken
    fence with barbed wire."""
    metal = "#7a6a5a" if day else "#2a3040"
    dark = "#4a3e34" if day else "#161a24"
    # a fence line along the horizon, broken in places
    for x in range(10, W, 46):
        if 430 < x < 850 or rnd.random() < 0.2:
            continue
        lean = rnd.uniform(-4, 4)
        d.line(x, HORIZON + 4, x + lean, HORIZON - 24, dark, 3)
    for a, b in ((10, 420), (860, 1270)):
        for yy in (HORIZON - 16, HORIZON - 6):
            pts = [(x, yy + 3 * math.sin(x * 0.3)) for x in range(a, b, 8)]
            d.path(poly(pts, close=False), stroke=dark, stroke_width=1.1, opacity=0.9)
    # wrecked car on the far left and a tyre stack on the far right
    cx, cy = 70, HORIZON + 18
    d.path(poly([(cx - 46, cy), (cx - 40, cy - 18), (cx - 18, cy - 20), (cx - 6, cy - 34), (cx + 26, cy - 34),
                 (cx + 40, cy - 18), (cx + 50, cy - 14), (cx + 50, cy)]), fill=metal, stroke=dark, stroke_width=2)
    d.path(poly([(cx - 2, cy - 30), (cx + 22, cy - 30), (cx + 32, cy - 19), (cx - 10, cy - 19)]), fill=dark)
    for wx in (cx - 26, cx + 30):
        d.circle(wx, cy, 9, dark)
    for i, (tx, ty) in enumerate(((1180, HORIZON + 14), (1200, HORIZON + 14), (1190, HORIZON + 2))):
        d.ellipse(tx, ty, 12, 8, dark)
        d.ellipse(tx, ty, 5, 3, metal)


def sky(d, day):
    if day:
        d.rect(0, 0, W, HORIZON + 2, d.linear([(0, "#b8c4c4"), (55, "#e4d6b8"), (100, "#f0d8a8")]))
        d.circle(980, 70, 90, d.radial([(0, "#fff8e0", 0.9), (30, "#fff0c8", 0.5), (100, "#ffe8b0", 0)]))
        d.circle(980, 70, 26, "#fffaf0", opacity=0.95)
    else:
        d.rect(0, 0, W, HORIZON + 2, d.linear([(0, "#070b1c"), (60, "#15204a"), (100, "#2a2f5a")]))
        rnd = random.Random(5)
        for _ in range(120):
            x, y = rnd.uniform(0, W), rnd.uniform(0, HORIZON - 40)
            r = rnd.choice((0.6, 0.8, 1.0, 1.4))
            d.circle(x, y, r, "#dfe8ff", opacity=rnd.uniform(0.4, 1.0))
        d.circle(1010, 78, 120, d.radial([(0, "#c8d8ff", 0.35), (100, "#7080c0", 0)]))
        d.circle(1010, 78, 34, d.linear([(0, "#fbfbef"), (100, "#d6dcd0")], 0, 0, 100, 100))
        for x, y, r in ((998, 70, 6), (1022, 90, 4.5), (1016, 64, 3), (1000, 94, 3.5)):
            d.circle(x, y, r, "#c2c8bc", opacity=0.8)


def ground(d, day):
    if day:
        d.rect(0, HORIZON, W, H - HORIZON, d.linear([(0, "#c9b18a"), (40, "#bda17a"), (100, "#9c8262")]))
        d.rect(0, HORIZON, W, 40, d.linear([(0, "#e0ceaa", 0.9), (100, "#d8c6a2", 0)]))
    else:
        d.rect(0, HORIZON, W, H - HORIZON, d.linear([(0, "#343e5c"), (45, "#262e46"), (100, "#161b2c")]))
        d.rect(0, HORIZON, W, 30, d.linear([(0, "#4a5478", 0.6), (100, "#4a5478", 0)]))
        # warm light from the shelter's windows spilling onto the dirt in front of it
        glow(d, 640, HORIZON + 30, 420, 170, [(0, "#ffc870", 0.3), (50, "#ffa850", 0.12), (100, "#ff9040", 0)])
    d.rect(0, H - 150, W, 150, d.linear([(0, "#000000", 0), (100, "#000000", 0.35 if day else 0.5)]))


def battlefield(day):
    d = Doc(W, H)
    rnd = random.Random(1 if day else 2)
    sky(d, day)
    if day:
        smoke_column(d, 250, HORIZON - 80, "#8a8278", 0.35, rnd, 170, 70)
        smoke_column(d, 1130, HORIZON - 60, "#8a8278", 0.3, rnd, 150, 50)
        skyline(d, random.Random(11), HORIZON + 2, 0, 150, "#b4ab9c")
        skyline(d, random.Random(12), HORIZON + 2, 0, 105, "#8c8072", windows=("#6f6458",), skip=(430, 850))
    else:
        smoke_column(d, 250, HORIZON - 80, "#1a1f38", 0.6, rnd, 170, 70)
        skyline(d, random.Random(11), HORIZON + 2, 0, 150, "#1c2444", fires=(0.08, "#ff7a30", "#ffb040"))
        skyline(d, random.Random(12), HORIZON + 2, 0, 105, "#0f1428", windows=("#141a30", "#ffcc66"),
                skip=(430, 850), fires=(0.1, "#ff7030", "#ffc040"))
    ground(d, day)
    debris(d, random.Random(3), day)
    ground_details(d, random.Random(4), day)
    return d


def sandbag(d, x, y, w, h, color):
    d.path(blob([(x - w / 2, y), (x - w * 0.4, y - h / 2), (x + w * 0.4, y - h / 2), (x + w / 2, y),
                 (x + w * 0.4, y + h / 2), (x - w * 0.4, y + h / 2)], tension=0.8),
           fill=d.linear([(0, shade(color, 0.15)), (100, shade(color, -0.3))]), stroke=INK, stroke_width=1.6)
    d.line(x - w * 0.3, y - h * 0.05, x - w * 0.22, y + h * 0.12, shade(color, -0.4), 1.2)
    d.line(x + w * 0.26, y - h * 0.1, x + w * 0.32, y + h * 0.1, shade(color, -0.4), 1.2)


def shelter(day):
    """The fortified house, 440 x 220 px (4.4 x 2.2 units), its door at the bottom middle."""
    d = Doc(440, 220)
    k = 0 if day else -0.55

    def night(c):
        return c if day else mix(c, "#141c36", 0.62)
    concrete, metal, rust, bag, wood = (night(c) for c in ("#9a968c", "#6c747a", "#9a5a32", "#b49c70", "#7a5634"))
    lit = "#ffcf70"
    # antenna and chimney behind the roof
    d.line(380, 42, 392, 2, night("#3a3e42"), 3)
    d.line(386, 14, 402, 10, night("#3a3e42"), 2)
    d.line(384, 26, 398, 22, night("#3a3e42"), 2)
    d.rect(70, 14, 16, 32, night("#4a4e52"), stroke=INK, stroke_width=2)
    d.rect(66, 10, 24, 7, night("#5a5e62"), stroke=INK, stroke_width=2)
    for i, (sx, sy, r) in enumerate(((80, 2, 6), (88, -8, 9))):
        d.circle(sx, sy, r, night("#8a8680"), opacity=0.5)
    # walls of poured concrete blocks
    d.rect(34, 52, 372, 150, d.linear([(0, shade(concrete, 0.1)), (100, shade(concrete, -0.25))]), stroke=INK, stroke_width=3)
    for y in range(72, 200, 22):
        d.line(36, y, 404, y, shade(concrete, -0.3), 1.2)
        off = 0 if (y // 22) % 2 else 24
        for x in range(36 + off, 404, 48):
            d.line(x, y - 22, x, y, shade(concrete, -0.3), 1.2)
    d.path(poly([(34, 120), (60, 104), (52, 132), (80, 140)], close=False), stroke=shade(concrete, -0.5), stroke_width=1.5)
    d.path(poly([(406, 90), (384, 106), (392, 126)], close=False), stroke=shade(concrete, -0.5), stroke_width=1.5)
    # corrugated roof and a coil of barbed wire
    roof = poly([(14, 64), (30, 36), (410, 36), (426, 64)])
    d.path(roof, fill=d.linear([(0, shade(rust, 0.1)), (100, shade(rust, -0.35))]), stroke=INK, stroke_width=3, stroke_linejoin="round")
    for x in range(26, 420, 12):
        d.line(x, 62, x + (x - 220) * 0.04, 38, shade(rust, -0.4), 1.4)
    d.rect(250, 40, 60, 18, shade(metal, 0.1), stroke=INK, stroke_width=2)
    for x in range(36, 404, 14):
        d.ellipse(x, 33, 8, 5, "none", stroke=night("#5a5e62"), stroke_width=1.3)
    # windows: boarded by day, glowing through the boards at night
    for wx in (70, 300):
        if not day:
            glow(d, wx + 35, 122, 80, 60, [(0, lit, 0.35), (100, lit, 0)])
        d.rect(wx, 98, 70, 48, lit if not day else "#2a2622", stroke=INK, stroke_width=3)
        if not day:
            d.rect(wx + 4, 102, 62, 40, d.linear([(0, "#fff0c0"), (100, "#ffb040")]))
        for i in range(4):
            d.line(wx + 4 + i * 20, 98, wx + 4 + i * 20, 146, night("#3a3e42"), 3)
        for bx, by, ang in ((-4, 108, 8), (-4, 126, -6)):
            d.group(f"rotate({ang} {wx + 35} {by})")
            d.rect(wx + bx, by, 78, 9, wood, stroke=INK, stroke_width=1.8)
            d.circle(wx + 4, by + 4.5, 1.5, night("#c8c8c8"))
            d.circle(wx + 66, by + 4.5, 1.5, night("#c8c8c8"))
            d.end()
    # the steel door with a hazard band and a lamp
    if not day:
        glow(d, 220, 100, 60, 50, [(0, lit, 0.6), (100, lit, 0)])
        glow(d, 220, 200, 90, 30, [(0, lit, 0.35), (100, lit, 0)])
    d.rect(186, 116, 68, 104, night("#2a2c2e"), stroke=INK, stroke_width=3)
    d.rect(192, 122, 56, 98, d.linear([(0, shade(metal, 0.15)), (100, shade(metal, -0.3))], 0, 0, 100, 0), stroke=INK, stroke_width=2)
    for y in (132, 168, 204):
        d.line(194, y, 246, y, shade(metal, -0.4), 1.5)
        for x in (198, 242):
            d.circle(x, y - 5, 1.8, night("#c8ccd0"))
    for i in range(6):
        x = 192 + i * 10
        d.path(poly([(x, 150), (x + 5, 150), (x + 10, 142), (x + 5, 142)]), fill=night("#e0b030"))
    d.rect(236, 170, 6, 14, night("#c8ccd0"), stroke=INK, stroke_width=1.2)
    d.path(poly([(208, 104), (232, 104), (228, 112), (212, 112)]), fill=night("#3a3e42"), stroke=INK, stroke_width=1.5)
    d.ellipse(220, 113, 7, 4, lit if not day else "#8a8a7a")
    # sandbag breastworks on both sides of the door
    for row, y in enumerate((206, 190, 175)):
        for side in (-1, 1):
            n = 4 - row
            for i in range(n):
                x = 220 + side * (54 + i * 38 + (row % 2) * 16)
                sandbag(d, x, y, 40, 17, bag)
    # crates and a flag for life
    d.rect(20, 170, 34, 34, wood, stroke=INK, stroke_width=2.5)
    d.line(20, 170, 54, 204, shade(wood, -0.4), 2)
    d.line(54, 170, 20, 204, shade(wood, -0.4), 2)
    d.line(150, 36, 150, 0, night("#3a3e42"), 2.5)
    d.path(poly([(150, 2), (176, 7), (170, 12), (178, 18), (150, 16)]), fill=night("#d23a2c"), stroke=INK, stroke_width=1.5)
    return d


WEAR_STAGES = ["art/wall", "art/wall_worn", "art/wall_broken", "art/wall_ruin"]


def barricade(wear=0):
    """The wall section: a column of sandbags braced with planks and posts and wrapped in
    barbed wire, 0.5 x 3.4 units (drawn at 100 x 680 px). `wear` 0 to 3 is how battered it
    is: torn bags and snapped planks, then gaps down to the post, then a heap of rubble
    around a leaning post with only the lowest courses standing."""
    d = Doc(100, 680)
    bag, wood, wire = "#b09868", "#7a5634", "#4a4e52"
    scar = random.Random(40 + wear)  # the damage's own draws, so the whole wall never changes
    post_turn = (0, 0, -1.5, -4)[wear]
    if post_turn:  # the post leans once the upper courses are gone
        d.group(f"rotate({post_turn} 50 680)")
    d.rect(42, 0 if wear < 3 else 330, 16, 680 if wear < 3 else 350,
           d.linear([(0, shade(wood, 0.15)), (100, shade(wood, -0.35))], 0, 0, 100, 0), stroke=INK, stroke_width=3)
    if wear >= 2:  # the post is splintered where bags no longer cover it
        top = 0 if wear < 3 else 330
        d.path(poly([(42, top), (47, top - 14), (51, top - 4), (55, top - 18), (58, top)]),
               fill=shade(wood, 0.1), stroke=INK, stroke_width=2)
    if post_turn:
        d.end()
    rnd = random.Random(9)
    y = 26
    row = 0
    lowest_standing = (0, 0, 0, 430)[wear]
    while y < 670:
        x = 50 + (8 if row % 2 else -8)
        w, colour = 84 + rnd.uniform(-4, 4), shade(bag, rnd.uniform(-0.08, 0.05))
        gone = wear >= 2 and (y < lowest_standing or scar.random() < (0, 0, 0.22, 0.3)[wear])
        if not gone:
            torn = wear >= 1 and scar.random() < (0, 0.25, 0.4, 0.5)[wear]
            sandbag(d, x + (scar.uniform(-6, 6) if wear >= 2 else 0), y, w, 34, shade(colour, -0.18) if torn else colour)
            if torn:  # a ragged gash with sand running out of it
                gx = x + scar.uniform(-14, 14)
                d.path(poly([(gx - 13, y - 2), (gx - 7, y - 7), (gx - 1, y - 3), (gx + 6, y - 8), (gx + 13, y - 1),
                             (gx + 6, y + 5), (gx - 2, y + 2), (gx - 8, y + 6)]), fill="#3a2c1a", stroke=INK, stroke_width=1.4)
                d.path(poly([(gx - 5, y + 3), (gx + 4, y + 3), (gx + 9, y + 22), (gx - 9, y + 22)]),
                       fill=shade(bag, 0.25), opacity=0.9)
        y += 29
        row += 1
    for i, py in enumerate((110, 330, 560)):
        turn = rnd.uniform(-8, 8)
        snapped = wear >= (3 - i if wear < 3 else 0) and wear > 0
        if wear >= 3 and py < lowest_standing:
            continue  # this plank fell with the upper courses
        d.group(f"rotate({turn + (14 if snapped else 0):.1f} 50 {py})")
        length = 52 if snapped else 96
        d.rect(2, py, length, 16, d.linear([(0, shade(wood, 0.15)), (100, shade(wood, -0.3))]), stroke=INK, stroke_width=2.5)
        d.circle(10, py + 8, 2.4, "#c8c8c8")
        if snapped:  # a jagged broken end
            d.path(poly([(2 + length, py), (10 + length, py + 4), (4 + length, py + 8), (12 + length, py + 12),
                         (2 + length, py + 16)]), fill=shade(wood, 0.25), stroke=INK, stroke_width=2)
        else:
            d.circle(90, py + 8, 2.4, "#c8c8c8")
        d.end()
    pts = [(8 + 84 * (i % 2), 10 + i * 22) for i in range(31)]
    if wear >= 1:  # the wire is cut: it hangs from the lower part only
        pts = [(x + scar.uniform(-3, 3) * wear, yy + 6 * wear) for x, yy in pts if yy > (0, 200, 300, 460)[wear]]
    d.path(poly(pts, close=False), stroke=wire, stroke_width=2.2, stroke_linejoin="round")
    for x, yy in pts[1:-1]:
        d.line(x - 5, yy - 5, x + 5, yy + 5, wire, 1.8)
        d.line(x - 5, yy + 5, x + 5, yy - 5, wire, 1.8)
    if wear >= 3:  # what fell lies in a heap at the foot
        for i in range(7):
            sandbag(d, 14 + i * 12 + scar.uniform(-4, 4), 664 - (i % 3) * 16, 40, 20, shade(bag, scar.uniform(-0.25, 0)))
    if wear >= 2:  # scorch and bullet holes
        for i in range(2 * wear):
            cx, cy = scar.uniform(20, 80), scar.uniform(lowest_standing + 40, 640)
            d.circle(cx, cy, 4 + wear, "#2a2218", opacity=0.8)
            d.circle(cx, cy, 10 + 3 * wear, "#1a140e", opacity=0.18)
    return d


def build_buildings(assets):
    write(assets, "game/sp_room1", shelter(True))
    write(assets, "game/sp_room0", shelter(False))
    for wear, path in enumerate(WEAR_STAGES):
        write(assets, path, barricade(wear))


def build(assets):
    write(assets, "game/battle_bg0", battlefield(True))
    write(assets, "game/battle_bg1", battlefield(False))
    build_buildings(assets)

"""The interface art: panels, buttons, bars, icons, banners, the bubble, the joystick, the
sound switch, the hit flash, the title screen, the logo and the program's icon. Screen pixels, y down. Panels
and buttons are stretched to many sizes, so they keep to plain shapes that stretch well."""

import math
import random

from chars.style import INK
from rig import Rig
from scenery import glow, sandbag, skyline
from shapes import blob, curve, limb, poly, star
from svg import Doc, mix, shade, write

AMBER = "#f0a020"


def rounded(d, x, y, w, h, r, fill, **kw):
    d.rect(x, y, w, h, fill, rx=r, ry=r, **kw)


def panel():
    d = Doc(600, 400)
    rounded(d, 4, 4, 592, 392, 22, d.linear([(0, "#444c56"), (100, "#22272e")]), stroke="#0e1114", stroke_width=6)
    rounded(d, 14, 14, 572, 372, 14, "none", stroke="#5c6672", stroke_width=2, opacity=0.8)
    rounded(d, 14, 14, 572, 60, 12, d.linear([(0, "#ffffff", 0.1), (100, "#ffffff", 0)]))
    rnd = random.Random(4)
    for _ in range(10):  # scuffs
        x, y = rnd.uniform(40, 560), rnd.uniform(80, 360)
        d.line(x, y, x + rnd.uniform(-30, 30), y + rnd.uniform(-4, 4), "#ffffff", 1, opacity=0.05)
    for x, y in ((30, 30), (570, 30), (30, 370), (570, 370)):
        d.circle(x, y, 6, d.radial([(0, "#9aa4ae"), (100, "#4a525a")]), stroke="#0e1114", stroke_width=1.5)
    return d


def button(top, bottom):
    d = Doc(240, 80)
    rounded(d, 3, 3, 234, 74, 16, d.linear([(0, top), (100, bottom)]), stroke="#1a1208", stroke_width=4)
    rounded(d, 10, 8, 220, 26, 11, d.linear([(0, "#ffffff", 0.45), (100, "#ffffff", 0.08)]))
    d.rect(12, 62, 216, 6, shade(bottom, -0.3), rx=3, ry=3, opacity=0.6)
    return d


def bar_frame():
    d = Doc(400, 36)
    rounded(d, 2, 2, 396, 32, 12, d.linear([(0, "#0e1012"), (100, "#2a2e34")]), stroke="#000000", stroke_width=3)
    rounded(d, 2, 2, 396, 32, 12, "none", stroke="#6a737c", stroke_width=1.5, opacity=0.7)
    return d


def bar_fill(light="#ff7a4a", mid="#e0301c", dark="#8a1410"):
    d = Doc(400, 36)
    rounded(d, 5, 5, 390, 26, 9, d.linear([(0, light), (45, mid), (100, dark)]))
    rounded(d, 9, 7, 382, 8, 4, "#ffffff", opacity=0.35)
    for x in range(40, 400, 40):
        d.line(x, 6, x, 30, "#000000", 1.5, opacity=0.18)
    return d


def task_progress():
    """The task overlay's progress bar: the amber fill grows from the trough's left end to its
    right end in the 1.5 s a shelter task takes. It plays in game time, as the task counts."""
    r = Rig("ui")
    r.bone("fill", x=-200)
    r.slot("fill", "art/ui_progress_fill", (0, -18, 400, 18))
    r.anim("ing", 1.5, False).key("fill", 0, scale_x=0).key("fill", 1.5, scale_x=1)
    return r


def streak(d, x_head, x_tail, y, width):
    """A tracer flying LEFT: a white-hot head at x_head and a tail fading out at x_tail."""
    h = width / 2
    d.path(blob([(x_head, y), (x_head + 6, y - h), (x_tail, y - h * 0.3), (x_tail, y + h * 0.3), (x_head + 6, y + h)],
                tension=0.5), fill=d.linear([(0, "#fff8d8", 1), (20, "#ffd040", 0.95), (100, "#ff8000", 0)], 0, 0, 100, 0))
    d.circle(x_head + 5, y, width * 1.1, d.radial([(0, "#fff0a0", 0.7), (100, "#ffa000", 0)]))
    d.ellipse(x_head + 5, y, width * 0.7, h * 0.7, "#ffffff")


def weapon_pierce():
    """Extra weapon 0: one shot passing straight through two shamblers in a row."""
    d = Doc(200, 100)
    for x in (72, 128):
        d.path(blob([(x - 14, 92), (x - 16, 50), (x - 8, 34), (x + 8, 34), (x + 16, 50), (x + 14, 92)], tension=0.6),
               fill=d.linear([(0, "#4a5a44"), (100, "#263020")]), stroke=INK, stroke_width=3)
        d.circle(x - 2, 24, 12, d.linear([(0, "#6a7a5a"), (100, "#3a4630")]), stroke=INK, stroke_width=3)
        d.circle(x, 56, 7, d.radial([(0, "#ffffff", 1), (50, "#ffd040", 0.9), (100, "#ff8000", 0)]))
    streak(d, 12, 196, 56, 10)
    return d


def weapon_double():
    """Extra weapon 1: two shots at once from the muzzle."""
    d = Doc(200, 100)
    d.path(poly([(150, 44), (198, 40), (198, 60), (150, 56)]), fill=d.linear([(0, "#5a6068"), (100, "#2a2e34")]),
           stroke=INK, stroke_width=3, stroke_linejoin="round")
    d.path(poly(star(144, 50, 22, 9, 7)), fill=d.radial([(0, "#ffffff"), (40, "#ffd040"), (100, "#ff6000", 0.3)]))
    for y in (32, 68):
        streak(d, 14, 138, y, 11)
    return d


def lock():
    d = Doc(64, 64)
    d.path("M20,30 L20,20 A12,12 0 0 1 44,20 L44,30", stroke="#c8ced6", stroke_width=7, stroke_linecap="round")
    d.path("M20,30 L20,20 A12,12 0 0 1 44,20 L44,30", stroke=INK, stroke_width=2, opacity=0.5)
    rounded(d, 12, 28, 40, 30, 6, d.linear([(0, "#ffd45a"), (100, "#b8780c")]), stroke=INK, stroke_width=3)
    d.circle(32, 40, 4.5, INK)
    d.rect(30, 40, 4, 10, INK)
    return d


def meat():
    d = Doc(64, 64)
    d.path(limb([(40, 26), (54, 12)], [5, 4]), fill="#efe6cc", stroke=INK, stroke_width=2.5)
    for cx, cy in ((55, 8), (59, 13)):
        d.circle(cx, cy, 5, "#efe6cc", stroke=INK, stroke_width=2.5)
    d.path(limb([(40, 26), (54, 12)], [3.5, 2.5]), fill="#efe6cc")
    d.path(blob([(8, 40), (14, 22), (30, 14), (44, 22), (46, 38), (34, 54), (16, 56)]),
           fill=d.linear([(0, "#e0643a"), (100, "#8a2814")], 0, 0, 100, 100), stroke=INK, stroke_width=3)
    d.path(blob([(14, 38), (18, 26), (28, 20), (24, 32)]), fill="#ffb090", opacity=0.7)
    d.path(curve([(20, 46), (30, 40), (38, 30)]), stroke="#f4d0b0", stroke_width=2.5, opacity=0.8)
    return d


def skull():
    d = Doc(64, 64)
    d.path(blob([(10, 30), (14, 12), (32, 5), (50, 12), (54, 30), (46, 42), (44, 54), (20, 54), (18, 42)]),
           fill=d.linear([(0, "#ffffff"), (100, "#c8c0b0")]), stroke=INK, stroke_width=3)
    for cx in (23, 41):
        d.path(blob([(cx - 7, 28), (cx, 22), (cx + 7, 28), (cx, 35)]), fill="#2a0a08")
        d.circle(cx, 28.5, 2.5, "#ff3a2a")
    d.path(poly([(32, 34), (28, 41), (36, 41)]), fill="#2a0a08")
    for x in (24, 29, 34, 39):
        d.line(x, 46, x, 54, INK, 2)
    return d


def gear():
    d = Doc(80, 80)
    d.circle(40, 40, 38, d.radial([(0, "#3a424c", 0.9), (100, "#1a1e24", 0.9)]), stroke="#0a0c0e", stroke_width=3)
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 27 if (i // 2) % 2 == 0 else 20
        pts.append((40 + r * math.sin(a), 40 + r * math.cos(a)))
    d.path(poly(pts), fill=d.linear([(0, "#e4e8ec"), (100, "#8a949e")], 0, 0, 100, 100), stroke=INK, stroke_width=2.5,
           stroke_linejoin="round")
    d.circle(40, 40, 9, "#2a3038", stroke=INK, stroke_width=2.5)
    return d


def skill():
    d = Doc(120, 120)
    d.circle(60, 60, 56, d.linear([(0, "#ffd84a"), (100, "#c07010")]), stroke=INK, stroke_width=4)
    d.circle(60, 60, 46, d.linear([(0, "#5aa0e0"), (100, "#1c4a80")]), stroke=INK, stroke_width=3)
    # a diving aircraft and its bombs
    d.group("translate(60 52) rotate(-12) scale(0.9)")
    d.path(blob([(-34, 0), (-28, -6), (20, -5), (34, -3), (34, 3), (20, 5), (-28, 6)], tension=0.6), fill="#2a3020", stroke=INK, stroke_width=2)
    d.path(poly([(-6, -2), (10, -2), (2, -22), (-6, -22)]), fill="#3a4230", stroke=INK, stroke_width=2)
    d.path(poly([(-6, 2), (10, 2), (2, 20), (-6, 20)]), fill="#3a4230", stroke=INK, stroke_width=2)
    d.path(poly([(24, -2), (34, -14), (36, -2)]), fill="#3a4230", stroke=INK, stroke_width=2)
    d.end()
    for bx, by in ((44, 80), (60, 88), (76, 80)):
        d.path(blob([(bx, by + 8), (bx + 4, by), (bx, by - 6), (bx - 4, by)]), fill="#1a1a1a")
    d.path(curve([(30, 36), (52, 26), (80, 28)]), stroke="#ffffff", stroke_width=3, opacity=0.35)
    return d


def bubble():
    d = Doc(520, 140)
    body = (f"M22,6 L498,6 Q514,6 514,22 L514,96 Q514,112 498,112 L118,112 L70,136 L82,112 L22,112 "
            f"Q6,112 6,96 L6,22 Q6,6 22,6 Z")
    d.path(body, fill=d.linear([(0, "#fffdf4"), (100, "#e8e0cc")]), stroke=INK, stroke_width=4, stroke_linejoin="round")
    rounded(d, 16, 12, 488, 20, 10, "#ffffff", opacity=0.6)
    return d


def banner():
    d = Doc(900, 140)
    band = [(0, "#000000", 0), (18, "#0c0e12", 0.85), (82, "#0c0e12", 0.85), (100, "#000000", 0)]
    d.rect(0, 14, 900, 112, d.linear(band, 0, 0, 100, 0))
    gold = [(0, AMBER, 0), (20, AMBER, 1), (80, AMBER, 1), (100, AMBER, 0)]
    d.rect(0, 14, 900, 4, d.linear(gold, 0, 0, 100, 0))
    d.rect(0, 122, 900, 4, d.linear(gold, 0, 0, 100, 0))
    for x in (150, 750):
        d.path(poly([(x - 8, 70), (x, 62), (x + 8, 70), (x, 78)]), fill=AMBER, opacity=0.9)
    return d


def boss_warn():
    d = Doc(900, 160)
    d.rect(0, 0, 900, 160, d.linear([(0, "#3a0404", 0), (15, "#6a0808", 0.92), (50, "#a01010", 0.95),
                                        (85, "#6a0808", 0.92), (100, "#3a0404", 0)], 0, 0, 100, 0))
    for y0 in (0, 136):  # hazard stripes top and bottom
        d.rect(0, y0, 900, 24, "#1a0a0a", opacity=0.9)
        for x in range(-24, 900, 36):
            d.path(poly([(x, y0 + 24), (x + 18, y0 + 24), (x + 36, y0), (x + 18, y0)]), fill="#ffcc20", opacity=0.95)
    for x in (90, 810):  # warning triangles
        d.path(poly([(x, 50), (x + 34, 110), (x - 34, 110)]), fill="#ffcc20", stroke=INK, stroke_width=4, stroke_linejoin="round")
        d.rect(x - 4, 66, 8, 26, INK)
        d.circle(x, 100, 4.5, INK)
    return d


def arrow():
    d = Doc(80, 100)
    d.path(poly([(26, 6), (54, 6), (54, 52), (74, 52), (40, 94), (6, 52), (26, 52)]),
           fill=d.linear([(0, "#fff080"), (100, "#f0a010")]), stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path(poly([(32, 12), (40, 12), (40, 56), (32, 56)]), fill="#ffffff", opacity=0.5)
    return d


def hit_flash():
    d = Doc(1280, 720)
    d.group("translate(640 360) scale(1 0.5625)")
    d.circle(0, 0, 905, d.radial([(0, "#ff0000", 0), (55, "#ff0000", 0), (80, "#d00000", 0.35), (100, "#900000", 0.75)]))
    d.end()
    return d


def joy_base():
    d = Doc(240, 240)
    d.circle(120, 120, 112, "#0a0e16", opacity=0.35)
    d.circle(120, 120, 112, "none", stroke="#ffffff", stroke_width=5, opacity=0.45)
    d.circle(120, 120, 80, "none", stroke="#ffffff", stroke_width=2, opacity=0.2)
    for a in range(4):
        d.group(f"rotate({a * 90} 120 120)")
        d.path(poly([(108, 26), (120, 14), (132, 26)]), fill="#ffffff", opacity=0.6)
        d.end()
    return d


def joy_knob():
    d = Doc(110, 110)
    d.circle(55, 58, 50, "#000000", opacity=0.3)
    d.circle(55, 55, 50, d.radial([(0, "#ffffff", 0.95), (70, "#c8d0da", 0.9), (100, "#8a96a4", 0.9)], cx=40, cy=35, r=70),
             stroke="#1a1e24", stroke_width=3, opacity=0.9)
    d.circle(55, 55, 30, "none", stroke="#8a96a4", stroke_width=2, opacity=0.6)
    return d


def sound_switch(on):
    d = Doc(160, 80)
    top, bottom = ("#7ae05a", "#2a8a2a") if on else ("#b0b4b8", "#5a5e62")
    rounded(d, 3, 3, 154, 74, 36, d.linear([(0, top), (100, bottom)]), stroke=INK, stroke_width=4)
    rounded(d, 14, 8, 132, 24, 12, "#ffffff", opacity=0.35)
    ink = "#ffffff" if on else "#2a2e32"
    d.path(poly([(52, 30), (64, 30), (80, 16), (80, 64), (64, 50), (52, 50)]), fill=ink, stroke=INK, stroke_width=2.5,
           stroke_linejoin="round")
    if on:
        for r in (12, 22):
            d.path(f"M{86 + r * 0.2},{40 - r} A{r},{r} 0 0 1 {86 + r * 0.2},{40 + r}", stroke=ink, stroke_width=5,
                   stroke_linecap="round")
    else:
        d.line(90, 26, 114, 54, "#d02a20", 7, stroke_linecap="round")
        d.line(114, 26, 90, 54, "#d02a20", 7, stroke_linecap="round")
    return d


def logo():
    d = Doc(400, 200)
    draw_logo(d)
    return d


def icon():
    """The program's icon, for the window and the desktop: the logo on a night-red tile."""
    d = Doc(256, 256)
    rounded(d, 8, 8, 240, 240, 52, d.linear([(0, "#14040c"), (55, "#4a0e12"), (100, "#b0401a")]), stroke="#0a0406",
            stroke_width=6)
    d.group("translate(-20 52) scale(0.74)")
    draw_logo(d)
    d.end()
    return d


def draw_logo(d):
    """A brick wall across the moon under a red crosshair, in a 400 x 200 box."""
    glow(d, 200, 100, 190, 95, [(0, "#ff5a2a", 0.5), (100, "#ff2a00", 0)])
    d.circle(200, 92, 70, d.linear([(0, "#fff6dc"), (100, "#d8c8a0")]), stroke=INK, stroke_width=4)
    # a brick wall across the moon
    d.rect(60, 110, 280, 66, d.linear([(0, "#a0503a"), (100, "#5a2a1e")]), stroke=INK, stroke_width=5)
    for row, y in enumerate((110, 132, 154)):
        d.line(60, y, 340, y, INK, 2.5)
        for x in range(60 + (row % 2) * 20, 340, 40):
            d.line(x, y, x, y + 22, INK, 2.5)
    d.path(poly([(60, 110), (84, 96), (108, 110), (140, 100), (170, 110)], close=False), stroke=INK, stroke_width=4)
    # the crosshair
    d.circle(200, 92, 44, "none", stroke="#d0201a", stroke_width=8)
    d.circle(200, 92, 44, "none", stroke=INK, stroke_width=2)
    for x1, y1, x2, y2 in ((200, 30, 200, 66), (200, 118, 200, 154), (138, 92, 174, 92), (226, 92, 262, 92)):
        d.line(x1, y1, x2, y2, "#d0201a", 8, stroke_linecap="round")
    d.circle(200, 92, 6, "#d0201a", stroke=INK, stroke_width=2)


def silhouette_walker(d, x, y, s, color, rnd):
    """A shambling figure seen against the glow: body, head and arms reaching forward."""
    h = 46 * s
    lean = rnd.uniform(-3, 5) * s
    d.path(blob([(x - 7 * s, y), (x - 9 * s + lean, y - h * 0.6), (x - 4 * s + lean, y - h * 0.85),
                 (x + 4 * s + lean, y - h * 0.85), (x + 8 * s + lean, y - h * 0.55), (x + 6 * s, y)], tension=0.6), fill=color)
    d.circle(x + lean + rnd.uniform(-2, 2), y - h, 6 * s, color)
    d.line(x - 4 * s + lean, y - h * 0.72, x - 20 * s + lean, y - h * 0.66, color, 4 * s, stroke_linecap="round")
    d.line(x + lean, y - h * 0.7, x - 17 * s + lean, y - h * 0.58, color, 3.5 * s, stroke_linecap="round")


def title():
    d = Doc(1280, 720)
    horizon = 600
    d.rect(0, 0, 1280, 720, d.linear([(0, "#07040e"), (50, "#2e0a14"), (78, "#7a2414"), (100, "#c24a18")]))
    glow(d, 640, 520, 760, 300, [(0, "#ff8a30", 0.5), (100, "#ff4010", 0)])
    glow(d, 640, 230, 320, 320, [(0, "#ffd0a0", 0.4), (100, "#ff8040", 0)])
    d.circle(640, 230, 150, d.linear([(0, "#fff0d8"), (100, "#e8a874")]), opacity=0.96)
    for x, y, r in ((600, 200, 22), (690, 260, 16), (660, 180, 10), (590, 280, 12)):
        d.circle(x, y, r, "#d89a6a", opacity=0.45)
    for x0, x1 in ((330, 120), (950, 1170)):  # searchlights from the shelter
        d.path(poly([(x0 - 6, horizon), (x0 + 6, horizon), (x1 + 80, 0), (x1 - 80, 0)]),
               fill=d.linear([(0, "#fff0c0", 0), (100, "#fff0c0", 0.16)], 0, 100, 0, 0))
    skyline(d, random.Random(21), horizon + 2, 0, 210, "#1c0a10", windows=("#14070a", "#ff9a40"),
            fires=(0.15, "#ff6020", "#ffb040"), skip=(520, 760))
    rnd = random.Random(8)
    for _ in range(60):  # the horde on the horizon, thickest at both edges
        x = rnd.choice((rnd.uniform(-20, 470), rnd.uniform(810, 1300)))
        silhouette_walker(d, x, horizon + rnd.uniform(-4, 8), rnd.uniform(0.6, 1.0), "#0a0408", rnd)
    d.rect(0, horizon, 1280, 720 - horizon, d.linear([(0, "#1a080a"), (100, "#050203")]))
    # the shelter on its rise, windows and door lit
    d.path(poly([(520, horizon + 4), (520, 520), (508, 520), (536, 494), (744, 494), (772, 520), (760, 520),
                 (760, horizon + 4)]), fill="#0c0406")
    for wx in (548, 688):
        glow(d, wx + 22, 548, 64, 40, [(0, "#ffb050", 0.45), (100, "#ffb050", 0)])
        d.rect(wx, 536, 44, 24, "#ffb050")
        d.line(wx + 15, 536, wx + 15, 560, "#0c0406", 3)
        d.line(wx + 29, 536, wx + 29, 560, "#0c0406", 3)
    d.rect(622, 548, 36, 56, "#3a1a0c")
    d.rect(626, 552, 28, 52, "#ffcf70", opacity=0.8)
    for x in range(500, 790, 40):
        sandbag(d, x, horizon + 2, 44, 20, "#2a1410")
    # the foreground: a sandbag line and the gunner standing watch, rim-lit by the fires
    for i, x in enumerate(range(-20, 1320, 62)):
        sandbag(d, x + (i % 2) * 10, 706, 66, 30, "#1e0e0c")
    gx, gy = 210, 692
    d.path(blob([(gx - 18, gy), (gx - 22, gy - 70), (gx - 20, gy - 118), (gx + 14, gy - 122), (gx + 20, gy - 70), (gx + 16, gy)],
                tension=0.5), fill="#070304")
    d.path(blob([(gx - 16, gy - 128), (gx - 14, gy - 150), (gx + 2, gy - 160), (gx + 18, gy - 150), (gx + 20, gy - 132),
                 (gx + 2, gy - 120)]), fill="#070304")
    d.path(poly([(gx - 24, gy - 146), (gx + 26, gy - 142), (gx + 24, gy - 136), (gx - 22, gy - 139)]), fill="#070304")
    d.path(poly([(gx - 96, gy - 96), (gx + 10, gy - 88), (gx + 10, gy - 78), (gx - 96, gy - 88)]), fill="#070304")
    d.path(poly([(gx + 16, gy - 150), (gx + 40, gy - 128), (gx + 34, gy - 120), (gx + 16, gy - 136)]), fill="#8a1a14")
    d.path(curve([(gx + 20, gy - 118), (gx + 22, gy - 70), (gx + 17, gy - 4)]), stroke="#ff8a3a", stroke_width=2.5, opacity=0.8)
    d.path(curve([(gx + 18, gy - 150), (gx + 20, gy - 132)]), stroke="#ff8a3a", stroke_width=2.5, opacity=0.8)
    for x in (1010, 1080, 1160):
        silhouette_walker(d, x, 700, rnd.uniform(2.4, 3.0), "#050203", rnd)
    return d


def weapon_icon():
    """The shelter's weapon button: a carbine under a rising chevron."""
    d = Doc(64, 64)
    d.path(poly([(32, 2), (50, 20), (40, 20), (32, 12), (24, 20), (14, 20)]), fill="#7ae05a", stroke=INK, stroke_width=2.5,
           stroke_linejoin="round")
    d.path(poly([(4, 36), (44, 32), (60, 32), (60, 38), (44, 40), (30, 42), (26, 54), (18, 54), (20, 42), (8, 44)]),
           fill=d.linear([(0, "#6a727c"), (100, "#2a2e34")]), stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    d.rect(34, 40, 6, 10, "#5a3a20", stroke=INK, stroke_width=2)
    d.line(10, 36, 40, 33, "#ffffff", 1.5, opacity=0.4)
    return d


def team_icon():
    """The team button: three survivors' heads and shoulders."""
    d = Doc(64, 64)
    for x, y, s, colour in ((18, 30, 0.8, "#5a7a9a"), (46, 30, 0.8, "#8a6a4a"), (32, 34, 1.0, "#4a6a3a")):
        d.path(blob([(x - 16 * s, 62), (x - 14 * s, y + 18 * s), (x, y + 12 * s), (x + 14 * s, y + 18 * s), (x + 16 * s, 62)]),
               fill=colour, stroke=INK, stroke_width=2.5)
        d.circle(x, y, 10 * s, "#f0c8a0", stroke=INK, stroke_width=2.5)
    return d


def notice():
    """The message dialog's emblem: the shelter's walkie-talkie, its light on."""
    d = Doc(64, 64)
    d.line(42, 16, 46, 2, INK, 4, stroke_linecap="round")
    rounded(d, 16, 14, 32, 46, 7, d.linear([(0, "#4a525c"), (100, "#1e2228")]), stroke=INK, stroke_width=3)
    rounded(d, 21, 19, 22, 14, 3, d.linear([(0, "#b8f0a0"), (100, "#5a9a48")]), stroke=INK, stroke_width=1.5)
    for y in (40, 45, 50):
        d.line(22, y, 42, y, "#0e1114", 2.2, stroke_linecap="round")
    d.circle(44, 11, 3.5, "#ffcc40", stroke=INK, stroke_width=1.5)
    return d


def rays():
    """A soft sunburst for the reward dialog to glow behind the prize."""
    d = Doc(300, 300)
    d.circle(150, 150, 148, d.radial([(0, "#fff0a0", 0.8), (40, "#ffc840", 0.35), (100, "#ff9000", 0)]))
    for i in range(12):
        a = math.radians(30 * i)
        pts = [(150, 150)]
        for da in (-0.11, 0.11):
            pts.append((150 + 150 * math.sin(a + da), 150 - 150 * math.cos(a + da)))
        d.path(poly(pts), fill=d.radial([(0, "#fff8d0", 0.5), (70, "#fff0b0", 0.2), (100, "#ffe080", 0)], 150, 150, 150,
                                      user=True))
    return d


def defeat_emblem():
    """The defeat panel's picture: the barricade burst open, bags spilled, a claw through the
    gap and the night's red glow behind."""
    d = Doc(220, 150)
    glow(d, 110, 84, 104, 62, [(0, "#ff3010", 0.55), (60, "#a00a04", 0.25), (100, "#400000", 0)])
    bag = "#b09868"
    rnd = random.Random(12)
    for row, y in enumerate((132, 112, 92)):  # the stubs of both halves, leaning apart
        for side in (-1, 1):
            for i in range(3 - row):
                x = 110 + side * (40 + i * 30 + row * 8)
                sandbag(d, x + side * row * 4, y - row * 2, 36, 18, shade(bag, rnd.uniform(-0.25, 0)))
    for x, y, w in ((38, 140, 30), (180, 142, 28), (70, 146, 26), (150, 146, 24)):  # spilled bags
        sandbag(d, x, y, w, 12, shade(bag, -0.3))
    d.path(poly([(84, 146), (88, 96), (80, 70), (96, 76), (100, 50), (112, 66), (122, 46), (126, 74), (140, 68),
                 (132, 98), (136, 146)]), fill="#140604", stroke=INK, stroke_width=2)  # the breach
    d.path(blob([(100, 120), (98, 100), (106, 92), (120, 92), (126, 104), (122, 120)]), fill="#6a8a52", stroke=INK,
           stroke_width=2.5)  # a zombie's hand reaching through it
    for x0, x1, y1 in ((102, 92, 70), (109, 104, 62), (116, 118, 62), (122, 130, 70)):
        d.path(limb([(x0, 96), (x1, y1)], [3.4, 2.0]), fill="#6a8a52", stroke=INK, stroke_width=2)
    for a, b in (((62, 60), (84, 44)), ((150, 46), (168, 62))):  # splinters flying
        d.line(a[0], a[1], b[0], b[1], "#7a5634", 5, stroke_linecap="round")
    return d


SPRITES = {
    "art/ui_panel": panel, "art/ui_button": lambda: button("#ffc850", "#d06a10"),
    "art/ui_button_red": lambda: button("#ff7a5a", "#a81a14"), "art/ui_bar_frame": bar_frame,
    "art/ui_bar_fill": bar_fill, "art/ui_progress_fill": lambda: bar_fill("#ffe27a", "#f0a020", "#a05a08"),
    "art/ui_meat": meat, "art/ui_wp_pierce": weapon_pierce, "art/ui_wp_double": weapon_double, "art/ui_lock": lock, "art/ui_enemy": skull, "art/ui_settings": gear,
    "art/ui_skill": skill, "art/ui_bubble": bubble, "art/ui_banner": banner, "art/ui_boss_warn": boss_warn,
    "art/ui_arrow": arrow, "art/ui_hit": hit_flash, "art/joy_base": joy_base, "art/joy_knob": joy_knob,
    "btn_on": lambda: sound_switch(True), "btn_off": lambda: sound_switch(False), "art/ui_logo": logo,
    "art/ui_title": title, "art/icon": icon, "art/ui_button_off": lambda: button("#a4a8ae", "#5a5e64"),
    "art/ui_icon_weapon": weapon_icon, "art/ui_icon_team": team_icon, "art/ui_notice": notice, "art/ui_rays": rays,
    "art/ui_defeat": defeat_emblem,
}


def build(assets):
    for path, make in SPRITES.items():
        write(assets, path, make())
    task_progress().write(assets, "ui_doing")

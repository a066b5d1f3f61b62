"""Projectiles and machines: the gunner's tracer, the thrown knife and star, the enemies'
bolt, spore bomb and shard, the air strike's aircraft, its speed trail and its bombs. Each
is one sprite drawn in units (y up)."""

import math

from chars.style import INK
from shapes import blob, curve, limb, poly, star
from svg import UnitDoc, shade, write


def tracer(d):  # points LEFT: a hot head and a fading tail
    d.path(blob([(-0.2, 0.0), (-0.16, 0.04), (0.2, 0.012), (0.2, -0.012), (-0.16, -0.04)], tension=0.6),
           fill=d.linear([(0, "#fff8d8", 1), (25, "#ffd040", 0.9), (100, "#ff8000", 0)], 0, 0, 100, 0))
    d.ellipse(-0.14, 0.0, 0.06, 0.028, "#ffffff")
    d.ellipse(-0.14, 0.0, 0.06, 0.06, d.radial([(0, "#fff0a0", 0.6), (100, "#ffa000", 0)]))


def knife(d):  # points UP
    d.path(poly([(-0.05, -0.04), (0.05, -0.04), (0.055, 0.16), (0.0, 0.31), (-0.04, 0.2)]),
           fill=d.linear([(0, "#f4f8fb"), (60, "#b8c2ca"), (100, "#7d8890")], 0, 0, 100, 0), stroke=INK, stroke_width=0.015)
    d.path(curve([(0.01, -0.02), (0.02, 0.22)]), stroke="#ffffff", stroke_width=0.01, opacity=0.8)
    d.rect(-0.09, -0.07, 0.18, 0.035, "#3a3a3a", stroke=INK, stroke_width=0.012)
    d.path(limb([(0.0, -0.08), (0.0, -0.27)], [0.035, 0.04]), fill="#6a3e22", stroke=INK, stroke_width=0.015)
    for y in (-0.13, -0.19, -0.24):
        d.line(-0.035, y, 0.035, y - 0.01, "#3a2010", 0.012)


def shuriken(d):
    d.circle(0, 0, 0.24, d.radial([(0, "#c8f0ff", 0.35), (100, "#80c8ff", 0)]))
    pts = star(0, 0, 0.22, 0.07, 4, rot=0)
    d.path(poly(pts), fill=d.linear([(0, "#eef3f6"), (100, "#7c8892")], 0, 0, 100, 100), stroke=INK, stroke_width=0.015)
    for i in range(4):
        a = math.radians(90 * i)
        d.path(poly([(0, 0), (0.22 * math.sin(a), 0.22 * math.cos(a)), (0.07 * math.sin(a + 0.785), 0.07 * math.cos(a + 0.785))]),
               fill="#ffffff", opacity=0.35)
    d.circle(0, 0, 0.035, "#2a2e32", stroke=INK, stroke_width=0.01)


def bolt(d):  # points LEFT: the enemies' touch shot, a violet bolt with a ragged tail
    d.path(blob([(-0.3, 0.0), (-0.22, 0.08), (0.05, 0.07), (0.3, 0.02), (0.3, -0.02), (0.05, -0.07), (-0.22, -0.08)],
                tension=0.6),
           fill=d.linear([(0, "#ffe0ff", 1), (30, "#d060ff", 0.95), (100, "#6010b0", 0)], 0, 0, 100, 0))
    d.path(blob([(-0.28, 0.0), (-0.2, 0.045), (0.0, 0.03), (0.0, -0.03), (-0.2, -0.045)], tension=0.6), fill="#f8d8ff")
    d.circle(-0.2, 0.0, 0.1, d.radial([(0, "#ffffff", 0.9), (45, "#e090ff", 0.6), (100, "#9030e0", 0)]))
    for x, y in ((0.1, 0.06), (0.2, -0.05)):
        d.circle(x, y, 0.018, "#e8a8ff", opacity=0.8)


def spore(d):  # round: the enemies' bomb, also the homing shot, which turns as it steers
    d.circle(0, 0, 0.4, d.radial([(0, "#d8ff90", 0.5), (55, "#8ae040", 0.25), (100, "#40a020", 0)]))
    d.path(poly(star(0, 0, 0.3, 0.2, 9, rot=10)), fill="#5a2a8a", stroke=INK, stroke_width=0.025, stroke_linejoin="round")
    d.circle(0, 0, 0.2, d.radial([(0, "#f0ffb0"), (45, "#a8f050"), (100, "#4a9a20")]), stroke=INK, stroke_width=0.02)
    for a in range(0, 360, 72):
        r = math.radians(a + 20)
        d.circle(0.11 * math.sin(r), 0.11 * math.cos(r), 0.03, "#3e7a18", opacity=0.8)
    d.circle(-0.06, 0.07, 0.05, "#ffffff", opacity=0.75)


def shard(d):  # points UP: one of the enemies' ring of six
    d.path(blob([(0.0, 0.24), (0.05, 0.1), (0.035, -0.2), (0.0, -0.24), (-0.035, -0.2), (-0.05, 0.1)], tension=0.5),
           fill=d.linear([(0, "#6010b0", 0), (55, "#c050ff", 0.9), (100, "#ffe8ff", 1)], 0, 100, 0, 0))
    d.path(poly([(0.0, 0.23), (0.03, 0.08), (0.0, 0.0), (-0.03, 0.08)]), fill="#ffffff", opacity=0.9)
    d.circle(0, 0.12, 0.07, d.radial([(0, "#ffffff", 0.8), (100, "#d070ff", 0)]))


def bomb(d):  # nose down
    d.path(poly([(-0.12, 0.3), (0.12, 0.3), (0.05, 0.14), (-0.05, 0.14)]), fill="#4c5a3c", stroke=INK, stroke_width=0.015)
    d.path(poly([(-0.015, 0.3), (0.015, 0.3), (0.015, 0.14), (-0.015, 0.14)]), fill="#3a4630")
    d.path(blob([(0.0, -0.3), (0.1, -0.18), (0.11, 0.05), (0.06, 0.18), (-0.06, 0.18), (-0.11, 0.05), (-0.1, -0.18)]),
           fill=d.linear([(0, "#8a9a6a"), (55, "#5a6a44"), (100, "#2e3822")], 0, 0, 100, 0), stroke=INK, stroke_width=0.015)
    d.rect(-0.105, 0.06, 0.21, 0.035, "#e0b830")
    d.path(curve([(-0.06, -0.15), (-0.07, 0.1)]), stroke="#c8d8a8", stroke_width=0.015, opacity=0.6)


def plane(d):  # flies LEFT
    olive, dark = "#6a7444", "#3e4628"
    # far wing and tailplane
    d.path(blob([(-0.2, -0.02), (0.35, -0.02), (0.42, 0.06), (-0.1, 0.06)], tension=0.5), fill=shade(olive, -0.35), stroke=INK, stroke_width=0.02)
    d.path(poly([(1.05, 0.12), (1.42, 0.14), (1.44, 0.2), (1.1, 0.2)]), fill=shade(olive, -0.35), stroke=INK, stroke_width=0.02)
    # fuselage
    body = blob([(-1.3, 0.1), (-1.22, 0.26), (-0.8, 0.32), (0.2, 0.3), (1.0, 0.2), (1.52, 0.18), (1.55, 0.1),
                 (1.0, 0.02), (0.2, -0.12), (-0.8, -0.12), (-1.22, -0.06)], tension=0.8)
    d.path(body, fill=d.linear([(0, shade(olive, 0.25)), (50, olive), (100, dark)], 0, 0, 0, 100), stroke=INK, stroke_width=0.025)
    d.path(blob([(-0.8, -0.1), (0.2, -0.1), (1.0, 0.04), (0.2, 0.0), (-0.8, 0.0)], tension=0.7), fill="#b9b69a", opacity=0.8)
    # tail fin
    d.path(poly([(1.0, 0.2), (1.32, 0.58), (1.5, 0.58), (1.52, 0.18)]), fill=olive, stroke=INK, stroke_width=0.025, stroke_linejoin="round")
    d.path(poly([(1.3, 0.5), (1.46, 0.5), (1.47, 0.4), (1.25, 0.4)]), fill="#d23a2c")
    # cockpit canopy
    d.path(blob([(-0.55, 0.3), (-0.4, 0.47), (-0.05, 0.48), (0.1, 0.3)], tension=0.6),
           fill=d.linear([(0, "#d8f0ff"), (100, "#5a88a8")], 0, 0, 0, 100), stroke=INK, stroke_width=0.02)
    d.line(-0.25, 0.3, -0.25, 0.47, INK, 0.015)
    # near wing with a roundel and a bomb underneath
    d.path(blob([(-0.35, -0.02), (0.45, -0.02), (0.6, -0.14), (0.5, -0.2), (-0.3, -0.16)], tension=0.5),
           fill=d.linear([(0, shade(olive, 0.15)), (100, dark)], 0, 0, 0, 100), stroke=INK, stroke_width=0.025)
    d.circle(0.25, -0.09, 0.06, "#f0b830", stroke=INK, stroke_width=0.012)
    d.rect(0.215, -0.105, 0.07, 0.03, "#2a2e22")
    d.path(blob([(-0.1, -0.2), (0.25, -0.2), (0.3, -0.25), (0.25, -0.3), (-0.1, -0.3), (-0.16, -0.25)], tension=0.6),
           fill="#3a3e34", stroke=INK, stroke_width=0.015)
    # nose, exhausts and a blurred propeller
    d.path(blob([(-1.32, 0.1), (-1.2, 0.28), (-1.1, 0.1), (-1.2, -0.08)], tension=0.6), fill="#2b2f33", stroke=INK, stroke_width=0.02)
    for x in (-0.95, -0.85, -0.75):
        d.rect(x, 0.18, 0.05, 0.03, "#2a2a2a")
    d.ellipse(-1.37, 0.1, 0.05, 0.5, d.linear([(0, "#c8ccd0", 0), (50, "#c8ccd0", 0.6), (100, "#c8ccd0", 0)]))
    d.path(limb([(-1.37, 0.52), (-1.37, -0.32)], [0.015, 0.015]), fill="#2a2a2a", opacity=0.5)
    d.circle(-1.36, 0.1, 0.04, "#b0b4b8", stroke=INK, stroke_width=0.01)


def trail(d):  # streams to the RIGHT of a left-bound aircraft: wind streaks and exhaust haze
    d.path(blob([(0.0, 0.0), (0.3, 0.22), (3.0, 0.12), (3.0, -0.12), (0.3, -0.22)], tension=0.5),
           fill=d.linear([(0, "#d8dcd0", 0.55), (100, "#d8dcd0", 0)], 0, 0, 100, 0))
    for y, w, ln in ((0.34, 0.025, 2.6), (0.16, 0.02, 1.9), (-0.06, 0.03, 2.9), (-0.26, 0.02, 2.2), (-0.4, 0.018, 1.6)):
        d.path(limb([(0.15, y), (0.15 + ln, y)], [w, 0.004]),
               fill=d.linear([(0, "#ffffff", 0.9), (100, "#ffffff", 0)], 0, 0, 100, 0))


SPRITES = {
    "art/bullet0": ((-0.2, -0.06, 0.2, 0.06), tracer),
    "art/bullet1": ((-0.12, -0.32, 0.12, 0.32), knife),
    "art/bullet2": ((-0.24, -0.24, 0.24, 0.24), shuriken),
    "art/bullet_e0": ((-0.3, -0.1, 0.3, 0.1), bolt),
    "art/bullet_e1": ((-0.4, -0.4, 0.4, 0.4), spore),
    "art/bullet_e2": ((-0.06, -0.25, 0.06, 0.25), shard),
    "art/bomb": ((-0.15, -0.3, 0.15, 0.3), bomb),
    "art/plane": ((-1.6, -0.6, 1.6, 0.6), plane),
    "art/plane_trail": ((0.0, -0.5, 3.0, 0.5), trail),
}


def build(assets, ppu=100):
    for path, (box, draw) in SPRITES.items():
        d = UnitDoc(box, ppu)
        draw(d)
        write(assets, path, d)

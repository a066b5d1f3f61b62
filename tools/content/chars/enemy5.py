"""Enemy kind 5, the hulk: a bloated, pale mutant with glowing toxic boils, a tiny sunken
head and one monstrously swollen arm that it drags and slams."""

import motions
from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

SKIN = "#d6bba2"
VEIN = "#7a4a7a"
BOIL = "#a6ff4a"
RAG = "#4a4438"
EYE = "#ffcf3a"


def boil(d, x, y, r):
    d.circle(x, y, r * 1.9, d.radial([(0, BOIL, 0.55), (100, BOIL, 0)]))
    d.circle(x, y, r, BOIL, stroke="#3d6a18", stroke_width=0.025)
    d.circle(x - r * 0.3, y + r * 0.3, r * 0.35, "#f4ffd8")


def leg(back):
    k = -0.28 if back else 0

    def draw(d):
        skin = shade(SKIN, k)
        LOOK.fill(d, limb([(0.0, 0.05), (0.04, -0.5), (0.0, -0.92)], [0.27, 0.22, 0.18]), skin)
        LOOK.fill(d, poly([(-0.3, 0.1), (0.3, 0.1), (0.28, -0.36), (0.12, -0.3), (0.0, -0.42), (-0.14, -0.3), (-0.28, -0.38)]), shade(RAG, k))
        LOOK.fill(d, blob([(0.2, -0.82), (0.22, -1.04), (-0.36, -1.06), (-0.4, -0.94), (-0.16, -0.8)]), skin)
        LOOK.claws(d, [((-0.36, -1.02), (-0.46, -1.06)), ((-0.28, -1.03), (-0.38, -1.08))])
        if not back:
            boil(d, 0.1, -0.55, 0.06)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.55, 0.05), (-0.78, 0.5), (-0.8, 1.0), (-0.62, 1.3), (-0.2, 1.5), (0.3, 1.66),
                       (0.7, 1.45), (0.84, 0.85), (0.6, 0.2), (0.2, -0.1), (-0.3, -0.1)]), SKIN)
    LOOK.paint(d, blob([(-0.7, 0.3), (-0.4, 0.5), (-0.1, 0.3), (-0.3, 0.02)]), shade(SKIN, -0.22), 0.8)
    LOOK.paint(d, blob([(0.3, 0.2), (0.78, 0.6), (0.76, 1.3), (0.5, 0.9)]), shade(SKIN, -0.3), 0.7)
    # belly seam, veins and boils
    LOOK.stroke(d, curve([(-0.72, 0.55), (-0.4, 0.42), (-0.05, 0.5)]), shade(SKIN, -0.4), 0.035)
    for pts in (((-0.2, 1.4), (-0.1, 1.1), (0.05, 1.0), (0.0, 0.75)), ((0.4, 1.3), (0.3, 1.05), (0.45, 0.8))):
        LOOK.stroke(d, curve(list(pts)), VEIN, 0.03, opacity=0.8)
    for x, y, r in ((-0.45, 1.05, 0.1), (-0.2, 0.78, 0.07), (0.25, 1.25, 0.09), (-0.55, 0.75, 0.05), (0.1, 0.5, 0.06)):
        boil(d, x, y, r)
    LOOK.fill(d, poly([(-0.56, 0.12), (0.6, 0.14), (0.5, -0.16), (0.2, -0.04), (0.0, -0.2), (-0.3, -0.06), (-0.5, -0.18)]), RAG)
    LOOK.stroke(d, curve([(-0.5, 0.06), (0.5, 0.08)]), "#2a2520", 0.05)


def head(d):
    d.group("scale(1.35)")
    LOOK.fill(d, blob([(0.16, 0.0), (0.22, 0.24), (0.1, 0.42), (-0.14, 0.44), (-0.3, 0.3), (-0.32, 0.1),
                       (-0.18, -0.02)]), SKIN)
    LOOK.paint(d, blob([(0.06, 0.04), (0.2, 0.2), (0.1, 0.38), (0.08, 0.2)]), shade(SKIN, -0.3), 0.7)
    # one bulging eye, a drooling gash of a mouth
    d.circle(-0.16, 0.26, 0.09, "#f4ecd0", stroke=INK, stroke_width=0.03)
    LOOK.glow_eye(d, -0.19, 0.26, 0.04, EYE)
    LOOK.flat(d, blob([(-0.31, 0.12), (-0.1, 0.1), (0.0, 0.04), (-0.14, 0.02), (-0.3, 0.05)]), "#2a0c0c", lw=0.025)
    for x in (-0.28, -0.2, -0.12):
        d.poly([(x, 0.11), (x + 0.035, 0.11), (x + 0.02, 0.06)], "#efe8cc")
    d.path(limb([(-0.2, 0.04), (-0.22, -0.14)], [0.025, 0.015]), fill="#c8f0a0", opacity=0.75)
    boil(d, 0.02, 0.36, 0.04)
    d.end()


def arm_f(d):
    # the swollen arm: a huge tumorous forearm and a three-fingered mallet of a hand
    LOOK.fill(d, limb([(0.0, 0.02), (0.05, -0.45), (-0.02, -0.95)], [0.28, 0.3, 0.34]), SKIN)
    LOOK.paint(d, blob([(0.1, -0.2), (0.3, -0.4), (0.3, -0.9), (0.12, -0.8)]), shade(SKIN, -0.3), 0.7)
    LOOK.stroke(d, curve([(-0.15, -0.1), (-0.05, -0.4), (-0.18, -0.7)]), VEIN, 0.035, opacity=0.8)
    for x, y, r in ((-0.15, -0.55, 0.08), (0.12, -0.25, 0.06), (0.05, -0.85, 0.07)):
        boil(d, x, y, r)
    LOOK.fill(d, blob([(-0.34, -1.0), (0.3, -1.0), (0.36, -1.3), (0.2, -1.5), (-0.25, -1.5), (-0.38, -1.28)]), shade(SKIN, -0.08))
    for x in (-0.22, 0.0, 0.2):
        LOOK.stroke(d, curve([(x, -1.2), (x, -1.48)]), shade(SKIN, -0.45), 0.03)
    LOOK.claws(d, [((-0.24, -1.48), (-0.3, -1.6)), ((0.0, -1.5), (-0.02, -1.62)), ((0.2, -1.48), (0.22, -1.6))])


def arm_b(d):
    skin = shade(SKIN, -0.3)
    LOOK.fill(d, limb([(0.0, 0.0), (0.0, -0.4), (0.0, -0.72)], [0.14, 0.1, 0.08]), skin)
    LOOK.fill(d, blob([(-0.08, -0.7), (0.08, -0.7), (0.08, -0.84), (-0.08, -0.84)]), skin)
    LOOK.claws(d, [((-0.05, -0.82), (-0.1, -0.95)), ((0.04, -0.83), (0.04, -0.96))])


def build():
    r = Rig("enemy5", ppu=100)
    r.shadow(1.7, -0.1)
    r.bone("hip", "root", 0, 1.05)
    r.bone("leg_b", "hip", 0.3, 0.0)
    r.bone("leg_f", "hip", -0.25, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=10)
    r.bone("head", "body", -0.62, 1.22, rotation=-5)
    r.bone("arm_b", "body", 0.45, 1.25, rotation=-20)
    r.bone("arm_f", "body", -0.55, 1.2, rotation=-8)
    r.part("arm_b", "arm_b", (-0.18, -1.0, 0.18, 0.16), arm_b)
    r.part("leg_b", "leg_b", (-0.5, -1.12, 0.32, 0.32), leg(True))
    r.part("leg_f", "leg_f", (-0.5, -1.12, 0.32, 0.32), leg(False))
    r.part("body", "body", (-0.86, -0.24, 0.88, 1.68), body)
    r.part("head", "head", (-0.48, -0.24, 0.34, 0.66), head)
    r.part("arm_f", "arm_f", (-0.42, -1.66, 0.4, 0.34), arm_f)

    motions.idle(r, bob=0.05, sway=3, arm=4)
    motions.walk(r, d=0.6, leg_len=1.0, stride=22, arm=10, lean=10, lift=0.08)
    motions.strike(r, windup=140, hit=-40, back_arm=(20, -10), lean_back=-12, lean_hit=22, lunge=0.25)
    motions.flinch(r, push=0.08)
    motions.roar(r, arms_up=(120, -90))
    return r

"""Enemy kind 0, the shambler: a hunched, rotting corpse in a torn work shirt, arms held out
in front, one eye glowing. Slow, weak, the bulk of every night."""

import motions
from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

SKIN = "#8fa878"
SHIRT = "#4f6478"
PANTS = "#5b4a3b"
SHOE = "#2e2722"
BLOOD = "#5e1414"
EYE = "#e9f27a"


def leg(back):
    k = -0.28 if back else 0

    def draw(d):
        skin, pants, shoe = shade(SKIN, k), shade(PANTS, k), shade(SHOE, k)
        LOOK.fill(d, limb([(0.0, 0.0), (0.03, -0.68), (-0.01, -1.25)], [0.12, 0.12, 0.1]), skin)
        hem = [(-0.16, -0.95), (-0.1, -1.02), (-0.04, -0.94), (0.03, -1.05), (0.09, -0.96), (0.15, -1.0)]
        LOOK.fill(d, poly([(-0.19, 0.08), (0.19, 0.08), (0.19, -0.3), (0.17, -0.7)] + hem[::-1] + [(-0.15, -0.68), (-0.2, -0.3)]), pants)
        LOOK.stroke(d, curve([(0.06, -0.42), (0.04, -0.62)]), shade(pants, -0.4), 0.025)
        LOOK.fill(d, blob([(0.12, -1.22), (0.13, -1.38), (-0.3, -1.4), (-0.33, -1.3), (-0.12, -1.2)]), shoe, across=False)
        LOOK.paint(d, poly([(-0.31, -1.37), (0.12, -1.36), (0.12, -1.39), (-0.3, -1.4)]), "#000000", 0.35)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.3, -0.14), (0.31, -0.14), (0.33, 0.2), (-0.32, 0.2)]), PANTS)
    shirt = blob([(-0.31, 0.14), (-0.42, 0.55), (-0.4, 0.95), (-0.3, 1.18), (-0.05, 1.27), (0.2, 1.25),
                  (0.38, 1.1), (0.44, 0.72), (0.36, 0.3), (0.3, 0.1)])
    LOOK.fill(d, shirt, SHIRT)
    # a torn hole over the ribs
    # a torn flap showing grey ribs, and claw rips
    LOOK.flat(d, blob([(-0.34, 0.44), (-0.28, 0.7), (-0.12, 0.76), (-0.02, 0.62), (-0.12, 0.5), (-0.2, 0.38)]), shade(SKIN, -0.32), lw=0.03)
    for y in (0.52, 0.61, 0.69):
        LOOK.stroke(d, curve([(-0.3, y - 0.03), (-0.2, y + 0.01), (-0.08, y - 0.02)]), "#c9d3a8", 0.03)
    for dx in (0.0, 0.07, 0.14):
        LOOK.paint(d, limb([(0.08 + dx, 0.95), (0.18 + dx, 0.7)], [0.012, 0.02]), "#3b1010", 0.85)
    LOOK.paint(d, blob([(0.1, 0.2), (0.3, 0.25), (0.34, 0.6), (0.2, 0.5)]), shade(SHIRT, -0.35), 0.8)
    LOOK.paint(d, blob([(-0.38, 0.85), (-0.28, 1.0), (-0.16, 0.96), (-0.22, 0.82)]), BLOOD, 0.85)
    LOOK.paint(d, blob([(0.0, 0.95), (0.12, 1.1), (0.2, 0.98), (0.1, 0.9)]), BLOOD, 0.6)
    # collar and belt
    LOOK.stroke(d, curve([(-0.2, 1.2), (-0.02, 1.1), (0.16, 1.2)]), shade(SHIRT, -0.4), 0.04)
    LOOK.flat(d, poly([(-0.33, 0.1), (0.33, 0.1), (0.33, 0.2), (-0.33, 0.2)]), "#3a2c22", lw=0.03)
    LOOK.flat(d, poly([(-0.08, 0.09), (0.04, 0.09), (0.04, 0.21), (-0.08, 0.21)]), "#a88c4a", lw=0.02)
    # rags hanging at the hem
    LOOK.fill(d, poly([(-0.3, 0.16), (-0.26, 0.0), (-0.18, 0.12), (-0.12, -0.04), (-0.06, 0.14)]), SHIRT, lw=0.03)


def head(d):
    LOOK.fill(d, limb([(0.0, -0.08), (0.0, 0.16)], [0.1, 0.11]), shade(SKIN, -0.15))
    skull = blob([(0.12, 0.05), (0.3, 0.28), (0.27, 0.58), (0.05, 0.72), (-0.2, 0.66), (-0.33, 0.48),
                  (-0.37, 0.33), (-0.31, 0.22), (-0.22, 0.12)])
    LOOK.fill(d, skull, SKIN)
    # hanging jaw and dark mouth
    LOOK.flat(d, blob([(-0.32, 0.22), (-0.36, 0.06), (-0.2, 0.1), (-0.12, 0.2)]), "#2a0d0c", lw=0.03)
    LOOK.fill(d, blob([(-0.34, 0.08), (-0.33, -0.06), (-0.12, -0.08), (0.04, 0.04), (-0.16, 0.1)]), shade(SKIN, -0.1))
    for x in (-0.3, -0.25, -0.2):
        d.poly([(x, 0.2), (x + 0.03, 0.2), (x + 0.015, 0.15)], "#e8e2c6")
        d.poly([(x + 0.01, 0.08), (x + 0.04, 0.08), (x + 0.025, 0.12)], "#e8e2c6")
    # sunken eye, one glowing
    LOOK.paint(d, blob([(-0.3, 0.42), (-0.22, 0.5), (-0.12, 0.45), (-0.17, 0.36), (-0.26, 0.35)]), "#2b3423", 0.9)
    LOOK.glow_eye(d, -0.21, 0.42, 0.045, EYE)
    # nose, ear, hair, scar
    LOOK.stroke(d, curve([(-0.33, 0.37), (-0.38, 0.32), (-0.34, 0.28)]), shade(SKIN, -0.45), 0.025)
    LOOK.fill(d, blob([(0.06, 0.3), (0.14, 0.44), (0.2, 0.36), (0.14, 0.26)]), shade(SKIN, -0.12), lw=0.03)
    for x0, x1 in ((-0.05, -0.12), (0.05, 0.02), (0.15, 0.2), (0.22, 0.3)):
        LOOK.stroke(d, curve([(x0, 0.66), ((x0 + x1) / 2, 0.76), (x1, 0.8)]), "#2f3326", 0.03)
    LOOK.stroke(d, curve([(-0.05, 0.6), (0.08, 0.52)]), "#6a2020", 0.025)
    for x, y in ((-0.02, 0.58), (0.03, 0.55), (0.07, 0.53)):
        LOOK.stroke(d, curve([(x - 0.015, y - 0.03), (x + 0.015, y + 0.03)]), "#6a2020", 0.015)
    LOOK.paint(d, blob([(0.16, 0.15), (0.28, 0.3), (0.26, 0.5), (0.2, 0.3)]), shade(SKIN, -0.35), 0.6)


def arm(back):
    k = -0.28 if back else 0

    def draw(d):
        skin, shirt = shade(SKIN, k), shade(SHIRT, k)
        LOOK.fill(d, limb([(0.0, 0.0), (0.01, -0.52), (0.0, -0.95)], [0.11, 0.09, 0.075]), skin)
        LOOK.fill(d, poly([(-0.15, 0.1), (0.14, 0.1), (0.13, -0.3), (0.07, -0.42), (0.01, -0.33),
                           (-0.05, -0.45), (-0.13, -0.34)]), shirt)
        LOOK.paint(d, blob([(0.02, -0.6), (0.07, -0.72), (0.05, -0.8), (0.0, -0.68)]), BLOOD, 0.7)
        # a grasping hand with long nails
        LOOK.fill(d, blob([(-0.08, -0.92), (0.08, -0.92), (0.09, -1.07), (-0.07, -1.1)]), skin)
        for dx, ln in ((-0.06, 0.15), (-0.01, 0.18), (0.04, 0.16)):
            LOOK.fill(d, limb([(dx, -1.06), (dx - 0.02, -1.06 - ln * 0.6), (dx - 0.05, -1.06 - ln)], [0.03, 0.026, 0.02]), skin, lw=0.03)
        LOOK.fill(d, limb([(0.08, -0.98), (0.12, -1.08)], [0.03, 0.022]), skin, lw=0.03)

    return draw


def build():
    r = Rig("enemy0", ppu=100)
    r.shadow(1.1, -0.05)
    r.bone("hip", "root", 0, 1.42)
    r.bone("leg_b", "hip", 0.12, 0.0)
    r.bone("leg_f", "hip", -0.1, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=12)
    r.bone("head", "body", -0.06, 1.18, rotation=-4)
    r.bone("arm_b", "body", 0.16, 1.05, rotation=-72)
    r.bone("arm_f", "body", -0.12, 1.02, rotation=-84)
    r.part("arm_b", "arm_b", (-0.2, -1.3, 0.2, 0.16), arm(True))
    r.part("leg_b", "leg_b", (-0.38, -1.46, 0.24, 0.14), leg(True))
    r.part("leg_f", "leg_f", (-0.38, -1.46, 0.24, 0.14), leg(False))
    r.part("body", "body", (-0.48, -0.2, 0.5, 1.32), body)
    r.part("head", "head", (-0.42, -0.14, 0.36, 0.86), head)
    r.part("arm_f", "arm_f", (-0.2, -1.3, 0.2, 0.16), arm(False))

    motions.idle(r, bob=0.03, sway=4, arm=5)
    motions.walk(r, d=0.6, leg_len=1.4, stride=22, arm=7, lean=4, limp=0.6,
                 extra=lambda a: a.wave("head", "rotation", 6, phase=0.1))
    motions.strike(r, windup=-55, hit=35, back_arm=(-45, 30), lean_back=-8, lean_hit=16, lunge=0.2)
    motions.flinch(r)
    motions.roar(r, arms_up=(-70, -60))
    return r

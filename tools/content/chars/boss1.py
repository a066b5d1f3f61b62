"""Boss 1, the abomination: a hulking, ape-backed horror of blackened violet hide split by
glowing magenta seams, with ram horns, a burning core in its chest, a row of spines and long
scythe-clawed arms that reach the ground."""

import motions
from chars.style import INK, Look
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

LOOK = Look(line=0.07)
HIDE = "#463255"
GLOW = "#ff3cf0"
HORN = "#dcd2b8"
CLAW = "#efe7d0"


def seam(d, pts, width=0.05):
    LOOK.stroke(d, curve(pts), GLOW, width * 3, opacity=0.25)
    LOOK.stroke(d, curve(pts), GLOW, width)
    LOOK.stroke(d, curve(pts), "#ffd6fb", width * 0.35)


def spike(d, a, b, tip):
    LOOK.fill(d, poly([a, tip, b]), HORN, lw=0.04)
    LOOK.paint(d, poly([((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), tip, b]), shade(HORN, -0.35), 0.8)


def leg(back):
    k = -0.3 if back else 0

    def draw(d):
        hide = shade(HIDE, k)
        LOOK.fill(d, limb([(0.0, 0.1), (-0.1, -0.6), (0.1, -1.05), (0.0, -1.4)], [0.42, 0.3, 0.2, 0.18]), hide)
        if not back:
            seam(d, [(-0.15, -0.1), (-0.05, -0.45), (-0.15, -0.75)])
        LOOK.fill(d, blob([(0.25, -1.3), (0.26, -1.6), (-0.5, -1.62), (-0.55, -1.48), (-0.2, -1.28)]), hide)
        LOOK.claws(d, [((-0.5, -1.56), (-0.68, -1.62)), ((-0.35, -1.58), (-0.52, -1.66)), ((-0.2, -1.58), (-0.34, -1.66))], CLAW)

    return draw


def body(d):
    for (x, y), tip in (((0.35, 2.4), (0.85, 3.2)), ((0.7, 2.05), (1.35, 2.6)), ((0.9, 1.6), (1.5, 1.85)),
                        ((0.95, 1.1), (1.45, 1.05))):
        spike(d, (x - 0.18, y + 0.08), (x + 0.1, y - 0.2), tip)
    LOOK.fill(d, blob([(-0.6, -0.25), (0.62, -0.25), (0.7, 0.3), (-0.66, 0.3)]), shade(HIDE, -0.2))
    torso = blob([(-0.6, 0.1), (-0.95, 0.8), (-1.05, 1.6), (-0.85, 2.2), (-0.3, 2.55), (0.35, 2.6),
                  (0.9, 2.2), (1.05, 1.4), (0.85, 0.6), (0.6, 0.1)])
    LOOK.fill(d, torso, HIDE)
    LOOK.paint(d, blob([(0.4, 0.5), (1.0, 1.1), (0.95, 2.2), (0.55, 1.7)]), shade(HIDE, -0.35), 0.8)
    # a burning core behind cracked chest plates
    d.circle(-0.45, 1.5, 0.55, d.radial([(0, GLOW, 0.6), (100, GLOW, 0)]))
    LOOK.flat(d, blob([(-0.7, 1.3), (-0.62, 1.72), (-0.3, 1.78), (-0.2, 1.4), (-0.42, 1.2)]), "#2a0e2a", lw=0.05)
    d.circle(-0.45, 1.5, 0.16, GLOW)
    d.circle(-0.48, 1.53, 0.07, "#ffe0fb")
    for pts in ([(-0.45, 1.3), (-0.35, 0.9), (-0.5, 0.5)], [(-0.3, 1.65), (0.0, 1.9), (0.1, 2.3)],
                [(-0.65, 1.55), (-0.9, 1.8)], [(0.3, 1.0), (0.5, 0.6)]):
        seam(d, pts)
    for y in (0.35, 0.6, 0.85):
        LOOK.stroke(d, curve([(-0.7, y), (-0.3, y - 0.05), (0.1, y)]), shade(HIDE, -0.45), 0.05)


def head(d):
    # ram horns curling back
    LOOK.fill(d, limb([(0.0, 0.55), (0.4, 0.85), (0.75, 0.7), (0.8, 0.35), (0.6, 0.2)], [0.16, 0.15, 0.12, 0.08, 0.03]), HORN)
    for i in range(4):
        t = 0.2 + i * 0.18
        LOOK.stroke(d, curve([(0.1 + t * 0.8, 0.62 + t * 0.3), (0.2 + t * 0.8, 0.8 + t * 0.1)]), shade(HORN, -0.4), 0.03)
    LOOK.fill(d, limb([(0.0, -0.1), (0.0, 0.2)], [0.3, 0.3]), shade(HIDE, -0.2))
    skull = blob([(0.3, 0.05), (0.35, 0.4), (0.15, 0.72), (-0.25, 0.76), (-0.55, 0.55), (-0.62, 0.28),
                  (-0.5, 0.0), (-0.1, -0.1)])
    LOOK.fill(d, skull, HIDE)
    LOOK.fill(d, limb([(-0.3, 0.55), (-0.7, 0.95), (-0.85, 1.2)], [0.1, 0.08, 0.02]), HORN)
    # jaws of a nightmare: a glowing maw lined with fangs
    LOOK.flat(d, blob([(-0.6, 0.22), (-0.2, 0.28), (0.05, 0.12), (-0.2, -0.02), (-0.55, 0.05)]), "#250822", lw=0.04)
    d.ellipse(-0.3, 0.13, 0.22, 0.07, GLOW, opacity=0.6)
    for i in range(6):
        x = -0.56 + i * 0.1
        d.poly([(x, 0.24), (x + 0.05, 0.24), (x + 0.025, 0.12)], CLAW, stroke=INK, stroke_width=0.015)
        d.poly([(x + 0.03, 0.03), (x + 0.08, 0.03), (x + 0.055, 0.14)], CLAW, stroke=INK, stroke_width=0.015)
    for x, y, r in ((-0.38, 0.48, 0.06), (-0.16, 0.52, 0.05)):
        LOOK.glow_eye(d, x, y, r, GLOW, core="#ffe8fd")
    LOOK.stroke(d, curve([(-0.55, 0.56), (-0.3, 0.6), (-0.05, 0.62)]), shade(HIDE, -0.5), 0.06)


def arm(back):
    k = -0.3 if back else 0

    def draw(d):
        hide = shade(HIDE, k)
        LOOK.fill(d, limb([(0.0, 0.05), (0.08, -0.95), (-0.02, -1.85)], [0.4, 0.3, 0.24]), hide)
        LOOK.paint(d, blob([(0.12, -0.1), (0.35, -0.3), (0.3, -1.0), (0.12, -0.9)]), shade(hide, -0.35), 0.7)
        if not back:
            seam(d, [(-0.2, -0.3), (-0.1, -0.8), (-0.2, -1.3)])
            spike(d, (0.1, -0.9), (0.25, -1.2), (0.6, -0.85))
        LOOK.fill(d, blob([(-0.3, -1.75), (0.28, -1.75), (0.34, -2.05), (-0.32, -2.08)]), hide)
        LOOK.claws(d, [((-0.26, -2.0), (-0.55, -2.55)), ((-0.06, -2.04), (-0.22, -2.68)), ((0.16, -2.0), (0.08, -2.58))], CLAW)

    return draw


def build():
    r = Rig("boss1", ppu=80)
    r.shadow(2.4, 0.0)
    r.bone("hip", "root", 0, 1.5)
    r.bone("leg_b", "hip", 0.35, 0.0)
    r.bone("leg_f", "hip", -0.3, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=16)
    r.bone("head", "body", -0.55, 2.3, rotation=-12)
    r.bone("arm_b", "body", 0.55, 2.15, rotation=-22)
    r.bone("arm_f", "body", -0.6, 2.05, rotation=-42)
    r.part("arm_b", "arm_b", (-0.5, -2.78, 0.5, 0.5), arm(True))
    r.part("leg_b", "leg_b", (-0.74, -1.72, 0.48, 0.56), leg(True))
    r.part("leg_f", "leg_f", (-0.74, -1.72, 0.48, 0.56), leg(False))
    r.part("body", "body", (-1.12, -0.34, 1.56, 3.3), body)
    r.part("head", "head", (-0.92, -0.45, 0.92, 1.28), head)
    r.part("arm_f", "arm_f", (-0.62, -2.78, 0.5, 0.5), arm(False))

    motions.idle(r, bob=0.07, sway=3, arm=5)
    motions.walk(r, d=0.6, leg_len=1.5, stride=20, arm=22, lean=8, lift=0.08)
    motions.strike(r, windup=140, hit=-55, back_arm=(-30, 40), lean_back=-16, lean_hit=20, lunge=0.35)
    motions.flinch(r, push=0.08)
    motions.roar(r, arms_up=(-150, -120),
                 extra=lambda a, tc, tr, th: a.key("body", tr, scale_x=1.1, scale_y=1.1))
    return r

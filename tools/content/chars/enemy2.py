"""Enemy kind 2, the hound: a skinned, mutated dog with a bony ridge down its spine, a long
fanged snout and burning yellow eyes. The fastest thing on the battlefield."""

import math

from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

FLESH = "#b0544a"
FUR = "#3b2624"
BONE = "#e8dcc0"
EYE = "#ffd23a"

LEGS = ("leg_fb", "leg_ff", "leg_hb", "leg_hf")


def fore_leg(back):
    k = -0.3 if back else 0

    def draw(d):
        flesh = shade(FLESH, k)
        LOOK.fill(d, limb([(0.0, 0.1), (0.04, -0.5), (-0.02, -0.98), (-0.02, -1.12)], [0.17, 0.09, 0.07, 0.07]), flesh)
        LOOK.paint(d, blob([(-0.1, 0.05), (0.1, 0.0), (0.08, -0.3), (-0.06, -0.25)]), shade(FUR, k), 0.9)
        LOOK.fill(d, blob([(0.06, -1.06), (0.06, -1.18), (-0.24, -1.2), (-0.26, -1.12), (-0.1, -1.04)]), flesh)
        LOOK.claws(d, [((-0.24, -1.17), (-0.34, -1.2)), ((-0.18, -1.18), (-0.28, -1.22))], BONE)

    return draw


def hind_leg(back):
    k = -0.3 if back else 0

    def draw(d):
        flesh = shade(FLESH, k)
        LOOK.fill(d, limb([(0.0, 0.12), (-0.1, -0.35), (0.18, -0.7), (0.06, -1.12)], [0.26, 0.14, 0.075, 0.065]), flesh)
        LOOK.paint(d, blob([(-0.2, 0.15), (0.18, 0.15), (0.1, -0.3), (-0.18, -0.25)]), shade(FUR, k), 0.9)
        LOOK.fill(d, blob([(0.12, -1.06), (0.12, -1.18), (-0.18, -1.2), (-0.2, -1.12), (-0.04, -1.04)]), flesh)
        LOOK.claws(d, [((-0.18, -1.17), (-0.28, -1.2))], BONE)

    return draw


def body(d):
    # bony ridge along the spine
    for i in range(7):
        x = -0.7 + i * 0.24
        h = 0.3 - abs(i - 2.5) * 0.04
        LOOK.fill(d, poly([(x - 0.08, 0.45), (x + 0.1, 0.48 + h), (x + 0.1, 0.42)]), BONE, lw=0.025)
    torso = blob([(-1.1, 0.1), (-1.0, 0.5), (-0.6, 0.6), (0.0, 0.5), (0.6, 0.48), (1.1, 0.4), (1.22, 0.05),
                  (1.0, -0.3), (0.5, -0.3), (0.0, -0.22), (-0.5, -0.45), (-0.95, -0.35)])
    LOOK.fill(d, torso, FLESH, across=False)
    # mangy fur on the back, bare ribs on the flank
    LOOK.paint(d, blob([(-1.0, 0.35), (-0.5, 0.56), (0.3, 0.45), (1.0, 0.38), (1.1, 0.15), (0.5, 0.25),
                        (-0.2, 0.28), (-0.8, 0.15)]), FUR, 0.9)
    for i in range(4):
        x = -0.55 + i * 0.18
        LOOK.stroke(d, curve([(x, 0.2), (x - 0.06, -0.05), (x + 0.02, -0.3)]), "#e9c0a8", 0.035)
    LOOK.paint(d, blob([(0.2, -0.25), (0.9, -0.25), (1.0, 0.0), (0.4, 0.02)]), shade(FLESH, -0.3), 0.7)
    LOOK.paint(d, blob([(-0.3, 0.0), (-0.15, 0.1), (-0.1, -0.1)]), "#5e1212", 0.7)


def head(d):
    LOOK.fill(d, limb([(0.25, -0.2), (0.0, 0.05)], [0.22, 0.2]), shade(FLESH, -0.15))
    # ragged ears
    LOOK.fill(d, poly([(0.02, 0.25), (0.28, 0.62), (0.2, 0.2)]), FUR, lw=0.03)
    LOOK.fill(d, poly([(-0.1, 0.25), (0.08, 0.7), (0.12, 0.2)]), shade(FUR, 0.15), lw=0.03)
    skull = blob([(0.18, -0.05), (0.2, 0.2), (0.0, 0.32), (-0.3, 0.27), (-0.62, 0.14), (-0.72, 0.06),
                  (-0.62, 0.0), (-0.3, 0.0), (-0.05, -0.12)])
    LOOK.fill(d, skull, FLESH)
    # lower jaw, open, with fangs
    LOOK.flat(d, blob([(-0.64, 0.02), (-0.2, 0.02), (-0.05, -0.08), (-0.25, -0.1), (-0.6, -0.05)]), "#2a0a0a", lw=0.03)
    LOOK.fill(d, blob([(-0.6, -0.07), (-0.56, -0.16), (-0.2, -0.18), (0.0, -0.1), (-0.2, -0.08)]), shade(FLESH, -0.1))
    for i in range(6):
        x = -0.6 + i * 0.09
        ln = 0.1 if i in (0, 3) else 0.05
        d.poly([(x, 0.02), (x + 0.035, 0.02), (x + 0.017, 0.02 - ln)], BONE, stroke=INK, stroke_width=0.012)
        d.poly([(x + 0.02, -0.08), (x + 0.05, -0.08), (x + 0.035, -0.08 + ln * 0.8)], BONE, stroke=INK, stroke_width=0.012)
    d.ellipse(-0.69, 0.09, 0.045, 0.035, "#1a0d0d")
    LOOK.paint(d, blob([(-0.3, 0.2), (-0.14, 0.26), (-0.1, 0.16), (-0.25, 0.14)]), "#2a1010", 0.9)
    LOOK.glow_eye(d, -0.2, 0.19, 0.04, EYE)
    LOOK.stroke(d, curve([(-0.35, 0.24), (-0.2, 0.26), (-0.05, 0.22)]), FUR, 0.04)


def tail(d):
    LOOK.fill(d, limb([(0.0, 0.0), (0.3, 0.12), (0.55, 0.06), (0.75, -0.12)], [0.08, 0.06, 0.045, 0.02]), FLESH)
    LOOK.paint(d, limb([(0.3, 0.14), (0.55, 0.08)], [0.03, 0.02]), FUR, 0.9)


def build():
    r = Rig("enemy2", ppu=100)
    r.shadow(2.8, 0.0)
    r.bone("body", "root", 0, 1.36)
    r.bone("leg_hb", "body", 0.85, -0.12)
    r.bone("leg_fb", "body", -0.7, -0.2)
    r.bone("tail", "body", 1.15, 0.3, rotation=20)
    r.bone("leg_hf", "body", 0.72, -0.16)
    r.bone("leg_ff", "body", -0.82, -0.24)
    r.bone("head", "body", -0.98, 0.42, rotation=-8)
    r.part("leg_hb", "leg_hb", (-0.36, -1.26, 0.36, 0.4), hind_leg(True))
    r.part("leg_fb", "leg_fb", (-0.38, -1.26, 0.24, 0.3), fore_leg(True))
    r.part("tail", "tail", (-0.1, -0.24, 0.86, 0.26), tail)
    r.part("body", "body", (-1.2, -0.55, 1.3, 0.86), body)
    r.part("leg_hf", "leg_hf", (-0.36, -1.26, 0.36, 0.4), hind_leg(False))
    r.part("leg_ff", "leg_ff", (-0.38, -1.26, 0.24, 0.3), fore_leg(False))
    r.part("head", "head", (-0.8, -0.3, 0.5, 0.78), head)

    a = r.anim("dj", 1.0, True)
    a.wave("body", "scale_y", 0.02, phase=0.5)
    a.wave("body", "y", 0.02, base=-0.02)
    a.wave("head", "rotation", 5, phase=0.2)
    a.wave("head", "y", 0.03, cycles=2, phase=0.1)
    a.wave("tail", "rotation", 8, cycles=2)

    # a gallop: fore legs and hind legs swing in pairs, half a beat apart, and the spine
    # stretches and gathers with them
    a = r.anim("xz", 0.6, True)
    n = 16
    for i in range(n + 1):
        t = 0.6 * i / n
        ph = 2 * math.pi * i / n
        a.key("leg_ff", t, rotation=-38 * math.cos(ph))
        a.key("leg_fb", t, rotation=-38 * math.cos(ph - 0.5))
        a.key("leg_hf", t, rotation=34 * math.cos(ph))
        a.key("leg_hb", t, rotation=34 * math.cos(ph - 0.5))
        a.key("body", t, rotation=-6 * math.sin(ph), y=0.08 * math.sin(ph) - 0.06, scale_x=1 + 0.05 * math.cos(ph))
        a.key("head", t, rotation=6 * math.sin(ph + 0.4))
        a.key("tail", t, rotation=-12 + 10 * math.sin(ph))

    # bite: gather back on the haunches, then lunge with the jaws snapping
    a = r.anim("gj", 0.6, False)
    a.key("body", 0, x=0, y=0, rotation=0, scale_x=1).key("body", 0.28, x=0.3, y=-0.12, rotation=6, scale_x=0.92)
    a.key("body", 0.36, x=-0.45, y=0.1, rotation=-6, scale_x=1.1).key("body", 0.42, x=-0.4, y=0.04, rotation=-2, scale_x=1.04)
    a.key("body", 0.6, x=0, y=0, rotation=0, scale_x=1)
    a.key("head", 0, rotation=0).key("head", 0.28, rotation=-18).key("head", 0.36, rotation=14).key("head", 0.42, rotation=6)
    a.key("head", 0.6, rotation=0)
    for leg, w, h in (("leg_ff", 20, -40), ("leg_fb", 14, -34), ("leg_hf", -24, 20), ("leg_hb", -20, 16)):
        a.key(leg, 0, rotation=0).key(leg, 0.28, rotation=w).key(leg, 0.36, rotation=h).key(leg, 0.6, rotation=0)
    a.key("tail", 0, rotation=0).key("tail", 0.36, rotation=-25).key("tail", 0.6, rotation=0)

    a = r.anim("aid", 0.15, False)
    a.key("body", 0, x=0, rotation=0, scale_x=1).key("body", 0.05, x=0.16, rotation=8, scale_x=0.94).key("body", 0.15, x=0, rotation=0, scale_x=1)
    a.key("head", 0, rotation=0).key("head", 0.05, rotation=-20).key("head", 0.15, rotation=0)
    a.key("tail", 0, rotation=0).key("tail", 0.05, rotation=-30).key("tail", 0.15, rotation=0)

    # howl: rear up, muzzle to the sky
    a = r.anim("shf", 0.8, False)
    a.key("body", 0, rotation=0, y=0, x=0).key("body", 0.2, rotation=4, y=-0.1, x=0.05)
    a.key("body", 0.4, rotation=-14, y=0.05, x=0.1).key("body", 0.6, rotation=-12, y=0.04, x=0.1).key("body", 0.8, rotation=0, y=0, x=0)
    a.key("head", 0, rotation=0).key("head", 0.2, rotation=10).key("head", 0.4, rotation=-42).key("head", 0.6, rotation=-38)
    a.key("head", 0.8, rotation=0)
    a.key("leg_ff", 0, rotation=0).key("leg_ff", 0.4, rotation=16).key("leg_ff", 0.8, rotation=0)
    a.key("leg_fb", 0, rotation=0).key("leg_fb", 0.4, rotation=12).key("leg_fb", 0.8, rotation=0)
    a.key("leg_hf", 0, rotation=0).key("leg_hf", 0.4, rotation=-12).key("leg_hf", 0.8, rotation=0)
    a.key("leg_hb", 0, rotation=0).key("leg_hb", 0.4, rotation=-10).key("leg_hb", 0.8, rotation=0)
    a.wave("tail", "rotation", 14, cycles=3)
    return r

"""Enemy kind 4, the spiker: a gaunt violet mutant with bone spikes bursting from its spine
and shoulders, a forearm grown into a lance of bone and a cluster of cyan eyes."""

import motions
from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

SKIN = "#7d6894"
BONE = "#ece2c6"
DARK = "#3b2c4a"
EYE = "#7ff0ff"


def spike(d, base_a, base_b, tip):
    LOOK.fill(d, poly([base_a, tip, base_b]), BONE, lw=0.03)
    LOOK.paint(d, poly([((base_a[0] + base_b[0]) / 2, (base_a[1] + base_b[1]) / 2), tip, base_b]), shade(BONE, -0.3), 0.7)


def leg(back):
    k = -0.28 if back else 0

    def draw(d):
        skin = shade(SKIN, k)
        LOOK.fill(d, limb([(0.0, 0.04), (-0.12, -0.62), (0.08, -1.0), (0.0, -1.38)], [0.14, 0.09, 0.07, 0.06]), skin)
        LOOK.paint(d, blob([(0.04, -0.2), (0.1, -0.3), (-0.02, -0.6), (-0.06, -0.5)]), shade(skin, -0.3), 0.7)
        spike(d, (-0.17, -0.55), (-0.1, -0.68), (-0.36, -0.74))
        LOOK.fill(d, blob([(0.07, -1.34), (0.06, -1.44), (-0.26, -1.45), (-0.28, -1.38), (-0.06, -1.32)]), skin)
        LOOK.claws(d, [((-0.26, -1.42), (-0.36, -1.46)), ((-0.18, -1.42), (-0.28, -1.47))])

    return draw


def body(d):
    # spine spikes behind the torso
    for (x, y), (tx, ty) in (((0.2, 1.2), (0.55, 1.75)), ((0.33, 0.95), (0.85, 1.3)),
                             ((0.38, 0.65), (0.85, 0.78)), ((0.32, 0.35), (0.72, 0.28))):
        spike(d, (x - 0.1, y + 0.05), (x + 0.04, y - 0.12), (tx, ty))
    LOOK.fill(d, blob([(-0.22, -0.1), (0.24, -0.1), (0.26, 0.2), (-0.24, 0.2)]), DARK)
    torso = blob([(-0.22, 0.1), (-0.3, 0.5), (-0.28, 0.95), (-0.16, 1.2), (0.08, 1.3), (0.3, 1.18),
                  (0.4, 0.8), (0.34, 0.35), (0.24, 0.08)])
    LOOK.fill(d, torso, SKIN)
    for y in (0.55, 0.68, 0.81, 0.94):  # ribs through thin skin
        LOOK.stroke(d, curve([(-0.27, y), (-0.12, y + 0.04), (0.05, y - 0.02)]), shade(SKIN, -0.35), 0.03)
    LOOK.paint(d, blob([(0.15, 0.2), (0.34, 0.4), (0.36, 0.9), (0.22, 0.7)]), shade(SKIN, -0.3), 0.7)
    LOOK.fill(d, poly([(-0.24, 0.12), (0.26, 0.12), (0.2, -0.12), (0.06, 0.02), (-0.04, -0.16), (-0.14, 0.0), (-0.24, -0.1)]), DARK, lw=0.03)


def head(d):
    LOOK.fill(d, limb([(0.04, -0.06), (0.0, 0.16)], [0.09, 0.1]), shade(SKIN, -0.25))
    # an elongated skull with backswept horns
    spike(d, (0.08, 0.55), (0.2, 0.45), (0.6, 0.82))
    spike(d, (0.12, 0.4), (0.22, 0.3), (0.55, 0.45))
    LOOK.fill(d, blob([(0.16, 0.04), (0.26, 0.3), (0.16, 0.56), (-0.08, 0.64), (-0.3, 0.5), (-0.42, 0.3),
                       (-0.44, 0.14), (-0.3, 0.04), (-0.05, -0.02)]), SKIN)
    # a lipless slit of needle teeth
    LOOK.flat(d, blob([(-0.44, 0.16), (-0.12, 0.2), (0.04, 0.12), (-0.12, 0.06), (-0.4, 0.08)]), "#1a0c18", lw=0.03)
    for i in range(7):
        x = -0.4 + i * 0.065
        d.poly([(x, 0.17), (x + 0.03, 0.17), (x + 0.015, 0.11)], BONE)
        d.poly([(x + 0.02, 0.07), (x + 0.05, 0.07), (x + 0.035, 0.12)], BONE)
    for x, y, r in ((-0.3, 0.36, 0.038), (-0.2, 0.42, 0.03), (-0.34, 0.26, 0.025), (-0.14, 0.33, 0.022)):
        LOOK.glow_eye(d, x, y, r, EYE)
    LOOK.paint(d, blob([(0.05, 0.1), (0.22, 0.28), (0.14, 0.5), (0.08, 0.3)]), shade(SKIN, -0.35), 0.6)


def arm_f(d):
    LOOK.fill(d, limb([(0.0, 0.0), (0.0, -0.5)], [0.1, 0.075]), SKIN)
    spike(d, (-0.06, 0.08), (0.08, 0.1), (0.05, 0.48))
    # the forearm is one long bone lance
    LOOK.fill(d, poly([(-0.08, -0.42), (0.08, -0.42), (0.02, -1.55), (-0.01, -1.6)]), BONE, lw=0.03)
    LOOK.paint(d, poly([(0.0, -0.45), (0.08, -0.42), (0.02, -1.55)]), shade(BONE, -0.3), 0.7)
    LOOK.fill(d, limb([(0.0, -0.36), (0.0, -0.56)], [0.085, 0.07]), shade(SKIN, -0.1))
    LOOK.paint(d, blob([(-0.03, -1.1), (0.02, -1.12), (0.01, -1.45), (-0.02, -1.4)]), "#5e1010", 0.7)


def arm_b(d):
    skin = shade(SKIN, -0.28)
    LOOK.fill(d, limb([(0.0, 0.0), (0.01, -0.5), (0.0, -0.92)], [0.09, 0.07, 0.06]), skin)
    LOOK.fill(d, blob([(-0.07, -0.9), (0.07, -0.9), (0.06, -1.02), (-0.06, -1.02)]), skin)
    LOOK.claws(d, [((-0.05, -1.0), (-0.08, -1.2)), ((0.0, -1.01), (-0.01, -1.23)), ((0.05, -1.0), (0.07, -1.18))])
    spike(d, (0.04, -0.3), (0.06, -0.45), (0.22, -0.3))


def build():
    r = Rig("enemy4", ppu=100)
    r.shadow(1.1, -0.05)
    r.bone("hip", "root", 0, 1.4)
    r.bone("leg_b", "hip", 0.1, 0.0)
    r.bone("leg_f", "hip", -0.08, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=18)
    r.bone("head", "body", -0.08, 1.2, rotation=-14)
    r.bone("arm_b", "body", 0.14, 1.05, rotation=-40)
    r.bone("arm_f", "body", -0.08, 1.04, rotation=-30)
    r.part("arm_b", "arm_b", (-0.16, -1.28, 0.24, 0.14), arm_b)
    r.part("leg_b", "leg_b", (-0.4, -1.5, 0.2, 0.2), leg(True))
    r.part("leg_f", "leg_f", (-0.4, -1.5, 0.2, 0.2), leg(False))
    r.part("body", "body", (-0.34, -0.2, 0.9, 1.8), body)
    r.part("head", "head", (-0.48, -0.12, 0.62, 0.86), head)
    r.part("arm_f", "arm_f", (-0.14, -1.64, 0.14, 0.52), arm_f)

    motions.idle(r, bob=0.03, sway=5, arm=6)
    motions.walk(r, d=0.6, leg_len=1.35, stride=24, arm=14, lean=6, lift=0.14)
    motions.strike(r, windup=60, hit=-80, back_arm=(30, -20), lean_back=-8, lean_hit=22, lunge=0.3)
    motions.flinch(r)
    motions.roar(r, arms_up=(-110, -80),
                 extra=lambda a, tc, tr, th: a.key("body", tr, scale_x=1.1, scale_y=1.1))
    return r

"""Boss 0, the butcher: a towering, hunched giant in a blood-soaked apron and a stitched
sack hood with burning eyes, chains and meat hooks at its belt, a cleaver as long as a man."""

import motions
from chars.style import INK, Look
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

LOOK = Look(line=0.07)
SKIN = "#b08676"
APRON = "#6e4c36"
SACK = "#a38a62"
BLOOD = "#6a1010"
IRON = "#6f757c"
STEEL = "#c4ccd3"
EYE = "#ff7a1a"
PANTS = "#3b3236"


def chain(d, pts, size=0.07):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = 4
        for i in range(n):
            f = (i + 0.5) / n
            d.ellipse(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, size * (0.8 if i % 2 else 0.5), size,
                      "none", stroke="#8a9096", stroke_width=0.03)


def leg(back):
    k = -0.3 if back else 0

    def draw(d):
        LOOK.fill(d, limb([(0.0, 0.08), (0.05, -0.9), (0.0, -1.65)], [0.36, 0.28, 0.22]), shade(PANTS, k))
        LOOK.paint(d, blob([(0.1, -0.2), (0.3, -0.3), (0.26, -1.0), (0.12, -0.9)]), shade(PANTS, k - 0.3), 0.7)
        LOOK.fill(d, blob([(0.3, -1.5), (0.32, -1.95), (-0.6, -1.97), (-0.64, -1.76), (-0.26, -1.52)]), shade("#2b211c", k), across=False)
        LOOK.flat(d, poly([(-0.3, -1.5), (0.3, -1.5), (0.3, -1.62), (-0.3, -1.62)]), shade(IRON, k), lw=0.04)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.6, -0.2), (0.6, -0.2), (0.66, 0.3), (-0.66, 0.3)]), PANTS)
    torso = blob([(-0.7, 0.2), (-0.95, 0.8), (-0.95, 1.5), (-0.75, 2.05), (-0.2, 2.35), (0.5, 2.35),
                  (0.95, 2.0), (1.05, 1.3), (0.8, 0.5), (0.6, 0.15)])
    LOOK.fill(d, torso, SKIN)
    LOOK.paint(d, blob([(0.5, 0.5), (0.98, 1.0), (0.95, 2.0), (0.6, 1.6)]), shade(SKIN, -0.3), 0.7)
    # the apron, soaked through
    apron = blob([(-0.78, 0.0), (-0.92, 0.9), (-0.78, 1.7), (-0.35, 1.9), (0.2, 1.8), (0.45, 1.0), (0.35, -0.05)], tension=0.7)
    LOOK.fill(d, apron, APRON)
    for pts in (((-0.7, 1.5), (-0.5, 1.2), (-0.62, 0.9), (-0.4, 0.5), (-0.55, 0.2)),
                ((0.0, 1.7), (0.1, 1.3), (-0.05, 1.0), (0.1, 0.7))):
        d.path(limb(list(pts), [0.1, 0.14, 0.1, 0.12, 0.06][:len(pts)]), fill=BLOOD, opacity=0.85)
    LOOK.paint(d, blob([(-0.9, 1.1), (-0.6, 1.35), (-0.3, 1.2), (-0.5, 0.95)]), BLOOD, 0.75)
    LOOK.stroke(d, curve([(-0.35, 1.88), (-0.2, 2.3)]), "#3a2a20", 0.06)
    LOOK.stroke(d, curve([(0.2, 1.78), (0.5, 2.3)]), "#3a2a20", 0.06)
    # belt, chains and a meat hook
    LOOK.flat(d, poly([(-0.7, 0.12), (0.66, 0.12), (0.66, 0.32), (-0.7, 0.32)]), "#2a2018", lw=0.04)
    LOOK.flat(d, poly([(-0.2, 0.08), (0.05, 0.08), (0.05, 0.36), (-0.2, 0.36)]), IRON, lw=0.04)
    chain(d, [(0.2, 0.22), (0.35, -0.2), (0.6, -0.35)])
    LOOK.stroke(d, curve([(0.6, -0.35), (0.62, -0.55), (0.5, -0.62), (0.42, -0.52)]), STEEL, 0.05)


def head(d):
    LOOK.fill(d, limb([(0.0, -0.1), (0.0, 0.25)], [0.3, 0.3]), shade(SKIN, -0.25))
    # stitched sack hood, tied at the neck
    hood = blob([(0.3, 0.0), (0.42, 0.4), (0.35, 0.85), (0.05, 1.0), (-0.3, 0.95), (-0.5, 0.7), (-0.55, 0.35),
                 (-0.45, 0.05), (-0.1, -0.05)])
    LOOK.fill(d, hood, SACK)
    LOOK.paint(d, blob([(0.15, 0.1), (0.38, 0.4), (0.3, 0.8), (0.2, 0.5)]), shade(SACK, -0.3), 0.8)
    LOOK.stroke(d, curve([(-0.1, 0.98), (-0.05, 0.6), (-0.15, 0.1)]), shade(SACK, -0.4), 0.03)
    for y in (0.85, 0.7, 0.55, 0.4, 0.25):
        LOOK.stroke(d, curve([(-0.14, y), (-0.02, y - 0.04)]), shade(SACK, -0.5), 0.025)
    LOOK.flat(d, poly([(-0.46, 0.08), (0.32, 0.06), (0.34, -0.04), (-0.44, -0.02)]), "#4a3a2a", lw=0.035)
    for x, y, r in ((-0.36, 0.58, 0.075), (-0.12, 0.62, 0.06)):
        d.ellipse(x, y, r * 1.6, r * 1.3, "#140806")
        LOOK.glow_eye(d, x, y, r * 0.7, EYE, core="#fff0a0")
    LOOK.paint(d, blob([(-0.45, 0.28), (-0.2, 0.3), (-0.15, 0.22), (-0.42, 0.2)]), "#140806", 0.9)
    LOOK.paint(d, blob([(-0.5, 0.4), (-0.35, 0.42), (-0.38, 0.1), (-0.48, 0.15)]), BLOOD, 0.6)


def arm(back):
    k = -0.3 if back else 0

    def draw(d):
        skin = shade(SKIN, k)
        LOOK.fill(d, limb([(0.0, 0.05), (0.05, -0.8), (-0.02, -1.45)], [0.34, 0.27, 0.22]), skin)
        LOOK.paint(d, blob([(0.1, -0.1), (0.3, -0.3), (0.25, -0.8), (0.1, -0.7)]), shade(skin, -0.3), 0.7)
        LOOK.flat(d, poly([(-0.26, -0.95), (0.24, -0.95), (0.22, -1.25), (-0.24, -1.25)]), shade("#3a2a20", k), lw=0.04)
        for x in (-0.18, 0.0, 0.16):
            d.circle(x, -1.1, 0.04, "#c8ccd0")
        LOOK.fill(d, blob([(-0.26, -1.35), (0.24, -1.35), (0.3, -1.6), (0.12, -1.8), (-0.2, -1.8), (-0.32, -1.6)]), skin)
        LOOK.stroke(d, curve([(-0.3, -1.55), (-0.1, -1.6)]), shade(skin, -0.4), 0.035)

    return draw


def cleaver(d):
    LOOK.fill(d, limb([(0.0, 0.25), (0.0, -0.5)], [0.08, 0.09]), "#4a3020")
    for y in (0.1, -0.1, -0.3):
        LOOK.stroke(d, curve([(-0.08, y), (0.08, y - 0.04)]), "#2a1a10", 0.03)
    blade = poly([(-0.25, -0.45), (0.3, -0.45), (0.75, -2.3), (0.3, -2.55), (-0.3, -2.3)])
    LOOK.fill(d, blade, STEEL)
    LOOK.paint(d, poly([(0.3, -0.45), (0.75, -2.3), (0.55, -2.35), (0.18, -0.5)]), "#ffffff", 0.45)
    LOOK.paint(d, poly([(-0.25, -0.45), (-0.3, -2.3), (-0.14, -2.3), (-0.1, -0.5)]), shade(STEEL, -0.35), 0.7)
    d.circle(0.05, -0.75, 0.1, "#2a2a2a", stroke=INK, stroke_width=0.04)
    for pts in (((0.2, -1.4), (0.4, -1.7), (0.3, -2.0)), ((-0.15, -1.9), (0.0, -2.2))):
        d.path(limb(list(pts), [0.06, 0.1, 0.05][:len(pts)]), fill=BLOOD, opacity=0.85)
    for i in range(6):  # nicks along the edge
        y = -0.7 - i * 0.28
        x = 0.3 + (0.75 - 0.3) * (i / 6.5)
        d.poly([(x + 0.06, y), (x - 0.05, y - 0.05), (x + 0.08, y - 0.1)], shade(STEEL, -0.5))


def build():
    r = Rig("boss0", ppu=80)
    r.shadow(2.2, 0.0)
    r.bone("hip", "root", 0, 1.95)
    r.bone("leg_b", "hip", 0.32, 0.0)
    r.bone("leg_f", "hip", -0.28, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=10)
    r.bone("head", "body", -0.3, 2.15, rotation=-6)
    r.bone("arm_b", "body", 0.6, 1.95, rotation=-14)
    r.bone("arm_f", "body", -0.55, 1.9, rotation=-18)
    r.bone("cleaver", "arm_f", -0.02, -1.62, rotation=-48)
    r.part("arm_b", "arm_b", (-0.42, -1.92, 0.42, 0.44), arm(True))
    r.part("leg_b", "leg_b", (-0.72, -2.04, 0.44, 0.48), leg(True))
    r.part("leg_f", "leg_f", (-0.72, -2.04, 0.44, 0.48), leg(False))
    r.part("body", "body", (-1.02, -0.7, 1.12, 2.42), body)
    r.part("head", "head", (-0.62, -0.2, 0.5, 1.06), head)
    r.part("cleaver", "cleaver", (-0.4, -2.64, 0.84, 0.36), cleaver)
    r.part("arm_f", "arm_f", (-0.42, -1.92, 0.42, 0.44), arm(False))

    motions.idle(r, bob=0.06, sway=2.5, arm=3, extra=lambda a: a.wave("cleaver", "rotation", 3, phase=0.3))
    motions.walk(r, d=0.6, leg_len=1.95, stride=20, arm=10, lean=8, lift=0.08,
                 extra=lambda a: a.wave("cleaver", "rotation", 6, phase=0.25))
    motions.strike(r, windup=160, hit=-40, back_arm=(30, -10), lean_back=-14, lean_hit=18, lunge=0.3,
                   extra=lambda a, tw, th, te: a.key("cleaver", 0, rotation=0).key("cleaver", tw, rotation=35)
                   .key("cleaver", th, rotation=-15).key("cleaver", te, rotation=0))
    motions.flinch(r, push=0.08)
    motions.roar(r, arms_up=(150, -70),
                 extra=lambda a, tc, tr, th: a.key("cleaver", 0, rotation=0).key("cleaver", tr, rotation=30).key("cleaver", a.duration, rotation=0))
    return r

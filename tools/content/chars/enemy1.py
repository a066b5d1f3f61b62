"""Enemy kind 1, the brute: a stocky, sunburnt bruiser in a leather harness swinging a
nail-studded plank. Its blows hit the wall hard."""

import motions
from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

SKIN = "#c4875a"
LEATHER = "#4e3322"
PANTS = "#3f3b47"
BOOT = "#2a201b"
WOOD = "#8d6238"
IRON = "#7a7f86"
EYE = "#ff4a2a"


def leg(back):
    k = -0.28 if back else 0

    def draw(d):
        LOOK.fill(d, limb([(0.0, 0.05), (0.03, -0.55), (0.0, -1.02)], [0.23, 0.19, 0.15]), shade(PANTS, k))
        LOOK.paint(d, blob([(-0.12, -0.45), (0.14, -0.5), (0.12, -0.62), (-0.12, -0.58)]), shade(PANTS, k - 0.3), 0.6)
        LOOK.fill(d, blob([(0.18, -0.88), (0.2, -1.18), (-0.4, -1.2), (-0.42, -1.06), (-0.16, -0.92)]), shade(BOOT, k), across=False)
        LOOK.flat(d, poly([(-0.2, -0.88), (0.2, -0.88), (0.2, -0.95), (-0.2, -0.95)]), shade("#6a5440", k), lw=0.03)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.42, -0.16), (0.42, -0.16), (0.46, 0.24), (-0.46, 0.24)]), PANTS)
    torso = blob([(-0.44, 0.12), (-0.6, 0.55), (-0.62, 1.05), (-0.5, 1.38), (-0.15, 1.52), (0.3, 1.5),
                  (0.6, 1.3), (0.66, 0.85), (0.5, 0.3), (0.42, 0.1)])
    LOOK.fill(d, torso, SKIN)
    # belly and chest muscle shading
    LOOK.paint(d, blob([(-0.58, 0.4), (-0.4, 0.62), (-0.2, 0.5), (-0.3, 0.25)]), shade(SKIN, -0.2), 0.7)
    LOOK.stroke(d, curve([(-0.58, 0.95), (-0.35, 0.85), (-0.12, 0.95)]), shade(SKIN, -0.35), 0.04)
    LOOK.paint(d, blob([(0.3, 0.3), (0.6, 0.5), (0.6, 1.2), (0.4, 1.0)]), shade(SKIN, -0.3), 0.7)
    # leather harness straps with rivets
    LOOK.flat(d, poly([(-0.5, 1.3), (-0.32, 1.42), (0.45, 0.28), (0.3, 0.18)]), LEATHER, lw=0.035)
    LOOK.flat(d, poly([(0.35, 1.42), (0.52, 1.32), (-0.3, 0.2), (-0.46, 0.28)]), shade(LEATHER, -0.2), lw=0.035)
    d.circle(0.0, 0.82, 0.1, "#9a8a6a", stroke=INK, stroke_width=0.03)
    for x, y in ((-0.3, 1.1), (0.25, 0.5), (0.3, 1.12), (-0.22, 0.46)):
        d.circle(x, y, 0.025, "#d8c890")
    LOOK.flat(d, poly([(-0.48, 0.12), (0.46, 0.12), (0.46, 0.26), (-0.48, 0.26)]), LEATHER, lw=0.035)
    LOOK.flat(d, poly([(-0.1, 0.1), (0.08, 0.1), (0.08, 0.28), (-0.1, 0.28)]), IRON, lw=0.03)
    # scars
    LOOK.stroke(d, curve([(-0.5, 0.7), (-0.3, 0.65)]), "#7a3a28", 0.03)
    LOOK.stroke(d, curve([(0.1, 1.3), (0.25, 1.15)]), "#7a3a28", 0.03)


def head(d):
    LOOK.fill(d, limb([(0.0, -0.05), (-0.02, 0.2)], [0.2, 0.2]), shade(SKIN, -0.2))
    LOOK.fill(d, blob([(0.18, 0.05), (0.26, 0.3), (0.18, 0.52), (-0.05, 0.6), (-0.26, 0.5), (-0.34, 0.34),
                       (-0.36, 0.16), (-0.28, 0.02), (-0.05, -0.04)]), SKIN)
    # heavy brow, red eye, flat nose, underbite with tusks
    LOOK.flat(d, blob([(-0.37, 0.36), (-0.28, 0.44), (-0.05, 0.42), (-0.1, 0.34), (-0.3, 0.32)]), shade(SKIN, -0.22), lw=0.03)
    LOOK.glow_eye(d, -0.22, 0.3, 0.04, EYE)
    LOOK.stroke(d, curve([(-0.36, 0.3), (-0.4, 0.22), (-0.33, 0.19)]), shade(SKIN, -0.4), 0.03)
    LOOK.flat(d, blob([(-0.36, 0.13), (-0.38, 0.03), (-0.18, 0.0), (-0.12, 0.08)]), shade(SKIN, -0.1), lw=0.03)
    for x in (-0.33, -0.22):
        d.poly([(x, 0.07), (x + 0.05, 0.07), (x + 0.015, 0.18)], "#efe6c8", stroke=INK, stroke_width=0.02)
    LOOK.fill(d, blob([(0.05, 0.22), (0.12, 0.36), (0.2, 0.3), (0.14, 0.18)]), shade(SKIN, -0.15), lw=0.03)
    # a stitched scalp scar and a short crest of hair
    LOOK.stroke(d, curve([(-0.2, 0.52), (0.0, 0.58), (0.15, 0.48)]), "#6a2a20", 0.03)
    for x in (-0.12, -0.03, 0.06):
        LOOK.stroke(d, curve([(x, 0.5), (x + 0.02, 0.6)]), "#6a2a20", 0.02)
    LOOK.fill(d, poly([(-0.05, 0.6), (0.0, 0.72), (0.06, 0.62), (0.12, 0.7), (0.15, 0.56)]), "#2a1a14", lw=0.03)


def arm(back):
    k = -0.28 if back else 0

    def draw(d):
        skin = shade(SKIN, k)
        LOOK.fill(d, limb([(0.0, 0.02), (0.02, -0.5), (-0.02, -0.95)], [0.22, 0.18, 0.15]), skin)
        LOOK.paint(d, blob([(0.06, -0.1), (0.18, -0.2), (0.16, -0.5), (0.06, -0.4)]), shade(skin, -0.25), 0.7)
        LOOK.flat(d, poly([(-0.17, -0.6), (0.17, -0.6), (0.15, -0.78), (-0.15, -0.78)]), shade(LEATHER, k), lw=0.03)
        LOOK.fill(d, blob([(-0.18, -0.86), (0.16, -0.86), (0.2, -1.05), (0.08, -1.2), (-0.14, -1.2), (-0.22, -1.04)]), skin)
        for y in (-0.98, -1.08):
            LOOK.stroke(d, curve([(-0.2, y), (-0.05, y - 0.02)]), shade(skin, -0.4), 0.025)

    return draw


def club(d):
    LOOK.fill(d, limb([(0.0, 0.12), (0.0, -0.4)], [0.06, 0.07]), shade(WOOD, -0.2))
    LOOK.fill(d, poly([(-0.1, -0.3), (0.1, -0.3), (0.19, -1.5), (-0.19, -1.52)]), WOOD)
    LOOK.stroke(d, curve([(-0.03, -0.45), (-0.06, -1.4)]), shade(WOOD, -0.35), 0.025)
    LOOK.stroke(d, curve([(0.06, -0.7), (0.1, -1.3)]), shade(WOOD, -0.35), 0.02)
    LOOK.flat(d, poly([(-0.13, -0.85), (0.13, -0.85), (0.14, -0.97), (-0.14, -0.97)]), IRON, lw=0.03)
    for x, y in ((-0.19, -1.1), (-0.2, -1.32), (0.19, -1.2), (0.2, -1.42), (-0.05, -1.55)):
        dx = -0.1 if x < 0 else 0.1
        d.poly([(x, y + 0.03), (x + dx, y), (x, y - 0.03)] if abs(x) > 0.1 else [(x - 0.03, y + 0.03), (x, y - 0.1), (x + 0.03, y + 0.03)],
               "#c8ccd2", stroke=INK, stroke_width=0.02)
    LOOK.paint(d, blob([(-0.15, -1.25), (0.05, -1.2), (0.15, -1.45), (-0.1, -1.5)]), "#5e1010", 0.7)


def build():
    r = Rig("enemy1", ppu=100)
    r.shadow(1.4, 0.0)
    r.bone("hip", "root", 0, 1.18)
    r.bone("leg_b", "hip", 0.2, 0.0)
    r.bone("leg_f", "hip", -0.18, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=8)
    r.bone("head", "body", -0.18, 1.42, rotation=-6)
    r.bone("arm_b", "body", 0.38, 1.22, rotation=-10)
    r.bone("arm_f", "body", -0.34, 1.2, rotation=-22)
    r.bone("club", "arm_f", -0.02, -1.04, rotation=-40)
    r.part("arm_b", "arm_b", (-0.3, -1.26, 0.3, 0.26), arm(True))
    r.part("leg_b", "leg_b", (-0.46, -1.24, 0.3, 0.3), leg(True))
    r.part("leg_f", "leg_f", (-0.46, -1.24, 0.3, 0.3), leg(False))
    r.part("body", "body", (-0.68, -0.2, 0.7, 1.56), body)
    r.part("head", "head", (-0.42, -0.1, 0.32, 0.76), head)
    r.part("club", "club", (-0.3, -1.62, 0.3, 0.2), club)
    r.part("arm_f", "arm_f", (-0.3, -1.26, 0.3, 0.26), arm(False))

    motions.idle(r, bob=0.04, sway=3, arm=3, extra=lambda a: a.wave("club", "rotation", 4, phase=0.3))
    motions.walk(r, d=0.6, leg_len=1.15, stride=24, arm=16, lean=8,
                 extra=lambda a: a.wave("club", "rotation", 8, phase=0.2))
    motions.strike(r, windup=165, hit=-45, back_arm=(25, -15), lean_back=-14, lean_hit=20, lunge=0.22,
                   extra=lambda a, tw, th, te: a.key("club", 0, rotation=0).key("club", tw, rotation=25)
                   .key("club", th, rotation=-20).key("club", te, rotation=0))
    motions.flinch(r)
    motions.roar(r, arms_up=(150, -50),
                 extra=lambda a, tc, tr, th: a.key("club", 0, rotation=0).key("club", tr, rotation=30).key("club", a.duration, rotation=0))
    return r

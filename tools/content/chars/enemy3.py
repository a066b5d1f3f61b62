"""Enemy kind 3, the raider: a wasteland marauder in welded scrap armour, a bucket helmet
with a burning red visor slit and a spiked pauldron, hacking with a long machete."""

import motions
from chars.style import INK, LOOK
from rig import Rig
from shapes import blob, curve, limb, poly
from svg import shade

STEEL = "#8d969f"
RUST = "#9a5a2e"
CLOTH = "#3b3631"
SKIN = "#b89070"
BOOT = "#26211d"
VISOR = "#ff3a2a"
CREST = "#c0302a"


def rivets(d, pts, r=0.025):
    for x, y in pts:
        d.circle(x, y, r, "#d5dade", stroke=INK, stroke_width=0.012)


def leg(back):
    k = -0.28 if back else 0

    def draw(d):
        LOOK.fill(d, limb([(0.0, 0.05), (0.02, -0.66), (0.0, -1.22)], [0.16, 0.13, 0.11]), shade(CLOTH, k))
        LOOK.fill(d, blob([(-0.17, -0.5), (0.15, -0.52), (0.16, -0.78), (0.0, -0.86), (-0.18, -0.76)]), shade(STEEL, k))
        rivets(d, [(-0.1, -0.6), (0.08, -0.62)])
        LOOK.fill(d, blob([(-0.14, -0.9), (0.14, -0.9), (0.12, -1.18), (-0.13, -1.18)]), shade(RUST, k))
        LOOK.fill(d, blob([(0.15, -1.14), (0.16, -1.4), (-0.36, -1.42), (-0.38, -1.28), (-0.14, -1.16)]), shade(BOOT, k), across=False)
        LOOK.paint(d, poly([(-0.37, -1.38), (0.16, -1.37), (0.16, -1.42), (-0.36, -1.43)]), "#000000", 0.4)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.32, -0.14), (0.32, -0.14), (0.34, 0.22), (-0.34, 0.22)]), CLOTH)
    LOOK.fill(d, blob([(-0.34, 0.1), (-0.44, 0.55), (-0.42, 1.0), (-0.3, 1.2), (0.0, 1.28), (0.28, 1.22),
                       (0.42, 1.0), (0.42, 0.5), (0.34, 0.1)]), CLOTH)
    # breastplate from a car door, bolted on; rust streaks
    LOOK.fill(d, blob([(-0.42, 0.42), (-0.44, 0.95), (-0.3, 1.12), (0.1, 1.16), (0.32, 1.0), (0.3, 0.45),
                       (0.0, 0.34)], tension=0.7), STEEL)
    LOOK.paint(d, blob([(0.05, 0.5), (0.28, 0.5), (0.28, 0.95), (0.12, 1.0)]), shade(STEEL, -0.3), 0.7)
    LOOK.paint(d, poly([(-0.2, 1.05), (-0.16, 1.05), (-0.18, 0.7)]), RUST, 0.9)
    LOOK.paint(d, poly([(0.1, 1.0), (0.13, 1.0), (0.12, 0.75)]), RUST, 0.9)
    LOOK.stroke(d, curve([(-0.4, 0.75), (0.3, 0.72)]), shade(STEEL, -0.45), 0.03)
    rivets(d, [(-0.34, 0.9), (-0.34, 0.55), (0.22, 0.9), (0.22, 0.55), (-0.06, 1.05)])
    # belt of pouches and a tyre-rubber skirt
    LOOK.flat(d, poly([(-0.36, 0.1), (0.36, 0.1), (0.36, 0.26), (-0.36, 0.26)]), "#2a2420", lw=0.03)
    for x in (-0.3, -0.1):
        LOOK.fill(d, blob([(x, 0.06), (x + 0.16, 0.06), (x + 0.16, 0.3), (x, 0.3)], tension=0.4), "#5a4a34", lw=0.025)
    LOOK.fill(d, poly([(-0.34, 0.12), (-0.38, -0.3), (-0.16, -0.34), (-0.1, 0.1)]), "#2b2b2e", lw=0.03)
    LOOK.fill(d, poly([(0.08, 0.12), (0.12, -0.3), (0.34, -0.28), (0.34, 0.12)]), "#2b2b2e", lw=0.03)


def head(d):
    LOOK.fill(d, limb([(0.0, -0.06), (0.0, 0.14)], [0.12, 0.13]), shade(SKIN, -0.3))
    # welded bucket helmet with a visor slit and a crest of red bristles
    for i, x in enumerate((-0.2, -0.1, 0.0, 0.1, 0.2)):
        LOOK.fill(d, poly([(x - 0.05, 0.66), (x + 0.02, 0.86 + 0.04 * (i % 2)), (x + 0.06, 0.66)]), CREST, lw=0.025)
    helm = blob([(-0.3, 0.04), (-0.34, 0.4), (-0.3, 0.62), (-0.05, 0.72), (0.22, 0.68), (0.3, 0.42),
                 (0.28, 0.04), (0.0, -0.02)], tension=0.6)
    LOOK.fill(d, helm, STEEL)
    LOOK.paint(d, blob([(0.1, 0.1), (0.26, 0.1), (0.27, 0.6), (0.12, 0.6)]), shade(STEEL, -0.35), 0.7)
    LOOK.flat(d, poly([(-0.34, 0.32), (0.02, 0.33), (0.02, 0.42), (-0.35, 0.43)]), "#1a0a08", lw=0.03)
    d.rect(-0.32, 0.35, 0.3, 0.05, VISOR)
    d.ellipse(-0.18, 0.375, 0.22, 0.09, d.radial([(0, VISOR, 0.5), (100, VISOR, 0)]))
    d.rect(-0.3, 0.365, 0.12, 0.018, "#ffd0b0")
    LOOK.stroke(d, curve([(-0.3, 0.2), (0.26, 0.2)]), shade(STEEL, -0.45), 0.03)
    rivets(d, [(-0.24, 0.12), (0.0, 0.1), (0.2, 0.12), (-0.22, 0.56), (0.14, 0.58)], 0.022)
    for x in (-0.24, -0.16, -0.08):
        d.rect(x, 0.04, 0.04, 0.1, "#2a2a2a")


def arm(back):
    k = -0.28 if back else 0

    def draw(d):
        LOOK.fill(d, limb([(0.0, 0.0), (0.01, -0.5), (0.0, -0.92)], [0.12, 0.1, 0.085]), shade(CLOTH, k))
        LOOK.fill(d, blob([(-0.12, -0.5), (0.12, -0.5), (0.11, -0.86), (-0.11, -0.86)], tension=0.5), shade(RUST, k))
        LOOK.stroke(d, curve([(-0.1, -0.62), (0.1, -0.62)]), shade(RUST, k - 0.4), 0.025)
        LOOK.fill(d, blob([(-0.1, -0.88), (0.1, -0.88), (0.11, -1.05), (-0.09, -1.08)]), shade("#4a3a2c", k))
        if not back:  # the spiked pauldron
            for x in (-0.1, 0.03, 0.16):
                LOOK.fill(d, poly([(x - 0.06, 0.1), (x + 0.14, 0.3), (x + 0.06, 0.08)]), "#c8ced4", lw=0.025)
        LOOK.fill(d, blob([(-0.22, 0.12), (-0.2, -0.22), (0.2, -0.22), (0.22, 0.12), (0.0, 0.2)], tension=0.7), shade(STEEL, k))
        rivets(d, [(-0.12, -0.1), (0.12, -0.1)], 0.022)

    return draw


def blade(d):
    LOOK.fill(d, poly([(-0.04, 0.1), (0.04, 0.1), (0.04, -0.14), (-0.04, -0.14)]), "#3a2a20")
    LOOK.flat(d, poly([(-0.09, -0.14), (0.09, -0.14), (0.09, -0.19), (-0.09, -0.19)]), "#6a6a6a", lw=0.02)
    LOOK.fill(d, poly([(-0.05, -0.19), (0.07, -0.19), (0.12, -1.1), (0.0, -1.36), (-0.08, -1.05)]),
              "#c9d0d6", across=True)
    LOOK.stroke(d, curve([(0.04, -0.25), (0.08, -1.05)]), "#ffffff", 0.02, opacity=0.7)
    LOOK.paint(d, blob([(-0.06, -0.6), (0.0, -0.65), (0.0, -0.9), (-0.07, -0.85)]), "#6a1414", 0.7)
    LOOK.paint(d, poly([(-0.04, -0.3), (-0.02, -0.3), (-0.06, -0.5)]), RUST, 0.8)


def build():
    r = Rig("enemy3", ppu=100)
    r.shadow(1.1, 0.0)
    r.bone("hip", "root", 0, 1.4)
    r.bone("leg_b", "hip", 0.14, 0.0)
    r.bone("leg_f", "hip", -0.12, 0.0)
    r.bone("body", "hip", 0, 0.02, rotation=4)
    r.bone("head", "body", -0.04, 1.22)
    r.bone("arm_b", "body", 0.2, 1.06, rotation=-30)
    r.bone("arm_f", "body", -0.14, 1.04, rotation=-12)
    r.bone("blade", "arm_f", 0.0, -0.98, rotation=-62)
    r.part("arm_b", "arm_b", (-0.24, -1.12, 0.24, 0.4), arm(True))
    r.part("leg_b", "leg_b", (-0.42, -1.47, 0.22, 0.22), leg(True))
    r.part("leg_f", "leg_f", (-0.42, -1.47, 0.22, 0.22), leg(False))
    r.part("body", "body", (-0.48, -0.38, 0.46, 1.32), body)
    r.part("head", "head", (-0.4, -0.1, 0.34, 0.94), head)
    r.part("blade", "blade", (-0.14, -1.42, 0.16, 0.14), blade)
    r.part("arm_f", "arm_f", (-0.24, -1.12, 0.24, 0.4), arm(False))

    motions.idle(r, bob=0.025, sway=2, arm=4, extra=lambda a: a.wave("blade", "rotation", 5, phase=0.4))
    motions.walk(r, d=0.6, leg_len=1.35, stride=24, arm=14, lean=5)
    motions.strike(r, windup=150, hit=-60, back_arm=(-20, 25), lean_back=-10, lean_hit=16, lunge=0.18,
                   extra=lambda a, tw, th, te: a.key("blade", 0, rotation=0).key("blade", tw, rotation=40)
                   .key("blade", th, rotation=-10).key("blade", te, rotation=0))
    motions.flinch(r)
    motions.roar(r, arms_up=(160, -30))
    return r

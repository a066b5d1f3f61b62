"""The gunner: the player's survivor in an olive helmet, red scarf and teal field jacket,
carrying a carbine at the hip. Bright accents so it reads against every enemy."""

import math

import motions
from chars.style import INK, Look
from rig import Rig
from shapes import blob, curve, limb, poly, star
from svg import shade

LOOK = Look(line=0.022)
SKIN = "#e2b48a"
HELMET = "#66743f"
SCARF = "#d23a2c"
JACKET = "#3b6468"
VEST = "#2c3b34"
PANTS = "#8c7b57"
BOOT = "#3a2a20"
METAL = "#2c3136"
WOOD = "#8a5a30"


def leg(back):
    k = -0.25 if back else 0

    def draw(d):
        LOOK.fill(d, limb([(0.0, 0.02), (0.01, -0.26), (0.0, -0.45)], [0.07, 0.062, 0.054]), shade(PANTS, k))
        LOOK.paint(d, blob([(-0.05, -0.22), (0.05, -0.22), (0.05, -0.3), (-0.05, -0.3)]), shade(PANTS, k - 0.25), 0.7)
        LOOK.fill(d, blob([(0.06, -0.4), (0.07, -0.56), (-0.15, -0.56), (-0.16, -0.5), (-0.06, -0.44), (-0.05, -0.38)]),
                  shade(BOOT, k), across=False)
        LOOK.paint(d, poly([(-0.16, -0.545), (0.07, -0.545), (0.07, -0.565), (-0.15, -0.565)]), "#000000", 0.5)
        LOOK.stroke(d, curve([(-0.055, -0.415), (0.06, -0.415)]), shade(BOOT, 0.25 + k), 0.012)

    return draw


def body(d):
    LOOK.fill(d, blob([(-0.12, -0.06), (0.12, -0.06), (0.13, 0.08), (-0.13, 0.08)]), PANTS)
    LOOK.fill(d, blob([(-0.13, 0.02), (-0.17, 0.22), (-0.16, 0.38), (-0.06, 0.45), (0.08, 0.45), (0.16, 0.37),
                       (0.16, 0.18), (0.12, 0.02)]), JACKET)
    # armoured vest with pouches
    LOOK.fill(d, blob([(-0.15, 0.08), (-0.16, 0.3), (-0.1, 0.38), (0.08, 0.38), (0.13, 0.28), (0.12, 0.08)]), VEST)
    for x in (-0.13, -0.04):
        LOOK.fill(d, blob([(x, 0.1), (x + 0.08, 0.1), (x + 0.08, 0.19), (x, 0.19)], tension=0.4), shade(VEST, 0.2), lw=0.014)
        LOOK.stroke(d, curve([(x + 0.005, 0.165), (x + 0.075, 0.165)]), shade(VEST, -0.4), 0.01)
    LOOK.stroke(d, curve([(0.06, 0.37), (-0.1, 0.1)]), "#1d2420", 0.02)
    # belt
    LOOK.flat(d, poly([(-0.135, 0.02), (0.13, 0.02), (0.13, 0.065), (-0.135, 0.065)]), "#2a221b", lw=0.012)
    LOOK.flat(d, poly([(-0.05, 0.015), (0.0, 0.015), (0.0, 0.07), (-0.05, 0.07)]), "#c9a24a", lw=0.01)
    # scarf knot with a tail blowing back
    LOOK.fill(d, blob([(-0.12, 0.36), (-0.08, 0.46), (0.06, 0.47), (0.12, 0.4), (0.02, 0.34)]), SCARF)
    LOOK.fill(d, blob([(0.08, 0.42), (0.22, 0.36), (0.25, 0.27), (0.18, 0.3), (0.1, 0.36)]), shade(SCARF, -0.15))


def head(d):
    LOOK.fill(d, limb([(0.0, -0.02), (0.0, 0.08)], [0.05, 0.055]), shade(SKIN, -0.2))
    LOOK.fill(d, blob([(0.09, 0.05), (0.12, 0.18), (0.07, 0.29), (-0.1, 0.29), (-0.15, 0.2), (-0.16, 0.13),
                       (-0.13, 0.06), (-0.06, 0.02)]), SKIN)
    # jaw shadow, ear, eye, brow, mouth
    LOOK.paint(d, blob([(0.02, 0.03), (0.09, 0.06), (0.1, 0.16), (0.04, 0.08)]), shade(SKIN, -0.25), 0.7)
    LOOK.fill(d, blob([(0.03, 0.12), (0.07, 0.18), (0.09, 0.13), (0.06, 0.09)]), shade(SKIN, -0.1), lw=0.012)
    d.ellipse(-0.095, 0.175, 0.018, 0.024, "#1b1410")
    d.circle(-0.1, 0.182, 0.007, "#ffffff")
    LOOK.stroke(d, curve([(-0.135, 0.215), (-0.095, 0.225), (-0.06, 0.212)]), "#3a2618", 0.016)
    LOOK.stroke(d, curve([(-0.14, 0.085), (-0.11, 0.08)]), "#6d3c28", 0.012)
    LOOK.stroke(d, curve([(-0.155, 0.16), (-0.175, 0.135), (-0.15, 0.125)]), shade(SKIN, -0.35), 0.012)
    # stubble
    LOOK.paint(d, blob([(-0.15, 0.11), (-0.12, 0.05), (-0.04, 0.03), (0.02, 0.06), (-0.06, 0.1)]), "#5a4030", 0.18)
    # helmet with goggles
    LOOK.fill(d, blob([(-0.18, 0.24), (-0.15, 0.33), (-0.06, 0.39), (0.06, 0.39), (0.15, 0.32), (0.17, 0.22),
                       (0.12, 0.2), (-0.05, 0.24)]), HELMET, across=False)
    LOOK.flat(d, poly([(-0.2, 0.225), (0.18, 0.205), (0.185, 0.235), (-0.19, 0.255)]), shade(HELMET, -0.25), lw=0.014)
    LOOK.stroke(d, curve([(-0.1, 0.36), (0.1, 0.35)]), shade(HELMET, 0.3), 0.014)
    LOOK.fill(d, blob([(-0.12, 0.27), (-0.05, 0.3), (0.01, 0.27), (-0.05, 0.25)]), "#2b2b2b", lw=0.012)
    d.ellipse(-0.065, 0.275, 0.035, 0.018, d.linear([(0, "#ffd27a"), (100, "#d2781e")], 0, 0, 100, 100))
    d.ellipse(-0.075, 0.282, 0.012, 0.006, "#fff6d0")


def gun(d):
    # far arm (darker) reaching the fore grip
    far = shade(JACKET, -0.3)
    LOOK.fill(d, limb([(0.02, 0.02), (-0.12, -0.07), (-0.3, -0.05)], [0.05, 0.045, 0.04]), far)
    LOOK.fill(d, blob([(-0.34, -0.01), (-0.28, -0.02), (-0.27, -0.08), (-0.34, -0.09)]), shade(SKIN, -0.25))
    # the carbine
    LOOK.fill(d, blob([(0.14, -0.04), (0.16, -0.12), (0.02, -0.13), (-0.04, -0.09), (0.02, -0.05)], tension=0.5), WOOD, across=False)
    LOOK.fill(d, poly([(0.03, -0.035), (-0.44, -0.035), (-0.44, -0.1), (0.03, -0.1)]), METAL, across=False)
    LOOK.fill(d, poly([(-0.44, -0.05), (-0.62, -0.05), (-0.62, -0.08), (-0.44, -0.08)]), shade(METAL, 0.1), across=False)
    LOOK.fill(d, poly([(-0.6, -0.04), (-0.64, -0.04), (-0.64, -0.09), (-0.6, -0.09)]), "#16191c")
    LOOK.fill(d, poly([(-0.16, -0.1), (-0.1, -0.1), (-0.08, -0.22), (-0.14, -0.22)]), shade(METAL, 0.05))
    LOOK.fill(d, poly([(-0.34, -0.1), (-0.24, -0.1), (-0.26, -0.14), (-0.33, -0.14)]), WOOD)
    LOOK.fill(d, poly([(-0.2, -0.035), (-0.02, -0.035), (-0.02, 0.0), (-0.2, 0.0)]), "#3d4349")
    d.circle(-0.22, -0.015, 0.02, "#7fd1ff", stroke=INK, stroke_width=0.01)
    LOOK.stroke(d, curve([(-0.42, -0.045), (0.0, -0.045)]), "#5d666e", 0.01)
    # near arm over the grip
    LOOK.fill(d, limb([(0.03, 0.02), (0.075, -0.085), (-0.02, -0.115)], [0.047, 0.042, 0.038]), JACKET)
    LOOK.fill(d, blob([(-0.05, -0.08), (0.01, -0.09), (0.02, -0.15), (-0.05, -0.15)]), SKIN)
    LOOK.stroke(d, curve([(0.05, -0.05), (0.075, -0.1)]), shade(JACKET, -0.35), 0.012)


def flash(d):
    d.circle(-0.16, 0.0, 0.2, d.radial([(0, "#ffe680", 0.7), (100, "#ff9020", 0)]))
    d.poly(star(-0.17, 0.0, 0.19, 0.06, 7, rot=12), d.radial([(0, "#ffffff"), (35, "#fff3a0"), (75, "#ffb030"), (100, "#ff6a10", 0.7)]))
    d.poly([(-0.02, 0.05), (-0.42, 0.0), (-0.02, -0.05)], "#fff6c0", opacity=0.95)
    d.ellipse(-0.05, 0.0, 0.06, 0.06, "#ffffff")


def build():
    r = Rig("gunner", ppu=200)
    r.shadow(0.6, 0.0)
    r.bone("glow", "root", 0, 0.62)
    r.bone("hip", "root", 0, 0.56)
    r.bone("leg_b", "hip", 0.055, 0.0)
    r.bone("leg_f", "hip", -0.05, 0.0)
    r.bone("body", "hip", 0, 0.0)
    r.bone("head", "body", -0.01, 0.43)
    r.bone("gun", "body", 0.0, 0.34)
    r.bone("muzzle", "gun", -0.64, -0.065)
    r.slot("glow", "art/fx_heal", (-0.75, -0.75, 0.75, 0.75))
    r.part("leg_b", "leg_b", (-0.18, -0.6, 0.12, 0.1), leg(True))
    r.part("leg_f", "leg_f", (-0.18, -0.6, 0.12, 0.1), leg(False))
    r.part("body", "body", (-0.21, -0.1, 0.28, 0.5), body)
    r.part("head", "head", (-0.21, -0.05, 0.2, 0.42), head)
    r.part("gun", "gun", (-0.66, -0.25, 0.19, 0.08), gun)
    r.part("muzzle", "flash", (-0.44, -0.22, 0.04, 0.22), flash)

    def hidden(a, *bones):
        for b in bones:
            a.key(b, 0, alpha=0).key(b, a.duration, alpha=0)

    a = r.anim("dj", 1.0, True)
    a.wave("hip", "y", 0.008, base=-0.008)
    a.wave("body", "scale_y", 0.012, phase=0.5)
    a.wave("gun", "y", 0.008, phase=0.1)
    a.wave("gun", "rotation", 1.5, phase=0.15)
    a.wave("head", "rotation", 2.0, phase=0.3)
    hidden(a, "muzzle", "glow")

    def walk_extra(a):
        a.wave("gun", "y", 0.012, cycles=2, phase=0.1)
        a.wave("gun", "rotation", 2.0, cycles=2, phase=0.3)
        a.wave("gun", "x", 0.0, cycles=1)
        hidden(a, "muzzle", "glow")

    motions.walk(r, d=0.5, leg_len=0.5, stride=30, arm=0, lean=4, lift=0.12, extra=walk_extra)
    for b in ("arm_f", "arm_b"):  # the gunner carries the carbine in both hands: no swinging arms
        del r.animations["xz"].tracks[b]

    a = r.anim("gj", 0.3, False)
    a.key("gun", 0, x=0, rotation=0).key("gun", 0.03, x=0.07, rotation=-7).key("gun", 0.12, x=0.025, rotation=-2)
    a.key("gun", 0.3, x=0, rotation=0)
    a.key("body", 0, rotation=0, scale_x=1).key("body", 0.03, rotation=-4, scale_x=0.97).key("body", 0.15, rotation=-1, scale_x=1)
    a.key("body", 0.3, rotation=0, scale_x=1)
    a.key("hip", 0, x=0).key("hip", 0.04, x=0.02).key("hip", 0.3, x=0)
    a.key("head", 0, rotation=0).key("head", 0.04, rotation=-3).key("head", 0.3, rotation=0)
    a.key("muzzle", 0, alpha=1, scale_x=0.7, scale_y=0.8).key("muzzle", 0.035, alpha=1, scale_x=1.25, scale_y=1.15)
    a.key("muzzle", 0.08, alpha=0, scale_x=1.4, scale_y=0.6).key("muzzle", 0.3, alpha=0, scale_x=1, scale_y=1)
    hidden(a, "glow")

    a = r.anim("add_hp", 0.6, False)
    a.key("glow", 0, alpha=0, scale_x=0.5, scale_y=0.5).key("glow", 0.15, alpha=0.95, scale_x=1.0, scale_y=1.0)
    a.key("glow", 0.6, alpha=0, scale_x=1.3, scale_y=1.3)
    a.key("body", 0, scale_x=1, scale_y=1).key("body", 0.15, scale_x=1.05, scale_y=1.05).key("body", 0.6, scale_x=1, scale_y=1)
    a.key("head", 0, rotation=0).key("head", 0.15, rotation=-8).key("head", 0.6, rotation=0)
    a.key("hip", 0, y=0).key("hip", 0.15, y=0.03).key("hip", 0.6, y=0)
    hidden(a, "muzzle")
    return r

"""Animation recipes shared by the characters: idle breathing, walk cycles, strikes,
flinches and roars for humanoid rigs, tuned per character by a few numbers."""

import math

from rig import Rig


def idle(rig: Rig, d=1.0, bob=0.03, sway=3.0, arm=4.0, extra=None):
    a = rig.anim("dj", d, True)
    a.wave("hip", "y", bob, phase=0.0, base=-bob)
    a.wave("body", "rotation", sway * 0.5, phase=0.25)
    a.wave("body", "scale_y", 0.015, phase=0.5)
    a.wave("head", "rotation", sway, phase=0.35)
    a.wave("arm_f", "rotation", arm, phase=0.1)
    a.wave("arm_b", "rotation", -arm * 0.8, phase=0.2)
    if extra:
        extra(a)
    return a


def walk(rig: Rig, d=0.6, leg_len=1.4, stride=26.0, arm=18.0, lean=6.0, lift=0.1, limp=1.0, extra=None):
    """One stride per loop. Legs swing as pendulums; the hip drops as they spread so the feet
    stay on the ground; the leg swinging forward shortens a little to clear the ground."""
    a = rig.anim("xz", d, True)
    n = 16
    drop = leg_len * (1 - math.cos(math.radians(stride)))
    for i in range(n + 1):
        t = d * i / n
        ph = 2 * math.pi * i / n
        a.key("leg_f", t, rotation=-stride * math.cos(ph), scale_y=1 - lift * max(0.0, -math.sin(ph)))
        a.key("leg_b", t, rotation=stride * limp * math.cos(ph), scale_y=1 - lift * max(0.0, math.sin(ph)))
        a.key("hip", t, y=-drop * 0.5 * (1 + math.cos(2 * ph)), x=0.0)
        a.key("body", t, rotation=lean + 2.0 * math.sin(2 * ph))
        a.key("head", t, rotation=-3.0 * math.sin(2 * ph + 0.6))
        a.key("arm_f", t, rotation=arm * math.cos(ph))
        a.key("arm_b", t, rotation=-arm * math.cos(ph))
    if extra:
        extra(a)
    return a


def strike(rig: Rig, d=0.6, windup=130.0, hit=-70.0, back_arm=(30.0, -20.0), lean_back=-12.0,
           lean_hit=18.0, lunge=0.15, t_wind=0.3, t_hit=0.38, extra=None):
    """Wind up (the striking arm goes back), then a fast blow with a squash of the body."""
    a = rig.anim("gj", d, False)
    t0, tw, th, te = 0.0, t_wind * d / 0.6, t_hit * d / 0.6, d
    tq = th + 0.04 * d / 0.6
    a.key("arm_f", t0, rotation=0).key("arm_f", tw, rotation=windup).key("arm_f", th, rotation=hit)
    a.key("arm_f", tq, rotation=hit * 1.05).key("arm_f", te, rotation=0)
    a.key("arm_b", t0, rotation=0).key("arm_b", tw, rotation=back_arm[0]).key("arm_b", th, rotation=back_arm[1])
    a.key("arm_b", te, rotation=0)
    a.key("body", t0, rotation=0, scale_x=1, scale_y=1)
    a.key("body", tw, rotation=lean_back, scale_x=0.98, scale_y=1.04)
    a.key("body", th, rotation=lean_hit, scale_x=1.08, scale_y=0.9)
    a.key("body", tq, rotation=lean_hit, scale_x=1.06, scale_y=0.92)
    a.key("body", te, rotation=0, scale_x=1, scale_y=1)
    a.key("hip", t0, x=0, y=0).key("hip", tw, x=lunge * 0.6, y=0.02).key("hip", th, x=-lunge, y=-0.08)
    a.key("hip", te, x=0, y=0)
    a.key("head", t0, rotation=0).key("head", tw, rotation=-10).key("head", th, rotation=12).key("head", te, rotation=0)
    a.key("leg_f", t0, rotation=0).key("leg_f", th, rotation=-14).key("leg_f", te, rotation=0)
    a.key("leg_b", t0, rotation=0).key("leg_b", th, rotation=12).key("leg_b", te, rotation=0)
    if extra:
        extra(a, tw, th, te)
    return a


def flinch(rig: Rig, d=0.15, push=0.12, extra=None):
    a = rig.anim("aid", d, False)
    tp = d * 0.3
    a.key("hip", 0, x=0).key("hip", tp, x=push).key("hip", d, x=0)
    a.key("body", 0, rotation=0, scale_x=1).key("body", tp, rotation=-16, scale_x=0.94).key("body", d, rotation=0, scale_x=1)
    a.key("head", 0, rotation=0).key("head", tp, rotation=-18).key("head", d, rotation=0)
    a.key("arm_f", 0, rotation=0).key("arm_f", tp, rotation=22).key("arm_f", d, rotation=0)
    a.key("arm_b", 0, rotation=0).key("arm_b", tp, rotation=18).key("arm_b", d, rotation=0)
    if extra:
        extra(a, tp)
    return a


def roar(rig: Rig, d=0.8, arms_up=(-60.0, -40.0), extra=None):
    """The skill: crouch, then rear up with the arms thrown out and the head back, swelling."""
    a = rig.anim("shf", d, False)
    tc, tr, th = d * 0.25, d * 0.45, d * 0.7
    a.key("hip", 0, y=0).key("hip", tc, y=-0.12).key("hip", tr, y=0.06).key("hip", th, y=0.04).key("hip", d, y=0)
    a.key("body", 0, rotation=0, scale_x=1, scale_y=1)
    a.key("body", tc, rotation=16, scale_x=1.04, scale_y=0.94)
    a.key("body", tr, rotation=-14, scale_x=1.06, scale_y=1.08)
    a.key("body", th, rotation=-12, scale_x=1.05, scale_y=1.06)
    a.key("body", d, rotation=0, scale_x=1, scale_y=1)
    a.key("head", 0, rotation=0).key("head", tc, rotation=10).key("head", tr, rotation=-26)
    a.key("head", th, rotation=-22).key("head", d, rotation=0)
    for arm, up in (("arm_f", arms_up[0]), ("arm_b", arms_up[1])):
        a.key(arm, 0, rotation=0).key(arm, tc, rotation=20).key(arm, tr, rotation=up)
        a.key(arm, th, rotation=up * 0.9).key(arm, d, rotation=0)
    for i in range(7):  # the roar shakes
        t = tr + (th - tr) * i / 6
        a.key("hip", t, x=0.03 * (1 if i % 2 else -1) if 0 < i < 6 else 0)
    a.key("hip", 0, x=0).key("hip", d, x=0)
    if extra:
        extra(a, tc, tr, th)
    return a

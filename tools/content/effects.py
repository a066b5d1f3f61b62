"""Effect sprites (sparks, bursts, flames, explosions, glows, the shield) and the one-shot
and looping effect skeletons built from them, centred on their origin, about 1 unit wide."""

import math
import random

from chars.style import INK
from rig import Rig
from shapes import blob, curve, jagged, limb, poly, star
from svg import shade

PPU = 128


def spark(d):
    d.circle(0, 0, 0.5, d.radial([(0, "#fff6c8", 0.9), (40, "#ffd050", 0.45), (100, "#ff8a00", 0)]))
    d.poly(star(0, 0, 0.48, 0.07, 6, rot=8), "#ffe070", opacity=0.95)
    d.poly(star(0, 0, 0.3, 0.05, 6, rot=38), "#ffffff")
    d.circle(0, 0, 0.09, "#ffffff")


def burst(d):
    rnd = random.Random(7)
    d.circle(0, 0, 0.5, d.radial([(0, "#ffb08a", 0.6), (60, "#a01818", 0.35), (100, "#5a0808", 0)]))
    d.path(blob(jagged(0, 0, 0.26, 9, 0.55, 3)), fill="#8e1212", stroke="#3a0606", stroke_width=0.02)
    d.path(blob(jagged(0, 0, 0.15, 7, 0.4, 5)), fill="#c42a1e")
    for i in range(9):
        a = i * 2 * math.pi / 9 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(0.32, 0.45)
        d.circle(r * math.sin(a), r * math.cos(a), rnd.uniform(0.025, 0.05), "#a01616")
    d.circle(-0.05, 0.05, 0.05, "#ff8a6a", opacity=0.8)


def flame(d):
    outer = blob([(0.0, 0.45), (0.12, 0.2), (0.24, -0.05), (0.2, -0.3), (0.0, -0.42), (-0.2, -0.3),
                  (-0.24, -0.05), (-0.08, 0.12)])
    d.path(outer, fill=d.linear([(0, "#ffcf40"), (60, "#ff6a10"), (100, "#c41a08", 0.85)], 0, 100, 0, 0))
    inner = blob([(0.0, 0.16), (0.1, -0.05), (0.1, -0.25), (0.0, -0.34), (-0.1, -0.25), (-0.1, -0.05)])
    d.path(inner, fill=d.linear([(0, "#ffffff"), (50, "#fff1a0"), (100, "#ffc030", 0.9)], 0, 100, 0, 0))


def explosion(d):
    d.circle(0, 0, 0.5, d.radial([(0, "#fff3c0", 1), (35, "#ffb030", 0.9), (70, "#e04a10", 0.6), (100, "#601808", 0)]))
    d.path(blob(jagged(0, 0, 0.33, 11, 0.35, 11)), fill="#ff7a1a", opacity=0.95)
    d.path(blob(jagged(0, 0.02, 0.24, 9, 0.3, 13)), fill="#ffc040")
    d.path(blob(jagged(0, 0.03, 0.13, 7, 0.25, 17)), fill="#fff6d0")


def cloud(d, colours, top, opacity):
    """Four overlapping billows, darkest at the bottom, and a lit top."""
    for (x, y, r), c in zip(((-0.18, -0.08, 0.22), (0.16, -0.1, 0.2), (0.0, 0.12, 0.26), (-0.05, 0.05, 0.2)), colours):
        d.circle(x, y, r, c, opacity=opacity)
    d.circle(-0.08, 0.18, 0.1, top, opacity=0.7)


def smoke(d):
    cloud(d, ("#4a4644", "#4e4a48", "#5a5654", "#6a6664"), "#7e7a78", 0.85)


def ring(d):
    """The blast's shock front: a hot rim that shows how far the explosion reaches."""
    d.circle(0, 0, 0.5, d.radial([(0, "#ffd890", 0), (78, "#ffb040", 0), (90, "#ffe6a0", 0.85), (96, "#fff6d8", 1),
                                  (100, "#ff9a30", 0)]))
    d.circle(0, 0, 0.47, "none", stroke="#fff2c0", stroke_width=0.02, opacity=0.9)


def debris(d):
    d.path(poly([(-0.3, -0.1), (-0.12, 0.28), (0.24, 0.2), (0.32, -0.08), (0.05, -0.3)]), fill="#3a2a20",
           stroke=INK, stroke_width=0.05, stroke_linejoin="round")
    d.path(poly([(-0.12, 0.2), (0.18, 0.14), (0.05, 0.0)]), fill="#ff8a30", opacity=0.9)


def scorch(d):
    d.ellipse(0, 0, 0.5, 0.16, d.radial([(0, "#120a06", 0.85), (60, "#2a1a10", 0.55), (100, "#2a1a10", 0)]))
    d.ellipse(0, 0, 0.2, 0.06, "#ff6a10", opacity=0.55)


def puff(d):
    """A soft, pale cloud: what a fizzling enemy bomb leaves, with nothing hot in it."""
    cloud(d, ("#b8aec8", "#c2b8d0", "#d2c8de", "#e2dcea"), "#f4f0f8", 0.8)


def twinkle(d):
    d.circle(0, 0, 0.45, d.radial([(0, "#f2e6ff", 0.7), (100, "#c8a8ff", 0)]))
    d.poly(star(0, 0, 0.42, 0.08, 4), "#f6eeff", opacity=0.95)


def heal(d):
    d.circle(0, 0, 0.5, d.radial([(0, "#d8ffd0", 0.85), (45, "#5cff7a", 0.45), (100, "#20c040", 0)]))
    d.circle(0, 0, 0.42, "none", stroke="#8aff9a", stroke_width=0.02, opacity=0.6)


def plus(d):
    cross = poly([(-0.1, 0.3), (0.1, 0.3), (0.1, 0.1), (0.3, 0.1), (0.3, -0.1), (0.1, -0.1), (0.1, -0.3),
                  (-0.1, -0.3), (-0.1, -0.1), (-0.3, -0.1), (-0.3, 0.1), (-0.1, 0.1)])
    d.circle(0, 0, 0.45, d.radial([(0, "#a0ffb0", 0.6), (100, "#30e060", 0)]))
    d.path(cross, fill="#5cff7a", stroke="#106a22", stroke_width=0.05, stroke_linejoin="round")
    d.path(poly([(-0.06, 0.26), (0.02, 0.26), (0.02, 0.14), (-0.06, 0.14)]), fill="#e8ffe8")


def shield(d):
    d.circle(0, 0, 0.48, d.radial([(0, "#60c8ff", 0.05), (70, "#60c8ff", 0.2), (92, "#a8e6ff", 0.6), (100, "#ffffff", 0.9)]))
    for i in range(6):  # a faint hexagon lattice on the bubble
        a = math.radians(60 * i)
        cx, cy = 0.28 * math.sin(a), 0.28 * math.cos(a)
        hexa = [(cx + 0.11 * math.sin(math.radians(60 * k + 30)), cy + 0.11 * math.cos(math.radians(60 * k + 30))) for k in range(6)]
        d.path(poly(hexa), fill="none", stroke="#bfefff", stroke_width=0.012, opacity=0.55)
    d.path(curve([(-0.34, 0.16), (-0.24, 0.32), (-0.06, 0.4)]), stroke="#ffffff", stroke_width=0.04,
           stroke_linecap="round", opacity=0.85)


def mine(d):
    d.ellipse(0, -0.12, 0.4, 0.07, "#000000", opacity=0.35)
    d.path(blob([(-0.38, -0.12), (-0.36, 0.02), (0.36, 0.02), (0.38, -0.12)], tension=0.5),
           fill=d.linear([(0, "#7a8a58"), (100, "#3a4428")]), stroke=INK, stroke_width=0.025)
    d.path(blob([(-0.3, 0.0), (-0.26, 0.1), (0.26, 0.1), (0.3, 0.0)], tension=0.5),
           fill=d.linear([(0, "#8e9e68"), (100, "#4a5634")]), stroke=INK, stroke_width=0.025)
    d.rect(-0.08, 0.09, 0.16, 0.07, "#2a2e30", stroke=INK, stroke_width=0.02)
    for x in (-0.25, -0.1, 0.05, 0.2):
        d.rect(x, -0.085, 0.05, 0.05, "#2a3020")
    d.path(poly([(-0.36, -0.04), (0.36, -0.04)], close=False), stroke="#c8b040", stroke_width=0.025)


def mine_light(d):
    d.circle(0, 0, 0.16, d.radial([(0, "#ff5040", 0.9), (30, "#ff2a1a", 0.5), (100, "#ff0000", 0)]))
    d.circle(0, 0, 0.04, "#ff3a2a", stroke=INK, stroke_width=0.01)
    d.circle(-0.01, 0.01, 0.015, "#ffd0c8")


def shadow(d):
    d.ellipse(0, 0, 0.5, 0.11, d.radial([(0, "#000000", 0.45), (70, "#000000", 0.25), (100, "#000000", 0)]))


def build_sprites(rig_sprites):
    """The shared effect sprites, registered on an owner rig (written once)."""
    rig_sprites["art/shadow"] = ((-0.5, -0.11, 0.5, 0.11), shadow, 100)
    for name, box, fn in (("spark", 0.5, spark), ("burst", 0.5, burst), ("explosion", 0.5, explosion),
                          ("smoke", 0.5, smoke), ("heal", 0.5, heal), ("plus", 0.5, plus), ("shield", 0.5, shield),
                          ("ring", 0.5, ring), ("debris", 0.35, debris), ("puff", 0.5, puff), ("twinkle", 0.5, twinkle)):
        rig_sprites[f"art/fx_{name}"] = ((-box, -box, box, box), fn, PPU)
    rig_sprites["art/fx_fire"] = ((-0.3, -0.45, 0.3, 0.5), flame, PPU)
    rig_sprites["art/fx_scorch"] = ((-0.5, -0.16, 0.5, 0.16), scorch, PPU)
    rig_sprites["art/mine"] = ((-0.4, -0.2, 0.4, 0.2), mine, 100)
    rig_sprites["art/mine_light"] = ((-0.16, -0.16, 0.16, 0.16), mine_light, 100)


def _pop(a, bone, t0, t1, s0, s1, alpha_peak=1.0, hold=0.2):
    a.key(bone, 0, alpha=0, scale_x=s0, scale_y=s0)
    if t0 > 0:
        a.key(bone, t0 - 0.001 if t0 > 0.001 else 0, alpha=0, scale_x=s0, scale_y=s0)
    a.key(bone, t0, alpha=alpha_peak, scale_x=s0, scale_y=s0)
    a.key(bone, t0 + (t1 - t0) * hold, alpha=alpha_peak, scale_x=s0 + (s1 - s0) * 0.55, scale_y=s0 + (s1 - s0) * 0.55)
    a.key(bone, t1, alpha=0, scale_x=s1, scale_y=s1)
    if t1 < a.duration:
        a.key(bone, a.duration, alpha=0, scale_x=s1, scale_y=s1)


def hit_efx():
    r = Rig("fx")
    r.bone("spark", rotation=10).bone("spark2", rotation=40)
    r.slot("spark", "art/fx_spark", (-0.45, -0.45, 0.45, 0.45))
    r.slot("spark2", "art/fx_spark", (-0.3, -0.3, 0.3, 0.3))
    a = r.anim("hit_efx", 0.25, False)
    _pop(a, "spark", 0, 0.2, 0.5, 1.3)
    _pop(a, "spark2", 0.03, 0.25, 0.4, 1.4)
    a.key("spark", 0, rotation=0).key("spark", 0.25, rotation=25)
    a.key("spark2", 0, rotation=0).key("spark2", 0.25, rotation=-30)
    return r


def efx_dead():
    r = Rig("fx")
    for i, (x, y) in enumerate(((-0.25, 0.1), (0.22, 0.05), (0.0, 0.28))):
        r.bone(f"smoke{i}", x=x, y=y)
    r.bone("burst").bone("spark")
    for i in range(3):
        r.slot(f"smoke{i}", "art/fx_smoke", (-0.35, -0.35, 0.35, 0.35))
    r.slot("burst", "art/fx_burst", (-0.55, -0.55, 0.55, 0.55))
    r.slot("spark", "art/fx_spark", (-0.4, -0.4, 0.4, 0.4))
    a = r.anim("efx_dead", 0.5, False)
    _pop(a, "burst", 0, 0.45, 0.3, 1.35, hold=0.5)
    _pop(a, "spark", 0, 0.15, 0.6, 1.4)
    for i in range(3):
        _pop(a, f"smoke{i}", 0.06 + 0.04 * i, 0.5, 0.5, 1.3, alpha_peak=0.8, hold=0.3)
        a.key(f"smoke{i}", 0, y=0).key(f"smoke{i}", 0.5, y=0.25)
    return r


def efx_fire():
    r = Rig("fx")
    spots = ((-0.18, -0.05, 0.8), (0.16, -0.1, 0.75), (0.0, 0.05, 1.1))
    for i, (x, y, s) in enumerate(spots):
        r.bone(f"flame{i}", x=x, y=y, scale_x=s, scale_y=s)
        r.slot(f"flame{i}", "art/fx_fire", (-0.3, -0.45, 0.3, 0.5))
    a = r.anim("fire", 0.4, True)
    for i in range(3):
        a.wave(f"flame{i}", "scale_y", 0.16, cycles=2 if i != 1 else 1, phase=i * 0.33)
        a.wave(f"flame{i}", "scale_x", 0.08, cycles=2 if i != 1 else 1, phase=i * 0.33 + 0.5)
        a.wave(f"flame{i}", "rotation", 6, cycles=1, phase=i * 0.25, shape=math.sin)
        a.wave(f"flame{i}", "alpha", 0.12, cycles=2, phase=i * 0.2, base=0.86)
    return r


def efx_add_hp():
    r = Rig("fx")
    r.bone("glow")
    for i, x in enumerate((-0.3, 0.28, 0.0)):
        r.bone(f"plus{i}", x=x, y=-0.2)
    r.slot("glow", "art/fx_heal", (-0.6, -0.6, 0.6, 0.6))
    for i in range(3):
        r.slot(f"plus{i}", "art/fx_plus", (-0.16, -0.16, 0.16, 0.16))
    a = r.anim("add_hp", 0.6, False)
    _pop(a, "glow", 0, 0.6, 0.5, 1.25, alpha_peak=0.95, hold=0.35)
    for i in range(3):
        t0 = 0.05 + 0.1 * i
        _pop(a, f"plus{i}", t0, 0.6, 0.6, 1.0, hold=0.6)
        a.key(f"plus{i}", 0, y=0).key(f"plus{i}", t0, y=0).key(f"plus{i}", 0.6, y=0.6)
    return r


def efx_wudi():
    r = Rig("fx")
    r.bone("ring").bone("shield")
    r.slot("ring", "art/fx_shield", (-0.6, -0.6, 0.6, 0.6))
    r.slot("shield", "art/fx_shield", (-0.6, -0.6, 0.6, 0.6))
    a = r.anim("wudi", 1.0, True)
    a.wave("shield", "scale_x", 0.04, cycles=2)
    a.wave("shield", "scale_y", 0.04, cycles=2, phase=0.5)
    a.wave("shield", "alpha", 0.1, base=0.85)
    # a ripple: fades in on the bubble, spreads out and fades, then waits unseen for the next
    a.key("ring", 0, scale_x=1, scale_y=1, alpha=0).key("ring", 0.08, scale_x=1.02, scale_y=1.02, alpha=0.6)
    a.key("ring", 0.7, scale_x=1.3, scale_y=1.3, alpha=0).key("ring", 0.72, scale_x=1, scale_y=1, alpha=0)
    a.key("ring", 1.0, scale_x=1, scale_y=1, alpha=0)
    return r


def zha():
    r = Rig("fx")
    r.bone("mine").bone("light", "mine", 0, 0.16)
    r.slot("mine", "art/mine", (-0.4, -0.2, 0.4, 0.2))
    r.slot("light", "art/mine_light", (-0.16, -0.16, 0.16, 0.16))
    a = r.anim("dj", 1.0, True)
    a.keys("light", "alpha", [(0, 1), (0.12, 1), (0.2, 0.1), (0.88, 0.1), (1.0, 1)])
    a.keys("light", "scale_x", [(0, 1.6), (0.12, 1.2), (0.2, 0.8), (0.88, 0.8), (1.0, 1.6)])
    a.keys("light", "scale_y", [(0, 1.6), (0.12, 1.2), (0.2, 0.8), (0.88, 0.8), (1.0, 1.6)])
    return r


BLAST_HEIGHT = 0.3  # the fireball and the blast's area sit this far above the point it hits
BLAST_REACH = 1.0   # the area's radius at scale 1: the shock ring ends exactly there


def blast():
    """The damaging explosion: a flash, a fireball that swells to the blast's reach, a shock
    ring that marks it, flying debris, smoke and a scorch mark on the ground."""
    r = Rig("fx")
    rnd = random.Random("efx_bmob2")
    h = BLAST_HEIGHT
    smokes = 5
    for i in range(smokes):
        a = 2 * math.pi * i / smokes + rnd.uniform(-0.3, 0.3)
        r.bone(f"smoke{i}", x=0.45 * math.sin(a), y=h + 0.35 * math.cos(a))
    r.bone("scorch").bone("ring", y=h).bone("fire", y=h).bone("core", y=h).bone("flash", y=h)
    chunks = 6
    for i in range(chunks):
        r.bone(f"debris{i}", y=h)
    r.slot("scorch", "art/fx_scorch", (-0.8, -0.26, 0.8, 0.26))
    for i in range(smokes):
        r.slot(f"smoke{i}", "art/fx_smoke", (-0.6, -0.6, 0.6, 0.6))
    reach = BLAST_REACH
    r.slot("ring", "art/fx_ring", (-reach, -reach, reach, reach))
    r.slot("fire", "art/fx_explosion", (-0.8, -0.8, 0.8, 0.8))
    r.slot("core", "art/fx_explosion", (-0.45, -0.45, 0.45, 0.45))
    for i in range(chunks):
        r.slot(f"debris{i}", "art/fx_debris", (-0.09, -0.09, 0.09, 0.09))
    r.slot("flash", "art/fx_spark", (-1.0, -1.0, 1.0, 1.0))

    a = r.anim("efx_bmob", 0.5, False)
    _pop(a, "flash", 0, 0.12, 0.8, 1.6)
    _pop(a, "fire", 0, 0.45, 0.4, 1.25, hold=0.45)
    _pop(a, "core", 0, 0.3, 0.6, 1.3, hold=0.4)
    a.key("fire", 0, rotation=0).key("fire", 0.5, rotation=25)
    a.key("ring", 0, alpha=1, scale_x=0.25, scale_y=0.25).key("ring", 0.16, alpha=1, scale_x=0.9, scale_y=0.9)
    a.key("ring", 0.3, alpha=0, scale_x=1.0, scale_y=1.0).key("ring", 0.5, alpha=0, scale_x=1.0, scale_y=1.0)
    a.key("scorch", 0, alpha=0, scale_x=0.5, scale_y=0.5).key("scorch", 0.06, alpha=1, scale_x=1, scale_y=1)
    a.key("scorch", 0.35, alpha=1, scale_x=1, scale_y=1).key("scorch", 0.5, alpha=0, scale_x=1.05, scale_y=1.05)
    for i in range(chunks):
        ang = 2 * math.pi * (i + 0.5) / chunks + rnd.uniform(-0.25, 0.25)
        dist = rnd.uniform(0.75, 1.05) * reach
        dx, dy = dist * math.sin(ang), dist * math.cos(ang)
        spin = rnd.choice((-1, 1)) * rnd.uniform(200, 420)
        a.key(f"debris{i}", 0, x=0, y=0, rotation=0, alpha=1)
        a.key(f"debris{i}", 0.22, x=dx * 0.8, y=dy * 0.8 + 0.1, rotation=spin * 0.6, alpha=1)
        a.key(f"debris{i}", 0.4, x=dx, y=dy - 0.15, rotation=spin, alpha=0)
        a.key(f"debris{i}", 0.5, x=dx, y=dy - 0.15, rotation=spin, alpha=0)
    for i in range(smokes):
        t0 = 0.08 + 0.03 * i
        _pop(a, f"smoke{i}", t0, 0.5, 0.5, 1.4, alpha_peak=0.85, hold=0.4)
        a.key(f"smoke{i}", 0, y=0).key(f"smoke{i}", 0.5, y=0.35)
    return r


def fizzle():
    """The harmless explosion: a pale puff with a few twinkles, cool and soft, nothing that
    burns; it reads as a dud next to the damaging blast."""
    r = Rig("fx")
    h = BLAST_HEIGHT
    spots = ((-0.22, h - 0.05, 0.9), (0.2, h - 0.08, 0.85), (0.0, h + 0.14, 1.0), (0.02, h, 0.75))
    for i, (x, y, sc) in enumerate(spots):
        r.bone(f"puff{i}", x=x, y=y, scale_x=sc, scale_y=sc)
    twinkles = ((-0.3, h + 0.3), (0.32, h + 0.22), (0.05, h + 0.45))
    for i, (x, y) in enumerate(twinkles):
        r.bone(f"twinkle{i}", x=x, y=y)
    for i in range(len(spots)):
        r.slot(f"puff{i}", "art/fx_puff", (-0.45, -0.45, 0.45, 0.45))
    for i in range(len(twinkles)):
        r.slot(f"twinkle{i}", "art/fx_twinkle", (-0.12, -0.12, 0.12, 0.12))
    a = r.anim("efx_bmob", 0.5, False)
    for i in range(len(spots)):
        _pop(a, f"puff{i}", 0.02 * i, 0.5, 0.35, 1.15, alpha_peak=0.8, hold=0.5)
        a.key(f"puff{i}", 0, y=0).key(f"puff{i}", 0.5, y=0.18)
    for i in range(len(twinkles)):
        _pop(a, f"twinkle{i}", 0.08 + 0.07 * i, 0.35 + 0.05 * i, 0.4, 1.2, hold=0.3)
    return r


def bzh():
    r = Rig("fx")
    r.bone("smoke").bone("burst").bone("spark")
    r.slot("smoke", "art/fx_smoke", (-0.4, -0.4, 0.4, 0.4))
    r.slot("burst", "art/fx_explosion", (-0.35, -0.35, 0.35, 0.35))
    r.slot("spark", "art/fx_spark", (-0.4, -0.4, 0.4, 0.4))
    a = r.anim("bzh", 0.4, False)
    _pop(a, "spark", 0, 0.12, 0.5, 1.3)
    _pop(a, "burst", 0, 0.3, 0.5, 1.2, hold=0.4)
    _pop(a, "smoke", 0.05, 0.4, 0.5, 1.4, alpha_peak=0.8, hold=0.4)
    a.key("smoke", 0, y=0).key("smoke", 0.4, y=0.15)
    return r


SKELETONS = {
    "hit_efx": hit_efx, "efx_dead": efx_dead, "efx_fire": efx_fire, "efx_add_hp": efx_add_hp,
    "efx_wudi": efx_wudi, "zha": zha, "bzh": bzh,
    "efx_bmob": fizzle, "efx_bmob2": blast,
}

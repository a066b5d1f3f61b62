"""Pictures for the interface: the two tutorial images, the three task overlays and the
five portraits of the team. The characters in them are the game's own rigs, posed."""

import importlib
import math

import effects
import scenery
from chars.style import INK, LOOK
from rig import compose
from shapes import blob, curve, limb, poly, star
from svg import Doc, mix, shade, write


def shared_draws():
    sprites = {}
    effects.build_sprites(sprites)
    return sprites


def rig(name):
    return importlib.import_module(f"chars.{name}").build()


def embed(d, other, transform):
    """Draws another picture into d under a transform, renaming its gradient ids."""
    prefix = f"e{len(d.defs)}_"
    d.defs.extend(x.replace('id="', f'id="{prefix}') for x in other.defs)
    d.group(transform)
    d.body.extend(x.replace("url(#", f"url(#{prefix}") for x in other.body)
    d.end()


def thumb(d, x, y, s, pressed):
    """A thumb reaching in from the lower right with its tip at (x, y): pressing the stick,
    or lifted off it with motion marks."""
    d.group(f"translate({x} {y}) scale({s})")
    skin, shade_ = "#f0c8a0", "#c8946a"
    d.path(blob([(30, 60), (60, 40), (110, 60), (120, 110), (40, 110)]), fill=skin, stroke=INK, stroke_width=3)
    d.path(limb([(0, 0), (26, 30), (52, 56)], [15, 17, 20]), fill=skin, stroke=INK, stroke_width=3)
    d.path(limb([(2, 4), (14, 18)], [7, 7]), fill="#fbe6d4", stroke=shade_, stroke_width=2)
    d.path(curve([(24, 44), (34, 36)]), stroke=shade_, stroke_width=2.5, stroke_linecap="round")
    d.path(curve([(30, 50), (40, 42)]), stroke=shade_, stroke_width=2.5, stroke_linecap="round")
    if not pressed:
        for k in range(3):
            a = math.radians(-150 + k * 35)
            d.line(-4 + 24 * math.cos(a), -4 + 24 * math.sin(a), -4 + 36 * math.cos(a), -4 + 36 * math.sin(a),
                   "#ffffff", 4, stroke_linecap="round")
    d.end()


def joystick(d, x, y, dx, dy, night):
    d.circle(x, y, 70, "#0a0e16", opacity=0.45)
    d.circle(x, y, 70, "none", stroke="#ffffff", stroke_width=4, opacity=0.7)
    d.circle(x + dx + 2, y + dy + 4, 32, "#000000", opacity=0.3)
    d.circle(x + dx, y + dy, 32, d.radial([(0, "#ffffff"), (100, "#9aa6b4")], cx=38, cy=32, r=70), stroke=INK, stroke_width=3)


def dashed_arrow(d, pts, color):
    d.path(curve(pts), stroke=color, stroke_width=9, stroke_dasharray="18 12", stroke_linecap="round")
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + 22 * math.cos(a), y1 + 22 * math.sin(a)), (x1 + 16 * math.cos(a + 2.2), y1 + 16 * math.sin(a + 2.2)),
           (x1 + 16 * math.cos(a - 2.2), y1 + 16 * math.sin(a - 2.2))]
    d.path(poly(tip), fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")


def frame(d, night):
    top, bottom = ("#1a2448", "#2c3454") if night else ("#e8d8b8", "#c8b08a")
    d.rect(4, 4, 692, 392, d.linear([(0, top), (62, mix(top, bottom, 0.6)), (63, bottom), (100, shade(bottom, -0.2))]),
           rx=24, ry=24, stroke="#0e1114", stroke_width=6)


def teach_day():
    d = Doc(700, 400)
    frame(d, False)
    room = scenery.shelter(True)
    embed(d, room, "translate(330 56) scale(0.78)")
    draws = shared_draws()
    compose(rig("gunner"), d, 250, 330, 120, "xz", 0.1, flip=True, draws=draws)
    dashed_arrow(d, [(300, 300), (380, 270), (450, 240), (500, 224)], "#ffd23a")
    d.circle(502, 200, 44, d.radial([(0, "#fff0a0", 0.7), (100, "#ffd23a", 0)]))
    joystick(d, 110, 300, 36, -18, False)
    thumb(d, 150, 288, 0.8, True)
    d.path(curve([(100, 232), (130, 222), (160, 238)]), stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8)
    return d


def teach_night():
    d = Doc(700, 400)
    frame(d, True)
    draws = shared_draws()
    for x, who, flip, t in ((252, "enemy0", True, 0.2), (640, "enemy3", False, 0.4)):
        compose(rig(who), d, x, 318, 42, "xz", t, flip=flip, draws=draws)
    compose(rig("gunner"), d, 430, 320, 130, "gj", 0.03, draws=draws)
    for x in (284, 326):  # tracers flying left
        d.path(blob([(x, 246), (x + 6, 241), (x + 36, 245), (x + 36, 247), (x + 6, 251)]), fill="#ffd040", opacity=0.95)
        d.ellipse(x + 6, 246, 8, 4, "#ffffff")
    for x, dirn in ((22, 1), (678, -1)):  # enemies come from both sides
        d.path(poly([(x, 90), (x + dirn * 40, 120), (x, 150), (x, 134), (x - dirn * 14, 134), (x - dirn * 14, 106), (x, 106)]),
               fill="#e03020", stroke=INK, stroke_width=3, stroke_linejoin="round")
    joystick(d, 100, 305, 0, 0, True)
    thumb(d, 140, 250, 0.7, False)
    return d


def task_repair():
    d = Doc(160, 160)
    d.circle(80, 80, 76, d.linear([(0, "#4a5058"), (100, "#22262c")]), stroke=INK, stroke_width=4)
    embed(d, scenery.barricade(), "translate(52 26) rotate(-8) scale(0.55 0.17)")
    # a hammer striking, with sparks
    d.group("rotate(-35 96 70)")
    d.rect(92, 56, 10, 64, "#8a5a30", rx=4, ry=4, stroke=INK, stroke_width=3)
    d.rect(74, 40, 46, 22, d.linear([(0, "#d8dde2"), (100, "#6a727a")]), rx=4, ry=4, stroke=INK, stroke_width=3)
    d.end()
    d.path(poly(star(64, 70, 16, 5, 5)), fill="#ffe070", stroke=INK, stroke_width=2)
    for x, y in ((44, 60), (52, 92), (36, 80)):
        d.circle(x, y, 3, "#ffd040")
    return d


def task_scavenge():
    d = Doc(160, 160)
    d.circle(80, 80, 76, d.linear([(0, "#5a4a3a"), (100, "#2a2018")]), stroke=INK, stroke_width=4)
    # a sack of meat and a crate
    d.rect(84, 84, 52, 44, "#8a5a30", stroke=INK, stroke_width=3)
    d.line(84, 84, 136, 128, "#5a3a1e", 3)
    d.line(136, 84, 84, 128, "#5a3a1e", 3)
    d.path(blob([(28, 128), (24, 92), (40, 66), (70, 62), (88, 90), (84, 128)]), fill=d.linear([(0, "#c8b080"), (100, "#8a7048")]),
           stroke=INK, stroke_width=3)
    d.path(poly([(44, 66), (66, 62), (62, 54), (48, 56)]), fill="#6a5434", stroke=INK, stroke_width=2.5)
    embed(d, _meat_icon(), "translate(34 22) scale(0.8)")
    d.path(curve([(30, 118), (56, 122), (80, 116)]), stroke="#6a5434", stroke_width=2.5)
    return d


def _meat_icon():
    import ui
    return ui.meat()


def task_search():
    d = Doc(160, 160)
    d.circle(80, 80, 76, d.linear([(0, "#2a3e58"), (100, "#141e2c")]), stroke=INK, stroke_width=4)
    # a searchlight sweep over rubble and a magnifier
    d.path(poly([(20, 140), (30, 140), (150, 40), (120, 20)]), fill="#fff0b0", opacity=0.25)
    for x, y, w, h in ((30, 118, 36, 14), (60, 124, 44, 12), (96, 116, 34, 18)):
        d.rect(x, y, w, h, "#5a5e62", stroke=INK, stroke_width=2.5)
    d.circle(72, 70, 30, d.radial([(0, "#d8f0ff", 0.7), (100, "#80b8e0", 0.4)]), stroke=INK, stroke_width=5)
    d.circle(72, 70, 30, "none", stroke="#c8ccd0", stroke_width=3)
    d.path(limb([(94, 92), (122, 120)], [7, 8]), fill="#3a2a20", stroke=INK, stroke_width=3)
    d.path(curve([(56, 56), (64, 48), (76, 46)]), stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.8)
    return d


def portrait_base(d, bg):
    d.rect(3, 3, 154, 154, d.linear([(0, shade(bg, 0.2)), (100, shade(bg, -0.35))]), rx=18, ry=18, stroke=INK, stroke_width=5)


def bust(d, skin, shirt, x=80):
    d.path(blob([(x - 58, 160), (x - 52, 124), (x - 24, 108), (x + 24, 108), (x + 52, 124), (x + 58, 160)]), fill=shirt,
           stroke=INK, stroke_width=4)
    d.path(limb([(x, 112), (x, 96)], [13, 13]), fill=shade(skin, -0.2), stroke=INK, stroke_width=3.5)


def face(d, skin, x=80, y=70, beard=None, brow="#2a1a10", eyes="#1a1410"):
    d.path(blob([(x - 30, y - 4), (x - 28, y - 34), (x, y - 44), (x + 28, y - 34), (x + 30, y - 4), (x + 22, y + 24),
                 (x, y + 32), (x - 22, y + 24)]), fill=d.linear([(0, shade(skin, 0.1)), (100, shade(skin, -0.15))]),
           stroke=INK, stroke_width=4)
    for ex in (x - 12, x + 12):
        d.ellipse(ex, y, 4, 5, eyes)
        d.circle(ex - 1, y - 1.5, 1.4, "#ffffff")
        d.line(ex - 8, y - 11, ex + 7, y - 12, brow, 4, stroke_linecap="round")
    d.path(curve([(x - 3, y + 2), (x - 5, y + 10), (x + 2, y + 12)]), stroke=shade(skin, -0.4), stroke_width=2.5)
    if beard:
        d.path(blob([(x - 28, y + 4), (x - 20, y + 30), (x, y + 38), (x + 20, y + 30), (x + 28, y + 4), (x + 14, y + 18),
                     (x - 14, y + 18)]), fill=beard, stroke=INK, stroke_width=3)
    d.path(curve([(x - 9, y + 20), (x, y + 23), (x + 9, y + 20)]), stroke="#6a2a1a", stroke_width=3, stroke_linecap="round")
    for ex in (x - 31, x + 31):
        d.ellipse(ex, y + 2, 5, 8, shade(skin, -0.1), stroke=INK, stroke_width=3)


def architect():
    d = Doc(160, 160)
    portrait_base(d, "#6a5a8a")
    skin = "#e8c0a0"
    bust(d, skin, "#d8d0c0")
    d.path(poly([(80, 108), (70, 140), (80, 150), (90, 140)]), fill="#3a4a7a", stroke=INK, stroke_width=2.5)
    face(d, skin, brow="#5a4a3a")
    d.path(blob([(48, 52), (50, 30), (80, 22), (110, 30), (112, 52), (96, 40), (64, 40)]), fill="#7a5a3a", stroke=INK, stroke_width=3)
    for ex in (68, 92):  # round spectacles
        d.circle(ex, 70, 10, "none", stroke=INK, stroke_width=3)
    d.line(78, 70, 82, 70, INK, 3)
    d.path(poly([(112, 120), (150, 96), (156, 104), (118, 128)]), fill="#3a7ac0", stroke=INK, stroke_width=2.5)  # rolled plans
    d.circle(153, 100, 5, "#e8f0ff", stroke=INK, stroke_width=2)
    return d


def engineer():
    d = Doc(160, 160)
    portrait_base(d, "#9a7a3a")
    skin = "#d8a078"
    bust(d, skin, "#3a5a8a")
    d.rect(56, 120, 48, 40, "#2a4a7a", stroke=INK, stroke_width=3)
    face(d, skin, beard="#5a3a24")
    d.path(blob([(44, 56), (46, 30), (80, 16), (114, 30), (116, 56)]), fill="#f0c020", stroke=INK, stroke_width=4)
    d.rect(40, 50, 80, 9, "#d8a818", stroke=INK, stroke_width=3)
    d.path(limb([(128, 150), (140, 112)], [5, 5]), fill="#8a949e", stroke=INK, stroke_width=2.5)  # wrench
    d.path(blob([(132, 112), (134, 98), (142, 96), (148, 100), (146, 112)]), fill="#8a949e", stroke=INK, stroke_width=2.5)
    return d


def hound_portrait():
    d = Doc(160, 160)
    portrait_base(d, "#8a5a3a")
    fur, dark = "#c08a50", "#6a4424"
    d.path(blob([(20, 160), (28, 120), (60, 100), (100, 100), (132, 120), (140, 160)]), fill=fur, stroke=INK, stroke_width=4)
    d.path(blob([(50, 134), (80, 128), (110, 134), (108, 148), (52, 148)]), fill="#c0302a", stroke=INK, stroke_width=3)  # collar
    d.circle(80, 150, 7, "#f0c020", stroke=INK, stroke_width=2.5)
    d.path(blob([(40, 70), (46, 40), (80, 28), (114, 40), (120, 70), (108, 104), (80, 114), (52, 104)]), fill=fur, stroke=INK, stroke_width=4)
    for side in (-1, 1):
        d.path(blob([(80 + side * 28, 40), (80 + side * 50, 36), (80 + side * 54, 80), (80 + side * 38, 70)]), fill=dark,
               stroke=INK, stroke_width=3.5)
    d.path(blob([(58, 88), (80, 76), (102, 88), (96, 108), (80, 114), (64, 108)]), fill="#f0d8b0", stroke=INK, stroke_width=3)
    d.path(blob([(72, 84), (80, 80), (88, 84), (80, 92)]), fill="#1a1410")
    for ex in (64, 96):
        d.ellipse(ex, 64, 6, 7, "#1a1410")
        d.circle(ex - 2, 62, 2, "#ffffff")
    d.path(curve([(72, 100), (80, 104), (88, 100)]), stroke=INK, stroke_width=3)
    d.path(limb([(84, 104), (86, 116)], [5, 6]), fill="#e86a7a", stroke=INK, stroke_width=2.5)
    return d


def pilot():
    d = Doc(160, 160)
    portrait_base(d, "#3a6a9a")
    skin = "#f0c8a8"
    bust(d, skin, "#6a4a2a")
    d.path(blob([(36, 132), (60, 116), (80, 124), (100, 116), (124, 132), (110, 144), (50, 144)]), fill="#e8e0d0", stroke=INK, stroke_width=3)
    face(d, skin, brow="#3a2a1a")
    d.path(blob([(44, 74), (42, 36), (80, 18), (118, 36), (116, 74), (108, 50), (52, 50)]), fill="#7a5230", stroke=INK, stroke_width=4)
    d.path(blob([(38, 70), (44, 96), (54, 94), (52, 66)]), fill="#7a5230", stroke=INK, stroke_width=3)
    d.path(blob([(122, 70), (116, 96), (106, 94), (108, 66)]), fill="#7a5230", stroke=INK, stroke_width=3)
    for ex in (64, 96):  # goggles pushed up
        d.circle(ex, 42, 13, d.linear([(0, "#b8e0ff"), (100, "#4a7aa8")]), stroke=INK, stroke_width=4)
    d.rect(74, 38, 12, 7, "#3a2a1a")
    return d


def sapper():
    d = Doc(160, 160)
    portrait_base(d, "#5a7a3a")
    skin = "#c89070"
    bust(d, skin, "#4a5a34")
    d.path(poly([(40, 126), (120, 150), (118, 158), (38, 134)]), fill="#2a2a22", stroke=INK, stroke_width=2)
    for x in (52, 70, 88, 106):
        d.rect(x, 128 + (x - 52) * 0.3, 8, 14, "#c8a040", stroke=INK, stroke_width=1.5)
    face(d, skin, brow="#1a1410")
    d.path(blob([(46, 56), (48, 34), (80, 24), (112, 34), (114, 56), (80, 50)]), fill="#2a2a2a", stroke=INK, stroke_width=3)  # beanie
    d.rect(44, 48, 72, 12, "#3a3a3a", rx=5, ry=5, stroke=INK, stroke_width=3)
    d.path(curve([(58, 84), (70, 90), (66, 100)]), stroke="#8a3a2a", stroke_width=3)  # scar
    d.path(limb([(126, 130), (140, 104)], [6, 7]), fill="#6a7a4a", stroke=INK, stroke_width=2.5)  # a mine detector
    d.ellipse(142, 98, 12, 6, "#3a3a3a", stroke=INK, stroke_width=2.5)
    return d


PICTURES = {
    "game/img_teach0": teach_day, "game/img_teach1": teach_night, "game/img_ing_xiu": task_repair,
    "game/img_ing_sao": task_scavenge, "game/img_ing_search": task_search, "game/img_head0": architect,
    "game/img_head1": engineer, "game/img_head2": hound_portrait, "game/img_head3": pilot, "game/img_head4": sapper,
}


def build(assets):
    for path, make in PICTURES.items():
        write(assets, path, make())

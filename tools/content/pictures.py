"""Pictures for the interface: the two tutorial images, the three task overlays and the
five portraits of the team. The characters in them are the game's own rigs, posed."""

import importlib
import math

import effects
import scenery
import ui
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


# The tutorial cards are 960 x 440: a title strip on top, then side-by-side steps, each a
# small scene over a caption strip. Every word (title, step numbers, captions, the counter's
# number) is a label of the overlay in assets/scenes/Game.json, placed over the spaces below.
CARD_W, CARD_H = 960, 440
SCENE_TOP, SCENE_BOTTOM, CAPTION_BOTTOM = 80, 330, 428


def card(d, night):
    d.rect(4, 4, CARD_W - 8, CARD_H - 8, d.linear([(0, "#3c444e"), (100, "#1e2228")]), rx=26, ry=26, stroke="#0e1114",
           stroke_width=6)
    d.rect(14, 12, CARD_W - 28, 54, d.linear([(0, "#ffffff", 0.12), (100, "#ffffff", 0)]), rx=14, ry=14)
    d.line(60, 66, CARD_W - 60, 66, "#ffd23a" if not night else "#8aa8ff", 3, opacity=0.6)


def step(d, x0, x1, night, number_at=True):
    """One step of a card: its scene's sky and ground, the caption strip under it, and the
    disc that carries the step's number (the digit is a label)."""
    sky, ground = (("#1a2448", "#2c3454"), ("#2a3050", "#161a2c")) if night else (("#e8d8b8", "#f4e8d0"), ("#c8b08a", "#a48a64"))
    w = x1 - x0
    d.rect(x0, SCENE_TOP, w, CAPTION_BOTTOM - SCENE_TOP, "#0e1114", rx=16, ry=16)
    d.rect(x0 + 3, SCENE_TOP + 3, w - 6, 150, d.linear([(0, sky[0]), (100, sky[1])]), rx=13, ry=13)
    d.rect(x0 + 3, SCENE_TOP + 130, w - 6, SCENE_BOTTOM - SCENE_TOP - 130, d.linear([(0, ground[0]), (100, ground[1])]))
    d.rect(x0 + 3, SCENE_BOTTOM, w - 6, CAPTION_BOTTOM - SCENE_BOTTOM - 3, d.linear([(0, "#262b32"), (100, "#1a1e23")]),
           rx=13, ry=13)
    d.rect(x0 + 3, SCENE_BOTTOM, w - 6, 14, "#262b32")
    if number_at:
        d.circle(x0 + 26, SCENE_TOP + 24, 17, "#ffd23a", stroke=INK, stroke_width=3)


def row_line(d, x0, x1, y, night):
    d.line(x0, y, x1, y, "#ffffff" if night else "#6a5434", 2, stroke_dasharray="10 10", opacity=0.35)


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


def joystick(d, x, y, dx, dy, r=70):
    k = r / 70
    d.circle(x, y, r, "#0a0e16", opacity=0.45)
    d.circle(x, y, r, "none", stroke="#ffffff", stroke_width=4, opacity=0.7)
    d.circle(x + dx + 2, y + dy + 4, 32 * k, "#000000", opacity=0.3)
    d.circle(x + dx, y + dy, 32 * k, d.radial([(0, "#ffffff"), (100, "#9aa6b4")], cx=38, cy=32, r=70), stroke=INK,
             stroke_width=3)


def arrow_keys(d, cx, cy, size):
    """The four arrow keys of a keyboard, each cap with its arrow."""
    for kx, ky, angle in ((0, -1, 0), (-1, 0, -90), (0, 0, 180), (1, 0, 90)):
        x, y = cx + kx * (size + 6), cy + ky * (size + 6)
        d.rect(x - size / 2, y - size / 2 + 4, size, size, "#0e1114", rx=7, ry=7)
        d.rect(x - size / 2, y - size / 2, size, size, d.linear([(0, "#f4f4f0"), (100, "#b8bcc2")]), rx=7, ry=7,
               stroke=INK, stroke_width=2.5)
        d.group(f"rotate({angle} {x} {y})")
        d.path(poly([(x, y - size * 0.26), (x + size * 0.22, y + size * 0.06), (x + size * 0.08, y + size * 0.06),
                     (x + size * 0.08, y + size * 0.26), (x - size * 0.08, y + size * 0.26), (x - size * 0.08, y + size * 0.06),
                     (x - size * 0.22, y + size * 0.06)]), fill="#2a3038")
        d.end()


def dashed_arrow(d, pts, color, width=9):
    d.path(curve(pts), stroke=color, stroke_width=width, stroke_dasharray="18 12", stroke_linecap="round")
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + 22 * math.cos(a), y1 + 22 * math.sin(a)), (x1 + 16 * math.cos(a + 2.2), y1 + 16 * math.sin(a + 2.2)),
           (x1 + 16 * math.cos(a - 2.2), y1 + 16 * math.sin(a - 2.2))]
    d.path(poly(tip), fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")


def mark_hit(d, x, y):
    """A green tick: this one is shot."""
    d.circle(x, y, 17, "#2a9a3a", stroke=INK, stroke_width=3)
    d.path(poly([(x - 9, y), (x - 3, y + 7), (x + 10, y - 8)], close=False), stroke="#ffffff", stroke_width=5,
           stroke_linecap="round", stroke_linejoin="round")


def mark_missed(d, x, y):
    """A red cross: this one is not shot."""
    d.circle(x, y, 17, "#c8281e", stroke=INK, stroke_width=3)
    d.line(x - 7, y - 7, x + 7, y + 7, "#ffffff", 5, stroke_linecap="round")
    d.line(x + 7, y - 7, x - 7, y + 7, "#ffffff", 5, stroke_linecap="round")


def tracer(d, x, y):
    """A shot flying right."""
    d.path(blob([(x + 36, y), (x + 30, y - 5), (x, y - 1), (x, y + 1), (x + 30, y + 5)]), fill="#ffd040", opacity=0.95)
    d.ellipse(x + 30, y, 8, 4, "#ffffff")


def teach_day():
    """Walking: drag in the lower left (or the arrow keys), and walk into the shelter's door."""
    d = Doc(CARD_W, CARD_H)
    card(d, False)
    draws = shared_draws()
    step(d, 16, 420, False)
    joystick(d, 112, 214, 36, -12, r=62)
    thumb(d, 146, 202, 0.66, True)
    d.path(curve([(100, 140), (128, 130), (156, 144)]), stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8)
    arrow_keys(d, 344, 222, 40)
    step(d, 436, 944, False)
    embed(d, scenery.shelter(True), "translate(610 92) scale(0.74)")
    compose(rig("gunner"), d, 530, 316, 110, "xz", 0.1, flip=True, draws=draws)
    dashed_arrow(d, [(570, 296), (640, 288), (720, 276), (768, 268)], "#ffd23a")
    d.circle(773, 236, 40, d.radial([(0, "#fff0a0", 0.7), (100, "#ffd23a", 0)]))
    return d


def teach_night():
    """Shooting: line up with an enemy's row, let go of the stick, and the gunner fires the
    way he faces along his own row; the skull counter is the enemies left tonight."""
    d = Doc(CARD_W, CARD_H)
    card(d, True)
    draws = shared_draws()
    upper, lower = 236, 304  # two rows of the battlefield, at the feet
    gun = 75                 # the gun's height over the feet

    # 1: walk up or down onto the enemy's row
    step(d, 16, 286, True)
    for y in (upper, lower):
        row_line(d, 24, 278, y, True)
    d.group(opacity=0.35)
    compose(rig("gunner"), d, 96, upper, 78, "dj", 0.0, flip=True, draws=draws)
    d.end()
    dashed_arrow(d, [(140, upper - 20), (142, upper + 4), (142, lower - 36)], "#ffd23a", width=7)
    compose(rig("gunner"), d, 96, lower, 78, "xz", 0.2, flip=True, draws=draws)
    compose(rig("enemy0"), d, 236, lower, 28, "xz", 0.3, draws=draws)
    joystick(d, 228, 140, 0, 18, r=34)
    thumb(d, 232, 160, 0.45, True)

    # 2: let go: he fires the way he faces, along his own row only
    step(d, 302, 722, True)
    for y in (upper + 14, lower + 14):
        row_line(d, 310, 714, y, True)
    row = upper + 14
    d.rect(446, row - 14, 266, 28, "#ffd23a", opacity=0.22, rx=12, ry=12)
    d.rect(446, row - 14, 266, 28, "none", rx=12, ry=12, stroke="#ffd23a", stroke_width=2.5, stroke_dasharray="12 8",
           opacity=0.85)
    compose(rig("enemy4"), d, 350, row, 29, "xz", 0.1, flip=True, draws=draws)   # behind him
    compose(rig("gunner"), d, 430, row, 88, "gj", 0.03, flip=True, draws=draws)
    compose(rig("enemy0"), d, 664, row, 30, "aid", 0.05, draws=draws)            # in his row: hit
    compose(rig("enemy3"), d, 560, lower + 14, 28, "xz", 0.4, draws=draws)       # on another row
    for x in (516, 570):
        tracer(d, x, row - gun)
    d.path(poly(star(642, row - gun + 4, 20, 8, 6)), fill="#fff0a0", stroke="#ff9a20", stroke_width=3)
    mark_hit(d, 668, row - 126)
    mark_missed(d, 384, row - 118)
    mark_missed(d, 612, lower - 40)
    joystick(d, 352, 300, 0, 0, r=24)
    thumb(d, 366, 276, 0.38, False)

    # 3: the skull counter: the enemies still to come or still standing tonight
    step(d, 738, 944, True)
    d.rect(760, 110, 168, 62, "#000000", opacity=0.55, rx=14, ry=14, stroke="#8aa8ff", stroke_width=2)
    embed(d, ui.skull(), "translate(772 117) scale(0.75)")
    for i in range(5):
        x = 768 + i * 36
        compose(rig("enemy0"), d, x + 14, 312, 18, "xz", 0.1 * i, draws=draws)
    d.path(poly([(770, 204), (770, 196), (918, 196), (918, 204)], close=False), stroke="#8aa8ff", stroke_width=3)
    dashed_arrow(d, [(844, 196), (844, 188), (844, 182)], "#8aa8ff", width=5)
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
    embed(d, ui.meat(), "translate(34 22) scale(0.8)")
    d.path(curve([(30, 118), (56, 122), (80, 116)]), stroke="#6a5434", stroke_width=2.5)
    return d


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

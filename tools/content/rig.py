"""A character or effect rig: bones, and the sprites drawn in each bone's own space, so the
art and the skeleton JSON are produced from one description and always agree."""

import json
import math
import os

import svg

NEUTRAL = {"x": 0.0, "y": 0.0, "rotation": 0.0, "scale_x": 1.0, "scale_y": 1.0, "alpha": 1.0}


class Rig:
    def __init__(self, who, ppu=100):
        self.who, self.ppu = who, ppu
        self.bones = [{"name": "root"}]
        self.slots = []
        self.sprites = {}  # sprite path -> (box, draw function)
        self.animations = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0, scale_x=1.0, scale_y=1.0):
        b = {"name": name, "parent": parent, "x": x, "y": y, "rotation": rotation}
        if scale_x != 1 or scale_y != 1:
            b.update(scale_x=scale_x, scale_y=scale_y)
        self.bones.append(b)
        return self

    def part(self, bone, name, box, draw, ppu=None):
        """A sprite "art/<who>_<name>" drawn by draw(doc) over box (x0, y0, x1, y1) of the bone."""
        path = f"art/{self.who}_{name}"
        self.sprites[path] = (box, draw, ppu or self.ppu)
        return self.slot(bone, path, box)

    def slot(self, bone, sprite, box):
        x0, y0, x1, y1 = box
        self.slots.append({"bone": bone, "sprite": sprite, "x": r3((x0 + x1) / 2), "y": r3((y0 + y1) / 2),
                           "rotation": 0, "width": r3(x1 - x0), "height": r3(y1 - y0)})
        return self

    def shadow(self, width, x=0.0):
        """A soft contact shadow under the feet, drawn behind everything else."""
        self.slots.insert(0, {"bone": "root", "sprite": "art/shadow", "x": r3(x), "y": 0, "rotation": 0,
                              "width": r3(width), "height": r3(width * 0.22)})
        return self

    def anim(self, name, duration, loop):
        a = Anim(duration, loop)
        self.animations[name] = a
        return a

    def write(self, assets, anim_name=None):
        for path, (box, draw, ppu) in self.sprites.items():
            doc = svg.UnitDoc(box, ppu)
            draw(doc)
            svg.write(assets, path, doc)
        if anim_name:
            data = {"bones": self.bones, "slots": self.slots,
                    "animations": {n: a.json() for n, a in self.animations.items()}}
            full = os.path.join(assets, "anim", anim_name + ".json")
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(compact_json(data))


def r3(v):
    return round(float(v), 3)


class Anim:
    """Keys per bone. Every key of a bone carries every property that bone animates, so a
    player that reads a missing value as the setup pose and one that holds the last value
    both show the same motion."""

    def __init__(self, duration, loop):
        self.duration, self.loop = duration, loop
        self.tracks = {}  # bone -> prop -> {t: value}

    def key(self, bone, t, **props):
        track = self.tracks.setdefault(bone, {})
        for p, v in props.items():
            assert p in NEUTRAL, p
            track.setdefault(p, {})[round(t, 4)] = v
        return self

    def keys(self, bone, prop, pairs):
        for t, v in pairs:
            self.key(bone, t, **{prop: v})
        return self

    def wave(self, bone, prop, amp, cycles=1, phase=0.0, base=None, samples=12, shape=math.cos):
        """A looping wave over the whole animation: base + amp * shape(2 pi (cycles t/D + phase))."""
        b = NEUTRAL[prop] if base is None else base
        n = samples * cycles
        for i in range(n + 1):
            t = self.duration * i / n
            self.key(bone, t, **{prop: b + amp * shape(2 * math.pi * (cycles * i / n + phase))})
        return self

    def json(self):
        bones = {}
        for bone, props in self.tracks.items():
            times = sorted({t for vals in props.values() for t in vals})
            if self.loop:
                times = sorted(set(times) | {0.0, round(self.duration, 4)})
            keys = []
            for t in times:
                k = {"t": r3(t)}
                for p, vals in props.items():
                    k[p] = r3(_sample(vals, t, self.duration if self.loop else None))
                keys.append(k)
            bones[bone] = keys
        return {"duration": self.duration, "loop": self.loop, "bones": bones}


def _sample(vals, t, loop_duration):
    ts = sorted(vals)
    if t in vals:
        return vals[t]
    if loop_duration is not None and len(ts) >= 1:
        # wrap around: a loop's first and last values meet
        ext = [(ts[-1] - loop_duration, vals[ts[-1]])] + [(x, vals[x]) for x in ts] + [(ts[0] + loop_duration, vals[ts[0]])]
    else:
        ext = [(x, vals[x]) for x in ts]
    if t <= ext[0][0]:
        return ext[0][1]
    for (t0, v0), (t1, v1) in zip(ext, ext[1:]):
        if t0 <= t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return ext[-1][1]


def compact_json(data):
    """Readable JSON with one bone, slot or key per line."""
    def dump(v):
        return json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
    out = ["{", '  "bones": [']
    out.append(",\n".join("    " + dump(b) for b in data["bones"]))
    out.append("  ],")
    out.append('  "slots": [')
    out.append(",\n".join("    " + dump(s) for s in data["slots"]))
    out.append("  ],")
    out.append('  "animations": {')
    anims = []
    for name, a in data["animations"].items():
        lines = [f'    {dump(name)}: {{"duration": {a["duration"]}, "loop": {dump(a["loop"])}, "bones": {{']
        lines.append(",\n".join(f"      {dump(b)}: [\n" + ",\n".join("        " + dump(k) for k in ks) + "\n      ]"
                                for b, ks in a["bones"].items()))
        lines.append("    }}")
        anims.append("\n".join(lines))
    out.append(",\n".join(anims))
    out.append("  }")
    out.append("}")
    return "\n".join(out) + "\n"


def _affine(x, y, deg, sx, sy):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, -s * sy, s * sx, c * sy, x, y)


def _mul(m, n):
    a, b, c, d, tx, ty = m
    e, f, g, h, ux, uy = n
    return (a * e + b * g, a * f + b * h, c * e + d * g, c * f + d * h, a * ux + b * uy + tx, c * ux + d * uy + ty)


def compose(rig, doc, x, y, ppu, anim=None, t=0.0, flip=False, draws=None):
    """Draws the rig posed at time t of an animation into doc, feet at pixel (x, y) of a
    y-down picture, ppu pixels per unit. Sprites not drawn by this rig come from `draws`."""
    keys = rig.animations[anim].json()["bones"] if anim else {}
    world, alpha = {}, {}
    for b in rig.bones:
        k = dict(NEUTRAL)
        if b["name"] in keys:
            k.update(_sample_keys(keys[b["name"]], t))
        local = _affine(b.get("x", 0) + k["x"], b.get("y", 0) + k["y"], b.get("rotation", 0) + k["rotation"],
                        b.get("scale_x", 1) * k["scale_x"], b.get("scale_y", 1) * k["scale_y"])
        parent = b.get("parent")
        world[b["name"]] = _mul(world[parent], local) if parent else local
        alpha[b["name"]] = k["alpha"]
    screen = (-ppu if flip else ppu, 0, 0, -ppu, x, y)
    for s in rig.slots:
        if alpha[s["bone"]] <= 0.01:
            continue
        box, draw, _ = rig.sprites.get(s["sprite"]) or draws[s["sprite"]]
        # the sprite's own box is centred on the slot position, scaled to the slot size
        bw, bh = box[2] - box[0], box[3] - box[1]
        fit = (s["width"] / bw, 0, 0, s["height"] / bh, s["x"] - (box[0] + box[2]) / 2 * s["width"] / bw,
               s["y"] - (box[1] + box[3]) / 2 * s["height"] / bh)
        m = _mul(_mul(screen, world[s["bone"]]), fit)
        doc.group(f"matrix({' '.join(f'{v:.5f}' for v in m)})", opacity=alpha[s["bone"]] if alpha[s["bone"]] < 1 else None)
        draw(doc)
        doc.end()


def _sample_keys(keys, t):
    if t <= keys[0]["t"]:
        return {k: v for k, v in keys[0].items() if k != "t"}
    for p, n in zip(keys, keys[1:]):
        if p["t"] <= t <= n["t"]:
            f = (t - p["t"]) / (n["t"] - p["t"]) if n["t"] > p["t"] else 1
            return {k: p[k] + (n[k] - p[k]) * f for k in p if k != "t"}
    return {k: v for k, v in keys[-1].items() if k != "t"}

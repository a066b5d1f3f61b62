"""SVG writing helpers for the game's art, limited to what SDL2_image's rasteriser draws:
paths and basic shapes, plain fill/stroke attributes, opacity and gradients whose
coordinates are percentages (object bounding box) or user space. No text, filters, masks,
clip paths, <use> or CSS."""

import os


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def mix(c1, c2, f):
    """Blend two #rrggbb colours: f = 0 gives c1, 1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * f):02x}" for x, y in zip(a, b))


def shade(c, f):
    """Darken (f < 0, towards black) or lighten (f > 0, towards white)."""
    return mix(c, "#000000", -f) if f < 0 else mix(c, "#ffffff", f)


class Doc:
    """One SVG file being drawn. Elements are appended as strings; gradients get unique ids."""

    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.defs, self.body = [], []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100, user=None):
        """A linear gradient; coordinates are percentages of the shape's box, or user-space
        numbers when user=True. Returns the fill reference."""
        gid = self._id("l")
        if user:
            coords = attrs(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits="userSpaceOnUse")
        else:
            coords = f'x1="{fmt(x1)}%" y1="{fmt(y1)}%" x2="{fmt(x2)}%" y2="{fmt(y2)}%"'
        self.defs.append(f'<linearGradient id="{gid}" {coords}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=50, cy=50, r=50, user=None):
        gid = self._id("r")
        if user:
            coords = attrs(cx=cx, cy=cy, r=r, fx=cx, fy=cy, gradientUnits="userSpaceOnUse")
        else:
            coords = f'cx="{fmt(cx)}%" cy="{fmt(cy)}%" r="{fmt(r)}%" fx="{fmt(cx)}%" fy="{fmt(cy)}%"'
        self.defs.append(f'<radialGradient id="{gid}" {coords}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", **kw):
        self.add(f'<path d="{d}" {attrs(fill=fill, **kw)}/>')

    def rect(self, x, y, w, h, fill, **kw):
        self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, fill=fill, **kw)}/>")

    def circle(self, cx, cy, r, fill, **kw):
        self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>")

    def poly(self, pts, fill, **kw):
        p = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
        self.add(f'<polygon points="{p}" {attrs(fill=fill, **kw)}/>')

    def line(self, x1, y1, x2, y2, stroke, width, **kw):
        self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)}/>")

    def group(self, transform=None, **kw):
        self.add(f"<g {attrs(transform=transform, **kw)}>")

    def end(self):
        self.add("</g>")

    def text(self):
        vb = " ".join(fmt(float(v)) for v in self.view)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" '
                f'height="{fmt(self.height)}" viewBox="{vb}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append(f'<stop offset="{fmt(off)}%" stop-color="{col}" stop-opacity="{fmt(op)}"/>')
    return "".join(out)


class UnitDoc(Doc):
    """A sprite drawn in its bone's space: units, y up, over the box (x0, y0)..(x1, y1).
    The file is (x1 - x0) * ppu by (y1 - y0) * ppu pixels."""

    def __init__(self, box, ppu):
        x0, y0, x1, y1 = box
        super().__init__(round((x1 - x0) * ppu), round((y1 - y0) * ppu))
        self.box = box
        self.view = (0, 0, self.width, self.height)
        self.add(f'<g transform="matrix({fmt(float(ppu))} 0 0 {fmt(float(-ppu))} '
                 f'{fmt(float(-x0 * ppu))} {fmt(float(y1 * ppu))})">')

    def text(self):
        self.add("</g>")
        out = super().text()
        self.body.pop()
        return out


def write(assets, path, doc):
    full = os.path.join(assets, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(doc.text())

"""The shared look of the characters: outline colour and width, and small painted details
(shaded fills, glowing eyes, claws, blood) used by every creature."""

from shapes import blob, limb, poly
from svg import shade

INK = "#15100d"


class Look:
    def __init__(self, line=0.05):
        self.line = line

    def fill(self, d, path, color, light=0.12, dark=-0.28, across=True, lw=None, ink=INK):
        """A shape lit from the front (left) and top: a gradient across the shape."""
        if across:
            g = d.linear([(0, shade(color, light)), (55, color), (100, shade(color, dark))], 0, 0, 100, 0)
        else:
            g = d.linear([(0, shade(color, dark)), (60, color), (100, shade(color, light))], 0, 0, 0, 100)
        d.path(path, fill=g, stroke=ink, stroke_width=lw if lw is not None else self.line,
               stroke_linejoin="round", stroke_linecap="round")

    def flat(self, d, path, color, lw=None, opacity=None, ink=INK):
        d.path(path, fill=color, stroke=ink if lw != 0 else None, stroke_width=lw if lw is not None else self.line,
               stroke_linejoin="round", opacity=opacity)

    def paint(self, d, path, color, opacity=1.0):
        """Paint without outline (shading patches, stains, highlights)."""
        d.path(path, fill=color, opacity=opacity)

    def stroke(self, d, path, color, width, opacity=None):
        d.path(path, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round", opacity=opacity)

    def glow_eye(self, d, x, y, r, color, core="#ffffff"):
        d.circle(x, y, r * 2.6, d.radial([(0, color, 0.55), (100, color, 0)]))
        d.circle(x, y, r, color)
        d.circle(x - r * 0.25, y + r * 0.2, r * 0.4, core)

    def claws(self, d, tips, color="#e9e1c8"):
        for (x0, y0), (x1, y1) in tips:
            d.path(limb([(x0, y0), (x1, y1)], [0.03, 0.006]), fill=color, stroke=INK, stroke_width=self.line * 0.5)


LOOK = Look()

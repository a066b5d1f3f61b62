"""Path builders in unit space (y up): tapered limbs, smooth closed outlines through
points, and small helpers shared by every character and effect drawing."""

import math

from svg import fmt


def _p(x, y):
    return f"{fmt(float(x))},{fmt(float(y))}"


def limb(points, radii):
    """A tapered limb through a chain of joints, rounded at both ends. Each joint has a radius."""
    left, right = [], []
    n = len(points)
    for i, ((x, y), r) in enumerate(zip(points, radii)):
        if i == 0:
            dx, dy = points[1][0] - x, points[1][1] - y
        elif i == n - 1:
            dx, dy = x - points[i - 1][0], y - points[i - 1][1]
        else:
            dx, dy = points[i + 1][0] - points[i - 1][0], points[i + 1][1] - points[i - 1][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * r, y + ny * r))
        right.append((x - nx * r, y - ny * r))
    (x0, y0), (x1, y1) = points[0], points[-1]
    d0 = _unit(points[0], points[1])
    d1 = _unit(points[-2], points[-1])
    k = 1.33
    r0, r1 = radii[0], radii[-1]
    s = f"M{_p(*left[0])}"
    s += _smooth_through(left)
    a, b = left[-1], right[-1]
    s += (f" C{_p(a[0] + d1[0] * r1 * k, a[1] + d1[1] * r1 * k)} "
          f"{_p(b[0] + d1[0] * r1 * k, b[1] + d1[1] * r1 * k)} {_p(*b)}")
    s += _smooth_through(right[::-1])
    a, b = right[0], left[0]
    s += (f" C{_p(a[0] - d0[0] * r0 * k, a[1] - d0[1] * r0 * k)} "
          f"{_p(b[0] - d0[0] * r0 * k, b[1] - d0[1] * r0 * k)} {_p(*b)}Z")
    return s


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    return dx / ln, dy / ln


def _smooth_through(pts):
    """Cubic segments through pts[1:] starting from pts[0] (Catmull-Rom)."""
    s = ""
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        s += f" C{_p(*c1)} {_p(*c2)} {_p(*p2)}"
    return s


def blob(pts, tension=1.0):
    """A smooth closed outline through the points (Catmull-Rom, tension 1 = standard)."""
    n = len(pts)
    s = f"M{_p(*pts[0])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        s += f" C{_p(*c1)} {_p(*c2)} {_p(*p2)}"
    return s + "Z"


def curve(pts):
    """A smooth open line through the points."""
    return f"M{_p(*pts[0])}" + _smooth_through(pts)


def poly(pts, close=True):
    s = "M" + " L".join(_p(x, y) for x, y in pts)
    return s + ("Z" if close else "")


def star(cx, cy, r_out, r_in, n, rot=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot) + math.pi * i / n
        pts.append((cx + r * math.sin(a), cy + r * math.cos(a)))
    return pts


def jagged(cx, cy, r, n, spread, seed, rot=0.0):
    """Points of an irregular spiky ring (flames, bursts), repeatable from the seed."""
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(2 * n):
        a = math.radians(rot) + math.pi * i / n
        rr = r * (1 + rnd.uniform(0, spread)) if i % 2 == 0 else r * (1 - spread * 0.5 + rnd.uniform(-0.05, 0.05))
        pts.append((cx + rr * math.sin(a), cy + rr * math.cos(a)))
    return pts

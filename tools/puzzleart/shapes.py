"""Friendly hole shapes as SVG path data: circles, ellipses, rounded rectangles, soft blobs,
rounded stars, hearts and rounded rectangles with jigsaw tabs. All written with cubic curves."""

import math

import pathgeom

_K = 0.5522847498  # a quarter circle as one cubic curve


def _fmt(subpath_points):
    """[(start), ("C", c1, c2, p) | ("L", p), ...] -> path data, closed."""
    segs = []
    cur = subpath_points[0]
    for item in subpath_points[1:]:
        if item[0] == "L":
            segs.append(("L", cur, item[1]))
        else:
            segs.append(("C", cur, item[1], item[2], item[3]))
        cur = segs[-1][-1]
    if math.dist(cur, subpath_points[0]) > 1e-9:
        segs.append(("L", cur, subpath_points[0]))
    return pathgeom.write([segs])


def ellipse(cx, cy, rx, ry):
    kx, ky = rx * _K, ry * _K
    return _fmt([
        (cx + rx, cy),
        ("C", (cx + rx, cy + ky), (cx + kx, cy + ry), (cx, cy + ry)),
        ("C", (cx - kx, cy + ry), (cx - rx, cy + ky), (cx - rx, cy)),
        ("C", (cx - rx, cy - ky), (cx - kx, cy - ry), (cx, cy - ry)),
        ("C", (cx + kx, cy - ry), (cx + rx, cy - ky), (cx + rx, cy)),
    ])


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rounded_polygon(vertices, radii):
    """A polygon whose corners are rounded off: each corner is cut radius r back along both
    edges and joined with a smooth curve through the cut points."""
    n = len(vertices)
    if isinstance(radii, (int, float)):
        radii = [radii] * n
    cuts = []
    for i, v in enumerate(vertices):
        a, b = vertices[i - 1], vertices[(i + 1) % n]
        r = radii[i]
        da, db = math.dist(a, v), math.dist(b, v)
        r = min(r, da / 2, db / 2)
        p1 = (v[0] + (a[0] - v[0]) * r / da, v[1] + (a[1] - v[1]) * r / da)
        p2 = (v[0] + (b[0] - v[0]) * r / db, v[1] + (b[1] - v[1]) * r / db)
        c1 = (p1[0] + (v[0] - p1[0]) * 2 / 3, p1[1] + (v[1] - p1[1]) * 2 / 3)
        c2 = (p2[0] + (v[0] - p2[0]) * 2 / 3, p2[1] + (v[1] - p2[1]) * 2 / 3)
        cuts.append((p1, c1, c2, p2))
    pts = [cuts[0][0], ("C", cuts[0][1], cuts[0][2], cuts[0][3])]
    for p1, c1, c2, p2 in cuts[1:]:
        pts += [("L", p1), ("C", c1, c2, p2)]
    return _fmt(pts)


def rounded_rect(x, y, w, h, r):
    k = r * (1 - _K)
    return _fmt([
        (x + r, y),
        ("L", (x + w - r, y)),
        ("C", (x + w - k, y), (x + w, y + k), (x + w, y + r)),
        ("L", (x + w, y + h - r)),
        ("C", (x + w, y + h - k), (x + w - k, y + h), (x + w - r, y + h)),
        ("L", (x + r, y + h)),
        ("C", (x + k, y + h), (x, y + h - k), (x, y + h - r)),
        ("L", (x, y + r)),
        ("C", (x, y + k), (x + k, y), (x + r, y)),
    ])


def blob(points, smooth=1.0):
    """A smooth closed curve through the given points (a closed Catmull-Rom spline)."""
    n = len(points)
    pts = [points[0]]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * smooth / 6, p1[1] + (p2[1] - p0[1]) * smooth / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * smooth / 6, p2[1] - (p3[1] - p1[1]) * smooth / 6)
        pts.append(("C", c1, c2, p2))
    return _fmt(pts)


def star(cx, cy, outer, inner, points=5, rotate=0.0, round_outer=22, round_inner=10):
    """A star with rounded tips, pointing up unless rotated (degrees, clockwise)."""
    verts, radii = [], []
    for k in range(points * 2):
        a = math.radians(rotate - 90 + k * 180 / points)
        r = outer if k % 2 == 0 else inner
        verts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        radii.append(round_outer if k % 2 == 0 else round_inner)
    return rounded_polygon(verts, radii)


def heart(x, y, w, h):
    """A heart filling the box x, y, w, h, with a softly rounded tip."""
    def p(u, v):
        return (x + u * w, y + v * h)
    return _fmt([
        p(0.5, 0.24),
        ("C", p(0.5, 0.09), p(0.36, 0), p(0.23, 0)),
        ("C", p(0.09, 0), p(0, 0.12), p(0, 0.29)),
        ("C", p(0, 0.56), p(0.28, 0.76), p(0.45, 0.96)),
        ("C", p(0.475, 0.99), p(0.525, 0.99), p(0.55, 0.96)),
        ("C", p(0.72, 0.76), p(1, 0.56), p(1, 0.29)),
        ("C", p(1, 0.12), p(0.91, 0), p(0.77, 0)),
        ("C", p(0.64, 0), p(0.5, 0.09), p(0.5, 0.24)),
    ])


# A jigsaw knob along an edge, in units of the knob's size: u along the edge (centred on the
# knob), v away from the shape. A narrow neck and a round head, from (-0.5, 0) to (0.5, 0).
_KNOB = [
    ((-0.25, 0.0), (-0.045, 0.215), (-0.17, 0.3)),
    ((-0.2525, 0.356), (-0.3, 0.45), (-0.3, 0.55)),
    ((-0.3, 0.7157), (-0.1657, 0.85), (0.0, 0.85)),
    ((0.1657, 0.85), (0.3, 0.7157), (0.3, 0.55)),
    ((0.3, 0.45), (0.2525, 0.356), (0.17, 0.3)),
    ((0.045, 0.215), (0.25, 0.0), (0.5, 0.0)),
]


def jigsaw(x, y, w, h, r, tabs, size=110):
    """A rounded rectangle with jigsaw knobs. tabs maps a side ("top", "right", "bottom",
    "left") to (where along the side, 0..1, and +1 for a knob that sticks out, -1 for one
    that is cut in)."""
    k = r * (1 - _K)
    sides = [
        ("top", (x + r, y), (1, 0), (0, -1), w - 2 * r),
        ("right", (x + w, y + r), (0, 1), (1, 0), h - 2 * r),
        ("bottom", (x + w - r, y + h), (-1, 0), (0, 1), w - 2 * r),
        ("left", (x, y + h - r), (0, -1), (-1, 0), h - 2 * r),
    ]
    corners = [
        ((x + w - k, y), (x + w, y + k), (x + w, y + r)),
        ((x + w, y + h - k), (x + w - k, y + h), (x + w - r, y + h)),
        ((x + k, y + h), (x, y + h - k), (x, y + h - r)),
        ((x, y + k), (x + k, y), (x + r, y)),
    ]
    pts = [(x + r, y)]
    for (name, start, d, nrm, length), corner in zip(sides, corners):
        if name in tabs:
            where, out = tabs[name]
            mid = where * length

            def at(u, v, start=start, d=d, nrm=nrm, mid=mid, out=out):
                s = mid + u * size
                return (start[0] + d[0] * s + nrm[0] * v * size * out,
                        start[1] + d[1] * s + nrm[1] * v * size * out)
            pts.append(("L", at(-0.5, 0)))
            for c1, c2, p in _KNOB:
                pts.append(("C", at(*c1), at(*c2), at(*p)))
        end = (start[0] + d[0] * length, start[1] + d[1] * length)
        pts.append(("L", end))
        pts.append(("C",) + corner)
    return _fmt(pts)

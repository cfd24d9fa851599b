"""Small geometry helpers for SVG path data: parse, measure, flatten, transform and write.

Only what the puzzle tools need: the commands M L H V C S Q T Z (absolute and relative).
Elliptical arcs (A) are refused; shapes are written with cubic curves instead.
"""

import math
import re

_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtZzAa]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "Z": 0}


def parse(d):
    """Path data -> list of subpaths; each subpath is a list of segments in absolute coordinates:
    ("L", p0, p1) or ("C", p0, c1, c2, p1). Every subpath is closed back to its start."""
    tokens = _TOKEN.findall(d)
    if not tokens:
        raise ValueError("empty path data")
    subpaths, segs = [], []
    cur = start = (0.0, 0.0)
    last_ctrl = None  # reflected control point for S and T: (kind, point)
    i, cmd = 0, None

    def close():
        nonlocal segs
        if segs:
            if math.dist(cur, start) > 1e-9:
                segs.append(("L", cur, start))
            subpaths.append(segs)
        segs = []

    while i < len(tokens):
        tok = tokens[i]
        if tok.isalpha():
            cmd = tok
            i += 1
            if cmd in "Aa":
                raise ValueError("arcs are not supported; write them as cubic curves")
            if cmd in "Zz":
                close()
                cur = start
                last_ctrl = None
                continue
        elif cmd is None:
            raise ValueError("path data must start with a command")
        n = _ARGS[cmd.upper()]
        chunk = tokens[i:i + n]
        if len(chunk) < n or any(t.isalpha() for t in chunk):
            raise ValueError("too few numbers for command " + cmd)
        args = [float(t) for t in chunk]
        i += n
        rel = cmd.islower()
        ox, oy = cur if rel else (0.0, 0.0)
        up = cmd.upper()

        def pt(k):
            return (args[k] + ox, args[k + 1] + oy)

        if up == "M":
            close()
            cur = start = pt(0)
            cmd = "l" if rel else "L"  # further pairs are line-tos
            last_ctrl = None
        elif up == "L":
            p = pt(0)
            segs.append(("L", cur, p))
            cur, last_ctrl = p, None
        elif up == "H":
            p = (args[0] + ox, cur[1])
            segs.append(("L", cur, p))
            cur, last_ctrl = p, None
        elif up == "V":
            p = (cur[0], args[0] + oy)
            segs.append(("L", cur, p))
            cur, last_ctrl = p, None
        elif up == "C":
            c1, c2, p = pt(0), pt(2), pt(4)
            segs.append(("C", cur, c1, c2, p))
            cur, last_ctrl = p, ("C", c2)
        elif up == "S":
            c1 = _reflect(cur, last_ctrl, "C")
            c2, p = pt(0), pt(2)
            segs.append(("C", cur, c1, c2, p))
            cur, last_ctrl = p, ("C", c2)
        elif up in "QT":
            q = pt(0) if up == "Q" else _reflect(cur, last_ctrl, "Q")
            p = pt(2) if up == "Q" else pt(0)
            c1 = (cur[0] + 2 / 3 * (q[0] - cur[0]), cur[1] + 2 / 3 * (q[1] - cur[1]))
            c2 = (p[0] + 2 / 3 * (q[0] - p[0]), p[1] + 2 / 3 * (q[1] - p[1]))
            segs.append(("C", cur, c1, c2, p))
            cur, last_ctrl = p, ("Q", q)
    close()
    if not subpaths:
        raise ValueError("path data draws nothing")
    return subpaths


def _reflect(cur, last_ctrl, kind):
    if last_ctrl and last_ctrl[0] == kind:
        c = last_ctrl[1]
        return (2 * cur[0] - c[0], 2 * cur[1] - c[1])
    return cur


def _cubic(p0, c1, c2, p1, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1])


def _cubic_extrema(a, b, c, d):
    """Parameters in (0, 1) where one coordinate of a cubic has a zero derivative."""
    qa = -a + 3 * b - 3 * c + d
    qb = 2 * (a - 2 * b + c)
    qc = b - a
    roots = []
    if abs(qa) < 1e-12:
        if abs(qb) > 1e-12:
            roots.append(-qc / qb)
    else:
        disc = qb * qb - 4 * qa * qc
        if disc >= 0:
            s = math.sqrt(disc)
            roots += [(-qb + s) / (2 * qa), (-qb - s) / (2 * qa)]
    return [t for t in roots if 0 < t < 1]


def bounds(subpaths):
    """Exact bounding box (x0, y0, x1, y1) of the parsed path."""
    xs, ys = [], []
    for segs in subpaths:
        for s in segs:
            pts = [s[1], s[-1]]
            if s[0] == "C":
                _, p0, c1, c2, p1 = s
                for t in _cubic_extrema(p0[0], c1[0], c2[0], p1[0]) + _cubic_extrema(p0[1], c1[1], c2[1], p1[1]):
                    pts.append(_cubic(p0, c1, c2, p1, t))
            for x, y in pts:
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def flatten(subpaths, step=4.0):
    """Each subpath as a closed polygon (list of points), curves cut into pieces of about step."""
    polys = []
    for segs in subpaths:
        poly = [segs[0][1]]
        for s in segs:
            if s[0] == "L":
                poly.append(s[2])
            else:
                _, p0, c1, c2, p1 = s
                length = math.dist(p0, c1) + math.dist(c1, c2) + math.dist(c2, p1)
                n = max(2, int(length / step))
                poly += [_cubic(p0, c1, c2, p1, k / n) for k in range(1, n + 1)]
        polys.append(poly)
    return polys


def contains(polys, p):
    """Even-odd point-in-shape test."""
    x, y = p
    inside = False
    for poly in polys:
        for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def area(polys):
    total = 0.0
    for poly in polys:
        a = 0.0
        for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
            a += x0 * y1 - x1 * y0
        total += a / 2
    return abs(total)


def _segments_cross(a, b, c, d):
    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    return (o1 > 0) != (o2 > 0) and (o3 > 0) != (o4 > 0)


def overlap(polys_a, polys_b):
    """True when two shapes share any area (outlines cross, or one lies inside the other)."""
    for pa in polys_a:
        for pb in polys_b:
            for a, b in zip(pa, pa[1:] + pa[:1]):
                for c, d in zip(pb, pb[1:] + pb[:1]):
                    if _segments_cross(a, b, c, d):
                        return True
    return contains(polys_b, polys_a[0][0]) or contains(polys_a, polys_b[0][0])


def gap(polys_a, polys_b):
    """Smallest distance between the outlines of two shapes (sampled)."""
    best = math.inf
    for pa in polys_a:
        for pb in polys_b:
            for p in pa:
                for q in pb:
                    d = (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2
                    if d < best:
                        best = d
    return math.sqrt(best)


def transform(subpaths, fn):
    """Maps every point of the path through fn (an affine map keeps curves exact)."""
    out = []
    for segs in subpaths:
        out.append([(s[0],) + tuple(fn(p) for p in s[1:]) for s in segs])
    return out


def _num(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def write(subpaths):
    """Absolute path data with M, L, C and Z."""
    parts = []
    for segs in subpaths:
        p = segs[0][1]
        parts.append("M%s %s" % (_num(p[0]), _num(p[1])))
        for i, s in enumerate(segs):
            last = i == len(segs) - 1
            if s[0] == "L":
                if last and math.dist(s[2], segs[0][1]) < 1e-9:
                    continue  # the closing line is implied by Z
                parts.append("L%s %s" % (_num(s[2][0]), _num(s[2][1])))
            else:
                parts.append("C" + " ".join(_num(v) for q in s[2:] for v in q))
        parts.append("Z")
    return " ".join(parts)

#!/usr/bin/env python3
"""Draws the splash screen's cat: one posable cartoon cat, written as one SVG per animation frame.

Every frame is a pose of the same cat. A pose is a handful of numbers (see POSE below); each
sequence gives poses at a few key frames and the frames between are eased in between. The
script writes, into --out:

    cat_peaking0001.svg ... cat_peaking0039.svg   the cat peeks out from behind the crate
    cat_jump0001.svg    ... cat_jump0017.svg      it leaps to the left (the scene slides it along)
    cat_peaks0001.svg   ... cat_peaks0026.svg     it peeks over the logo's top edge
    cat_Peaks_pawRight.svg                         one paw reaching out (drawn over the logo)
    cat_peaks_paws.svg                             both paws resting on the logo's edge

    python3 tools/splashart/cat.py --out DIR [--contact-sheet DIR]

--contact-sheet also writes throwaway sheets for looking at the motion: every frame of each
sequence side by side (and every 4th), a model sheet of the whole cat, the paw sprites, the path
of the leap over the screen and a mock of the splash screen at key moments (this one reads the
hand-drawn letters, backdrop and crate from assets/Art/Splash). Standard library only; the output
is the same on every run.

Canvases, in pixels at the 2048 x 945 reference screen (y grows downwards):
  peaking and jump frames: 620 x 480. Peaking: the edge the cat hides behind (the crate's top)
  is the line y = 430 and the cat's middle is x = 420. Jump: drawn for the picture moved by
  (+102, +35), so its ground line is y = 395 and the cat takes off at x = 318. A scene that lays
  the cat out with its pivot at (0, 0.5) and then, at the leap, sets the pivot to (0.5, 0.5) and
  adds (half the width + 102, -35) to its anchored position (y up) keeps the cat on the spot.
  After the slide the cat lands on the first letter, at the same height as the crate's top.
  peaks frames and both paw sprites: 460 x 400. The logo's top edge is the line y = 290 and the
  cat's middle is x = 230: centred at (+204, -35) from the screen's middle, the cat peeks over
  the last letter. The paw sprites share this canvas: lay them exactly over the cat picture; the
  reaching paw is drawn to move out by up to about (+24, 0).

The layout the art was drawn for (reference pixels, y down; see LOGO_TOP and friends below):
  letters 597 top edge, pictures at y = 591, left edges R 576, I 808, L 918, O 1112;
  the crate (splash_ledge.svg) at x = 1604, y = 591; the peaking picture at (1340, 167).
"""

import argparse
import math
import os
import sys

# ---------------------------------------------------------------------------------------------
# Colours and line width

OUT = "#4a2c1a"       # the one outline colour
LINE = 6.0            # outline width at the reference size
FUR = "#f59c45"       # ginger
FUR_D = "#d97a2b"     # stripes and the far legs
FUR_L = "#ffc27c"     # highlights
WHITE = "#fffdf6"     # muzzle, chest, paws
WHITE_D = "#f0e2cf"   # the far paws
PINK = "#f4899b"      # nose, tongue
PINK_L = "#f9b6c0"    # inside of the ears, paw pads
IRIS = "#86c440"      # green eyes
MOUTH = "#a9383f"

# ---------------------------------------------------------------------------------------------
# Small geometry


def f(v):
    """A number for SVG text: short, and the same on every run."""
    s = "%.2f" % v
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return "%s,%s" % (f(p[0]), f(p[1]))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def lerp(a, b, t):
    return a + (b - a) * t


def rot(v, deg):
    """Turns a vector by deg degrees, counter-clockwise as seen on screen (y down)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c + v[1] * s, -v[0] * s + v[1] * c)


def down(deg):
    """Unit vector pointing down, swung by deg degrees towards -x (forward for a cat facing left)."""
    a = math.radians(deg)
    return (-math.sin(a), math.cos(a))


def heading(deg):
    """Unit vector for a heading in degrees: 0 = +x, 90 = up."""
    a = math.radians(deg)
    return (math.cos(a), -math.sin(a))


def capsule(a, ra, b, rb):
    """Path data of the convex hull of two circles: a limb, a body, a tapered stroke."""
    d = math.dist(a, b)
    if d <= abs(ra - rb) + 1e-6:
        c, r = (a, ra) if ra >= rb else (b, rb)
        return circle_d(c, r)
    th = math.atan2(b[1] - a[1], b[0] - a[0])
    ph = math.acos((ra - rb) / d)
    a1 = (a[0] + ra * math.cos(th + ph), a[1] + ra * math.sin(th + ph))
    b1 = (b[0] + rb * math.cos(th + ph), b[1] + rb * math.sin(th + ph))
    b2 = (b[0] + rb * math.cos(th - ph), b[1] + rb * math.sin(th - ph))
    a2 = (a[0] + ra * math.cos(th - ph), a[1] + ra * math.sin(th - ph))
    large_b = 1 if 2 * ph > math.pi else 0
    large_a = 1 - large_b
    return "M%s L%s A%s,%s 0 %d 0 %s L%s A%s,%s 0 %d 0 %sZ" % (
        pt(a1), pt(b1), f(rb), f(rb), large_b, pt(b2), pt(a2), f(ra), f(ra), large_a, pt(a1))


def circle_d(c, r):
    return "M%s A%s,%s 0 1 0 %s A%s,%s 0 1 0 %sZ" % (
        pt((c[0] - r, c[1])), f(r), f(r), pt((c[0] + r, c[1])), f(r), f(r), pt((c[0] - r, c[1])))


def ellipse_d(c, rx, ry, deg=0.0):
    """An ellipse as path data, turned by deg (counter-clockwise on screen)."""
    k = 0.5522847498
    pts = [(rx, 0), (rx, ry * k), (rx * k, ry), (0, ry), (-rx * k, ry), (-rx, ry * k), (-rx, 0),
           (-rx, -ry * k), (-rx * k, -ry), (0, -ry), (rx * k, -ry), (rx, -ry * k), (rx, 0)]
    pts = [add(c, rot(p, deg)) for p in pts]
    d = "M" + pt(pts[0])
    for i in range(1, 13, 3):
        d += " C%s %s %s" % (pt(pts[i]), pt(pts[i + 1]), pt(pts[i + 2]))
    return d + "Z"


def poly_d(points, closed=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def smooth_d(points, closed=True):
    """A smooth closed (or open) curve through the points (Catmull-Rom as cubic curves)."""
    n = len(points)
    d = "M" + pt(points[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s" % (pt(c1), pt(c2), pt(p2))
    return d + ("Z" if closed else "")


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------------------------------------
# SVG writing


class Svg:
    """Collects the elements of one picture. Ids get a prefix, so pictures can be nested."""

    def __init__(self, prefix="c"):
        self.prefix = prefix
        self.defs = []
        self.parts = []
        self.count = 0

    def new_id(self, name):
        self.count += 1
        return "%s%s%d" % (self.prefix, name, self.count)

    def clip(self, d, transform=None):
        cid = self.new_id("k")
        tr = ' transform="%s"' % transform if transform else ""
        self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d, tr))
        return 'url(#%s)' % cid

    def add(self, text):
        self.parts.append(text)

    def body(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return defs + "".join(self.parts)

    def document(self, width, height):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (width, height, width, height) + self.body() + "</svg>\n")


def path(d, fill, stroke=OUT, width=LINE, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, f(width))
    return s + extra + "/>"


def merged(shapes, width=LINE):
    """Shapes that read as one: every outline first (twice as wide, half of it hidden), then
    every fill, so only the outer contour of the union shows. shapes: [(d, fill)]."""
    out = "".join(path(d, OUT, OUT, 2 * width) for d, _ in shapes)
    out += "".join(path(d, fill, None) for d, fill in shapes)
    return out


def group(content, clip=None, transform=None, extra=""):
    attrs = ""
    if clip:
        attrs += ' clip-path="%s"' % clip
    if transform:
        attrs += ' transform="%s"' % transform
    return "<g%s%s>%s</g>" % (attrs, extra, content)


# ---------------------------------------------------------------------------------------------
# The pose: every number that shapes a frame, with its resting value.

POSE = dict(
    facing="front",   # "front": sitting, seen from the front; "side": in profile, facing left
    x=280.0,          # front: the middle of the cat; side: the middle of the body
    y=370.0,          # the ground under the cat (front: where it sits; side: where its feet land)
    alt=92.0,         # side only: height of the body's middle above the ground
    edge=None,        # the edge the cat is behind: whatever is below this line is hidden
    lean=0.0,         # body lean, degrees (front: + leans to the viewer's left; side: + chest up)
    stretch=1.0,      # body stretch along its length (> 1 long and thin, < 1 squashed)
    head_dx=0.0,      # head offset from the neck, pixels
    head_dy=0.0,
    tilt=0.0,         # head tilt, degrees (+ counter-clockwise on screen)
    turn=0.0,         # head turn, -1 (to the viewer's left) ... 1 (to the right)
    look_x=0.0,       # where the pupils look, -1 ... 1 each
    look_y=0.0,
    eyes=1.0,         # eye openness: 1 open, 0 shut
    shut="blink",     # how shut eyes are drawn: "blink" (lids down) or "happy" (smiling arcs)
    ear_l=0.0,        # ear angles, degrees outwards (+ droop back, - prick up); l = viewer's left
    ear_r=0.0,
    mouth=0.0,        # 0 the little "w", 1 wide open
    blush=1.0,        # cheeks' pink
    # front view: the front paws, as points of the canvas (None: on the ground below the shoulders)
    paw_lx=None, paw_ly=None, paw_rx=None, paw_ry=None,
    paws="draw",      # front paws: "draw" (behind the edge like the rest), "over" (in front of the
                      # edge), "none" (left to the paw sprites), "left" (only the viewer's left one)
    # side view: leg angles in degrees, upper then lower segment; 0 = straight down, + forwards
    fl_a=0.0, fl_b=0.0, ffl_a=0.0, ffl_b=0.0,    # front legs: near, far
    bl_a=30.0, bl_b=-60.0, fbl_a=30.0, fbl_b=-60.0,  # back legs: near, far
    tail_a=40.0,      # tail: heading at its root (0 = straight back/right, 90 = up)
    tail_bend=0.0,    # tail: bend over its length, degrees
    tail_curl=120.0,  # tail: extra curl at the tip, degrees
    speed=0.0,        # speed lines behind a leaping cat, 0 ... 1
    dust=0.0,         # landing dust puffs, 0 ... 1
)

NUMERIC = [k for k, v in POSE.items() if isinstance(v, float)]


# ---------------------------------------------------------------------------------------------
# The cat


def tail_shape(root, head0, bend, curl, length, w0, w1):
    """The tail: a tapered curve grown from root. Returns (outline path, centre points)."""
    n = 28
    centre = [root]
    h = head0
    p = root
    ds = length / n
    for i in range(n):
        s = (i + 0.5) / n
        h = head0 + bend * smoothstep(0.0, 0.45, s) + curl * smoothstep(0.55, 1.0, s)
        p = add(p, mul(heading(h), ds))
        centre.append(p)
    left, right = [], []
    for i, c in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(n, i + 1)]
        tx, ty = sub(b, a)
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        w = lerp(w0, w1, i / n)
        left.append((c[0] + nx * w, c[1] + ny * w))
        right.append((c[0] - nx * w, c[1] - ny * w))
    tip = centre[-1]
    d = "M" + " L".join(pt(q) for q in left)
    d += " A%s,%s 0 0 0 %s" % (f(w1), f(w1), pt(right[-1]))
    d += " L" + " L".join(pt(q) for q in reversed(right)) + "Z"
    return d, centre, tip


def tail_art(svg, root, head0, bend, curl, length=150.0, w0=17.0, w1=13.0):
    d, centre, _ = tail_shape(root, head0, bend, curl, length, w0, w1)
    clip = svg.clip(d)
    stripes = []
    n = len(centre) - 1
    for i in (9, 14, 19, 24):
        a, b = centre[i], centre[min(n, i + 2)]
        tx, ty = sub(b, a)
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln * 30, tx / ln * 30
        stripes.append(poly_d([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny),
                               (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]))
    return (path(d, FUR) + group("".join(path(s, FUR_D, None) for s in stripes), clip=clip)
            + path(d, "none"))


def ear_path(base_in, base_out, tip):
    """An ear: a rounded triangle on the head."""
    mid_in = add(mul(base_in, 0.5), mul(tip, 0.5))
    mid_out = add(mul(base_out, 0.5), mul(tip, 0.5))
    near_tip_in = add(mul(base_in, 0.12), mul(tip, 0.88))
    near_tip_out = add(mul(base_out, 0.12), mul(tip, 0.88))
    return "M%s Q%s %s Q%s %s Q%s %s Z" % (
        pt(base_in), pt(mid_in), pt(near_tip_in), pt(tip), pt(near_tip_out),
        pt(mid_out), pt(base_out))


HEAD_RIGHT = [(0, -80), (40, -78), (76, -62), (97, -30), (104, 2), (116, 22), (102, 30),
              (110, 48), (90, 56), (64, 76), (30, 86)]


def head_outline():
    pts = HEAD_RIGHT + [(0, 88)] + [(-x, y) for x, y in reversed(HEAD_RIGHT[1:])]
    return smooth_d(pts)


def head_art(svg, p, centre):
    """The head, drawn around its centre, turned by tilt."""
    t = p["turn"]
    fx = 15 * t                       # how far the face's features shift with the turn
    parts = []

    # Ears, behind the head.
    for side, ang in ((-1, p["ear_l"]), (1, p["ear_r"])):
        far = max(0.0, side * t)      # the ear on the side the head turns to is seen edge-on
        shrink = 1 - 0.18 * far
        bx = side * 58 + 6 * t
        base_in = (bx - side * 32 * shrink, -66)
        base_out = (bx + side * 34 * shrink, -44)
        tip = (bx + side * 22, -128 + 8 * far)
        pivot = (bx, -58)
        turnd = -side * ang
        base_in, base_out, tip = [add(pivot, rot(sub(q, pivot), turnd)) for q in (base_in, base_out, tip)]
        parts.append(path(ear_path(base_in, base_out, tip), FUR))
        inner_tip = add(mul(tip, 0.8), mul(add(mul(base_in, 0.5), mul(base_out, 0.5)), 0.2))
        ib_in = add(mul(base_in, 0.75), mul(base_out, 0.25))
        ib_out = add(mul(base_in, 0.25), mul(base_out, 0.75))
        ib_in = add(ib_in, (0, 10))
        ib_out = add(ib_out, (0, 10))
        parts.append(path(ear_path(ib_in, ib_out, inner_tip), PINK_L, None))

    outline = head_outline()
    clip = svg.clip(outline)
    parts.append(path(outline, FUR, None))
    inside = []
    # Tabby stripes on the forehead and the cheeks.
    for sx, top, ln, w in ((-22, -84, 26, 7), (0, -86, 32, 8), (22, -84, 26, 7)):
        x = sx + fx * 0.5
        inside.append(path(poly_d([(x - w, top), (x + w, top), (x + w * 0.25, top + ln),
                                   (x - w * 0.25, top + ln)]), FUR_D, None))
    for side in (-1, 1):
        for yy, ln in ((6, 30), (24, 24)):
            x0 = side * 112
            inside.append(path(poly_d([(x0, yy - 7), (x0 - side * ln, yy - 1), (x0 - side * ln, yy + 2),
                                       (x0, yy + 8)]), FUR_D, None))
    # Highlight on the crown.
    inside.append(path(ellipse_d((-34 + fx * 0.4, -50), 22, 10, 20), FUR_L, None))
    # White muzzle and chin.
    mz = (fx * 1.1, 0)
    inside.append(path(ellipse_d(add(mz, (-17, 44)), 26, 21), WHITE, None))
    inside.append(path(ellipse_d(add(mz, (17, 44)), 26, 21), WHITE, None))
    inside.append(path(ellipse_d(add(mz, (0, 70)), 30, 20), WHITE, None))
    parts.append(group("".join(inside), clip=clip))
    parts.append(path(outline, "none"))

    # Blush.
    for side in (-1, 1):
        parts.append(path(ellipse_d((side * 66 + fx * 0.8, 36), 13, 8), PINK, None,
                          extra=' opacity="0.45"'))

    # Eyes.
    for side in (-1, 1):
        far = max(0.0, side * t)
        rx, ry = 25 * (1 - 0.25 * far), 29
        c = (side * 38 + fx, -4)
        parts.append(eye_art(svg, p, c, rx, ry))

    # Nose, mouth and whiskers.
    n = (fx * 1.2, 28)
    parts.append(path("M%s Q%s %s Q%s %s Q%s %sZ" % (
        pt(add(n, (-12, -6))), pt(add(n, (0, -10))), pt(add(n, (12, -6))), pt(add(n, (10, 2))),
        pt(add(n, (0, 8))), pt(add(n, (-10, 2))), pt(add(n, (-12, -6)))), PINK, OUT, 4))
    m = add(n, (0, 8))
    mo = p["mouth"]
    if mo > 0.05:
        h = 30 * mo
        mouth = "M%s Q%s %s Q%s %sZ" % (pt(add(m, (-17, 6))), pt(add(m, (0, 12))), pt(add(m, (17, 6))),
                                        pt(add(m, (0, 6 + 2 * h))), pt(add(m, (-17, 6))))
        mclip = svg.clip(mouth)
        parts.append(path(mouth, MOUTH, None))
        parts.append(group(path(ellipse_d(add(m, (0, 8 + 1.6 * h)), 13, 0.5 * h + 2), PINK, None),
                           clip=mclip))
        parts.append(path(mouth, "none", OUT, 4.5))
    parts.append(path("M%s L%s M%s Q%s %s M%s Q%s %s" % (
        pt(m), pt(add(m, (0, 4))), pt(add(m, (-18, 6))), pt(add(m, (-8, 14))), pt(add(m, (0, 4))),
        pt(add(m, (18, 6))), pt(add(m, (8, 14))), pt(add(m, (0, 4)))), "none", OUT, 4))
    wh = []
    for side in (-1, 1):
        for dy, ang in ((-4, -9), (6, 3), (16, 15)):
            a = add(n, (side * 34, dy + 10))
            b = add(a, mul((side * math.cos(math.radians(ang)), math.sin(math.radians(ang))), 48))
            mid = add(mul(add(a, b), 0.5), (0, -4))
            wh.append("M%s Q%s %s" % (pt(a), pt(mid), pt(b)))
    parts.append(path(" ".join(wh), "none", OUT, 3))

    transform = "translate(%s) rotate(%s)" % (pt(centre), f(-p["tilt"]))
    return group("".join(parts), transform=transform)


def eye_art(svg, p, c, rx, ry):
    o = max(0.0, min(1.0, p["eyes"]))
    if o < 0.15:
        # Shut: a lid line (blink) or a smiling arc (happy).
        if p["shut"] == "happy":
            d = "M%s Q%s %s" % (pt(add(c, (-rx * 0.9, 6))), pt(add(c, (0, -22))), pt(add(c, (rx * 0.9, 6))))
        else:
            d = "M%s Q%s %s" % (pt(add(c, (-rx, 4))), pt(add(c, (0, 16))), pt(add(c, (rx, 4))))
        return path(d, "none", OUT, 6)
    # The lids close from the top: the eye squashes towards a line below its middle.
    eh = ry * o
    ec = (c[0], c[1] + (ry - eh) * 0.45)
    eye = ellipse_d(ec, rx, eh)
    clip = svg.clip(eye)
    ix = c[0] + 8 * p["look_x"] + 3 * p["turn"]
    iy = c[1] + 7 * p["look_y"] + 3
    ir = min(rx, 29) * 0.78
    inner = (path(circle_d((ix, iy), ir), IRIS, None)
             + path(circle_d((ix, iy), ir * 0.62), OUT, None)
             + path(circle_d((ix - ir * 0.32, iy - ir * 0.42), ir * 0.36), WHITE, None)
             + path(circle_d((ix + ir * 0.36, iy + ir * 0.3), ir * 0.14), WHITE, None))
    out = path(eye, WHITE, None) + group(inner, clip=clip) + path(eye, "none", OUT, 5)
    if o < 0.98:
        # A heavier upper lid while the eye is half shut.
        out += path("M%s Q%s %s" % (pt((ec[0] - rx, ec[1])), pt((ec[0], ec[1] - eh * 2)),
                                    pt((ec[0] + rx, ec[1]))), "none", OUT, 7)
    return out


def leg_art(top, r_top, joints, paw, paw_r, fill, paw_fill, paw_deg=0.0):
    """A limb from top through joints to a paw: one merged outline."""
    shapes = []
    prev, prev_r = top, r_top
    for j, r in joints:
        shapes.append((capsule(prev, prev_r, j, r), fill))
        prev, prev_r = j, r
    shapes.append((capsule(prev, prev_r, paw, paw_r[1] * 0.9), fill))
    shapes.append((ellipse_d(paw, paw_r[0], paw_r[1], paw_deg), paw_fill))
    return merged(shapes)


def paw_art(c, rx=21.0, ry=15.0, deg=0.0, fill=WHITE, toes=True):
    """A front paw seen from above the edge: a white mitten with toe lines."""
    out = path(ellipse_d(c, rx, ry, deg), fill)
    if toes:
        lines = []
        for dx in (-0.34, 0.34):
            a = add(c, rot((dx * rx, ry * 0.05), deg))
            b = add(c, rot((dx * rx * 1.1, ry * 0.95), deg))
            lines.append("M%s L%s" % (pt(a), pt(b)))
        out += path(" ".join(lines), "none", OUT, 4)
    return out


def cat_front(svg, p):
    x, y = p["x"], p["y"]
    st = p["stretch"]
    lean = p["lean"]
    rb = 64 / math.sqrt(st)
    rc = 50 / math.sqrt(st)
    hip = (x, y - rb)
    chest = add(hip, rot((0, -62 * st), lean))
    up = rot((0, -1), lean)
    side_v = rot((1, 0), lean)
    head_c = add(add(chest, mul(up, rc + 34)), (p["head_dx"], p["head_dy"]))
    behind, over = [], []

    # Tail, behind everything: from the right hip, up and curling.
    behind.append(tail_art(svg, add(hip, (rb * 0.9, rb * 0.3)), p["tail_a"], p["tail_bend"], p["tail_curl"],
                           length=250))
    # Body and the white chest.
    body = capsule(hip, rb, chest, rc)
    bclip = svg.clip(body)
    behind.append(path(body, FUR, None))
    stripes = ""
    for side in (-1, 1):
        for yy in (-0.2, 0.25, 0.7):
            a = add(hip, add(mul(side_v, side * (rb + 6)), mul(up, rb * yy + 40)))
            stripes += path(poly_d([add(a, mul(up, 7)), add(a, mul(side_v, -side * 30)),
                                    add(a, mul(up, -7))]), FUR_D, None)
    behind.append(group(stripes + path(ellipse_d(add(chest, mul(up, -36)), 36, 62, lean), WHITE, None),
                        clip=bclip))
    behind.append(path(body, "none"))
    # Haunches and back feet.
    for side in (-1, 1):
        hc = add(hip, (side * rb * 0.72, rb * 0.28))
        behind.append(merged([(ellipse_d(hc, 34, 42, -side * 12), FUR),
                              (ellipse_d((hc[0] + side * 6, y - 11), 24, 12), WHITE)]))
    # Front legs and paws.
    for side, key in ((-1, "l"), (1, "r")):
        sh = add(chest, add(mul(side_v, side * 33), mul(up, -4)))
        px, py = p["paw_%sx" % key], p["paw_%sy" % key]
        paw = (px if px is not None else x + side * 32, py if py is not None else y - 14)
        mode = p["paws"]
        leg = capsule(sh, 20, paw, 16)
        behind.append(path(leg, FUR))
        draw_paw = mode == "draw" or (mode == "over") or (mode == "left" and side < 0)
        if draw_paw:
            art = paw_art(paw)
            (over if mode in ("over", "left") else behind).append(art)
        else:
            behind.append(path(leg, FUR, None))
    behind.append(head_art(svg, p, head_c))
    return behind, over


def cat_side(svg, p):
    x, y = p["x"], p["y"]
    st = p["stretch"]
    lean = p["lean"]
    mid = (x, y - p["alt"])
    axis = heading(180 - lean)            # towards the chest (forwards = left)
    half = 62 * st
    chest = add(mid, mul(axis, half))
    hip = add(mid, mul(axis, -half))
    rc = 46 / math.sqrt(st)
    rh = 47 / math.sqrt(st)
    belly = heading(270 - lean)           # perpendicular, downwards
    behind, over = [], []

    def front_leg(near):
        a, b = (p["fl_a"], p["fl_b"]) if near else (p["ffl_a"], p["ffl_b"])
        top = add(add(chest, mul(belly, rc * 0.3)), mul(axis, 0 if near else 10))
        knee = add(top, mul(down(a), 44))
        paw = add(knee, mul(down(a + b), 42))
        return leg_art(top, 19, [(knee, 14)], paw, (18, 13), FUR if near else FUR_D,
                       WHITE if near else WHITE_D, paw_deg=-(a + b) * 0.3)

    def back_leg(near):
        a, b = (p["bl_a"], p["bl_b"]) if near else (p["fbl_a"], p["fbl_b"])
        top = add(add(hip, mul(belly, rh * 0.15)), mul(axis, 8 if near else -2))
        knee = add(top, mul(down(a), 44))
        foot = add(knee, mul(down(a + b), 46))
        toe = add(foot, mul(down(a + b + 90), 12))
        thigh = capsule(top, 34, knee, 17)
        rest = leg_art(knee, 16, [(foot, 12)], toe, (20, 12), FUR if near else FUR_D,
                       WHITE if near else WHITE_D, paw_deg=-(a + b + 90))
        return thigh, rest

    far_thigh, far_rest = back_leg(False)
    behind.append(far_rest + merged([(far_thigh, FUR_D)]))
    behind.append(front_leg(False))
    behind.append(tail_art(svg, add(hip, add(mul(axis, -rh * 0.75), mul(belly, -rh * 0.35))),
                           p["tail_a"] - lean, p["tail_bend"], p["tail_curl"], length=170))
    thigh, rest = back_leg(True)
    body = capsule(hip, rh, chest, rc)
    bclip = svg.clip(body)
    behind.append(rest)
    behind.append(merged([(body, FUR), (thigh, FUR)]))
    stripes = ""
    for k in range(4):
        c = add(mid, mul(axis, half * (0.95 - 0.55 * k)))
        top = add(c, mul(belly, -rh - 4))
        stripes += path(poly_d([add(top, mul(axis, 9)), add(top, mul(axis, -9)),
                                add(add(c, mul(belly, -rh * 0.25)), mul(axis, -2))]), FUR_D, None)
    chest_white = ellipse_d(add(add(chest, mul(belly, rc * 0.55)), mul(axis, 6)), 32, 28, -lean)
    belly_white = ellipse_d(add(mid, mul(belly, rh * 1.02)), half + 6, 14, -lean)
    behind.append(group(stripes + path(belly_white, WHITE, None) + path(chest_white, WHITE, None),
                        clip=bclip))
    behind.append(front_leg(True))
    head_c = add(add(chest, (-44, -54)), (p["head_dx"], p["head_dy"]))
    behind.append(head_art(svg, p, head_c))
    return behind, over


def extras(p, svg):
    out = ""
    if p["speed"] > 0.02:
        k = p["speed"]
        lines = []
        cx = p["x"] + 120
        cy = p["y"] - p["alt"]
        for dy, ln in ((-40, 90), (0, 130), (40, 80)):
            a = (cx + 10, cy + dy)
            lines.append("M%s L%s" % (pt(a), pt((a[0] + ln * k, a[1] + 0.25 * ln * k))))
        out += path(" ".join(lines), "none", OUT, 5, extra=' opacity="%s"' % f(0.25 + 0.35 * k))
    if 0.02 < p["dust"] < 0.98:
        # Two puffs of dust that roll outwards from the landing paws, grow and fade.
        age = p["dust"]
        grow = 0.55 + 0.75 * age
        fade = 1 - smoothstep(0.55, 0.98, age)
        for side in (-1, 1):
            c = (p["x"] + side * (70 + 70 * age), p["y"] - 6 - 10 * age)
            blob = [(circle_d(add(c, (side * dx * grow, -dy * grow)), r * grow), WHITE)
                    for dx, dy, r in ((0, 8, 16), (-16, 4, 12), (16, 2, 11))]
            out += group(merged(blob, 4), extra=' opacity="%s"' % f(fade))
    return out


def draw_cat(p, prefix="c"):
    """The cat in pose p, as the inner elements of an SVG picture (plus its defs)."""
    pose = dict(POSE)
    pose.update(p)
    svg = Svg(prefix)
    behind, over = (cat_front if pose["facing"] == "front" else cat_side)(svg, pose)
    content = "".join(behind)
    if pose["edge"] is not None:
        clip = svg.clip("M-2000,-2000 H4000 V%s H-2000Z" % f(pose["edge"]))
        content = group(content, clip=clip)
    svg.add(extras(pose, svg) + content + "".join(over))
    return svg


# ---------------------------------------------------------------------------------------------
# Key frames and easing

EASE = {
    "linear": lambda t: t,
    "inout": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "out": lambda t: 1 - (1 - t) ** 3,
    "in": lambda t: t ** 3,
    "step": lambda t: 0.0,
}


def interpolate(keys, count, base):
    """Poses for frames 1..count. keys: [(frame, changes, ease)]; each key carries every value of
    the key before it unless it changes it; the ease tells how the motion arrives at the key."""
    full = []
    pose = dict(POSE)
    pose.update(base)
    for frame, changes, ease in keys:
        pose = dict(pose)
        pose.update(changes)
        full.append((frame, pose, ease))
    frames = []
    for n in range(1, count + 1):
        i = max(k for k in range(len(full)) if full[k][0] <= n)
        f0, p0, _ = full[i]
        if i + 1 >= len(full) or n == f0:
            frames.append(dict(p0))
            continue
        f1, p1, ease = full[i + 1]
        t = EASE[ease]((n - f0) / (f1 - f0))
        p = dict(p0)
        for k in NUMERIC:
            a, b = p0[k], p1[k]
            if isinstance(a, float) and isinstance(b, float):
                p[k] = lerp(a, b, t)
        for k in ("paw_lx", "paw_ly", "paw_rx", "paw_ry"):
            if p0[k] is not None and p1[k] is not None:
                p[k] = lerp(p0[k], p1[k], t)
        frames.append(p)
    return frames


def K(frame, ease="inout", **changes):
    return (frame, {k: float(v) if isinstance(v, int) else v for k, v in changes.items()}, ease)


def breathe(frames, start, amount=1.0, period=1.3):
    """Idle breathing from frame `start` on: the body swells a little, the head bobs."""
    for n, p in enumerate(frames, 1):
        if n < start:
            continue
        s = math.sin(2 * math.pi * (n - start) * FRAME_TIME / period) * amount
        p["stretch"] += 0.018 * s
        p["head_dy"] -= 2.0 * s
    return frames


def blink(frames, n):
    """A blink shut at frame n: the lids come half down the frame before and lift after."""
    for k, openness in ((n - 1, 0.45), (n, 0.0), (n + 1, 0.5)):
        p = frames[k - 1]
        p["eyes"] = min(p["eyes"], openness)
        p["shut"] = "blink"
    return frames


FRAME_TIME = 0.05   # seconds per frame in the splash scene

# ---------------------------------------------------------------------------------------------
# The sequences

PEEK_W, PEEK_H = 620, 480       # peaking and jump frames
PEEK_EDGE, PEEK_X = 430.0, 420.0
JUMP_SHIFT = (102.0, 35.0)      # where the scene moves the picture at the leap
JUMP_GROUND = PEEK_EDGE - JUMP_SHIFT[1]
JUMP_X = PEEK_X - JUMP_SHIFT[0]
PEAKS_W, PEAKS_H = 460, 400     # peaks frames and the paw sprites
PEAKS_EDGE, PEAKS_X = 290.0, 230.0


def peaking():
    """The cat peeks out from behind the crate, looks left and right, blinks, settles."""
    e, x = PEEK_EDGE, PEEK_X
    hidden = dict(paw_lx=x - 44, paw_rx=x + 44, paw_ly=e + 60, paw_ry=e + 60)
    keys = [
        K(1, y=e + 312, look_y=-0.4, ear_l=-6, ear_r=-6, paws="draw", tail_a=-18, tail_bend=88,
          tail_curl=170, **hidden),
        K(6, "out", y=e + 208, look_x=-0.2, look_y=-0.1, ear_l=-10, ear_r=-10),  # eyes over the edge
        K(8, y=e + 204, look_x=0.3, tilt=-3),                                   # a quick glance
        K(11, "out", y=e + 100, look_x=0.0, look_y=0.2, tilt=0, paw_ly=e + 2, paw_ry=e + 2),
        K(12, "out", paws="over", paw_ly=e - 10, paw_ry=e - 10, y=e + 96),      # paws on the edge
        K(14, turn=-0.55, look_x=-1, look_y=0.1, tilt=7, head_dx=-6, ear_l=-2, ear_r=6, tail_a=-12, tail_bend=84, tail_curl=185),
        K(15, "in", turn=-0.1, look_x=0, tilt=2, head_dx=-1),
        K(17, "out", turn=0.5, look_x=1, look_y=0.1, tilt=-7, head_dx=6, ear_l=6, ear_r=-2),
        K(22, turn=0.6, look_x=1, tilt=-8, tail_a=-24, tail_bend=96, tail_curl=150),
        K(26, turn=0.0, look_x=0, look_y=0, tilt=6, head_dx=0, ear_l=-4, ear_r=-4, mouth=0.28,
          tail_a=-14, tail_bend=86, tail_curl=190),
        K(31, tilt=9, mouth=0.2, tail_a=-22, tail_bend=94, tail_curl=160),
        K(35, tilt=4, mouth=0.0, tail_a=-12, tail_bend=84, tail_curl=185),
        K(39, turn=-0.6, look_x=-1, look_y=0.2, tilt=0, head_dx=-4, y=e + 112, ear_l=-12, ear_r=-8,
          tail_a=-28, tail_bend=100, tail_curl=140),
    ]
    base = dict(facing="front", x=x, edge=e)
    frames = interpolate(keys, 39, base)
    frames = breathe(frames, 26, 1.0)
    return blink(frames, 15)


def tween_x(n, span=1024.0, duration=0.85):
    """How far the scene has slid the picture left when jump frame n is shown (ease-out expo)."""
    u = min(1.0, (n - 1) * FRAME_TIME / duration)
    return span * (1 - 2 ** (-10 * u)) if u < 1 else span


def jump():
    """The leap: the cat springs up, flies stretched out, lands on the logo and hops down."""
    g, x = JUMP_GROUND, JUMP_X
    keys = [
        # Spring out from behind the edge: chest up, front paws reaching, hind legs pushing off.
        K(1, x=x, alt=70, lean=38, stretch=1.16, fl_a=104, fl_b=-14, ffl_a=92, ffl_b=-8,
          bl_a=-30, bl_b=-12, fbl_a=-18, fbl_b=-18, tail_a=-10, tail_bend=30, tail_curl=30,
          turn=-0.7, look_x=-1, look_y=-0.5, ear_l=18, ear_r=18, eyes=1.0, head_dx=14, head_dy=-8),
        # Stretched out in the air; the picture lags a little behind the scene's fast start.
        K(2, "out", x=x + 20, alt=160, lean=22, stretch=1.24, fl_a=84, fl_b=-8, ffl_a=72, ffl_b=0,
          bl_a=-70, bl_b=-14, fbl_a=-60, fbl_b=-18, tail_a=14, tail_bend=30, tail_curl=40, speed=1,
          head_dx=-6, head_dy=2, ear_l=26, ear_r=26, look_y=-0.3),
        K(4, "out", x=x + 8, alt=210, lean=4, stretch=1.24, fl_a=84, fl_b=-10, ffl_a=74, ffl_b=-4,
          bl_a=-86, bl_b=-8, fbl_a=-76, fbl_b=-14, speed=0.8, tail_a=16, tail_bend=36, tail_curl=60,
          look_y=0.1),
        K(6, x=x - 6, alt=196, lean=-8, stretch=1.18, speed=0.35, fl_a=66, fl_b=-10, ffl_a=56,
          ffl_b=-4, bl_a=-70, bl_b=-18, fbl_a=-60, fbl_b=-24, look_y=0.6, tail_a=30),
        # Coming down: nose first, front paws reaching for the landing.
        K(8, "inout", x=x - 30, alt=150, lean=-18, stretch=1.1, fl_a=44, fl_b=-8, ffl_a=32, ffl_b=0,
          bl_a=-40, bl_b=-30, fbl_a=-30, fbl_b=-36, speed=0.0, look_y=0.9, ear_l=6, ear_r=6,
          head_dy=4, tail_a=36, tail_bend=50, tail_curl=90),
        K(10, "in", x=x - 52, alt=104, lean=-20, stretch=1.04, fl_a=20, fl_b=-4, ffl_a=12, ffl_b=0,
          bl_a=-10, bl_b=-44, fbl_a=-2, fbl_b=-50, head_dy=10),
        # Touch down and squash.
        K(11, "in", x=x - 58, alt=86, lean=-10, stretch=0.96, fl_a=8, fl_b=2, ffl_a=2, ffl_b=6,
          bl_a=14, bl_b=-62, fbl_a=20, fbl_b=-66, dust=0.15, tail_a=40, tail_bend=60, tail_curl=110,
          head_dx=-4, head_dy=12),
        K(12, "out", alt=68, lean=0, stretch=0.82, fl_a=-6, fl_b=14, ffl_a=-12, ffl_b=18,
          bl_a=44, bl_b=-100, fbl_a=50, fbl_b=-104, dust=0.35, ear_l=20, ear_r=20, eyes=0.5,
          head_dy=18, turn=-0.4, look_y=0.5),
        # Up again, pleased with itself.
        K(14, alt=100, lean=6, stretch=1.03, fl_a=0, fl_b=0, ffl_a=-4, ffl_b=4, bl_a=30, bl_b=-62,
          fbl_a=34, fbl_b=-66, dust=0.7, eyes=1.0, ear_l=-6, ear_r=-6, turn=-0.1, look_x=0.2,
          look_y=0, mouth=0.3, head_dx=0, head_dy=0, tail_a=60, tail_bend=60),
        # Hop down behind the logo.
        K(15, "out", alt=76, stretch=0.9, head_dy=10, mouth=0.0, dust=0.85, look_x=0.6, turn=0.25,
          bl_a=44, bl_b=-96, fbl_a=48, fbl_b=-100),
        K(16, "in", alt=-40, stretch=1.05, dust=1.0, head_dy=4, ear_l=-10, ear_r=-10),
        K(17, "in", alt=-178),
    ]
    base = dict(facing="side", y=g, edge=g)
    frames = interpolate(keys, 17, base)
    # Once the paws are down, hold them on the spot while the scene's slide finishes.
    for n, p in enumerate(frames, 1):
        if n > 11:
            p["x"] += tween_x(n) - tween_x(11)
    return frames


def peaks():
    """The cat rises behind the logo, taps it, rests its paws on it and watches it light up."""
    e, x = PEAKS_EDGE, PEAKS_X
    hidden = dict(paw_lx=x - 42, paw_rx=x + 42, paw_ly=e + 70, paw_ry=e + 70)
    keys = [
        K(1, y=e + 316, look_x=-0.5, look_y=-0.3, ear_l=-8, ear_r=-8, paws="draw", **hidden),
        K(2, "out", y=e + 196, turn=-0.3, look_x=-1, look_y=0.1, tilt=4, ear_l=-6, ear_r=0),
        K(3, "out", y=e + 124, turn=-0.45, look_x=-1, look_y=0.2, tilt=6, ear_l=-4, ear_r=4),
        K(4, y=e + 104, turn=0.35, look_x=0.9, look_y=0.3, tilt=-6, paws="none"),
        K(5, y=e + 100, turn=-0.2, look_x=-0.8, look_y=0.2, tilt=3),
        K(6, "step", y=e + 134, turn=0.0, look_x=0, look_y=0, tilt=0, mouth=0.7),
        K(7, "out", y=e + 130, mouth=0.8, eyes=1.0, ear_l=-10, ear_r=-10,
          paw_ly=e - 6, paw_ry=e - 6),
        K(9, mouth=0.5, turn=-0.35, look_x=-0.8, look_y=0.5, tilt=5),
        K(11, mouth=0.0, turn=0.0, look_x=0.0, look_y=1.0, tilt=0, head_dy=6, ear_l=-4, ear_r=-4),
        K(13, turn=0.0, look_x=0, look_y=0, head_dy=0, eyes=1.0),
        K(15, "in", eyes=0.0, shut="happy", mouth=0.45, tilt=10, head_dy=-4),
        K(18, eyes=0.0, mouth=0.4, tilt=8),
        K(20, "out", eyes=1.0, mouth=0.2, tilt=6, ear_l=-2, ear_r=-6),
        K(22, ear_l=14, ear_r=-6),
        K(23, ear_l=-4, ear_r=-6),
        K(26, tilt=5, mouth=0.22, head_dy=0),
    ]
    # The tail hangs down behind the logo: nothing of it shows over the letters.
    base = dict(facing="front", x=x, edge=e, tail_a=-70.0, tail_bend=0.0, tail_curl=0.0)
    frames = interpolate(keys, 26, base)
    frames = breathe(frames, 13, 0.8)
    return frames


# ---------------------------------------------------------------------------------------------
# The paw sprites (drawn over the logo; same canvas as the peaks frames)


def paws_resting(prefix="c"):
    e, x = PEAKS_EDGE, PEAKS_X
    svg = Svg(prefix)
    svg.add(paw_art((x - 42, e - 6), deg=-8) + paw_art((x + 42, e - 6), deg=8))
    return svg


def paw_reaching(prefix="c"):
    e, x = PEAKS_EDGE, PEAKS_X
    svg = Svg(prefix)
    # The arm comes up from behind the logo under the chin and reaches out to the right.
    root = (x - 12, e + 16)
    elbow = (x + 32, e - 16)
    paw = (x + 88, e - 52)
    arm = merged([(capsule(root, 19, elbow, 18), FUR), (capsule(elbow, 18, paw, 16), FUR)])
    clip = svg.clip("M-2000,-2000 H4000 V%s H-2000Z" % f(e))
    svg.add(group(arm, clip=clip))
    # The paw, its pads towards the viewer.
    svg.add(path(ellipse_d(paw, 22, 20, 30), WHITE))
    pads = path(ellipse_d(add(paw, (2, 4)), 9, 7, 30), PINK_L, None)
    for dx, dy in ((-12, -8), (-3, -15), (8, -15), (15, -6)):
        pads += path(circle_d(add(paw, rot((dx * 0.9, dy * 0.9 + 3), -20)), 4.2), PINK_L, None)
    svg.add(pads)
    return svg


# ---------------------------------------------------------------------------------------------
# Writing


def sequences():
    return [("cat_peaking", peaking(), (PEEK_W, PEEK_H)),
            ("cat_jump", jump(), (PEEK_W, PEEK_H)),
            ("cat_peaks", peaks(), (PEAKS_W, PEAKS_H))]


def write(path_name, text):
    tmp = path_name + ".tmp"
    with open(tmp, "w") as fh:
        fh.write(text)
    os.replace(tmp, path_name)


def write_frames(out):
    os.makedirs(out, exist_ok=True)
    names = []
    for prefix, frames, (w, h) in sequences():
        for n, p in enumerate(frames, 1):
            name = "%s%04d.svg" % (prefix, n)
            write(os.path.join(out, name), draw_cat(p).document(w, h))
            names.append(name)
    write(os.path.join(out, "cat_Peaks_pawRight.svg"), paw_reaching().document(PEAKS_W, PEAKS_H))
    write(os.path.join(out, "cat_peaks_paws.svg"), paws_resting().document(PEAKS_W, PEAKS_H))
    return names


# ---------------------------------------------------------------------------------------------
# Contact sheets: throwaway pictures for looking at the motion


def nested(svg, x, y, w, h, vw, vh):
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %d %d">%s</svg>' % (
        f(x), f(y), f(w), f(h), vw, vh, svg.body())


def label(x, y, text, size=22):
    return ('<text x="%s" y="%s" font-family="sans-serif" font-size="%d" fill="%s">%s</text>'
            % (f(x), f(y), size, OUT, text))


def peaks_paws(n, prefix):
    """The paw sprite the scene shows over peaks frame n, if any (already moved out)."""
    if 4 <= n < 6:
        return paw_reaching(prefix), PAW_REACH
    if n >= 6:
        return paws_resting(prefix), (0.0, 0.0)
    return None, (0.0, 0.0)


def sheet_of(frames, w, h, edge, every=1, cols=8, scale=0.5, paws=False):
    picked = [(n, p) for n, p in enumerate(frames, 1) if (n - 1) % every == 0 or n == len(frames)]
    cw, ch = w * scale, h * scale + 26
    rows = (len(picked) + cols - 1) // cols
    out = ['<rect width="100%" height="100%" fill="#fffdf6"/>']
    for i, (n, p) in enumerate(picked):
        cx, cy = (i % cols) * (cw + 8) + 8, (i // cols) * (ch + 8) + 8
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#d8f1fb"/>' % (
            f(cx), f(cy), f(cw), f(h * scale)))
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#c98a4b" opacity="0.5"/>' % (
            f(cx), f(cy + edge * scale), f(cw), f((h - edge) * scale)))
        out.append(nested(draw_cat(p, "f%d" % n), cx, cy, w * scale, h * scale, w, h))
        sprite, (dx, dy) = peaks_paws(n, "g%d" % n) if paws else (None, (0, 0))
        if sprite:
            out.append(nested(sprite, cx + dx * scale, cy + dy * scale, w * scale, h * scale, w, h))
        out.append(label(cx + 4, cy + h * scale + 22, "%d" % n))
    width = cols * (cw + 8) + 8
    height = rows * (ch + 8) + 8
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height)
            + "".join(out) + "</svg>\n")


def model_sheet():
    """The whole cat, unhidden, in a few poses: to check it is one cat."""
    tail = dict(tail_a=-18.0, tail_bend=88.0, tail_curl=170.0)
    poses = [dict(tail, x=200, y=400),
             dict(tail, x=200, y=400, turn=-0.6, look_x=-1, tilt=8, ear_l=10, mouth=0.5),
             dict(tail, x=200, y=400, eyes=0.0, shut="happy", tilt=-6, mouth=0.3),
             dict(facing="side", x=230, y=400, alt=104, turn=-0.5, look_x=-0.6, tail_a=60.0,
                  tail_bend=40.0, tail_curl=90.0),
             dict(jump()[3], edge=None, y=460, x=250, speed=0.0),
             dict(jump()[11], edge=None, y=400, x=250, dust=0.0)]
    out = ['<rect width="100%" height="100%" fill="#d8f1fb"/>']
    for i, p in enumerate(poses):
        out.append(nested(draw_cat(p, "m%d" % i), i * 420, 0, 420, 420, 420, 420))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="420">' % (420 * len(poses))
            + "".join(out) + "</svg>\n")


# Where the pieces stand in the mock of the splash screen (reference pixels, y down). The scene
# itself is laid out elsewhere; these are the positions the art was drawn for.
SCREEN_W, SCREEN_H = 2048, 945
LOGO_TOP = 597.0                 # the letters' top edge (and the crate's)
CRATE_X = 1760.0                 # the middle of the crate (and of the peeking cat)
PEAKS_CENTRE = (SCREEN_W / 2 + 204, SCREEN_H / 2 + 35)   # the peeks picture's middle
LETTERS = [("R", 576), ("I", 808), ("L", 918), ("O", 1112)]  # left edge of each letter picture
LETTER_LIT = [2, 5, 8, 11]       # the peeks frame from which each letter is white
UNLIT = (0.66, 0.74, 0.84)       # the letters' starting tint (soft grey-blue)
PAW_REACH = (24.0, 0.0)          # how far the reaching paw moves out


def art_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", "assets", "Art", "Splash")


def load_art(name, prefix):
    """A hand-drawn picture's size and inner elements, its ids prefixed."""
    with open(os.path.join(art_dir(), name)) as fh:
        text = fh.read()
    head = text[:text.index(">") + 1]
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    inner = (inner.replace('id="', 'id="%s' % prefix).replace("url(#", "url(#%s" % prefix)
             .replace('href="#', 'href="#%s' % prefix))
    return w, h, inner


def place(inner, x, y, w, h, extra=""):
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %s %s"%s>%s</svg>' % (
        f(x), f(y), f(w), f(h), f(w), f(h), extra, inner)


def screen(cat_layers, lit=0, tag="s"):
    """The splash screen with the cat pictures given as [(svg, x, y, w, h, opacity)]."""
    out = []
    w, h, bg = load_art("splash_background.svg", tag + "b")
    out.append(place(bg, 0, 0, w, h))
    for svg, x, y, cw, ch, op in cat_layers:
        out.append(place(svg.body(), x, y, cw, ch, ' opacity="%s"' % f(op) if op < 1 else ""))
    w, h, crate = load_art("splash_ledge.svg", tag + "c")
    out.append(place(crate, CRATE_X - w / 2, LOGO_TOP - 6, w, h))
    tint = '<filter id="%st"><feColorMatrix type="matrix" values="%s 0 0 0 0  0 %s 0 0 0  0 0 %s 0 0  0 0 0 1 0"/></filter>' % (
        (tag,) + UNLIT)
    out.append("<defs>%s</defs>" % tint)
    for i, (letter, lx) in enumerate(LETTERS):
        w, h, art = load_art("letter_%s.svg" % letter, "%sl%d" % (tag, i))
        extra = ' filter="url(#%st)"' % tag if lit < LETTER_LIT[i] else ""
        out.append("<g%s>%s</g>" % (extra, place(art, lx, LOGO_TOP - 6, w, h)))
    return "".join(out)


def peek_origin():
    return (CRATE_X - PEEK_X, LOGO_TOP - PEEK_EDGE)


def peaks_origin():
    return (PEAKS_CENTRE[0] - PEAKS_W / 2, PEAKS_CENTRE[1] - PEAKS_H / 2)


def moment(seq, n, tag):
    """The whole screen while frame n of a sequence is shown."""
    frames = dict(peaking=peaking(), jump=jump(), peaks=peaks())[seq]
    p = frames[n - 1]
    layers, lit, over = [], 0, ""
    if seq == "peaking":
        ox, oy = peek_origin()
        layers.append((draw_cat(p, tag + "k"), ox, oy, PEEK_W, PEEK_H, 1))
    elif seq == "jump":
        ox, oy = peek_origin()
        ox += JUMP_SHIFT[0] - tween_x(n)
        oy += JUMP_SHIFT[1]
        layers.append((draw_cat(p, tag + "k"), ox, oy, PEEK_W, PEEK_H, 1))
    else:
        ox, oy = peaks_origin()
        layers.append((draw_cat(p, tag + "k"), ox, oy, PEAKS_W, PEAKS_H, 1))
        lit = n
        sprite, (dx, dy) = peaks_paws(n, tag + "p")
        if sprite:
            over = place(sprite.body(), ox + dx, oy + dy, PEAKS_W, PEAKS_H)
    return screen(layers, lit, tag) + over


MOMENTS = [("peaking", 1), ("peaking", 6), ("peaking", 12), ("peaking", 15), ("peaking", 20),
           ("peaking", 39), ("jump", 1), ("jump", 3), ("jump", 6), ("jump", 11), ("jump", 14),
           ("jump", 17), ("peaks", 1), ("peaks", 3), ("peaks", 4), ("peaks", 6), ("peaks", 11),
           ("peaks", 26)]


def mock_sheet(scale=0.25, cols=3):
    cells = []
    cw, ch = SCREEN_W * scale, SCREEN_H * scale
    for i, (seq, n) in enumerate(MOMENTS):
        x, y = (i % cols) * (cw + 8), (i // cols) * (ch + 30)
        cells.append('<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %d %d">%s</svg>' % (
            f(x), f(y), f(cw), f(ch), SCREEN_W, SCREEN_H, moment(seq, n, "m%d" % i)))
        cells.append(label(x + 4, y + ch + 22, "%s %d" % (seq, n)))
    rows = (len(MOMENTS) + cols - 1) // cols
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (
        cols * (cw + 8), rows * (ch + 30)) + '<rect width="100%" height="100%" fill="#fffdf6"/>'
            + "".join(cells) + "</svg>\n")


def onion_sheet():
    """Every jump frame at once, where the scene shows it: the path of the leap."""
    ox, oy = peek_origin()
    layers = [(draw_cat(peaking()[-1], "o0"), ox, oy, PEEK_W, PEEK_H, 0.5)]
    for n, p in enumerate(jump(), 1):
        layers.append((draw_cat(p, "o%d" % n), ox + JUMP_SHIFT[0] - tween_x(n), oy + JUMP_SHIFT[1],
                       PEEK_W, PEEK_H, 0.45 if n % 2 == 0 else 0.8))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (SCREEN_W, SCREEN_H)
            + screen(layers, 0, "o") + "</svg>\n")


def write_sheets(out):
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "sheet_mock.svg"), mock_sheet())
    write(os.path.join(out, "sheet_leap_path.svg"), onion_sheet())
    for prefix, frames, (w, h) in sequences():
        edge = frames[0]["edge"]
        paws = prefix == "cat_peaks"
        write(os.path.join(out, "sheet_%s.svg" % prefix), sheet_of(frames, w, h, edge, paws=paws))
        write(os.path.join(out, "sheet_%s_every4.svg" % prefix),
              sheet_of(frames, w, h, edge, every=4, cols=5, paws=paws))
    write(os.path.join(out, "sheet_model.svg"), model_sheet())
    write(os.path.join(out, "sheet_paws.svg"), (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (PEAKS_W * 2 + 10, PEAKS_H)
        + '<rect width="100%" height="100%" fill="#d8f1fb"/>'
        + nested(paw_reaching("pr"), 0, 0, PEAKS_W, PEAKS_H, PEAKS_W, PEAKS_H)
        + nested(paws_resting("pp"), PEAKS_W + 10, 0, PEAKS_W, PEAKS_H, PEAKS_W, PEAKS_H)
        + "</svg>\n"))


def main(argv):
    ap = argparse.ArgumentParser(description="Writes the splash cat's animation frames as SVG.")
    ap.add_argument("--out", required=True, help="folder for the frames")
    ap.add_argument("--contact-sheet", dest="sheets", help="also write contact sheets here")
    a = ap.parse_args(argv)
    write_frames(a.out)
    if a.sheets:
        write_sheets(a.sheets)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

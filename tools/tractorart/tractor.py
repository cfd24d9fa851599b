#!/usr/bin/env python3
"""Draws the Fix tractor game: the yard, the red tractor, its loose parts and their holes, the
places the tools work on, and the three tools; and writes the layout the scene is built from.

    python3 tools/tractorart/tractor.py --out DIR [--preview DIR]

Into --out (the build's assets/Art/FixTractor):
    yard.svg, yard_upright.svg    the backdrop, 2048 x 945, and for upright screens 945 x 2400
    tractor.svg                   the tractor without its loose parts, TRACTOR_SIZE
    part_<id>.svg, hole_<id>.svg  each loose part, and its hole (a grey silhouette with a dashed
                                  outline), both cut to the part's box on the tractor
    loose_screw.svg               a screw sticking out, drawn over a tight one of the tractor
    patch_<n>.svg                 a scratched, unpainted patch over the red paint
    tool_<id>.svg                 the screwdriver, the paint brush and the wheel pump
    tractor_layout.json           where all of it goes (see write_layout)

--preview also writes throwaway SVGs for looking at the art: the whole tractor, the tractor with
every hole showing and every tool place marked, and the tools side by side. Standard library only;
the output is the same on every run.

Coordinates are tractor pixels (y down), the units of the playfield the scene puts the tractor on.
"""

import argparse
import json
import math
import os

OUT = "#4a2c1a"  # the one outline colour
LINE = 6
RED, RED_D, RED_L = "#d9443a", "#b3322a", "#ee7468"
TYRE, TYRE_D, TYRE_L = "#5e4b42", "#47372f", "#7a655a"
YELLOW, YELLOW_D, YELLOW_L = "#f6c945", "#dca52a", "#fbe08a"
METAL, METAL_D, METAL_L = "#c4d0d8", "#9aabb7", "#e6eef2"
WOOD, WOOD_D = "#c98a4b", "#a86c35"
WHITE = "#fffdf6"
SEAT, SEAT_L = "#6d4c3d", "#8d6a58"
ORANGE, ORANGE_L = "#ff9a1f", "#ffc46b"
GLASS = "#fff1a8"
BLUE, BLUE_D, BLUE_L = "#4fb3e8", "#2f8fc4", "#9fdaf7"
GREEN, GREEN_D, GREEN_L = "#5cb85c", "#3e9a3e", "#9fd98a"
PRIMER, PRIMER_D = "#cfc6ba", "#b3a899"
RUST = "#b4723f"
SILHOUETTE = "#b3a8a0"

TRACTOR_SIZE = (1500, 1000)
GROUND_Y = 960

REAR = (430, 700, 262)  # centre x, y and tyre radius of the big rear wheel (part of the body)
FRONT = (1236, 812, 148)  # the front wheel, a loose part


def f(v):
    """A number as short SVG text."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


def pts(points):
    return " ".join(f(x) + " " + f(y) for x, y in points)


def g(content, **attrs):
    a = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return "<g%s>%s</g>" % (a, content)


def el(tag, **attrs):
    a = "".join(' %s="%s"' % (k.replace("_", "-"), f(v) if isinstance(v, (int, float)) else v)
                for k, v in attrs.items())
    return "<%s%s/>" % (tag, a)


def circle(cx, cy, r, fill, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def rect(x, y, w, h, r, fill, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, **kw)


def path(d, fill, **kw):
    return el("path", d=d, fill=fill, **kw)


def line(points, colour, width, **kw):
    return path("M" + " L".join(f(x) + " " + f(y) for x, y in points), "none", stroke=colour,
                stroke_width=width, **kw)


def outlined(content, width=LINE):
    return g(content, stroke=OUT, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def svg(width, height, body, view=None, comment=""):
    view = view or (0, 0, width, height)
    note = "\n  <!-- %s -->" % comment if comment else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">%s\n%s\n</svg>\n'
            % (f(width), f(height), " ".join(f(v) for v in view), note, body))


def arc_band(cx, cy, r_in, r_out, a0, a1):
    """An annular sector from angle a0 to a1 (degrees, 0 = right, clockwise on screen)."""
    def at(r, a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    large = 1 if abs(a1 - a0) > 180 else 0
    p0, p1, p2, p3 = at(r_out, a0), at(r_out, a1), at(r_in, a1), at(r_in, a0)
    return ("M%s %s A%s %s 0 %d 1 %s %s L%s %s A%s %s 0 %d 0 %s %s Z"
            % (f(p0[0]), f(p0[1]), f(r_out), f(r_out), large, f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]),
               f(r_in), f(r_in), large, f(p3[0]), f(p3[1])))


# ---------------------------------------------------------------------------------------------
# Wheels

def tyre(cx, cy, r, rim, with_valve):
    """A chunky tyre with tread lugs, a yellow rim and a hub with bolts; the valve is where the pump
    goes."""
    lug_r = r - 10
    lugs = max(12, int(2 * math.pi * lug_r / 46))
    dash = 2 * math.pi * lug_r / lugs
    parts = [
        circle(cx, cy, r, TYRE),
        circle(cx, cy, lug_r, "none", stroke=TYRE_D, stroke_width=20,
               stroke_dasharray="%s %s" % (f(dash * 0.5), f(dash * 0.5)), stroke_linecap="butt"),
        circle(cx, cy, r, "none"),
        path(arc_band(cx, cy, rim + 10, rim + 22, 200, 250), TYRE_L, stroke="none"),
        circle(cx, cy, rim, YELLOW),
        circle(cx, cy, rim * 0.78, "none", stroke=YELLOW_D, stroke_width=max(8, rim * 0.1)),
        path(arc_band(cx, cy, rim * 0.55, rim * 0.66, 205, 265), YELLOW_L, stroke="none"),
        circle(cx, cy, rim * 0.36, YELLOW_D),
    ]
    for i in range(5):
        a = math.radians(90 + i * 72)
        parts.append(circle(cx + rim * 0.22 * math.cos(a), cy + rim * 0.22 * math.sin(a), rim * 0.05, OUT,
                            stroke="none"))
    if with_valve:
        vx, vy = valve_at(cx, cy, rim)
        parts.append(valve(vx, vy))
    return outlined("".join(parts))


def valve_at(cx, cy, rim):
    a = math.radians(-40)
    return cx + (rim + 16) * math.cos(a), cy + (rim + 16) * math.sin(a)


def valve(x, y):
    """A tyre valve with a bright cap: the pump's place."""
    return (rect(x - 9, y - 26, 18, 30, 5, METAL) +
            rect(x - 13, y - 44, 26, 22, 7, ORANGE) +
            line([(x - 5, y - 38), (x - 5, y - 30)], ORANGE_L, 5, stroke_linecap="round"))


# ---------------------------------------------------------------------------------------------
# The loose parts: each a picture with its silhouette, and a box on the tractor.

def mudguard():
    cx, cy, _ = REAR
    band = arc_band(cx, cy, 280, 326, 180, 360)
    d = band
    art = (path(band, RED) +
           path(arc_band(cx, cy, 306, 316, 200, 340), RED_L, stroke="none") +
           rect(cx - 336, cy - 10, 62, 34, 10, RED_D) + rect(cx + 274, cy - 10, 62, 34, 10, RED_D))
    shape = d + " " + rect_d(cx - 336, cy - 10, 62, 34, 10) + " " + rect_d(cx + 274, cy - 10, 62, 34, 10)
    return outlined(art), shape, (cx - 342, cy - 332, 684, 362)


def rect_d(x, y, w, h, r):
    return ("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
            % tuple(f(v) for v in (x + r, y, x + w - r, y, x + w, y, x + w, y + r, x + w, y + h - r,
                                   x + w, y + h, x + w - r, y + h, x + r, y + h, x, y + h, x, y + h - r,
                                   x, y + r, x, y, x + r, y)))


def circle_d(cx, cy, r):
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z"
            % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy)))


def seat():
    back = "M318 212 Q312 176 346 172 L372 172 Q400 174 400 206 L404 318 L332 322 Z"
    cushion = rect_d(314, 300, 206, 62, 28)
    art = (path(back, SEAT) + line([(344, 200), (356, 296)], SEAT_L, 10) +
           path(cushion, SEAT) + line([(340, 318), (492, 318)], SEAT_L, 10))
    return outlined(art), back + " " + cushion, (304, 164, 226, 208)


def steering():
    cx, cy = 612, 262
    rim = ellipse(cx, cy, 78, 34, "none", stroke=OUT, stroke_width=26, transform="rotate(-18 %s %s)" % (cx, cy))
    rim_fill = ellipse(cx, cy, 78, 34, "none", stroke=TYRE, stroke_width=14,
                       transform="rotate(-18 %s %s)" % (cx, cy))
    spokes = outlined(line([(cx - 52, cy + 8), (cx + 50, cy - 16)], TYRE, 10) +
                      circle(cx, cy - 3, 16, YELLOW))
    column = outlined(rect(cx - 9, cy + 6, 18, 40, 6, METAL_D))
    art = column + rim + rim_fill + spokes
    # The ring's silhouette: the outer edge with the hole left open.
    shape = ('<g transform="rotate(-18 %s %s)">' % (cx, cy) +
             ellipse(cx, cy, 78, 34, "none", stroke=SILHOUETTE, stroke_width=26) + "</g>")
    return art, ("ring", shape, (cx, cy, 91, 47, -18)), (cx - 104, cy - 72, 208, 126)


def exhaust():
    pipe = "M900 478 L900 268 Q900 236 930 236 L962 236 L962 276 L944 276 L944 478 Z"
    cap = "M944 224 L994 214 Q1004 212 1004 222 L1004 262 Q1004 270 994 270 L944 270 Z"
    art = (path(pipe, METAL) + line([(912, 470), (912, 284)], METAL_L, 8) +
           rect(890, 380, 64, 22, 8, METAL_D) + path(cap, METAL_D) +
           line([(956, 228), (994, 222)], METAL_L, 6))
    return outlined(art), pipe + " " + cap + " " + rect_d(890, 380, 64, 22, 8), (882, 206, 130, 280)


def lamp():
    cx, cy = 1300, 384
    art = (rect(cx - 12, cy + 30, 24, 64, 8, METAL_D) +
           circle(cx, cy, 50, METAL) + circle(cx, cy, 34, GLASS) +
           path("M%s %s Q%s %s %s %s" % (f(cx - 20), f(cy - 6), f(cx - 18), f(cy - 20), f(cx - 4), f(cy - 22)),
                "none", stroke=WHITE, stroke_width=8))
    shape = circle_d(cx, cy, 50) + " " + rect_d(cx - 12, cy + 30, 24, 64, 8)
    return outlined(art), shape, (cx - 58, cy - 58, 116, 160)


def grille():
    x, y, w, h = 1386, 486, 74, 218
    art = rect(x, y, w, h, 22, METAL)
    for i in range(5):
        yy = y + 34 + i * 37
        art += rect(x + 16, yy, w - 32, 18, 8, METAL_D)
    art += line([(x + 12, y + 20), (x + 12, y + h - 22)], METAL_L, 6)
    return outlined(art), rect_d(x, y, w, h, 22), (x - 8, y - 8, w + 16, h + 16)


def beacon():
    cx, by = 470, 74
    dome = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - 38), f(by), f(cx - 40), f(by - 62), f(cx), f(by - 64), f(cx + 40), f(by - 62), f(cx + 38), f(by))
    art = (rect(cx - 50, by - 8, 100, 22, 8, METAL_D) + path(dome, ORANGE) +
           path("M%s %s Q%s %s %s %s" % (f(cx - 20), f(by - 16), f(cx - 22), f(by - 42), f(cx - 4), f(by - 48)),
                "none", stroke=ORANGE_L, stroke_width=10))
    shape = dome + " " + rect_d(cx - 50, by - 8, 100, 22, 8)
    return outlined(art), shape, (cx - 58, by - 72, 116, 94)


def front_wheel():
    cx, cy, r = FRONT
    return tyre(cx, cy, r, r * 0.58, True), circle_d(cx, cy, r), (cx - r - 6, cy - r - 6, 2 * r + 12, 2 * r + 12)


# id, name, drawing, and whether a tool works on it (such a part is never left for the last stage,
# when the tools are already put away).
PARTS = [
    ("wheel", "front wheel", front_wheel, True),
    ("seat", "seat", seat, False),
    ("lamp", "lamp", lamp, False),
    ("exhaust", "exhaust pipe", exhaust, False),
    ("steering", "steering wheel", steering, False),
    ("mudguard", "mudguard", mudguard, False),
    ("grille", "radiator grille", grille, False),
    ("beacon", "roof light", beacon, False),
]


def hole_art(shape):
    """The part's place while it is missing: a grey silhouette with a dashed outline. The dashes are
    drawn twice as wide under the silhouette, so only their outer half shows and the joins between
    the silhouette's pieces stay clean."""
    dashes = dict(stroke=WHITE, stroke_width=14, stroke_dasharray="18 12", stroke_linecap="round",
                  stroke_linejoin="round")
    if isinstance(shape, tuple):  # a ring, drawn as a stroke
        _, _, (cx, cy, rx, ry, angle) = shape
        turn = "rotate(%s %s %s)" % (angle, cx, cy)
        return (ellipse(cx, cy, rx - 26, ry - 26, "none", transform=turn, **dashes) +
                ellipse(cx, cy, rx, ry, "none", transform=turn, **dashes) +
                ellipse(cx, cy, rx - 13, ry - 13, "none", stroke=SILHOUETTE, stroke_width=26, transform=turn))
    return path(shape, "none", **dashes) + path(shape, SILHOUETTE)


# ---------------------------------------------------------------------------------------------
# The tractor's body

def body():
    parts = []
    cx, cy, r = REAR
    # the canopy's posts, behind everything
    parts.append(outlined(rect(262, 110, 24, 340, 8, METAL_D) + rect(664, 110, 24, 380, 8, METAL_D)))
    # roof
    parts.append(outlined(rect(214, 70, 526, 64, 26, RED) + line([(246, 88), (708, 88)], RED_L, 10)))
    # steering column from the dashboard
    parts.append(outlined(line([(700, 480), (618, 300)], METAL_D, 22)))
    # the seat's post and the platform over the rear axle
    parts.append(outlined(rect(396, 352, 40, 80, 8, METAL_D)))
    parts.append(outlined(rect(250, 420, 470, 170, 34, RED_D)))
    # frame under the engine and the front axle
    parts.append(outlined(rect(640, 690, 640, 52, 18, RED_D) + rect(1204, 700, 64, 120, 18, METAL_D)))
    # the engine hood
    hood = "M650 496 Q650 470 676 470 L1372 470 Q1408 470 1408 506 L1408 690 Q1408 716 1382 716 L676 716 Q650 716 650 690 Z"
    parts.append(outlined(path(hood, RED) + line([(690, 494), (1370, 494)], RED_L, 10) +
                          line([(676, 690), (1380, 690)], RED_D, 10)))
    # vents on the engine's side
    vents = "".join(rect(1080, 560 + i * 30, 150, 14, 7, RED_D) for i in range(4))
    parts.append(outlined(vents, 4))
    # tight screws (loose ones are drawn over them until the screwdriver has been)
    for x, y in SCREWS:
        parts.append(tight_screw(x, y))
    # the rear wheel, in front of the body
    parts.append(tyre(cx, cy, r, 168, True))
    parts.append(tight_screw(cx, cy))
    return "".join(parts)


def tight_screw(x, y):
    return outlined(circle(x, y, 20, METAL) + line([(x - 10, y - 10), (x + 10, y + 10)], OUT, 5) +
                    line([(x - 10, y + 10), (x + 10, y - 10)], OUT, 5), 5)


def loose_screw():
    """A screw standing out of its hole, tilted, with a wobble: 100 x 100, the hole at the centre."""
    x, y = 50, 50
    art = (ellipse(x, y + 4, 22, 10, OUT, fill_opacity="0.35", stroke="none") +
           outlined(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 8), f(y), f(x + 8), f(y), f(x + 16), f(y - 36),
                                                                f(x), f(y - 38)), METAL_D) +
                    line([(x - 3, y - 10), (x + 9, y - 14)], OUT, 3) +
                    line([(x - 1, y - 22), (x + 11, y - 26)], OUT, 3) +
                    ellipse(x + 9, y - 42, 26, 11, METAL, transform="rotate(-14 %s %s)" % (f(x + 9), f(y - 42))) +
                    line([(x - 6, y - 40), (x + 22, y - 46)], OUT, 5), 5) +
           path("M14 40 Q8 30 14 20 M86 38 Q92 28 86 18", "none", stroke=OUT, stroke_width=4,
                stroke_linecap="round"))
    return svg(100, 100, art, comment="A loose screw standing out of its hole, wobbling.")


SCREWS = [(816, 540), (1334, 640)]  # on the hood; the third is the rear wheel's hub

# Unpainted patches: centre and size on the tractor, and a seed for their ragged edge.
PATCHES = [((960, 612), (170, 96), 3), ((1196, 520), (150, 62), 7), ((560, 102), (150, 44), 11)]


def patch_svg(size, seed):
    w, h = size
    rng = Lcg(seed)
    cx, cy = w / 2 + 6, h / 2 + 6
    n = 11
    points = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 0.82 + 0.18 * rng.next()
        points.append((cx + math.cos(a) * w / 2 * k, cy + math.sin(a) * h / 2 * k))
    d = smooth_closed(points)
    spots = "".join(ellipse(cx + (rng.next() - 0.5) * w * 0.6, cy + (rng.next() - 0.5) * h * 0.5,
                            4 + 6 * rng.next(), 3 + 4 * rng.next(), RUST, stroke="none") for _ in range(5))
    scratches = "".join(line([(cx - w * 0.25 + i * w * 0.18, cy - h * 0.22),
                              (cx - w * 0.12 + i * w * 0.18, cy + h * 0.2)], PRIMER_D, 4)
                        for i in range(3))
    art = outlined(path(d, PRIMER) + g(spots + scratches, stroke_linecap="round") + path(d, "none"), 5)
    return svg(w + 12, h + 12, art, comment="Bare, scratched metal waiting for red paint.")


class Lcg:
    def __init__(self, seed):
        self.state = seed * 2654435761 % 2 ** 32

    def next(self):
        self.state = (1103515245 * self.state + 12345) % 2 ** 31
        return self.state / 2 ** 31


def smooth_closed(points):
    """A closed curve through the points (Catmull-Rom as cubic curves)."""
    n = len(points)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + " Z"


# ---------------------------------------------------------------------------------------------
# Tools: 300 x 300 pictures, the working end (the tip) near the bottom-left corner, the handle up
# to the right where a finger holds it.

TOOL_SIZE = 300


def screwdriver():
    shaft = line([(58, 242), (150, 150)], METAL_D, 26) + line([(58, 242), (150, 150)], METAL, 14)
    blade = path("M40 262 L50 232 L68 250 Z", METAL_D)
    handle = ('<g transform="rotate(-45 205 95)">' + rect(130, 60, 150, 70, 34, BLUE) +
              rect(150, 74, 110, 12, 6, BLUE_D) + rect(150, 104, 110, 12, 6, BLUE_D) +
              line([(148, 70), (262, 70)], BLUE_L, 6) + rect(116, 72, 24, 46, 8, METAL) + "</g>")
    art = outlined(line([(58, 242), (150, 150)], OUT, 26) + blade) + shaft + outlined(handle)
    return art, (44, 256), (205, 95)


def brush():
    handle = ('<g transform="translate(-18 18) rotate(-45 190 110)">' + rect(120, 88, 190, 44, 22, WOOD) +
              line([(136, 98), (292, 98)], "#dfa86e", 6) + circle(288, 110, 8, WOOD_D) + "</g>")
    ferrule = ('<g transform="rotate(-45 104 196)">' + rect(70, 168, 68, 56, 10, METAL) +
               line([(82, 180), (82, 214)], METAL_L, 6) + "</g>")
    bristles = "M40 262 Q30 226 62 196 L104 238 Q74 270 40 262 Z"
    paint = "M40 262 Q34 240 48 220 Q60 238 70 252 Q58 266 40 262 Z"
    art = outlined(handle) + outlined(ferrule) + outlined(path(bristles, WOOD_D) + path(paint, RED) +
                                                         line([(58, 214), (88, 246)], "#e0b07a", 5))
    return art, (46, 254), (210, 90)


def pump():
    hose = path("M196 262 Q196 292 150 288 Q90 282 70 250", "none", stroke=OUT, stroke_width=22,
                stroke_linecap="round") + \
        path("M196 262 Q196 292 150 288 Q90 282 70 250", "none", stroke=TYRE, stroke_width=12,
             stroke_linecap="round")
    nozzle = rect(36, 222, 44, 30, 10, METAL, transform="rotate(35 58 237)")
    body_ = (rect(166, 92, 64, 178, 22, GREEN) + line([(180, 110), (180, 250)], GREEN_L, 8) +
             rect(158, 180, 80, 16, 6, GREEN_D))
    rod = rect(190, 48, 16, 50, 4, METAL)
    handle = rect(140, 26, 116, 30, 14, YELLOW) + line([(156, 34), (240, 34)], YELLOW_L, 6)
    foot = rect(140, 262, 116, 22, 10, TYRE)
    art = hose + outlined(nozzle + rod + body_ + handle + foot)
    return art, (44, 230), (198, 40)


# id, group (the stage that offers it), drawing. The groups follow the game's order.
TOOLS = [("screwdriver", 1, screwdriver), ("brush", 2, brush), ("pump", 3, pump)]


# ---------------------------------------------------------------------------------------------
# The yard behind the tractor: sky, hills, a barn-workshop, a fence, grass and a packed-earth yard.

YARD_DEFS = ('<path id="yard-tuft" fill="#3e9a3e" stroke="none" d="M-22 0 C-20 -10 -24 -18 -30 -24 C-16 -22 -10 -14 '
             '-8 -8 C-8 -20 -4 -30 2 -36 C4 -24 4 -14 4 -6 C8 -16 16 -22 28 -22 C20 -14 18 -6 20 0 Z"/>')


def sky(width, height, horizon):
    return ('<defs><linearGradient id="yard-sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%s">'
            '<stop offset="0" stop-color="#8fd3f4"/><stop offset="1" stop-color="#d8f1fb"/></linearGradient>%s</defs>'
            % (f(horizon), YARD_DEFS) + rect(0, 0, width, height, 0, "url(#yard-sky)"))


def landscape(barn_x, trees):
    """Hills, trees, a barn, the fence, grass and the earth yard, 2048 wide, the earth down to y = 960."""
    parts = [outlined(path("M-10 520 C260 430 560 440 820 490 C1100 540 1400 420 1700 440 C1860 450 1980 480 2060 470 "
                           "L2060 960 L-10 960 Z", GREEN_L))]
    for x, y, s in trees:
        parts.append(tree(x, y, s))
    parts.append(barn(barn_x, 560))
    parts.append(fence(560))
    parts.append(outlined(path("M-10 600 C400 580 900 596 1300 588 C1600 582 1900 590 2060 596 L2060 960 L-10 960 Z",
                               GREEN)))
    parts.append(outlined(path("M-10 760 C500 730 1500 730 2060 760 L2060 960 L-10 960 Z", "#c7915f")))
    parts.append(g("".join(ellipse(x, y, rx, 7, "#a9744a", stroke="none") for x, y, rx in
                           ((240, 850, 40), (620, 900, 30), (1500, 870, 44), (1820, 910, 28), (1020, 920, 36)))))
    parts.append("".join('<use href="#yard-tuft" transform="translate(%s %s) scale(%s)"/>' % (f(x), f(y), f(s))
                         for x, y, s in ((90, 640, 1.1), (420, 660, 0.9), (760, 630, 1.0), (1460, 650, 1.2),
                                         (1760, 640, 0.9), (1960, 690, 1.0), (60, 740, 0.8), (1990, 752, 0.9),
                                         (1100, 680, 0.8), (880, 700, 1.0))))
    return "".join(parts)


def yard():
    W, H = 2048, 945
    body_ = (sky(W, H, 600) + cloud(600, 150, 1.0) + cloud(1500, 110, 0.8) + cloud(1080, 230, 0.6) +
             sun(1830, 140) +
             landscape(250, ((560, 470, 1.0), (640, 476, 0.8), (1620, 440, 1.1), (1720, 446, 0.85))))
    return svg(W, H, body_, comment="The yard behind the tractor: hills, a barn, a fence and the yard.")


def yard_upright():
    """The same yard for an upright screen: a tall sky with the sun and clouds over the middle of the
    landscape."""
    W, H = 945, 2400
    shift = (2048 - W) / 2
    top = 822  # the grass is then at y = 1422 to 1582, where the scene stands the tractor
    body_ = (sky(W, H, top + 600) + sun(780, 220) + cloud(240, 380, 0.9) + cloud(700, 640, 0.7) +
             cloud(300, 880, 0.55) +
             g(landscape(shift + 170, ((shift + 470, 480, 0.9), (shift + 820, 470, 1.1), (shift + 900, 476, 0.8))),
               transform="translate(%s %s)" % (f(-shift), f(top))) +
             rect(-10, top + 940, W + 20, H - top - 930, 0, "#c7915f"))
    return svg(W, H, body_, comment="The yard behind the tractor, for an upright screen.")


def cloud(x, y, s):
    body_ = path("M-96 30 C-134 30 -132 -14 -94 -16 C-92 -56 -40 -68 -18 -38 C-4 -76 58 -78 66 -32 "
                 "C104 -42 128 26 88 30 Z", WHITE)
    shade = path("M-84 17 C-40 23 24 23 74 17", "none", stroke="#d6ebf3", stroke_width=7)
    return g(outlined(body_ + shade, LINE / s), transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def sun(x, y):
    rays = "".join(path("M-13 -80 Q0 -108 13 -80 Z", YELLOW, transform="rotate(%d)" % a) for a in range(0, 360, 30))
    face = (circle(0, 0, 66, YELLOW) + circle(-22, -8, 6, OUT, stroke="none") + circle(22, -8, 6, OUT, stroke="none") +
            path("M-24 16 Q0 38 24 16", "none", stroke=OUT, stroke_width=6) +
            ellipse(-38, 14, 10, 6, "#f9a27a", stroke="none") + ellipse(38, 14, 10, 6, "#f9a27a", stroke="none"))
    return g(outlined(rays + face, 5), transform="translate(%s %s)" % (x, y))


def tree(x, y, s):
    art = rect(-9, -20, 18, 44, 5, "#a0643c") + circle(0, -52, 40, GREEN_D) + \
        path("M-18 -70 C-10 -78 0 -80 10 -78", "none", stroke=GREEN, stroke_width=7)
    return g(outlined(art, LINE / s), transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def barn(x, y):
    """A barn-workshop, its doors open on a dark inside with a tool board."""
    art = (path("M-190 0 L-190 -190 L0 -300 L190 -190 L190 0 Z", RED) +
           path("M-214 -176 L0 -320 L214 -176", "none", stroke=WHITE, stroke_width=22) +
           path("M-214 -176 L0 -320 L214 -176", "none", stroke=OUT, stroke_width=6) +
           rect(-110, -170, 220, 170, 8, "#6e3a2a") +
           rect(-90, -150, 180, 80, 6, WOOD) +
           line([(-60, -132), (-60, -96)], METAL_D, 8) + line([(-10, -134), (-10, -100)], METAL_D, 8) +
           line([(40, -136), (50, -100)], METAL_D, 8) +
           path("M-110 0 L-110 -170 L-160 -150 L-160 10 Z", RED_D) +
           path("M110 0 L110 -170 L160 -150 L160 10 Z", RED_D) +
           rect(-34, -262, 68, 60, 8, "#f6c945") + line([(-34, -232), (34, -232)], OUT, 5))
    return g(outlined(art), transform="translate(%s %s)" % (x, y))


def fence(y):
    posts = "".join(path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
        f(x - 14), f(y + 40), f(x - 14), f(y - 60), f(x - 14), f(y - 74), f(x), f(y - 78), f(x + 14), f(y - 74),
        f(x + 14), f(y - 60), f(x + 14), f(y + 40)), WOOD) for x in range(40, 2060, 150))
    rails = rect(-10, y - 50, 2080, 20, 6, WOOD) + rect(-10, y - 14, 2080, 20, 6, WOOD)
    return outlined(rails + posts)


# ---------------------------------------------------------------------------------------------

def bounds_entry(box):
    x, y, w, h = box
    return [f_int(x), f_int(y), f_int(w), f_int(h)]


def f_int(v):
    return int(round(v))


def write(path_, text):
    with open(path_, "w", encoding="utf-8") as out:
        out.write(text)


def cut(art, box, comment):
    x, y, w, h = box
    return svg(w, h, art, view=(x, y, w, h), comment=comment)


def draw_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    tw, th = TRACTOR_SIZE
    write(os.path.join(out_dir, "yard.svg"), yard())
    write(os.path.join(out_dir, "yard_upright.svg"), yard_upright())
    shadow = ellipse(820, GROUND_Y - 4, 680, 34, OUT, fill_opacity="0.18")
    write(os.path.join(out_dir, "tractor.svg"),
          svg(tw, th, shadow + body(), comment="The red tractor without its loose parts."))
    parts = []
    for pid, name, draw, tool_place in PARTS:
        art, shape, box = draw()
        write(os.path.join(out_dir, "part_%s.svg" % pid), cut(art, box, "The tractor's %s." % name))
        write(os.path.join(out_dir, "hole_%s.svg" % pid), cut(hole_art(shape), box, "Where the %s goes." % name))
        parts.append({"id": pid, "name": name, "bounds": bounds_entry(box), "part": "Art/FixTractor/part_" + pid,
                      "hole": "Art/FixTractor/hole_" + pid, "toolPlace": tool_place})
    write(os.path.join(out_dir, "loose_screw.svg"), loose_screw())
    places = []
    for x, y in SCREWS + [(REAR[0], REAR[1])]:
        places.append({"tool": "screwdriver", "bounds": [x - 50, y - 50, 100, 100],
                       "picture": "Art/FixTractor/loose_screw", "point": [x, y]})
    for n, ((x, y), (w, h), seed) in enumerate(PATCHES):
        write(os.path.join(out_dir, "patch_%d.svg" % n), patch_svg((w, h), seed))
        places.append({"tool": "brush", "bounds": [x - w / 2 - 6, y - h / 2 - 6, w + 12, h + 12],
                       "picture": "Art/FixTractor/patch_%d" % n, "point": [x, y]})
    for cx, cy, r, rim in ((REAR[0], REAR[1], REAR[2], 168), (FRONT[0], FRONT[1], FRONT[2], FRONT[2] * 0.58)):
        vx, vy = valve_at(cx, cy, rim)
        places.append({"tool": "pump", "bounds": [f_int(vx - 60), f_int(vy - 80), 120, 120], "picture": "",
                       "point": [f_int(vx), f_int(vy - 30)]})
    tools = []
    for tid, group, draw in TOOLS:
        art, tip, grip = draw()
        write(os.path.join(out_dir, "tool_%s.svg" % tid),
              svg(TOOL_SIZE, TOOL_SIZE, art, comment="The %s, its working end at the bottom left." % tid))
        tools.append({"id": tid, "group": group, "picture": "Art/FixTractor/tool_" + tid,
                      "size": [TOOL_SIZE, TOOL_SIZE], "tip": list(tip), "grip": list(grip)})
    layout = {"tractorSize": [tw, th], "tractor": "Art/FixTractor/tractor", "yard": "Art/FixTractor/yard",
              "yardUpright": "Art/FixTractor/yard_upright",
              "parts": parts, "places": places, "tools": tools}
    write(os.path.join(out_dir, "tractor_layout.json"), json.dumps(layout, indent=1) + "\n")
    return layout


def previews(out_dir, layout):
    """Throwaway composites for looking at the art."""
    os.makedirs(out_dir, exist_ok=True)
    tw, th = TRACTOR_SIZE
    whole = body()
    holes = body()
    for pid, name, draw, _ in PARTS:
        art, shape, box = draw()
        whole += art
        holes += hole_art(shape)
    for place in layout["places"]:
        x, y, w, h = place["bounds"]
        holes += rect(x, y, w, h, 0, "none", stroke="#ff00ff", stroke_width=3)
    write(os.path.join(out_dir, "tractor_whole.svg"), svg(tw, th, rect(0, 0, tw, th, 0, "#d8f1fb") + whole))
    write(os.path.join(out_dir, "tractor_holes.svg"), svg(tw, th, rect(0, 0, tw, th, 0, "#d8f1fb") + holes))
    tools = "".join(g(draw()[0], transform="translate(%d 0)" % (i * TOOL_SIZE)) for i, (_, _, draw) in enumerate(TOOLS))
    write(os.path.join(out_dir, "tools.svg"), svg(TOOL_SIZE * 3, TOOL_SIZE, tools))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--preview")
    args = parser.parse_args()
    layout = draw_all(args.out)
    if args.preview:
        previews(args.preview, layout)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the Fix house art: the mended farmhouse, each part that can go missing, the hole it leaves,
the hammer and the dust, and writes the table of parts that the game reads.

    python3 tools/fixhouseart/make_house.py        # from the repository root

Writes assets/Art/FixHouse/*.svg and src/minigames/fixhouse/FixHouseParts.inc. Coordinates are
house pixels, y down, on a 1600 x 780 picture. A part that "keeps" its hole is not in the house
picture: its hole stays in sight and the part covers it. Every other part is painted on the house,
and its hole, drawn over it, covers it until the part is fitted and the hole goes.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "Art", "FixHouse")
TABLE = os.path.join(ROOT, "src", "minigames", "fixhouse", "FixHouseParts.inc")

W, H = 1600, 780
INK = "#4a2c1a"
LINE = 7
ROOF, ROOF_DARK, ROOF_LIGHT = "#d9443a", "#b5322a", "#ee7468"
WALL, WALL_SHADE = "#fffdf6", "#efe4cc"
WOOD, WOOD_DARK, WOOD_LIGHT = "#c98a4b", "#a56c33", "#e2ab72"
BRICK, BRICK_DARK = "#c65a3c", "#9c4028"
GLASS, GLASS_LIGHT = "#9bd8f6", "#d8f1fb"
GREEN, GREEN_DARK = "#5cb85c", "#3e9a3e"
WHEAT = "#f6c945"
SOIL = "#a0643c"
GAP, GAP_DARK = "#7a4a2c", "#5a3320"
SILHOUETTE = "#c9c1b1"
DASH = "#fffdf6"

ROOF_LEFT, ROOF_TOP, ROOF_RIGHT, EAVES = (350, 330), (800, 62), (1250, 330), 330


def g(body, **attrs):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"<g{extra}>{body}</g>"


def outlined(body, width=LINE):
    return g(body, stroke=INK, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def roof_y(x):
    """The top of the roof at x."""
    if x <= ROOF_TOP[0]:
        t = (x - ROOF_LEFT[0]) / (ROOF_TOP[0] - ROOF_LEFT[0])
    else:
        t = (ROOF_RIGHT[0] - x) / (ROOF_RIGHT[0] - ROOF_TOP[0])
    return EAVES - t * (EAVES - ROOF_TOP[1])


# Each part: its id, what it is, its box (x, y, w, h) with the outline inside, whether its hole
# keeps in sight, and how it and its hole are drawn.
class Part:
    def __init__(self, pid, name, box, keep, draw, hole):
        self.pid, self.name, self.box, self.keep, self.draw, self.hole = pid, name, box, keep, draw, hole


def tiles(x, y, w, h, rows):
    """Rows of round roof tiles over a box."""
    out = []
    step = h / rows
    for r in range(rows):
        ty = y + (r + 1) * step
        shift = 0 if r % 2 == 0 else 22
        arcs = []
        cx = x - 44 + shift
        while cx < x + w + 44:
            arcs.append(f"M{cx:.1f} {ty - 4:.1f} q22 18 44 0")
            cx += 44
        out.append(f'<path d="{" ".join(arcs)}" fill="none" stroke="{ROOF_DARK}" stroke-width="5" stroke-linecap="round"/>')
    return "".join(out)


def roof_patch(box):
    x, y, w, h = box
    clip = f"patch{int(x)}"
    return (f'<defs><clipPath id="{clip}"><rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="14"/></clipPath></defs>'
            + outlined(f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="14" fill="{ROOF}"/>')
            + g(tiles(x, y, w, h, 3), clip_path=f"url(#{clip})")
            + f'<path d="M{x + 22} {y + 20} L{x + 60} {y + 20}" stroke="{ROOF_LIGHT}" stroke-width="7" stroke-linecap="round"/>')


def roof_patch_hole(box):
    x, y, w, h = box
    battens = "".join(f'<rect x="{x + 8}" y="{y + 14 + i * 22}" width="{w - 16}" height="9" rx="3" fill="{WOOD}"/>'
                      for i in range(int((h - 20) // 22)))
    return (f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="14" fill="{GAP_DARK}"/>' + battens
            + dashed_rect(box, 14))


def dashed_rect(box, rx, colour=DASH, inset=12):
    x, y, w, h = box
    return (f'<rect x="{x + inset}" y="{y + inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" rx="{max(rx - 6, 2)}" '
            f'fill="none" stroke="{colour}" stroke-width="6" stroke-dasharray="16 12" stroke-linecap="round"/>')


def chimney_points(box):
    x, y, w, h = box
    left, right = x + 14, x + w - 14
    return [(left, y + 28), (right, y + 28), (right, roof_y(right) + 6), (left, roof_y(left) + 6)]


def chimney(box):
    x, y, w, h = box
    pts = chimney_points(box)
    body = " ".join(f"{px:.1f},{py:.1f}" for px, py in pts)
    bricks = []
    for row in range(5):
        by = y + 52 + row * 24
        offset = 0 if row % 2 == 0 else 20
        bricks.append(f"M{pts[0][0]} {by} L{pts[1][0]} {by}")
        for bx in range(int(pts[0][0]) + 18 + offset, int(pts[1][0]) - 6, 40):
            bricks.append(f"M{bx} {by - 24} L{bx} {by}")
    clip = "chimneyclip"
    return (f'<defs><clipPath id="{clip}"><polygon points="{body}"/></clipPath></defs>'
            + outlined(f'<polygon points="{body}" fill="{BRICK}"/>')
            + g(f'<path d="{" ".join(bricks)}" stroke="{BRICK_DARK}" stroke-width="4" fill="none"/>', clip_path=f"url(#{clip})")
            + outlined(f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="30" rx="8" fill="{BRICK_DARK}"/>'))


def chimney_hole(box):
    x, y, w, h = box
    pts = chimney_points(box)
    body = " ".join(f"{px:.1f},{py:.1f}" for px, py in pts)
    inner = " ".join(f"{px + (12 if i in (0, 3) else -12):.1f},{py + (12 if i < 2 else -10):.1f}" for i, (px, py) in enumerate(pts))
    return (f'<polygon points="{body}" fill="{SILHOUETTE}" stroke="{SILHOUETTE}" stroke-width="{LINE}" stroke-linejoin="round"/>'
            f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="30" rx="8" fill="{SILHOUETTE}"/>'
            f'<polygon points="{inner}" fill="none" stroke="{DASH}" stroke-width="6" stroke-dasharray="16 12" stroke-linejoin="round"/>')


def window(box):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    return (outlined(f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="12" fill="{WALL}"/>'
                     f'<rect x="{x + 20}" y="{y + 20}" width="{w - 40}" height="{h - 40}" rx="6" fill="{GLASS}"/>')
            + f'<path d="M{x + 34} {y + 52} L{x + 56} {y + 30}" stroke="{GLASS_LIGHT}" stroke-width="9" stroke-linecap="round"/>'
            + outlined(f'<path d="M{cx} {y + 20} L{cx} {y + h - 20} M{x + 20} {cy} L{x + w - 20} {cy}" fill="none" stroke="{WALL}" stroke-width="12"/>', 0)
            + outlined(f'<rect x="{x + 20}" y="{y + 20}" width="{w - 40}" height="{h - 40}" rx="6" fill="none"/>', 5))


def dark_hole(box, rx):
    x, y, w, h = box
    return (f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="{rx}" fill="{GAP_DARK}"/>'
            f'<rect x="{x + 14}" y="{y + h * 0.55}" width="{w - 28}" height="{h * 0.45 - 14}" rx="{max(rx - 6, 2)}" fill="{GAP}"/>'
            + dashed_rect(box, rx))


def attic(box):
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 4
    return (outlined(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WOOD}"/><circle cx="{cx}" cy="{cy}" r="{r - 14}" fill="{GLASS}"/>')
            + f'<path d="M{cx - 22} {cy - 8} A26 26 0 0 1 {cx - 6} {cy - 24}" stroke="{GLASS_LIGHT}" stroke-width="8" fill="none" stroke-linecap="round"/>'
            + outlined(f'<path d="M{cx} {cy - r + 14} L{cx} {cy + r - 14} M{cx - r + 14} {cy} L{cx + r - 14} {cy}" stroke="{WOOD}" stroke-width="10" fill="none"/>', 0))


def attic_hole(box):
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 4
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GAP_DARK}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 12}" fill="none" stroke="{DASH}" stroke-width="6" stroke-dasharray="14 11"/>')


def shutter(box):
    x, y, w, h = box
    slats = "".join(f'<path d="M{x + 14} {y + 26 + i * 20} L{x + w - 14} {y + 26 + i * 20}" stroke="{GREEN_DARK}" stroke-width="6" stroke-linecap="round"/>'
                    for i in range(int((h - 40) // 20) + 1))
    return outlined(f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="8" fill="{GREEN}"/>') + slats


def shutter_hole(box):
    x, y, w, h = box
    return (f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="8" fill="{WALL_SHADE}"/>'
            + dashed_rect(box, 8, WOOD_DARK, 10))


def door(box):
    x, y, w, h = box
    arch = f"M{x + 4} {y + h} L{x + 4} {y + w / 2} A{w / 2 - 4} {w / 2 - 4} 0 0 1 {x + w - 4} {y + w / 2} L{x + w - 4} {y + h} Z"
    planks = " ".join(f"M{x + w * f:.1f} {y + 30} L{x + w * f:.1f} {y + h - 4}" for f in (0.3, 0.5, 0.7))
    return (outlined(f'<path d="{arch}" fill="{WOOD}"/>')
            + f'<path d="{planks}" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
            + outlined(f'<rect x="{x + w / 2 - 26}" y="{y + 40}" width="52" height="44" rx="10" fill="{GLASS}"/>'
                       f'<circle cx="{x + w - 30}" cy="{y + h * 0.6}" r="10" fill="{WHEAT}"/>', 5))


def door_hole(box):
    x, y, w, h = box
    arch = f"M{x + 4} {y + h} L{x + 4} {y + w / 2} A{w / 2 - 4} {w / 2 - 4} 0 0 1 {x + w - 4} {y + w / 2} L{x + w - 4} {y + h} Z"
    inner = f"M{x + 16} {y + h - 10} L{x + 16} {y + w / 2} A{w / 2 - 16} {w / 2 - 16} 0 0 1 {x + w - 16} {y + w / 2} L{x + w - 16} {y + h - 10}"
    return (f'<path d="{arch}" fill="{GAP_DARK}"/>'
            f'<path d="{inner}" fill="none" stroke="{DASH}" stroke-width="6" stroke-dasharray="16 12" stroke-linecap="round"/>')


def lamp(box):
    x, y, w, h = box
    cx = x + w / 2
    return outlined(f'<path d="M{x + 6} {y + 22} L{cx} {y + 22} L{cx} {y + 34}" fill="none"/>'
                    f'<path d="M{cx - 20} {y + 44} L{cx + 20} {y + 44} L{cx + 16} {y + h - 20} L{cx - 16} {y + h - 20} Z" fill="{WHEAT}"/>'
                    f'<path d="M{cx - 26} {y + 44} L{cx} {y + 30} L{cx + 26} {y + 44} Z" fill="{INK}"/>'
                    f'<rect x="{cx - 20}" y="{y + h - 22}" width="40" height="14" rx="4" fill="{INK}"/>', 5) \
        + f'<path d="M{cx - 6} {y + 54} L{cx - 6} {y + h - 34}" stroke="#fff6c8" stroke-width="6" stroke-linecap="round"/>'


def silhouette_hole(box, rx):
    x, y, w, h = box
    return (f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="{rx}" fill="{SILHOUETTE}"/>'
            + dashed_rect(box, rx, DASH, 10))


def board(box):
    x, y, w, h = box
    shape = f"M{x + 4} {y + h - 4} L{x + 4} {y + 26} L{x + w / 2} {y + 4} L{x + w - 4} {y + 26} L{x + w - 4} {y + h - 4} Z"
    return (outlined(f'<path d="{shape}" fill="{WOOD_LIGHT}"/>')
            + f'<path d="M{x + w / 2} {y + 40} L{x + w / 2} {y + h - 30}" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
            + f'<circle cx="{x + w / 2}" cy="{y + 64}" r="4" fill="{INK}"/><circle cx="{x + w / 2}" cy="{y + h - 50}" r="4" fill="{INK}"/>')


def board_hole(box):
    x, y, w, h = box
    shape = f"M{x + 10} {y + h - 10} L{x + 10} {y + 30} L{x + w / 2} {y + 12} L{x + w - 10} {y + 30} L{x + w - 10} {y + h - 10} Z"
    return (f'<path d="{shape}" fill="#ffffff" fill-opacity="0.35" stroke="{WOOD_DARK}" stroke-width="6" '
            f'stroke-dasharray="14 10" stroke-linejoin="round" stroke-linecap="round"/>')


FENCE_TOP, FENCE_BOTTOM, BOARD_W = 560, 740, 48
LEFT_BOARDS = [50, 112, 174, 236, 298, 352]
RIGHT_BOARDS = [1200, 1262, 1324, 1386, 1448, 1510]

PARTS = [
    Part("chimney", "chimney", (980, 84, 120, 150), False, chimney, chimney_hole),
    Part("roof_left", "roof tiles", (560, 224, 168, 96), False, roof_patch, roof_patch_hole),
    Part("roof_right", "roof tiles", (878, 240, 168, 92), False, roof_patch, roof_patch_hole),
    Part("attic", "round window", (738, 150, 124, 124), False, attic, attic_hole),
    Part("window_left", "window", (492, 382, 156, 150), False, window, lambda b: dark_hole(b, 12)),
    Part("window_right", "window", (952, 382, 156, 150), False, window, lambda b: dark_hole(b, 12)),
    Part("shutter_left", "shutter", (432, 374, 62, 166), True, shutter, shutter_hole),
    Part("shutter_right", "shutter", (1106, 374, 62, 166), True, shutter, shutter_hole),
    Part("door", "door", (728, 486, 144, 236), False, door, door_hole),
    Part("lamp", "lamp", (880, 486, 64, 120), False, lamp, lambda b: silhouette_hole(b, 14)),
    Part("fence_left", "fence board", (LEFT_BOARDS[2], FENCE_TOP, BOARD_W, FENCE_BOTTOM - FENCE_TOP), True, board, board_hole),
    Part("fence_right", "fence board", (RIGHT_BOARDS[3], FENCE_TOP, BOARD_W, FENCE_BOTTOM - FENCE_TOP), True, board, board_hole),
]


def svg(box, body, comment):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}\n</svg>\n")


def grass(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})"><path fill="{GREEN_DARK}" d="M-24 0 C-22 -10 -26 -18 -32 -25 '
            f'C-17 -23 -11 -15 -9 -8 C-9 -21 -5 -31 2 -38 C4 -25 4 -15 4 -6 C8 -17 17 -23 29 -23 C21 -15 19 -7 21 0 Z"/></g>')


def flower(x, y, colour):
    petals = "".join(f'<ellipse cx="0" cy="-11" rx="6" ry="9.5" transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<g transform="translate({x} {y})"><path d="M0 6 L0 40" stroke="{GREEN_DARK}" stroke-width="5" stroke-linecap="round"/>'
            f'<g fill="{colour}" stroke="{INK}" stroke-width="3">{petals}</g><circle r="7" fill="{WHEAT}" stroke="{INK}" stroke-width="3"/></g>')


def fence(xs, missing):
    rails = []
    left, right = xs[0] - 10, xs[-1] + BOARD_W + 10
    for ry in (600, 690):
        rails.append(f'<rect x="{left}" y="{ry}" width="{right - left}" height="22" rx="8" fill="{WOOD}"/>')
    boards = "".join(board((bx, FENCE_TOP, BOARD_W, FENCE_BOTTOM - FENCE_TOP)) for bx in xs if bx not in missing)
    return outlined("".join(rails)) + boards


def house():
    parts = {p.pid: p for p in PARTS}
    body = []
    # The yard: a round mound of grass the house stands on, and the path to the door.
    body.append(outlined(f'<path d="M6 742 C6 702 400 694 800 696 C1200 694 1594 702 1594 742 C1594 770 1200 776 800 776 '
                         f'C400 776 6 770 6 742 Z" fill="{GREEN}"/>'))
    body.append(f'<path d="M60 758 C400 768 1200 768 1540 758" stroke="{GREEN_DARK}" stroke-width="8" fill="none" stroke-linecap="round"/>')
    body.append(outlined(f'<path d="M740 720 L860 720 L884 774 L716 774 Z" fill="{SOIL}"/>', 5))
    # Walls with their siding, under the roof's shadow.
    siding = " ".join(f"M430 {y} L1170 {y}" for y in range(380, 720, 34))
    body.append(outlined(f'<rect x="420" y="300" width="760" height="420" fill="{WALL}"/>'))
    body.append(f'<path d="{siding}" stroke="{WALL_SHADE}" stroke-width="6"/>')
    body.append(f'<rect x="424" y="304" width="752" height="44" fill="{WALL_SHADE}"/>')
    body.append(outlined('<rect x="420" y="300" width="760" height="420" fill="none"/>'))
    # The roof, then what is painted on it.
    roof = f"M{ROOF_LEFT[0]} {ROOF_LEFT[1]} L{ROOF_TOP[0]} {ROOF_TOP[1]} L{ROOF_RIGHT[0]} {ROOF_RIGHT[1]} Z"
    body.append('<defs><clipPath id="roofclip"><path d="' + roof + '"/></clipPath></defs>')
    body.append(outlined(f'<path d="{roof}" fill="{ROOF}"/>'))
    body.append(g(tiles(350, 62, 900, 268, 6), clip_path="url(#roofclip)"))
    body.append(outlined(f'<path d="{roof}" fill="none"/>'))
    body.append(outlined(f'<rect x="336" y="322" width="928" height="26" rx="12" fill="{ROOF_DARK}"/>'))
    body.append(f'<path d="M420 300 L760 94" stroke="{ROOF_LIGHT}" stroke-width="9" stroke-linecap="round"/>')
    # The flower box under the left window and bushes by the walls.
    body.append(outlined(f'<rect x="486" y="536" width="168" height="40" rx="10" fill="{WOOD}"/>'))
    for i, colour in enumerate(("#ff7aa8", WALL, "#9b6bd6", "#ff7aa8")):
        body.append(flower(512 + i * 40, 522, colour))
    for bx in (400, 1200):
        body.append(outlined(f'<path d="M{bx - 60} 722 C{bx - 70} 660 {bx - 20} 640 {bx} 660 C{bx + 20} 640 {bx + 70} 660 {bx + 60} 722 Z" fill="{GREEN}"/>'))
    # The parts painted on the house (their holes cover them until they are fitted).
    for p in PARTS:
        if not p.keep:
            body.append(p.draw(p.box))
    # The fence in front, without its boards that can go missing.
    body.append(fence(LEFT_BOARDS, {parts["fence_left"].box[0]}))
    body.append(fence(RIGHT_BOARDS, {parts["fence_right"].box[0]}))
    for gx, gy, s in ((90, 752, 1.1), (640, 762, 1.0), (1000, 762, 1.1), (1510, 752, 1.1)):
        body.append(grass(gx, gy, s))
    return svg((0, 0, W, H), "\n".join(body), "The farmhouse, mended: the parts that leave a hole that goes are painted on.")


def hammer():
    box = (0, 0, 160, 160)
    head = (f'<g transform="rotate(-35 80 80)">'
            + outlined(f'<rect x="70" y="52" width="20" height="104" rx="9" fill="{WOOD}"/>'
                       f'<path d="M34 20 L118 20 Q130 20 130 32 L130 52 Q130 64 118 64 L34 64 Q18 64 10 76 Q16 52 16 40 Q16 20 34 20 Z" fill="#b9c6d2"/>')
            + f'<path d="M80 72 L80 148" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>'
            + f'<path d="M38 30 L112 30" stroke="#e3eaf0" stroke-width="7" stroke-linecap="round"/></g>')
    return svg(box, head, "A hammer, its head up and left; it turns about the bottom of its handle.")


def dust():
    box = (0, 0, 64, 64)
    body = (f'<path d="M14 46 C2 46 2 30 14 30 C14 16 34 12 38 24 C48 16 62 26 54 38 C62 46 52 54 44 50 C38 58 20 56 14 46 Z" '
            f'fill="#f3e9d6" stroke="#c9b898" stroke-width="4" stroke-linejoin="round"/>')
    return svg(box, body, "A puff of dust.")


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(ART, exist_ok=True)
    write(os.path.join(ART, "house.svg"), house())
    for p in PARTS:
        write(os.path.join(ART, f"part_{p.pid}.svg"), svg(p.box, p.draw(p.box), f"The {p.name}, mended."))
        write(os.path.join(ART, f"hole_{p.pid}.svg"), svg(p.box, p.hole(p.box), f"Where the {p.name} is missing."))
    write(os.path.join(ART, "hammer.svg"), hammer())
    write(os.path.join(ART, "dust.svg"), dust())
    rows = [f'    {{"{p.pid}", {{{p.box[0]}, {p.box[1]}, {p.box[2]}, {p.box[3]}}}, {"true" if p.keep else "false"}}},' for p in PARTS]
    write(TABLE, "// Written by tools/fixhouseart/make_house.py with the art; edit the script, not this file.\n"
                 "// id, box in house pixels (x, y, width, height; y down), whether the hole keeps in sight.\n"
                 + "\n".join(rows) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

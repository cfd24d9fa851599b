#!/usr/bin/env python3
"""Draws the Climb shapes game: six hay stacks (six bales in three rows, tied with twine of the
stack's colour), the shape holes cut into their bales, a hay piece for every shape, and the field the
stacks stand in. Writes assets/Art/ClimbShapes/*.svg and src/minigames/climbshapes/ClimbShapesStacks.inc
(the table of stacks and holes the scene includes). Run it from the repository root after changing
a drawing."""

import math
import os

OUTLINE = "#4a2c1a"
HAY, HAY_DARK, HAY_LIGHT = "#f6c945", "#d9a91f", "#fff0a8"
HOLE, HOLE_DARK = "#8a5a22", "#6e4418"
GREEN, GREEN_DARK, GREEN_LIGHT = "#5cb85c", "#3e9a3e", "#a6dca6"
WOOD, WOOD_DARK, WOOD_LIGHT = "#c98a4b", "#a0643c", "#e6b987"
WHITE, PINK, YELLOW = "#fffdf6", "#f48fb1", "#f6c945"

BALE = (280, 200)
PIECE = 150
# Bales from the bottom row up, by their centres from the stack's foot (y up): three, two, one.
BALES = [(-280, 100), (0, 100), (280, 100), (-140, 300), (140, 300), (0, 500)]
STACK_SIZE = (860, 620)
TWINES = ["#d9443a", "#4fb3e8", "#9b6bd3", "#ff9a1f", "#f48fb1", "#3e9a3e"]
# Each stack's holes: (bale, shape). Four shapes a stack, never one twice in a stack.
STACKS = [
    [(0, "circle"), (2, "square"), (4, "triangle"), (5, "star")],
    [(1, "heart"), (3, "moon"), (4, "circle"), (0, "diamond")],
    [(2, "star"), (0, "cloud"), (3, "square"), (5, "heart")],
    [(1, "triangle"), (3, "diamond"), (4, "moon"), (0, "square")],
    [(0, "star"), (1, "cloud"), (2, "circle"), (5, "moon")],
    [(2, "heart"), (1, "diamond"), (3, "triangle"), (4, "cloud")],
]


def star_points(cx, cy, r, inner=0.47, n=5):
    pts = []
    for i in range(2 * n):
        rad = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append(f"{cx + rad * math.cos(a):.1f},{cy + rad * math.sin(a):.1f}")
    return " ".join(pts)


def shape_element(shape, attrs):
    """The shape centred in a PIECE square, as one SVG element."""
    c, r = PIECE / 2, PIECE / 2 - 10
    if shape == "circle":
        return f'<circle cx="{c}" cy="{c}" r="{r}" {attrs}/>'
    if shape == "square":
        return f'<rect x="{c - r + 6}" y="{c - r + 6}" width="{2 * r - 12}" height="{2 * r - 12}" rx="14" {attrs}/>'
    if shape == "triangle":
        return f'<path d="M{c} {c - r} L{c + r} {c + r - 12} L{c - r} {c + r - 12} Z" {attrs}/>'
    if shape == "star":
        return f'<polygon points="{star_points(c, c + 6, r + 4)}" {attrs}/>'
    if shape == "heart":
        return (f'<path d="M{c} {c + r} C{c - 20} {c + r - 24} {c - r} {c + 10} {c - r} {c - 18} '
                f'C{c - r} {c - r - 4} {c - 8} {c - r} {c} {c - 30} C{c + 8} {c - r} {c + r} {c - r - 4} '
                f'{c + r} {c - 18} C{c + r} {c + 10} {c + 20} {c + r - 24} {c} {c + r} Z" {attrs}/>')
    if shape == "moon":
        # A crescent opening to the right: the outer edge round the left, the inner edge back.
        tx, ty = c + 0.5 * r, 0.866 * r
        return (f'<path d="M{tx:.1f} {c - ty:.1f} A{r} {r} 0 1 0 {tx:.1f} {c + ty:.1f} '
                f'A{r * 0.95:.1f} {r * 0.95:.1f} 0 0 1 {tx:.1f} {c - ty:.1f} Z" {attrs}/>')
    if shape == "diamond":
        return f'<path d="M{c} {c - r} L{c + r - 8} {c} L{c} {c + r} L{c - r + 8} {c} Z" {attrs}/>'
    if shape == "cloud":
        return (f'<path d="M{c - 50} {c + 34} Q{c - r} {c + 34} {c - r} {c + 4} Q{c - r} {c - 26} {c - 42} {c - 22} '
                f'Q{c - 36} {c - 56} {c - 2} {c - 56} Q{c + 30} {c - 56} {c + 38} {c - 26} Q{c + r} {c - 30} '
                f'{c + r} {c + 4} Q{c + r} {c + 34} {c + 44} {c + 34} Z" {attrs}/>')
    raise ValueError(shape)


def svg(size, body, comment):
    w, h = size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}</svg>\n")


def straw_lines(x0, y0, w, h, seed):
    lines = []
    for i in range(9):
        y = y0 + 26 + i * (h - 52) / 8
        x = x0 + 20 + ((i * 37 + seed * 13) % 50)
        length = 60 + ((i * 53 + seed * 7) % 70)
        lines.append(f'<path d="M{x:.0f} {y:.0f} l{length} {(-1) ** i * 6}"/>')
        x2 = x + length + 40
        if x2 + 50 < x0 + w - 20:
            lines.append(f'<path d="M{x2:.0f} {y + 8:.0f} l{min(70, x0 + w - 30 - x2):.0f} {(-1) ** (i + 1) * 5}"/>')
    return lines


def stack_svg(index):
    w, h = STACK_SIZE
    twine = TWINES[index]
    body = ""
    for b, (bx, by) in enumerate(BALES):
        x0, y0 = w / 2 + bx - BALE[0] / 2, h - 10 - by - BALE[1] / 2
        body += f'  <rect x="{x0 + 3}" y="{y0 + 3}" width="{BALE[0] - 6}" height="{BALE[1] - 6}" rx="34" fill="{HAY}" ' \
                f'stroke="{OUTLINE}" stroke-width="6"/>\n'
        body += f'  <g stroke="{HAY_DARK}" stroke-width="5" stroke-linecap="round" fill="none">\n    ' + \
                "".join(straw_lines(x0, y0, BALE[0], BALE[1], b + index)) + "\n  </g>\n"
        body += f'  <rect x="{x0 + 14}" y="{y0 + 12}" width="{BALE[0] - 28}" height="12" rx="6" fill="{HAY_LIGHT}"/>\n'
        for tx in (x0 + 46, x0 + BALE[0] - 60):
            body += f'  <rect x="{tx}" y="{y0 + 4}" width="14" height="{BALE[1] - 8}" fill="{twine}" stroke="{OUTLINE}" ' \
                    f'stroke-width="3"/>\n'
    return svg((w, h), body, "A hay stack of six bales (three, two, one) tied with twine; its holes are drawn apart.")


def hole_svg(shape):
    # A hollow in the hay: darker straw inside, a dashed rim where the piece goes.
    body = "  " + shape_element(shape, f'fill="{HOLE}" stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round"') + "\n"
    body += "  " + shape_element(shape, f'fill="none" stroke="{HAY_LIGHT}" stroke-width="5" stroke-dasharray="14 10" '
                                        f'stroke-linejoin="round" transform="translate({PIECE * 0.06} {PIECE * 0.06}) scale(0.88)"') + "\n"
    return svg((PIECE, PIECE), body, f"A {shape}-shaped hole in a hay bale.")


def piece_svg(shape):
    clip = f"clip_{shape}"
    body = f'  <defs><clipPath id="{clip}">{shape_element(shape, "")}</clipPath></defs>\n'
    body += "  " + shape_element(shape, f'fill="{HAY}"') + "\n"
    body += f'  <g clip-path="url(#{clip})" stroke="{HAY_DARK}" stroke-width="5" stroke-linecap="round" fill="none">\n'
    for i in range(8):
        y = 18 + i * 17
        body += f'    <path d="M{8 + (i * 23) % 40} {y} l{70 + (i * 31) % 50} {(-1) ** i * 6}"/>\n'
    body += f'  </g>\n  <g clip-path="url(#{clip})"><rect x="0" y="8" width="{PIECE}" height="16" fill="{HAY_LIGHT}" ' \
            f'opacity="0.8"/></g>\n'
    body += "  " + shape_element(shape, f'fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round"') + "\n"
    return svg((PIECE, PIECE), body, f"A {shape} of pressed hay that fills the {shape} hole.")


# The far hills' skyline and the fence; both tile, so fields side by side join.
HILLS = ("M0 140 C240 60 480 50 700 110 C920 170 1040 80 1200 70 C1380 60 1560 150 1800 120 "
         "C2040 90 2200 60 2400 140")


def field_svg():
    w, h = 2400, 1000
    body = f'  <path fill="{GREEN_LIGHT}" d="{HILLS} L2400 320 L0 320 Z"/>\n'
    body += f'  <path fill="none" stroke="{OUTLINE}" stroke-width="5" d="{HILLS}"/>\n'
    body += f'  <g fill="{GREEN_DARK}" stroke="{OUTLINE}" stroke-width="5">\n' \
            '    <circle cx="560" cy="110" r="38"/><circle cx="600" cy="124" r="26"/>\n' \
            '    <circle cx="1700" cy="112" r="42"/><circle cx="1656" cy="128" r="24"/>\n  </g>\n'
    body += f'  <rect x="0" y="250" width="{w}" height="{h - 250}" fill="{GREEN}"/>\n'
    body += f'  <path d="M0 252 L{w} 252" stroke="{OUTLINE}" stroke-width="6"/>\n'
    # The fence along the back of the field: posts every 200, two rails.
    body += f'  <g stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round">\n'
    for y in (196, 236):
        body += f'    <rect x="-10" y="{y}" width="{w + 20}" height="18" fill="{WOOD}"/>\n'
    for x in range(100, w, 200):
        body += f'    <path d="M{x - 16} 290 L{x - 16} 172 L{x} 156 L{x + 16} 172 L{x + 16} 290 Z" fill="{WOOD_LIGHT}"/>\n'
    body += "  </g>\n"
    body += f'  <path fill="{GREEN_DARK}" d="M0 600 C300 570 600 620 900 600 C1200 580 1500 630 1800 600 C2000 580 ' \
            f'2200 610 2400 600 L2400 1000 L0 1000 Z"/>\n'
    body += f'  <g fill="none" stroke="{GREEN_DARK}" stroke-width="6" stroke-linecap="round">\n'
    for x, y in ((140, 350), (560, 420), (900, 340), (1520, 360), (1880, 430), (2250, 350), (330, 500), (2060, 520)):
        body += f'    <path d="M{x} {y} l10 -22 l10 22"/>\n'
    body += f'  </g>\n  <g stroke="{OUTLINE}" stroke-width="4">\n'
    for x, y, petal, heart in ((260, 450, WHITE, YELLOW), (720, 480, PINK, WHITE), (1720, 470, WHITE, YELLOW),
                               (2170, 450, YELLOW, "#ff9a1f"), (1000, 720, WHITE, YELLOW), (1420, 760, PINK, WHITE)):
        body += f'    <circle cx="{x}" cy="{y}" r="13" fill="{petal}"/><circle cx="{x}" cy="{y}" r="5" fill="{heart}"/>\n'
    body += "  </g>\n"
    return svg((w, h), body, "The field the hay stacks stand in: far hills, a fence, grass, tufts and flowers; "
                             "its grass begins 250 below its top.")


def main():
    out = "assets/Art/ClimbShapes"
    os.makedirs(out, exist_ok=True)
    shapes = sorted({shape for stack in STACKS for _, shape in stack})
    for shape in shapes:
        with open(f"{out}/hole_{shape}.svg", "w") as f:
            f.write(hole_svg(shape))
        with open(f"{out}/piece_{shape}.svg", "w") as f:
            f.write(piece_svg(shape))
    for i in range(len(STACKS)):
        with open(f"{out}/stack_{i}.svg", "w") as f:
            f.write(stack_svg(i))
    with open(f"{out}/field.svg", "w") as f:
        f.write(field_svg())
    table = ["// Written by tools/climbshapesart/stacks.py with the art; edit the script, not this file.",
             "// stack, shape, the hole's centre from the stack's foot (y up)."]
    for i, stack in enumerate(STACKS):
        for bale, shape in stack:
            bx, by = BALES[bale]
            table.append(f'    {{{i}, "{shape}", {{{bx}, {by}}}}},')
    with open("src/minigames/climbshapes/ClimbShapesStacks.inc", "w") as f:
        f.write("\n".join(table) + "\n")


if __name__ == "__main__":
    main()

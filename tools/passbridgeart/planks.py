#!/usr/bin/env python3
"""Draws the Pass bridge planks and their gaps: eight painted designs, each as an end plank (A, one
rounded end) and a middle plank (B), and for each plank the gap it leaves: a dashed outline over a
faint ghost of the design. Run it to write assets/Art/PassBridge/plank_*.svg and gap_*.svg."""

import os
import sys

OUTLINE = "#4a2c1a"
HEIGHT = 110
WIDTHS = {"a": 180, "b": 150}

# name: (paint, darker tone, lighter tone, pattern)
DESIGNS = {
    "red": ("#d9443a", "#b5322a", "#f28a80", "dots"),
    "blue": ("#4fb3e8", "#2f8fc4", "#a8dcf6", "stripes"),
    "green": ("#5cb85c", "#3e9a3e", "#a6dca6", "zigzag"),
    "yellow": ("#f6c945", "#d9a91f", "#fff0a8", "stars"),
    "purple": ("#9b6bd3", "#7a4cb3", "#cdb2ee", "hearts"),
    "orange": ("#ff9a1f", "#e07b00", "#ffd08a", "rings"),
    "pink": ("#f48fb1", "#d96b92", "#fcd0df", "checks"),
    "wood": ("#c98a4b", "#a0643c", "#e6b987", "grain"),
}


def outline_path(kind):
    """The plank's shape; an A plank has a rounded left end (the gap's outer end)."""
    w, h, r = WIDTHS[kind], HEIGHT, 14
    top, bottom = 6, h - 6
    if kind == "a":
        return (f"M{h / 2} {top} L{w - 6 - r} {top} Q{w - 6} {top} {w - 6} {top + r} L{w - 6} {bottom - r} "
                f"Q{w - 6} {bottom} {w - 6 - r} {bottom} L{h / 2} {bottom} "
                f"A{(bottom - top) / 2} {(bottom - top) / 2} 0 0 1 {h / 2} {top} Z")
    return (f"M{6 + r} {top} L{w - 6 - r} {top} Q{w - 6} {top} {w - 6} {top + r} L{w - 6} {bottom - r} "
            f"Q{w - 6} {bottom} {w - 6 - r} {bottom} L{6 + r} {bottom} Q6 {bottom} 6 {bottom - r} "
            f"L6 {top + r} Q6 {top} {6 + r} {top} Z")


def star(cx, cy, r):
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return " ".join(points)


def pattern(kind, name):
    _, dark, light, style = DESIGNS[name]
    w = WIDTHS[kind]
    left = 60 if kind == "a" else 24
    xs = [x for x in range(left, w - 20, 36)]
    shapes = []
    if style == "dots":
        shapes += [f'<circle cx="{x}" cy="{38 if i % 2 else 72}" r="11" fill="{light}"/>' for i, x in enumerate(xs)]
    elif style == "stripes":
        shapes += [f'<path d="M{x - 10} 96 L{x + 16} 14" stroke="{light}" stroke-width="12" stroke-linecap="round"/>'
                   for x in xs]
    elif style == "zigzag":
        d = "M" + " L".join(f"{x} {40 if i % 2 else 70}" for i, x in enumerate(range(left - 10, w - 14, 18)))
        shapes.append(f'<path d="{d}" fill="none" stroke="{light}" stroke-width="10" stroke-linejoin="round" '
                      f'stroke-linecap="round"/>')
    elif style == "stars":
        shapes += [f'<polygon points="{star(x, 55, 20)}" fill="{light}"/>' for x in xs]
    elif style == "hearts":
        shapes += [f'<path d="M{x} 72 C{x - 26} 54 {x - 14} 30 {x} 44 C{x + 14} 30 {x + 26} 54 {x} 72 Z" '
                   f'fill="{light}"/>' for x in xs]
    elif style == "rings":
        shapes += [f'<circle cx="{x}" cy="55" r="14" fill="none" stroke="{light}" stroke-width="8"/>' for x in xs]
    elif style == "checks":
        for i, x in enumerate(range(left - 14, w - 20, 28)):
            for j, y in enumerate((22, 56)):
                if (i + j) % 2 == 0:
                    shapes.append(f'<rect x="{x}" y="{y}" width="24" height="30" rx="4" fill="{light}"/>')
    elif style == "grain":
        shapes.append(f'<path d="M{left - 20} 36 C{w * 0.4} 26 {w * 0.6} 48 {w - 20} 36" fill="none" stroke="{light}" '
                      f'stroke-width="7" stroke-linecap="round"/>')
        shapes.append(f'<path d="M{left - 20} 78 C{w * 0.35} 88 {w * 0.7} 66 {w - 20} 78" fill="none" '
                      f'stroke="{light}" stroke-width="7" stroke-linecap="round"/>')
        shapes.append(f'<ellipse cx="{w * 0.55:.0f}" cy="57" rx="14" ry="9" fill="none" stroke="{dark}" '
                      f'stroke-width="5"/>')
    return "".join(shapes)


def plank(kind, name):
    paint, dark, _, _ = DESIGNS[name]
    w, h = WIDTHS[kind], HEIGHT
    shape = outline_path(kind)
    nails = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#7a5a3a" stroke="{OUTLINE}" stroke-width="3"/>'
                    for x in ((w - 26,) if kind == "a" else (24, w - 24)) for y in (26, h - 26))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs><clipPath id="c"><path d="{shape}"/></clipPath></defs>\n'
            f'<path d="{shape}" fill="{paint}"/>\n'
            f'<g clip-path="url(#c)">{pattern(kind, name)}'
            f'<rect x="0" y="{h - 28}" width="{w}" height="28" fill="{dark}" opacity="0.55"/></g>\n'
            f'{nails}\n'
            f'<path d="{shape}" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'</svg>\n')


def gap(kind, name):
    paint, _, _, _ = DESIGNS[name]
    w, h = WIDTHS[kind], HEIGHT
    shape = outline_path(kind)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs><clipPath id="c"><path d="{shape}"/></clipPath></defs>\n'
            f'<path d="{shape}" fill="{paint}" opacity="0.3"/>\n'
            f'<g clip-path="url(#c)" opacity="0.45">{pattern(kind, name)}</g>\n'
            f'<path d="{shape}" fill="none" stroke="#fffdf6" stroke-width="7" stroke-dasharray="16 12" '
            f'stroke-linecap="round"/>\n'
            f'</svg>\n')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/Art/PassBridge")
    for name in DESIGNS:
        for kind in WIDTHS:
            with open(os.path.join(out, f"plank_{name}-{kind}.svg"), "w") as f:
                f.write(plank(kind, name))
            with open(os.path.join(out, f"gap_{name}-{kind}.svg"), "w") as f:
                f.write(gap(kind, name))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the Climb down logs art: a log of every wood and length, the gap each leaves in its pile,
and the grassy ledge the chicks climb down from. Run from the repository root; writes
assets/Art/ClimbDownLogs."""
import os

OUT = "assets/Art/ClimbDownLogs"
OUTLINE = "#4a2c1a"
HEIGHT = 90
LENGTHS = (130, 230, 330)
# wood: bark, bark shade, end grain, rings
WOODS = {
    "oak": ("#c98a4b", "#a0643c", "#f2c98a", "#c98a4b"),
    "birch": ("#fffdf6", "#4a2c1a", "#f6e3b4", "#d8b27a"),
    "pine": ("#b5652f", "#8c4a22", "#f0b77a", "#c98a4b"),
    "moss": ("#a0643c", "#7d4a2a", "#e8b97e", "#b07a48"),
    "cherry": ("#d9443a", "#b5322a", "#f6c98a", "#d0945a"),
}


def log(wood, length):
    bark, shade, grain, rings = WOODS[wood]
    w, h = length, HEIGHT
    end = h * 0.32  # half width of the cut end's ellipse
    body = f'M{end + 3} 3 L{w - end - 3} 3 A{end} {h / 2 - 3} 0 0 1 {w - end - 3} {h - 3} L{end + 3} {h - 3} A{end} {h / 2 - 3} 0 0 1 {end + 3} 3 Z'
    parts = [f'<path d="{body}" fill="{bark}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>']
    parts.append(f'<path d="M{end + 6} {h - 16} L{w - end - 8} {h - 16}" stroke="{shade}" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')
    if wood == "birch":
        for x in range(int(end + 24), int(w - end - 20), 46):
            parts.append(f'<path d="M{x} 14 l14 0 M{x + 18} {h - 30} l12 0" stroke="{shade}" stroke-width="6" stroke-linecap="round"/>')
    else:
        for x in range(int(end + 30), int(w - end - 20), 60):
            parts.append(f'<path d="M{x} 22 q10 10 0 24 M{x + 24} 40 q8 10 0 22" fill="none" stroke="{shade}" stroke-width="5" stroke-linecap="round"/>')
    if wood == "moss":
        parts.append(f'<path d="M{end + 4} 6 C{w * 0.3} -4 {w * 0.6} 16 {w - end - 6} 6 L{w - end - 6} 16 C{w * 0.6} 26 {w * 0.3} 10 {end + 4} 18 Z" fill="#5cb85c" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
    cx, cy = w - end - 3, h / 2
    parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{end}" ry="{h / 2 - 3}" fill="{grain}" stroke="{OUTLINE}" stroke-width="6"/>')
    for r in (0.62, 0.3):
        parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{end * r}" ry="{(h / 2 - 3) * r}" fill="none" stroke="{rings}" stroke-width="4"/>')
    return svg(w, h, f"A {wood} log {length} long, its cut end to the right.", parts)


def gap(length):
    w, h = length, HEIGHT
    end = h * 0.32
    body = f'M{end + 3} 3 L{w - end - 3} 3 A{end} {h / 2 - 3} 0 0 1 {w - end - 3} {h - 3} L{end + 3} {h - 3} A{end} {h / 2 - 3} 0 0 1 {end + 3} 3 Z'
    parts = [f'<path d="{body}" fill="#4a2c1a" fill-opacity="0.28" stroke="{OUTLINE}" stroke-width="5" stroke-dasharray="16 10" stroke-linejoin="round"/>']
    return svg(w, h, f"The place of a log {length} long in its pile.", parts)


def ledge():
    # 1000 wide; the top is 270 above the ground, which is 60 above the picture's bottom.
    w, h = 1000, 330
    # No outline along the bottom, where the ledge stands in the grass.
    parts = [
        f'<path d="M-4 {h} L-4 300 C120 300 300 70 460 64 L1000 60 L1000 {h} Z" fill="#a0643c"/>',
        f'<path d="M-4 300 C120 300 300 70 460 64 L1000 60 L1000 {h + 4}" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>',
        f'<path d="M-4 300 C120 300 300 70 460 64 L1000 60 L1000 96 L470 100 C320 110 150 330 -4 330 Z" fill="#5cb85c" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>',
        '<g fill="#7d4a2a"><ellipse cx="640" cy="190" rx="34" ry="18"/><ellipse cx="860" cy="250" rx="26" ry="14"/><ellipse cx="520" cy="280" rx="22" ry="12"/></g>',
        '<g fill="#3e9a3e"><path d="M600 64 l10 -22 l10 22 Z M760 62 l10 -22 l10 22 Z M900 62 l10 -22 l10 22 Z"/></g>',
    ]
    return svg(w, h, "The grassy ledge a log pile leans on; the chicks wait on its top.", parts)


def svg(w, h, comment, parts):
    body = "\n  ".join(parts)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  <!-- {comment} -->\n  {body}\n</svg>\n'


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {"ledge.svg": ledge()}
    for length in LENGTHS:
        files[f"gap_{length}.svg"] = gap(length)
        for wood in WOODS:
            files[f"log_{wood}_{length}.svg"] = log(wood, length)
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()

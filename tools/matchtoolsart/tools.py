#!/usr/bin/env python3
"""Draws the Match tools game: three tool walls (pegboards in a wooden frame on two posts), the
twelve tools that hang on them, each tool's painted shape on its wall, and the meadow the walls
stand in. Writes assets/Art/MatchTools/*.svg and src/minigames/matchtools/MatchToolsWalls.inc (the
table of tools the scene includes). Run it from the repository root after changing a drawing."""

import os

OUTLINE = "#4a2c1a"
WOOD, WOOD_DARK, WOOD_LIGHT = "#c98a4b", "#a0643c", "#e6b987"
STEEL, STEEL_DARK, STEEL_LIGHT = "#a9bccb", "#7f96a8", "#dbe6ee"
RED, RED_DARK = "#d9443a", "#b5322a"
YELLOW, YELLOW_DARK = "#f6c945", "#d9a91f"
BLUE, BLUE_DARK, BLUE_LIGHT = "#4fb3e8", "#2f8fc4", "#a8dcf6"
GREEN, GREEN_DARK, GREEN_LIGHT = "#5cb85c", "#3e9a3e", "#a6dca6"
PINK = "#f48fb1"
WHITE = "#fffdf6"

WALL_SIZE = (1400, 660)
POST_LENGTH = 120
# The wall's board colour, the colour of its holes and of the tool shapes painted on it.
WALLS = [
    ("#f1d3a6", WOOD_DARK, "#b77c45"),
    (BLUE_LIGHT, BLUE_DARK, "#5a9fc9"),
    ("#c7e8b4", GREEN_DARK, "#6fae62"),
]


# A tool is a list of parts: (kind, attributes, fill). Kinds are SVG elements; a "ring" is a path
# with a hole (even-odd). Every part is a filled shape, so the painted shape can be drawn from the
# same parts.
def rect(x, y, w, h, fill, r=0):
    return ("rect", f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"', fill)


def circle(cx, cy, r, fill):
    return ("circle", f'cx="{cx}" cy="{cy}" r="{r}"', fill)


def path(d, fill):
    return ("path", f'd="{d}"', fill)


def ring(d, fill):
    return ("path", f'd="{d}" fill-rule="evenodd"', fill)


def ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx} {cy} A{rx} {ry} 0 1 0 {cx + rx} {cy} A{rx} {ry} 0 1 0 {cx - rx} {cy} Z")


def hammer():
    return (180, 380), [
        rect(72, 90, 36, 280, WOOD, 16),
        rect(66, 270, 48, 100, RED, 18),
        # The claw, curling down from under the back of the head.
        path("M40 60 Q8 78 10 134 Q34 110 62 98 Z", STEEL_DARK),
        path("M14 40 Q14 24 30 24 L150 24 Q166 24 166 40 L166 76 Q166 100 140 100 L40 100 Q14 100 14 76 Z", STEEL),
    ], [rect(30, 36, 120, 14, STEEL_LIGHT, 7), rect(82, 290, 10, 60, "#f28a80", 5)]


def saw():
    # The toothed edge runs up the left side, from the blade's tip to the handle.
    teeth = []
    for i in range(1, 15):
        y = 432 - i * 20.1
        x = 74 - (74 - 36) * (432 - y) / 302
        teeth.append(f"L{x - (14 if i % 2 else 0):.1f} {y:.1f}")
    return (200, 440), [
        path("M36 130 L164 130 L140 420 Q138 432 126 432 L74 432 " + " ".join(teeth) + " Z", STEEL),
        ring("M40 20 Q40 6 56 6 L150 6 Q180 6 180 40 L180 120 Q180 146 150 146 L56 146 Q40 146 40 130 Z "
             "M78 40 L142 40 Q150 40 150 50 L150 86 Q150 96 140 96 L78 96 Q70 96 70 86 L70 50 Q70 40 78 40 Z",
             RED),
    ], [circle(110, 180, 9, STEEL_LIGHT), circle(110, 210, 9, STEEL_LIGHT), rect(100, 250, 14, 150, STEEL_LIGHT, 7)]


def wrench():
    return (140, 400), [
        rect(48, 90, 44, 250, STEEL, 20),
        path("M14 12 L52 12 L52 52 L88 52 L88 12 L126 12 L126 86 Q126 138 70 138 Q14 138 14 86 Z", STEEL),
        ring(ellipse_d(70, 344, 50, 50) + " " + ellipse_d(70, 344, 22, 22), STEEL),
    ], [rect(62, 150, 14, 170, STEEL_LIGHT, 7)]


def screwdriver():
    return (120, 380), [
        rect(52, 168, 16, 172, STEEL, 6),
        path("M52 336 L68 336 L64 372 L56 372 Z", STEEL_DARK),
        rect(16, 8, 88, 170, YELLOW, 36),
        rect(30, 150, 60, 30, YELLOW_DARK, 10),
    ], [rect(34, 34, 10, 100, "#fff0a8", 5), rect(58, 34, 8, 100, YELLOW_DARK, 4), rect(76, 34, 8, 100, YELLOW_DARK, 4)]


def rake():
    tines = [rect(14 + i * 36, 392, 14, 78, GREEN, 7) for i in range(6)]
    return (220, 480), tines + [
        rect(98, 8, 24, 380, WOOD, 12),
        rect(8, 366, 204, 36, GREEN, 14),
    ], [rect(104, 30, 8, 300, WOOD_LIGHT, 4)]


def shovel():
    return (170, 480), [
        rect(73, 70, 24, 250, WOOD, 12),
        ring("M40 12 L130 12 Q146 12 146 28 L146 60 Q146 78 128 78 L42 78 Q24 78 24 60 L24 28 Q24 12 40 12 Z "
             "M52 30 L118 30 Q124 30 124 36 L124 54 Q124 60 118 60 L52 60 Q46 60 46 54 L46 36 Q46 30 52 30 Z",
             RED),
        path("M20 300 L150 300 L150 380 Q150 440 85 472 Q20 440 20 380 Z", STEEL),
    ], [path("M44 320 L64 320 L64 400 Q64 420 52 430 Q44 414 44 396 Z", STEEL_LIGHT)]


def watering_can():
    return (320, 260), [
        ring(ellipse_d(76, 140, 58, 78) + " " + ellipse_d(76, 140, 30, 50), GREEN_DARK),
        path("M214 178 L284 64 L304 78 L236 200 Z", GREEN),
        path("M272 52 L310 28 L318 42 L300 90 Z", GREEN_DARK),
        rect(82, 76, 150, 170, GREEN, 26),
        rect(70, 62, 174, 26, GREEN_DARK, 12),
    ], [rect(104, 110, 22, 110, GREEN_LIGHT, 11), circle(190, 140, 20, WHITE), circle(185, 135, 8, YELLOW)]


def trowel():
    return (140, 320), [
        rect(64, 122, 12, 44, STEEL_DARK, 4),
        rect(48, 8, 44, 124, RED, 20),
        path("M70 150 Q136 168 122 238 Q104 290 70 314 Q36 290 18 238 Q4 168 70 150 Z", STEEL),
    ], [rect(58, 26, 10, 84, "#f28a80", 5), path("M70 176 Q92 190 86 240 Q80 270 70 284 Z", STEEL_LIGHT)]


def paintbrush():
    return (130, 360), [
        rect(48, 8, 34, 196, RED, 17),
        rect(28, 196, 74, 46, STEEL, 8),
        path("M28 238 L102 238 L104 318 Q104 350 65 352 Q26 350 26 318 Z", WOOD_LIGHT),
        path("M26 300 L104 300 L104 318 Q104 350 65 352 Q26 350 26 318 Z", BLUE),
    ], [rect(56, 24, 10, 150, "#f28a80", 5), rect(36, 206, 58, 10, STEEL_LIGHT, 5)]


def broom():
    return (220, 480), [
        rect(99, 8, 22, 290, WOOD, 11),
        path("M72 306 L148 306 L208 462 Q208 472 198 472 L22 472 Q12 472 12 462 Z", YELLOW),
        rect(66, 282, 88, 36, RED, 12),
    ], [("path", f'd="M{x} 330 L{x + (x - 110) * 0.75:.0f} 460" stroke="{YELLOW_DARK}" stroke-width="6" '
                  f'stroke-linecap="round"', "none") for x in (84, 110, 136)] + [rect(104, 30, 7, 240, WOOD_LIGHT, 3)]


def bucket():
    return (240, 250), [
        ring("M30 84 A90 74 0 0 1 210 84 L186 84 A66 52 0 0 0 54 84 Z", STEEL_DARK),
        path("M34 96 L206 96 L184 236 Q182 244 172 244 L68 244 Q58 244 56 236 Z", RED),
        rect(20, 72, 200, 32, RED_DARK, 14),
    ], [rect(70, 120, 20, 100, "#f28a80", 10), rect(100, 150, 40, 14, WHITE, 7)]


def roller():
    return (190, 360), [
        path("M160 50 L176 50 L176 120 L104 120 L104 196 L86 196 L86 104 L160 104 Z", STEEL),
        rect(8, 10, 152, 84, PINK, 26),
        rect(78, 188, 34, 164, YELLOW, 16),
    ], [rect(24, 24, 120, 16, "#fcd0df", 8), rect(88, 206, 8, 120, "#fff0a8", 4)]


# Wall by wall, each tool with its place on its wall (its centre from the wall's, y up).
TOOLS = [
    [("hammer", hammer, (-480, 30)), ("saw", saw, (-170, 10)), ("wrench", wrench, (150, 20)),
     ("screwdriver", screwdriver, (450, 30))],
    [("rake", rake, (-470, 0)), ("watering_can", watering_can, (-120, -60)), ("shovel", shovel, (200, 0)),
     ("trowel", trowel, (480, 40))],
    [("paintbrush", paintbrush, (-480, 30)), ("bucket", bucket, (-170, -70)), ("roller", roller, (150, 30)),
     ("broom", broom, (460, 0))],
]


def svg(size, body, comment):
    w, h = size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}</svg>\n")


def element(kind, attrs, extra):
    return f"<{kind} {attrs} {extra}/>"


def tool_svg(name, size, parts, details):
    body = f'  <g stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round">\n'
    for kind, attrs, fill in parts:
        body += "    " + element(kind, attrs, f'fill="{fill}"') + "\n"
    body += "  </g>\n  <g>\n"
    for kind, attrs, fill in details:
        body += "    " + element(kind, attrs, f'fill="{fill}"' if fill != "none" else 'fill="none"') + "\n"
    body += "  </g>\n"
    return svg(size, body, f"The {name.replace('_', ' ')}, hung by the child on its shape on the wall.")


def shape_svg(name, size, parts, paint):
    # The rims of every part first and the paint over them, so that only the shape's outer edge
    # shows a rim and the parts merge into one painted shape.
    rims = "".join("    " + element(k, a, f'fill="{WHITE}" stroke="{WHITE}" stroke-width="18" '
                                          f'stroke-linejoin="round"') + "\n" for k, a, f in parts)
    fills = "".join("    " + element(k, a, f'fill="{paint}" stroke="{paint}" stroke-width="2"') + "\n"
                    for k, a, f in parts)
    return svg(size, f"  <g>\n{rims}  </g>\n  <g>\n{fills}  </g>\n",
               f"Where the {name.replace('_', ' ')} hangs: its shape painted on the wall with a light rim.")


def wall_svg(index):
    board, holes, _ = WALLS[index]
    w, h = WALL_SIZE
    total = h + POST_LENGTH
    body = f'  <g stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round">\n'
    for x in (150, w - 150):
        body += f'    <rect x="{x - 28}" y="{h - 40}" width="56" height="{POST_LENGTH + 34}" rx="10" fill="{WOOD_DARK}"/>\n'
    body += f'    <rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="34" fill="{WOOD}"/>\n'
    body += f'    <rect x="40" y="40" width="{w - 80}" height="{h - 80}" rx="16" fill="{board}"/>\n  </g>\n'
    body += f'  <rect x="16" y="16" width="{w - 32}" height="10" rx="5" fill="{WOOD_LIGHT}"/>\n'
    body += f'  <g fill="{holes}" opacity="0.55">\n'
    for y in range(80, h - 60, 56):
        row = "".join(f'<circle cx="{x}" cy="{y}" r="7"/>' for x in range(84, w - 60, 56))
        body += f"    {row}\n"
    body += "  </g>\n"
    return svg((w, total), body, "A tool wall: a pegboard in a wooden frame, standing on two posts.")


# The far hills' skyline; it starts and ends at the same height, so that meadows side by side join.
HILLS = ("M0 120 C200 40 420 30 640 100 C860 170 1000 60 1200 50 C1420 40 1560 150 1780 110 "
         "C2000 70 2200 40 2400 120")


def meadow_svg():
    w, h = 2400, 1000
    body = f'''  <path fill="{GREEN_LIGHT}" d="{HILLS} L2400 300 L0 300 Z"/>
  <path fill="none" stroke="{OUTLINE}" stroke-width="5" d="{HILLS}"/>
  <g fill="{GREEN_DARK}" stroke="{OUTLINE}" stroke-width="5">
    <circle cx="380" cy="88" r="40"/><circle cx="424" cy="104" r="28"/>
    <circle cx="1980" cy="86" r="44"/><circle cx="1934" cy="104" r="26"/>
  </g>
  <rect x="0" y="250" width="{w}" height="{h - 250}" fill="{GREEN}"/>
  <path d="M0 252 L{w} 252" stroke="{OUTLINE}" stroke-width="6"/>
  <path fill="{GREEN_DARK}" d="M0 560 C300 530 600 580 900 560 C1200 540 1500 590 1800 560 C2000 540 2200 570 2400 560 L2400 1000 L0 1000 Z"/>
  <g fill="none" stroke="{GREEN_DARK}" stroke-width="6" stroke-linecap="round">
'''
    for x, y in ((120, 330), (520, 380), (860, 320), (1540, 340), (1900, 390), (2260, 330), (300, 470), (2080, 480)):
        body += f'    <path d="M{x} {y} l10 -22 l10 22"/>\n'
    body += f'  </g>\n  <g stroke="{OUTLINE}" stroke-width="4">\n'
    for x, y, petal, heart in ((240, 420, WHITE, YELLOW), (700, 460, PINK, WHITE), (1700, 440, WHITE, YELLOW),
                               (2150, 420, YELLOW, "#ff9a1f"), (980, 680, WHITE, YELLOW), (1400, 720, PINK, WHITE)):
        body += f'    <circle cx="{x}" cy="{y}" r="13" fill="{petal}"/><circle cx="{x}" cy="{y}" r="5" fill="{heart}"/>\n'
    body += "  </g>\n"
    return svg((w, h), body, "The meadow the tool walls stand in: far hills, grass, tufts and flowers; "
                             "its grass begins 250 below its top.")


def main():
    out = "assets/Art/MatchTools"
    os.makedirs(out, exist_ok=True)
    table = ["// Written by tools/matchtoolsart/tools.py with the art; edit the script, not this file.",
             "// id, wall, size, centre from the wall's centre (y up)."]
    for wall, tools in enumerate(TOOLS):
        with open(f"{out}/wall_{wall}.svg", "w") as f:
            f.write(wall_svg(wall))
        for name, draw, place in tools:
            size, parts, details = draw()
            with open(f"{out}/tool_{name}.svg", "w") as f:
                f.write(tool_svg(name, size, parts, details))
            with open(f"{out}/shape_{name}.svg", "w") as f:
                f.write(shape_svg(name, size, parts, WALLS[wall][2]))
            table.append(f'    {{"{name}", {wall}, {{{size[0]}, {size[1]}}}, {{{place[0]}, {place[1]}}}}},')
    with open(f"{out}/meadow.svg", "w") as f:
        f.write(meadow_svg())
    with open("src/minigames/matchtools/MatchToolsWalls.inc", "w") as f:
        f.write("\n".join(table) + "\n")


if __name__ == "__main__":
    main()

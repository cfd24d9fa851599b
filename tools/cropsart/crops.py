#!/usr/bin/env python3
"""Draws the Crops game's pictures: the five crop themes in their growth stages, the soil beds in
their looks, the tools, the harvest box, the scarecrow, the night and the tractor.

Usage: crops.py --out DIR   (DIR is the assets root; pictures go to DIR/Art/Crops/...)
"""
import argparse
import math
import os

OUTLINE = "#4a2c1a"
LINE = 6
SOIL, SOIL_DARK, SOIL_LIGHT = "#a0643c", "#7e4a28", "#b97c50"
WET, WET_DARK = "#7a4a2a", "#5e3720"
GRASS, GRASS_DARK, GRASS_LIGHT = "#5cb85c", "#3e9a3e", "#8fd18a"
WOOD, WOOD_DARK, WOOD_LIGHT = "#c98a4b", "#a66d35", "#e0a96d"
WHEAT, WHEAT_DARK = "#f6c945", "#d9a520"
WHITE = "#fffdf6"
WATER, WATER_DARK, WATER_LIGHT = "#4fb3e8", "#2f8fc6", "#a6dcf6"
BARN, BARN_DARK = "#d9443a", "#b0322a"
SKY_TOP, SKY_BOTTOM = "#8fd3f4", "#d8f1fb"

# Every crop picture shares one canvas, so the stages of a bed line up; the bed's mound sits at
# the bottom and the plant grows up from BED_TOP.
CROP_W, CROP_H = 320, 330
BED_W, BED_H = 320, 150
BED_TOP = CROP_H - BED_H + 30
# The field shows its art at 0.8 of the drawn size, and the seed label at 0.6 of that on the sack;
# pictures that the game puts on at their natural size are declared at that size.
FIELD_SCALE = 0.8
SACK_ICON_SCALE = 0.48


def svg(width, height, body, comment, shown=1.0):
    """A picture drawn on a width x height canvas; its natural size, the size the game shows it at
    when it takes a picture's own size, is `shown` times that."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * shown:g}" height="{height * shown:g}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n'
            f'<g stroke="{OUTLINE}" stroke-width="{LINE}" stroke-linejoin="round" '
            f'stroke-linecap="round">{body}</g></svg>\n')


def write(root, path, text):
    full = os.path.join(root, "Art", "Crops", path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


def mound(cx, top, width, height, fill, shade):
    """A rounded soil bed: a dome with a flat-ish bottom and a darker lower band."""
    l, r, b = cx - width / 2, cx + width / 2, top + height
    body = (f'<path d="M{l} {b - 18} Q{l} {top + 8} {cx} {top} Q{r} {top + 8} {r} {b - 18} '
            f'Q{r} {b} {cx} {b} Q{l} {b} {l} {b - 18} Z" fill="{fill}"/>')
    body += (f'<path d="M{l + 14} {b - 24} Q{cx} {b - 6} {r - 14} {b - 24}" fill="none" '
             f'stroke="{shade}" stroke-width="8"/>')
    return body


def bed_mound(fill=SOIL, shade=SOIL_DARK):
    return mound(BED_W / 2, 14, BED_W - 20, BED_H - 24, fill, shade)


def clods(count, seed, big):
    """Lumps and pebbles of rough soil, placed the same way on every build."""
    out, state = "", seed
    for i in range(count):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = 40 + (state % 240)
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = 40 + (state % 64)
        r = (14 if big else 9) + (i % 3) * 3
        fill = SOIL_LIGHT if i % 2 else SOIL_DARK
        out += f'<ellipse cx="{x}" cy="{y}" rx="{r + 4}" ry="{r}" fill="{fill}"/>'
    return out


def furrows(colour, width=7):
    return "".join(f'<path d="M{50 + k * 4} {48 + k * 22} Q160 {36 + k * 22} {270 - k * 4} {48 + k * 22}" '
                   f'fill="none" stroke="{colour}" stroke-width="{width}"/>' for k in range(3))


def draw_beds(root):
    looks = {
        "bed_rough_0": (bed_mound() + clods(11, 7, True) +
                        '<path d="M262 44 l-8 -26 M270 42 l2 -28 M278 46 l12 -22" fill="none" stroke="#3e9a3e" '
                        'stroke-width="7"/>', "A rough bed: big clods and a weed"),
        "bed_rough_1": (bed_mound() + clods(7, 11, True) + furrows(SOIL_DARK, 5),
                        "A rough bed after some raking: fewer clods, first lines"),
        "bed_rough_2": (bed_mound() + clods(4, 5, False) + furrows(SOIL_DARK, 6),
                        "A nearly raked bed: a few small clods"),
        "bed_raked": (bed_mound(SOIL_LIGHT, SOIL) + furrows(SOIL_DARK),
                      "A raked bed with three neat furrows, ready for seeds"),
        "bed_seeded": (bed_mound(SOIL_LIGHT, SOIL) + furrows(SOIL_DARK) +
                       "".join(f'<ellipse cx="{70 + i * 30}" cy="{46 + (i % 3) * 22}" rx="7" ry="5" '
                               f'fill="{WHEAT}" stroke-width="3"/>' for i in range(7)),
                       "A sown bed, dry: seeds in the furrows"),
    }
    for name, (body, comment) in looks.items():
        write(root, "Soil/" + name, svg(BED_W, BED_H, body, comment))


# ---- the crops: leaves, fruits, and the plant at each stage --------------------------------------

def leaf(x, y, angle, length, width, fill=GRASS, vein=True):
    body = (f'<path d="M0 0 Q{width} {-length * 0.5} 0 {-length} Q{-width} {-length * 0.5} 0 0 Z" fill="{fill}"/>')
    if vein:
        body += f'<path d="M0 -6 L0 {-length + 12}" fill="none" stroke="{GRASS_DARK}" stroke-width="4"/>'
    return f'<g transform="translate({x} {y}) rotate({angle})">{body}</g>'


def feathery(x, y, angle, length):
    """A carrot's or radish's fine leaf: a stem with little leaflets."""
    parts = f'<path d="M0 0 L0 {-length}" fill="none" stroke="{GRASS_DARK}" stroke-width="8"/>'
    for k in range(3):
        yy = -length * (0.45 + k * 0.2)
        parts += (f'<ellipse cx="-14" cy="{yy}" rx="14" ry="8" fill="{GRASS}" stroke-width="4"/>'
                  f'<ellipse cx="14" cy="{yy - 8}" rx="14" ry="8" fill="{GRASS}" stroke-width="4"/>')
    parts += f'<ellipse cx="0" cy="{-length}" rx="10" ry="14" fill="{GRASS}" stroke-width="4"/>'
    return f'<g transform="translate({x} {y}) rotate({angle})">{parts}</g>'


def carrot(x, y, scale=1.0, leaves=True):
    s = scale
    body = ""
    if leaves:
        body += feathery(0, -4, -22, 90) + feathery(0, -4, 0, 110) + feathery(0, -4, 22, 90)
    body += (f'<path d="M-34 0 Q-36 -12 0 -14 Q36 -12 34 0 Q22 70 0 130 Q-22 70 -34 0 Z" fill="#f28a1e"/>'
             '<path d="M-20 30 l14 2 M8 56 l14 -2 M-12 84 l12 2" fill="none" stroke="#c8650c" stroke-width="5"/>'
             '<path d="M-18 4 Q-14 30 -8 48" fill="none" stroke="#ffb35c" stroke-width="6"/>')
    return f'<g transform="translate({x} {y}) scale({s})">{body}</g>'


def corn(x, y, scale=1.0, husk=True):
    body = '<path d="M-30 0 Q-34 -110 0 -150 Q34 -110 30 0 Z" fill="#ffd93b"/>'
    for row in range(6):
        for col in (-14, 0, 14):
            body += (f'<circle cx="{col}" cy="{-22 - row * 20}" r="7" fill="#ffe98a" stroke="#d9a520" '
                     'stroke-width="3"/>')
    if husk:
        body += ('<path d="M-6 6 Q-60 -30 -46 -120 Q-30 -60 -8 -20 Z" fill="#8fd18a"/>'
                 '<path d="M6 6 Q60 -30 46 -120 Q30 -60 8 -20 Z" fill="#5cb85c"/>'
                 '<path d="M-4 -150 Q-10 -176 -20 -186 M4 -150 Q10 -178 22 -184" fill="none" stroke="#c98a4b" '
                 'stroke-width="6"/>')
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def pumpkin(x, y, scale=1.0, leaves=True):
    body = ""
    if leaves:
        body += leaf(-60, -10, -70, 80, 40) + leaf(60, -14, 66, 76, 38)
        body += '<path d="M20 -118 Q52 -140 44 -160 Q34 -170 30 -150" fill="none" stroke="#3e9a3e" stroke-width="6"/>'
    body += ('<ellipse cx="-40" cy="-60" rx="46" ry="58" fill="#f07a18"/>'
             '<ellipse cx="40" cy="-60" rx="46" ry="58" fill="#f07a18"/>'
             '<ellipse cx="0" cy="-60" rx="42" ry="62" fill="#ff9a2e"/>'
             '<path d="M-26 -100 Q-30 -60 -26 -20 M26 -100 Q30 -60 26 -20" fill="none" stroke="#c85a0c" '
             'stroke-width="5"/>'
             '<path d="M-6 -118 Q-8 -140 4 -150 L14 -142 Q6 -132 8 -118 Z" fill="#8a5a2b"/>'
             '<path d="M-16 -96 Q-12 -80 -14 -64" fill="none" stroke="#ffc27a" stroke-width="6"/>')
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def radish(x, y, scale=1.0, leaves=True):
    body = ""
    if leaves:
        body += (leaf(-10, -70, -30, 90, 34) + leaf(0, -74, 0, 104, 36) + leaf(10, -70, 30, 90, 34))
    body += ('<path d="M-46 -40 Q-50 -90 0 -92 Q50 -90 46 -40 Q40 4 6 14 L2 44 L-2 44 L-6 14 Q-40 4 -46 -40 Z" '
             'fill="#e23a7a"/>'
             '<path d="M-20 4 Q0 14 20 4 Q10 18 6 14 L-6 14 Z" fill="#fff0f4" stroke-width="4"/>'
             '<path d="M-28 -66 Q-34 -46 -26 -28" fill="none" stroke="#ff8fb8" stroke-width="7"/>')
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def tomato(x, y, scale=1.0, calyx=True):
    body = ('<ellipse cx="0" cy="-44" rx="52" ry="46" fill="#e8322a"/>'
            '<path d="M-28 -66 Q-34 -50 -26 -34" fill="none" stroke="#ff8a7a" stroke-width="7"/>')
    if calyx:
        body += ('<path d="M0 -88 L-26 -96 L-8 -84 L-20 -70 L0 -82 L20 -70 L8 -84 L26 -96 Z" fill="#3e9a3e" '
                 'stroke-width="4"/><path d="M0 -88 L2 -106" fill="none" stroke="#3e9a3e" stroke-width="7"/>')
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


FRUIT = {"carrot": carrot, "corn": corn, "pumpkin": pumpkin, "raddish": radish, "tomato": tomato}


def sprout(theme):
    """The first green: two seed leaves, in the theme's leaf shape."""
    if theme == "corn":
        blades = leaf(0, 0, -18, 80, 14) + leaf(0, 0, 16, 90, 14)
    elif theme in ("carrot", "raddish"):
        blades = feathery(0, 0, -24, 60) + feathery(0, 0, 24, 60)
    else:
        blades = leaf(0, -30, -50, 44, 26) + leaf(0, -30, 50, 44, 26)
        blades = f'<path d="M0 0 L0 -34" fill="none" stroke="{GRASS_DARK}" stroke-width="8"/>' + blades
    return f'<g transform="translate(160 {BED_TOP})">{blades}</g>'


def young_plant(theme):
    x, y = 160, BED_TOP
    if theme == "carrot":
        body = feathery(x, y, -30, 90) + feathery(x, y, 0, 110) + feathery(x, y, 30, 90)
    elif theme == "corn":
        body = (f'<path d="M{x} {y} L{x} {y - 150}" fill="none" stroke="{GRASS_DARK}" stroke-width="14"/>' +
                leaf(x, y - 30, -48, 110, 18) + leaf(x, y - 70, 50, 110, 18) + leaf(x, y - 120, -30, 80, 16))
    elif theme == "pumpkin":
        body = (f'<path d="M{x - 90} {y - 10} Q{x} {y - 60} {x + 90} {y - 8}" fill="none" stroke="{GRASS_DARK}" '
                'stroke-width="9"/>' + leaf(x - 60, y - 26, -20, 80, 44) + leaf(x + 10, y - 36, 10, 90, 48) +
                leaf(x + 70, y - 20, 40, 70, 38) + f'<circle cx="{x + 30}" cy="{y - 22}" r="14" fill="{WHEAT}"/>')
    elif theme == "raddish":
        body = (leaf(x - 6, y, -34, 90, 34) + leaf(x, y, 0, 104, 36) + leaf(x + 6, y, 34, 90, 34) +
                f'<ellipse cx="{x}" cy="{y + 2}" rx="22" ry="12" fill="#e23a7a"/>')
    else:
        body = (f'<path d="M{x + 60} {y + 10} L{x + 60} {y - 170}" fill="none" stroke="{WOOD_DARK}" '
                'stroke-width="12"/>' +
                f'<path d="M{x} {y} Q{x - 10} {y - 80} {x + 6} {y - 150}" fill="none" stroke="{GRASS_DARK}" '
                'stroke-width="10"/>' + leaf(x - 4, y - 50, -60, 70, 30) + leaf(x + 2, y - 90, 56, 70, 30) +
                leaf(x + 4, y - 130, -40, 60, 26) +
                f'<circle cx="{x - 30}" cy="{y - 70}" r="16" fill="#9ad25a"/>')
    return body


def ripe_plant(theme, variant, picked):
    """The ready bed: the crop still in the soil, or, once picked, the hole it left."""
    tilt = {"a": -6, "b": 0, "c": 7}[variant]
    shift = {"a": -12, "b": 0, "c": 12}[variant]
    x, y = 160 + shift, BED_TOP + 10
    hole = f'<ellipse cx="{x}" cy="{y + 4}" rx="44" ry="16" fill="{WET_DARK}"/>'
    if theme == "carrot":
        if picked:
            return hole + feathery(x + 60, y + 10, 70, 60)
        # Behind the bed's mound, so only the orange shoulders and the leaves show.
        return (f'<g transform="rotate({tilt} {x} {BED_TOP + 40})">{carrot(x, BED_TOP - 22, 1.1)}</g>' +
                soil_lip(x))
    if theme == "corn":
        stalk = (f'<path d="M{x} {y + 8} L{x} {y - 150}" fill="none" stroke="{GRASS_DARK}" stroke-width="16"/>' +
                 leaf(x, y - 20, -60, 120, 20) + leaf(x, y - 60, 58, 120, 20) + leaf(x, y - 140, -24, 70, 16) +
                 leaf(x, y - 136, 28, 70, 16))
        if picked:
            return stalk
        return stalk + f'<g transform="rotate({tilt + 18} {x} {y - 80})">{corn(x + 34, y - 40, 0.9)}</g>'
    if theme == "pumpkin":
        vine = (f'<path d="M{x - 120} {y} Q{x - 40} {y - 40} {x + 110} {y - 6}" fill="none" stroke="{GRASS_DARK}" '
                'stroke-width="9"/>' + leaf(x - 96, y - 10, -40, 70, 40) + leaf(x + 96, y - 10, 50, 70, 40))
        if picked:
            return vine + hole
        return vine + f'<g transform="rotate({tilt} {x} {y})">{pumpkin(x, y + 10, 1.05, False)}</g>'
    if theme == "raddish":
        if picked:
            return hole + leaf(x + 60, y + 10, 70, 60, 24)
        return f'<g transform="rotate({tilt} {x} {BED_TOP + 40})">{radish(x, BED_TOP + 54, 1.1)}</g>' + soil_lip(x)
    bush = (f'<path d="M{x + 74} {y + 10} L{x + 74} {y - 190}" fill="none" stroke="{WOOD_DARK}" stroke-width="12"/>'
            f'<path d="M{x} {y + 4} Q{x - 14} {y - 100} {x + 6} {y - 180}" fill="none" stroke="{GRASS_DARK}" '
            'stroke-width="12"/>' + leaf(x - 4, y - 50, -64, 80, 34) + leaf(x + 2, y - 100, 60, 80, 34) +
            leaf(x + 4, y - 150, -46, 60, 28) + leaf(x + 6, y - 170, 30, 50, 24))
    if picked:
        return bush
    return bush + (f'<g transform="rotate({tilt} {x} {y})">{tomato(x + 40, y - 120, 0.55)}'
                   f'{tomato(x - 44, y - 136, 0.5)}{tomato(x - 6, y - 60, 0.95)}</g>')


def soil_lip(x):
    """The bed's soil in front of a root crop, so that it sits in the bed rather than on it: the
    middle of the wet bed, cut out, which lies exactly over the bed the crop grows in."""
    return (f'<clipPath id="lip"><rect x="{x - 80}" y="0" width="160" height="{BED_TOP + 130}"/></clipPath>'
            f'<g clip-path="url(#lip)">{wet_bed()}</g>')


def wet_bed():
    return f'<g transform="translate(0 {CROP_H - BED_H})">{bed_mound(WET, WET_DARK)}</g>'


THEMES = ["Carrot", "Corn", "Pumpkin", "Raddish", "Tomato"]


def harvested(theme):
    """The picked crop, as it is carried and as it lies in the box or on the trailer."""
    draw = {"carrot": lambda: carrot(100, 104, 0.82), "corn": lambda: corn(100, 210, 1.0),
            "pumpkin": lambda: pumpkin(100, 190, 1.0), "raddish": lambda: radish(100, 150, 1.1),
            "tomato": lambda: tomato(100, 160, 1.5)}[theme]
    return svg(200, 220, draw(), f"A picked {theme}")


def sack_icon(theme):
    """The picture on the seeds sack: a label with the crop that the seeds become."""
    picture = harvested(theme).split("-->", 1)[1].rsplit("</svg>", 1)[0]
    return svg(120, 120, f'<rect x="6" y="6" width="108" height="108" rx="22" fill="{WHITE}"/>'
               f'<g transform="translate(14 8) scale(0.46)" stroke-width="10">{picture}</g>',
               f"The seed label of the {theme} sack", SACK_ICON_SCALE)


def draw_crops(root):
    write(root, "Soil/bed_wet", svg(CROP_W, CROP_H, wet_bed(), "A watered bed under a ripe crop"))
    for theme in THEMES:
        t = theme.lower()
        folder = theme + "/"
        write(root, folder + "stage_start", svg(CROP_W, CROP_H, wet_bed() + sprout(t), f"{theme}: a sprout"))
        write(root, folder + "stage_midway", svg(CROP_W, CROP_H, wet_bed() + young_plant(t),
                                                 f"{theme}: a young plant"))
        for v in "abc":
            # Over the wet bed, which stays while the crop ripens up out of it.
            write(root, folder + f"soil_{t}_{v}", svg(CROP_W, CROP_H, ripe_plant(t, v, False),
                                                      f"{theme} ripe in the bed, variant {v}", FIELD_SCALE))
            write(root, folder + f"soil_{t}-picked_{v}", svg(CROP_W, CROP_H, ripe_plant(t, v, True),
                                                             f"The {theme} bed once picked, variant {v}",
                                                             FIELD_SCALE))
        write(root, folder + f"crop_{t}", harvested(t))
        write(root, folder + f"sack-icon_{t}", sack_icon(t))


# ---- tools -------------------------------------------------------------------------------------

def draw_tools(root):
    # The rake stands upright; its head, where the soil is worked, is at the bottom.
    tines = "".join(f'<path d="M{44 + i * 22} 250 L{44 + i * 22} 290" fill="none" stroke-width="9"/>'
                    for i in range(8))
    rake = (f'<rect x="101" y="10" width="22" height="236" rx="10" fill="{WOOD}"/>'
            f'<path d="M108 24 L108 226" fill="none" stroke="{WOOD_LIGHT}" stroke-width="5"/>' + tines
            + tines.replace('stroke-width="9"', 'stroke="#c9ccd1" stroke-width="4"') +
            '<rect x="26" y="236" width="172" height="26" rx="12" fill="#9aa3ad"/>'
            '<path d="M36 244 L188 244" fill="none" stroke="#c9ccd1" stroke-width="5"/>')
    write(root, "Tools/rake", svg(224, 300, rake, "A rake: wooden handle, grey head with tines"))

    sack = (f'<path d="M64 96 Q14 150 26 206 Q38 252 110 252 Q182 252 194 206 Q206 150 156 96 Z" fill="#e3bd7c"/>'
            f'<path d="M44 150 Q34 196 52 226" fill="none" stroke="#f3d9a6" stroke-width="9"/>'
            f'<path d="M40 232 Q110 246 180 232" fill="none" stroke="#c49a5a" stroke-width="5" stroke-dasharray="10 8"/>'
            f'<path d="M70 98 Q56 60 36 44 Q60 30 78 44 Q96 26 112 42 Q130 26 146 44 Q166 30 184 44 '
            f'Q164 60 150 98 Z" fill="#e3bd7c"/>'
            f'<path d="M62 98 Q110 112 158 98" fill="none" stroke="{BARN}" stroke-width="12"/>'
            f'<circle cx="92" cy="38" r="6" fill="{WHEAT}" stroke-width="3"/>'
            f'<circle cx="126" cy="36" r="6" fill="{WHEAT}" stroke-width="3"/>')
    write(root, "Tools/seeds_sack", svg(220, 260, sack, "A seeds sack tied with a red string"))

    # The spout points left: the can pours by turning anticlockwise.
    can = (f'<path d="M96 112 L22 54 L12 64 L30 40 L52 36 L44 48 L110 92 Z" fill="{WATER}"/>'
           f'<rect x="92" y="80" width="150" height="130" rx="26" fill="{WATER}"/>'
           f'<path d="M110 96 L110 190" fill="none" stroke="{WATER_LIGHT}" stroke-width="10"/>'
           f'<path d="M120 84 Q170 10 226 84" fill="none" stroke="{WATER_DARK}" stroke-width="16"/>'
           f'<path d="M120 84 Q170 10 226 84" fill="none" stroke="{OUTLINE}" stroke-width="4" opacity="0"/>'
           f'<path d="M92 150 L242 150" fill="none" stroke="{WATER_DARK}" stroke-width="6"/>'
           f'<ellipse cx="18" cy="52" rx="14" ry="20" transform="rotate(-38 18 52)" fill="{WATER_DARK}"/>'
           f'<circle cx="190" cy="122" r="16" fill="{WHITE}" stroke-width="4"/>'
           f'<path d="M182 122 Q190 134 198 122" fill="none" stroke-width="4"/>')
    write(root, "Tools/watering_can", svg(260, 220, can, "A blue watering can, spout to the left"))

    stream = (f'<path d="M14 0 Q2 60 12 140 L36 140 Q28 60 30 0 Z" fill="{WATER_LIGHT}" stroke="{WATER_DARK}" '
              f'stroke-width="4" opacity="0.9"/><path d="M20 10 Q14 70 22 130" fill="none" stroke="{WHITE}" '
              'stroke-width="4"/>')
    write(root, "Tools/water_stream", svg(48, 150, stream, "A stream of water"))
    write(root, "Tools/water_drop", svg(24, 32, f'<path d="M12 4 Q22 18 20 22 A8 8 0 0 1 4 22 Q2 18 12 4 Z" '
                                        f'fill="{WATER}" stroke-width="3"/>', "A water drop"))
    write(root, "Tools/seed", svg(20, 16, f'<ellipse cx="10" cy="8" rx="7" ry="5" fill="{WHEAT}" stroke-width="3"/>',
                                  "A seed"))
    write(root, "Tools/dust", svg(60, 50, f'<path d="M12 38 Q2 26 14 18 Q18 4 32 10 Q46 2 50 18 Q60 28 48 38 Z" '
                                  f'fill="{SOIL_LIGHT}" stroke-width="4" opacity="0.85"/>', "A puff of dust"))


# ---- the box, the scarecrow, the sky -----------------------------------------------------------

def draw_field_props(root):
    slats = "".join(f'<rect x="10" y="{70 + k * 56}" width="400" height="48" rx="10" fill="{WOOD}"/>'
                    f'<path d="M26 {84 + k * 56} L394 {84 + k * 56}" fill="none" stroke="{WOOD_LIGHT}" stroke-width="5"/>'
                    for k in range(3))
    box = (f'<path d="M24 70 L54 20 L366 20 L396 70 Z" fill="{WOOD_DARK}"/>' + slats +
           f'<rect x="10" y="66" width="34" height="176" rx="8" fill="{WOOD_DARK}"/>'
           f'<rect x="376" y="66" width="34" height="176" rx="8" fill="{WOOD_DARK}"/>'
           '<circle cx="27" cy="90" r="4" fill="#4a2c1a"/><circle cx="393" cy="90" r="4" fill="#4a2c1a"/>'
           '<circle cx="27" cy="220" r="4" fill="#4a2c1a"/><circle cx="393" cy="220" r="4" fill="#4a2c1a"/>')
    write(root, "Field/box", svg(420, 250, box, "A wooden harvest crate"))

    scarecrow = (f'<path d="M150 180 L150 440" fill="none" stroke="{WOOD_DARK}" stroke-width="20"/>'
                 f'<path d="M150 180 L150 440" fill="none" stroke="{WOOD}" stroke-width="8"/>'
                 f'<path d="M20 200 L280 200" fill="none" stroke="{WOOD_DARK}" stroke-width="18"/>'
                 f'<path d="M80 180 L220 180 L236 320 L64 320 Z" fill="{BARN}"/>'
                 '<path d="M110 180 L110 320 M190 180 L190 320 M72 250 L228 250" fill="none" stroke="#b0322a" '
                 'stroke-width="8"/>'
                 f'<path d="M36 186 L84 186 L84 226 L36 226 Z" fill="{BARN}"/>'
                 f'<path d="M216 186 L264 186 L264 226 L216 226 Z" fill="{BARN}"/>'
                 f'<path d="M36 196 L14 186 M36 206 L10 210 M36 216 L18 232 M264 196 L288 184 M264 206 L292 210 '
                 f'M264 216 L284 232" fill="none" stroke="{WHEAT_DARK}" stroke-width="7"/>'
                 f'<circle cx="150" cy="120" r="62" fill="#f2d7a0"/>'
                 f'<circle cx="128" cy="114" r="11" fill="{OUTLINE}" stroke-width="2"/>'
                 f'<circle cx="172" cy="114" r="11" fill="{OUTLINE}" stroke-width="2"/>'
                 f'<circle cx="132" cy="110" r="4" fill="{WHITE}" stroke-width="0"/>'
                 f'<circle cx="176" cy="110" r="4" fill="{WHITE}" stroke-width="0"/>'
                 '<path d="M124 146 Q150 166 176 146" fill="none" stroke-width="6"/>'
                 '<circle cx="112" cy="138" r="9" fill="#f4a38a" stroke-width="0"/>'
                 '<circle cx="188" cy="138" r="9" fill="#f4a38a" stroke-width="0"/>'
                 f'<path d="M60 76 Q150 40 240 76 L220 84 Q150 66 80 84 Z" fill="{WHEAT}"/>'
                 f'<path d="M100 70 Q106 10 150 8 Q194 10 200 70 Z" fill="{WHEAT}"/>'
                 f'<path d="M102 60 Q150 46 198 60" fill="none" stroke="{BARN}" stroke-width="10"/>')
    write(root, "Field/scarecrow", svg(300, 450, scarecrow, "A friendly scarecrow in a red shirt and straw hat"))

    rays = "".join(f'<path d="M0 -80 Q12 -92 0 -112 Q-12 -92 0 -80 Z" transform="rotate({a})"/>'
                   for a in range(0, 360, 30))
    sun = (f'<g transform="translate(120 120)" fill="{WHEAT}">{rays}<circle r="68" fill="#ffd93b"/>'
           f'<circle cx="-22" cy="-10" r="7" fill="{OUTLINE}" stroke-width="0"/>'
           f'<circle cx="22" cy="-10" r="7" fill="{OUTLINE}" stroke-width="0"/>'
           '<path d="M-24 16 Q0 36 24 16" fill="none" stroke-width="6"/>'
           '<circle cx="-38" cy="10" r="8" fill="#ff9a1f" stroke-width="0" opacity="0.6"/>'
           '<circle cx="38" cy="10" r="8" fill="#ff9a1f" stroke-width="0" opacity="0.6"/></g>')
    write(root, "Sky/sun", svg(240, 240, sun, "The smiling sun"))
    moon = (f'<path d="M120 20 A90 90 0 1 0 200 150 A70 70 0 1 1 120 20 Z" fill="#fff3b0"/>'
            '<circle cx="86" cy="150" r="10" fill="#f0dc80" stroke-width="0"/>'
            '<circle cx="60" cy="100" r="14" fill="#f0dc80" stroke-width="0"/>'
            f'<path d="M70 170 Q86 182 104 172" fill="none" stroke-width="5"/>'
            f'<path d="M56 130 Q64 122 72 130" fill="none" stroke-width="5"/>')
    write(root, "Sky/moon", svg(220, 220, moon, "A sleepy crescent moon"))

    stars = ""
    state = 3
    for i in range(46):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = state % 2048
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = state % 620
        r = 5 + (i % 4) * 3
        pts = " ".join(f"{x + math.cos(math.radians(90 + k * 36)) * (r if k % 2 == 0 else r * 0.45):.1f},"
                       f"{y - math.sin(math.radians(90 + k * 36)) * (r if k % 2 == 0 else r * 0.45):.1f}"
                       for k in range(10))
        stars += f'<polygon points="{pts}" fill="#fff3b0" stroke="none" opacity="{0.7 + (i % 3) * 0.15:.2f}"/>'
    write(root, "Sky/stars", svg(2048, 945, stars, "Stars over the night sky"))


# ---- backgrounds -------------------------------------------------------------------------------

def landscape(width, height, comment, ground):
    hills = (f'<path d="M0 {height * 0.42} Q{width * 0.2} {height * 0.30} {width * 0.42} {height * 0.40} '
             f'Q{width * 0.7} {height * 0.28} {width} {height * 0.38} L{width} {height} L0 {height} Z" '
             f'fill="{GRASS_LIGHT}"/>'
             f'<path d="M0 {height * 0.5} Q{width * 0.3} {height * 0.42} {width * 0.6} {height * 0.5} '
             f'Q{width * 0.85} {height * 0.44} {width} {height * 0.5} L{width} {height} L0 {height} Z" fill="{GRASS}"/>')
    clouds = "".join(f'<g transform="translate({cx} {cy})" fill="{WHITE}"><ellipse cx="0" cy="0" rx="70" ry="34"/>'
                     f'<ellipse cx="50" cy="-18" rx="50" ry="36"/><ellipse cx="-50" cy="-6" rx="44" ry="28"/></g>'
                     for cx, cy in ((width * 0.18, height * 0.13), (width * 0.62, height * 0.09),
                                    (width * 0.86, height * 0.18)))
    fence = "".join(f'<rect x="{x}" y="{height * 0.43}" width="20" height="70" rx="6" fill="{WOOD}"/>'
                    for x in range(40, width, 130))
    fence += (f'<path d="M0 {height * 0.43 + 22} L{width} {height * 0.43 + 22} M0 {height * 0.43 + 50} '
              f'L{width} {height * 0.43 + 50}" fill="none" stroke="{WOOD_DARK}" stroke-width="10"/>')
    sky = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
           f'<stop offset="1" stop-color="{SKY_BOTTOM}"/></linearGradient></defs>'
           f'<rect width="{width}" height="{height}" fill="url(#sky)" stroke="none"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{sky}'
            f'<g stroke="{OUTLINE}" stroke-width="{LINE}" stroke-linejoin="round">{clouds}{hills}{fence}{ground}</g></svg>\n')


def draw_backgrounds(root):
    w, h = 3000, 1500
    field = (f'<path d="M0 {h * 0.58} Q{w / 2} {h * 0.54} {w} {h * 0.58} L{w} {h} L0 {h} Z" fill="#8a5a33"/>'
             + "".join(f'<path d="M{x} {h * 0.99} q10 -26 20 0 q10 -30 20 0" fill="{GRASS_DARK}" stroke-width="4"/>'
                       for x in range(20, w, 160)))
    write(root, "Field/field_background", landscape(w, h, "The field: sky, hills, a fence and brown earth", field))
    road = (f'<path d="M0 {h * 0.56} L{w} {h * 0.56} L{w} {h * 0.74} L0 {h * 0.74} Z" fill="#d9b27a"/>'
            f'<path d="M0 {h * 0.65} L{w} {h * 0.65}" fill="none" stroke="#c4985e" stroke-width="10" '
            'stroke-dasharray="60 50"/>'
            + "".join(f'<path d="M{x} {h * 0.56} q14 -34 28 0 q14 -40 28 0" fill="{GRASS_DARK}" stroke-width="4"/>'
                      for x in range(0, w, 190)))
    write(root, "Tractor/road_background", landscape(w, h, "A country road through the hills", road))


# ---- the tractor -------------------------------------------------------------------------------

def wheel(size, hub, tyre="#4d4d52"):
    r = size / 2
    treads = "".join(f'<rect x="{r - 8}" y="2" width="16" height="{r * 0.18}" rx="4" fill="#3a3a3e" '
                     f'transform="rotate({a} {r} {r})" stroke-width="3"/>' for a in range(0, 360, 30))
    spokes = "".join(f'<path d="M{r} {r} L{r} {r * 0.45}" transform="rotate({a} {r} {r})" fill="none" '
                     f'stroke="{OUTLINE}" stroke-width="6"/>' for a in range(0, 360, 60))
    return (f'<circle cx="{r}" cy="{r}" r="{r - 8}" fill="{tyre}"/>{treads}'
            f'<circle cx="{r}" cy="{r}" r="{r * 0.6}" fill="{hub}"/>{spokes}'
            f'<circle cx="{r}" cy="{r}" r="{r * 0.16}" fill="{WHITE}"/>')


def draw_tractor(root):
    write(root, "Tractor/wheel_big", svg(280, 280, wheel(280, WHEAT), "The tractor's big wheel"))
    write(root, "Tractor/wheel_small", svg(160, 160, wheel(160, WHEAT), "The tractor's front wheel"))
    write(root, "Tractor/wheel_cart", svg(130, 130, wheel(130, BARN), "A trailer wheel"))
    # Facing left: the bonnet on the left, the cabin on the right.
    body = (f'<path d="M40 200 L40 140 Q40 120 60 120 L300 120 L300 260 L60 260 Q40 260 40 240 Z" fill="{BARN}"/>'
            f'<path d="M60 140 L290 140" fill="none" stroke="#ef6a5e" stroke-width="8"/>'
            f'<path d="M52 170 L120 170 M52 196 L120 196 M52 222 L120 222" fill="none" stroke="{BARN_DARK}" '
            'stroke-width="8"/>'
            f'<path d="M290 30 L430 30 Q450 30 450 50 L450 270 L290 270 Z" fill="{BARN}"/>'
            f'<path d="M310 50 L430 50 L430 150 L310 150 Z" fill="{WATER_LIGHT}"/>'
            f'<path d="M326 64 L350 64 M326 80 L340 80" fill="none" stroke="{WHITE}" stroke-width="6"/>'
            f'<path d="M276 20 L466 20 Q470 8 456 6 L286 6 Q272 8 276 20 Z" fill="{WHEAT}"/>'
            f'<path d="M20 250 L80 250 L80 272 L20 272 Z" fill="#9aa3ad"/>'
            f'<circle cx="44" cy="150" r="16" fill="#fff3b0"/>')
    write(root, "Tractor/tractor_body", svg(480, 290, body, "A red tractor's body and cabin, facing left"))
    write(root, "Tractor/pipe", svg(50, 120, f'<rect x="12" y="10" width="26" height="104" rx="8" fill="#9aa3ad"/>'
                                    f'<rect x="6" y="4" width="38" height="22" rx="8" fill="#6f7780"/>',
                                    "The exhaust pipe"))
    write(root, "Tractor/smoke", svg(60, 60, f'<circle cx="30" cy="30" r="22" fill="#e8e4dc" stroke-width="4" '
                                     'opacity="0.9"/>', "A puff of exhaust smoke"))
    trailer = (f'<path d="M10 150 L30 40 L650 40 L670 150 Z" fill="{WOOD}"/>'
               + "".join(f'<path d="M30 {70 + k * 30} L650 {70 + k * 30}" fill="none" stroke="{WOOD_LIGHT}" '
                         'stroke-width="6"/>' for k in range(3))
               + f'<rect x="0" y="140" width="680" height="34" rx="10" fill="{WOOD_DARK}"/>'
               + f'<path d="M-60 160 L10 160" fill="none" stroke="#6f7780" stroke-width="16"/>')
    write(root, "Tractor/trailer", f'<svg xmlns="http://www.w3.org/2000/svg" width="760" height="190" '
          f'viewBox="-70 0 760 190">\n  <!-- The wooden trailer with its hitch -->\n'
          f'<g stroke="{OUTLINE}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round">'
          f'{trailer}</g></svg>\n')
    write(root, "Tractor/place", svg(200, 200, f'<circle cx="100" cy="100" r="86" fill="{WHITE}" fill-opacity="0.35" '
                                     f'stroke="{WHITE}" stroke-width="10" stroke-dasharray="26 18"/>',
                                     "A place on the trailer"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    draw_beds(args.out)
    draw_crops(args.out)
    draw_tools(args.out)
    draw_field_props(args.out)
    draw_backgrounds(args.out)
    draw_tractor(args.out)


if __name__ == "__main__":
    main()

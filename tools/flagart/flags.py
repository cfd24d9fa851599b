#!/usr/bin/env python3
"""Draws the language screen's pictures: a flag for every country of the country table and a
picture of every language's name, written in that language.

    python3 tools/flagart/flags.py --table assets/RiloCore/Localization/supported_countries.json --out DIR

Writes DIR/<flagAssetName>.svg for each country and DIR/<textAssetName>.svg for each language
(and lang_en_text.svg, the fallback name picture). A flag the script does not know, or a language
without a name here, stops it with an error: every picture the table names must exist.

Flags are 180 x 120 (3:2) with rounded corners and the house outline, kept to the shapes that make
each one recognisable at that size. Standard library only; the output is the same on every run.
"""
import argparse
import json
import math
import os
import sys

W, H = 180, 120
OUTLINE = "#4a2c1a"
RADIUS = 14

RED, WHITE, BLUE, GREEN = "#d52b1e", "#ffffff", "#0a3a8c", "#1b8a3a"
YELLOW, BLACK, NAVY, SKY = "#f6c945", "#2b2118", "#0a2a6e", "#74acdf"


def rect(x, y, w, h, fill):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="{fill}"/>'


def stripes(colors, vertical=False, weights=None):
    weights = weights or [1] * len(colors)
    total = sum(weights)
    out, at = [], 0.0
    for color, weight in zip(colors, weights):
        size = (W if vertical else H) * weight / total
        out.append(rect(at, 0, size + 0.5, H, color) if vertical else rect(0, at, W, size + 0.5, color))
        at += size
    return "".join(out)


def star_points(cx, cy, outer, inner=None, points=5, turn=-90.0):
    inner = inner if inner is not None else outer * 0.4
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star(cx, cy, outer, fill, inner=None, points=5, turn=-90.0):
    return f'<polygon points="{star_points(cx, cy, outer, inner, points, turn)}" fill="{fill}"/>'


def union_jack(w, h):
    """The Union Jack in a w x h box at the origin."""
    diag = f"M0,0 L{w},{h} M{w},0 L0,{h}"
    return (rect(0, 0, w, h, "#012169")
            + f'<path d="{diag}" stroke="{WHITE}" stroke-width="{h * 0.2:.2f}"/>'
            + f'<path d="{diag}" stroke="#c8102e" stroke-width="{h * 0.07:.2f}"/>'
            + rect(w / 2 - h * 0.17, 0, h * 0.34, h, WHITE) + rect(0, h / 2 - h * 0.17, w, h * 0.34, WHITE)
            + rect(w / 2 - h * 0.1, 0, h * 0.2, h, "#c8102e") + rect(0, h / 2 - h * 0.1, w, h * 0.2, "#c8102e"))


def flag_us():
    s = stripes([RED if i % 2 == 0 else WHITE for i in range(13)])
    cw, ch = W * 0.42, H * 7 / 13
    s += rect(0, 0, cw, ch, "#3c3b6e")
    for row in range(4):
        for col in range(5):
            x = cw * (col + 0.5 + (0.25 if row % 2 else -0.0)) / 5.3
            y = ch * (row + 0.6) / 4.3
            s += star(x + 4, y, 4.6, WHITE)
    return s


def flag_gb():
    return union_jack(W, H)


def flag_au():
    s = rect(0, 0, W, H, "#012169")
    s += f'<g>{union_jack(W / 2, H / 2)}</g>'
    s += star(W / 4, H * 0.77, 15, WHITE, points=7, inner=7)
    for x, y, r in [(W * 0.75, H * 0.2, 8), (W * 0.62, H * 0.47, 8), (W * 0.87, H * 0.42, 8), (W * 0.75, H * 0.82, 9),
                    (W * 0.8, H * 0.58, 4.5)]:
        s += star(x, y, r, WHITE, points=7 if r > 5 else 5, inner=r * 0.45)
    return s


def flag_ca():
    s = stripes([RED, WHITE, RED], vertical=True, weights=[1, 2, 1])
    leaf = ("M90,20 L97,34 L106,29 L103,50 L116,38 L119,46 L131,44 L126,58 L133,62 L112,78 L115,86 "
            "L93,83 L93,101 L87,101 L87,83 L65,86 L68,78 L47,62 L54,58 L49,44 L61,46 L64,38 L77,50 "
            "L74,29 L83,34 Z")
    return s + f'<path d="{leaf}" fill="{RED}"/>'


def flag_es():
    s = stripes([RED, YELLOW, RED], weights=[1, 2, 1])
    # The arms, kept to a small shield with its crown.
    return s + (f'<g stroke="{OUTLINE}" stroke-width="1.5">'
                f'<path d="M44,46 h24 v18 q0,12 -12,14 q-12,-2 -12,-14 Z" fill="#c60b1e"/>'
                f'<path d="M45,40 h22 l-2,6 h-18 Z" fill="{YELLOW}"/></g>')


def flag_mx():
    s = stripes(["#006847", WHITE, "#ce1126"], vertical=True)
    return s + (f'<ellipse cx="90" cy="60" rx="17" ry="19" fill="#8c5a2b" stroke="{OUTLINE}" stroke-width="1.5"/>'
                f'<path d="M74,76 Q90,88 106,76" fill="none" stroke="#006847" stroke-width="4"/>'
                f'<circle cx="94" cy="50" r="4" fill="{YELLOW}"/>')


def flag_ar():
    s = stripes([SKY, WHITE, SKY])
    return s + star(90, 60, 15, YELLOW, inner=10, points=16) + f'<circle cx="90" cy="60" r="8" fill="#f6b40e"/>'


def flag_fr():
    return stripes(["#0055a4", WHITE, "#ef4135"], vertical=True)


def flag_de():
    return stripes([BLACK, "#dd0000", "#ffce00"])


def flag_at():
    return stripes(["#ed2939", WHITE, "#ed2939"])


def flag_ch():
    arm, thick = 60, 20
    return (rect(0, 0, W, H, "#da291c") + rect(90 - thick / 2, 60 - arm / 2, thick, arm, WHITE)
            + rect(90 - arm / 2, 60 - thick / 2, arm, thick, WHITE))


def flag_it():
    return stripes(["#009246", WHITE, "#ce2b37"], vertical=True)


def flag_pt():
    s = stripes(["#006600", "#ff0000"], vertical=True, weights=[2, 3])
    return s + (f'<circle cx="72" cy="60" r="22" fill="none" stroke="{YELLOW}" stroke-width="6"/>'
                f'<path d="M62,48 h20 v14 q0,10 -10,12 q-10,-2 -10,-12 Z" fill="{WHITE}" stroke="#ff0000" stroke-width="3"/>')


def flag_br():
    return (rect(0, 0, W, H, "#009c3b") + f'<polygon points="90,12 168,60 90,108 12,60" fill="#ffdf00"/>'
            + f'<circle cx="90" cy="60" r="27" fill="#002776"/>'
            + f'<path d="M64,54 Q90,46 116,64" fill="none" stroke="{WHITE}" stroke-width="5"/>')


def flag_ru():
    return stripes([WHITE, "#0039a6", "#d52b1e"])


def flag_il():
    s = rect(0, 0, W, H, WHITE) + rect(0, 12, W, 18, "#0038b8") + rect(0, H - 30, W, 18, "#0038b8")
    up = " ".join(f"{90 + 22 * math.cos(math.radians(a)):.2f},{60 + 22 * math.sin(math.radians(a)):.2f}"
                  for a in (-90, 30, 150))
    down = " ".join(f"{90 + 22 * math.cos(math.radians(a)):.2f},{60 + 22 * math.sin(math.radians(a)):.2f}"
                    for a in (90, 210, 330))
    tri = 'fill="none" stroke="#0038b8" stroke-width="5" stroke-linejoin="miter"'
    return s + f'<polygon points="{up}" {tri}/><polygon points="{down}" {tri}/>'


def flag_sa():
    s = rect(0, 0, W, H, "#006c35")
    # The creed as three flowing white strokes above a sword.
    for y in (36, 50):
        s += f'<path d="M46,{y} q11,-9 22,0 t22,0 t22,0 t22,0" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
    s += f'<path d="M50,80 H128 l6,-4 M54,76 v8" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
    return s


def flag_eg():
    s = stripes(["#ce1126", WHITE, BLACK])
    return s + (f'<path d="M90,46 l10,8 v14 l-10,6 l-10,-6 v-14 Z" fill="#c09300"/>'
                f'<path d="M78,52 l-8,10 l10,2 M102,52 l8,10 l-10,2" fill="#c09300" stroke="#c09300" stroke-width="2"/>')


def flag_ae():
    s = rect(45, 0, W - 45, 40.5, "#00732f") + rect(45, 40, W - 45, 40.5, WHITE) + rect(45, 80, W - 45, 40, BLACK)
    return s + rect(0, 0, 45.5, H, "#ff0000")


def flag_jp():
    return rect(0, 0, W, H, WHITE) + f'<circle cx="90" cy="60" r="36" fill="#bc002d"/>'


def flag_gr():
    s = stripes(["#0d5eaf" if i % 2 == 0 else WHITE for i in range(9)])
    side = H * 5 / 9
    arm = H / 9
    s += rect(0, 0, side, side, "#0d5eaf")
    s += rect(side / 2 - arm / 2, 0, arm, side, WHITE) + rect(0, side / 2 - arm / 2, side, arm, WHITE)
    return s


def flag_in():
    s = stripes(["#ff9933", WHITE, "#138808"])
    spokes = "".join(
        f'<line x1="90" y1="60" x2="{90 + 16 * math.cos(math.radians(a)):.2f}" y2="{60 + 16 * math.sin(math.radians(a)):.2f}"/>'
        for a in range(0, 360, 15))
    return s + (f'<g stroke="#000080" stroke-width="1.6"><circle cx="90" cy="60" r="17" fill="none" stroke-width="3"/>'
                f'{spokes}</g><circle cx="90" cy="60" r="3.5" fill="#000080"/>')


def flag_tr():
    s = rect(0, 0, W, H, "#e30a17")
    s += f'<circle cx="72" cy="60" r="30" fill="{WHITE}"/><circle cx="80" cy="60" r="24" fill="#e30a17"/>'
    return s + star(116, 60, 15, WHITE, turn=180)


def flag_pl():
    return stripes([WHITE, "#dc143c"])


def flag_cn():
    s = rect(0, 0, W, H, "#ee1c25") + star(30, 30, 18, "#ffff00")
    for x, y in ((60, 12), (72, 24), (72, 42), (60, 54)):
        s += star(x, y, 6, "#ffff00", turn=math.degrees(math.atan2(30 - y, 30 - x)))
    return s


FLAGS = {
    "flag_us": flag_us, "flag_gb": flag_gb, "flag_ca": flag_ca, "flag_au": flag_au, "flag_es": flag_es,
    "flag_mx": flag_mx, "flag_ar": flag_ar, "flag_fr": flag_fr, "flag_de": flag_de, "flag_at": flag_at,
    "flag_ch": flag_ch, "flag_it": flag_it, "flag_pt": flag_pt, "flag_br": flag_br, "flag_ru": flag_ru,
    "flag_il": flag_il, "flag_sa": flag_sa, "flag_eg": flag_eg, "flag_ae": flag_ae, "flag_jp": flag_jp,
    "flag_gr": flag_gr, "flag_in": flag_in, "flag_tr": flag_tr, "flag_pl": flag_pl, "flag_cn": flag_cn,
}

# Each language's own name for itself, the family that draws its script, and the width of one
# character in ems (the picture is as wide as its text, so a long name can be scaled to fit).
NAMES = {
    "lang_en_text": ("English", "Noto Sans", 0.6),
    "lang_es_text": ("Español", "Noto Sans", 0.6),
    "lang_fr_text": ("Français", "Noto Sans", 0.6),
    "lang_de_text": ("Deutsch", "Noto Sans", 0.62),
    "lang_pt_text": ("Português", "Noto Sans", 0.6),
    "lang_it_text": ("Italiano", "Noto Sans", 0.56),
    "lang_ru_text": ("Русский", "Noto Sans", 0.64),
    "lang_he_text": ("עברית", "Noto Sans Hebrew", 0.62),
    "lang_ar_text": ("العربية", "Noto Sans Arabic", 0.5),
    "lang_el_text": ("Ελληνικά", "Noto Sans", 0.6),
    "lang_hi_text": ("हिन्दी", "Noto Sans Devanagari", 0.62),
    "lang_ja_text": ("日本語", "VL PGothic", 1.0),
    "lang_tr_text": ("Türkçe", "Noto Sans", 0.6),
    "lang_pl_text": ("Polski", "Noto Sans", 0.58),
    "lang_zh_text": ("中文", "VL PGothic", 1.0),
}
NAME_SIZE = 34
NAME_HEIGHT = 64


def flag_svg(name):
    body = FLAGS[name]()
    clip = f'<clipPath id="c"><rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="{RADIUS}"/></clipPath>'
    border = (f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="{RADIUS}" fill="none" '
              f'stroke="{OUTLINE}" stroke-width="6"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- {name}: drawn by tools/flagart/flags.py -->\n'
            f'<defs>{clip}</defs><g clip-path="url(#c)">{body}</g>{border}\n</svg>\n')


def name_svg(name):
    text, family, em = NAMES[name]
    width = max(60, int(round(len(text) * em * NAME_SIZE + 16)))
    escaped = text.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{NAME_HEIGHT}" '
            f'viewBox="0 0 {width} {NAME_HEIGHT}">\n  <!-- {name}: drawn by tools/flagart/flags.py -->\n'
            f'<text x="{width / 2}" y="{NAME_HEIGHT * 0.7:.1f}" text-anchor="middle" font-family="{family}" '
            f'font-weight="bold" font-size="{NAME_SIZE}" fill="{OUTLINE}">{escaped}</text>\n</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.table, encoding="utf-8") as f:
        table = json.load(f)
    flags, names = set(), {"lang_en_text"}
    for entry in table["entries"]:
        flags.add(entry["country"]["flagAssetName"])
        for language in entry["languages"]["supportedLanguages"]:
            names.add(language["textAssetName"])
    missing = sorted(f for f in flags if f not in FLAGS) + sorted(n for n in names if n not in NAMES)
    if missing:
        sys.exit("flags.py: no picture for " + ", ".join(missing))
    os.makedirs(args.out, exist_ok=True)
    for name in sorted(flags):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(flag_svg(name))
    for name in sorted(names):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(name_svg(name))


if __name__ == "__main__":
    main()

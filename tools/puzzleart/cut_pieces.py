#!/usr/bin/env python3
"""Cuts the puzzle boards into holes and pieces.

Reads the layout manifest (Art/Puzzle/puzzle_layout.json) and the board pictures it names, and
writes for every hole of every board:
  - the hole picture: the hole's shape as an empty slot (a soft dark brown, a shadow along its
    upper rim and a light dashed line inside), sized to the hole's bounds;
  - the piece: the board's own picture clipped by the same shape, cropped to the same bounds,
    with the shape's outline drawn just inside its edge.
Both are in board coordinates (their viewBox is the hole's bounds), so a piece set at its hole's
bounds covers the hole exactly and matches the picture around it.

    cut_pieces.py --manifest assets/Art/Puzzle/puzzle_layout.json --assets assets --out OUT
                  [--preview DIR [--rasterizer svgpreview]]

With --preview it also writes composite pictures to look at: each board with all its holes, the
same with one piece set into its hole and one lifted off, and the pieces in a row as in the
item panel; with --rasterizer they are rendered to PNG as well.
"""

import argparse
import json
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pathgeom  # noqa: E402

OUTLINE = "#4a2c1a"
SLOT_FILL = "#3b2314"
SLOT_OPACITY = 0.45
SLOT_LINE = "#fffdf6"
MIN_SIZE = 160   # every hole at least this many board pixels each way
MARGIN = 16      # every hole at least this far inside the board
MIN_GAP = 12     # holes of one board at least this far apart
OUTLINE_WIDTH = 10  # drawn on the edge and clipped, so half of it shows
SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"


class LayoutError(Exception):
    pass


def num(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def read_board(path):
    """The board's size and its picture's inner markup (everything inside the root element)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        raise LayoutError("%s is not well-formed: %s" % (path, e))
    if root.tag != "{%s}svg" % SVG_NS:
        raise LayoutError("%s: the root element is not an SVG element" % path)
    view = [float(v) for v in re.split(r"[\s,]+", root.get("viewBox", "").strip()) if v]
    if len(view) != 4 or view[0] != 0 or view[1] != 0:
        raise LayoutError("%s needs a viewBox starting at 0 0" % path)
    start = re.search(r"<svg\b[^>]*>", text)
    end = text.rfind("</svg>")
    if not start or end < start.end():
        raise LayoutError("%s: cannot find the picture's root element" % path)
    return (view[2], view[3]), text[start.end():end].strip("\n")


def svg_doc(bounds, body, comment):
    x, y, w, h = bounds
    return (
        '<svg xmlns="%s" xmlns:xlink="%s" width="%s" height="%s" viewBox="%s %s %s %s">\n'
        "  <!-- %s Made by tools/puzzleart/cut_pieces.py; edit the board or the layout instead. -->\n"
        "%s\n</svg>\n" % (SVG_NS, XLINK_NS, num(w), num(h), num(x), num(y), num(w), num(h), comment, body))


def inset_shape(subpaths, bounds, inset):
    """The shape pulled in by about inset pixels (scaled about the centre of its bounds)."""
    x, y, w, h = bounds
    cx, cy = x + w / 2, y + h / 2
    sx, sy = (w - 2 * inset) / w, (h - 2 * inset) / h
    return pathgeom.write(pathgeom.transform(subpaths, lambda p: (cx + (p[0] - cx) * sx, cy + (p[1] - cy) * sy)))


def hole_markup(tag, d, inset_d):
    """The empty slot, in board coordinates."""
    return "\n".join([
        '  <defs><clipPath id="slot-%s"><path d="%s"/></clipPath></defs>' % (tag, d),
        '  <g clip-path="url(#slot-%s)">' % tag,
        '    <path d="%s" fill="%s" fill-opacity="%s"/>' % (d, SLOT_FILL, SLOT_OPACITY),
        '    <path d="%s" transform="translate(0 9)" fill="none" stroke="%s" stroke-opacity="0.35" '
        'stroke-width="22" stroke-linejoin="round"/>' % (d, SLOT_FILL),
        '    <path d="%s" fill="none" stroke="%s" stroke-opacity="0.75" stroke-width="%d" stroke-linejoin="round"/>'
        % (d, OUTLINE, OUTLINE_WIDTH),
        '    <path d="%s" fill="none" stroke="%s" stroke-opacity="0.9" stroke-width="5" '
        'stroke-dasharray="16 13" stroke-linecap="round" stroke-linejoin="round"/>' % (inset_d, SLOT_LINE),
        "  </g>",
    ])


def piece_markup(tag, d, board_inner):
    """The board's picture inside the shape, with the shape's outline just inside its edge."""
    return "\n".join([
        '  <defs><clipPath id="cut-%s"><path d="%s"/></clipPath></defs>' % (tag, d),
        '  <g clip-path="url(#cut-%s)">' % tag,
        board_inner,
        '    <path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>'
        % (d, OUTLINE, OUTLINE_WIDTH),
        "  </g>",
    ])


def check_holes(board_name, size, holes):
    """Parses every hole and checks the rules a hole must keep; returns (hole, subpaths, polygons)."""
    parsed = []
    for i, hole in enumerate(holes):
        where = "%s hole %s (%s)" % (board_name, hole.get("id"), hole.get("name"))
        if hole.get("id") != str(i):
            raise LayoutError("%s: ids must be 0, 1, 2, ... in order" % where)
        try:
            subpaths = pathgeom.parse(hole["shape"])
        except ValueError as e:
            raise LayoutError("%s: bad shape: %s" % (where, e))
        x0, y0, x1, y1 = pathgeom.bounds(subpaths)
        expect = [math.floor(x0), math.floor(y0), math.ceil(x1) - math.floor(x0), math.ceil(y1) - math.floor(y0)]
        if [round(v) for v in hole["bounds"]] != expect or len(hole["bounds"]) != 4:
            raise LayoutError("%s: bounds %s do not enclose the shape; expected %s" % (where, hole["bounds"], expect))
        x, y, w, h = expect
        if w < MIN_SIZE or h < MIN_SIZE:
            raise LayoutError("%s: %d x %d is smaller than %d x %d" % (where, w, h, MIN_SIZE, MIN_SIZE))
        if x < MARGIN or y < MARGIN or x + w > size[0] - MARGIN or y + h > size[1] - MARGIN:
            raise LayoutError("%s: closer than %d px to the board's edge" % (where, MARGIN))
        for key in ("hole", "piece", "name"):
            if not hole.get(key):
                raise LayoutError("%s: no %s" % (where, key))
        parsed.append((hole, subpaths, pathgeom.flatten(subpaths)))
    for i in range(len(parsed)):
        for j in range(i + 1, len(parsed)):
            a, b = parsed[i], parsed[j]
            if pathgeom.overlap(a[2], b[2]):
                raise LayoutError("%s: holes %s and %s overlap" % (board_name, a[0]["id"], b[0]["id"]))
            g = pathgeom.gap(a[2], b[2])
            if g < MIN_GAP:
                raise LayoutError("%s: holes %s and %s are only %.0f px apart" % (board_name, a[0]["id"], b[0]["id"], g))
    return parsed


def write_file(path, text):
    """Writes the file (touching it when it is unchanged, so the build sees it is up to date);
    True when its content changed."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                os.utime(path)
                return False
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def nested(bounds, inner):
    """A picture in board coordinates set at its bounds, as the game shows a sprite."""
    x, y, w, h = (num(v) for v in bounds)
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s">\n%s\n</svg>' % (
        x, y, w, h, x, y, w, h, inner)


def write_previews(out_dir, board_index, size, board_inner, cut):
    """Composites to look at; cut is a list of (hole, hole markup, piece markup)."""
    w, h = size
    files = []
    holes = "\n".join(nested(hole["bounds"], hm) for hole, hm, _ in cut)

    def doc(width, height, body, bg=None):
        back = '<rect width="%s" height="%s" fill="%s"/>\n' % (num(width), num(height), bg) if bg else ""
        return ('<svg xmlns="%s" xmlns:xlink="%s" width="%s" height="%s" viewBox="0 0 %s %s">\n%s%s\n</svg>\n'
                % (SVG_NS, XLINK_NS, num(width), num(height), num(width), num(height), back, body))

    name = "board%d_holes.svg" % board_index
    write_file(os.path.join(out_dir, name), doc(w, h, board_inner + "\n" + holes))
    files.append(name)

    # One piece set into its hole, the next one lifted off a little, as a child holds it.
    placed_hole, _, placed_piece = cut[0]
    body = board_inner + "\n" + holes + "\n" + nested(placed_hole["bounds"], placed_piece)
    if len(cut) > 1:
        lifted_hole, _, lifted_piece = cut[1]
        x, y, bw, bh = lifted_hole["bounds"]
        body += '\n<g transform="translate(%s %s) scale(1.08) translate(%s %s)">\n%s\n</g>' % (
            num(x + bw / 2 + 40), num(y + bh / 2 - 30), num(-x - bw / 2), num(-y - bh / 2),
            nested(lifted_hole["bounds"], lifted_piece))
    name = "board%d_placed.svg" % board_index
    write_file(os.path.join(out_dir, name), doc(w, h, body))
    files.append(name)

    # The pieces in a row under the board, about as big as thumbnails in the item panel.
    strip = 260
    thumbs, xcur = [], 40.0
    for hole, _, piece in cut:
        x, y, bw, bh = hole["bounds"]
        s = min(200 / bw, 200 / bh)
        thumbs.append('<g transform="translate(%s %s) scale(%s) translate(%s %s)">\n%s\n</g>' % (
            num(xcur), num(h + (strip - bh * s) / 2), num(s), num(-x), num(-y), nested(hole["bounds"], piece)))
        xcur += bw * s + 40
    panel = '<rect x="0" y="%s" width="%s" height="%s" fill="#c98a4b"/>' % (num(h), num(w), strip)
    name = "board%d_panel.svg" % board_index
    write_file(os.path.join(out_dir, name),
                     doc(w, h + strip, board_inner + "\n" + holes + "\n" + panel + "\n" + "\n".join(thumbs)))
    files.append(name)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--assets", required=True, help="the resource root the manifest's board paths are in")
    ap.add_argument("--out", required=True, help="the resource root to write holes and pieces into")
    ap.add_argument("--preview", help="also write composite pictures to look at into this folder")
    ap.add_argument("--rasterizer", help="svgpreview, to render the composites to PNG")
    args = ap.parse_args()

    try:
        with open(args.manifest, encoding="utf-8") as f:
            layout = json.load(f)
        size = tuple(layout["boardSize"])
        written = 0
        previews = []
        for b, board in enumerate(layout["boards"]):
            board_size, inner = read_board(os.path.join(args.assets, board["board"] + ".svg"))
            if board_size != size:
                raise LayoutError("%s is %s, the layout says %s" % (board["board"], board_size, size))
            cut = []
            for hole, subpaths, _ in check_holes(board["board"], size, board["holes"]):
                tag = "b%d-h%s" % (b, hole["id"])
                d = pathgeom.write(subpaths)
                hm = hole_markup(tag, d, inset_shape(subpaths, hole["bounds"], 15))
                pm = piece_markup(tag, d, inner)
                label = "Board %d, hole %s (%s):" % (b, hole["id"], hole["name"])
                written += write_file(os.path.join(args.out, hole["hole"] + ".svg"),
                                            svg_doc(hole["bounds"], hm, label + " the empty slot."))
                written += write_file(os.path.join(args.out, hole["piece"] + ".svg"),
                                            svg_doc(hole["bounds"], pm, label + " the piece."))
                cut.append((hole, hm, pm))
            if args.preview:
                previews += write_previews(args.preview, b, size, inner, cut)
        print("puzzle art: %d boards, %d files changed" % (len(layout["boards"]), written))
        if args.preview and args.rasterizer:
            for name in previews:
                src = os.path.join(args.preview, name)
                subprocess.run([args.rasterizer, src, src[:-4] + ".png"], check=True)
            print("puzzle art: %d previews in %s" % (len(previews), args.preview))
    except (LayoutError, KeyError, OSError, ValueError) as e:
        print("cut_pieces: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

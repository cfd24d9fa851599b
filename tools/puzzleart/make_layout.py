#!/usr/bin/env python3
"""Writes assets/Art/Puzzle/puzzle_layout.json: the holes of the three puzzle boards.

Run by hand after moving a hole (the manifest is committed; the build only reads it):
    python3 tools/puzzleart/make_layout.py
Each hole is drawn around one object of its board, in board pixels (1600 x 760, y down).
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pathgeom  # noqa: E402
import shapes  # noqa: E402

BOARD_SIZE = (1600, 760)

# For every board, its holes in order: (name, path data). The order gives the ids 0, 1, 2, ...
BOARDS = [
    # Board 0: the red barn, with a cow, a pig and a hen in the yard.
    [
        ("sun", shapes.circle(170, 130, 108)),
        ("barn door", shapes.rounded_rect(412, 374, 216, 234, 30)),
        ("cow", shapes.blob([(804, 424), (850, 338), (950, 322), (1040, 372), (1160, 410), (1258, 436),
                             (1284, 560), (1230, 676), (1090, 676), (956, 668), (900, 592), (820, 500)])),
        ("pig", shapes.blob([(70, 610), (104, 550), (200, 536), (268, 490), (350, 504), (386, 598),
                             (374, 690), (300, 728), (150, 730), (66, 704)])),
        ("hen", shapes.heart(1308, 432, 266, 306)),
    ],
    # Board 1: a red tractor in the wheat field, a scarecrow, sunflowers, a bunny and a hay bale.
    [
        ("sun", shapes.star(1440, 140, 118, 98, points=10, round_outer=18, round_inner=14)),
        ("scarecrow", shapes.circle(300, 240, 104)),
        ("tractor wheel", shapes.circle(730, 548, 122)),
        ("sunflower", shapes.star(1240, 330, 104, 86, points=12, round_outer=16, round_inner=12)),
        ("hay bale", shapes.jigsaw(1300, 524, 262, 216, 34, {"top": (0.55, 1)})),
        ("bunny", shapes.blob([(178, 452), (262, 484), (290, 600), (280, 700), (178, 734), (76, 700),
                               (66, 600), (94, 484)])),
    ],
    # Board 2: the farmhouse and its dog, the duck pond with a duck and her ducklings, an apple tree.
    [
        ("sun", shapes.circle(760, 118, 100)),
        ("house door", shapes.rounded_rect(274, 374, 182, 254, 36)),
        ("dog", shapes.blob([(498, 560), (536, 514), (624, 514), (664, 556), (704, 640), (694, 718),
                             (580, 742), (486, 716), (478, 640)])),
        ("duck", shapes.blob([(728, 520), (782, 466), (850, 474), (876, 534), (958, 520), (990, 590),
                              (952, 668), (800, 672), (730, 616)])),
        ("ducklings", shapes.blob([(1010, 600), (1054, 560), (1124, 574), (1214, 600), (1238, 676),
                                   (1170, 718), (1054, 700), (1010, 656)])),
        ("apples", shapes.circle(1430, 240, 102)),
    ],
]


def hole_entry(board, index, name, d):
    x0, y0, x1, y1 = pathgeom.bounds(pathgeom.parse(d))
    x, y = math.floor(x0), math.floor(y0)
    w, h = math.ceil(x1) - x, math.ceil(y1) - y
    base = "Art/Puzzle/board%d_" % board
    return {
        "id": str(index),
        "name": name,
        "bounds": [x, y, w, h],
        "shape": d,
        "hole": base + "hole%d" % index,
        "piece": base + "piece%d" % index,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "assets", "Art", "Puzzle", "puzzle_layout.json")
    layout = {
        "boardSize": list(BOARD_SIZE),
        "boards": [
            {"board": "Art/Puzzle/board%d" % b,
             "holes": [hole_entry(b, i, name, d) for i, (name, d) in enumerate(holes)]}
            for b, holes in enumerate(BOARDS)
        ],
    }
    # One hole per line keeps the file readable and its diffs small.
    lines = ['{', '  "boardSize": %s,' % json.dumps(layout["boardSize"]), '  "boards": [']
    for bi, board in enumerate(layout["boards"]):
        lines.append('    {"board": %s, "holes": [' % json.dumps(board["board"]))
        for hi, hole in enumerate(board["holes"]):
            comma = "," if hi < len(board["holes"]) - 1 else ""
            lines.append("      " + json.dumps(hole) + comma)
        lines.append("    ]}" + ("," if bi < len(layout["boards"]) - 1 else ""))
    lines += ["  ]", "}", ""]
    with open(os.path.normpath(out), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    for board in layout["boards"]:
        for hole in board["holes"]:
            print("%s hole %s %-12s %s" % (board["board"], hole["id"], hole["name"], hole["bounds"]))


if __name__ == "__main__":
    main()

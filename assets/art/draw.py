#!/usr/bin/python3
"""Draws every picture of the game from the sources in this folder.

Sources: objects/*.svg (the five objects, painted in currentColor), cards.csv
(the card table, with the object each card draws nearer its top, which the
explanations name first), layout.csv (the rectangles of the buttons and
tokens, which the screens read too), pictures.csv (every picture's number,
type and size, which the build embeds and the screens size their windows by),
and the scene layouts written below.  Every picture of pictures.csv must be
drawn: the script fails on a row that nothing draws.
Output goes to assets/data (catalogue files) and assets/icon, or to data/ and
icon/ inside the folder given as the one argument.  The same sources always
give the same files: card layouts come from a generator seeded by the card
number.  The card sheets and the tokens are drawn twice: in the standard
colours, and in the colour-vision aid's colours with each colour's mark over
its fill (palette.py).

Every picture of the screens is drawn at two sizes from one drawing: as laid
out (the screens' own coordinates, layout.csv), and at twice that in every
dimension for windows drawn at 150 % and 200 %, its shapes and painted text
rendered at that size rather than magnified.  The larger one has the number
DOUBLE_SIZE_OFFSET above its own (PNG 132 -> PNG 2132, JPG 139 -> JPG 2139).

Run through render.sh, which checks the tools first.
"""

import atexit
import csv
import io
import math
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image

from palette import AID_PAINT, MARKS, OWN_COLOUR, PAINT

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
DATA = os.path.join(ASSETS, "data")
ICON = os.path.join(ASSETS, "icon")
FONT_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"
FONT = "Comfortaa"

OBJECTS = ["ghost", "mouse", "armchair", "bottle", "book"]  # object codes 1..5

INK = "#262636"      # outlines
NAVY = "#23306b"     # frames and button text
GOLD = "#e3b53f"     # card border

# The larger set: its scale, and how far its numbers are from those of the pictures they double
# (platform/ResourceIds.hpp.in holds the same offset).
DOUBLE_SIZE = 2
DOUBLE_SIZE_OFFSET = 2000

TMP = tempfile.mkdtemp(prefix="kutermik-art-")
atexit.register(shutil.rmtree, TMP, True)


def fail(msg):
    sys.stderr.write("draw.py: " + msg + "\n")
    sys.exit(1)


# ---------------------------------------------------------------- card table

def answer_by_rule(o1, c1, o2, c2):
    """The answer rule; returns (object, clause)."""
    own = [o for o, c in ((o1, c1), (o2, c2)) if OWN_COLOUR[o] == c]
    if len(own) > 1:
        fail("a card shows both objects in their own colours")
    if own:
        return own[0], 1
    left = [o for o in OBJECTS if o not in (o1, o2) and OWN_COLOUR[o] not in (c1, c2)]
    if len(left) != 1:
        fail("no single object is absent by shape and colour: %s" % left)
    return left[0], 2


def read_cards():
    with open(os.path.join(HERE, "cards.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    if [int(r["card"]) for r in rows] != list(range(60)):
        fail("cards.csv must list cards 0..59 in order")
    clauses = {1: 0, 2: 0}
    per_object = {o: 0 for o in OBJECTS}
    for r in rows:
        for key in ("object1", "object2", "answer", "upper"):
            if r[key] not in OBJECTS:
                fail("card %s: unknown object %r" % (r["card"], r[key]))
        for key in ("colour1", "colour2"):
            if r[key] not in PAINT:
                fail("card %s: unknown colour %r" % (r["card"], r[key]))
        if r["object1"] == r["object2"]:
            fail("card %s shows one object twice" % r["card"])
        if r["upper"] not in (r["object1"], r["object2"]):
            fail("card %s: its upper object %s is not on it" % (r["card"], r["upper"]))
        ans, clause = answer_by_rule(r["object1"], r["colour1"], r["object2"], r["colour2"])
        if ans != r["answer"]:
            fail("card %s: stored answer %s, the rule gives %s" % (r["card"], r["answer"], ans))
        clauses[clause] += 1
        per_object[ans] += 1
    if clauses != {1: 20, 2: 40} or set(per_object.values()) != {12}:
        fail("card table totals are off: %s %s" % (clauses, per_object))
    return rows


# ---------------------------------------------------------------- layout

def read_layout():
    """The rectangles of layout.csv as {(picture, name): (left, top, width, height)}."""
    with open(os.path.join(HERE, "layout.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    rects = {}
    for r in rows:
        key = (r["picture"], r["name"])
        if key in rects:
            fail("layout.csv lists %s %s twice" % key)
        rects[key] = tuple(int(r[k]) for k in ("left", "top", "width", "height"))
    return rects


LAYOUT = read_layout()


# ---------------------------------------------------------------- pictures

def read_pictures():
    """The table of pictures.csv as {name: (number, type, width, height)}: every picture, the font and the
    program's icon at each size (type ICON), which the build embeds under the same numbers."""
    with open(os.path.join(HERE, "pictures.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    pictures = {}
    for r in rows:
        if r["name"] in pictures or int(r["number"]) in [p[0] for p in pictures.values()]:
            fail("pictures.csv lists %s or its number twice" % r["name"])
        pictures[r["name"]] = (int(r["number"]), r["type"], int(r["width"]), int(r["height"]))
    return pictures


PICTURES = read_pictures()
WRITTEN = set()  # the names of the pictures drawn so far


def size_of(name):
    """The width and height pictures.csv gives the picture."""
    return PICTURES[name][2:]


def file_name(name, double=False):
    """The file of the picture, or of its double size, in the catalogue: TYPE + number."""
    number, kind = PICTURES[name][:2]
    WRITTEN.add(name)
    return "%s%d.%s" % (kind, number + (DOUBLE_SIZE_OFFSET if double else 0), kind.lower())


# ---------------------------------------------------------------- objects

def load_objects():
    shapes = {}
    for name in OBJECTS:
        text = open(os.path.join(HERE, "objects", name + ".svg"), encoding="utf-8").read()
        inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
        shapes[name] = re.sub(r"<!--.*?-->", "", inner, flags=re.S)
    return shapes


SHAPES = load_objects()


def obj(name, colour, cx, cy, size, rot=0.0, flip=False, aid=False):
    """An object centred on its 200-unit box at (cx, cy), size pixels across.

    With aid, it takes the aid's colour and its fill carries the colour's mark (MARK_DEFS must be among
    the picture's defs)."""
    s = size / 200.0
    fx = -s if flip else s
    shape = SHAPES[name]
    if aid:
        shape = shape.replace('fill="currentColor"', 'fill="url(#mark-%s)"' % colour)
    return ('<g transform="translate(%.2f %.2f) rotate(%.2f) scale(%.4f %.4f) translate(-100 -100)" '
            'color="%s">%s</g>' % (cx, cy, rot, fx, s, (AID_PAINT if aid else PAINT).get(colour, colour), shape))


def mark_pattern(colour):
    """The aid's fill of a colour: the colour with its own mark over it, in the object's 200-unit space,
    so the mark turns and scales with the object.  Dark marks go on the light colours, light ones on the
    dark colours."""
    paint, mark = AID_PAINT[colour], MARKS[colour]
    ink = 'stroke="%s" stroke-opacity="0.8"' % INK
    light = 'stroke="#ffffff" stroke-opacity="0.85"'
    tiles = {
        "rings": (30, 30, "", '<circle cx="15" cy="15" r="5.5" fill="none" %s stroke-width="3"/>' % ink),
        "dots": (20, 20, "", '<circle cx="10" cy="10" r="4.5" fill="%s" fill-opacity="0.8"/>' % INK),
        "stripes": (18, 18, ' patternTransform="rotate(45)"',
                    '<path d="M 0 9 L 18 9" %s stroke-width="6"/>' % light),
        "hatch": (16, 16, ' patternTransform="rotate(45)"',
                  '<path d="M 0 8 L 16 8 M 8 0 L 8 16" %s stroke-width="3"/>' % ink),
        "zigzag": (24, 18, "",
                   '<path d="M -6 12 L 0 6 L 12 12 L 24 6 L 30 12" fill="none" %s stroke-width="3.5" '
                   'stroke-linejoin="miter"/>' % light),
    }
    w, h, turn, body = tiles[mark]
    return ('<pattern id="mark-%s" patternUnits="userSpaceOnUse" width="%d" height="%d"%s>'
            '<rect x="-1" y="-1" width="%d" height="%d" fill="%s"/>%s</pattern>'
            % (colour, w, h, turn, w + 2, h + 2, paint, body))


MARK_DEFS = "".join(mark_pattern(colour) for colour in AID_PAINT)


def svg_doc(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (w, h, w, h, defs, body))


def render(svg, w, h, name, scale=1):
    """The drawing of w x h units rendered at scale pixels a unit."""
    src = os.path.join(TMP, name + ".svg")
    out = os.path.join(TMP, "%s@%d.png" % (name, scale))
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    size = (w * scale, h * scale)
    subprocess.run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-o", out, src], check=True)
    img = Image.open(out)
    img.load()
    if img.size != size:
        fail("%s rendered at %s" % (name, img.size))
    return img.convert("RGBA")


def object_boxes():
    """Tight box of each object inside its 200-unit square (in units)."""
    boxes = {}
    for name in OBJECTS:
        img = render(svg_doc(400, 400, obj(name, "grey", 200, 200, 400)), 400, 400, "box-" + name)
        l, t, r, b = img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
        boxes[name] = (l / 2.0, t / 2.0, r / 2.0, b / 2.0)
    return boxes


def text(x, y, s, size, fill=NAVY, anchor="middle", stroke=None, sw=0.0, extra=""):
    paint = ""
    if stroke:
        paint = ' stroke="%s" stroke-width="%.2f" stroke-linejoin="round" paint-order="stroke"' % (stroke, sw)
    return ('<text x="%.1f" y="%.1f" font-family="%s" font-size="%.1f" fill="%s" text-anchor="%s"%s%s>%s</text>'
            % (x, y, FONT, size, fill, anchor, paint, extra, s))


def save_png(img, name, alpha=False):
    img = img if alpha else img.convert("RGB")
    img.save(os.path.join(DATA, name), optimize=True)


def save_pngs(svg, name, alpha=False):
    """The drawing as the named PNG picture at its own size and as its double-size counterpart."""
    w, h = size_of(name)
    for scale, double in ((1, False), (DOUBLE_SIZE, True)):
        save_png(render(svg, w, h, "png%d" % PICTURES[name][0], scale), file_name(name, double), alpha)


# ---------------------------------------------------------------- shared art

COMMON_DEFS = """
<linearGradient id="btn" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffe27a"/><stop offset="1" stop-color="#ffb52e"/></linearGradient>
<linearGradient id="goldcup" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffe987"/><stop offset="0.55" stop-color="#f5c234"/><stop offset="1" stop-color="#d99a10"/></linearGradient>
<linearGradient id="silvercup" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#cfd6de"/><stop offset="1" stop-color="#98a2ad"/></linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fffbe6"/><stop offset="0.45" stop-color="#fff2a6"/>
  <stop offset="0.78" stop-color="#ffdc3c" stop-opacity="0.75"/><stop offset="1" stop-color="#ffd21f" stop-opacity="0"/></radialGradient>
<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
"""


BUTTON_RADIUS = 6   # small, so only specks of background sit in the corners
BUTTON_BORDER = 4
BUTTON_LIP = 10     # the darker foot, counted from the inner edge of the border


def button_face_middle(y, h):
    """Vertical middle of the lighter face of a button, where its label sits."""
    return y + BUTTON_BORDER + (h - BUTTON_LIP - BUTTON_BORDER) / 2.0


def button(x, y, w, h, label, size):
    """A painted button filling the rectangle (x, y, w, h) edge to edge.

    The screens show a hovered button as a darker, larger copy of this
    rectangle, so any background left inside it would show as a dark box.
    The depth lives in a darker lip at the foot of the button, not in a shadow
    around it.
    """
    r, e = BUTTON_RADIUS, BUTTON_BORDER
    face_h = h - BUTTON_LIP - e
    parts = [
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>' % (x, y, w, h, r, NAVY),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#e8901c"/>'
        % (x + e, y + e, w - 2 * e, h - 2 * e, r - e),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#btn)"/>' % (x + e, y + e, w - 2 * e, face_h, r - e),
        '<rect x="%d" y="%d" width="%d" height="%.1f" rx="%.1f" fill="#fff" opacity="0.4"/>'
        % (x + 12, y + 9, w - 24, face_h * 0.3, face_h * 0.15),
    ]
    if label:
        parts.append(text(x + w / 2.0, button_face_middle(y, h) + size * 0.36, label, size, NAVY,
                          stroke=NAVY, sw=1.2))
    return "".join(parts)


def pause_button(x, y, w, h):
    s = button(x, y, w, h, "", 0)
    cx, cy = x + w / 2.0, button_face_middle(y, h)
    for dx in (-13, 5):
        s += '<rect x="%.1f" y="%.1f" width="8" height="40" rx="3" fill="%s"/>' % (cx + dx, cy - 20, NAVY)
    return s


def star(cx, cy, r, fill="#ffe066", opacity=1.0):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" opacity="%.2f" stroke-linejoin="round"/>' % (" ".join(pts), fill, opacity)


def scatter_stars(rng, w, h, count, keep_out, rmin=3, rmax=8, fill="#ffe066", opacity=0.9):
    out = []
    tries = 0
    while len(out) < count and tries < 5000:
        tries += 1
        x, y, r = rng.uniform(8, w - 8), rng.uniform(8, h - 8), rng.uniform(rmin, rmax)
        if any(l - r - 6 <= x <= l + ww + r + 6 and t - r - 6 <= y <= t + hh + r + 6
               for l, t, ww, hh in keep_out):
            continue
        out.append(star(x, y, r, fill, opacity * rng.uniform(0.5, 1.0)))
    return "".join(out)


def cup(x, y, scale, grad, rim, handle_fill):
    """A trophy cup drawn in a 35 x 45 box at (x, y)."""
    return ('<g transform="translate(%.2f %.2f) scale(%.4f)" stroke="%s" stroke-width="1.6" stroke-linejoin="round">'
            '<path d="M 7 6 C 1 6 0.8 16 9 19" fill="none" stroke-width="3.2"/>'
            '<path d="M 28 6 C 34 6 34.2 16 26 19" fill="none" stroke-width="3.2"/>'
            '<path d="M 7 6 C 1 6 0.8 16 9 19" fill="none" stroke="%s" stroke-width="1.4"/>'
            '<path d="M 28 6 C 34 6 34.2 16 26 19" fill="none" stroke="%s" stroke-width="1.4"/>'
            '<path d="M 6 2.5 L 29 2.5 L 28 12 C 27 21 22 25 17.5 25 C 13 25 8 21 7 12 Z" fill="url(#%s)"/>'
            '<rect x="15" y="24.5" width="5" height="8" fill="url(#%s)"/>'
            '<path d="M 10 33 L 25 33 L 26.5 37.5 L 8.5 37.5 Z" fill="url(#%s)"/>'
            '<rect x="6" y="37.5" width="23" height="5.5" rx="1.5" fill="url(#%s)"/>'
            '<path d="M 11 6 C 11 13 12.5 18 15 21" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity="0.75"/>'
            '</g>' % (x, y, scale, rim, handle_fill, handle_fill, grad, grad, grad, grad))


# ---------------------------------------------------------------- cards

CELL_W, CELL_H = 248, 387
CARD_MARGIN = 15


def place_card(card, o1, o2, boxes):
    """Picks size, tilt, mirror and place of both objects for one card."""
    rng = random.Random(7919 * card + 17)
    lo, hi = 0.72, 1.06
    for attempt in range(4000):
        if attempt and attempt % 400 == 0:
            hi = max(lo + 0.04, hi - 0.03)
            lo = max(0.5, lo - 0.02)
        placed = []
        for name in (o1, o2):
            size = 200 * (lo + (hi - lo) * math.sqrt(rng.random()))  # leans to the larger sizes
            rot = rng.uniform(-30, 30)
            flip = rng.random() < 0.5
            l, t, r, b = boxes[name]
            s = size / 200.0
            # box of the object's tight rectangle after tilt, in pixels
            hw, hh = (r - l) * s / 2.0, (b - t) * s / 2.0
            a = math.radians(rot)
            ew = abs(hw * math.cos(a)) + abs(hh * math.sin(a))
            eh = abs(hw * math.sin(a)) + abs(hh * math.cos(a))
            # offset of the tight box centre from the 200-unit box centre
            ox, oy = ((l + r) / 2.0 - 100) * s, ((t + b) / 2.0 - 100) * s
            if flip:
                ox = -ox
            dx = ox * math.cos(a) - oy * math.sin(a)
            dy = ox * math.sin(a) + oy * math.cos(a)
            minx, maxx = CARD_MARGIN + ew, CELL_W - CARD_MARGIN - ew
            miny, maxy = CARD_MARGIN + eh, CELL_H - CARD_MARGIN - eh
            if minx > maxx or miny > maxy:
                break
            bx, by = rng.uniform(minx, maxx), rng.uniform(miny, maxy)
            placed.append(dict(name=name, size=size, rot=rot, flip=flip,
                               cx=bx - dx, cy=by - dy, box=(bx - ew, by - eh, bx + ew, by + eh)))
        if len(placed) < 2:
            continue
        a, b = placed[0]["box"], placed[1]["box"]
        gap = 8
        if a[2] + gap <= b[0] or b[2] + gap <= a[0] or a[3] + gap <= b[1] or b[3] + gap <= a[1]:
            return placed
    fail("card %d: no layout found" % card)


def card_svg(card, row, boxes, x0, y0, aid):
    parts = ['<g transform="translate(%d %d)">' % (x0, y0)]
    parts.append('<rect x="3" y="3" width="%d" height="%d" rx="18" fill="#fffdf6" stroke="%s" stroke-width="4"/>'
                 % (CELL_W - 6, CELL_H - 6, GOLD))
    parts.append('<rect x="9.5" y="9.5" width="%d" height="%d" rx="13" fill="none" stroke="#f3dfa4" stroke-width="1.5"/>'
                 % (CELL_W - 19, CELL_H - 19))
    colour = {row["object1"]: row["colour1"], row["object2"]: row["colour2"]}
    placed = place_card(card, row["object1"], row["object2"], boxes)
    # The explanations name the objects top to bottom from the table: it must say which one is drawn higher.
    upper = min(placed, key=lambda p: p["box"][1] + p["box"][3])["name"]
    if upper != row["upper"]:
        fail("card %d: %s is drawn nearer the top, the table says %s" % (card, upper, row["upper"]))
    for p in placed:
        parts.append(obj(p["name"], colour[p["name"]], p["cx"], p["cy"], p["size"], p["rot"], p["flip"], aid))
    parts.append("</g>")
    return "".join(parts)


SHEET_CARDS = [(0, 8), (9, 17), (18, 26), (27, 35), (36, 44), (45, 53), (54, 59)]
STANDARD_SHEETS = ["CARD_SHEET_%d" % n for n in range(1, 8)]
AID_SHEETS = ["AID_CARD_SHEET_%d" % n for n in range(1, 8)]  # the same cards in the aid's colours and marks
# The double-size sheets: quality 90 with full chroma. Against the lossless drawing, sheet 139 comes to
# 44.8 dB (the aid's 147, with its fine marks, to 41.4 dB), and at 1:1 its crops look as quality 95 does at
# three quarters of the bytes. Halved chroma (4:2:0) saves more but leaves a tinge on the white of the aid's
# marks and on every ink outline over a strong colour (36 dB at quality 95), so it is not used.
DOUBLE_SIZE_JPEG = dict(quality=90, subsampling=0, optimize=True)


def draw_sheets(cards, boxes, aid=False):
    for name, (first, last) in zip(AID_SHEETS if aid else STANDARD_SHEETS, SHEET_CARDS):
        number = PICTURES[name][0]
        w, h = size_of(name)
        body = ['<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h)]
        for card in range(first, last + 1):
            k = card - first
            body.append(card_svg(card, cards[card], boxes, 33 + 290 * (k % 3), 22 + 409 * (k // 3), aid))
        defs = MARK_DEFS if aid else ""
        svg = svg_doc(w, h, "".join(body), defs)
        img = render(svg, w, h, "sheet%d" % number).convert("RGB")
        img.save(os.path.join(DATA, file_name(name)), quality=95, subsampling=0, optimize=True)
        img = render(svg, w, h, "sheet%d" % number, DOUBLE_SIZE).convert("RGB")
        img.save(os.path.join(DATA, file_name(name, double=True)), **DOUBLE_SIZE_JPEG)


# ---------------------------------------------------------------- menu (PNG 132)

def draw_menu():
    w, h = size_of("MENU_PICTURE")
    play, records, leave = LAYOUT["menu", "play"], LAYOUT["menu", "records"], LAYOUT["menu", "exit"]
    about = LAYOUT["menu", "about"]
    progress = LAYOUT["menu", "progress"]
    settings = LAYOUT["menu", "settings"]
    defs = COMMON_DEFS + """
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#173a8c"/><stop offset="1" stop-color="#3c82de"/></linearGradient>"""
    rng = random.Random(132)
    b = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    for cx, cy, r in ((180, 120, 150), (420, 560, 190), (760, 620, 120), (330, 300, 90)):
        b.append('<circle cx="%d" cy="%d" r="%d" fill="#fff" opacity="0.05"/>' % (cx, cy, r))
    # floor
    b.append('<path d="M 0 575 C 120 555 260 560 420 578 C 600 598 720 585 850 570 L 850 650 L 0 650 Z" '
             'fill="#2a5fbd"/>')
    b.append('<path d="M 0 575 C 120 555 260 560 420 578 C 600 598 720 585 850 570" fill="none" '
             'stroke="#fff" stroke-opacity="0.25" stroke-width="3"/>')
    keep = [play, records, leave, progress, settings, (20, 10, 120, 140), (60, 150, 400, 300), (40, 390, 360, 220), (600, 600, 250, 50)]
    b.append(scatter_stars(rng, w, 560, 28, keep))
    # the ghost flies in from the lower left
    for i, (x1, y1, x2, y2) in enumerate(((90, 420, 170, 350), (120, 445, 200, 375), (60, 395, 140, 325))):
        b.append('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="#fff" stroke-width="%d" '
                 'stroke-linecap="round" opacity="%.2f"/>' % (x1, y1, x1 + 10, y2 + 40, x2, y2, 9 - 2 * i, 0.35 - 0.07 * i))
    b.append(obj("ghost", "white", 275, 255, 250, -14))
    b.append('<ellipse cx="150" cy="590" rx="95" ry="12" fill="#000" opacity="0.18"/>')
    b.append(obj("armchair", "red", 150, 500, 200, 0))
    b.append('<ellipse cx="340" cy="592" rx="48" ry="9" fill="#000" opacity="0.18"/>')
    b.append(obj("bottle", "green", 340, 512, 172, 6))
    # the book of the about box, labelled
    ax, ay, aw, ah = about
    b.append('<ellipse cx="%d" cy="%d" rx="52" ry="66" fill="url(#halo)"/>' % (ax + aw / 2, ay + ah / 2))
    b.append('<g stroke="%s" stroke-width="3" stroke-linejoin="round">' % INK)
    b.append('<rect x="52" y="38" width="62" height="92" rx="5" fill="#d6e4fb"/>')
    b.append('<rect x="49" y="31" width="66" height="93" rx="6" fill="%s"/>' % PAINT["blue"])
    b.append('</g>')
    b.append('<rect x="51" y="33" width="7" height="89" rx="3" fill="#000" opacity="0.22"/>')
    b.append('<path d="M 58 32 L 58 123" stroke="%s" stroke-width="2"/>' % INK)
    b.append('<rect x="56.5" y="52" width="57" height="42" rx="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % INK)
    b.append(text(85, 69, "О", 13, NAVY, stroke=NAVY, sw=0.4))
    b.append(text(85, 86, "проекте", 10.4, NAVY, stroke=NAVY, sw=0.3))
    b.append(star(86, 109, 7, "#ffe066"))
    for (x, y, bw, bh), label in ((play, "ИГРАТЬ!"), (records, "РЕКОРДЫ"), (leave, "ВЫХОД")):
        b.append(button(x, y, bw, bh, label, 40))
    b.append(button(*progress, "ПРОГРЕСС", 34))
    b.append(button(*settings, "НАСТРОЙКИ", 26))
    b.append(text(836, 636, "© 2022 команда Кутерьмика", 14, "#ffffff", anchor="end", extra=' opacity="0.8"'))
    save_pngs(svg_doc(w, h, "".join(b), defs), "MENU_PICTURE")


# ---------------------------------------------------------------- game screen (PNG 133)

def draw_game():
    w, h = size_of("GAME_PICTURE")
    defs = COMMON_DEFS + """
<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#e6f2ff"/><stop offset="1" stop-color="#cfe4fb"/></linearGradient>
<linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#173a8c"/><stop offset="1" stop-color="#3c82de"/></linearGradient>"""
    rng = random.Random(133)
    b = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (w, h)]
    for i in range(46):
        x, y = rng.uniform(0, w), rng.uniform(160, h)
        b.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="0.45"/>' % (x, y, rng.uniform(3, 9)))
    # top band with the two buttons
    b.append('<path d="M 0 0 L 900 0 L 900 140 C 760 162 620 150 450 142 C 280 134 140 160 0 146 Z" fill="url(#band)"/>')
    menu, pause = LAYOUT["game", "menu"], LAYOUT["game", "pause"]
    b.append(scatter_stars(rng, w, 130, 14, [menu, pause], 3, 7))
    b.append(button(*menu, "В МЕНЮ", 40))
    b.append(pause_button(*pause))
    # calm panel under the tokens
    b.append('<rect x="8" y="196" width="482" height="328" rx="26" fill="#ffffff" fill-opacity="0.55" '
             'stroke="#ffffff" stroke-width="3"/>')
    # card frame: white inside 502..792 x 184..588
    b.append('<rect x="501" y="188" width="300" height="414" rx="20" fill="#000" opacity="0.16"/>')
    b.append('<rect x="497" y="179" width="300" height="414" rx="19" fill="%s"/>' % NAVY)
    b.append('<rect x="502" y="184" width="290" height="404" rx="14" fill="#ffffff"/>')
    # points on offer: the number goes at (226, 660)
    b.append('<rect x="10" y="648" width="330" height="140" rx="24" fill="#ffffff" fill-opacity="0.6" '
             'stroke="#ffffff" stroke-width="3"/>')
    for i, line in enumerate(("Очков за", "верный", "ответ:")):
        b.append(text(214, 691 + 34 * i, line, 27, NAVY, anchor="end", stroke=NAVY, sw=0.5))
    # score: the number goes at (645, 690)
    b.append('<rect x="520" y="668" width="370" height="120" rx="24" fill="#ffffff" fill-opacity="0.6" '
             'stroke="#ffffff" stroke-width="3"/>')
    b.append(text(634, 767, "очки:", 38, NAVY, anchor="end", stroke=NAVY, sw=0.6))
    save_pngs(svg_doc(w, h, "".join(b), defs), "GAME_PICTURE")


# ---------------------------------------------------------------- records (PNG 134, 137)

def draw_records(empty):
    name = "NO_RECORDS_PICTURE" if empty else "RECORDS_PICTURE"
    w, h = size_of(name)
    defs = COMMON_DEFS + """
<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#bcdcff"/><stop offset="1" stop-color="#e8f3ff"/></linearGradient>
<linearGradient id="head" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffe27a"/><stop offset="1" stop-color="#ffc53d"/></linearGradient>"""
    rng = random.Random(134)
    left, right, top, head_bottom = 84, 719, 198, 256
    bottom = head_bottom + 47 * 10
    b = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (w, h)]
    for i in range(40):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        b.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="0.4"/>' % (x, y, rng.uniform(3, 10)))
    b.append(scatter_stars(rng, w, 190, 10, [(20, 0, 620, 195)], 4, 8, "#ffd23f"))
    # ghost with its speech bubble
    b.append(obj("ghost", "white", 110, 108, 190, -8))
    b.append('<path d="M 232 44 Q 232 28 250 28 L 672 28 Q 690 28 690 46 L 690 150 Q 690 168 672 168 L 258 168 '
             'L 226 190 L 236 160 Q 232 156 232 150 Z" fill="#ffffff" stroke="%s" stroke-width="5" '
             'stroke-linejoin="round"/>' % NAVY)
    b.append(text(461, 122, "Рекорды", 68, NAVY, stroke=NAVY, sw=1.6))
    # table
    b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#000" opacity="0.15"/>'
             % (left + 4, top + 6, right - left, bottom - top + 4))
    b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#ffffff"/>'
             % (left, top, right - left, bottom - top + 4))
    b.append('<path d="M %d %d L %d %d Q %d %d %d %d L %d %d Q %d %d %d %d L %d %d Z" fill="url(#head)"/>'
             % (left, head_bottom, left, top + 18, left, top, left + 18, top,
                right - 18, top, right, top, right, top + 18, right, head_bottom))
    if empty:
        b.append(text((left + right) / 2.0, 500, "Рекордов пока нет.", 36, "#4a5a8a", stroke="#4a5a8a", sw=0.5))
    else:
        for i in range(10):
            y = head_bottom + 47 * i
            if i % 2:
                b.append('<rect x="%d" y="%d" width="%d" height="47" fill="#eaf3ff"/>' % (left + 2, y, right - left - 4))
            if i:
                b.append('<path d="M %d %d L %d %d" stroke="#c4d6f0" stroke-width="1.5"/>' % (left, y, right, y))
        for x in (152, 522):
            b.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="2" opacity="0.35"/>'
                     % (x, head_bottom, x, bottom, NAVY))
    for x in (152, 522):
        b.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="2" opacity="0.35"/>' % (x, top + 8, x, head_bottom - 8, NAVY))
    b.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="3"/>' % (left, head_bottom - 1.5, right, head_bottom - 1.5, NAVY))
    b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="none" stroke="%s" stroke-width="4"/>'
             % (left, top, right - left, bottom - top + 4, NAVY))
    b.append(cup(107, 205, 0.95, "goldcup", "#7a5200", "#f5c234"))
    b.append(text(337, 239, "ИМЯ", 30, NAVY, stroke=NAVY, sw=0.8))
    b.append(text(620, 239, "ОЧКИ", 30, NAVY, stroke=NAVY, sw=0.8))
    # button and the best player's line
    b.append(button(*LAYOUT["records", "menu"], "в меню", 48))
    b.append(text(412, 812, "лучший игрок", 30, NAVY, anchor="start", stroke=NAVY, sw=0.6))
    b.append(text(411, 860, "в Кутерьмик:", 23.5, NAVY, anchor="start", stroke=NAVY, sw=0.5))
    b.append('<path d="M 586 879 L 782 879" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % NAVY)
    b.append(text(786, 922, "© 2022 команда Кутерьмика", 15, NAVY, anchor="end", extra=' opacity="0.7"'))
    save_pngs(svg_doc(w, h, "".join(b), defs), name)


# ---------------------------------------------------------------- the screens with a band on top

BAND_DEFS = COMMON_DEFS + """
<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#e6f2ff"/><stop offset="1" stop-color="#cfe4fb"/></linearGradient>
<linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#173a8c"/><stop offset="1" stop-color="#3c82de"/></linearGradient>"""

# The band's lower edge for each window width.
BAND_PATHS = {
    900: "M 0 0 L 900 0 L 900 140 C 760 162 620 150 450 142 C 280 134 140 160 0 146 Z",
    850: "M 0 0 L 850 0 L 850 140 C 720 160 590 150 425 142 C 260 134 130 158 0 146 Z",
}


def band_screen(w, h, seed, buttons, keep):
    """The start of a screen reached from another: a light background, the blue band across the top with its
    stars, and its painted buttons, each (rectangle, label, size); the stars keep out of the buttons and of
    the rectangles in keep (where the title goes)."""
    rng = random.Random(seed)
    b = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (w, h)]
    b.append('<path d="%s" fill="url(#band)"/>' % BAND_PATHS[w])
    b.append(scatter_stars(rng, w, 130, 12, [rect for rect, _, _ in buttons] + keep, 3, 7))
    for rect, label, size in buttons:
        b.append(button(*rect, label, size))
    return b


def white_sheet(x, y, sw, sh):
    """A white sheet with a navy edge and a soft shadow, for charts or choices."""
    return ('<rect x="%d" y="%d" width="%d" height="%d" rx="22" fill="#000" opacity="0.12"/>'
            % (x + 4, y + 6, sw, sh - 2)
            + '<rect x="%d" y="%d" width="%d" height="%d" rx="22" fill="#ffffff" stroke="%s" stroke-width="4"/>'
            % (x, y, sw, sh, NAVY))


# ---------------------------------------------------------------- progress (PNG 146)

def draw_progress():
    """The progress screen's background: the top band with its menu and practice buttons and title, and one
    white sheet that the screen fills with its four charts (training/ProgressMode.cpp lays them out on it)."""
    w, h = size_of("PROGRESS_PICTURE")
    menu, practice = LAYOUT["progress", "menu"], LAYOUT["progress", "practice"]
    b = band_screen(w, h, 146, [(menu, "В МЕНЮ", 40), (practice, "ТРЕНИРОВКА", 28)], [(300, 40, 310, 72)])
    b.append(text(455, 92, "Мой прогресс", 40, "#ffffff", stroke="#ffffff", sw=0.7))
    # the sheet of the charts: 16..884 x 160..788
    b.append(white_sheet(16, 160, 868, 628))
    save_pngs(svg_doc(w, h, "".join(b), BAND_DEFS), "PROGRESS_PICTURE")


# ---------------------------------------------------------------- practice (PNG 156)

def draw_practice():
    """The practice screen's background: the top band with its back button and title, the panel of the
    tokens and the card frame where the game has them, the panel of the explanation under both, and the
    toggles of what is explained and of which cards are dealt (their words are drawn by
    training/PracticeMode.cpp, as they change)."""
    w, h = size_of("PRACTICE_PICTURE")
    b = band_screen(w, h, 147, [(LAYOUT["practice", "back"], "НАЗАД", 40)], [(400, 30, 470, 92)])
    b.append(text(620, 98, "Тренировка", 52, "#ffffff", stroke="#ffffff", sw=0.8))
    # the tokens' panel and the card frame, as on the game screen: white inside 502..792 x 184..588
    b.append('<rect x="8" y="196" width="482" height="328" rx="26" fill="#ffffff" fill-opacity="0.55" '
             'stroke="#ffffff" stroke-width="3"/>')
    b.append('<rect x="501" y="188" width="300" height="414" rx="20" fill="#000" opacity="0.16"/>')
    b.append('<rect x="497" y="179" width="300" height="414" rx="19" fill="%s"/>' % NAVY)
    b.append('<rect x="502" y="184" width="290" height="404" rx="14" fill="#ffffff"/>')
    # the explanation: two lines inside 20..880 x 616..706
    b.append('<rect x="10" y="608" width="880" height="104" rx="20" fill="#ffffff" fill-opacity="0.8" '
             'stroke="#ffffff" stroke-width="3"/>')
    b.append(button(*LAYOUT["practice", "toggle"], "", 0))
    b.append(button(*LAYOUT["practice", "scope"], "", 0))
    save_pngs(svg_doc(w, h, "".join(b), BAND_DEFS), "PRACTICE_PICTURE")


# ---------------------------------------------------------------- settings (PNG 155)

def draw_settings():
    """The settings screen's background: the top band with its menu button and title, a white sheet, and on it
    one panel for each choice of the card colours and one for the economical frame mode; the screen writes each
    choice's words, shows its tokens or its mark in its panel (menu/SettingsMode.cpp)."""
    w, h = size_of("SETTINGS_PICTURE")
    b = band_screen(w, h, 155, [(LAYOUT["settings", "menu"], "В МЕНЮ", 40)], [(330, 30, 500, 92)])
    b.append(text(570, 98, "Настройки", 52, "#ffffff", stroke="#ffffff", sw=0.8))
    b.append(white_sheet(16, 160, 818, 472))
    b.append(text(425, 200, "Цвета карт и жетонов", 26, NAVY, stroke=NAVY, sw=0.3))
    for name in ("standard", "aid", "frames"):
        x, y, pw, ph = LAYOUT["settings", name]
        b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="#eef5ff" stroke="%s" stroke-width="3"/>'
                 % (x, y, pw, ph, NAVY))
    save_pngs(svg_doc(w, h, "".join(b), BAND_DEFS), "SETTINGS_PICTURE")


# ---------------------------------------------------------------- trophies (PNG 136), tokens (PNG 138)

def draw_trophies():
    b = cup(1.3, 0.6, 0.92, "goldcup", "#7a5200", "#f5c234") + cup(36.3, 0.6, 0.92, "silvercup", "#4a5560", "#cfd6de")
    save_pngs(svg_doc(*size_of("TROPHIES_PICTURE"), b, COMMON_DEFS), "TROPHIES_PICTURE", alpha=True)


def draw_tokens(aid=False):
    """The five tokens, each object in its own colour (PNG 138), or in the aid's colour and mark (PNG 154)."""
    b = []
    for name in ("book", "bottle", "armchair", "ghost", "mouse"):
        x, y, tw, th = LAYOUT["tokens", name]
        cx, cy = x + tw // 2, y + th // 2
        b.append('<rect x="%d" y="%d" width="%d" height="%d" rx="34" fill="url(#glow)"/>' % (x, y, tw, th))
        b.append('<circle cx="%d" cy="%d" r="55" fill="#ffffff" opacity="0.55"/>' % (cx, cy))
        b.append(obj(name, OWN_COLOUR[name], cx, cy, 118, aid=aid))
    defs = COMMON_DEFS + (MARK_DEFS if aid else "")
    name = "AID_TOKENS_PICTURE" if aid else "TOKENS_PICTURE"
    save_pngs(svg_doc(*size_of(name), "".join(b), defs), name, alpha=True)


# ---------------------------------------------------------------- icon, font

def ghost_tile_svg(w, h):
    size = min(w, h)
    body = ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="#ffd23f" stroke="#c98f00" stroke-width="%.2f"/>'
            % (size * 0.02, size * 0.02, w - size * 0.04, h - size * 0.04, size * 0.2, size * 0.04))
    ghost = obj("ghost", "white", w / 2.0, h / 2.0 + size * 0.03, size * 0.92)
    if size < 48:
        # a bolder outline keeps the small icon readable
        ghost = ghost.replace('stroke-width="6"', 'stroke-width="11"')
    body += ghost
    return svg_doc(w, h, body)


def ghost_tile(w, h):
    return render(ghost_tile_svg(w, h), w, h, "icon%dx%d" % (w, h))


def ico_bitmap(img):
    """One image of an .ico as a 32-bit BGRA bitmap, bottom row first, with its AND mask."""
    w, h = img.size
    px = img.load()
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a))
    stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if px[x, y][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0) + xor + mask


def ico_png(img):
    """A 256-pixel image of an .ico is kept PNG-compressed, as Windows reads it since Vista."""
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


def write_ico(imgs, path):
    """An .ico of 32-bit images in the order given; one of 256 pixels as PNG, the others as bitmaps."""
    blobs = [ico_png(img) if img.size[0] >= 256 else ico_bitmap(img) for img in imgs]
    head = struct.pack("<HHH", 0, 1, len(imgs))
    offset = 6 + 16 * len(imgs)
    for img, blob in zip(imgs, blobs):
        w, h = img.size
        # a width or height of 256 is written as 0
        head += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(head + b"".join(blobs))


def draw_icon():
    small = ghost_tile(34, 37)
    small.save(os.path.join(ICON, "kutermik-34x37.png"), optimize=True)
    # The window icon at each size of the table's ICON rows, which the Linux windows offer the desktop and
    # the build embeds; the desktop's icon theme takes some of them too.
    for name, (number, kind, w, h) in sorted(PICTURES.items(), key=lambda item: item[1][0]):
        if kind != "ICON":
            continue
        if w != h:
            fail("pictures.csv: the icon %s is not square" % name)
        ghost_tile(w, h).save(os.path.join(ICON, "kutermik-%d.png" % w), optimize=True)
        WRITTEN.add(name)
    # The program's own 34 x 37 tile first, then the square sizes Windows draws icons at.
    write_ico([small] + [ghost_tile(n, n) for n in (16, 24, 32, 48, 64, 256)], os.path.join(ICON, "kutermik.ico"))
    # The scalable icon for desktops that draw icons at any size.
    with open(os.path.join(ICON, "kutermik.svg"), "w", encoding="utf-8") as f:
        f.write(ghost_tile_svg(256, 256) + "\n")


def copy_font():
    from fontTools.ttLib import TTFont
    cmap = TTFont(FONT_FILE).getBestCmap()
    needed = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0x410, 0x450)] + ["Ё", "ё", "\u2026", "©"]
    missing = [c for c in needed if ord(c) not in cmap]
    if missing:
        fail("the font lacks %s" % "".join(missing))
    shutil.copyfile(FONT_FILE, os.path.join(DATA, file_name("FONT_RESOURCE")))


def main():
    global DATA, ICON
    if len(sys.argv) > 2:
        fail("usage: draw.py [FOLDER]  (writes FOLDER/data and FOLDER/icon; assets/ by default)")
    if len(sys.argv) == 2:
        DATA = os.path.join(sys.argv[1], "data")
        ICON = os.path.join(sys.argv[1], "icon")
    cards = read_cards()
    os.makedirs(DATA, exist_ok=True)
    os.makedirs(ICON, exist_ok=True)
    copy_font()
    boxes = object_boxes()
    draw_sheets(cards, boxes)
    draw_menu()
    draw_game()
    draw_records(empty=False)
    draw_records(empty=True)
    draw_progress()
    draw_practice()
    draw_settings()
    draw_trophies()
    draw_tokens()
    draw_sheets(cards, boxes, aid=True)
    draw_tokens(aid=True)
    draw_icon()
    left = sorted(set(PICTURES) - WRITTEN)
    if left:
        fail("pictures.csv lists %s, which nothing draws" % ", ".join(left))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""How far apart the five colours of the objects stay, for normal vision and the three dichromacies.

Each colour is simulated as a protanope, a deuteranope and a tritanope sees it (the full-severity matrices
of Machado, Oliveira and Fernandes, 2009, applied to linear RGB), and every pair is measured with CIEDE2000
in CIELAB under D65.  Run as a program, it prints the smallest pair distance of each vision for today's
colours and for the aid's, and fails when the aid's smallest distance is below AID_FLOOR for any vision.
Needs nothing beyond Python's standard library.
"""

import itertools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import AID_PAINT, PAINT  # noqa: E402

AID_FLOOR = 20.0

# Linear RGB in, linear RGB out, as a dichromat of each kind sees it.
SIMULATIONS = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
VISIONS = ("normal",) + tuple(SIMULATIONS)

# sRGB primaries to CIE XYZ, and the D65 white, as IEC 61966-2-1 gives them.
SRGB_TO_XYZ = ((0.4124564, 0.3575761, 0.1804375),
               (0.2126729, 0.7151522, 0.0721750),
               (0.0193339, 0.1191920, 0.9503041))
WHITE = (0.95047, 1.0, 1.08883)


def linear_rgb(hex_colour):
    """'#rrggbb' as linear RGB, each channel 0..1."""
    channels = [int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def simulate(rgb, vision):
    """Linear RGB as seen with the given vision, clipped to the displayable range."""
    if vision == "normal":
        return rgb
    return tuple(min(1.0, max(0.0, sum(m * c for m, c in zip(row, rgb)))) for row in SIMULATIONS[vision])


def lab(rgb):
    """Linear RGB to CIELAB (D65)."""
    xyz = [sum(m * c for m, c in zip(row, rgb)) / w for row, w in zip(SRGB_TO_XYZ, WHITE)]
    f = [t ** (1.0 / 3.0) if t > (6.0 / 29.0) ** 3 else t / (3 * (6.0 / 29.0) ** 2) + 4.0 / 29.0 for t in xyz]
    return (116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2]))


def ciede2000(lab1, lab2):
    """The CIEDE2000 colour difference of two CIELAB colours (kL = kC = kH = 1)."""
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2.0
    g = 0.5 * (1.0 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25.0 ** 7)))
    a1p, a2p = (1.0 + g) * a1, (1.0 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360.0 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360.0 if c2p else 0.0

    dl = l2 - l1
    dc = c2p - c1p
    if c1p * c2p == 0.0:
        dh = 0.0
    elif abs(h2p - h1p) <= 180.0:
        dh = h2p - h1p
    elif h2p - h1p > 180.0:
        dh = h2p - h1p - 360.0
    else:
        dh = h2p - h1p + 360.0
    dhh = 2.0 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2.0))

    lp = (l1 + l2) / 2.0
    cp = (c1p + c2p) / 2.0
    if c1p * c2p == 0.0:
        hp = h1p + h2p
    elif abs(h1p - h2p) <= 180.0:
        hp = (h1p + h2p) / 2.0
    elif h1p + h2p < 360.0:
        hp = (h1p + h2p + 360.0) / 2.0
    else:
        hp = (h1p + h2p - 360.0) / 2.0
    t = (1.0 - 0.17 * math.cos(math.radians(hp - 30.0)) + 0.24 * math.cos(math.radians(2.0 * hp))
         + 0.32 * math.cos(math.radians(3.0 * hp + 6.0)) - 0.20 * math.cos(math.radians(4.0 * hp - 63.0)))
    d_theta = 30.0 * math.exp(-(((hp - 275.0) / 25.0) ** 2))
    rc = 2.0 * math.sqrt(cp ** 7 / (cp ** 7 + 25.0 ** 7))
    sl = 1.0 + 0.015 * (lp - 50.0) ** 2 / math.sqrt(20.0 + (lp - 50.0) ** 2)
    sc = 1.0 + 0.045 * cp
    sh = 1.0 + 0.015 * cp * t
    rt = -math.sin(math.radians(2.0 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2 + rt * (dc / sc) * (dhh / sh))


def closest_pair(paint, vision):
    """The two colour names of `paint` ({name: '#rrggbb'}) nearest each other for the vision, and their distance."""
    seen = {name: lab(simulate(linear_rgb(hex_colour), vision)) for name, hex_colour in paint.items()}
    return min(((ciede2000(seen[p], seen[q]), p, q) for p, q in itertools.combinations(sorted(paint), 2)))


def too_close(paint, floor=AID_FLOOR):
    """The visions under which some pair of `paint` lies closer than `floor`."""
    return [vision for vision in VISIONS if closest_pair(paint, vision)[0] < floor]


def main():
    print("smallest CIEDE2000 distance between two of the five colours")
    print("%-14s %-28s %-28s" % ("vision", "standard", "aid"))
    for vision in VISIONS:
        cells = []
        for paint in (PAINT, AID_PAINT):
            distance, p, q = closest_pair(paint, vision)
            cells.append("%6.1f  %s-%s" % (distance, p, q))
        print("%-14s %-28s %-28s" % (vision, cells[0], cells[1]))
    failing = too_close(AID_PAINT)
    if failing:
        sys.stderr.write("colourvision.py: the aid's colours come closer than %.0f under %s\n"
                         % (AID_FLOOR, ", ".join(failing)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

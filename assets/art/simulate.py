#!/usr/bin/python3
"""Writes pictures as a protanope, a deuteranope and a tritanope see them, and in grey, for looking at the
art with other eyes.  For each picture given it writes NAME-protanopia.png, NAME-deuteranopia.png,
NAME-tritanopia.png and NAME-grey.png into the folder given first (build/colour-vision, say; nothing it
writes belongs in the repository).  Uses the same simulations as colourvision.py; needs python3-pil and
python3-numpy.

    assets/art/simulate.py build/colour-vision assets/data/JPG139.jpg assets/data/JPG147.jpg ...
"""

import os
import sys

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from colourvision import SIMULATIONS  # noqa: E402


def to_linear(srgb):
    return numpy.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = numpy.clip(linear, 0.0, 1.0)
    return numpy.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1.0 / 2.4) - 0.055)


def main():
    if len(sys.argv) < 3:
        sys.stderr.write("usage: simulate.py FOLDER PICTURE...\n")
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for path in sys.argv[2:]:
        picture = Image.open(path).convert("RGBA")
        rgba = numpy.asarray(picture, dtype=numpy.float64) / 255.0
        linear = to_linear(rgba[..., :3])
        alpha = (rgba[..., 3:] * 255.0).round().astype(numpy.uint8)
        seen = {vision: linear @ numpy.array(matrix).T for vision, matrix in SIMULATIONS.items()}
        # grey as the luminance of the colour, so only lightness and the marks tell the colours apart
        seen["grey"] = numpy.repeat((linear @ numpy.array([0.2126, 0.7152, 0.0722]))[..., None], 3, axis=2)
        stem = os.path.splitext(os.path.basename(path))[0]
        for vision, image in seen.items():
            rgb = (to_srgb(image) * 255.0).round().astype(numpy.uint8)
            Image.fromarray(numpy.concatenate((rgb, alpha), axis=2), "RGBA").save(
                os.path.join(folder, "%s-%s.png" % (stem, vision)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

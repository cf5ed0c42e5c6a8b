#!/usr/bin/python3
"""The colour measure of the art: CIEDE2000 against the published test pairs of Sharma, Wu and Dalal
(2005), and the colour-vision simulations on colours whose answer is known."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))
import colourvision as cv  # noqa: E402

# L*a*b* of both colours and their published difference, all 34 pairs: hue angles on both sides of 0 and
# 180 degrees, neutral colours, and the blue region where the rotation term matters.
SHARMA_PAIRS = [
    ((50.0000, 2.6772, -79.7751), (50.0000, 0.0000, -82.7485), 2.0425),
    ((50.0000, 3.1571, -77.2803), (50.0000, 0.0000, -82.7485), 2.8615),
    ((50.0000, 2.8361, -74.0200), (50.0000, 0.0000, -82.7485), 3.4412),
    ((50.0000, -1.3802, -84.2814), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, -1.1848, -84.8006), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, -0.9009, -85.5211), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, 0.0000, 0.0000), (50.0000, -1.0000, 2.0000), 2.3669),
    ((50.0000, -1.0000, 2.0000), (50.0000, 0.0000, 0.0000), 2.3669),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0009), 7.1792),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0010), 7.1792),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0011), 7.2195),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0012), 7.2195),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0009, -2.4900), 4.8045),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0010, -2.4900), 4.8045),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0011, -2.4900), 4.7461),
    ((50.0000, 2.5000, 0.0000), (50.0000, 0.0000, -2.5000), 4.3065),
    ((50.0000, 2.5000, 0.0000), (73.0000, 25.0000, -18.0000), 27.1492),
    ((50.0000, 2.5000, 0.0000), (61.0000, -5.0000, 29.0000), 22.8977),
    ((50.0000, 2.5000, 0.0000), (56.0000, -27.0000, -3.0000), 31.9030),
    ((50.0000, 2.5000, 0.0000), (58.0000, 24.0000, 15.0000), 19.4535),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.1736, 0.5854), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.2972, 0.0000), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 1.8634, 0.5757), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.2592, 0.3350), 1.0000),
    ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
    ((63.0109, -31.0961, -5.8663), (62.8187, -29.7946, -4.0864), 1.2630),
    ((61.2901, 3.7196, -5.3901), (61.4292, 2.2480, -4.9620), 1.8731),
    ((35.0831, -44.1164, 3.7933), (35.0232, -40.0716, 1.5901), 1.8645),
    ((22.7233, 20.0904, -46.6940), (23.0331, 14.9730, -42.5619), 2.0373),
    ((36.4612, 47.8580, 18.3852), (36.2715, 50.5065, 21.2231), 1.4146),
    ((90.8027, -2.0831, 1.4410), (91.1528, -1.6435, 0.0447), 1.4441),
    ((90.9257, -0.5406, -0.9208), (88.6381, -0.8985, -0.7239), 1.5381),
    ((6.7747, -0.2908, -2.4247), (5.8714, -0.0985, -2.2286), 0.6377),
    ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082),
]


class Ciede2000(unittest.TestCase):
    def test_the_published_pairs_both_ways_round(self):
        for number, (first, second, published) in enumerate(SHARMA_PAIRS, 1):
            for a, b in ((first, second), (second, first)):
                with self.subTest(pair=number, first=a):
                    self.assertAlmostEqual(cv.ciede2000(a, b), published, places=4)

    def test_a_colour_is_no_distance_from_itself(self):
        for colour in ((0.0, 0.0, 0.0), (50.0, 0.0, 0.0), (53.2, 80.1, 67.2)):
            self.assertEqual(cv.ciede2000(colour, colour), 0.0)


class Simulations(unittest.TestCase):
    def test_greys_look_the_same_in_every_vision(self):
        # each matrix's rows sum to one, so a mistyped entry tints the greys
        for grey in ("#000000", "#777777", "#ffffff"):
            for vision in cv.VISIONS:
                with self.subTest(grey=grey, vision=vision):
                    seen = cv.lab(cv.simulate(cv.linear_rgb(grey), vision))
                    self.assertLess(cv.ciede2000(seen, cv.lab(cv.linear_rgb(grey))), 0.05)

    def test_white_is_the_d65_white(self):
        lightness, a, b = cv.lab(cv.linear_rgb("#ffffff"))
        self.assertAlmostEqual(lightness, 100.0, places=3)
        self.assertAlmostEqual(a, 0.0, places=2)
        self.assertAlmostEqual(b, 0.0, places=2)

    def test_each_dichromacy_joins_its_own_confusion_pair_and_no_other(self):
        # pairs found by search: under 5 apart for one dichromacy, over 20 for normal vision and the others
        cases = [
            ("#205956", "#c6395c", "protanopia"),
            ("#e51372", "#1aa063", "deuteranopia"),
            ("#55f9ad", "#41f3fc", "tritanopia"),
        ]
        for first, second, confused in cases:
            for vision in cv.VISIONS:
                with self.subTest(pair=(first, second), vision=vision):
                    distance = cv.ciede2000(cv.lab(cv.simulate(cv.linear_rgb(first), vision)),
                                            cv.lab(cv.simulate(cv.linear_rgb(second), vision)))
                    if vision == confused:
                        self.assertLess(distance, 5.0)
                    else:
                        self.assertGreater(distance, 20.0)


class TheFloor(unittest.TestCase):
    def test_a_set_is_judged_by_its_closest_pair_in_each_vision(self):
        apart = {"white": "#ffffff", "black": "#000000"}
        deutan_pair = {"white": "#ffffff", "pink": "#e51372", "green": "#1aa063"}
        self.assertEqual(cv.too_close(apart), [])
        self.assertEqual(cv.too_close(deutan_pair), ["deuteranopia"])
        self.assertEqual(cv.too_close(deutan_pair, floor=2.0), [])
        self.assertEqual(cv.closest_pair(deutan_pair, "deuteranopia")[1:], ("green", "pink"))


if __name__ == "__main__":
    unittest.main()

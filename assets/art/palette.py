"""The colours of the five objects, in the standard set and in the colour-vision aid's set.

The aid's colours keep every pair at least 20 CIEDE2000 apart for normal vision and under full protanopia,
deuteranopia and tritanopia (colourvision.py measures them); besides, the aid marks each colour's fill with
a pattern of its own (MARKS), so that the objects read even without colour.
"""

OWN_COLOUR = {"ghost": "white", "mouse": "grey", "armchair": "red",
              "bottle": "green", "book": "blue"}

PAINT = {"white": "#ffffff", "grey": "#8c8f96", "red": "#e53935",
         "green": "#3fa34d", "blue": "#2c6fd6"}

# The grey and the white stay; the red turns darker and warmer, the green lighter and yellower, the blue
# darker, so that lightness alone keeps them apart where hue fails.
AID_PAINT = {"white": "#ffffff", "grey": "#8c8f96", "red": "#b82a10",
             "green": "#3ddc28", "blue": "#1b3ca4"}

# The aid's mark of each colour, by name: open rings, dots, stripes, a cross-hatch, zigzags.
MARKS = {"white": "rings", "grey": "dots", "red": "stripes", "green": "hatch", "blue": "zigzag"}

#!/usr/bin/python3
"""Lays screenshots side by side, each titled, into one picture.

    tools/contact_sheet.py OUT.png COLUMNS TITLE=SHOT.png ...

Used for docs/screenshots/tracks.png (the commands are in the README).
Debian's /usr/bin/python3 with python3-matplotlib (scripts/setup installs it).
"""

import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.image as image  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402


def main(out, columns, shots):
    rows = math.ceil(len(shots) / columns)
    fig, axes = plt.subplots(rows, columns, figsize=(columns * 2.4, rows * 5.0))
    for axis in axes.flat:
        axis.axis("off")
    for axis, shot in zip(axes.flat, shots):
        title, path = shot.split("=", 1)
        axis.imshow(image.imread(path))
        axis.set_title(title, fontsize=10)
    fig.tight_layout()
    fig.savefig(out, dpi=100)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: contact_sheet.py OUT.png COLUMNS TITLE=SHOT.png ...")
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3:])

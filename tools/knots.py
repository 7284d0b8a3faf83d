#!/usr/bin/env python3
"""Writes the track shapes of content/data/tracks/ as knot lists.

Each shape is drawn as a fine polyline in world units, fitted (uniformly
scaled and centred) into the box the track's centre line may use, resampled
to evenly spaced knots (the engine runs a Catmull-Rom spline through them)
and written as {"spline": {"knots": [...]}, "bridges": [...]}. A bridge is
where the track passes over an earlier part of itself: the later pass is drawn
on top between the two path positions.

The written files are the data: the game reads them, never this script. After
a change run it and commit the files:

    tools/knots.py            # writes every shape
    tools/knots.py spiral-in  # only the named ones

The box must match the play area in content/data/game.json (the screen less
the safe area, the goal bar and the boost row, less half the track's width);
the game checks every track against that area when it loads.
"""

import json
import math
import pathlib
import sys

# The centre line's box: x in [-4.45, 4.45], y in [-6.35, 7.15] (see game.json
# "playArea" and the track edge width 1.62).
BOX = (-4.45, -6.35, 4.45, 7.15)
KNOT_SPACING = 0.8
BRIDGE_HALF_LENGTH = 1.1  # world units each side of a crossing
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "data" / "tracks"


def arc(cx, cy, r, a0, a1, steps=None):
    steps = steps or max(8, int(abs(a1 - a0) * r * 6))
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / steps), cy + r * math.sin(a0 + (a1 - a0) * i / steps))
            for i in range(steps + 1)]


def line(x0, y0, x1, y1, steps=None):
    steps = steps or max(2, int(math.hypot(x1 - x0, y1 - y0) * 6))
    return [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)]


def join(*parts):
    points = []
    for part in parts:
        for p in part:
            if not points or math.dist(points[-1], p) > 1e-6:
                points.append(p)
    return points


def rows(widths, height):
    """Horizontal rows joined by half circles, top to bottom; row i is widths[i] wide."""
    count = len(widths)
    pitch = height / (count - 1)
    r = pitch / 2
    parts = []
    x = -widths[0] / 2
    for i in range(count):
        y = height / 2 - i * pitch
        side = 1 if i % 2 == 0 else -1
        if i + 1 < count:
            turn = side * (min(widths[i], widths[i + 1]) / 2 - r)
            parts.append(line(x, y, turn, y))
            parts.append(arc(turn, y - r, r, math.pi / 2, -math.pi / 2 if side > 0 else 3 * math.pi / 2))
            x = turn
        else:
            parts.append(line(x, y, side * (widths[i] / 2 - r), y))
    return join(*parts)


def serpentine():
    return rows([9.0] * 5, 12.4)


def columns():
    """Vertical columns joined by half circles, left to right."""
    return [(-y, x) for x, y in rows([13.4] * 4, 9.0)][::-1]


def hourglass():
    """Rows that narrow towards the middle and widen again."""
    return rows([9.0, 7.0, 5.0, 5.0, 7.0, 9.0], 13.0)


def rounded_rectangle_spiral(inward):
    """A rectangular spiral with rounded corners, each lap 2.5 units inside the last."""
    points = []
    x0, y0, x1, y1 = -4.4, -6.6, 4.4, 6.6
    step, r = 2.5, 1.0
    # Start at the top left, run clockwise: right, down, left, up (stopping short).
    while x1 - x0 > 2 * r + 0.5 and y1 - y0 > 2 * r + 0.5:
        lap = join(
            line(x0 + r, y1, x1 - r, y1), arc(x1 - r, y1 - r, r, math.pi / 2, 0),
            line(x1, y1 - r, x1, y0 + r), arc(x1 - r, y0 + r, r, 0, -math.pi / 2),
            line(x1 - r, y0, x0 + r, y0), arc(x0 + r, y0 + r, r, -math.pi / 2, -math.pi),
            line(x0, y0 + r, x0, y1 - step - r + 0.0001), arc(x0 + r, y1 - step - r, r, math.pi, math.pi / 2))
        points = join(points, lap)
        x0, y0, x1, y1 = x0 + step, y0 + step, x1 - step, y1 - step
    points = join(points, line(x0 + r, y1, max(x0 + r, x1 - r), y1))
    return points if inward else points[::-1]


def spiral_in():
    return rounded_rectangle_spiral(True)


def ellipse_spiral_out():
    """From the centre outwards along a widening ellipse."""
    points = []
    turns = 2.6
    n = 1200
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * turns * t + math.pi / 2
        grow = 0.55 + 3.9 * t
        points.append((grow * math.cos(a), 1.5 * grow * math.sin(a)))
    return points


def zigzag():
    """Diagonal runs across the screen, turning in tight bends."""
    corners = [(-4.4 if i % 2 == 0 else 4.4, 6.6 - i * 2.64) for i in range(6)]
    return round_corners(corners, 0.9)


def double_spiral():
    """Two interleaved arms: in along one to the middle, an S-bend, out along the other."""
    pitch, outer, inner = 4.4, 4.4, 1.1
    turn = (outer - inner) * 2 * math.pi / pitch
    n = 800
    arm = []
    for i in range(n + 1):
        a = turn * i / n
        r = outer - pitch * a / (2 * math.pi)
        arm.append((r * math.cos(a), r * math.sin(a)))
    ex, ey = arm[-1]
    heading = math.atan2(ey, ex)
    bend = join(arc(ex / 2, ey / 2, inner / 2, heading, heading + math.pi),
                arc(-ex / 2, -ey / 2, inner / 2, heading, heading - math.pi))
    out = [(-x, -y) for x, y in arm[::-1]]
    return [(x, 1.5 * y) for x, y in join(arm, bend, out)]


def stairs():
    """Two flights of steps down the screen, to the right and back to the left."""
    corners = [(-4.4, 7.0)]
    for flight in range(2):
        step = 2.9 if flight % 2 == 0 else -2.9
        for i in range(3):
            x, y = corners[-1]
            corners += [(x + step, y), (x + step, y - 2.0)]
        x, y = corners[-1]
        corners.append((x, y - 0.6))
    return round_corners(corners, 0.85)


def round_corners(corners, radius):
    """A polyline through the corner points with each inner corner cut by an arc."""
    points = [corners[0]]
    for i in range(1, len(corners) - 1):
        p, c, n = corners[i - 1], corners[i], corners[i + 1]
        a = math.atan2(p[1] - c[1], p[0] - c[0])
        b = math.atan2(n[1] - c[1], n[0] - c[0])
        turn = (b - a + 3 * math.pi) % (2 * math.pi) - math.pi
        half = abs(turn) / 2
        cut = radius / math.tan(half)
        entry = (c[0] + math.cos(a) * cut, c[1] + math.sin(a) * cut)
        leave = (c[0] + math.cos(b) * cut, c[1] + math.sin(b) * cut)
        # centre along the bisector
        bis = a + turn / 2
        dist = radius / math.sin(half)
        centre = (c[0] + math.cos(bis) * dist, c[1] + math.sin(bis) * dist)
        s = math.atan2(entry[1] - centre[1], entry[0] - centre[0])
        e = math.atan2(leave[1] - centre[1], leave[0] - centre[0])
        sweep = (e - s + 3 * math.pi) % (2 * math.pi) - math.pi
        points = join(points, line(*points[-1], *entry), arc(*centre, radius, s, s + sweep))
    return join(points, line(*points[-1], *corners[-1]))


def figure_eight():
    """An upright eight, shrinking a little so its end lies inside its start; it crosses itself in the middle."""
    points = []
    n = 1500
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * t
        s = 1.0 - 0.28 * t
        points.append((4.3 * s * math.sin(2 * a), 6.5 * s * math.cos(a)))
    return points


def loops():
    """Down the screen in three curls (a prolate cycloid), each crossing itself."""
    points = []
    n = 2000
    curls = 3
    for i in range(n + 1):
        s = -math.pi / 2 + (2 * math.pi * curls) * i / n
        points.append((3.4 * math.cos(s) + 0.0, 7.0 - 0.75 * (s + math.pi / 2) - 2.0 * math.sin(s)))
    return points


def two_straights():
    """Two long straights, down the left and up the right, then into the middle."""
    return join(
        line(-3.6, 6.6, -3.6, -4.4), arc(0.0, -4.4, 3.6, math.pi, 2 * math.pi),
        line(3.6, -4.4, 3.6, 4.8), arc(1.8, 4.8, 1.8, 0, math.pi),
        line(0.0, 4.8, 0.0, -1.5))


SHAPES = {
    "serpentine": serpentine,
    "columns": columns,
    "hourglass": hourglass,
    "spiral-in": spiral_in,
    "spiral-out": ellipse_spiral_out,
    "zigzag": zigzag,
    "double-spiral": double_spiral,
    "stairs": stairs,
    "figure-eight": figure_eight,
    "loops": loops,
    "two-straights": two_straights,
}


def fit(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    scale = min((BOX[2] - BOX[0]) / (max(xs) - min(xs)), (BOX[3] - BOX[1]) / (max(ys) - min(ys)), 1.0)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    bx, by = (BOX[0] + BOX[2]) / 2, (BOX[1] + BOX[3]) / 2
    return [((x - cx) * scale + bx, (y - cy) * scale + by) for x, y in points]


def lengths(points):
    out = [0.0]
    for a, b in zip(points, points[1:]):
        out.append(out[-1] + math.dist(a, b))
    return out


def resample(points, spacing):
    cumulative = lengths(points)
    total = cumulative[-1]
    count = max(2, round(total / spacing) + 1)
    knots, j = [], 0
    for i in range(count):
        d = total * i / (count - 1)
        while j + 1 < len(points) - 1 and cumulative[j + 1] < d:
            j += 1
        span = cumulative[j + 1] - cumulative[j]
        u = 0.0 if span == 0 else (d - cumulative[j]) / span
        a, b = points[j], points[j + 1]
        knots.append((a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u))
    return knots


def crossing(a, b, c, d):
    """The parameters (u along ab, v along cd) where two segments cross, or None."""
    rx, ry = b[0] - a[0], b[1] - a[1]
    sx, sy = d[0] - c[0], d[1] - c[1]
    den = rx * sy - ry * sx
    if abs(den) < 1e-12:
        return None
    u = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / den
    v = ((c[0] - a[0]) * ry - (c[1] - a[1]) * rx) / den
    return (u, v) if 0 <= u <= 1 and 0 <= v <= 1 else None


def bridges(points):
    """Path-position ranges of the later pass at every place the track crosses itself."""
    cumulative = lengths(points)
    total = cumulative[-1]
    found = []
    for j in range(len(points) - 1):
        for i in range(j - 2):
            if cumulative[j] - cumulative[i + 1] < 3.0:
                continue
            hit = crossing(points[i], points[i + 1], points[j], points[j + 1])
            if hit:
                at = cumulative[j] + hit[1] * (cumulative[j + 1] - cumulative[j])
                found.append(at)
    ranges = []
    for at in sorted(found):
        lo, hi = max(0.0, at - BRIDGE_HALF_LENGTH), min(total, at + BRIDGE_HALF_LENGTH)
        if ranges and lo <= ranges[-1][1] * total:
            ranges[-1][1] = hi / total
        else:
            ranges.append([lo / total, hi / total])
    return [{"from": round(lo, 4), "to": round(hi, 4)} for lo, hi in ranges]


def write(name):
    fine = fit(SHAPES[name]())
    knots = resample(fine, KNOT_SPACING)
    document = {"spline": {"knots": [{"position": [round(x, 3), round(y, 3)]} for x, y in knots]},
                "bridges": bridges(fine)}
    text = json.dumps(document, indent=1)
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.json").write_text(text + "\n")
    print(f"{name}: {len(knots)} knots, {lengths(knots)[-1]:.1f} units, {len(document['bridges'])} bridges")


def main(names):
    unknown = [n for n in names if n not in SHAPES]
    if unknown:
        sys.exit(f"knots.py: no shape named {', '.join(unknown)} (known: {', '.join(SHAPES)})")
    for name in names or SHAPES:
        write(name)


if __name__ == "__main__":
    main(sys.argv[1:])

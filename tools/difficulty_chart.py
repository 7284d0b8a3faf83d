#!/usr/bin/python3
"""Draws the difficulty report's chart: win rate, median seconds to win and
boosts used per level, one bar per level and autoplayer strength.

    tools/difficulty_chart.py out/difficulty/report.json out/difficulty/report.png

brindle-link --report difficulty calls it with Debian's /usr/bin/python3 and
its matplotlib (python3-matplotlib, installed by scripts/setup).
"""

import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main(source, target):
    with open(source) as f:
        report = json.load(f)
    levels = report["levels"]
    names = [s["name"] for s in report["strengths"]]
    numbers = [entry["level"] for entry in levels]
    panels = [("winRate", "win rate", lambda v: v * 100, "%"),
              ("medianSecondsToWin", "median time to win", lambda v: v, "s"),
              ("meanBoostsUsed", "boosts used per play", lambda v: v, "")]
    fig, axes = plt.subplots(len(panels), 1, figsize=(12, 9), sharex=True)
    width = 0.8 / max(1, len(names))
    for axis, (field, title, scale, unit) in zip(axes, panels):
        for k, name in enumerate(names):
            values = [entry["strengths"][name][field] for entry in levels]
            xs = [n - 0.4 + width * (k + 0.5) for n in numbers]
            axis.bar(xs, [0 if v is None else scale(v) for v in values], width, label=name)
        axis.set_ylabel(f"{title} ({unit})" if unit else title)
        axis.grid(axis="y", alpha=0.3)
    axes[0].set_ylim(0, 105)
    axes[0].legend(title="autoplayer", loc="lower left")
    axes[0].set_title(f"Difficulty: {report['runs']} plays per level and strength (seeds 1..{report['runs']})")
    axes[-1].set_xlabel("level, and under it the number of ball types in play")
    axes[-1].set_xticks(numbers)
    axes[-1].set_xticklabels([f"{entry['level']}\n{entry['types']}" for entry in levels], fontsize=8)
    fig.tight_layout()
    fig.savefig(target, dpi=110)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: difficulty_chart.py REPORT.json CHART.png")
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env bash
# The difficulty report end to end, kept small for CI: the first ten levels,
# two seeds each, on two worker processes. Checks that the three files are
# written and that the JSON has one entry per level with both strengths.
set -euo pipefail
game="$1"
out="$2"
rm -rf "$out"
"$game" --report difficulty --runs 2 --levels 10 --jobs 2 --out "$out" 2>/dev/null
for file in report.json report.csv report.png; do
  [ -s "$out/$file" ] || { echo "missing $out/$file"; exit 1; }
done
/usr/bin/python3 - "$out/report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
levels = report["levels"]
assert [entry["level"] for entry in levels] == list(range(1, 11)), [entry["level"] for entry in levels]
names = [s["name"] for s in report["strengths"]]
assert len(names) >= 2, names
for entry in levels:
    for name in names:
        figures = entry["strengths"][name]
        assert figures["runs"] == 2 and 0.0 <= figures["winRate"] <= 1.0, (entry["level"], name, figures)
print(f"report: {len(levels)} levels, strengths {', '.join(names)}")
PY
[ "$(wc -l < "$out/report.csv")" -eq $((1 + 10 * 2)) ] || { echo "report.csv should have a row per level and strength"; exit 1; }
# A trial's result is its seed's, not its worker's: the first three levels
# played on one process, after no other trials, come out as above.
"$game" --report difficulty --runs 2 --levels 3 --jobs 1 --out "$out/alone" 2>/dev/null
/usr/bin/python3 - "$out/report.json" "$out/alone/report.json" <<'PY'
import json, sys
shared, alone = (json.load(open(path))["levels"] for path in sys.argv[1:])
assert shared[:3] == alone, (shared[:3], alone)
print("report: the first three levels alike on two processes and on one")
PY

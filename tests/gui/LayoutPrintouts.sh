#!/usr/bin/env bash
# Reads back the printouts Layout.ThePlanAndItsWheelArePrinted made in each language it
# ran in (layout-LANGUAGE-plan.pdf, layout-LANGUAGE-wheel.pdf; the pseudo-language's at least) with
# poppler's pdftotext: each is one page, every word lies inside it, none cut at its edge, and what
# must be on it is: the plan's 13 stretches, the wheel's 24 hours (a word wholly off the page is
# not read at all, and is missed there).
#   LayoutPrintouts.sh FOLDER
set -euo pipefail
folder=$1
[[ -s $folder/layout-qps-ploc-plan.pdf ]] || { echo "no printouts in $folder: run the window tests first" >&2; exit 1; }
for plan in "$folder"/layout-*-plan.pdf; do
  language=${plan#"$folder"/layout-}
  language=${language%-plan.pdf}
  for kind in plan wheel; do
    printout=$folder/layout-$language-$kind.pdf
    [[ -s $printout ]] || { echo "missing $printout: run the window tests first" >&2; exit 1; }
    pdftotext -bbox "$printout" - | /usr/bin/python3 -c '
import re, sys
name, kind, html = sys.argv[1], sys.argv[2], sys.stdin.read()
pages = re.findall(r"<page width=\"([\d.]+)\" height=\"([\d.]+)\"", html)
if len(pages) != 1:
    sys.exit(f"{name}: {len(pages)} pages, not one")
width, height = map(float, pages[0])
words = [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in
         re.findall(r"<word xMin=\"([-\d.]+)\" yMin=\"([-\d.]+)\" xMax=\"([-\d.]+)\" yMax=\"([-\d.]+)\">([^<]*)</word>", html)]
faults = [f"  \"{w}\" at {x0:.1f},{y0:.1f}-{x1:.1f},{y1:.1f}" for x0, y0, x1, y1, w in words
          if x0 < 0 or y0 < 0 or x1 > width or y1 > height]
if faults:
    sys.exit(f"{name}: words outside the page of {width} x {height}:\n" + "\n".join(faults))
text = " ".join(w for *_, w in words)
if kind == "plan":
    rows = len(re.findall(r"(?<![\d-])2026-10-2[56] ", text + " "))
    if rows < 13:
        sys.exit(f"{name}: {rows} stretches, not 13:\n{text}")
else:
    missing = [h for h in range(24) if not re.search(rf"(?<![\d:.]){h}(?![\d:.])", text)]
    if missing:
        sys.exit(f"{name}: the hours {missing} are not on the page:\n{text}")
print(f"{name}: one page, {len(words)} words inside it")
' "$printout" "$kind"
  done
done

#!/usr/bin/env bash
# One consultation in the Windows program under Wine, as a user goes it, with real X key presses
# and a real click: 2003, 10, 5 and 1430, each confirmed with Enter; Man opens the right-hand back
# chart, where the dot blinks red and white at (146, 199) with the yellow pointer from the right;
# Enter (BACK) closes the chart again.
#   RoadTest.sh WINE-RUN FOLDER SHOTS WINE-PREFIX
# WINE-RUN is cmake/wine-run; FOLDER is the installed program (the folder the installer and the zip hold), run with nothing
# else on Wine's path; SHOTS receives main.png and chart.png, the windows as Wine shows them.
# Needs an X display without a window manager (CTest starts one with xvfb-run).
set -euo pipefail
wine=$1
folder=$2
shots=$3
export WINEPREFIX=$4
unset WINEPATH QT_QPA_PLATFORM QT_SCALE_FACTOR
rm -rf "$shots"
mkdir -p "$shots"

fail() {
  echo "road test: $*" >&2
  import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}
[[ -f $folder/zentavo.exe ]] || fail "no $folder/zentavo.exe: build the windows-packages target first"

# A Wine session left by an interrupted run would still be bound to its display, long gone.
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first start of a new Wine prefix takes a while; then the window appears.
"$wine" "$folder/zentavo.exe" &
find_window() { timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
main=$(find_window '^Zentavo  v1\.0 $' 120) || true
[[ -n $main ]] || fail "no main window titled 'Zentavo  v1.0 ' appeared"

# The client area's place on the screen: Wine without a window manager draws no frame around a
# window's X window, so the X window is the client area, checked by its size (the main window
# is 714 x 536 with its frame, 706 x 509 within it; a chart 566 x 537, 558 x 510 within).
geometry() { xdotool getwindowgeometry --shell "$1"; }
eval "$(geometry "$main")"
[[ "$WIDTH x $HEIGHT" == "706 x 509" ]] || fail "the main window's client area is $WIDTH x $HEIGHT, not 706 x 509"
main_x=$X main_y=$Y

# Polls until a check holds: each wait below is for what the window shows, never for a time; the
# bound only ends a run whose window never gets there.
wait_until() {
  local bound=$1
  shift
  local deadline=$((SECONDS + bound))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# A fraction of a window's rectangle drawn in dark ink (text), from a screenshot of the screen.
dark_share() { # SHOT X0 Y0 X Y W H
  convert "$1" -crop "$6x$7+$(($2 + $4))+$(($3 + $5))" +repage -colorspace gray -threshold 40% -format '%[fx:1-mean]' info:
}
# The four pillar lines are written: each line's label holds text.
lines_shown() {
  import -window root "$shots/main-now.png"
  local y
  for y in 344 376 408 440; do
    awk -v share="$(dark_share "$shots/main-now.png" "$main_x" "$main_y" 12 "$y" 309 23)" 'BEGIN { exit !(share > 0.02) }' || return 1
  done
}

xdotool windowfocus --sync "$main"
# The program moves the focus to the next field as it takes each entry, before the keys after it.
for entry in 2003 10 5 1430; do
  xdotool type --delay 40 "$entry"
  xdotool key --delay 40 Return
done
wait_until 60 lines_shown || fail "the four pillar lines did not appear after 2003, 10, 5 and 1430"
import -window root -crop "706x509+$main_x+$main_y" +repage "$shots/main.png"
rm -f "$shots/main-now.png"

# Man, clicked with the mouse at the middle of its button (192, 232; 75 x 25).
xdotool mousemove --sync $((main_x + 192 + 37)) $((main_y + 232 + 12)) click 1
chart=$(find_window '^Zentavo v1\.0$' 30) || true
[[ -n $chart ]] || fail "Man opened no chart titled 'Zentavo v1.0'"
eval "$(geometry "$chart")"
[[ "$WIDTH x $HEIGHT" == "558 x 510" ]] || fail "the chart's client area is $WIDTH x $HEIGHT, not 558 x 510"
chart_x=$X chart_y=$Y

# The colour of a pixel of the chart's client area, as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$((chart_x + $2))+$((chart_y + $3))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# The pointer runs from (196, 199) to the dot: yellow between them, nothing drawn to the left.
pointer_shown() { [[ $(pixel "$1" 171 199) == "#FFFF00" && $(pixel "$1" 121 199) != "#FFFF00" ]]; }
marks_drawn() {
  import -window root "$shots/tick.png"
  pointer_shown "$shots/tick.png"
}

# Until the first blink a quarter of a second after the chart opens, the picture's own dot shows;
# the pointer comes with that blink. From then on every screenshot shows the pointer and the dot
# red or white, until both colours have been seen (and at least a dozen screenshots taken).
wait_until 60 marks_drawn || fail "the chart's pointer never appeared"
dots=""
shots_taken=0
pointer_ok=0
until [[ $shots_taken -ge 12 && $dots == *"#FF0000"* && $dots == *"#FFFFFF"* ]] || ((shots_taken >= 400)); do
  import -window root "$shots/tick.png"
  dots+=" $(pixel "$shots/tick.png" 146 199)"
  pointer_shown "$shots/tick.png" && pointer_ok=$((pointer_ok + 1))
  shots_taken=$((shots_taken + 1))
done
echo "dot at (146, 199) in $shots_taken screenshots: $(tr " " "\n" <<<"${dots# }" | sort | uniq -c | tr -s " \n" " ")"
[[ $dots == *"#FF0000"* && $dots == *"#FFFFFF"* ]] || fail "the dot did not blink red and white:$dots"
[[ $(tr ' ' '\n' <<<"$dots" | grep -cvE '^(#FF0000|#FFFFFF|)$') -eq 0 ]] || fail "the dot showed other colours:$dots"
((pointer_ok == shots_taken)) || fail "the yellow pointer from the right was seen in $pointer_ok of $shots_taken screenshots"
rm -f "$shots/tick.png"
import -window root -crop "558x510+$chart_x+$chart_y" +repage "$shots/chart.png"

# BACK is the default button: Enter closes the chart.
xdotool key Return
chart_closed() { [[ -z $(xdotool search --onlyvisible --name '^Zentavo v1\.0$' 2>/dev/null) ]]; }
wait_until 30 chart_closed || fail "Enter did not close the chart"
echo "road test: the road from 2003-10-05 14:30 to the blinking point F1 works"

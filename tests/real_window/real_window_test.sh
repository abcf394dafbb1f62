#!/usr/bin/env bash
# Starts the real game from its run folder under Xvfb with a window manager, plays one cell with
# the mouse, opens the catalogue, and checks screenshots; then closes the game the way a user does,
# through the window manager, and checks that the process is gone.
set -euo pipefail

pixel_check=$1
run_dir=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -f "$work/last.png" ] && cp "$work/last.png" /tmp/tambri-real-window-failure.png && echo "screenshot kept in /tmp/tambri-real-window-failure.png"; exit 1; }

# A free display number.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
export DISPLAY=":${display}"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

(cd "$run_dir" && exec ./tambri) >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# Waits for a window whose title contains $1; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window named '$1'"
  echo "$id"
}
# Absolute position of a window's client area: "x y".
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
shoot() { import -window root "$work/last.png"; }
# check <family> <x> <y> <w> <h> <min> <what>: pixels relative to the origin in $ox $oy.
check() {
  local n
  n=$("$pixel_check" "$work/last.png" "$1" $((ox + $2)) $((oy + $3)) "$4" "$5" "$6") || fail "$7 ($n pixels of $1, wanted $6)"
  echo "ok: $7 ($n pixels of $1)"
}

game_window=$(wait_window "TAMBRI freeware")
sleep 1
read -r ox oy < <(client_origin "$game_window")
echo "game window client area at $ox,$oy"

# Cell 20 (row 1, column 1) lies at (2250, 1845) twips, that is (150, 123) pixels.
xdotool mousemove $((ox + 157)) $((oy + 129)) click 1

# The blink, the computer's random opening and its eight blinks take about 3 seconds.
found=no
for _ in $(seq 30); do
  sleep 0.5
  shoot
  if "$pixel_check" "$work/last.png" red $((ox + 225)) $((oy + 200)) 103 101 12 >/dev/null; then found=yes; break; fi
done
check blue 150 123 17 16 12 "blue cross in the clicked cell"
[ "$found" = yes ] || fail "no red cross in the central 6 x 6 square"
check red 225 200 103 101 12 "red cross in the central 6 x 6 square"
cp "$work/last.png" /tmp/tambri-real-window-game.png

# The catalogue: its button is at (75, 1680) twips, 700 x 735.
xdotool mousemove $((ox + 28)) $((oy + 136)) click 1
catalogue=$(wait_window "CATALOGUE DES SHAREWARES VOLUTREM")
sleep 6.5   # 400 ms before the first run, then 109 frames of at least 40 ms
read -r ox oy < <(client_origin "$catalogue")
echo "catalogue client area at $ox,$oy"
xdotool mousemove $((ox + 45)) $((oy + 397)) click 1   # the first product button
sleep 1
shoot
cp "$work/last.png" /tmp/tambri-real-window-catalogue.png
check black 9 20 212 45 150 "the maker's lettering in the header"
check red 6 70 215 4 300 "the red bar"
check yellow 6 80 197 4 250 "the yellow bar"
check blue 6 90 170 4 300 "the blue bar"
check colourful 262 4 287 205 1500 "the product's screenshot"

xdotool mousemove $((ox + 490)) $((oy + 397)) click 1   # "Quitte"
for _ in $(seq 30); do
  xdotool search --onlyvisible --name "CATALOGUE DES SHAREWARES" >/dev/null 2>&1 || break
  sleep 0.2
done
xdotool search --onlyvisible --name "CATALOGUE DES SHAREWARES" >/dev/null 2>&1 && fail "the catalogue did not close"
echo "ok: the catalogue closed"

# Close the game through the window manager, as its close box does.
wmctrl -c "TAMBRI freeware"
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game is still running after the close request"
echo "ok: the game ended after the close request"
echo "real window test passed"

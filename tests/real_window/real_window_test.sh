#!/usr/bin/env bash
# Starts the real game from its run folder under Xvfb with a window manager, checks that both
# windows are centred by their frames, plays one cell with the mouse, opens the catalogue, and
# checks screenshots; then closes the game the way a user does, through the window manager, and
# checks that the process is gone. Its files live in a private folder, kept on failure.
set -euo pipefail

pixel_check=$1
run_dir=$2
source "$(dirname "$0")/desktop.sh"
private_run real-window

# To standard error, so that a failure inside $(...) is seen too.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null && echo "screen at the failure: $work/failure.png" >&2
  exit 1
}

start_desktop
# No sound server: nothing is heard, and none is started for the game.
export PULSE_SERVER="unix:$work/no-sound-server"
log_frames
start_game "$run_dir"

# check <family> <x> <y> <w> <h> <min> <what>: pixels relative to the origin in $ox $oy.
check() {
  local n
  n=$("$pixel_check" "$work/last.png" "$1" $((ox + $2)) $((oy + $3)) "$4" "$5" "$6") || fail "$7 ($n pixels of $1, wanted $6)"
  echo "ok: $7 ($n pixels of $1)"
}

game_window=$(wait_window "TAMBRI freeware")
check_centred "$game_window" "the game window"
# A frame set once the window is up (decorations toggled from the window menu, another theme) is
# not the game's to follow: the window stays where it is, wherever the user may have moved it.
extents=$(xprop -id "$game_window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
xprop -id "$game_window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "3, 3, 50, 3"
sleep 0.5
moves=$(frame_moves "$game_window")
[ -z "$moves" ] || fail "a frame set once the window was up moved it: $moves"
xprop -id "$game_window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$extents"
echo "ok: a frame set once the window is up does not move it"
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

# check_owner <window> <what>: the window manager is told that the window belongs to the game
# window, which then never rises above it.
check_owner() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ $((owner)) -eq "$game_window" ] ||
    fail "$2 belongs to ${owner:-no window}, not to the game window ($(printf 0x%x "$game_window"))"
  echo "ok: $2 belongs to the game window (WM_TRANSIENT_FOR $owner)"
}

open_about_box "$game_window"
check_owner "$message" "the about box"
close_about_box

# The quit question: its button is at (75, 6360) twips. Tab takes the focus from Oui to Non.
xdotool mousemove $((ox + 28)) $((oy + 448)) click 1
question=$(wait_window "^FIN$")
check_owner "$question" "the quit question"
xdotool key Tab space
for _ in $(seq 30); do xdotool search --onlyvisible --name "^FIN$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^FIN$" >/dev/null 2>&1 && fail "Non did not close the quit question"
kill -0 "$game" 2>/dev/null || fail "Non to the quit question ended the game"
echo "ok: Non closed the quit question and the game goes on"

# The catalogue: its button is at (75, 1680) twips, 700 x 735.
xdotool mousemove $((ox + 28)) $((oy + 136)) click 1
catalogue=$(wait_window "CATALOGUE DES SHAREWARES VOLUTREM")
check_centred "$catalogue" "the catalogue"
check_owner "$catalogue" "the catalogue"
# Only "Quitte" closes it: it asks the window manager (Motif hints: flags, functions, ...) for
# moving alone, with no close and no minimise.
# Function bits: 0x01 all, 0x08 minimise, 0x20 close; flag 0x1: the functions are given.
read -r flags functions _ < <(xprop -id "$catalogue" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,) || true
[ -n "${functions:-}" ] && [ $((flags & 1)) -eq 1 ] && [ $((functions & 0x29)) -eq 0 ] ||
  fail "the catalogue does not ask for no close and no minimise (_MOTIF_WM_HINTS flags ${flags:-none}, functions ${functions:-none})"
echo "ok: the catalogue asks for no close and no minimise (functions $functions)"
# What the window manager makes of it is its own choice (openbox keeps close and minimise).
echo "the window manager offers: $(xprop -id "$catalogue" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')"
read -r ox oy < <(client_origin "$catalogue")
echo "catalogue client area at $ox,$oy"
# The header's first run: 400 ms, then 109 frames of at least 40 ms each, more on a busy machine.
# It is over once its three bars stand in place.
header_done() {
  shoot
  for bar in "red 6 70 215 4 300" "yellow 6 80 197 4 250" "blue 6 90 170 4 300"; do
    set -- $bar
    "$pixel_check" "$work/last.png" "$1" $((ox + $2)) $((oy + $3)) "$4" "$5" "$6" >/dev/null || return 1
  done
}
for _ in $(seq 60); do sleep 0.5; header_done && break; done
xdotool mousemove $((ox + 45)) $((oy + 397)) click 1   # the first product button
sleep 1
shoot
check black 9 20 212 45 150 "the maker's lettering in the header"
check red 6 70 215 4 300 "the red bar"
check yellow 6 80 197 4 250 "the yellow bar"
check blue 6 90 170 4 300 "the blue bar"
check colourful 262 4 287 205 1500 "the product's screenshot"

# iconic <window>: true when the window manager has minimised it.
iconic() { xprop -id "$1" WM_STATE | grep -q "window state: Iconic"; }
# Where the window manager still offers minimise, the catalogue goes with the game window it
# belongs to, and comes back with it: never a hidden modal catalogue behind a dead game window.
xdotool windowminimize "$catalogue"
for _ in $(seq 20); do iconic "$game_window" && break; sleep 0.1; done
iconic "$catalogue" && iconic "$game_window" || fail "minimising the catalogue did not take the game window with it"
wmctrl -ia "$game_window"
for _ in $(seq 20); do iconic "$catalogue" || break; sleep 0.1; done
iconic "$catalogue" && fail "restoring the game window did not bring the catalogue back"
echo "ok: the catalogue is minimised and restored with the game window"
# A close request from the window manager leaves both windows as they are.
wmctrl -ic "$catalogue"
sleep 0.5
xdotool search --onlyvisible --name "CATALOGUE DES SHAREWARES" >/dev/null 2>&1 || fail "a close request closed the catalogue"
kill -0 "$game" 2>/dev/null || fail "a close request on the catalogue ended the game"
echo "ok: a close request leaves the catalogue open"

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

#!/usr/bin/env bash
# Under the window manager $1 (openbox, mutter, kwin or mutter-wayland; see start_desktop), starts
# the real game from its run folder $2 and checks where its windows go: the game window and the
# catalogue centred by their frames, title bars included, and the about box at its place over the
# game window. Window managers differ in what they tell of a frame before the window shows.
set -euo pipefail

window_manager=$1
run_dir=$2
source "$(dirname "$0")/desktop.sh"
private_run "frames-$window_manager"

fail() {
  echo "FAIL ($window_manager): $*" >&2
  exit 1
}

start_desktop "$window_manager"
echo "$window_manager: screen ${screen_w}x$screen_h"
# No sound server: nothing is heard, and none is started for the game.
export PULSE_SERVER="unix:$work/no-sound-server"
log_frames
start_game "$run_dir"

game_window=$(wait_window "TAMBRI freeware")
check_centred "$game_window" "the game window"
open_about_box "$game_window"
close_about_box

# The catalogue: its button is at (75, 1680) twips, 700 x 735.
read -r ox oy < <(client_origin "$game_window")
xdotool mousemove $((ox + 28)) $((oy + 136)) click 1
catalogue=$(wait_window "CATALOGUE DES SHAREWARES VOLUTREM")
check_centred "$catalogue" "the catalogue"

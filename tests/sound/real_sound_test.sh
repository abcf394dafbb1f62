#!/usr/bin/env bash
# Starts a PulseAudio server of its own with a null sink, then lets real_sound_check play sounds
# of several formats through the program's sound output and check, on parecord's recording of the
# sink, what was heard. Then starts the real game afresh under Xvfb, plays its first two moves with
# the mouse while parecord records the sink, and lets fresh_start_check tell how long "Key4" was
# heard on each. Everything lives in a fresh temporary folder and goes at exit.
set -euo pipefail

check=$1
run_dir=$2
fresh_start_check=$3
source "$(dirname "$0")/../real_window/desktop.sh"
work=$(mktemp -d)
server=""
pids=()
private_home
cleanup() {
  end_running "${pids[@]}"
  if [ -n "$server" ]; then
    end_running "$server"
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# To standard error, so that a failure inside $(...) is seen too.
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/pulseaudio.log" ] && sed 's/^/pulseaudio: /' "$work/pulseaudio.log" >&2
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  exit 1
}

for tool in pulseaudio pactl parecord; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages pulseaudio and pulseaudio-utils)"
done

# A private server: its own runtime folder, home and socket, so it neither meets nor disturbs a
# desktop's server; no default script, so no hardware, D-Bus or realtime modules. As root it
# warns that it is meant for a user session, and runs.
mkdir "$work/sons"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
  --realtime=no --high-priority=no --log-target=stderr \
  -L "module-null-sink sink_name=tambri_test" \
  -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  </dev/null >"$work/pulseaudio.log" 2>&1 &
server=$!

export PULSE_SERVER="unix:$work/pulse.sock"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || fail "the sound server stopped at start"
  sleep 0.1
done
pactl info >/dev/null 2>&1 || fail "the sound server did not answer within 10 s"

timeout 180 "$check" "$work/sons" tambri_test.monitor "$run_dir" </dev/null || fail "sounds were not heard as expected (see above)"

# The first moves of a fresh start: the recording runs before the game starts.
start_desktop
parecord --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 --device=tambri_test.monitor \
  >"$work/partie.raw" 2>"$work/parecord.log" &
recorder=$!
pids+=($recorder)
for _ in $(seq 50); do [ -s "$work/partie.raw" ] && break; sleep 0.1; done
[ -s "$work/partie.raw" ] || fail "parecord recorded nothing: $(cat "$work/parecord.log")"
start_game "$run_dir"
window=$(wait_window "TAMBRI freeware")
# The window manager places the window once it shows; a player's first click comes later still.
sleep 0.5
read -r ox oy < <(client_origin "$window")
# Cells 20 and 21 (row 1, columns 1 and 2) lie at (2250, 1845) and (2475, 1845) twips, that is
# (150, 123) and (165, 123) pixels: away from the computer's opening in the central square. The
# blink, the computer's reply and its eight blinks take about 3 seconds.
for x in 157 172; do
  xdotool mousemove $((ox + x)) $((oy + 129)) click 1
  sleep 4
done
# On a busy machine the second reply can come later: the recording goes on until both moves are in
# it, for at most 20 seconds more.
for _ in $(seq 40); do
  "$fresh_start_check" "$work/partie.raw" "$run_dir" 2 >/dev/null 2>&1 && break
  sleep 0.5
done
end_running "$game" "$recorder"
wait "$recorder" 2>/dev/null || true
"$fresh_start_check" "$work/partie.raw" "$run_dir" 2 || fail "Key4 was not heard as expected on the first moves (see above)"

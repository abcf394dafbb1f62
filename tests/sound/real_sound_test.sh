#!/usr/bin/env bash
# Starts a PulseAudio server of its own with a null sink, then lets real_sound_check play sounds
# of several formats through the program's sound output and check, on parecord's recording of the
# sink, what was heard. Everything lives in a fresh temporary folder and goes at exit.
set -euo pipefail

check=$1
run_dir=$2
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/pulseaudio.log" ] && sed 's/^/pulseaudio: /' "$work/pulseaudio.log"
  exit 1
}

for tool in pulseaudio pactl parecord; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages pulseaudio and pulseaudio-utils)"
done

# A private server: its own runtime folder, home and socket, so it neither meets nor disturbs a
# desktop's server; no default script, so no hardware, D-Bus or realtime modules. As root it
# warns that it is meant for a user session, and runs.
mkdir -m 700 "$work/runtime" "$work/home" "$work/sons"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
  --realtime=no --high-priority=no --log-target=stderr \
  -L "module-null-sink sink_name=tambri_test" \
  -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  </dev/null >"$work/pulseaudio.log" 2>&1 &
server=$!

export PULSE_SERVER="unix:$work/pulse.sock" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || fail "the sound server stopped at start"
  sleep 0.1
done
pactl info >/dev/null 2>&1 || fail "the sound server did not answer within 10 s"

timeout 240 "$check" "$work/sons" tambri_test.monitor "$run_dir" </dev/null || fail "sounds were not heard as expected (see above)"

#!/usr/bin/env bash
# Runs the window test program $1 as a native Wayland client of a private weston, through the
# Wayland platform plugin $2.
set -euo pipefail

program=$1
plugin=$2
source "$(dirname "$0")/../support/display.sh"
source "$(dirname "$0")/../support/wayland.sh"
private_run wayland-windows

start_wayland || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
unset DISPLAY
# No sound server: nothing is heard, and none is started for the test.
export PULSE_SERVER="unix:$work/no-sound-server"
QT_QPA_PLATFORM=$plugin "$program"

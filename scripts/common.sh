# Shared by the set-up, run and test scripts: a short line for each step, and a command's whole
# output only when it fails.

say() { echo "tambri: $*"; }

# Runs a command with its output kept aside; prints all of it if the command fails.
quietly() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || cat "$log"
  rm -f "$log"
  return "$status"
}

# Configures a Ninja build folder once; afterwards Ninja itself re-runs CMake when a build file
# changes. A folder left by another generator is started afresh. Extra arguments go to CMake.
configure() {
  local folder=$1
  shift
  if [ -f "$folder/CMakeCache.txt" ] && [ ! -f "$folder/build.ninja" ]; then rm -rf "$folder"; fi
  [ -f "$folder/build.ninja" ] || quietly cmake -S . -B "$folder" -G Ninja "$@"
}

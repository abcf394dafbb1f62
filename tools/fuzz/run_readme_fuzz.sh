#!/usr/bin/env bash
# Builds the readme decoding fuzz target with clang and libFuzzer, then runs it for a bounded time
# from the committed seeds. Fails when the fuzzer finds a crash, a sanitizer report or a wrong
# decoding. Usage: run_readme_fuzz.sh [build folder] (FUZZ_SECONDS sets the time, 20 by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
mkdir -p "$out"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -Werror -I"$root/services" \
  "$root/tools/fuzz/readme_fuzz.cpp" "$root/services/readme_decoding.cpp" -o "$out/readme_fuzz"

# Work on a copy so the committed seeds stay as they are.
corpus="$out/readme_corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
cp "$root"/tools/fuzz/seeds/* "$corpus"/

"$out/readme_fuzz" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$out/" "$corpus" </dev/null

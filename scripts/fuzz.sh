#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them one after the other for the given
# number of seconds each (default 60). Any crash, sanitizer report or broken
# property stops the run with a failure; the input is saved under
# <build>/findings/. New inputs go to <build>/corpus/<target>/, so that later
# runs go on from there; the seeds in fuzz/corpus/<target>/ stay as they are.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_field_text fuzz_cli_options fuzz_layout_notation fuzz_search)

jobs=${TARVEL_JOBS:-2}
build=${TARVEL_FUZZ_BUILD:-build-fuzz}

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER="${TARVEL_FUZZ_CXX:-clang++-14}"
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1
           -artifact_prefix="$build/findings/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "== $target: $seconds s =="
  "$build/$target" "${options[@]}" "$build/corpus/$target" "fuzz/corpus/$target"
done

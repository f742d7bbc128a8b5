#!/usr/bin/env bash
# Builds and runs every test: once in an ordinary build, then the Windows
# programs and their tests under Wine, then the WebAssembly build's tests
# under node, then the release packages, the .deb also installed into a clean
# Debian root, then the Linux tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the run.
# Needs no display: window tests draw offscreen, and the end-to-end tests
# start their own virtual X servers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test

jobs=${TARVEL_JOBS:-2}

# --- stages, timed ---------------------------------------------------------------
# Each stage's wall time is shown as it ends, and all of them in a table at the
# end, also when a stage fails.
stage_names=()
stage_times=()
current_stage=""
run_start=$(date +%s)

print_stage_table() {
    local i
    echo "== stage times =="
    for i in "${!stage_names[@]}"; do
        printf '%8s  %s\n' "${stage_times[$i]}" "${stage_names[$i]}"
    done
    [ -z "$current_stage" ] || printf '%8s  %s\n' "failed" "$current_stage"
    printf '%8s  %s\n' "$(($(date +%s) - run_start)) s" "the whole command"
}
trap print_stage_table EXIT

# stage NAME COMMAND...: runs a stage under the heading "== NAME ==".
stage() {
    local name=$1 start
    shift
    echo "== $name =="
    current_stage=$name
    start=$(date +%s)
    "$@"
    current_stage=""
    stage_names+=("$name")
    stage_times+=("$(($(date +%s) - start)) s")
    echo "== $name: ${stage_times[-1]} =="
}

# The clean-install test needs the release package: it runs after it.
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE clean-install
}

stage "tests" run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_BUILD_TESTS=ON -DTARVEL_BUILD_BENCHMARKS=ON

stage "Windows programs under Wine" bash scripts/test-windows.sh
stage "web" bash scripts/test-web.sh

# The release artifacts: built twice and compared byte for byte, then their
# contents checked; the Windows ones under the Wine session of the step above.
release_packages() {
    bash scripts/package.sh --check
    bash tests/packaging/check_artifacts.sh dist
}
stage "release packages: reproducible, then checked" release_packages

# The .deb on a machine that has only Debian's base system: installed with
# apt into a fresh minimal root, both with and without recommended packages,
# its programs run there, then purged.
stage "release package: installed on a clean Debian 12" ctest --test-dir build --output-on-failure -L clean-install

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
stage "tests under AddressSanitizer + UndefinedBehaviorSanitizer" \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVEL_SANITIZE=ON -DTARVEL_BUILD_TESTS=ON -DTARVEL_BUILD_BENCHMARKS=OFF

# --- fuzz targets ------------------------------------------------------------
# Each libFuzzer target of fuzz/ runs briefly, so that they keep building and
# their properties keep holding; scripts/fuzz.sh runs them for longer.
stage "fuzz targets, 10 s each" bash scripts/fuzz.sh 10

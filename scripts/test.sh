#!/usr/bin/env bash
# Builds and runs every test: once in an ordinary build, then the Windows
# programs and their tests under Wine, then the WebAssembly build's tests
# under node, then the release packages, then the Linux tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer
# report fails the run. Needs no display: window tests draw offscreen, and
# the end-to-end tests start their own virtual X servers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=${TARVEL_JOBS:-2}

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== tests =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== Windows programs under Wine =="
bash scripts/test-windows.sh

echo "== web =="
bash scripts/test-web.sh

# The release artifacts: built twice and compared byte for byte, then their
# contents checked; the Windows ones under the Wine session of the step above.
echo "== release packages: reproducible, then checked =="
bash scripts/package.sh --check
bash tests/packaging/check_artifacts.sh dist

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVEL_SANITIZE=ON -DTARVEL_BUILD_BENCHMARKS=OFF

# --- fuzz targets ------------------------------------------------------------
# Each libFuzzer target of fuzz/ runs briefly, so that they keep building and
# their properties keep holding; scripts/fuzz.sh runs them for longer.
echo "== fuzz targets, 10 s each =="
bash scripts/fuzz.sh 10

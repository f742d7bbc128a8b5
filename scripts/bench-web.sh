#!/usr/bin/env bash
# Runs bench/search_timing built for Linux and in WebAssembly under node, in
# one run: one update of the comparison window, a sweep of 1,001 defenses
# without and with a pattern, and FindBestLayout against the plain walk, each
# figure with its goal; then bench/plan_timing, the re-roll plan of each job
# with its goal.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-release -j "${TARVEL_JOBS:-2}" --target search_timing plan_timing >/dev/null
bash scripts/build-web.sh -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null

native=$(build-release/bench/search_timing)
web=$(node --no-experimental-fetch build-web/bench/search_timing.js)
echo "-- Linux"
echo "$native"
echo "-- WebAssembly under node $(node --version)"
echo "$web"
echo "-- the re-roll plan: Linux"
build-release/bench/plan_timing
echo "-- the re-roll plan: WebAssembly"
node --no-experimental-fetch build-web/bench/plan_timing.js web

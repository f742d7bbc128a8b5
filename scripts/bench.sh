#!/usr/bin/env bash
# Builds the benchmark with optimisations and runs it; the last lines give
# how many times faster FindBestLayout is than the plain walk.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_TESTS=ON
cmake --build build-release -j "${TARVEL_JOBS:-2}" --target search_benchmark
build-release/bench/search_benchmark --benchmark_color=false "$@"

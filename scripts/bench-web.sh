#!/usr/bin/env bash
# Times the search in WebAssembly under node against the same program built
# for Linux, in one run: bench/search_timing, the same source for both. Prints
# each build's times a search and the ratios WebAssembly / Linux.
# Timings on a shared machine vary; the ratios are what to read.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-release -j "${TARVEL_JOBS:-2}" --target search_timing >/dev/null
bash scripts/build-web.sh -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null

native=$(build-release/bench/search_timing)
web=$(node --no-experimental-fetch build-web/bench/search_timing.js)
echo "-- Linux"
echo "$native"
echo "-- WebAssembly under node $(node --version)"
echo "$web"
echo "-- ratio WebAssembly / Linux: median, fastest round"
# Timing lines read "<name> <median> ns (fastest round <fastest> ns)"; the
# lines "ratio <name> <median> <fastest>" compare two timings of one build.
fields() { grep ' ns (fastest round ' | awk '{ print $1, $2, $6 }' | sort; }
join <(echo "$native" | fields) <(echo "$web" | fields) |
    awk '{ printf "%s %.2f %.2f\n", $1, $4 / $2, $5 / $3 }'
echo "-- within each build: Linux median, fastest round; WebAssembly median, fastest round"
ratios() { grep '^ratio ' | awk '{ print $2, $3, $4 }' | sort; }
join <(echo "$native" | ratios) <(echo "$web" | ratios)

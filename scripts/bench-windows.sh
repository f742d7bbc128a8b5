#!/usr/bin/env bash
# Measures the Windows programs against yardsticks in one run, under Wine:
#   - the size of tarvel.exe and tarvel-cli.exe;
#   - the time until tarvel.exe shows its window, against the smallest Win32
#     dialog program (medians of alternating runs);
#   - the search's speed in search_timing.exe under Wine against the same
#     program built for Linux.
# Timings on a shared machine vary; the ratios are what to read.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-release -j "${TARVEL_JOBS:-2}" --target search_timing >/dev/null
bash scripts/build-windows.sh -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null

session="$PWD/build-win64/wine-session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
bash scripts/wine-session.sh start "$session" >/dev/null
# shellcheck disable=SC1091
source "$session/env.sh"

echo "== size =="
for exe in build-win64/win32/tarvel.exe build-win64/cli/tarvel-cli.exe; do
    echo "$(basename "$exe"): $(stat -c %s "$exe") bytes"
done

# Milliseconds from the start of the program until its window $2 is visible.
startup_ms() {
    local start end id
    start=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 </dev/null &
    local pid=$!
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1)
    end=$(date +%s%N)
    wmctrl -i -c "$id"
    wait "$pid" || true
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "== start-up under Wine, $runs runs each, alternating =="
: >"$session/tarvel.ms"
: >"$session/empty.ms"
for _ in $(seq "$runs"); do
    startup_ms build-win64/bench/empty-dialog.exe "empty" >>"$session/empty.ms"
    startup_ms build-win64/win32/tarvel.exe "타르벨" >>"$session/tarvel.ms"
done
empty=$(median <"$session/empty.ms")
tarvel=$(median <"$session/tarvel.ms")
echo "empty dialog: $empty ms; tarvel.exe: $tarvel ms; ratio $(awk -v a="$tarvel" -v b="$empty" 'BEGIN { printf "%.2f", a / b }')"

echo "== search speed: Linux and Windows (Wine) builds of search_timing =="
echo "-- Linux"
build-release/bench/search_timing
echo "-- Windows under Wine"
wine build-win64/bench/search_timing.exe </dev/null 2>/dev/null | tr -d '\r'

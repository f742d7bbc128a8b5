#!/usr/bin/env bash
# The web page's browser suite (tests/web) in Chromium, WebKitGTK and Firefox
# ESR, on the page that scripts/build-web.sh built (build-web/web/tarvel.html):
# builds the Linux build of the window logic that the suite compares the page
# with (build-web-host/), then runs the suite with pytest. Any failure fails
# the run. Arguments go to pytest (-k NAME, -x, --engines=firefox, ...).
#
# Each engine runs in a pytest of its own, the three side by side: a browser
# mostly waits for its driver and its renderer, so on two cores the three
# together take little more than Chromium alone. Each writes to a log of its
# own under build-web-host/, shown once that engine has ended.
set -euo pipefail
cd "$(dirname "$0")/.."

page=build-web/web/tarvel.html
[ -f "$page" ] || { echo "test-web-browser: no $page; run scripts/build-web.sh first" >&2; exit 1; }
cmake -S . -B build-web-host -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-web-host -j "${TARVEL_JOBS:-2}" --target tarvel-window-oracle

# --engines=A,B (or --engines A,B) picks the engines to start; the other
# arguments go to each.
engines=(chromium webkitgtk firefox)
arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
        --engines=*) IFS=, read -r -a engines <<<"${1#--engines=}" ;;
        --engines) IFS=, read -r -a engines <<<"${2:-}"; shift $(($# > 1)) ;;
        *) arguments+=("$1") ;;
    esac
    shift
done

logs=build-web-host/browser-logs
mkdir -p "$logs"
pids=()
for engine in "${engines[@]}"; do
    # Debian's Selenium imports only under Debian's own python3.
    TARVEL_PAGE=$page TARVEL_ORACLE=build-web-host/tests/web/tarvel-window-oracle \
        /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/web --engines="$engine" "${arguments[@]}" \
        >"$logs/$engine.log" 2>&1 </dev/null &
    pids+=($!)
done
failed=()
for i in "${!engines[@]}"; do
    status=0
    wait "${pids[$i]}" || status=$?
    echo "--- ${engines[$i]} (pytest status $status):"
    cat "$logs/${engines[$i]}.log"
    [ "$status" -eq 0 ] || failed+=("${engines[$i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "test-web-browser: the suite failed in ${failed[*]}" >&2
    exit 1
fi

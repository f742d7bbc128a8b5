#!/usr/bin/env bash
# The web page's browser suite (tests/web) in Chromium, WebKitGTK and Firefox
# ESR, on the page that scripts/build-web.sh built (build-web/web/tarvel.html):
# builds the Linux build of the window logic that the suite compares the page
# with (build-web-host/), then runs the suite with pytest. Any failure fails
# the run. Arguments go to pytest (-k NAME, -x, --engines=firefox, ...).
set -euo pipefail
cd "$(dirname "$0")/.."

page=build-web/web/tarvel.html
[ -f "$page" ] || { echo "test-web-browser: no $page; run scripts/build-web.sh first" >&2; exit 1; }
cmake -S . -B build-web-host -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-web-host -j "${TARVEL_JOBS:-2}" --target tarvel-window-oracle

# Debian's Selenium imports only under Debian's own python3.
TARVEL_PAGE=$page TARVEL_ORACLE=build-web-host/tests/web/tarvel-window-oracle \
    /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/web "$@"

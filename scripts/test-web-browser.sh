#!/usr/bin/env bash
# The web page's browser suite (tests/web) in headless Chromium: builds the
# page (build-web/, as scripts/build-web.sh does) and the Linux build of the
# window logic that the suite compares the page with (build-web-host/), then
# runs the suite with pytest. Any failure fails the run.
#
#   scripts/test-web-browser.sh [pytest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${TARVEL_JOBS:-2}
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DTARVEL_BUILD_GUI=OFF >/dev/null
cmake --build build-web -j "$jobs" --target tarvel_page
cmake -S . -B build-web-host -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-web-host -j "$jobs" --target tarvel-window-oracle

# Debian's Selenium imports only under Debian's own python3.
TARVEL_PAGE=build-web/web/tarvel.html \
TARVEL_ORACLE=build-web-host/tests/web/tarvel-window-oracle \
    /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/web "$@"

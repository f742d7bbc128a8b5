#!/usr/bin/env bash
# The web page's pictures in docs/ (web-wide.png, web-narrow.png,
# web-narrow-results.png), taken in headless Chromium from the page that
# scripts/build-web.sh builds.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DTARVEL_BUILD_GUI=OFF >/dev/null
cmake --build build-web -j "${TARVEL_JOBS:-2}" --target tarvel_page
/usr/bin/python3 tests/web/screenshot.py build-web/web/tarvel.html docs

#!/usr/bin/env bash
# Builds the WebAssembly programs (scripts/build-web.sh) and runs their tests
# under node: the engine, window-logic and resource tests, compiled from the
# same sources as on Linux and checked bit for bit alike; then the web page's
# browser suite in Chromium, WebKitGTK and Firefox ESR
# (scripts/test-web-browser.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests need more than the page's build: GoogleTest, Chromium, pytest.
bash scripts/install-deps.sh --test
bash scripts/build-web.sh "$@"
ctest --test-dir build-web --output-on-failure -j "${TARVEL_JOBS:-2}"
bash scripts/test-web-browser.sh

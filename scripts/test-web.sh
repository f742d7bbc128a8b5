#!/usr/bin/env bash
# Builds the WebAssembly programs (scripts/build-web.sh) and runs their tests
# under node: the engine, window-logic and resource tests, compiled from the
# same sources as on Linux and checked bit for bit alike.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-web.sh "$@"
ctest --test-dir build-web --output-on-failure -j "${TARVEL_JOBS:-2}"

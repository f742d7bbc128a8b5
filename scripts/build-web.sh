#!/usr/bin/env bash
# Builds the WebAssembly programs with emscripten into build-web/: the
# engine, window-logic and resource libraries and their tests, which
# scripts/test-web.sh runs under node, and the web page, one file:
# build-web/web/tarvel.html. It installs what the page's build needs
# (install-deps.sh --web) and nothing more; the tests are built too when
# GoogleTest is installed (scripts/test-web.sh installs it). Extra arguments
# go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --web
# emscripten's own tools run under node and look for their modules (acorn)
# where Debian puts them, which a node from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build-web -j "${TARVEL_JOBS:-2}"

#!/usr/bin/env bash
# Builds the window and the command line (build/qt/tarvel, build/cli/tarvel-cli)
# with the packages of install-deps.sh --run, then opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${TARVEL_JOBS:-2}" --target tarvel tarvel-cli
exec build/qt/tarvel

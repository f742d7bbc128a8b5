#!/usr/bin/env bash
# Builds the calculator and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${TARVEL_JOBS:-2}" --target tarvel
exec build/qt/tarvel

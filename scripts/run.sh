#!/usr/bin/env bash
# Builds the window and the command line (build/qt/tarvel, build/cli/tarvel-cli)
# with the packages of install-deps.sh --run, then opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# One target that holds both programs, so that they compile side by side.
cmake --build build -j "${TARVEL_JOBS:-2}" --target tarvel-programs
exec build/qt/tarvel

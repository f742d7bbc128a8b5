#!/usr/bin/env bash
# Cross-builds the Windows programs (tarvel.exe, tarvel-cli.exe) and their
# tests with MinGW-w64 into build-win64/. Needs no Windows and no Wine; the
# tests run under Wine through scripts/test-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build-win64 -j "${TARVEL_JOBS:-2}"
echo "build-windows: $(realpath build-win64/win32/tarvel.exe)"
echo "build-windows: $(realpath build-win64/cli/tarvel-cli.exe)"

#!/usr/bin/env bash
# Cross-builds the Windows programs and runs their tests under Wine, in a
# throwaway Wine session of their own (prefix, virtual display, window
# manager) under build-win64/:
#   - the engine, window-logic, resource and command-line tests as Windows
#     programs;
#   - the Windows window driven through window messages (win32_tests);
#   - tarvel-cli.exe against the Linux tarvel-cli, byte for byte;
#   - tarvel.exe end to end with real key presses.
# Needs the Linux build's tarvel-cli in build/ (scripts/test.sh makes it
# first); builds it when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=${TARVEL_JOBS:-2}

if [ ! -x build/cli/tarvel-cli ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target tarvel-cli
fi
bash scripts/build-windows.sh -DTARVEL_HOST_CLI="$PWD/build/cli/tarvel-cli"

session="$PWD/build-win64/wine-session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
bash scripts/wine-session.sh start "$session"
# Wine ends the desktop, and its desktop process, a second after the last
# program with a window on it has ended: a window program that starts just
# then can find no desktop and end at once, without a window. The probe's
# hidden window keeps the desktop for the whole run; stopping the session
# ends it.
(
    # shellcheck disable=SC1091
    source "$session/env.sh"
    exec wine build-win64/tests/win32/tarvel-probe.exe hold
) >"$session/hold.log" 2>&1 </dev/null &
TARVEL_WINE_SESSION="$session" ctest --test-dir build-win64 --output-on-failure -j "$jobs"

#!/usr/bin/env bash
# Runs a Windows program in the Wine session named by TARVEL_WINE_SESSION
# (made by scripts/wine-session.sh) and exits with its status. The cross
# build's tests run through it.
#
# The program's output goes through files rather than straight through: a
# process that Wine starts in the background would otherwise inherit the
# caller's pipes and keep them open after the program has ended.
set -uo pipefail
session=${TARVEL_WINE_SESSION:-}
if [ -z "$session" ] || [ ! -f "$session/env.sh" ]; then
    echo "wine-run: no Wine session; run the Windows tests with scripts/test-windows.sh" >&2
    exit 1
fi
# shellcheck disable=SC1091
source "$session/env.sh"
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT
wine "$@" >"$out" 2>"$err" </dev/null
status=$?
cat "$out"
cat "$err" >&2
exit $status

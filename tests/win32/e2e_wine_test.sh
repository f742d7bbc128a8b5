#!/usr/bin/env bash
# End-to-end run of tarvel.exe under Wine, driven with real key presses on the
# Wine session's virtual display (TARVEL_WINE_SESSION, with its window
# manager), and read with tarvel-probe.exe:
#   1. without arguments: the window "타르벨" opens with the focus in field
#      1006; Escape and Enter there leave it open; Tab walks 1007-1011, the
#      strip's 1025 and 1026 and back to 1006, Shift+Tab goes back; F1 shows
#      the help failure message; Enter on "프로그램 정보" opens the about box
#      with the version, and Escape, Shift+Escape and Enter close it; Enter
#      and Space on the strip's buttons and Alt+P open the comparison and
#      sweep windows; typed stats and Enter on "계산하기" show the worked
#      example's result; a close request ends the program with status 0;
#   2. with arguments: the same window, and Alt+F4 ends it with status 0.
# Neither run writes a registry key below HKCU\Software or a file into the
# user's folders of the prefix.
#
#   e2e_wine_test.sh TARVEL_EXE PROBE_EXE
set -uo pipefail

readonly WAIT_SECONDS=20

say() { echo "e2e_wine_test: $*"; }
fail() {
    echo "e2e_wine_test: FAIL: $*" >&2
    [ -n "${app_log:-}" ] && [ -s "$app_log" ] && { echo "--- output of tarvel.exe:" >&2; cat "$app_log" >&2; }
    exit 1
}

[ $# -eq 2 ] || { echo "usage: $0 TARVEL_EXE PROBE_EXE" >&2; exit 2; }
tarvel=$(realpath -e "$1") || fail "no program at '$1'"
probe_exe=$(realpath -e "$2") || fail "no probe at '$2'"
session=${TARVEL_WINE_SESSION:-}
[ -n "$session" ] && [ -f "$session/env.sh" ] || fail "no Wine session (run through scripts/test-windows.sh)"
# shellcheck disable=SC1091
source "$session/env.sh"
for tool in xdotool wmctrl xwininfo; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d) || exit 1
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

probe() { wine "$probe_exe" "$@" 2>/dev/null </dev/null | tr -d '\r'; }

# What the program could leave behind: keys below HKCU\Software and files in
# the prefix's user folders. Software\Wine is Wine's own bookkeeping, which
# its user32 updates whenever a program asks for system parameters.
traces() {
    probe registry | grep -v '^Software\\Wine\\'
    (cd "$WINEPREFIX/drive_c/users" && find . -type f | sort)
}

start_app() {
    app_log="$work/tarvel-$1.log"
    shift
    wine "$tarvel" "$@" >"$app_log" 2>&1 </dev/null &
    app_pid=$!
}

# The id of the one visible window titled exactly $1.
find_window() {
    local ids=""
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        ids=$(xdotool search --all --onlyvisible --name "^$1\$" 2>/dev/null) && break
        kill -0 "$app_pid" 2>/dev/null || fail "tarvel.exe ended while \"$1\" was awaited"
        sleep 0.1
    done
    [ -n "$ids" ] || fail "no window titled \"$1\" within ${WAIT_SECONDS} s"
    [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "$(wc -l <<<"$ids") windows titled \"$1\", expected one"
    echo "$ids"
}

wait_gone() {
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        xdotool search --all --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$1\" was still open after ${WAIT_SECONDS} s"
}

keys() { xdotool key --clearmodifiers --delay 60 "$@" || fail "xdotool could not type $*"; }

# Waits until the probe reports the focus on control $1 of the window titled $2.
expect_focus() {
    local seen=""
    for _ in $(seq $((WAIT_SECONDS * 5))); do
        seen=$(probe focus)
        [ "$seen" = "$1 $2" ] && return 0
        sleep 0.2
    done
    fail "the focus is on '$seen', expected control $1 of \"$2\""
}

expect_dialog_line() {
    local seen=""
    for _ in $(seq $((WAIT_SECONDS * 5))); do
        seen=$(probe dialogs)
        grep -qxF "$1" <<<"$seen" && return 0
        sleep 0.2
    done
    fail "no dialog reads '$1'; seen: $seen"
}

expect_exit() {
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "tarvel.exe still ran ${WAIT_SECONDS} s after $1"
    wait "$app_pid"
    local status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "tarvel.exe ended with status $status after $1, expected 0"
}

activate() {
    timeout "$WAIT_SECONDS" xdotool windowactivate --sync "$1" >/dev/null 2>&1 || fail "could not activate $1"
}

window_size() { xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'; }

traces >"$work/traces.before"

# --- run 1 -----------------------------------------------------------------
say "run 1: tarvel.exe without arguments"
start_app plain
win=$(find_window "타르벨") || exit 1
read -r width height < <(window_size "$win")
activate "$win"
expect_focus 1006 "타르벨"

keys Escape Return
expect_focus 1006 "타르벨"
[ "$(find_window "타르벨")" = "$win" ] || fail "Escape or Enter changed the window"
say "Escape and Enter left the window open"

for id in 1007 1008 1009 1010 1011 1025 1026 1006; do
    keys Tab
    expect_focus "$id" "타르벨"
done
keys shift+Tab
expect_focus 1026 "타르벨"
keys Tab
expect_focus 1006 "타르벨"
say "Tab walks 1006-1011, then the strip's 1025 and 1026, in order and Shift+Tab goes back"

keys F1
expect_dialog_line "타르벨 | 도움말을 시작하지 못했습니다."
keys Return
expect_focus 1006 "타르벨"
say "F1 showed the help failure message"

for way in Escape shift+Escape Return; do
    keys shift+Tab shift+Tab shift+Tab Return
    find_window "타르벨 정보" >/dev/null || exit 1
    expect_dialog_line "타르벨 정보 | 타르벨, 타르벨 개발팀 | Copyright (C) 2026 타르벨 개발팀 | 버전 1.0.0.1"
    keys "$way"
    wait_gone "타르벨 정보"
    expect_focus 1011 "타르벨"
    keys Tab Tab Tab
done
say "the about box opened from the button and closed on Escape, Shift+Escape and Enter"

# The strip's buttons by Tab, then the comparison's mnemonic from a field,
# which moves the focus to its button. Each way ends with the focus on the
# button that opened the window.
for way in "shift+Tab shift+Tab Return|잠재능력 비교|1025" "Tab space|방어율별 최적 배치|1026" \
    "Tab alt+p|잠재능력 비교|1025"; do
    IFS='|' read -r typed caption back <<<"$way"
    # shellcheck disable=SC2086
    keys $typed
    find_window "$caption" >/dev/null || exit 1
    keys Escape
    wait_gone "$caption"
    expect_focus "$back" "타르벨"
done
keys Tab Tab
expect_focus 1006 "타르벨"
say "the strip's buttons and Alt+P opened the comparison and sweep windows"

# The worked example, typed.
keys ctrl+a
xdotool type --clearmodifiers --delay 40 "200"
keys Tab ctrl+a
xdotool type --clearmodifiers --delay 40 "50"
keys Tab ctrl+a
xdotool type --clearmodifiers --delay 40 "85"
keys Tab ctrl+a
xdotool type --clearmodifiers --delay 40 "300"
keys Tab Return
for _ in $(seq $((WAIT_SECONDS * 5))); do
    [ "$(probe text 1012)" = "대미지 상승률 : 159.153%" ] && break
    sleep 0.2
done
[ "$(probe text 1012)" = "대미지 상승률 : 159.153%" ] || fail "label 1012 reads '$(probe text 1012)'"
[ "$(probe text 1015)" = "최적 실질 방무 : 95.590000%" ] || fail "label 1015 reads '$(probe text 1015)'"
say "typed stats and Enter on 계산하기 gave the worked example's result"

wmctrl -i -c "$win" || fail "wmctrl could not send the close request"
expect_exit "the close request"
say "run 1: the close request ended tarvel.exe with status 0"

# --- run 2 -----------------------------------------------------------------
say "run 2: tarvel.exe with arguments"
start_app arguments /RestartByRestartManager:1234 --foo -reverse
win2=$(find_window "타르벨") || exit 1
[ "$(window_size "$win2")" = "$width $height" ] || fail "with arguments the window is $(window_size "$win2")"
activate "$win2"
expect_focus 1006 "타르벨"
keys alt+F4
expect_exit "Alt+F4"
say "run 2: same window; Alt+F4 ended tarvel.exe with status 0"

traces >"$work/traces.after"
diff -u "$work/traces.before" "$work/traces.after" >&2 || fail "the runs left registry keys or files behind"
say "PASS"

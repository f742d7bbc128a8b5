#!/usr/bin/env bash
# Pictures of tarvel.exe under Wine for the README: docs/windows-defaults.png
# as it opens, docs/windows-result.png after the worked example (boss damage
# 200, attack 50, ignore-defense 85, monster defense 300) typed and
# calculated, docs/windows-compare.png: the comparison window opened from
# the system menu on that result, with the player's lines 212/131/322 picked
# from the keyboard, docs/windows-plan.png: the re-roll plan window opened
# from that comparison's button with example chances typed, and
# docs/windows-sweep.png with the sweep window opened from the system menu's
# command for it. Uses the Windows build and its test probe in build-win64/
# (scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
[ -f build-win64/win32/tarvel.exe ] || bash scripts/build-windows.sh
probe=build-win64/tests/win32/tarvel-probe.exe
[ -f "$probe" ] || cmake --build build-win64 --target tarvel-probe
session="$PWD/build-win64/wine-session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
bash scripts/wine-session.sh start "$session" >/dev/null
# shellcheck disable=SC1091
source "$session/env.sh"

wine build-win64/win32/tarvel.exe >/dev/null 2>&1 </dev/null &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^타르벨$' | head -n 1)
xdotool windowactivate --sync "$win"
sleep 1

shoot() { xwd -silent -id "$win" | xwdtopnm 2>/dev/null | pnmtopng >"docs/$1"; echo "wrote docs/$1"; }
shoot windows-defaults.png
for value in 200 50 85 300; do
    xdotool key --clearmodifiers ctrl+a
    xdotool type --clearmodifiers --delay 40 "$value"
    xdotool key --clearmodifiers Tab
done
xdotool key --clearmodifiers Return
sleep 1
shoot windows-result.png

# The comparison window's entry of the system menu (IDM_COMPAREBOX).
wine "$probe" syscommand 32 >/dev/null 2>&1 </dev/null
compare=$(timeout 30 xdotool search --sync --onlyvisible --name '^잠재능력 비교$' | head -n 1)
xdotool windowactivate --sync "$compare"
sleep 1
# Entry of each list, weapon to emblem (the emblem's lists start at 공퍼).
for entry in 1 0 1  0 2 0  1 0 0; do
    xdotool key --clearmodifiers Home
    for _ in $(seq "$entry"); do xdotool key --clearmodifiers Down; done
    xdotool key --clearmodifiers Tab
done
sleep 1
win=$compare shoot windows-compare.png

# The last Tab left the focus on 게임 능력치로 채우기; the next button is
# 재설정 계획..., pressed with Space as a player would.
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers space
plan=$(timeout 30 xdotool search --sync --onlyvisible --name '^재설정 계획$' | head -n 1)
xdotool windowactivate --sync "$plan"
sleep 1
# Example chances (not the game's) for each field in Tab order: each item's
# first row with its cost after it, then its trailing row; "-" leaves a
# field as it is (the costs at 1, the target at 99). The emblem has no boss
# field.
for chance in 10 20 5 - 6 15 4  8 20 6 - 5 15 5  20 6 - 15 5  -; do
    if [ "$chance" != - ]; then
        xdotool key --clearmodifiers ctrl+a
        xdotool type --clearmodifiers --delay 40 "$chance"
    fi
    xdotool key --clearmodifiers Tab
done
sleep 1
win=$plan shoot windows-plan.png
xdotool key --clearmodifiers Escape
sleep 1
xdotool windowactivate --sync "$compare"
xdotool key --clearmodifiers Escape
sleep 1
# The sweep entry's command (0x0030), as the system menu sends it.
wine "$probe" syscommand 48 >/dev/null 2>&1 </dev/null
main=$win
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^방어율별 최적 배치$' | head -n 1)
sleep 1
shoot windows-sweep.png
wmctrl -i -c "$win"
sleep 1
win=$main
wmctrl -i -c "$win"
wait "$pid" || true

#!/usr/bin/env bash
# A throwaway Wine installation for running the Windows programs and their
# tests: its own prefix, a Korean font standing in for "맑은 고딕", its own
# virtual display with a window manager, and a wineserver kept running so
# that each program starts quickly.
#
#   wine-session.sh start DIR   makes (or reuses) the session in DIR and
#                               writes DIR/env.sh, which the runners source
#   wine-session.sh stop DIR    ends its processes; the prefix stays
#
# Nothing outside DIR is written: HOME and the XDG folders of Wine and of the
# window manager point inside it.
set -euo pipefail

readonly WAIT_SECONDS=60
readonly KOREAN_FONT=/usr/share/fonts/truetype/nanum/NanumGothic.ttf

die() { echo "wine-session: $*" >&2; exit 1; }

[ $# -eq 2 ] || die "usage: $0 start|stop DIR"
action=$1
mkdir -p "$2"
dir=$(realpath "$2")
prefix="$dir/prefix"

stop_session() {
    [ -f "$dir/env.sh" ] || return 0
    # shellcheck disable=SC1091
    (source "$dir/env.sh" && wineserver -k 2>/dev/null) || true
    for name in openbox xvfb; do
        [ -f "$dir/$name.pid" ] && kill "$(cat "$dir/$name.pid")" 2>/dev/null || true
        rm -f "$dir/$name.pid"
    done
    rm -f "$dir/env.sh"
}

if [ "$action" = stop ]; then
    stop_session
    exit 0
fi
[ "$action" = start ] || die "unknown action '$action'"

for tool in wine wineserver wineboot Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || die "'$tool' is missing (scripts/install-deps.sh installs it)"
done
[ -f "$KOREAN_FONT" ] || die "$KOREAN_FONT is missing (package fonts-nanum)"
stop_session

mkdir -p "$dir/home/.config" "$dir/home/.cache" "$dir/home/.local/share"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache"
export XDG_DATA_HOME="$dir/home/.local/share"

# --- virtual display and window manager ---------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
echo $! >"$dir/xvfb.pid"
display=""
for _ in $(seq $((WAIT_SECONDS * 10))); do
    display=$(head -n 1 "$dir/display" 2>/dev/null || true)
    [[ "$display" =~ ^[0-9]+$ ]] && break
    sleep 0.1
done
[[ "$display" =~ ^[0-9]+$ ]] || die "Xvfb did not start (see $dir/xvfb.log)"
export DISPLAY=":$display"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
echo $! >"$dir/openbox.pid"

# --- prefix --------------------------------------------------------------------
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.tarvel-ready" ]; then
    rm -rf "$prefix"
    timeout "$WAIT_SECONDS" wineboot -i >"$dir/wineboot.log" 2>&1 || die "wineboot failed (see $dir/wineboot.log)"
    wineserver -w
    cp "$KOREAN_FONT" "$prefix/drive_c/windows/Fonts/"
    # "맑은 고딕" and the dialog fonts fall back to NanumGothic; without it
    # Korean text shows as boxes. Written as UTF-16, as regedit reads it.
    printf '%s\r\n' \
        'Windows Registry Editor Version 5.00' '' \
        '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
        '"맑은 고딕"="NanumGothic"' \
        '"Malgun Gothic"="NanumGothic"' '' \
        '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]' \
        '"Tahoma"=hex(7):4e,00,61,00,6e,00,75,00,6d,00,47,00,6f,00,74,00,68,00,69,00,63,00,2e,00,74,00,74,00,66,00,00,00,00,00' \
        '"MS Shell Dlg"=hex(7):4e,00,61,00,6e,00,75,00,6d,00,47,00,6f,00,74,00,68,00,69,00,63,00,2e,00,74,00,74,00,66,00,00,00,00,00' \
        '"MS Shell Dlg 2"=hex(7):4e,00,61,00,6e,00,75,00,6d,00,47,00,6f,00,74,00,68,00,69,00,63,00,2e,00,74,00,74,00,66,00,00,00,00,00' \
        | iconv -f UTF-8 -t UTF-16 >"$dir/fonts.reg"
    wine regedit /S "$(winepath -w "$dir/fonts.reg")" >"$dir/regedit.log" 2>&1 || die "regedit failed (see $dir/regedit.log)"
    wineserver -w
    touch "$prefix/.tarvel-ready"
fi

# Kept running so that each program starts without booting Wine again. The
# first program also starts Wine's services, which stay for the session: they
# are started here, with their output going to a log, so that they never hold
# on to a test's output. (The desktop process does not stay: Wine ends it a
# second after the last program with a window has ended.)
wineserver -p
wine cmd /c exit >"$dir/warmup.log" 2>&1 </dev/null || die "wine does not start (see $dir/warmup.log)"
cat >"$dir/env.sh" <<ENV
export HOME='$HOME' XDG_CONFIG_HOME='$XDG_CONFIG_HOME' XDG_CACHE_HOME='$XDG_CACHE_HOME' XDG_DATA_HOME='$XDG_DATA_HOME'
export WINEPREFIX='$WINEPREFIX' WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
export DISPLAY='$DISPLAY'
# Wine decodes the command line by the Unix locale: UTF-8, whatever the caller's.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
ENV
echo "wine-session: ready in $dir (display $DISPLAY)"

#!/usr/bin/env bash
# End-to-end run of the real executable, as a user and a window manager meet it.
#
#   e2e_window_test.sh PATH_TO_TARVEL
#
# Starts a virtual X display (Xvfb) and a window manager (openbox) of its own,
# then runs the program twice with a fresh, empty HOME each time:
#   1. without arguments: a window titled "타르벨" appears, its size fits the
#      345 x 250 window (the template's 229 units and the strip's 21 under
#      them) and cannot be changed, and its frame is centred in
#      the work area (the about box's over the window's); Escape and Enter typed into
#      it leave it open; Enter on "프로그램 정보" and the entry of the
#      window's context menu open the about box "타르벨 정보", its second
#      entry the comparison window "잠재능력 비교"; with text that
#      is no number in a field, a close request from the window manager
#      (WM_DELETE_WINDOW) ends the process at once with status 0;
#   2. with toolkit and unknown arguments: the same window appears, with the
#      same size and class, and Alt+F4 ends it with status 0;
#   3. in a desktop session of its own (a session bus, the accessibility bus,
#      a screen reader that turns accessibility on): the screen reader finds
#      the window, each field named and each list labelled by the label on
#      its row, each button named by its text without a mnemonic.
# After each run HOME must hold exactly what it held before, and no process
# of the run may still be alive.
# Every wait is bounded; exits 0 on success, 1 with a message otherwise.

set -uo pipefail

readonly WAIT_SECONDS=20

say() { echo "e2e_window_test: $*"; }

app_log=""
fail() {
    echo "e2e_window_test: FAIL: $*" >&2
    if [ -n "$app_log" ] && [ -s "$app_log" ]; then
        echo "--- output of tarvel:" >&2
        cat "$app_log" >&2
    fi
    exit 1
}

[ $# -eq 1 ] || { echo "usage: $0 PATH_TO_TARVEL" >&2; exit 2; }
tarvel=$(realpath -e "$1" 2>/dev/null) || fail "no executable at '$1'"
[ -x "$tarvel" ] || fail "'$tarvel' is not executable"

for tool in Xvfb openbox xdotool xwininfo xprop wmctrl timeout realpath dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (scripts/install-deps.sh installs it)"
done
readonly A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher
readonly READER_PYTHON=/usr/bin/python3
[ -x "$A11Y_LAUNCHER" ] || fail "$A11Y_LAUNCHER is missing (package at-spi2-core)"
"$READER_PYTHON" -c "import pyatspi" 2>/dev/null || fail "pyatspi is missing (package python3-pyatspi)"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-e2e.XXXXXX") || fail "cannot make a temporary directory"
xvfb_pid=""
wm_pid=""
app_pid=""

stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
# The PIDs of the processes whose environment holds HOME=$1: whatever was
# started, directly or not, with that home.
pids_with_home() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        tr '\0' '\n' <"$environ" 2>/dev/null | grep -qxF "HOME=$1" && echo "$pid"
    done
}
cleanup() {
    for pid in $(pids_with_home "$work/bus-home"); do kill "$pid" 2>/dev/null; done
    stop "$app_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# The window title is matched as UTF-8 text.
export LC_ALL=C.UTF-8

# --- virtual display ---------------------------------------------------------
# -displayfd lets the server pick a free display number and report it once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq $((WAIT_SECONDS * 10))); do
    display=$(head -n 1 "$work/display" 2>/dev/null)
    [[ "$display" =~ ^[0-9]+$ ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[[ "$display" =~ ^[0-9]+$ ]] || fail "Xvfb reported no display number within ${WAIT_SECONDS} s"
export DISPLAY=":$display"
say "virtual display $DISPLAY"

# --- window manager ----------------------------------------------------------
# Without one no window becomes active, and nobody turns a close request into
# WM_DELETE_WINDOW. It gets a home of its own so that the program's stays clean.
mkdir -p "$work/wm-home"
HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" XDG_CACHE_HOME="$work/wm-home/.cache" \
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready=0
for _ in $(seq $((WAIT_SECONDS * 10))); do
    if wmctrl -m >/dev/null 2>&1; then wm_ready=1; break; fi
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
    sleep 0.1
done
[ $wm_ready -eq 1 ] || fail "openbox did not take over the display within ${WAIT_SECONDS} s"

# --- helpers -----------------------------------------------------------------

# Set by run 3: what a desktop session adds to the program's environment.
session_env=()

# Starts tarvel with a fresh HOME and the given arguments; sets app_pid, home.
start_app() {
    local run=$1
    shift
    home="$work/home-$run"
    mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state"
    mkdir -m 700 "$home/.runtime"
    # The cache directory lies outside HOME: fontconfig may refresh its cache
    # there when the system's is stale, which is the font library's doing, not
    # the program's. Anything else appearing there counts against the program.
    mkdir -p "$work/cache-$run"
    (cd "$home" && find . | sort) >"$work/home-$run.before"
    app_log="$work/tarvel-$run.log"
    (
        cd "$home" || exit 1
        # Sanitizer settings pass through, so that a sanitized build reports
        # the way the rest of the suite does.
        sanitizer_env=()
        for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
            [ -n "${!name:-}" ] && sanitizer_env+=("$name=${!name}")
        done
        exec env -i PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "${sanitizer_env[@]}" \
            "${session_env[@]}" \
            HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
            XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.runtime" \
            XDG_CACHE_HOME="$work/cache-$run" \
            "$tarvel" "$@"
    ) >"$app_log" 2>&1 &
    app_pid=$!
}

# Prints the id of the one visible window of the program whose title is
# exactly $1, waiting for it at most WAIT_SECONDS.
find_window() {
    local title=$1 ids="" count
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        ids=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^${title}\$" 2>/dev/null) && break
        kill -0 "$app_pid" 2>/dev/null || fail "tarvel ended while a window titled \"$title\" was awaited"
        sleep 0.1
    done
    [ -n "$ids" ] || fail "no window titled \"$title\" appeared within ${WAIT_SECONDS} s"
    count=$(wc -l <<<"$ids")
    [ "$count" -eq 1 ] || fail "$count visible windows titled \"$title\", expected one"
    echo "$ids"
}

# Waits until no visible window titled $1 belongs to the program.
wait_window_gone() {
    local title=$1
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        xdotool search --all --onlyvisible --pid "$app_pid" --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window titled \"$title\" was still open after ${WAIT_SECONDS} s"
}

# Prints "WIDTH HEIGHT" of a window's client area.
window_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# Fails unless the window manager was told that the window's size is fixed at
# its current size.
check_fixed_size() {
    local win=$1 width=$2 height=$3 hints min max
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
    max=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ] ||
        fail "the window can be resized (minimum '$min', maximum '$max')"
    [ "$min" = "$width $height" ] ||
        fail "the fixed size $min differs from the window's size $width $height"
}

# Prints "LEFT TOP WIDTH HEIGHT" of a window's frame: its client area grown by
# the frame extents that the window manager reports.
frame_rect() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ -n "$b" ] || fail "the window manager reports no frame for $1"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Fails unless the frame of window $1 is centred (to the pixel that an odd
# size allows) on the rectangle "LEFT TOP WIDTH HEIGHT" given as $2, named $3.
check_centred() {
    local fx fy fw fh ox oy ow oh dx dy
    read -r fx fy fw fh < <(frame_rect "$1")
    read -r ox oy ow oh <<<"$2"
    dx=$(((2 * fx + fw) - (2 * ox + ow)))
    dy=$(((2 * fy + fh) - (2 * oy + oh)))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
        fail "the frame $fx,$fy ${fw}x$fh is off the centre of $3 ($2) by $((dx / 2)),$((dy / 2)) pixels"
}

# Sends a close request the way a window manager does (WM_DELETE_WINDOW, via
# openbox) and checks that the process ends with status 0.
close_and_expect_exit() {
    wmctrl -i -c "$1" || fail "wmctrl could not send the close request"
    expect_exit "the close request"
}

# Waits for the process to end after $1 and checks that its status is 0.
expect_exit() {
    local what=$1 status
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "tarvel still ran ${WAIT_SECONDS} s after $what"
    wait "$app_pid"
    status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "tarvel ended with status $status after $what, expected 0"
}

# Waits until the program shows exactly $1 visible windows, menus included.
wait_window_count() {
    local want=$1 count=""
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        count=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "" 2>/dev/null | wc -l)
        [ "$count" -eq "$want" ] && return 0
        sleep 0.1
    done
    fail "tarvel showed $count windows, not $want, for ${WAIT_SECONDS} s"
}

activate() {
    timeout "$WAIT_SECONDS" xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        fail "the window could not be activated"
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || fail "the window did not become active"
}

# Fails if the run changed anything below its HOME, or put anything but
# fontconfig's cache into its cache directory.
check_home_untouched() {
    local run=$1 cached
    cached=$(find "$work/cache-$run" -mindepth 1 -maxdepth 1 ! -name fontconfig)
    [ -z "$cached" ] || fail "run '$run' wrote into its cache directory: $cached"
    (cd "$work/home-$run" && find . | sort) >"$work/home-$run.after"
    if ! diff -u "$work/home-$run.before" "$work/home-$run.after" >"$work/home-$run.diff"; then
        cat "$work/home-$run.diff" >&2
        fail "run '$run' left files behind in its HOME"
    fi
}

# Fails if a process of the run outlives the program: everything the run
# starts, directly or not, inherits its HOME.
check_no_process_left() {
    local run=$1 pid left=""
    for pid in $(pids_with_home "$work/home-$run"); do
        left+="$(ps -o pid=,args= -p "$pid")"$'\n'
    done
    [ -z "$left" ] || fail "run '$run' left processes behind:"$'\n'"$left"
}

# Right-clicks the window's background and waits for its context menu: one
# more visible window of the program. Once in CI, under the sanitizers and a
# full machine, a right click just after a box had closed opened no menu; 13
# runs in the same build did not show it again. A user clicks again, and so
# does this, once, after a few seconds; a second miss fails.
open_context_menu() {
    local win=$1 count
    wait_window_count 1
    activate "$win"
    xdotool mousemove --window "$win" 4 4 click 3 || fail "xdotool could not right-click the window"
    for _ in $(seq 50); do
        count=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "" 2>/dev/null | wc -l)
        [ "$count" -eq 2 ] && return 0
        sleep 0.1
    done
    say "no context menu 5 s after a right click; clicking once more"
    xdotool mousemove --window "$win" 4 4 click 3 || fail "xdotool could not right-click the window"
    wait_window_count 2
}

type_keys() {
    xdotool key --clearmodifiers "$@" || fail "xdotool could not type $*"
}

# --- run 1: no arguments -----------------------------------------------------
say "run 1: tarvel without arguments"
start_app plain
win=$(find_window "타르벨") || exit 1
read -r width height < <(window_size "$win")
say "window $win, client area ${width}x${height}"

# Dialog units turn into pixels through the metrics of whatever font stands in
# for the template's: a horizontal unit is a quarter of the average character
# width, a vertical one an eighth of the character height. Without the font's
# metrics only plausibility can be checked: a 9-point font gives one to four
# pixels per unit in each direction, and the two units differ by less than a
# third (0.75 <= (width / 345) / (height / 250) <= 4/3).
[ "$width" -ge 345 ] && [ "$width" -le $((4 * 345)) ] &&
    [ "$height" -ge 250 ] && [ "$height" -le $((4 * 250)) ] ||
    fail "${width}x${height} is not 1 to 4 pixels per dialog unit of the 345x250 window"
[ $((4 * 250 * width)) -ge $((3 * 345 * height)) ] && [ $((3 * 250 * width)) -le $((4 * 345 * height)) ] ||
    fail "${width}x${height} distorts the proportions 345:250 of the window"
check_fixed_size "$win" "$width" "$height"
# The class is ASCII, as the X11 property is Latin-1, and names the desktop
# entry; the title stays Korean.
wm_class=$(xprop -id "$win" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "tarvel", "tarvel"' ] || fail "the window's class is $wm_class"

activate "$win"
work_area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }')
check_centred "$win" "$work_area" "the work area"

# Escape and Enter with the focus in the first edit field; then Tab to the
# fifth tab stop after it, "프로그램 정보", and Enter opens the about box.
# Keys are handled in the order typed, so once the about box is up, Escape
# and the first Enter have been handled and the window must still be open.
type_keys Escape Return
type_keys Tab Tab Tab Tab Tab Return
about=$(find_window "타르벨 정보") || exit 1
check_centred "$about" "$(frame_rect "$win")" "the main window"
type_keys Escape
wait_window_gone "타르벨 정보"
kill -0 "$app_pid" 2>/dev/null || fail "tarvel ended after Escape and Enter"
[ "$(find_window "타르벨")" = "$win" ] || fail "the main window changed after Escape and Enter"
say "Escape and Enter left the window open (about box $about came and went)"
say "the window's frame opened centred in the work area, the about box's over it"

# A right click on the window's background opens its context menu, a window
# of its own that takes the keys; its first entry opens the about box.
open_context_menu "$win"
type_keys Down Return
find_window "타르벨 정보" >/dev/null || exit 1
type_keys Return
wait_window_gone "타르벨 정보"
say "the context menu's entry opened the about box"

# Its second entry calculates and opens the comparison window over the main
# window; Escape closes it.
open_context_menu "$win"
type_keys Down Down Return
compare=$(find_window "잠재능력 비교") || exit 1
check_centred "$compare" "$(frame_rect "$win")" "the main window"
type_keys Escape
wait_window_gone "잠재능력 비교"
say "the context menu's second entry opened the comparison window ($compare), Escape closed it"

# Text that is no number in the first field does not hold up the close.
wait_window_count 1
activate "$win"
type_keys Tab
xdotool type --clearmodifiers "abc" || fail "xdotool could not type into the field"
close_and_expect_exit "$win"
check_home_untouched plain
check_no_process_left plain
say "run 1: the close request ended tarvel with status 0 despite the field; HOME untouched"

# --- run 2: arguments the toolkit would act on, and an unknown one -----------
say "run 2: tarvel with arguments"
start_app arguments -reverse -style fusion -name other -qwindowtitle Other \
    -qwindowgeometry 200x150+0+0 --foo
win2=$(find_window "타르벨") || exit 1
read -r width2 height2 < <(window_size "$win2")
[ "$width2 $height2" = "$width $height" ] ||
    fail "with arguments the window is ${width2}x${height2}, without ${width}x${height}"
check_fixed_size "$win2" "$width2" "$height2"
wm_class2=$(xprop -id "$win2" WM_CLASS)
[ "$wm_class2" = "$wm_class" ] || fail "with arguments $wm_class2, without $wm_class"
activate "$win2"
type_keys alt+F4
expect_exit "Alt+F4"
check_home_untouched arguments
check_no_process_left arguments
say "run 2: same title, size and class; Alt+F4 ended it with status 0; HOME untouched"

# --- run 3: a desktop session with a screen reader ---------------------------
say "run 3: tarvel in a desktop session with a screen reader"
bus_home="$work/bus-home"
mkdir -p "$bus_home"
HOME="$bus_home" dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" >"$work/dbus.log" 2>&1 &
bus_address=""
for _ in $(seq $((WAIT_SECONDS * 10))); do
    bus_address=$(head -n 1 "$work/bus-address" 2>/dev/null)
    [ -n "$bus_address" ] && break
    sleep 0.1
done
[ -n "$bus_address" ] || fail "the session bus did not start"
on_bus() { DBUS_SESSION_BUS_ADDRESS="$bus_address" HOME="$bus_home" "$@"; }
on_bus "$A11Y_LAUNCHER" --launch-immediately >"$work/a11y.log" 2>&1 &
for _ in $(seq $((WAIT_SECONDS * 10))); do
    on_bus dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
done
# What a screen reader does when it starts.
on_bus dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus did not start"

session_env=("DBUS_SESSION_BUS_ADDRESS=$bus_address")
start_app desktop
win3=$(find_window "타르벨") || exit 1
heard=$(on_bus timeout "$WAIT_SECONDS" "$READER_PYTHON" "$(dirname "$0")/atspi_reader.py") ||
    fail "the screen reader did not find the window"
expected="text|5. 보공+댐퍼(%) :|5. 보공+댐퍼(%) :
text|6. 공(마력)퍼(%) :|6. 공(마력)퍼(%) :
text|7. 실질 방무(%) :|7. 실질 방무(%) :
text|8. 몬스터 방어율(%) :|8. 몬스터 방어율(%) :
push button|계산하기|
push button|프로그램 정보|
combo box|40|1. 방무 선두 옵션(%) :
combo box|40|2. 보공 선두 옵션(%) :
combo box|30|3. 보공 후미 옵션(%) :
push button|잠재능력 비교...|
push button|방어율별 최적 배치...|"
[ "$heard" = "$expected" ] || fail "the screen reader heard:"$'\n'"$heard"
close_and_expect_exit "$win3"
check_home_untouched desktop
check_no_process_left desktop
say "run 3: the screen reader found every field and list named by its label, every button by its text"

say "PASS"

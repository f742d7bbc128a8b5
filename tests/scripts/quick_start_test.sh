#!/usr/bin/env bash
# The README's quick start and the sections after it, as a new user follows
# them in a fresh clone of the current commit (changes not committed are left
# out):
#   1. a build of the window alone (`--target tarvel`), as the quick start
#      used to make: `cmake --install` refuses it before copying anything,
#      and names what is missing;
#   2. ./scripts/run.sh on a virtual display of the test's own: the window
#      "타르벨" appears, and a close request from the window manager ends it
#      and the script with status 0;
#   3. build/cli/tarvel-cli --version answers;
#   4. cmake --install build --prefix <scratch> succeeds, and the installed
#      tarvel-cli answers the same.
# run.sh builds in the clone's build/, on top of step 1's objects: it builds
# what is missing, as it would after any earlier build.
#
#   quick_start_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail

readonly WINDOW_TITLE="타르벨"

say() { echo "quick_start_test: $*"; }
fail() { echo "quick_start_test: FAIL: $*" >&2; exit 1; }

# --- inside the virtual display (xvfb-run runs this script again) -----------
# Runs run.sh, waits for its window, asks the window manager to close it;
# exits with run.sh's status.
if [ "${1:-}" = --on-display ]; then
    clone=$2 log=$3
    openbox --sm-disable >"$log.openbox" 2>&1 &
    wm_pid=$!
    trap 'kill $wm_pid 2>/dev/null' EXIT
    for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    (cd "$clone" && exec ./scripts/run.sh) >"$log" 2>&1 &
    run_pid=$!
    window=""
    # The wait includes run.sh's build.
    for _ in $(seq 1500); do
        window=$(xdotool search --name "^$WINDOW_TITLE\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 $run_pid 2>/dev/null || break
        sleep 1
    done
    if [ -z "$window" ]; then
        kill $run_pid 2>/dev/null
        echo "run.sh showed no window '$WINDOW_TITLE'" >&2
        exit 1
    fi
    echo "window $window appeared"
    wmctrl -i -c "$window"
    for _ in $(seq 200); do kill -0 $run_pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $run_pid 2>/dev/null && { kill $run_pid; echo "the window did not close" >&2; exit 1; }
    wait $run_pid
    exit $?
fi

[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR" >&2; exit 2; }
source_dir=$1
work=$2
for tool in git cmake xvfb-run openbox wmctrl xdotool; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (scripts/install-deps.sh --test installs it)"
done
# The window title is matched as UTF-8 text.
export LC_ALL=C.UTF-8

commit=$(git -C "$source_dir" rev-parse HEAD) || fail "no commit in $source_dir"
[ -z "$(git -C "$source_dir" status --porcelain)" ] || say "testing commit ${commit:0:7}; changes not committed are left out"
rm -rf "$work"
mkdir -p "$work/home"
clone=$work/clone
git clone -q "$source_dir" "$clone" && git -C "$clone" checkout -q --detach "$commit" \
    || fail "cannot clone $source_dir at $commit"
# Whatever the programs write goes to a scratch home.
export HOME=$work/home

# --- 1. a build of the window alone is not installed halfway -----------------
say "window-only build"
(cd "$clone" && cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j "${TARVEL_JOBS:-2}" --target tarvel) \
    >"$work/window-only.log" 2>&1 || { cat "$work/window-only.log" >&2; fail "the window-only build failed"; }
(cd "$clone" && cmake --install build --prefix "$work/window-only-prefix") >"$work/window-only-install.log" 2>&1 \
    && fail "cmake --install of a build without tarvel-cli succeeded"
grep -q "cli/tarvel-cli" "$work/window-only-install.log" \
    || { cat "$work/window-only-install.log" >&2; fail "the refusal does not name tarvel-cli"; }
[ ! -e "$work/window-only-prefix" ] || { find "$work/window-only-prefix" >&2; fail "cmake --install copied files before refusing"; }

# --- 2. run.sh opens the window ------------------------------------------------
say "./scripts/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$0" --on-display "$clone" "$work/run.log" >"$work/display.log" 2>&1 \
    || { cat "$work/display.log" "$work/run.log" >&2; fail "run.sh did not open and close the window"; }

# --- 3. the command line exists ------------------------------------------------
version=$(cd "$clone" && build/cli/tarvel-cli --version) || fail "build/cli/tarvel-cli --version failed"
say "build/cli/tarvel-cli --version: $version"

# --- 4. the installation -----------------------------------------------------
(cd "$clone" && cmake --install build --prefix "$work/prefix") >"$work/install.log" 2>&1 \
    || { cat "$work/install.log" >&2; fail "cmake --install build failed"; }
[ -x "$work/prefix/bin/tarvel" ] || fail "the window was not installed"
installed_version=$("$work/prefix/bin/tarvel-cli" --version) || fail "the installed tarvel-cli does not answer"
[ "$installed_version" = "$version" ] || fail "the installed tarvel-cli says '$installed_version', the build's '$version'"

# The clone's build is large; the logs stay.
rm -rf "$clone" "$work/prefix"
say "passed"

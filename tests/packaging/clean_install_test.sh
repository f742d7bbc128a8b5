#!/usr/bin/env bash
# Installs the .deb into a minimal Debian 12 root, as on a machine that has
# nothing but Debian's base system, and checks what a new user meets there.
#
#   clean_install_test.sh DEB REFERENCE_TARVEL_CLI [WORK]
#
# WORK (default build-package/clean-install) holds everything the test makes
# or downloads: the root built by `debootstrap --variant=minbase bookworm`
# from this machine's own Debian mirror, the downloaded packages (kept for the
# next run), the logs and the pictures. The root gets this machine's apt
# sources and their updates. From a fresh copy of it, the .deb is installed
# with apt twice: once as apt installs by default, once with
# --no-install-recommends. Each time:
#   - tarvel-cli --json writes the same bytes as REFERENCE_TARVEL_CLI;
#   - `fc-list :lang=ko` lists a font, so the window's Korean has glyphs;
#   - tarvel shows its window "타르벨" on a virtual display of the test's own,
#     and WORK/window-<way>.png is a picture of it;
#   - after `apt-get purge tarvel` and `apt-get autoremove --purge` the root
#     has the packages it had before, and no path that tarvel or the packages
#     that came with it installed is left, but for the folders of the base
#     system.
# If apt cannot install the .deb, its own messages are shown and the test
# fails. Needs root (for debootstrap, chroot and the mounts); runs in a mount
# namespace of its own, and unmounts everything it mounted on any exit.
# Exits 0 on success, 1 with a message otherwise.
set -euo pipefail

readonly WAIT_SECONDS=30
readonly SUITE=bookworm
readonly CLI_ARGUMENTS=(--boss-damage 200 --attack 50 --ignore-defense 85 --monster-defense 300 --json)

say() { echo "clean_install_test: $*"; }
fail() { echo "clean_install_test: FAIL: $*" >&2; exit 1; }

[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 DEB REFERENCE_TARVEL_CLI [WORK]" >&2; exit 2; }
deb=$(realpath -e "$1") || fail "no package at '$1' (scripts/package.sh writes it)"
reference_cli=$(realpath -e "$2") || fail "no reference tarvel-cli at '$2'"
work=$(realpath -m "${3:-$(dirname "$0")/../../build-package/clean-install}")

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null && sudo -n true 2>/dev/null ||
        fail "debootstrap, chroot and mount need root: run as root or as a user who may use sudo"
    exec sudo -n bash "$0" "$deb" "$reference_cli" "$work"
fi
# Every mount of the test lives in a namespace of its own: whatever happens,
# none of them is left on the machine.
if [ -z "${TARVEL_CLEAN_INSTALL_NAMESPACE:-}" ]; then
    TARVEL_CLEAN_INSTALL_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$deb" "$reference_cli" "$work"
fi

for tool in debootstrap chroot mount umount findmnt Xvfb xdotool xwd xwdtopnm pnmtopng timeout; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (scripts/install-deps.sh installs it)"
done

# --- the machine's Debian mirror ---------------------------------------------
# The first URI that serves the suite itself, from the deb822 files or the
# one-line list.
debian_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$SUITE" 'BEGIN { RS = "" }
            {
                uris = ""; found = 0
                n = split($0, lines, "\n")
                for (i = 1; i <= n; i++) {
                    if (lines[i] ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", lines[i]); split(lines[i], list, /[ \t]+/); uris = list[1] }
                    if (lines[i] ~ /^Suites:/) { m = split(lines[i], words, /[ \t]+/); for (j = 2; j <= m; j++) if (words[j] == suite) found = 1 }
                    if (lines[i] ~ /^Types:/ && lines[i] !~ /[ \t]deb([ \t]|$)/) { found = -1000 }
                }
                if (found > 0 && uris != "") { print uris; exit }
            }' "$file"
    done
    [ -f /etc/apt/sources.list ] &&
        awk -v suite="$SUITE" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) { print $i; exit }
            }' /etc/apt/sources.list
    return 0
}
mirror=$(debian_mirror | sed -n 1p)
[ -n "$mirror" ] || fail "no '$SUITE' source in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list"

# --- cleanup -----------------------------------------------------------------
readonly base="$work/base" root="$work/root"
xvfb_pid=""
app_pid=""

# The mount points under $work, deepest first.
mounts_under_work() {
    findmnt -rn -o TARGET | awk -v dir="$work/" 'index($0 "/", dir) == 1' | sort -r
}
# Ends every process whose root is under $work (apt's, dpkg's, the window).
end_processes_in_work() {
    local link pid target
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}; pid=${pid%/root}
        target=$(readlink "$link" 2>/dev/null) || continue
        [[ "$target/" == "$work/"* ]] && kill -KILL "$pid" 2>/dev/null
    done
    return 0
}
unmount_all() {
    local target
    end_processes_in_work
    for target in $(mounts_under_work); do
        umount "$target" 2>/dev/null || umount --lazy "$target" || return 1
    done
}
# Removes a root only with nothing mounted in it: a bind-mounted /dev or
# /tmp/.X11-unix would otherwise lose the machine's own files.
remove_tree() {
    [ -z "$(mounts_under_work)" ] || fail "refusing to remove $1 while something is mounted under $work"
    rm -rf --one-file-system "$1"
}
cleanup() {
    local status=$?
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    unmount_all || { echo "clean_install_test: FAIL: could not unmount under $work" >&2; status=1; }
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# --- the root ----------------------------------------------------------------
# in_tree TREE COMMAND...: runs COMMAND in TREE with a plain environment.
# HOME is in /tmp, so that nothing a program writes for its user is taken for
# something the package left.
in_tree() {
    local tree=$1; shift
    chroot "$tree" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/home LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
in_root() { in_tree "$root" "$@"; }
# mount_tree TREE: what programs in TREE need from the machine: /proc, /sys,
# /dev, the X server's sockets, and the package archives of $work.
mount_tree() {
    local tree=$1
    mount -t proc proc "$tree/proc"
    mount -t sysfs sysfs "$tree/sys"
    mount --bind /dev "$tree/dev"
    mount --bind /dev/pts "$tree/dev/pts"
    mkdir -p "$tree/tmp/.X11-unix" "$tree/tmp/home"
    mount --bind /tmp/.X11-unix "$tree/tmp/.X11-unix"
    mount --bind "$work/apt-archives" "$tree/var/cache/apt/archives"
}
# What the root holds: its packages, and every path but the mounted ones and
# /tmp, as ./usr/bin/... (no symbolic link followed).
list_packages() { in_root dpkg-query -W -f '${binary:Package} ${Version}\n' | LC_ALL=C sort; }
list_paths() {
    (cd "$root" && find . \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
        -o -path ./var/cache/apt/archives \) -prune -o -print) | LC_ALL=C sort
}
# The name under which list_paths lists a path of a package: /lib/x is
# ./usr/lib/x when /lib links to usr/lib.
listed_name() {
    local folder
    folder=$(readlink -f "$root${1%/*}")
    echo ".${folder#"$root"}/${1##*/}"
}

mkdir -p "$work"
for dir in "$base" "$root"; do
    if [ -e "$dir" ]; then remove_tree "$dir"; fi
done
test_start=$SECONDS

say "debootstrap --variant=minbase $SUITE from $mirror"
step_start=$SECONDS
# Its downloads are kept in $work, so that a second run fetches nothing again.
mkdir -p "$work/debootstrap-cache"
if ! debootstrap --variant=minbase --cache-dir="$work/debootstrap-cache" "$SUITE" "$base" "$mirror" \
        >"$work/debootstrap.log" 2>&1; then
    tail -n 40 "$work/debootstrap.log" >&2
    fail "debootstrap failed (whole log: $work/debootstrap.log)"
fi
debootstrap_seconds=$((SECONDS - step_start))
say "root built in ${debootstrap_seconds} s"

# The root gets the machine's own sources: the release, its updates and its
# security updates, as an installed Debian 12 has them.
rm -f "$base/etc/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    if [ -f "$file" ]; then cp "$file" "$base$file"; fi
done
# No daemon of a package may start in the root.
printf '#!/bin/sh\nexit 101\n' >"$base/usr/sbin/policy-rc.d"
chmod 0755 "$base/usr/sbin/policy-rc.d"
# The package archives are shared by both installs and kept in $work.
mkdir -p "$work/apt-archives/partial"
# Up to date, as a machine that takes Debian's updates is: the install that
# follows may then add packages but upgrades none.
step_start=$SECONDS
mount_tree "$base"
if ! { in_tree "$base" apt-get update -q && in_tree "$base" apt-get full-upgrade -y -q; } >"$work/apt-upgrade.log" 2>&1; then
    tail -n 40 "$work/apt-upgrade.log" >&2
    fail "the root could not be brought up to date (whole output: $work/apt-upgrade.log)"
fi
unmount_all || fail "could not unmount under $base"
say "root brought up to date in $((SECONDS - step_start)) s: $(grep -E '^[0-9]+ upgraded' "$work/apt-upgrade.log")"

# --- virtual display ---------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq $((WAIT_SECONDS * 10))); do
    display=$(head -n 1 "$work/display" 2>/dev/null || true)
    [[ "$display" =~ ^[0-9]+$ ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[[ "$display" =~ ^[0-9]+$ ]] || fail "Xvfb reported no display number within ${WAIT_SECONDS} s"
say "virtual display :$display"

# --- one install -------------------------------------------------------------
# install_and_check NAME APT_OPTIONS...: the whole round in a fresh copy of the
# base root.
install_and_check() {
    local name=$1; shift
    local log="$work/apt-$name.log" start=$SECONDS
    say "--- install ($name): apt-get install${*:+ $*} ./$(basename "$deb")"
    cp -a "$base" "$root"
    say "fresh copy of the root in $((SECONDS - start)) s"
    mount_tree "$root"
    cp "$deb" "$root/tmp/"
    local packages_before
    packages_before=$(list_packages)
    list_paths >"$work/paths-before-$name.list"

    local install_start=$SECONDS
    if ! in_root apt-get install -y -q "$@" "/tmp/$(basename "$deb")" >"$log" 2>&1; then
        echo "--- apt-get install, last lines of its output:" >&2
        tail -n 40 "$log" >&2
        fail "apt could not install $(basename "$deb") ($name; whole output: $log)"
    fi
    local install_time=$((SECONDS - install_start))
    say "installed in ${install_time} s: $(grep -E '^Need to get|^After this operation' "$log" | tr '\n' ' ')"
    say "$(grep -cE '^Setting up ' "$log") packages set up"

    # The Korean font came with the package.
    local font
    font=$(in_root fc-list :lang=ko family | LC_ALL=C sort | sed -n 1p)
    [ -n "$font" ] || fail "fc-list :lang=ko lists no font in the root ($name)"
    say "fonts with Korean glyphs, e.g. '$font'; the window's font resolves to '$(in_root fc-match -f '%{family}' '맑은 고딕:lang=ko')'"
    local font_package
    for font_package in fonts-nanum fonts-noto-cjk; do
        [ "$(in_root dpkg-query -W -f '${Status}' "$font_package" 2>/dev/null)" = 'install ok installed' ] || continue
        say "$font_package: Installed-Size $(in_root dpkg-query -W -f '${Installed-Size}' "$font_package") KiB"
    done

    # The same answer as the build's own program.
    in_root tarvel-cli "${CLI_ARGUMENTS[@]}" >"$work/cli-$name.out" 2>&1 ||
        { cat "$work/cli-$name.out" >&2; fail "tarvel-cli failed in the root ($name)"; }
    "$reference_cli" "${CLI_ARGUMENTS[@]}" >"$work/cli-reference.out" 2>&1 ||
        { cat "$work/cli-reference.out" >&2; fail "$reference_cli failed"; }
    cmp "$work/cli-$name.out" "$work/cli-reference.out" >&2 ||
        { diff "$work/cli-$name.out" "$work/cli-reference.out" >&2; fail "tarvel-cli in the root and $reference_cli differ ($name)"; }
    say "tarvel-cli ${CLI_ARGUMENTS[*]}: the same bytes as $reference_cli"

    # The window, on the test's display.
    in_root DISPLAY=":$display" tarvel >"$work/tarvel-$name.log" 2>&1 &
    app_pid=$!
    local window tarvel_pid
    window=$(DISPLAY=":$display" timeout "$WAIT_SECONDS" \
        xdotool search --sync --onlyvisible --class '^tarvel$' 2>/dev/null | sed -n 1p) || true
    if [ -z "$window" ]; then
        cat "$work/tarvel-$name.log" >&2
        fail "tarvel showed no window within ${WAIT_SECONDS} s ($name)"
    fi
    # The window is the installed program's: its process runs in the root.
    tarvel_pid=$(DISPLAY=":$display" xdotool getwindowpid "$window")
    [ "$(readlink "/proc/$tarvel_pid/root")" = "$root" ] ||
        fail "the window's process $tarvel_pid does not run in the root ($name)"
    local title
    title=$(DISPLAY=":$display" LC_ALL=C.UTF-8 xdotool getwindowname "$window")
    [ "$title" = "타르벨" ] || fail "the window is titled '$title', not '타르벨' ($name)"
    # Mapped is not yet painted: the picture waits a moment.
    sleep 1
    DISPLAY=":$display" xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$work/window-$name.png" ||
        fail "no picture of the window ($name)"
    kill -0 "$tarvel_pid" 2>/dev/null || { cat "$work/tarvel-$name.log" >&2; fail "tarvel ended on its own ($name)"; }
    kill "$tarvel_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    say "tarvel showed its window '타르벨'; picture: $work/window-$name.png"

    # Purge: nothing of the package, nor of what came with it, is left.
    local new_packages
    new_packages=$(comm -13 <(cut -d ' ' -f 1 <<<"$packages_before") <(list_packages | cut -d ' ' -f 1))
    # shellcheck disable=SC2086
    in_root dpkg-query -L $new_packages | grep '^/' | LC_ALL=C sort -u >"$work/installed-$name.list"
    grep -qx tarvel <<<"$new_packages" || fail "dpkg does not list tarvel as installed ($name)"
    if ! in_root apt-get purge -y -q tarvel >"$work/purge-$name.log" 2>&1 ||
       ! in_root apt-get autoremove --purge -y -q >>"$work/purge-$name.log" 2>&1; then
        tail -n 40 "$work/purge-$name.log" >&2
        fail "apt-get purge tarvel failed ($name)"
    fi
    diff <(echo "$packages_before") <(list_packages) >&2 ||
        fail "after purge and autoremove the root's packages differ from before the install ($name)"
    # Every path the packages installed is gone, but for those that were there
    # before: the folders they share with the base system.
    list_paths >"$work/paths-after-$name.list"
    local path left=()
    while IFS= read -r path; do
        [ "$path" != /. ] || continue
        [ -e "$root$path" ] || [ -L "$root$path" ] || continue
        grep -qxF -- "$(listed_name "$path")" "$work/paths-before-$name.list" || left+=("$path")
    done <"$work/installed-$name.list"
    [ ${#left[@]} -eq 0 ] || fail "apt-get purge left files of the packages it installed ($name): ${left[*]}"
    say "apt-get purge tarvel, autoremove --purge: the same packages as before; of the paths of the" \
        "$(wc -w <<<"$new_packages") packages installed (tarvel among them) only the base system's folders are left"
    # What maintainer scripts made at run time (users, machine-id, folders
    # under /run) is no path of a package, and Debian's purge may keep it.
    comm -13 "$work/paths-before-$name.list" "$work/paths-after-$name.list" |
        grep -vE '^\./var/(log|cache|lib/dpkg|lib/apt)/' >"$work/left-by-scripts-$name.list" || true
    [ ! -s "$work/left-by-scripts-$name.list" ] ||
        say "left by the maintainer scripts of the packages that came with it, not by tarvel:" \
            "$(tr '\n' ' ' <"$work/left-by-scripts-$name.list")"

    unmount_all || fail "could not unmount under $root"
    remove_tree "$root"
    say "round ($name) took $((SECONDS - start)) s"
    install_seconds[$name]=$install_time
}
declare -A install_seconds

install_and_check default
install_and_check no_recommends --no-install-recommends

say "passed in $((SECONDS - test_start)) s: debootstrap ${debootstrap_seconds} s," \
    "install ${install_seconds[default]} s (default), ${install_seconds[no_recommends]} s (--no-install-recommends)"
remove_tree "$base"

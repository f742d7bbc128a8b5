#!/usr/bin/env bash
# Builds the release artifacts of the checked-out commit into dist/:
#   tarvel_<version>_amd64.deb   the Linux programs for Debian 12 (apt install ./...)
#   tarvel-<version>-win64.zip   tarvel.exe, tarvel-cli.exe and 읽어보기.txt
#   tarvel-<version>-web.html    the web page: one file, opened in a browser
#   SHA256SUMS                   the checksums of all three
# The version is the top-level project()'s. Each run starts from a clean copy
# of the commit (`git archive HEAD`: changes not committed are left out) in
# fresh build folders, so the artifacts' bytes depend on the commit alone:
#   - every time (file dates, rcc, changelog, metainfo) is the commit's,
#     SOURCE_DATE_EPOCH;
#   - no folder of the build gets into a program (TARVEL_REPRODUCIBLE), and
#     the Windows executables carry no link time;
#   - the .deb: dpkg-deb sorts its members, clamps their times to
#     SOURCE_DATE_EPOCH, owns them by root, and compresses on one thread;
#   - the zip: scripts/deterministic_zip.py (fixed order, dates and modes,
#     no extra fields).
#
#   scripts/package.sh           build into dist/
#   scripts/package.sh --check   build twice, in two folders, the second
#                                under another time zone, umask and locale,
#                                compare the artifacts byte for byte; dist/
#                                gets the first
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

check=0
case "${1:-}" in
    "") ;;
    --check) check=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
jobs=${TARVEL_JOBS:-2}
work=${TARVEL_PACKAGE_BUILD:-$root/build-package}

# Read once: a commit made during the run changes neither build.
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
if [ -n "$(git status --porcelain)" ]; then
    echo "package: packaging commit ${commit:0:7}; changes not committed are left out" >&2
fi

# Owner-less modes and the commit's time on every file of a tree.
normalize_tree() {
    find "$1" -type d -exec chmod 0755 {} +
    find "$1" -type f -perm /111 -exec chmod 0755 {} +
    find "$1" -type f ! -perm /111 -exec chmod 0644 {} +
    find "$1" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
}

# debian_flags SOURCE NAME: Debian's compiler or linker flags, hardening included.
debian_flags() {
    (cd "$1" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$2")
}

# build_deb SOURCE FOLDER OUT: the Debian package, with Debian's flags, its
# dependencies computed from the programs by dpkg-shlibdeps.
build_deb() {
    local src=$1 dir=$2 out=$3
    # dpkg's tools take the package's tree from debian/<package>.
    local build="$dir/linux" pkg="$dir/deb"
    local stage="$pkg/debian/tarvel"
    # Qt's project setup would give the programs a search path for libraries
    # beside them; Debian's live in the system's folders.
    cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVEL_REPRODUCIBLE=ON \
        -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON \
        -DCMAKE_CXX_FLAGS="$(debian_flags "$src" CPPFLAGS) $(debian_flags "$src" CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(debian_flags "$src" LDFLAGS)"
    cmake --build "$build" -j "$jobs"
    DESTDIR="$stage" cmake --install "$build"
    # As Debian's dh_strip does: no symbols, no compiler notes.
    strip --remove-section=.comment --remove-section=.note "$stage"/usr/bin/*

    local doc="$stage/usr/share/doc/tarvel"
    mkdir -p "$doc" "$stage/DEBIAN"
    cp "$build/packaging/debian/copyright" "$doc/"
    install -D -m 0644 "$src/resources/debian/lintian-overrides" "$stage/usr/share/lintian/overrides/tarvel"
    gzip -9 -n -c "$build/packaging/debian/changelog" >"$doc/changelog.gz"
    cp "$build/packaging/debian/control" "$build/packaging/debian/changelog" "$pkg/debian/"
    (
        cd "$pkg"
        dpkg-shlibdeps -Tdebian/substvars debian/tarvel/usr/bin/*
        dpkg-gencontrol -ptarvel -Pdebian/tarvel -Tdebian/substvars -fdebian/files
        cd debian/tarvel
        find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums
    )
    normalize_tree "$stage"
    dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$stage" "$out/"
}

# build_zip SOURCE FOLDER OUT: the Windows programs, cross-built, in a zip.
build_zip() {
    local src=$1 dir=$2 out=$3
    local build="$dir/win64"
    cmake -S "$src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DTARVEL_REPRODUCIBLE=ON \
        -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=OFF
    cmake --build "$build" -j "$jobs" --target tarvel tarvel-cli
    python3 "$src/scripts/deterministic_zip.py" "$out/tarvel-$(cat "$build/packaging/version")-win64.zip" \
        "tarvel.exe=$build/win32/tarvel.exe" \
        "tarvel-cli.exe=$build/cli/tarvel-cli.exe" \
        "읽어보기.txt=$build/packaging/읽어보기.txt"
}

# build_web SOURCE FOLDER OUT: the one-file web page, built with emscripten.
# Release, as scripts/build-web.sh builds it: code compiled for size
# (MinSizeRel) makes the page's start about twice as long in WebKitGTK
# (bench/web_start), for some 20 KB less page.
build_web() {
    local src=$1 dir=$2 out=$3
    local build="$dir/web"
    NODE_PATH=/usr/share/nodejs emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DTARVEL_REPRODUCIBLE=ON -DTARVEL_BUILD_GUI=OFF -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=OFF
    NODE_PATH=/usr/share/nodejs cmake --build "$build" -j "$jobs" --target tarvel_page
    cp "$build/web/tarvel.html" "$out/tarvel-$(cat "$build/packaging/version")-web.html"
}

# build_all FOLDER: the artifacts and their checksums in FOLDER/dist.
build_all() {
    local dir=$1
    rm -rf "$dir"
    mkdir -p "$dir/src" "$dir/dist"
    git archive --format=tar "$commit" | tar -x -C "$dir/src"
    build_deb "$dir/src" "$dir" "$dir/dist"
    build_zip "$dir/src" "$dir" "$dir/dist"
    build_web "$dir/src" "$dir" "$dir/dist"
    (cd "$dir/dist" && sha256sum -- *.deb *.zip *.html >SHA256SUMS)
}

publish() {
    rm -rf dist
    cp -r "$1/dist" dist
    echo "package: dist/"
    cat dist/SHA256SUMS
}

if [ $check -eq 0 ]; then
    build_all "$work/a"
    publish "$work/a"
    exit 0
fi

build_all "$work/a"
(
    umask 0027
    export TZ=Pacific/Kiritimati LC_ALL=de_DE.UTF-8
    build_all "$work/b"
)
if diff -r "$work/a/dist" "$work/b/dist"; then
    echo "package: two builds in $work/a and $work/b gave the same bytes:"
    publish "$work/a"
else
    echo "package: the two builds differ (listed above)" >&2
    exit 1
fi

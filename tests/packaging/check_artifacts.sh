#!/usr/bin/env bash
# Checks the release artifacts that scripts/package.sh wrote, without
# installing anything:
#   - the file names, the checksums and every version inside carry the
#     top-level project()'s version;
#   - the .deb: its files, its control fields with dependencies computed from
#     the programs, lintian without errors or warnings, the metainfo and the
#     desktop entry through their validators, a manual page that man reads
#     without warnings and that names every option of --help;
#   - the zip: its members in order, no extra fields, the read-me as UTF-8
#     with a byte-order mark and CRLF line ends;
#   - tarvel-cli from the .deb and tarvel-cli.exe from the zip (under Wine,
#     in the session of scripts/wine-session.sh) write the same bytes;
#   - the web page: one file of at most 1 MB whose policy allows its own
#     script and style by hash and nothing else, and which, opened from disk
#     in headless Chromium, shows the results of the .deb's tarvel-cli.
#
#   check_artifacts.sh [DIST]   (default dist/)
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
dist=$(realpath "${1:-dist}")

version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -n 1)
deb="$dist/tarvel_${version}_amd64.deb"
zip="$dist/tarvel-${version}-win64.zip"
web="$dist/tarvel-${version}-web.html"

work=$(mktemp -d) || exit 1
session=${TARVEL_WINE_SESSION_DIR:-$root/build-win64/wine-session}
trap 'bash "$root/scripts/wine-session.sh" stop "$session" >/dev/null 2>&1; rm -rf "$work"' EXIT

passed=0
failed=0
# check NAME COMMAND...: runs one check, its output shown only when it fails.
check() {
    local name=$1; shift
    if "$@" >"$work/check.log" 2>&1; then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        sed 's/^/    /' "$work/check.log"
        failed=$((failed + 1))
    fi
}

# --- the artifacts and their names -------------------------------------------
artifacts_named_by_version() {
    [ -n "$version" ] || { echo "no VERSION in the top-level project()"; return 1; }
    local expected actual
    expected=$(printf '%s\n' SHA256SUMS "$(basename "$deb")" "$(basename "$zip")" "$(basename "$web")" | sort)
    actual=$(ls "$dist" | sort)
    [ "$expected" = "$actual" ] || { diff <(echo "$expected") <(echo "$actual"); return 1; }
    (cd "$dist" && sha256sum --check --strict SHA256SUMS)
}
check "dist/ holds the .deb, the zip, the web page of version $version and their checksums" artifacts_named_by_version
[ -f "$deb" ] && [ -f "$zip" ] || { echo "packaging: $passed passed, $failed failed"; exit 1; }

dpkg-deb -x "$deb" "$work/deb"
mkdir -p "$work/zip"
unzip -q "$zip" -d "$work/zip"
metainfo=$(ls "$work"/deb/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)

# --- the Debian package --------------------------------------------------------
deb_files() {
    local expected=(
        ./usr/bin/tarvel
        ./usr/bin/tarvel-cli
        ./usr/share/applications/tarvel.desktop
        ./usr/share/doc/tarvel/changelog.gz
        ./usr/share/doc/tarvel/copyright
        ./usr/share/icons/hicolor/16x16/apps/tarvel.png
        ./usr/share/icons/hicolor/24x24/apps/tarvel.png
        ./usr/share/icons/hicolor/256x256/apps/tarvel.png
        ./usr/share/icons/hicolor/32x32/apps/tarvel.png
        ./usr/share/icons/hicolor/48x48/apps/tarvel.png
        ./usr/share/icons/hicolor/scalable/apps/tarvel.svg
        ./usr/share/lintian/overrides/tarvel
        ./usr/share/man/ko/man1/tarvel-cli.1.gz
        ./usr/share/man/man1/tarvel-cli.1.gz
        ./usr/share/metainfo/example.tarvel.tarvel.metainfo.xml
    )
    diff <(printf '%s\n' "${expected[@]}") \
         <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
}
check ".deb: exactly the programs, desktop entry, icons, metainfo, manual pages and Debian documents" deb_files

deb_control() {
    local field expected
    for field in Package=tarvel Version="$version" Architecture=amd64; do
        expected=${field#*=}
        [ "$(dpkg-deb -f "$deb" "${field%%=*}")" = "$expected" ] ||
            { echo "${field%%=*}: '$(dpkg-deb -f "$deb" "${field%%=*}")', not '$expected'"; return 1; }
    done
    # Computed by dpkg-shlibdeps: the libraries the programs link, versioned.
    local depends library
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1; do
        [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
            { echo "Depends lacks $library: $depends"; return 1; }
    done
    [[ "$depends" == *"libc6 (>= "* ]] || { echo "libc6 has no version: $depends"; return 1; }
    # Added to them: a font that draws the window's Korean.
    [[ ", $depends," == *", fonts-nanum | fonts-noto-cjk,"* ]] ||
        { echo "Depends lacks the Korean font 'fonts-nanum | fonts-noto-cjk': $depends"; return 1; }
    [ -n "$(dpkg-deb -f "$deb" Installed-Size)" ] || { echo "no Installed-Size"; return 1; }
}
check ".deb control: package, version, architecture, computed dependencies and a Korean font" deb_control

# Warnings fail too: the only one accepted is overridden in the package, with its reason.
check ".deb: lintian finds no error and no warning" \
    lintian --fail-on error,warning --display-info "$deb"

metainfo_valid() {
    appstreamcli validate --no-net "$metainfo" || return 1
    grep -F "<release version=\"$version\"" "$metainfo" &&
        grep -F '<name xml:lang="ko">타르벨</name>' "$metainfo" &&
        grep -F '<summary xml:lang="ko">' "$metainfo" &&
        grep -F '<launchable type="desktop-id">tarvel.desktop</launchable>' "$metainfo"
}
check "metainfo: appstreamcli validate --no-net; Korean name and summary, this version" metainfo_valid

desktop_entry_valid() {
    local entry="$work/deb/usr/share/applications/tarvel.desktop"
    desktop-file-validate "$entry" &&
        grep -x 'Name=타르벨' "$entry" && grep -x 'Icon=tarvel' "$entry" && grep -x 'Exec=tarvel' "$entry"
}
check "desktop entry: desktop-file-validate; name 타르벨, icon and program tarvel" desktop_entry_valid

manual_page() {
    local page="$work/deb/usr/share/man/ko/man1/tarvel-cli.1.gz" text option
    cmp "$page" "$work/deb/usr/share/man/man1/tarvel-cli.1.gz" || return 1
    # As lintian reads it: any groff warning is printed.
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.err") || return 1
    [ ! -s "$work/man.err" ] || { cat "$work/man.err"; return 1; }
    [[ "$text" == *"타르벨 $version"* ]] || { echo "the page does not name version $version"; return 1; }
    for option in $("$work/deb/usr/bin/tarvel-cli" --help | grep -o -- '--[a-z-]*' | sort -u); do
        [[ "$text" == *"$option"* ]] || { echo "the page lacks $option"; return 1; }
    done
}
check "manual page: the same Korean page in man/ko and man/man1, read without warnings, every option of --help" manual_page

# --- the Windows archive -------------------------------------------------------
zip_members() {
    python3 - "$zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    members = archive.infolist()
    names = [m.filename for m in members]
    assert names == ["tarvel.exe", "tarvel-cli.exe", "읽어보기.txt"], names
    for m in members:
        assert m.extra == b"", (m.filename, m.extra)
        assert m.date_time == members[0].date_time, m.filename
    assert members[2].flag_bits & 0x800, "the Korean name is not flagged as UTF-8"
PY
}
check "zip: tarvel.exe, tarvel-cli.exe, 읽어보기.txt in that order, one date, no extra fields" zip_members

readme_for_notepad() {
    local readme="$work/zip/읽어보기.txt"
    [ "$(head -c 3 "$readme" | od -A n -t x1 | tr -d ' ')" = efbbbf ] || { echo "no byte-order mark"; return 1; }
    iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || return 1
    local lines crlf
    lines=$(grep -c '' "$readme")
    crlf=$(grep -c $'\r$' "$readme")
    [ "$lines" -eq "$crlf" ] || { echo "$((lines - crlf)) of $lines lines do not end in CRLF"; return 1; }
    grep -F "타르벨 $version" "$readme"
}
check "읽어보기.txt: UTF-8 with a byte-order mark, CRLF line ends, this version" readme_for_notepad

# --- the same program on both sides ---------------------------------------------
same_answers() {
    bash "$root/scripts/wine-session.sh" start "$session" >/dev/null || return 1
    local arguments
    for arguments in "--version" "--boss-damage 200 --attack 50 --ignore-defense 85 --monster-defense 300 --json"; do
        # shellcheck disable=SC2086
        "$work/deb/usr/bin/tarvel-cli" $arguments >"$work/linux.out" 2>&1 || return 1
        # shellcheck disable=SC2086
        TARVEL_WINE_SESSION="$session" bash "$root/scripts/wine-run.sh" "$work/zip/tarvel-cli.exe" $arguments \
            >"$work/windows.out" 2>&1 || return 1
        cmp "$work/linux.out" "$work/windows.out" || { diff "$work/linux.out" "$work/windows.out"; return 1; }
    done
    [ "$("$work/deb/usr/bin/tarvel-cli" --version)" = "$version" ] || { echo "--version is not $version"; return 1; }
}
check "tarvel-cli from the .deb and tarvel-cli.exe from the zip (Wine): same --version ($version) and result" same_answers

# --- the web page ---------------------------------------------------------------
check "web page: one file of at most 1 MB, its script and style allowed by hash, nothing from outside" \
    /usr/bin/python3 "$root/tests/packaging/check_web_page.py" sealed "$web"
check "web page: opened from disk in headless Chromium, the results of the .deb's tarvel-cli" \
    /usr/bin/python3 "$root/tests/packaging/check_web_page.py" answers "$web" "$work/deb/usr/bin/tarvel-cli"

echo "packaging: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Run as root, or as a user who may use sudo. Packages already present are left alone.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  # Windows programs: cross compiler, and Wine to run them and their tests
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine
  # engine tests and benchmark
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # command-line front end
  libcli11-dev nlohmann-json3-dev
  # UTF-8 to UTF-16 for the window texts
  libutfcpp-dev
  # window
  qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  # the toolkit's own Korean texts, compiled into the window
  qt6-translations-l10n
  # Korean font for the window, decimal-comma locale for the locale tests
  fonts-nanum fontconfig locales
  # virtual display and window manager for the end-to-end test
  xvfb xauth openbox x11-utils xdotool wmctrl
  # the window asks the window manager for its frame over X11
  libxcb1-dev
  # a machine that could autolaunch a session bus, as many desktops can
  dbus-x11
  # a desktop session with a screen reader for the end-to-end test: its buses and an AT-SPI client
  dbus-daemon at-spi2-core python3-pyatspi
  # pictures of the Windows window for the README (scripts/screenshot-windows.sh)
  x11-apps netpbm
  # fuzz targets (scripts/fuzz.sh): clang with libFuzzer and its sanitizer runtimes
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  # release packages (scripts/package.sh): dependencies computed from the programs,
  # the zip writer; their checks: the package, metainfo and desktop entry
  # validators, the zip reader, the manual page reader
  dpkg-dev python3 lintian appstream desktop-file-utils unzip man-db
  # number text, the same on every platform: header-only float parsing and
  # printing; the web build (emscripten, whose programs and tests run under node)
  libfast-float-dev libfmt-dev emscripten nodejs
  # the web page's browser suite, screenshots and start measurement: headless
  # Chromium driven through its WebDriver by Selenium, the suite run by pytest
  chromium chromium-driver python3-selenium python3-pytest
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

need_locale=0
locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$' || need_locale=1

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  echo "install-deps: everything is installed."
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  [ $need_locale -eq 1 ] && echo "install-deps: the locale de_DE.UTF-8 is missing." >&2
  echo "install-deps: run this script as root or as a user who may use sudo." >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ $need_locale -eq 1 ]; then
  echo "install-deps: generating the locale de_DE.UTF-8"
  "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen
fi

#!/usr/bin/env bash
# Installs the Debian packages the project needs; packages already present
# are left alone, and nothing is asked of apt when nothing is missing.
#
#   scripts/install-deps.sh --run    what building and running the window and
#                                    tarvel-cli need (scripts/run.sh)
#   scripts/install-deps.sh --web    what building the web page needs
#                                    (scripts/build-web.sh)
#   scripts/install-deps.sh --test   everything: the run and web sets, plus
#                                    what the tests, the Windows programs, the
#                                    fuzz targets and the release packages
#                                    need, and the locale de_DE.UTF-8 (the
#                                    default)
#   scripts/install-deps.sh --list run|web|test
#                                    prints a set's packages, one a line, and
#                                    installs nothing
#
# Run as root, or as a user who may use sudo: sudo asks for the password on
# the terminal when it needs one. Without a terminal to ask on (and a sudo
# that would ask), or without sudo, it names what is missing and the command
# that installs it, and stops.
set -euo pipefail

# Building and running the window and the command line.
run_packages=(
  # build
  cmake g++ make pkg-config
  # command-line front end
  libcli11-dev nlohmann-json3-dev
  # UTF-8 to UTF-16 for the window texts
  libutfcpp-dev
  # number text, the same on every platform: header-only float parsing and printing
  libfast-float-dev libfmt-dev
  # window
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the window asks the window manager for its frame over X11
  libxcb1-dev
  # the toolkit's own Korean texts, compiled into the window
  qt6-translations-l10n
  # Korean font for the window
  fonts-nanum fontconfig
)

# Building the web page: emscripten, whose tools run under node, the build
# tools, the header-only libraries the shared code uses, and Python for the
# step that makes the page one file.
web_packages=(
  cmake make python3
  emscripten nodejs
  libutfcpp-dev libfast-float-dev libfmt-dev
)

# Everything: the run and web sets and what the tests and the other scripts need.
test_packages=(
  "${run_packages[@]}"
  "${web_packages[@]}"
  # Windows programs: cross compiler, and Wine to run them and their tests
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine
  # engine tests and benchmark
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # window tests
  libqt6test6
  # decimal-comma locale for the locale tests
  locales
  # virtual display and window manager for the end-to-end test
  xvfb xauth openbox x11-utils xdotool wmctrl
  # a machine that could autolaunch a session bus, as many desktops can
  dbus-x11
  # a desktop session with a screen reader for the end-to-end test: its buses and an AT-SPI client
  dbus-daemon at-spi2-core python3-pyatspi
  # pictures of the Windows window for the README (scripts/screenshot-windows.sh)
  x11-apps netpbm
  # fuzz targets (scripts/fuzz.sh): clang with libFuzzer and its sanitizer runtimes
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  # release packages (scripts/package.sh): the commit's sources, dependencies computed
  # from the programs, the zip writer; their checks: the package, metainfo and desktop entry
  # validators, the zip reader, the manual page reader
  git dpkg-dev python3 lintian appstream desktop-file-utils unzip man-db
  # the .deb installed on a clean machine (tests/packaging/clean_install_test.sh): a minimal
  # Debian root built from the mirror, entered in a mount namespace of its own
  debootstrap util-linux
  # the web page's browser suite, screenshots and start measurement: headless
  # Chromium driven through its WebDriver by Selenium, the suite run by pytest
  chromium chromium-driver python3-selenium python3-pytest
  # the same suite in WebKit and Firefox: WebKitGTK's WebDriver with its MiniBrowser (run on
  # Xvfb), and Firefox ESR over its own WebDriver BiDi endpoint through a WebSocket client
  webkit2gtk-driver firefox-esr python3-websocket
)

# The locale the locale tests switch to; set up by the test set only.
test_locale=de_DE.UTF-8
# Uncomments the locale in /etc/locale.gen (or adds it) and generates it. One
# shell command, so that it can be run as it is or shown to the user.
locale_command="sed -i \"s/^# *$test_locale UTF-8\$/$test_locale UTF-8/\" /etc/locale.gen && \
{ grep -qx \"$test_locale UTF-8\" /etc/locale.gen || echo \"$test_locale UTF-8\" >>/etc/locale.gen; } && locale-gen"

usage() { echo "usage: $0 [--run | --web | --test | --list run|web|test]" >&2; exit 2; }

# set_packages NAME: the set's packages into `packages`, whether it wants the locale into `want_locale`.
set_packages() {
  case "$1" in
    run) packages=("${run_packages[@]}"); want_locale=0 ;;
    web) packages=("${web_packages[@]}"); want_locale=0 ;;
    test) packages=("${test_packages[@]}"); want_locale=1 ;;
    *) usage ;;
  esac
  # Each package once, in the set's order.
  local -A seen=()
  local unique=() p
  for p in "${packages[@]}"; do
    [ -n "${seen[$p]:-}" ] || { seen[$p]=1; unique+=("$p"); }
  done
  packages=("${unique[@]}")
}

if [ "${1:-}" = --list ]; then
  [ $# -eq 2 ] || usage
  set_packages "$2"
  printf '%s\n' "${packages[@]}"
  exit 0
fi
[ $# -le 1 ] || usage
option=${1:---test}
case "$option" in
  --run | --web | --test) set_packages "${option#--}" ;;
  *) usage ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

need_locale=0
if [ $want_locale -eq 1 ]; then
  locale -a 2>/dev/null | grep -qiE "^${test_locale%%.*}\.utf-?8\$" || need_locale=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  echo "install-deps: everything is installed."
  exit 0
fi

# stop REASON: what is missing, and the commands that install it.
stop() {
  echo "install-deps: $1" >&2
  if [ ${#missing[@]} -gt 0 ]; then
    echo "install-deps: these packages are missing: ${missing[*]}" >&2
  fi
  if [ $need_locale -eq 1 ]; then
    echo "install-deps: the locale $test_locale is missing." >&2
  fi
  echo "install-deps: install them with:" >&2
  if [ ${#missing[@]} -gt 0 ]; then
    echo "  sudo apt-get update" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  fi
  if [ $need_locale -eq 1 ]; then
    echo "  sudo sh -c '$locale_command'" >&2
  fi
  exit 1
}

# sudo reads the password from the terminal (/dev/tty), not from stdin.
has_terminal() { { true </dev/tty; } 2>/dev/null; }

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif ! command -v sudo >/dev/null 2>&1; then
  stop "this needs root, and sudo is not installed."
elif has_terminal; then
  echo "install-deps: installing as root through sudo, which may ask for your password."
  as_root=(sudo)
elif sudo -n true 2>/dev/null; then
  # No terminal, but this sudo needs no password.
  as_root=(sudo -n)
else
  stop "sudo needs a password, and there is no terminal to ask for it on."
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ $need_locale -eq 1 ]; then
  echo "install-deps: generating the locale $test_locale"
  "${as_root[@]}" sh -c "$locale_command"
fi

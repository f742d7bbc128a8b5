#!/usr/bin/env bash
# Runs install_deps_test.py from a checkout that lies in a folder only its
# owner may enter, as a clone in `mktemp -d` or in /root does, with files only
# their owner may read (a clone made under umask 077): the files it needs are
# copied there, in their places in the tree. As root the test runs the script
# as nobody, who cannot reach this copy; it passes only if where the checkout
# lies does not matter to it.
#
#   install_deps_private_checkout.sh SOURCE_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
source_dir=$1

parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
mode=$(stat -c %a "$parent")
[ "$mode" = 700 ] || { echo "install_deps_private_checkout: FAIL: mktemp -d made mode $mode, not 700" >&2; exit 1; }

checkout=$parent/checkout
(
    umask 077
    for file in scripts/install-deps.sh tests/scripts/install_deps_test.py; do
        mkdir -p "$(dirname "$checkout/$file")"
        cp "$source_dir/$file" "$checkout/$file"
        chmod go-rwx "$checkout/$file"
    done
)
cd "$checkout"
python3 tests/scripts/install_deps_test.py scripts/install-deps.sh

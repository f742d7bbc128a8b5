#!/usr/bin/env bash
# tarvel-cli.exe under Wine writes what the Linux tarvel-cli writes, byte for
# byte, on stdout and stderr, and ends with the same status.
#
#   cli_same_output_test.sh LINUX_TARVEL_CLI WINDOWS_TARVEL_CLI_EXE
#
# Runs in the Wine session named by TARVEL_WINE_SESSION.
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: $0 LINUX_CLI WINDOWS_CLI" >&2; exit 2; }
linux=$1
windows=$2
runner="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run.sh"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# Odds files, named relative to the directory both programs run in; one
# with a Korean name, which Windows must open from the UTF-8 argument.
odds='{"weapon": {"first": {"boss": 10, "attack": 20, "ignore_defense": 5}, "trailing": {"boss": 6, "attack": 15, "ignore_defense": 4}},
 "secondary": {"first": {"boss": 8, "attack": 20, "ignore_defense": 6}, "trailing": {"boss": 5, "attack": 15, "ignore_defense": 5}},
 "emblem": {"first": {"attack": 20, "ignore_defense": 6}, "trailing": {"attack": 15, "ignore_defense": 5}}}'
mkdir "$work/files"
printf '%s\n' "$odds" >"$work/files/odds.json"
printf '%s\n' "$odds" >"$work/files/확률.json"
printf '%s\n' "${odds/\"boss\": 8, /}" >"$work/files/missing-key.json"
cd "$work/files" || exit 1

# One command line a row, arguments separated by "|".
cases=(
    ""
    "--json"
    "--ties|--json"
    "--boss-damage|200|--attack|50|--ignore-defense|85|--monster-defense|300"
    "--job|zero|--ties"
    "--layout|131/131/332|--json"
    "--ignore-defense|60|--json"
    "--ignore-defense|1e-400"
    "--ignore-defense|-0|--monster-defense|0|--layout|222/222/222"
    "--help"
    "--version"
    "--attack"
    "--job|제로"
    "--boss-first|35|--boss-trailing|20|--ignore-defense-first|35"
    "--json=true"
    "--keep|13?/???/332|--ties|--json"
    "--boss-damage|200|--attack|50|--ignore-defense|85|--current|132/131/322"
    "--job|zero|--current|131/131/332|--json"
    "--boss-damage|200|--attack|50|--ignore-defense|85|--sweep-defense|0:1000"
    "--sweep-defense|0:1000:7|--keep|???/???/222|--json"
    "--keep|1??/2??/???|--job|zero"
    "--sweep-defense|5:3"
    "--boss-damage|140|--attack|9|--ignore-defense|93.14068600000002|--current|131/131/332|--stats-include-current"
    "--boss-damage|140|--attack|9|--ignore-defense|93.14068600000002|--current|131/131/332|--stats-include-current|--json"
    "--boss-damage|140|--attack|9|--ignore-defense|79.42|--current|131/131/332|--stats-include-current"
    "--stats-include-current"
    # Refused arguments are quoted escaped and cut short.
    $'--attack|\e[31m1\e[0m'
    "--job|$(printf '제로%.0s' {1..30})"
    "--$(printf 'x%.0s' {1..300})"
    "--boss-damage|200|--attack|50|--ignore-defense|85|--current|121/131/232|--odds|10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5|--plan"
    "--current|121/131/232|--odds-file|odds.json|--plan|--cost|1,1,5|--target|97.5|--json"
    "--job|zero|--current|131/131/332|--odds-file|확률.json|--plan|--json"
    "--current|132/131/322|--odds|10,20,5:0,15,4/8,20,6:5,15,5/20,6:15,5|--plan|--target|100|--json"
    "--current|131/131/332|--odds|10,20,5:6,15,4/8,20,6:5,15,5/20,6:50,50.5"
    "--current|131/131/332|--odds-file|missing-key.json"
    "--current|131/131/332|--odds-file|no-such-file.json"
    "--current|131/131/332|--odds|10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5|--plan|--cost|1,0,1"
    "--plan"
)

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r -a arguments <<<"$row"
    "$linux" "${arguments[@]}" >"$work/linux.out" 2>"$work/linux.err"
    linux_status=$?
    "$runner" "$windows" "${arguments[@]}" >"$work/windows.out" 2>"$work/windows.err"
    windows_status=$?
    if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err" ||
        [ "$linux_status" -ne "$windows_status" ]; then
        echo "FAIL: tarvel-cli ${arguments[*]} (status $linux_status on Linux, $windows_status on Windows)"
        diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -20
        diff <(od -c "$work/linux.err") <(od -c "$work/windows.err") | head -20
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#cases[@]} command lines give the same bytes and status"

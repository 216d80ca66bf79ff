#!/usr/bin/env bash
# Builds the fuzzers and runs each for the given seconds (60 when not given), starting from the sample game's files.
# A finding is left in build-fuzz/findings/ and makes the script fail.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"

seconds=${1:-60}
install_packages clang libclang-rt-14-dev
build fuzz

# The sample game's pictures and scenarios come from the optimised build.
game=build/game
[[ -d $game ]] || fail "build the editor first (./test.sh); the fuzzers start from its sample game."

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$corpus"/{scenario,tables,page} "$findings"
cp "$game"/Scenarios/*.kxscn "$corpus/scenario/"
cp game/UI/*.htm "$corpus/page/"
# A table's first byte says which loader reads it, in the order of tables_fuzzer.cpp.
tables=(Data/terrain.kxdat Data/movement.kxdat Data/weapons.kxdat Data/unittypes.kxdat Data/factions.kxdat
        Data/strings_editor.kxdat Graphics/attack.kxdat Graphics/tileset.kxdat)
# The first 150 rows of each are enough to reach every kind of row, and the tile set's pictures are missing here,
# which makes each of its rows costly.
for i in "${!tables[@]}"; do
    { printf "\\x$(printf %02x "$i")"; head -n 150 "$game/${tables[$i]}"; } >"$corpus/tables/seed-$i"
done

# The loaders log what they refuse: keep that out of the user's documents. Scratch files go to memory where it can
# hold them, since every save is flushed to disk.
export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$ROOT/fuzz/known-leaks
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
HOME=$(mktemp -d) && export HOME
trap 'rm -rf "$HOME"' EXIT
status=0
for target in scenario tables page; do
    say "Fuzzing the ${target} reader for $seconds s"
    "build-fuzz/fuzz-$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus/$target" 2>"build-fuzz/$target.log" || status=1
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY)' "build-fuzz/$target.log" || true
done
((status == 0)) || fail "a fuzzer found a fault; see build-fuzz/findings/ and build-fuzz/*.log"
say "The fuzzers found nothing"

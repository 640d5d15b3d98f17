#!/usr/bin/env bash
# Instructions per shot of one bot play under callgrind: callgrind.sh BUILD_DIR [BOT [SEED [LEVEL]]]
# (LEVEL: a level file, or the number of a built-in level)
set -euo pipefail
build="${1:?build folder}"
bot="${2:-greedy}"
seed="${3:-1}"
level=("${@:4:1}")
out="$(mktemp -d)"
PLINKORA_ASSETS="${PLINKORA_ASSETS:-$build/assets}" valgrind --tool=callgrind --instr-atstart=no \
  --callgrind-out-file="$out/callgrind.out" "$build/tests/bench/sim/sim_play_once" "$bot" "$seed" "${level[@]}" >"$out/play.txt" 2>"$out/valgrind.txt"
shots=$(awk '{print $2}' "$out/play.txt")
ir=$(grep -E "^totals:" "$out/callgrind.out" | head -1 | awk '{print $2}')
echo "$(cat "$out/play.txt")"
echo "instructions $ir, per shot $((ir / (shots > 0 ? shots : 1)))"
echo "profile: $out/callgrind.out (callgrind_annotate $out/callgrind.out)"

#!/usr/bin/env bash
# Proposes the built-in levels with plinkora-level new, by the game's plan: the five modes mixed over
# the whole range, boards that grow taller than the screen, more colours as levels rise, waves of
# difficulty (a hard level closing every ten, an easy one after it), each mechanic brought in at the
# level that teaches it with the taught ball in the cell the tutorial points at.
#   tools/level/propose-levels.sh BUILD_DIR OUT_DIR [LEVEL...]
# The proposals are a start: the levels in assets/levels are looked at, edited and calibrated after.
set -euo pipefail
tool="$1/tools/level/plinkora-level"
out="$2"
shift 2
mkdir -p "$out"

# Mechanic, the level that teaches it, the cell the tutorial points at and the code put there.
intro=(
  "wall 5 32,0 -"    "food 6 8,5 13"      "boss 20 4,5 14"     "kill 21 14,5 15"
  "metal 31 18,5 17" "ice 41 18,5 16"     "bomb 61 - -"        "change 81 10,5 19"
  "line 91 - -"      "twocolor 101 16,5 34" "chain 121 30,5 49" "close 141 28,5 30"
  "cloud 161 16,5 60" "minus 201 25,5 25" "add 221 26,5 45"    "glass 261 16,3 70"
  "dead 281 16,5 73"
)

propose() {
  local n=$1 wave=$(( n % 10 )) mode rows colors moves=0
  local args=() known=()
  # Modes in a mixed cycle; tutorial levels keep the mode their lesson needs.
  local cycle=(0 2 3 0 4 2 1 3 0 2)
  mode=${cycle[$(( (n * 7) % 10 ))]}
  rows=$(( 12 + n / 8 ))
  (( rows > 44 )) && rows=$(( 36 + n % 9 ))
  colors=$(( n < 10 ? 3 : n < 60 ? 4 : 5 ))
  if (( wave == 9 )); then rows=$(( rows + 6 )); fi                       # the hard one of the wave
  if (( wave == 0 || wave == 1 )); then colors=$(( colors > 3 ? colors - 1 : colors )); rows=$(( rows - 3 )); fi
  for entry in "${intro[@]}"; do
    read -r name level cell code <<<"$entry"
    (( n < level )) && continue
    [[ $name == wall || $name == food || $name == boss ]] && continue
    known+=("$name")
    if (( n == level )); then
      args+=(--mechanic "$name")
      [[ $cell != - ]] && args+=(--cell "$cell=$code")
    fi
  done
  case $n in
    5) mode=0; args+=(--cell "32,0=2"); rows=33 ;;
    6) mode=3; args+=(--cell "8,5=13") ;;
    20) mode=4; args+=(--cell "4,5=14") ;;
  esac
  # Before the boss is taught no level has one; Rounded boards stay small.
  (( n < 20 && mode == 4 )) && mode=0
  (( n < 6 && mode == 3 )) && mode=0
  for entry in "${intro[@]}"; do
    read -r name level cell code <<<"$entry"
    if (( n == level )) && [[ $cell != - ]]; then mode=$(( mode == 1 ? 0 : mode )); rows=$(( rows > ${cell%,*} + 3 ? rows : ${cell%,*} + 3 )); fi
  done
  (( mode == 1 )) && rows=$(( 9 + n % 4 ))
  # One or two mechanics already taught join the later levels.
  if (( ${#known[@]} > 0 && n % 3 != 0 )); then
    args+=(--mechanic "${known[$(( n % ${#known[@]} ))]}")
    (( n % 5 == 0 && ${#known[@]} > 1 )) && args+=(--mechanic "${known[$(( (n / 5) % ${#known[@]} ))]}")
  fi
  (( n >= 24 && n % 4 == 0 )) && args+=(--mechanic up)
  (( n >= 24 && n % 6 == 1 )) && args+=(--mechanic color)
  "$tool" new --mode "$mode" --rows "$rows" --colors "$colors" --seed "$n" "${args[@]}" -o "$out/$n.txt"
}

if (( $# == 0 )); then set -- $(seq 1 300); fi
for n in "$@"; do propose "$n"; done

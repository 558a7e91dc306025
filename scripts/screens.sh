#!/usr/bin/env bash
# Renders every screen of tests/e2e/screens/ into OUT: NAME.png (the script's last frame, drawn with the
# window's font) and NAME.jsonl (its UI dumps). Each script's header names its frames and program options:
#   # frames: 240
#   # args: --battle 0 --sortie 0,1,2
# Usage: scripts/screens.sh OUT [PROGRAM]   (PROGRAM defaults to build/play/app/warbanner)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?usage: scripts/screens.sh OUT [PROGRAM]}"
program="${2:-$root/build/play/app/warbanner}"
mkdir -p "$out"
failed=0
for script in "$root"/tests/e2e/screens/*.input; do
  name="$(basename "$script" .input)"
  frames="$(sed -n 's/^# frames: *\([0-9]*\).*/\1/p' "$script" | head -1)"
  args="$(sed -n 's/^# args: *//p' "$script" | head -1)"
  data="$(mktemp -d)"
  # shellcheck disable=SC2086  # the header's options are words
  if "$program" --screenshot "$out/$name.png" --frames "${frames:-60}" --input-script "$script" \
      --dump-ui "$out/$name.jsonl" --seed 7 --data-dir "$data" $args 2>"$out/$name.err"; then
    echo "$name: $out/$name.png"
  else
    echo "$name: failed (see $out/$name.err)" >&2
    failed=1
  fi
  rm -rf "$data"
done
exit "$failed"

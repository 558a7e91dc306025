#!/usr/bin/env bash
# Builds the optimised game and its content, then runs it on the demo campaign.
# Extra arguments go to the game, e.g. --headless --frames 600.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/play"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ $# -eq 0 ]; then set -- --headless --frames 600; fi
exec "$build/app/warbanner" "$@"

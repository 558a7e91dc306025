#!/usr/bin/env bash
# Builds the optimised game and its content, then runs it on the demo campaign: in a window when
# a display is there, otherwise headless for 600 frames. Extra arguments go to the game instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/play"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARBANNER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ $# -eq 0 ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running 600 frames headless (pass --screenshot FILE --frames N to look)."
    set -- --headless --frames 600
  fi
fi
exec "$build/app/warbanner" "$@"

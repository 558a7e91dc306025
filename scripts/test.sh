#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, builds the content,
# runs every test and a headless start-up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWARBANNER_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
data_dir="$(mktemp -d)"
trap 'rm -rf "$data_dir"' EXIT
"$build/app/warbanner" --headless --frames 600 --data-dir "$data_dir"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says, and names the files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bad="$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -P "$(nproc)" -n 20 sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)"
if [ -n "$bad" ]; then
  echo "not formatted (run: clang-format -i FILE):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi

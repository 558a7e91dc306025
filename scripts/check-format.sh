#!/usr/bin/env bash
# Fails when a C++ file of the tree (tracked, or new and not ignored) is not formatted as
# .clang-format says, and names the files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# New files count before they are added; files deleted but not yet committed are gone.
bad="$(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
  xargs -0 -r -P "$(nproc)" -n 20 sh -c \
    'for f; do [ -f "$f" ] || continue; clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort -u)"
if [ -n "$bad" ]; then
  echo "not formatted (run: clang-format -i FILE):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi

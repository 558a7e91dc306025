#!/usr/bin/env bash
# The format check in a throw-away repository: a badly formatted file fails it whether committed or
# only just created, and a file deleted from the working tree is no failure.
set -uo pipefail
source_root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$source_root/scripts/check-format.sh" "$work/scripts/"
cp "$source_root/.clang-format" "$work/"
cd "$work"
git init -q .
printf 'int A() { return 1; }\n' > good.cpp
printf 'int Gone() { return 2; }\n' > gone.cpp
git add -A && git -c user.name=t -c user.email=t@t commit -qm start
failures=0
expect() {  # expect pass|fail WHAT
  if bash scripts/check-format.sh >/dev/null 2>&1; then result=pass; else result=fail; fi
  if [ "$result" != "$1" ]; then
    echo "format check: expected $1 with $2, got $result"
    failures=$((failures + 1))
  fi
}
expect pass "formatted files"
rm gone.cpp
expect pass "a tracked file deleted from the working tree"
printf 'int   B( ){return 1;}\n' > new.cpp
expect fail "a new, not yet added, badly formatted file"
rm new.cpp
printf 'int   C( ){return 1;}\n' > good.cpp
expect fail "a badly formatted tracked file"
exit "$failures"

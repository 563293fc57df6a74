#!/usr/bin/env bash
# Builds mivet and runs every test: the release build, the sanitizer build, and the check that
# the generated Unicode tables match their pinned data.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev golang-go)
# Node.js may come from elsewhere than Debian, with its own npm: only a missing command counts.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
tools/install-deps.sh "${packages[@]}"

echo "== Unicode tables match their data"
(cd tools/unicode && npm ci --no-audit --no-fund --silent)
generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
node tools/unicode/gen_unicode_tables.mjs "$generated"
if ! diff -u platform/unicode_tables.inc "$generated"; then
  echo "platform/unicode_tables.inc is out of date: cd tools/unicode && npm ci && npm run generate" >&2
  exit 1
fi

echo "== Release build and tests"
cmake --workflow --preset release

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake --workflow --preset asan

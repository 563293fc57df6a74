#!/usr/bin/env bash
# Builds mivet and runs every test: the release build, the sanitizer build, the Windows build
# (tests under Wine), and the check that the generated Unicode tables match their pinned data.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev)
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

echo "== Windows cross build and tests under Wine"
tools/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64
# The Wine prefix of the windows test preset. Made here, once, so that Wine's first-run messages
# land in no test's output and its set-up time in no test's timeout; without Mono and Gecko,
# which a console program does not need and whose installers would ask for a display.
wineprefix="$PWD/build/windows/wineprefix"
if [ ! -f "$wineprefix/system.reg" ]; then
  echo "Creating the Wine prefix $wineprefix"
  mkdir -p "$(dirname "$wineprefix")"
  # Wine keeps its user folders under HOME, which a CI job may not set.
  if ! HOME="${HOME:-$PWD/build/windows}" WINEPREFIX="$wineprefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i </dev/null >"$wineprefix.log" 2>&1; then
    cat "$wineprefix.log" >&2
    exit 1
  fi
  # Until the server has ended, the prefix's registry may not be on disk yet.
  WINEPREFIX="$wineprefix" wineserver -w
fi
status=0
HOME="${HOME:-$PWD/build/windows}" cmake --workflow --preset windows || status=$?
# The tests leave the prefix's Wine server waiting for more; a CI job need not wait for it.
WINEPREFIX="$wineprefix" wineserver -k 2>/dev/null || true
exit "$status"

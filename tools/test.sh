#!/usr/bin/env bash
# Builds mivet and runs every test: the check that the generated Unicode tables match their
# pinned data, the release build, the sanitizer build, a short run of each fuzz target, and the
# Windows build with its tests under Wine. FUZZ_SECONDS sets how long each fuzz target runs
# (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

# All in one go, so that the package lists are fetched at most once.
packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev golang-go clang clang-format
  libclang-rt-14-dev g++-mingw-w64-x86-64-posix wine wine64)
# Node.js may come from elsewhere than Debian, with its own npm: only a missing command counts.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
tools/install-deps.sh "${packages[@]}"

echo "== C++ sources follow .clang-format"
git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror

echo "== Unicode tables match their data"
(cd tools/unicode && npm ci --no-audit --no-fund --silent)
generated=$(mktemp)
fuzz_work=$(mktemp -d)
trap 'rm -rf "$generated" "$fuzz_work"' EXIT
node tools/unicode/gen_unicode_tables.mjs "$generated"
if ! diff -u platform/unicode_tables.inc "$generated"; then
  echo "platform/unicode_tables.inc is out of date: cd tools/unicode && npm ci && npm run generate" >&2
  exit 1
fi

echo "== Release build and tests"
cmake --workflow --preset release

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake --workflow --preset asan

# Runs one fuzz target on a copy of its seeds, since the fuzzer adds what it finds to its corpus;
# a crashing input is kept under build/fuzz/crashes.
fuzz() {
  local target=$1 log="$fuzz_work/$1.log" crashes=build/fuzz/crashes
  mkdir -p "$crashes"
  cp -r "fuzz/corpus/$target" "$fuzz_work/$target"
  if ! "build/fuzz/fuzz/$target" -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 \
      -artifact_prefix="$crashes/$target-" "$fuzz_work/$target" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$target failed; the input that broke it is in $crashes" >&2
    return 1
  fi
  echo "$target: $(grep -m1 -P '\tDONE ' "$log" | tr -s ' \t' ' ')"
}

echo "== Fuzz targets, ${FUZZ_SECONDS:-60} s each"
cmake --preset fuzz
cmake --build --preset fuzz
for target in quote_fuzz options_fuzz name_fuzz; do
  fuzz "$target"
done

echo "== Windows cross build and tests under Wine"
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

#!/usr/bin/env bash
# Builds mivet and runs every test: the release build, the sanitizer build, the check that the
# generated Unicode tables match their pinned data, and a short run of each fuzz target.
# FUZZ_SECONDS sets how long each fuzz target runs (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev golang-go clang libclang-rt-14-dev)
# Node.js may come from elsewhere than Debian, with its own npm: only a missing command counts.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
tools/install-deps.sh "${packages[@]}"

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

#!/usr/bin/env bash
# Counts the instructions of whole runs of the release build under callgrind, which counts the
# same on every run of the same binary, whatever else the machine is doing.
#   bench/startup.sh [MIVET]     (default: build/release/mivet)
# Prints the instructions of `mivet create --table=user` (goal: at most 100,000) and the
# instructions per byte of a table name of about 128 KiB (goal: a few).
set -euo pipefail
mivet=$(realpath "${1:-build/release/mivet}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/models"

# The runs' own exit status is not the point here: the long name cannot become a file name.
instructions() {
  local report
  report=$(cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$mivet" "$@" \
    2>&1 >/dev/null || true)
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' <<<"$report"
}

small=$(instructions create --table=user)
echo "mivet create --table=user: $small instructions (goal: <= 100000)"

# 128 KiB less one byte: one argument may hold at most 128 KiB with its terminating NUL.
size=131071
long=$(head -c "$size" /dev/zero | tr '\0' u)
large=$(instructions create -table "$long")
echo "table name of $size bytes: $large instructions," \
  "$(( (large - small) / size )) per byte of the name"

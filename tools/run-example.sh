#!/usr/bin/env bash
# Builds mivet and runs it on a copy of the sample application in examples/app: generates the
# model file of the table "user" and shows it, then checks that Go compiles it when Go is there.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh cmake ninja-build g++ libgtest-dev libbenchmark-dev
cmake --preset release >/dev/null
cmake --build --preset release --target mivet
mivet=$PWD/build/release/mivet

app=build/example-app
rm -rf "$app"
cp -R examples/app "$app"
cd "$app"
echo "\$ mivet create --table=user    (in $app)"
"$mivet" create --table=user
echo "\$ cat models/user.go"
cat models/user.go
if command -v go >/dev/null; then
  echo "\$ go vet ./..."
  GOFLAGS=-mod=mod GOPROXY=off go vet ./... && echo "ok: the generated model compiles"
fi

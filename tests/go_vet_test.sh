#!/usr/bin/env bash
# Generates model files in a copy of the sample application and checks that Go accepts them.
# Usage: go_vet_test.sh MIVET SAMPLE_APP_DIR
set -euo pipefail
mivet=$1
sample=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$sample" "$work/app"
cd "$work/app"
"$mivet" create --table=user
"$mivet" create --table=order_item
export GOCACHE="$work/gocache" GOFLAGS=-mod=mod GOPROXY=off
go vet ./...
go build -o /dev/null .
echo "generated models compile"

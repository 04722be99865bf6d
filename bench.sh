#!/usr/bin/env bash
# Builds the benchmark and prints its table; needs no display. Run it on an idle machine.
# Usage: ./bench.sh [--benchmark_filter=REGEX]    It fails when a limit is missed.
set -euo pipefail
cd "$(dirname "$0")"

{
    scripts/install-packages.sh build test
    cmake --preset release -DBUILD_TESTING=ON
    cmake --build --preset release --target tolvenar_bench
} >&2

# /tmp may lie in memory, where syncing a file costs nothing.
TMPDIR=$(mktemp -d "$PWD/build/bench.XXXXXX")
export TMPDIR
trap 'rm -rf -- "$TMPDIR"' EXIT
build/release/tolvenar_bench "$@"

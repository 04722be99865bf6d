#!/usr/bin/env bash
# Runs clang-tidy over the program's sources and fails on any warning.  Usage: scripts/tidy.sh [PATTERN, such
# as src/store/]. JOBS=n runs n at a time instead of one a core.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build checks
[[ -f build/release/compile_commands.json ]] || cmake --preset release -DBUILD_TESTING=OFF
run-clang-tidy-16 -j "${JOBS:-$(nproc)}" -quiet -p build/release -extra-arg=-Wno-unknown-warning-option "^$PWD/${1:-src/}"

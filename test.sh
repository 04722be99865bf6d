#!/usr/bin/env bash
# Builds everything and runs the tests; needs no display.  Usage: ./test.sh [ctest options, such as -L store]
# PRESET=sanitize runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install-packages.sh build test
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"

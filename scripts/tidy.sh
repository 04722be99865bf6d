#!/usr/bin/env bash
# Runs clang-tidy over the program, its tests, its benchmark and its fuzzers, and fails on any warning.
# Usage: scripts/tidy.sh [PATTERN, such as src/store/]. JOBS=n runs n at a time instead of one a core.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build test checks
# The release build compiles the program, the tests and the benchmark; the fuzzers have a build of their own.
grep -q '/tests/' build/release/compile_commands.json 2>/dev/null || cmake --preset release -DBUILD_TESTING=ON
[[ -f build/fuzz/compile_commands.json ]] || cmake --preset fuzz
mkdir -p build/tidy
/usr/bin/python3 - "$PWD" <<'PYTHON'
import json, sys
root = sys.argv[1]
read = lambda build: json.load(open(f'{root}/build/{build}/compile_commands.json'))
fuzzers = [entry for entry in read('fuzz') if entry['file'].startswith(f'{root}/fuzz/')]
json.dump(read('release') + fuzzers, open(f'{root}/build/tidy/compile_commands.json', 'w'), indent=1)
PYTHON
run-clang-tidy-16 -j "${JOBS:-$(nproc)}" -quiet -p build/tidy -extra-arg=-Wno-unknown-warning-option \
    "^$PWD/${1:-(src|tests|bench|fuzz)/}"

#!/usr/bin/env bash
# Builds Tolvenar and starts it as its launcher does.  Usage: ./run.sh [FOLDER]
# FOLDER is the program folder, which holds all data; without it the user's own is made and used.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" build
(
    cd "$root"
    # Without the test packages only the program can be built; ./test.sh turns the tests on again.
    [[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release --target tolvenar
)

exec "$root/build/release/launcher/tolvenar" "$@"

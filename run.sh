#!/usr/bin/env bash
# Builds Tolvenar and starts it.  Usage: ./run.sh [FOLDER]
# FOLDER is the program folder, which holds all data.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
folder=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/tolvenar}

"$root/scripts/install-packages.sh" build
(
    cd "$root"
    # Without the test packages only the program can be built; ./test.sh turns the tests on again.
    [[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release --target tolvenar
)

mkdir -p -- "$(dirname -- "$folder")"
[[ -d $folder ]] || mkdir -m 700 -- "$folder"
exec "$root/build/release/tolvenar" "$folder"

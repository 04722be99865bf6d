#!/usr/bin/env bash
# Installs the Debian packages that are missing.  Usage: install-packages.sh build [test]
set -euo pipefail
here=$(dirname "$0")

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install what $here/packages-*.txt lists by hand." >&2
    exit 0
fi

missing=()
for list in "$@"; do
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -v '^#' "$here/packages-$list.txt")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

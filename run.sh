#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
(
    cd "$top"
    source tools/prepare.sh
    install_packages
    build release zorv-stunts
)
exec "$top/build/zorv-stunts" "$@"

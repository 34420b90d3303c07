#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs every test.
#   ./test.sh [--sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages
build "$preset"
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
ctest --preset "$preset" -j "$(nproc)" "$@"

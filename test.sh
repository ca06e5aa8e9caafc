#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests: ./test.sh [release|sanitize] [options for ctest]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/packages.sh

preset=release
case ${1:-} in release | sanitize) preset=$1 && shift ;; esac

need_packages "${build_packages[@]}" "${test_packages[@]}"
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
